// Dessin d'entrée des générateurs : les cases peintes d'un carré, en noir et blanc ou en couleurs.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "palette_pkg.hpp"

namespace dessin_pkg {

struct dessin_peint {
    dessin_peint() = default;
    // Un dessin en noir et blanc ; un dessin en couleurs remplit ensuite couleurs et palette.
    dessin_peint(int le_cote, std::vector<bool> peintes) : cote(le_cote), cases(std::move(peintes)) {}

    int cote = 0;
    std::vector<bool> cases;  // indice (x - 1) * cote + (y - 1), y = cote pour la ligne du haut
    // Indice de palette de chaque case, même rangement, 0 pour une case non peinte. Vide pour un dessin en noir et
    // blanc : ses cases peintes ont la couleur par défaut d'une grille sans palette.
    std::vector<int> couleurs;
    palette_pkg::palette palette;  // vide pour un dessin en noir et blanc

    bool peinte(int x, int y) const { return cases[rang(x, y)]; }
    // La couleur que prennent la case et les terminales de son chemin : 0 en noir et blanc ou hors du dessin.
    int couleur(int x, int y) const { return couleurs.empty() ? 0 : couleurs[rang(x, y)]; }

private:
    std::size_t rang(int x, int y) const { return static_cast<std::size_t>((x - 1) * cote + (y - 1)); }
};

}  // namespace dessin_pkg
