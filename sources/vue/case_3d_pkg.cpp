// Case de la grille à l'écran : texture selon l'état, liste d'affichage partagée, événements de la souris.
#include "case_3d_pkg.hpp"

#include "gestionnaire_texture_pkg.hpp"
#include "nom_gl_pkg.hpp"
#include "teintes_pkg.hpp"

#include <GL/gl.h>

#include <stdexcept>

namespace case_3d_pkg {

namespace {
const std::string texture_fini_teinte = "case_terminale_teinte";

// Liste d'affichage de la tuile, partagée : un nouveau contexte OpenGL ne connaît plus l'ancienne.
nom_gl_pkg::liste_gl display_list;

// Par coin : normale penchée vers l'extérieur (la tuile paraît bombée sous la lumière), texture, sommet.
void tracer_quad(bool avec_normales) {
    struct coin {
        float x, y, s, t;
    };
    constexpr coin coins[] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    glBegin(GL_QUADS);
    for (const coin& c : coins) {
        if (avec_normales) {
            glNormal3f(c.x, c.y, 1.0f);
        }
        glTexCoord2f(c.s, c.t);
        glVertex3f(c.x, c.y, 0.0f);
    }
    glEnd();
}

void lier(const std::string& nom) {
    gestionnaire_texture_pkg::appliquer_textures(gestionnaire_texture_pkg::obtenir_textures(), nom);
}

// Le quadrilatère de la tuile (−1 .. 1 dans son repère), compilé une fois par contexte OpenGL.
void dessiner_quad_tuile() {
    if (display_list.est_valide()) {
        glCallList(display_list.nom());
        return;
    }
    display_list = nom_gl_pkg::liste_gl::creer();
    glNewList(display_list.nom(), GL_COMPILE_AND_EXECUTE);
    tracer_quad(true);
    glEndList();
}
} // namespace

void case_affichable::initialiser(const case_simple_pkg::classe_case& case_modele, int) {
    if (!case_modele) {
        throw std::invalid_argument("case_3d : aucune case du modèle à montrer");
    }
    objet_3d_recepteur::initialiser();
    case_affichee_ = case_modele;
    est_initialise_ = true;
}

void case_affichable::teinter(std::optional<palette_pkg::rgb> couleur, int symbole) {
    teinte_ = couleur;
    symbole_ = symbole;
}

const std::string& case_affichable::texture_courante() const {
    // Une tuile teinte finie prend la grande fenêtre, comme les cases finies d'une grille en noir et blanc.
    if (teinte_) return fini_ ? texture_fini_teinte : texture_teinte_;
    if (!case_affichee_ || !case_affichee_->est_occupe()) {
        return texture_libre_;
    }
    return fini_ ? texture_fini_ : texture_occupee_;
}

void case_affichable::afficher() {
    if (!est_initialise_) {
        throw ERREUR_CASE_NON_INITIALISEE();
    }
    preparer_affichage();
    dessiner_case();
    // La loupe et la marque sous le chiffre : elles montrent la case sans cacher son nombre.
    dessiner_aide();
    dessiner_marque();
    dessiner_symbole();
    dessiner_contenu();
    terminer_affichage();
}

void case_affichable::tracer_tuile() {
    preparer_affichage();
    if (teinte_) glColor3ub(teinte_->r, teinte_->g, teinte_->b);
    dessiner_quad_tuile();
    terminer_affichage();
}

void case_affichable::afficher_dessus(double pixels) {
    preparer_affichage();
    dessiner_aide();
    dessiner_marque();
    if (symbole_lisible(pixels)) dessiner_symbole();
    if (contenu_lisible(pixels)) dessiner_contenu();
    terminer_affichage();
}

void case_affichable::dessiner_case() {
    lier(texture_courante());
    if (teinte_) glColor3ub(teinte_->r, teinte_->g, teinte_->b);
    dessiner_quad_tuile();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void case_affichable::dessiner_aide() {
    if (!aide_) {
        return;
    }
    lier("recherche");
    glNormal3f(0.0f, 0.0f, 1.0f);
    tracer_quad(false);
}

void case_affichable::dessiner_marque() const {
    using echelle_indices_pkg::marque;
    struct voile {
        float r, g, b, a;
    };
    // Des teintes qu'on distingue aussi par leur clarté : le violet du chiffre (une case terminale est déjà dorée), le
    // vert de ce qui est prouvé, le bleu d'une supposition, le rouge d'une erreur, un voile pâle pour ce qui reste
    // possible.
    voile v{};
    switch (marque_) {
    case marque::aucune: return;
    case marque::chiffre: v = {0.75f, 0.25f, 1.0f, 0.6f}; break;
    case marque::preuve: v = {0.15f, 0.85f, 0.3f, 0.55f}; break;
    case marque::supposee: v = {0.35f, 0.45f, 1.0f, 0.55f}; break;
    case marque::erreur: v = {0.95f, 0.1f, 0.1f, 0.6f}; break;
    case marque::possible: v = {0.7f, 0.85f, 1.0f, 0.3f}; break;
    case marque::sue: v = {0.15f, 0.85f, 0.3f, 0.3f}; break;
    }
    lier("reset");
    glColor4f(v.r, v.g, v.b, v.a);
    glNormal3f(0.0f, 0.0f, 1.0f);
    tracer_quad(false);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

bool case_affichable::a_un_symbole() const { return teinte_ && symbole_ > 0 && teintes_pkg::symboles_montres(); }

void case_affichable::dessiner_symbole() const {
    if (!a_un_symbole()) return;
    // Dans le coin haut gauche de la fenêtre, hors du trait qui passe par le centre et du chiffre d'une terminale.
    const palette_pkg::rgb c = teintes_pkg::encre_rgb(*teinte_);
    lier("reset");
    glColor3ub(c.r, c.g, c.b);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    teintes_pkg::tracer_symbole(symbole_, -0.54f, 0.54f, 0.26f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void case_affichable::sourisappuie(const evenement_pkg::evenement& evenement) {
    // Seul le bouton gauche appuie : un cran de molette ne repeint pas la case de l'éditeur, et le bouton droit, qui
    // efface au relâchement, ne commence pas de chemin.
    if (evenement.bouton != evenement_pkg::boutons::GAUCHE) {
        return;
    }
    rapporter(action_appuie);
}

void case_affichable::sourisrelache(const evenement_pkg::evenement& evenement) {
    if (evenement.bouton == evenement_pkg::boutons::DROIT) {
        rapporter(action_effacer);
    } else if (evenement.bouton == evenement_pkg::boutons::GAUCHE) {
        rapporter(action_valider);
    }
}

void case_affichable::sourisentre(const evenement_pkg::evenement& evenement) {
    if (!est_initialise_) {
        return;  // sans case, pas de coordonnées à envoyer
    }
    // Seul un mouvement porte le masque des boutons tenus ; entrer par un appui, c'est arriver sur la case avant
    // d'appuyer (sinon l'appui de l'éditeur défait aussitôt le glissement).
    const bool glisse = evenement.type == evenement_pkg::SOURIS_BOUGE && evenement.bouton == masque_gauche_seul;
    const std::string& action = glisse ? action_glisser : action_deplacer;
    rapporter(action, case_affichee_->obtenir_coordonnees());
}

} // namespace case_3d_pkg
