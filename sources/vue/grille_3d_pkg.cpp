// Grille à l'écran : construction des tuiles et dessin.
#include "grille_3d_pkg.hpp"

#include "case_term_3d_pkg.hpp"
#include "case_terminale_pkg.hpp"
#include "gestionnaire_texture_pkg.hpp"
#include "scene_pkg.hpp"

#include <GL/gl.h>

#include <stdexcept>

namespace grille_3d_pkg {

namespace {
// En deçà, le relief d'une tuile ne se voit plus.
constexpr double pixels_relief = 6.0;
} // namespace

objet_3d_pkg::coordonnee_3d position_tuile(int taille_grille, const case_simple_pkg::coordonnees& c) {
    const float demi = static_cast<float>(taille_grille) / 2.0f;
    return {static_cast<float>(c.x) - 0.5f - demi, static_cast<float>(c.y) - 0.5f - demi, 0.0f};
}

grille_affichable::grille_affichable(grille_pkg::grille_ptr g) : g_(std::move(g)) {
    if (!g_) {
        throw std::invalid_argument("grille_3d : aucune grille à montrer");
    }
    // Les tuiles ne s'animent jamais : les parcourir à chaque image coûterait autant que la grille est grande.
    animer_sous_objets(false);
}

void grille_affichable::initialiser() {
    if (est_initialise_) {
        return;
    }
    const int taille = g_->taille();
    les_cases_.reserve(static_cast<std::size_t>(taille) * static_cast<std::size_t>(taille));
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            const case_simple_pkg::classe_case la_case = g_->rend_case({x, y});
            case_3d_pkg::classe_case_affichable tuile;
            if (la_case && case_terminale_pkg::est_case_terminale(la_case)) {
                tuile = std::make_shared<case_term_3d_pkg::case_term_affichable>();
            } else {
                tuile = std::make_shared<case_3d_pkg::case_affichable>();
            }
            tuile->initialiser(la_case, taille);
            tuile->positionner_objet3d(position_tuile(taille, {x, y}));
            tuile->definir_echelle(echelle_tuile);
            // Ajoutée en tête : la dernière construite est dessinée la première.
            ajouter_sous_objet(tuile);
            les_cases_.push_back(tuile);
        }
    }
    lots_.dimensionner(taille);
    est_initialise_ = true;
}

case_3d_pkg::classe_case_affichable grille_affichable::obtenir_case_affichable(
    const case_simple_pkg::coordonnees& c) const {
    // Hors de la grille, l'indice tomberait sur la tuile d'une autre case : on refuse.
    if (!g_->contient(c)) {
        throw std::out_of_range("grille_3d : case hors de la grille");
    }
    return les_cases_.at(static_cast<std::size_t>((c.x - 1) * g_->taille() + (c.y - 1)));
}

template <typename F>
void grille_affichable::pour_chaque_tuile(const projection_grille_pkg::plage& p, F action) const {
    const int taille = g_->taille();
    for (int x = p.x_min; x <= p.x_max; ++x) {
        for (int y = p.y_min; y <= p.y_max; ++y) {
            action(*les_cases_[static_cast<std::size_t>((x - 1) * taille + (y - 1))]);
        }
    }
}

void grille_affichable::afficher() {
    preparer_affichage();
    if (scene_pkg::obtenir_mode_de_rendu_courant() == GL_SELECT) {
        afficher_selection();
    } else {
        afficher_image();
    }
    terminer_affichage();
}

// Chaque changement de texture et chaque tuile dessinée seule coûtent cher au rendu logiciel : les tuiles vont par
// lots, refaits quand une tuile change d'apparence. Elles ne se chevauchent pas, l'ordre ne change donc pas l'image.
void grille_affichable::afficher_image() {
    if (!est_initialise_) return;
    const int taille = g_->taille();
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            const auto& tuile = *les_cases_[static_cast<std::size_t>((x - 1) * taille + (y - 1))];
            lots_.noter({x, y}, tuile.texture_courante(), tuile.obtenir_teinte());
        }
    }
    const projection_grille_pkg::transformation t = projection_grille_pkg::transformation_courante();
    const projection_grille_pkg::plage vue = projection_grille_pkg::cases_vues(t, taille);
    const double pixels = projection_grille_pkg::pixels_par_case(t);
    lots_.dessiner(vue, pixels < pixels_relief);
    traces_.dessiner_traits(taille);
    pour_chaque_tuile(vue, [pixels](case_3d_pkg::case_affichable& tuile) {
        if (tuile.a_un_dessus(pixels)) tuile.afficher_dessus(pixels);
    });
    traces_.dessiner_compteur(taille);
}

// Pendant une sélection, le milieu de la fenêtre est le pointeur : la case dessous se calcule, et son seul
// quadrilatère (le chiffre et la loupe restent dans leur tuile) porte son nom pour que la profondeur départage la
// grille et ce qui la couvre. Exacte même quand la petite fenêtre du pointeur couvre plusieurs tuiles.
void grille_affichable::afficher_selection() {
    if (!est_initialise_) return;
    const projection_grille_pkg::transformation t = projection_grille_pkg::transformation_courante();
    const auto& f = t.fenetre;
    const auto c = projection_grille_pkg::case_sous_pixel(t, g_->taille(), f[0] + f[2] / 2.0, f[1] + f[3] / 2.0);
    if (c) obtenir_case_affichable(*c)->tracer_tuile();
}

float taille_grille(const grille_affichable& g3d) { return static_cast<float>(g3d.obtenir_grille()->taille()); }

int taille_grille_entiere(const grille_affichable& g3d) { return g3d.obtenir_grille()->taille(); }

} // namespace grille_3d_pkg
