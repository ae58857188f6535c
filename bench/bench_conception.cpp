// Mesure du générateur de conception : 42 × 42 tout peint en complexité 14 (le pire cas de l'éditeur),
// en noir et blanc puis en six couleurs, avec les nombres aléatoires fixés du contenu livré ; médiane de trois
// passages.
#include <cmath>
#include <fstream>

#include <benchmark/benchmark.h>

#include "conception_pkg.hpp"

namespace {

std::vector<float> aleas_du_contenu() {
    std::ifstream flux(TESSALINE_CONTENU "/aleas.txt");
    std::vector<float> suite;
    for (float u = 0.0f; flux >> u;) suite.push_back(u);
    return suite.empty() ? std::vector<float>{0.5f} : suite;
}

void concevoir_plein(benchmark::State& etat, int cote, int complexite) {
    const dessin_pkg::dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), true)};
    const auto suite = aleas_du_contenu();
    std::size_t chemins = 0;
    for (auto _ : etat) {
        aleatoire_pkg::source_suite source(suite);
        chemins = conception_pkg::concevoir(d, complexite, source).size();
    }
    etat.counters["chemins"] = static_cast<double>(chemins);
}

// Des anneaux concentriques de cinq cases de large, six couleurs tour à tour : beaucoup de frontières entre
// couleurs, où les chemins s'arrêtent.
void concevoir_anneaux(benchmark::State& etat, int cote, int complexite) {
    dessin_pkg::dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), true)};
    d.couleurs.resize(d.cases.size());
    for (int x = 1; x <= cote; ++x) {
        for (int y = 1; y <= cote; ++y) {
            const double r = std::hypot(x - (cote + 1) / 2.0, y - (cote + 1) / 2.0);
            d.couleurs[static_cast<std::size_t>((x - 1) * cote + (y - 1))] = 1 + static_cast<int>(r / 5) % 6;
        }
    }
    for (int i = 1; i <= 6; ++i) d.palette.definir(i, {static_cast<std::uint8_t>(40 * i), 0, 0});
    const auto suite = aleas_du_contenu();
    std::size_t chemins = 0;
    for (auto _ : etat) {
        aleatoire_pkg::source_suite source(suite);
        chemins = conception_pkg::concevoir(d, complexite, source).size();
    }
    etat.counters["chemins"] = static_cast<double>(chemins);
}

}  // namespace

BENCHMARK_CAPTURE(concevoir_plein, plein_42_c14, 42, 14)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(concevoir_anneaux, anneaux_six_couleurs_42_c14, 42, 14)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
