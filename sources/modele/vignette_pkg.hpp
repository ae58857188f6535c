// Petite image d'une grille finie, pour la reconnaître dans une liste : une case est peinte ou ne l'est pas, et une
// case peinte d'une grille en couleurs a la couleur du chemin qui la couvre.
#pragma once

#include <vector>

#include "grille_pkg.hpp"

namespace vignette_pkg {

struct vignette {
    int cote = 0;  // 0 : pas d'image
    std::vector<bool> peintes;  // (x, y) à l'indice (y − 1) × cote + (x − 1)
    std::vector<int> couleurs;  // mêmes indices : 0, ou l'indice de la palette ; vide : tout en couleur 0
    palette_pkg::palette palette;

    bool est_vide() const { return cote == 0; }
    bool peinte(int x, int y) const { return peintes[indice(x, y)]; }
    int couleur(int x, int y) const { return couleurs.empty() ? 0 : couleurs[indice(x, y)]; }

private:
    std::size_t indice(int x, int y) const { return static_cast<std::size_t>((y - 1) * cote + (x - 1)); }
};

// Les cases que couvrent les chemins posés sur la grille ; leur couleur est celle du chemin solution qui y passe.
vignette de_la_grille(const grille_pkg::grille& g);

}  // namespace vignette_pkg
