// Bilan des chemins d'une grille.
#include "bilan_pkg.hpp"

namespace bilan_pkg {

bilan_chemins faire_bilan(const std::vector<solveur_pkg::route>& chemins) {
    bilan_chemins b;
    b.chemins = static_cast<int>(chemins.size());
    if (chemins.empty()) return b;
    int seules = 0, cases = 0;
    for (const auto& c : chemins) {
        seules += c.size() == 1;
        cases += static_cast<int>(c.size());
    }
    b.part_cases_seules = static_cast<double>(seules) / b.chemins;
    b.longueur_moyenne = static_cast<double>(cases) / b.chemins;
    return b;
}

// Only the first cell of each route is looked at. A route of several cells is always counted. A
// one-cell route is counted only if one of its four neighbours inside 1..cote is painted in the
// same colour, so it could have been joined. The result is 0.0 when no route is counted.
double part_cases_seules_evitables(const std::vector<solveur_pkg::route>& chemins, const dessin_pkg::dessin_peint& d) {
    int seules = 0, comptes = 0;
    for (const auto& c : chemins) {
        const auto& p = c.front();
        bool isolee = c.size() == 1;
        for (const auto& [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            const int x = p.x + dx, y = p.y + dy;
            const bool dedans = x >= 1 && y >= 1 && x <= d.cote && y <= d.cote;
            if (dedans && d.peinte(x, y) && d.couleur(x, y) == d.couleur(p.x, p.y)) isolee = false;
        }
        if (isolee) continue;  // case peinte sans voisine peinte : comptée à part
        ++comptes;
        seules += c.size() == 1;
    }
    return comptes ? static_cast<double>(seules) / comptes : 0.0;
}

std::vector<solveur_pkg::route> routes(const grille_pkg::grille& g) { return solveur_pkg::routes_de(g.obtenir_solution()); }

// Coordinates run from 1 to cote, and cells are stored column by column at (x-1)*cote+(y-1). With
// cote 3, cell (2,1) lands at index 3. Cells outside the square are skipped.
dessin_pkg::dessin_peint dessin_couvert(int cote, const std::vector<solveur_pkg::route>& chemins) {
    dessin_pkg::dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), false)};
    for (const auto& c : chemins) {
        for (const auto& p : c) {
            if (p.x >= 1 && p.y >= 1 && p.x <= cote && p.y <= cote) d.cases[static_cast<std::size_t>((p.x - 1) * cote + (p.y - 1))] = true;
        }
    }
    return d;
}

// A grid with an empty palette gives a black-and-white drawing. Otherwise every cell of a route
// takes the colour of the route's first cell in the grid. That index is computed without the
// bounds test of the other overload.
dessin_pkg::dessin_peint dessin_couvert(const grille_pkg::grille& g) {
    const auto chemins = routes(g);
    dessin_pkg::dessin_peint d = dessin_couvert(g.taille(), chemins);
    if (g.obtenir_palette().est_vide()) return d;
    d.palette = g.obtenir_palette();
    d.couleurs.assign(d.cases.size(), 0);
    for (const auto& c : chemins) {
        const int couleur = g.rend_case(c.front())->couleur();
        for (const auto& p : c) d.couleurs[static_cast<std::size_t>((p.x - 1) * d.cote + (p.y - 1))] = couleur;
    }
    return d;
}

}  // namespace bilan_pkg
