// Petite image d'une grille finie, pour la reconnaître dans une liste : une case est peinte ou ne l'est pas.
#pragma once

#include <vector>

#include "grille_pkg.hpp"

namespace vignette_pkg {

struct vignette {
    int cote = 0;  // 0 : pas d'image
    std::vector<bool> peintes;  // (x, y) à l'indice (y − 1) × cote + (x − 1)

    bool est_vide() const { return cote == 0; }
    bool peinte(int x, int y) const { return peintes[static_cast<std::size_t>((y - 1) * cote + (x - 1))]; }
};

// Les cases que couvrent les chemins posés sur la grille.
vignette de_la_grille(const grille_pkg::grille& g);

}  // namespace vignette_pkg
