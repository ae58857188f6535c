// Petites grilles faites main dont on connaît le raisonnement : tout par la règle 1, la règle 2 nécessaire, un essai
// nécessaire. Elles servent à la mesure de difficulté, au maître du jeu et au compagnon.
#pragma once

#include <string>
#include <vector>

#include "solveur_pkg.hpp"

namespace grilles_faites_main {

using solveur_pkg::route;

struct grille_faite_main {
    solveur_pkg::probleme probleme;
    std::vector<route> solution;
};

// Les terminales se déduisent de la solution : les deux bouts de chaque chemin.
inline grille_faite_main depuis_solution(int taille, const std::vector<route>& solution) {
    grille_faite_main g{{taille, {}}, solution};
    for (const auto& c : solution) {
        const int n = static_cast<int>(c.size());
        g.probleme.terminales.push_back({c.front(), n});
        if (n > 1) g.probleme.terminales.push_back({c.back(), n});
    }
    return g;
}

// 4 × 4 : deux « 3 » et un « 2 » qui n'ont chacun qu'une marche, un « 1 ».
inline const grille_faite_main TOUT_PAR_LA_REGLE_1 = depuis_solution(
    4, {{{1, 1}, {2, 1}, {3, 1}}, {{1, 2}, {2, 2}, {3, 2}}, {{1, 3}, {1, 4}}, {{4, 4}}});

// 4 × 4, aucune terminale n'a une seule marche. Le « 4 » de (4, 1) va vers (4, 2) ou vers (3, 3), et
// ses deux marches passent par (3, 1) et (3, 2) : ces cases sont à lui (règle 2). Il ne reste alors au
// « 4 » de (2, 1) que la marche par (2, 2) et (2, 3) jusqu'à (3, 3), et tout s'enchaîne par la règle 1.
inline const grille_faite_main REGLE_2_NECESSAIRE = depuis_solution(
    4, {{{4, 1}, {3, 1}, {3, 2}, {4, 2}},
        {{2, 1}, {2, 2}, {2, 3}, {3, 3}},
        {{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}});

// 5 × 5 : le « 2 » est forcé, le « 4 » n'a qu'un partenaire (ses deux bouts sont fixés par la règle 2),
// mais les quatre « 7 » peuvent s'apparier de six façons et rien de local ne tranche : il faut essayer.
inline const grille_faite_main ESSAI_NECESSAIRE = depuis_solution(
    5, {{{3, 5}, {4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}, {4, 4}},
        {{2, 3}, {3, 3}, {3, 2}, {4, 2}},
        {{1, 4}, {1, 5}},
        {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}});

// Le document d'une grille libre (racine "partie", aide et score nuls), comme le jeu l'écrit.
inline std::string en_xml(const grille_faite_main& g, const std::string& nom = "essai") {
    const auto entier = [](int n) { return "\" " + std::to_string(n) + "\""; };
    const auto coordonnees = [&](const case_simple_pkg::coordonnees& c) {
        return "<coordonnees x=" + entier(c.x) + " y=" + entier(c.y) + "></coordonnees>";
    };
    std::string x = "<partie aide=\" 0\" score=\" 0\"><grille nom=\"" + nom + "\" taille=" + entier(g.probleme.taille) + ">";
    for (const auto& t : g.probleme.terminales) x += "<case_terminale chiffre=" + entier(t.numero) + ">" + coordonnees(t.position) + "</case_terminale>";
    x += "<solution>";
    for (const route& r : g.solution) {
        x += "<chemin longueur=" + entier(static_cast<int>(r.size())) + ">";
        for (const auto& c : r) x += coordonnees(c);
        x += "</chemin>";
    }
    return x + "</solution></grille></partie>";
}

}  // namespace grilles_faites_main
