// Résolution par groupes.
//
// Le solveur seul branche sur toute la grille : sur un 160 × 160, ses hésitations de régions éloignées se
// multiplient et chaque nœud revoit des milliers de terminales. Les règles 1 et 2 du moteur de déduction
// n'écartent que des marches impossibles et fixent l'essentiel d'une grille bien faite ; les marches encore
// possibles de deux groupes ne se touchent pas, si bien que les solutions de la grille sont exactement les
// combinaisons d'une solution de chaque groupe, résolu seul dans le carré de sa zone (toute autre case bouchée par
// un « 1 »). Les coûts des groupes s'additionnent au lieu de se multiplier.
#include "resolution_groupes_pkg.hpp"

#include <algorithm>

#include "deduction_pkg.hpp"
#include "unicite_pkg.hpp"

namespace resolution_groupes_pkg {

namespace {

using case_simple_pkg::coordonnees;
using solveur_pkg::route;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Les chemins que les règles ont fixés, « 1 » compris.
std::vector<route> chemins_fixes(const solveur_pkg::probleme& p, const deduction_pkg::moteur& m) {
    const auto& res = m.la_reserve();
    const int t = p.taille;
    std::vector<route> r;
    for (std::size_t s = 0; s < p.terminales.size(); ++s) {
        const int ts = static_cast<int>(s);
        if (p.terminales[s].numero == 1) {
            r.push_back({p.terminales[s].position});
            continue;
        }
        if (!m.est_posee(ts)) continue;
        const auto vivantes = m.marches_vivantes(ts);
        if (vivantes.size() != 1 || res.bouts(vivantes.front())[0] != ts) continue;  // rangé une fois, par son départ
        route chemin;
        for (const int c : res.cases(vivantes.front())) chemin.push_back({c / t + 1, c % t + 1});
        r.push_back(std::move(chemin));
    }
    return r;
}

}  // namespace

solveur_pkg::resultat resoudre(const solveur_pkg::probleme& p, const solveur_pkg::limites& l) {
    const auto echeance = std::chrono::steady_clock::now() + l.temps;
    solveur_pkg::resultat r;
    deduction_pkg::moteur m(p, {.hypotheses = 0});
    if (!m.propager(deduction_pkg::regles::cases_communes)) return r;  // contradiction : aucune solution
    const int t = m.le_plateau().taille;
    long long nombre = 1;
    std::vector<route> solution = chemins_fixes(p, m);
    std::vector<std::uint8_t> dans_zone(u(t * t), 0);
    for (const auto& g : m.groupes_ouverts()) {
        int xmin = t, ymin = t, xmax = 1, ymax = 1;
        for (const int i : g.cases) {
            xmin = std::min(xmin, i / t + 1), xmax = std::max(xmax, i / t + 1);
            ymin = std::min(ymin, i % t + 1), ymax = std::max(ymax, i % t + 1);
            dans_zone[u(i)] = 1;
        }
        const unicite_pkg::cadre zone = unicite_pkg::carre_autour(t, xmin, ymin, xmax, ymax);
        solveur_pkg::probleme sous{zone.cote, {}};
        for (const int s : g.terminales) {
            const auto& terminale = p.terminales[u(s)];
            sous.terminales.push_back({zone.local(terminale.position), terminale.numero, terminale.couleur});
        }
        for (int x = zone.x0; x < zone.x0 + zone.cote; ++x) {
            for (int y = zone.y0; y < zone.y0 + zone.cote; ++y) {
                if (!dans_zone[u((x - 1) * t + (y - 1))]) sous.terminales.push_back({zone.local({x, y}), 1});
            }
        }
        for (const int i : g.cases) dans_zone[u(i)] = 0;
        solveur_pkg::limites lg = l;
        lg.temps = std::max(std::chrono::steady_clock::duration::zero(), echeance - std::chrono::steady_clock::now());
        const auto rg = solveur_pkg::resoudre(sous, lg);
        r.noeuds += rg.noeuds;
        if (rg.abandon) {
            r.abandon = true;
            r.cause = rg.cause;
            return r;
        }
        if (rg.nombre_solutions == 0) return r;
        nombre = std::min<long long>(nombre * rg.nombre_solutions, l.maximum);
        // Les « 1 » du sous-problème bouchent le reste de la grille : seuls les chemins du groupe reviennent.
        for (const auto& chemin : rg.premiere_solution) {
            if (chemin.size() == 1) continue;
            route global;
            for (const auto& c : chemin) global.push_back({c.x + zone.x0 - 1, c.y + zone.y0 - 1});
            solution.push_back(std::move(global));
        }
    }
    r.nombre_solutions = static_cast<int>(nombre);
    r.premiere_solution = std::move(solution);
    return r;
}

}  // namespace resolution_groupes_pkg
