// Génération des chemins : tables, passe des bordures, balayage, virages et pose des chemins.
#include "generation_des_chemins.hpp"

#include <cmath>

#include "case_terminale_pkg.hpp"
#include "editeur_pkg.hpp"

namespace editeur_pkg {

// Members are initialised in their declaration order, so taille is already set when the
// constructor body builds the tables from it.
generation_des_chemins::generation_des_chemins(int longueur_max, grille_pkg::grille& grille,
                                               aleatoire_pkg::source_uniforme& source, int la_couleur)
    : longueur_maximale_chemins(longueur_max),
      grille_traitee(grille),
      couleur(la_couleur),
      pourcentage_aleatoire(source),
      taille(grille.taille()) {
    initialiser_tableaux_de_booleens();
}

// Every table is flat, taille × taille entries, read column by column through indice. In a 5 × 5
// grid, (2, 3) is entry 1 × 5 + 2 = 7. A cell counts as occupied only if it is occupied and has
// this generation's colour. A terminal of this colour gets its value, a terminal of another colour
// gets −1, and a simple cell stays 0.
void generation_des_chemins::initialiser_tableaux_de_booleens() {
    const std::size_t cases = static_cast<std::size_t>(taille) * static_cast<std::size_t>(taille);
    cases_occupees.assign(cases, 0);
    cases_marquees.assign(cases, 0);
    cases_marquees_bordure.assign(cases, 0);
    marques_branche.assign(cases, 0);
    sur_marche.assign(cases, 0);
    numero_terminale.assign(cases, 0);
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            const auto c = grille_traitee.rend_case({x, y});
            cases_occupees[indice(x, y)] = c->est_occupe() && c->couleur() == couleur;
            if (case_terminale_pkg::est_case_terminale(c)) {
                numero_terminale[indice(x, y)] =
                    c->couleur() == couleur ? static_cast<const case_terminale_pkg::case_terminale&>(*c).valeur() : -1;
            }
        }
    }
}

// The border pass must run first because its paths clear their cells from cases_occupees. The scan
// then starts a path only from cells still uncovered, and each path it lays clears its own cells
// in turn. For each such cell, the longest walk is cut to a conflict-free length, then one
// candidate of that length is drawn.
void generation_des_chemins::executer() {
    generer_bordures();
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            if (!cases_occupees[indice(x, y)]) continue;
            const int m = generer_possibilites_sans_passer_par_marques(longueur_maximale_chemins, x, y);
            const int l = chemin_sans_conflit(m, x, y);
            generation_d_un_chemin(candidats(l, x, y));
        }
    }
}

void generation_des_chemins::generer_bordures() {
    // An occupied cell becomes a border cell when one of its eight neighbours inside the grid is
    // unoccupied. The grid edge does not count as such a neighbour.
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            if (cases_occupees[indice(x, y)]) continue;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if ((dx || dy) && dans_grille(x + dx, y + dy) && cases_occupees[indice(x + dx, y + dy)]) {
                        cases_marquees_bordure[indice(x + dx, y + dy)] = 1;
                    }
                }
            }
        }
    }
    // Counts the run of border cells from (x, y) in one direction, start cell included, capped at
    // longueur_maximale_chemins. It is at least 1, since the start cell is marked.
    const auto suite = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (n < longueur_maximale_chemins && dans_grille(x + n * dx, y + n * dy) &&
               cases_marquees_bordure[indice(x + n * dx, y + n * dy)]) {
            ++n;
        }
        return n;
    };
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            if (!cases_marquees_bordure[indice(x, y)]) continue;
            const int verticale = suite(x, y, 0, 1);
            const int horizontale = suite(x, y, 1, 0);
            // Vertical wins only when strictly longer, and a tie goes horizontal. With verticale 3
            // and horizontale 1, the walk is (x, y), (x, y + 1), (x, y + 2) if chemin_sans_conflit
            // keeps 3.
            const bool vers_le_haut = verticale > horizontale;
            const int l = chemin_sans_conflit(vers_le_haut ? verticale : horizontale, x, y);
            marche chemin_a_generer;
            for (int i = 0; i < l; ++i) chemin_a_generer.push_back(vers_le_haut ? coordonnees{x, y + i} : coordonnees{x + i, y});
            // Laying it as a border path clears its cells' border marks, so the later cells of the
            // same run do not start another path.
            poser_chemin(chemin_a_generer, true);
        }
    }
}

