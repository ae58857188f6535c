// Plateau indexé et réserve des marches possibles.
#include "marches_pkg.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace marches_pkg {

// Fills the per-terminal vectors in the order of p.terminales, so one rank indexes case_de,
// numero, famille and partenaires alike. terminale_en starts at -1 everywhere, and each terminal's
// cell then receives that rank.
plateau::plateau(const solveur_pkg::probleme& p)
    : taille(p.taille), terminale_en(static_cast<std::size_t>(p.taille * p.taille), -1),
      partenaires(partenaires_possibles(p)) {
    for (std::size_t i = 0; i < p.terminales.size(); ++i) {
        const int c = indice(p.terminales[i].position);
        terminale_en[static_cast<std::size_t>(c)] = static_cast<int>(i);
        case_de.push_back(c);
        numero.push_back(p.terminales[i].numero);
        famille.push_back(solveur_pkg::famille(p.terminales[i]));
    }
}

// Each terminal gets one of two scans, whichever is smaller. Its own family list is scanned when
// the diamond of reachable cells is at least as large as that list. Otherwise the diamond is
// scanned.
std::vector<std::vector<int>> partenaires_possibles(const solveur_pkg::probleme& p) {
    const int t = p.taille;
    const auto rang = [t](const case_simple_pkg::coordonnees& c) {
        return static_cast<std::size_t>((c.x - 1) * t + (c.y - 1));
    };
    std::vector<int> terminale_en(static_cast<std::size_t>(t * t), -1);
    std::map<int, std::vector<int>> par_famille;
    for (std::size_t i = 0; i < p.terminales.size(); ++i) {
        terminale_en[rang(p.terminales[i].position)] = static_cast<int>(i);
        par_famille[solveur_pkg::famille(p.terminales[i])].push_back(static_cast<int>(i));
    }
    std::vector<std::vector<int>> partenaires(p.terminales.size());
    for (std::size_t i = 0; i < p.terminales.size(); ++i) {
        const auto& depart = p.terminales[i];
        // portee is the number of steps in a walk of numero cells. A terminal whose portee is 0 or
        // less, such as a 1, keeps an empty partner list.
        const int portee = depart.numero - 1, f = solveur_pkg::famille(depart);
        if (portee <= 0) continue;
        const auto atteinte = [&](const case_simple_pkg::coordonnees& c) {
            const int d = std::abs(c.x - depart.position.x) + std::abs(c.y - depart.position.y);
            // Each detour from a straight walk adds two steps, so a partner must sit at a distance
            // no larger than portee and of the same parity. Example: portee 4 reaches distances 4,
            // 2 and 0, but not 3.
            return d <= portee && (portee - d) % 2 == 0;
        };
        auto& r = partenaires[i];
        const std::vector<int>& famille = par_famille[f];
        // This is the cell count of the diamond of radius portee. Example: numero 3 gives portee 2
        // and 2·2·3+1 = 13 cells, so a family of 5 is scanned directly.
        const long long losange = 2LL * portee * (portee + 1) + 1;
        if (losange >= static_cast<long long>(famille.size())) {
            // The family lists were filled by increasing rank, so this branch already yields
            // sorted partners.
            for (const int j : famille) {
                const bool autre = j != static_cast<int>(i);
                if (autre && atteinte(p.terminales[static_cast<std::size_t>(j)].position)) r.push_back(j);
            }
            continue;
        }
        for (int dx = -portee; dx <= portee; ++dx) {
            const int x = depart.position.x + dx, reste = portee - std::abs(dx);
            if (x < 1 || x > t) continue;
            // Même parité que la portée : un pas sur deux.
            for (int dy = -reste; dy <= reste; dy += 2) {
                const int y = depart.position.y + dy;
                if (y < 1 || y > t) continue;
                const int j = terminale_en[rang({x, y})];
                if (j < 0 || j == static_cast<int>(i)) continue;
                if (solveur_pkg::famille(p.terminales[static_cast<std::size_t>(j)]) == f) r.push_back(j);
            }
        }
        // The diamond is walked by position, not by rank, so the list is sorted to keep the
        // increasing-rank order.
        std::sort(r.begin(), r.end());
    }
    return partenaires;
}

int plateau::distance(int a, int b) const {
    // Cells are zero-based x·taille + y, so division gives the row and the remainder gives the
    // column.
    return std::abs(a / taille - b / taille) + std::abs(a % taille - b % taille);
}

// Returns 2 at a corner, 3 on an edge and 4 inside. The neighbours are stored in the order y+1,
// y−1, x−1, x+1.
int plateau::voisines(int c, std::array<int, 4>& v) const {
    const int x = c / taille, y = c % taille;
    int n = 0;
    if (y + 1 < taille) v[static_cast<std::size_t>(n++)] = c + 1;
    if (y > 0) v[static_cast<std::size_t>(n++)] = c - 1;
    if (x > 0) v[static_cast<std::size_t>(n++)] = c - taille;
    if (x + 1 < taille) v[static_cast<std::size_t>(n++)] = c + taille;
    return n;
}

// The walk's number is the count before the addition. Its cells go to the end of toutes_cases, and
// debuts records the new end offset. The walk is also listed under every cell it covers and under
// both end terminals.
int reserve::ajouter(int depart, int arrivee, std::span<const int> cases) {
    const int m = nombre();
    toutes_cases.insert(toutes_cases.end(), cases.begin(), cases.end());
    debuts.push_back(static_cast<int>(toutes_cases.size()));
    bouts_.push_back({depart, arrivee});
    for (const int c : cases) par_case[static_cast<std::size_t>(c)].push_back(m);
    par_terminale[static_cast<std::size_t>(depart)].push_back(m);
    par_terminale[static_cast<std::size_t>(arrivee)].push_back(m);
    return m;
}

std::span<const int> reserve::cases(int m) const {
    // debuts starts with 0, so walk m occupies [debuts[m], debuts[m+1]). m must be below nombre().
    const auto debut = static_cast<std::size_t>(debuts[static_cast<std::size_t>(m)]);
    const auto fin = static_cast<std::size_t>(debuts[static_cast<std::size_t>(m) + 1]);
    return std::span<const int>(toutes_cases).subspan(debut, fin - debut);
}

}  // namespace marches_pkg
