// Sauvegarde et reprise d'une campagne entière (soixante parties, grilles livrées), dans un répertoire jetable ; et
// l'écriture de la reprise après un coup, sur la plus grande face du dixième niveau, historique de cent coups compris.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "campagne_pkg.hpp"
#include "niveau_pkg.hpp"
#include "reprise_campagne_pkg.hpp"

namespace {

namespace fs = std::filesystem;

// Répertoire de travail jetable, avec les grilles livrées de la campagne en lien, et la campagne d'un compte.
struct racine_de_mesure {
    fs::path ancien = fs::current_path();
    fs::path chemin;
    campagne_pkg::campagne campagne;

    racine_de_mesure() {
        std::string modele = (fs::temp_directory_path() / "tessaline-mesure-XXXXXX").string();
        chemin = mkdtemp(modele.data());
        fs::current_path(chemin);
        fs::create_directory_symlink(fs::path(TESSALINE_DONNEES) / "campagne", "campagne");
        campagne.initialiser_campagne();
        campagne.definir_nom("mesure");
    }
    ~racine_de_mesure() {
        fs::current_path(ancien);
        fs::remove_all(chemin);
    }
};

void sauvegarder(benchmark::State& etat) {
    racine_de_mesure racine;
    for (auto _ : etat) racine.campagne.sauvegarder_campagne();
}

void charger(benchmark::State& etat) {
    racine_de_mesure racine;
    racine.campagne.sauvegarder_campagne();
    for (auto _ : etat) {
        // Comme le jeu : une campagne neuve, bâtie sur les grilles livrées, puis la sauvegarde lue par-dessus.
        campagne_pkg::campagne lue;
        lue.initialiser_campagne();
        lue.definir_nom("mesure");
        lue.charger_campagne();
        benchmark::DoNotOptimize(lue);
    }
}

void reprise_apres_un_coup(benchmark::State& etat) {
    racine_de_mesure racine;
    for (int i = 1; i < campagne_pkg::NOMBRE_NIVEAUX; ++i) racine.campagne.avancer_niveau();
    niveau_pkg::niveau& niveau = *racine.campagne.obtenir_niveau_courant();
    int grande = 1;
    for (int f = 2; f <= niveau_pkg::NOMBRE_PARTIES; ++f) {
        if (niveau.obtenir_partie(f)->obtenir_grille()->taille() > niveau.obtenir_partie(grande)->obtenir_grille()->taille()) {
            grande = f;
        }
    }
    niveau.changer_partie_courante(grande);
    partie_pkg::partie& partie = *niveau.obtenir_partie(grande);
    const int t = partie.obtenir_grille()->taille();
    for (int k = 0; k < 100; ++k) partie.obtenir_historique().noter({{{{1 + k % t, 1}, {1 + k % t, 2}}}, {}});
    reprise_campagne_pkg::ecrire_tout(racine.campagne);
    for (auto _ : etat) reprise_campagne_pkg::ecrire_coup(racine.campagne);
    etat.SetLabel("face " + std::to_string(grande) + ", " + std::to_string(t) + " × " + std::to_string(t));
}

}  // namespace

BENCHMARK(reprise_apres_un_coup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(sauvegarder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(charger)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