// Z is the newest cell, P the middle one and Q the oldest. For example, Q (2, 3), P (2, 2), Z (3,
// 2) matches the first case and yields (3, 3), (2, 1) and (1, 2). A straight step matches no case
// and returns 0.
int generation_des_chemins::cases_du_virage(const coordonnees& q, const coordonnees& p, const coordonnees& z,
                                            coordonnees marquees[3]) const {
    const int x = z.x, y = z.y, t = taille;
    int n = 0;
    const auto marquer = [&](bool condition, int mx, int my) {
        if (condition) marquees[n++] = {mx, my};
    };
    // Les huit virages, essayés dans cet ordre : coin qui complète le carré, puis deux voisins de P.
    if (z.x - 1 == p.x && q.y - 1 == p.y) {  // bas puis droite
        marquer(true, x, y + 1), marquer(x >= 2 && y >= 2, x - 1, y - 1), marquer(x >= 3, x - 2, y);
    } else if (z.x - 1 == p.x && q.y + 1 == p.y) {  // haut puis droite
        marquer(true, x, y - 1), marquer(x >= 2 && y < t, x - 1, y + 1), marquer(x >= 3, x - 2, y);
    } else if (z.x + 1 == p.x && q.y - 1 == p.y) {  // bas puis gauche
        marquer(true, x, y + 1), marquer(x < t && y >= 2, x + 1, y - 1), marquer(x < t - 1, x + 2, y);
    } else if (z.x + 1 == p.x && q.y + 1 == p.y) {  // haut puis gauche
        marquer(true, x, y - 1), marquer(x < t && y < t, x + 1, y + 1), marquer(x < t - 1, x + 2, y);
    } else if (z.y - 1 == p.y && q.x - 1 == p.x) {  // gauche puis haut
        marquer(true, x + 1, y), marquer(x >= 2 && y >= 2, x - 1, y - 1), marquer(y >= 3, x, y - 2);
    } else if (z.y + 1 == p.y && q.x - 1 == p.x) {  // gauche puis bas
        marquer(true, x + 1, y), marquer(x >= 2 && y < t, x - 1, y + 1), marquer(y < t - 1, x, y + 2);
    } else if (z.y - 1 == p.y && q.x + 1 == p.x) {  // droite puis haut
        marquer(true, x - 1, y), marquer(x < t && y >= 2, x + 1, y - 1), marquer(y >= 3, x, y - 2);
    } else if (z.y + 1 == p.y && q.x + 1 == p.x) {  // droite puis bas
        marquer(true, x - 1, y), marquer(x < t && y < t, x + 1, y + 1), marquer(y < t - 1, x, y + 2);
    }
    return n;
}

// The index is the list size times the drawn value, rounded, with 0 raised to 1. With 4
// candidates, 0.3 gives 1.2 and picks the first; 0.9 gives 3.6 and picks the fourth. The list must
// not be empty.
void generation_des_chemins::generation_d_un_chemin(const std::vector<marche>& liste_chemins) {
    const float u = pourcentage_aleatoire.un_pourcentage();
    const float produit = static_cast<float>(liste_chemins.size()) * u;
    long numero_chemin_choisi = std::lround(produit);
    if (numero_chemin_choisi == 0) numero_chemin_choisi = 1;
    poser_chemin(liste_chemins[static_cast<std::size_t>(numero_chemin_choisi - 1)], false);
}

// Both ends become terminals carrying the walk's length. The path takes the start's value as its
// maximum, then each step follows the walk over occupied cells and frees the grid cell it reaches.
void generation_des_chemins::poser_chemin(const marche& chemin_a_generer, bool chemin_de_bordure) {
    const int len = static_cast<int>(chemin_a_generer.size());
    const coordonnees s = chemin_a_generer.front();
    const auto couvrir = [&](const coordonnees& c) {
        cases_occupees[indice(c.x, c.y)] = 0;
        if (chemin_de_bordure) cases_marquees_bordure[indice(c.x, c.y)] = 0;
    };
    const auto poser_terminale = [&](const coordonnees& c) {
        numero_terminale[indice(c.x, c.y)] = len;
        if (!chemin_de_bordure) cases_marquees[indice(c.x, c.y)] = 0;
        return grille_traitee.definir_case(std::make_shared<case_terminale_pkg::case_terminale>(len, couleur), c);
    };

    auto chemin_solution = std::make_shared<grille_pkg::chemin>();
    chemin_solution->initialiser(grille_traitee, poser_terminale(s));
    grille_traitee.rend_case(s)->liberer();
    couvrir(s);
    if (len >= 2) {
        poser_terminale(chemin_a_generer.back())->occuper();  // pour que le chemin puisse y entrer
        for (int i = 2; i <= len; ++i) {
            const coordonnees c = chemin_a_generer[static_cast<std::size_t>(i - 1)];
            const coordonnees p = chemin_solution->nieme_coord(i - 1);
            chemin_solution->avancer_sur_cases_occupees(*grille_pkg::direction_vers(p, c));
            grille_traitee.rend_case(c)->liberer();
            // Only ordinary paths mark turns, starting from the third cell. A turn's cell is
            // marked only while still uncovered, and a later terminal placed on it clears the
            // mark.
            if (!chemin_de_bordure && i >= 3) {
                coordonnees marquees[3];
                const int n = cases_du_virage(chemin_a_generer[static_cast<std::size_t>(i - 3)],
                                              chemin_a_generer[static_cast<std::size_t>(i - 2)], c, marquees);
                for (int k = 0; k < n; ++k) {
                    const std::size_t j = indice(marquees[k].x, marquees[k].y);
                    if (cases_occupees[j]) cases_marquees[j] = 1;
                }
            }
            couvrir(chemin_solution->nieme_coord(i));
        }
    }
    grille_traitee.ajouter_chemin_solution(chemin_solution);
}

}  // namespace editeur_pkg
