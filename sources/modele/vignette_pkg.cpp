// Vignette d'une grille : ses cases occupées.
#include "vignette_pkg.hpp"

namespace vignette_pkg {

vignette de_la_grille(const grille_pkg::grille& g) {
    const auto cases = static_cast<std::size_t>(g.taille() * g.taille());
    vignette v{g.taille(), std::vector<bool>(cases, false), std::vector<int>(cases, 0), g.obtenir_palette()};
    const auto indice = [&](const case_simple_pkg::coordonnees& c) {
        return static_cast<std::size_t>((c.y - 1) * v.cote + (c.x - 1));
    };
    for (int y = 1; y <= v.cote; ++y) {
        for (int x = 1; x <= v.cote; ++x) v.peintes[indice({x, y})] = g.rend_case({x, y})->est_occupe();
    }
    // Une grille finie a une seule solution : les chemins du joueur couvrent les cases de ceux de la solution.
    using chemins = grille_pkg::listes_chemins;
    for (auto l = g.obtenir_solution(); !chemins::est_vide(l); l = chemins::get_suiv(l)) {
        const auto& chemin = *chemins::get_elem(l);
        const int couleur = chemin.obtenir_premiere_case()->couleur();
        for (int i = 1; i <= chemin.longueur(); ++i) v.couleurs[indice(chemin.nieme_coord(i))] = couleur;
    }
    return v;
}

}  // namespace vignette_pkg
