// Mesure du générateur de conception : 42 × 42 tout peint en complexité 14 (le pire cas de l'éditeur),
// en noir et blanc puis en six couleurs, avec les nombres aléatoires fixés du contenu livré ; médiane de trois
// passages. Puis la croissance des coûts de 42 à 64 et à 160 : conception d'un dessin tout peint et d'une image
// (un disque percé), preuve d'unicité du générateur et résolution par groupes de resoudre sur la grille obtenue.
#include <cmath>
#include <fstream>
#include <map>

#include <benchmark/benchmark.h>

#include "conception_pkg.hpp"
#include "resolution_groupes_pkg.hpp"
#include "unicite_pkg.hpp"

namespace {

std::vector<float> aleas_du_contenu() {
    std::ifstream flux(TESSALINE_CONTENU "/aleas.txt");
    std::vector<float> suite;
    for (float u = 0.0f; flux >> u;) suite.push_back(u);
    return suite.empty() ? std::vector<float>{0.5f} : suite;
}

dessin_pkg::dessin_peint plein(int cote) {
    return {cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), true)};
}

// Des anneaux concentriques de cinq cases de large, six couleurs tour à tour : beaucoup de frontières entre
// couleurs, où les chemins s'arrêtent.
dessin_pkg::dessin_peint anneaux(int cote) {
    dessin_pkg::dessin_peint d = plein(cote);
    d.couleurs.resize(d.cases.size());
    for (int x = 1; x <= cote; ++x) {
        for (int y = 1; y <= cote; ++y) {
            const double r = std::hypot(x - (cote + 1) / 2.0, y - (cote + 1) / 2.0);
            d.couleurs[static_cast<std::size_t>((x - 1) * cote + (y - 1))] = 1 + static_cast<int>(r / 5) % 6;
        }
    }
    for (int i = 1; i <= 6; ++i) d.palette.definir(i, {static_cast<std::uint8_t>(40 * i), 0, 0});
    return d;
}

// Une image : un disque percé d'un trou décentré et coupé d'une bande, des bords courbes et des cases isolées.
dessin_pkg::dessin_peint disque(int cote) {
    dessin_pkg::dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), false)};
    const double centre = (cote + 1) / 2.0, rayon = 0.47 * cote;
    for (int x = 1; x <= cote; ++x) {
        for (int y = 1; y <= cote; ++y) {
            const double r = std::hypot(x - centre, y - centre);
            const double trou = std::hypot(x - centre - 0.15 * cote, y - centre - 0.1 * cote);
            const bool bande = std::abs(x - y) < cote / 16;
            d.cases[static_cast<std::size_t>((x - 1) * cote + (y - 1))] = r <= rayon && trou > 0.18 * cote && !bande;
        }
    }
    return d;
}

void concevoir_dessin(benchmark::State& etat, dessin_pkg::dessin_peint (*dessin)(int), int cote) {
    const auto d = dessin(cote);
    const auto suite = aleas_du_contenu();
    std::size_t chemins = 0;
    for (auto _ : etat) {
        aleatoire_pkg::source_suite source(suite);
        chemins = conception_pkg::concevoir(d, 14, source).size();
    }
    etat.counters["chemins"] = static_cast<double>(chemins);
}

// La grille conçue une fois pour toutes les répétitions, hors mesure ; puis la preuve du générateur, ou la
// résolution par groupes de resoudre.
void prouver(benchmark::State& etat, dessin_pkg::dessin_peint (*dessin)(int), int cote, bool par_groupes) {
    static std::map<std::pair<dessin_pkg::dessin_peint (*)(int), int>, solveur_pkg::probleme> conues;
    auto [place, nouvelle] = conues.try_emplace({dessin, cote});
    if (nouvelle) {
        aleatoire_pkg::source_suite source(aleas_du_contenu());
        place->second = unicite_pkg::probleme_de(cote, conception_pkg::concevoir(dessin(cote), 14, source));
    }
    const solveur_pkg::probleme& p = place->second;
    bool unique = false;
    for (auto _ : etat) {
        unique = par_groupes ? resolution_groupes_pkg::resoudre(p, {}).nombre_solutions == 1
                             : unicite_pkg::prouver_unique(p, unicite_pkg::NOEUDS_PAR_GROUPE);
    }
    etat.counters["unique"] = unique;
}

}  // namespace

BENCHMARK_CAPTURE(concevoir_dessin, plein_42_c14, plein, 42)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_dessin, anneaux_six_couleurs_42_c14, anneaux, 42)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(concevoir_dessin, plein_64_c14, plein, 64)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_dessin, plein_160_c14, plein, 160)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_dessin, disque_42_c14, disque, 42)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_dessin, disque_64_c14, disque, 64)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_dessin, disque_160_c14, disque, 160)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(prouver, unicite_plein_42, plein, 42, false)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, unicite_plein_64, plein, 64, false)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, unicite_plein_160, plein, 160, false)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, unicite_disque_160, disque, 160, false)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, groupes_plein_42, plein, 42, true)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, groupes_plein_64, plein, 64, true)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, groupes_plein_160, plein, 160, true)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK_CAPTURE(prouver, groupes_disque_160, disque, 160, true)->Unit(benchmark::kMillisecond)->Repetitions(3);

BENCHMARK_MAIN();
