// Modèle de l'éditeur : création de la grille peinte, curseur, génération et sauvegarde.
#include "editeur_pkg.hpp"

#include <set>

#include "generation_des_chemins.hpp"

namespace editeur_pkg {

// The new free grid replaces the current one, and every cell from 1 to taille on both axes is
// occupied.
void editeur::initialiser(int taille, const std::string& nom_grille) {
    auto nouvelle = std::make_shared<grille_libre_pkg::grille_libre>();
    nouvelle->initialiser(taille, nom_grille);
    grille_libre_courante = nouvelle;
    const auto grille = nouvelle->obtenir_grille();
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) grille->rend_case({x, y})->occuper();
    }
}

void editeur::initialiser(const dessin_pkg::dessin_peint& d, const std::string& nom_grille) {
    // Starts from the all-painted grid of the drawing's side, then colours the painted cells and
    // frees the others; the palette is not set here.
    initialiser(d.cote, nom_grille);
    const auto grille = obtenir_grille();
    for (int x = 1; x <= d.cote; ++x) {
        for (int y = 1; y <= d.cote; ++y) {
            const auto c = grille->rend_case({x, y});
            if (d.peinte(x, y)) {
                c->colorer(d.couleur(x, y));
            } else {
                c->liberer();
            }
        }
    }
}

dessin_pkg::dessin_peint editeur::dessin() const {
    const auto grille = obtenir_grille();
    const int t = grille->taille();
    dessin_pkg::dessin_peint d(t, std::vector<bool>(static_cast<std::size_t>(t * t), false));
    d.couleurs.assign(d.cases.size(), 0);
    d.palette = grille->obtenir_palette();
    for (int x = 1; x <= t; ++x) {
        for (int y = 1; y <= t; ++y) {
            const auto c = grille->rend_case({x, y});
            // Cells are stored by x and then y, so rang = (x-1)*t + (y-1). With t = 3, cell (2,1)
            // lands at rang 3. A free cell keeps colour 0.
            const auto rang = static_cast<std::size_t>((x - 1) * t + (y - 1));
            d.cases[rang] = c->est_occupe();
            if (c->est_occupe()) d.couleurs[rang] = c->couleur();
        }
    }
    return d;
}

void editeur::deplacer_curseur(const case_simple_pkg::coordonnees& coordonnees_cibles) {
    try {
        grille_libre_courante->deplacer_curseur(coordonnees_cibles);
    } catch (const jeu_sur_grille_pkg::ERREUR_CURSEUR_HORS_LIMITE&) {
        throw ERREUR_CURSEUR_HORS_LIMITE();
    }
}

bool editeur::a_une_case_peinte() const {
    const auto grille = obtenir_grille();
    // Stops at the first occupied cell.
    for (int x = 1; x <= grille->taille(); ++x) {
        for (int y = 1; y <= grille->taille(); ++y) {
            if (grille->rend_case({x, y})->est_occupe()) return true;
        }
    }
    return false;
}

void editeur::generation_des_chemins(int longueur_maximale_chemins, const grille_pkg::grille_ptr& grille_traitee) {
    // A new clock-based source for each call, so two generations differ.
    aleatoire_pkg::source_horloge pourcentage_aleatoire;
    generation_des_chemins(longueur_maximale_chemins, grille_traitee, pourcentage_aleatoire);
}

void editeur::generation_des_chemins(int longueur_maximale_chemins, const grille_pkg::grille_ptr& grille_traitee,
                                     aleatoire_pkg::source_uniforme& pourcentage_aleatoire) {
    // Une couleur après l'autre, dans l'ordre de leurs indices : un chemin ne relie que des cases d'une couleur, et
    // les terminales déjà posées des autres couleurs sont des obstacles pour le joueur. Un dessin d'une seule
    // couleur ne fait qu'un passage, celui d'une grille en noir et blanc.
    std::set<int> couleurs;
    // The set keeps each colour once and in ascending order, which fixes the order in which the
    // colours are generated.
    for (int x = 1; x <= grille_traitee->taille(); ++x) {
        for (int y = 1; y <= grille_traitee->taille(); ++y) {
            const auto c = grille_traitee->rend_case({x, y});
            if (c->est_occupe()) couleurs.insert(c->couleur());
        }
    }
    for (const int couleur : couleurs) {
        // One generator per colour, run in turn on the same grid, so terminals placed for earlier
        // colours are already on the grid when the later ones are generated.
        editeur_pkg::generation_des_chemins(longueur_maximale_chemins, *grille_traitee, pourcentage_aleatoire, couleur)
            .executer();
    }
}

// Delegates to the current free grid, under the given name.
void editeur::sauvegarder(const std::string& nom_grille) const { grille_libre_courante->sauvegarder_grille_libre(nom_grille); }

}  // namespace editeur_pkg
