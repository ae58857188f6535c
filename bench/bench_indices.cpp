// Le maître du jeu sur la grille livrée de 42 × 42 : prochain indice et vérification des erreurs depuis cent
// positions prises le long de la solution, puis depuis des positions qui portent un chemin faux ; médiane et pire
// cas de chaque appel ; sur les faces de 30 × 30 du dernier niveau, le premier indice et la première vérification
// d'un chemin hors de la solution (l'unicité se prouve alors), sur place ou préparée à part comme dans le jeu.
#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "grille_libre_pkg.hpp"
#include "maitre_jeu_pkg.hpp"
#include "partie_pkg.hpp"

namespace {

using solveur_pkg::route;

struct mesures {
    std::vector<double> ms;
    void ecrire(const char* quoi) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-34s médiane %7.2f ms   pire %7.2f ms   (%zu appels)\n", quoi, ms[ms.size() / 2], ms.back(), ms.size());
    }
};

template <typename F>
double chronometrer(F&& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

case_simple_pkg::coordonnees coordonnees_milieu(const grille_pkg::grille& g) { return {g.taille() / 2, g.taille() / 2}; }

}  // namespace

int main() {
    grille_libre_pkg::grille_libre g;
    g.charger_grille_libre(std::string(TESSALINE_DONNEES) + "/grilles/", "station_orbitale.xml");
    const auto& grille = *g.obtenir_grille();
    std::vector<route> solution = solveur_pkg::routes_de(grille.obtenir_solution());
    std::erase_if(solution, [](const route& r) { return r.size() < 2; });
    std::shuffle(solution.begin(), solution.end(), std::mt19937(42));

    // La première demande sur une face de 30 × 30 de la campagne : le maître est bâti, puis il répond.
    // Puis la première vérification d'un chemin hors de la solution enregistrée : l'unicité se prouve alors.
    for (int n = 1; n <= 6; ++n) {
        const std::string face = "niv10_" + std::to_string(n) + ".xml";
        partie_pkg::partie p;
        p.charger_partie_campagne(std::string(TESSALINE_DONNEES) + "/campagne/grilles/", face);
        auto m = maitre_jeu_pkg::maitre_de(*p.obtenir_grille());
        const double premier = chronometrer([&] { m.prochain({}, coordonnees_milieu(*p.obtenir_grille())); });
        const double unicite = chronometrer([&] { m.erreurs({{{1, 1}, {1, 2}}}); });
        // Comme le jeu : la preuve part au premier chemin validé hors de la solution, la vérification vient une
    // demi-seconde après.
        auto ouverte = maitre_jeu_pkg::maitre_de(*p.obtenir_grille());
        ouverte.preparer();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double preparee = chronometrer([&] { ouverte.erreurs({{{1, 1}, {1, 2}}}); });
        std::printf("%s : premier indice %.2f ms, première vérification d'un chemin inconnu %.2f ms (%.2f ms préparée)\n",
                    face.c_str(), premier, unicite, preparee);
    }
    {
        auto neuf = maitre_jeu_pkg::maitre_de(grille);
        std::printf("premier appel d'un maître neuf : erreurs %.2f ms", chronometrer([&] { neuf.erreurs({solution.front()}); }));
        auto autre = maitre_jeu_pkg::maitre_de(grille);
        std::printf(", prochain %.2f ms\n", chronometrer([&] { autre.prochain({}); }));
    }

    auto m = maitre_jeu_pkg::maitre_de(grille);
    // Comme le jeu après un premier chemin faux : l'unicité se prouve à part, hors mesure.
    m.preparer();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    mesures prochain, erreurs, prochain_faux, erreurs_faux;
    const std::size_t n = solution.size();
    for (int pas = 0; pas < 100; ++pas) {
        const std::size_t k = n * static_cast<std::size_t>(pas) / 100;
        const deduction_pkg::acquis position{{solution.begin(), solution.begin() + static_cast<long>(k)}, {}};
        prochain.ms.push_back(chronometrer([&] { m.prochain(position, solution[k].front()); }));
        erreurs.ms.push_back(chronometrer([&] { m.erreurs(position.chemins); }));
        // Une position sur quatre reçoit en plus une autre marche possible d'une terminale encore libre.
        if (pas % 4 != 0) continue;
        std::optional<route> fausse;
        for (std::size_t j = k; j < n && !fausse; ++j) {
            const auto vue = m.pourquoi(position, solution[j].front(), 50);
            for (const route& r : vue.marches) {
                if (!maitre_jeu_pkg::meme_chemin(r, solution[j])) fausse = r;
            }
        }
        if (!fausse) continue;
        deduction_pkg::acquis avec_faute = position;
        avec_faute.chemins.push_back(*fausse);
        prochain_faux.ms.push_back(chronometrer([&] { m.prochain(avec_faute); }));
        erreurs_faux.ms.push_back(chronometrer([&] { m.erreurs(avec_faute.chemins); }));
    }
    std::printf("grille %d × %d, %zu chemins de plus d'une case\n", grille.taille(), grille.taille(), n);
    prochain.ecrire("prochain indice, position juste");
    erreurs.ecrire("vérification, position juste");
    if (!prochain_faux.ms.empty()) prochain_faux.ecrire("prochain indice, chemin faux");
    if (!erreurs_faux.ms.empty()) erreurs_faux.ecrire("vérification, chemin faux");
    return 0;
}
