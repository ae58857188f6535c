// Chemins d'un seul trait et compteur du chemin en cours.
#include "traces_chemins_3d_pkg.hpp"

#include "gestionnaire_texture_pkg.hpp"
#include "grille_3d_pkg.hpp"
#include "teintes_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <string>

namespace traces_chemins_3d_pkg {

namespace {
// Un bleu nuit sur les tuiles claires des chemins finis ; un orange vif, plus large, pour celui qu'on trace.
struct style {
    float r, g, b, demi_largeur;
};
constexpr style style_valide{0.05f, 0.2f, 0.45f, 0.14f};
constexpr style style_en_cours{1.0f, 0.5f, 0.05f, 0.18f};
// En couleurs : le trait d'un chemin fini dans une nuance sombre (ou claire) de sa couleur, lisible sur ses tuiles ;
// celui qu'on trace dans sa couleur même, bordé de noir (ou de blanc) et plus large.
constexpr float demi_bord_en_cours = 0.2f;
constexpr float demi_coeur_en_cours = 0.11f;

style nuance(const palette_pkg::rgb& c, float demi_largeur) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
            demi_largeur};
}

// Les passes d'un trait : une seule en noir et blanc, le bord puis le cœur pour un chemin en couleurs qu'on trace.
struct passes_trait {
    std::array<style, 2> styles;
    std::size_t nombre;
    const style* begin() const { return styles.data(); }
    const style* end() const { return styles.data() + nombre; }
};

passes_trait passes(const trace& t) {
    if (!t.teinte) return {{t.en_cours ? style_en_cours : style_valide}, 1};
    const float demi_bord = t.en_cours ? demi_bord_en_cours : style_valide.demi_largeur;
    if (!t.en_cours) return {{nuance(teintes_pkg::trait(*t.teinte), demi_bord)}, 1};
    return {{nuance(teintes_pkg::encre_rgb(*t.teinte), demi_bord), nuance(*t.teinte, demi_coeur_en_cours)}, 2};
}

void carre(float x, float y, float d) {
    glVertex3f(x - d, y - d, 0.0f);
    glVertex3f(x + d, y - d, 0.0f);
    glVertex3f(x + d, y + d, 0.0f);
    glVertex3f(x - d, y + d, 0.0f);
}

// Entre deux centres voisins : un rectangle de la largeur du trait.
void segment(const objet_3d_pkg::coordonnee_3d& a, const objet_3d_pkg::coordonnee_3d& b, float d) {
    const float x0 = std::min(a.x, b.x) - d;
    const float x1 = std::max(a.x, b.x) + d;
    const float y0 = std::min(a.y, b.y) - d;
    const float y1 = std::max(a.y, b.y) + d;
    glVertex3f(x0, y0, 0.0f);
    glVertex3f(x1, y0, 0.0f);
    glVertex3f(x1, y1, 0.0f);
    glVertex3f(x0, y1, 0.0f);
}
using case_simple_pkg::coordonnees;

// Un rectangle par ligne droite du chemin, du centre de sa première case à celui de sa dernière, élargi du
// demi-trait : il couvre les carrés et les liens de ses cases. Une grande grille a des milliers de chemins.
void tracer_droites(const std::vector<coordonnees>& cases, int taille, float d) {
    if (cases.empty()) return;
    const auto centre = [taille](const coordonnees& c) { return grille_3d_pkg::position_tuile(taille, c); };
    if (cases.size() == 1) {
        const auto c = centre(cases.front());
        carre(c.x, c.y, d);
        return;
    }
    const auto pas = [&](std::size_t k) {
        return coordonnees{cases[k + 1].x - cases[k].x, cases[k + 1].y - cases[k].y};
    };
    std::size_t debut = 0;
    for (std::size_t k = 1; k < cases.size(); ++k) {
        if (k + 1 < cases.size() && pas(k) == pas(k - 1)) continue;
        segment(centre(cases[debut]), centre(cases[k]), d);
        debut = k;
    }
}
} // namespace

void traces::definir(std::vector<trace> t, std::optional<compteur> c) {
    traces_ = std::move(t);
    compteur_ = c;
    liste_.liberer();
}

void traces::dessiner_traits(int taille) {
    if (traces_.empty()) return;
    gestionnaire_texture_pkg::appliquer_textures(gestionnaire_texture_pkg::obtenir_textures(), "reset");
    // Les traits ne changent qu'après un coup : compilés une fois, ils ne coûtent ensuite qu'un appel par image.
    if (!liste_.est_valide() || taille != taille_liste_) {
        liste_ = nom_gl_pkg::liste_gl::creer();
        taille_liste_ = taille;
        glNewList(liste_.nom(), GL_COMPILE);
        compiler_traits(taille);
        glEndList();
    }
    glCallList(liste_.nom());
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void traces::compiler_traits(int taille) const {
    glNormal3f(0.0f, 0.0f, 1.0f);
    // Les traits d'une grille en noir et blanc sous la lumière, comme toujours ; ceux d'une couleur sans elle, qui
    // les ferait tourner au blanc.
    bool en_couleurs = false;
    for (const bool colores : {false, true}) {
        if (colores) {
            if (!en_couleurs) break;
            glDisable(GL_LIGHTING);
        }
        glBegin(GL_QUADS);
        for (const trace& t : traces_) {
            en_couleurs = en_couleurs || t.teinte.has_value();
            if (t.teinte.has_value() != colores) continue;
            for (const style& s : passes(t)) {
                glColor4f(s.r, s.g, s.b, 1.0f);
                tracer_droites(t.cases, taille, s.demi_largeur);
            }
        }
        glEnd();
    }
    glEnable(GL_LIGHTING);
}

void traces::dessiner_compteur(int taille) {
    if (!compteur_) return;
    if (!texte_) {
        texte_ = std::make_shared<objet_texte_pkg::texte_affichable>("");
        texte_->definir_ombre(true);
        texte_->definir_echelle(0.9f);
    }
    const compteur& c = *compteur_;
    texte_->definir_texte(std::to_string(c.cases) + " / " + std::to_string(c.attendu));
    texte_->definir_couleur(c.cases >= c.attendu ? affichage_texte_pkg::couleur_texte{80, 240, 90, 255}
                                                 : affichage_texte_pkg::couleur_texte{255, 225, 60, 255});
    // Au-dessus de la tête, sauf sur la rangée du haut où il passe dessous : il reste dans la grille.
    const auto tete = grille_3d_pkg::position_tuile(taille, compteur_->tete);
    const float decalage = compteur_->tete.y < taille ? 0.75f : -0.75f;
    texte_->positionner_objet3d({tete.x, tete.y + decalage, 0.05f});
    texte_->afficher();
}

} // namespace traces_chemins_3d_pkg
