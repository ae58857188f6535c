// Maître du jeu : l'échelle d'indices sur des grilles faites main (une par règle, une avec une erreur), puis la
// justesse de chaque indice sur toutes les grilles livrées, depuis des positions justes et des positions fausses.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "grille_libre_pkg.hpp"
#include "grilles_faites_main.hpp"
#include "maitre_jeu_pkg.hpp"
#include "partie_pkg.hpp"

using maitre_jeu_pkg::regle;
using solveur_pkg::route;
using namespace grilles_faites_main;

namespace {

using case_simple_pkg::coordonnees;

std::string texte(const coordonnees& c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

std::string texte(const maitre_jeu_pkg::indice& i) {
    static const char* const noms[] = {"erreur", "regle1", "regle2", "essai"};
    std::string t = std::string(noms[static_cast<int>(i.la_regle)]) + " " + texte(i.terminale);
    for (const auto& c : i.cases) t += " " + texte(c);
    return t;
}

// Le joueur suit l'échelle jusqu'au bout : une marche prouvée est jouée, des cases prouvées sont retenues.
std::vector<std::string> suivre(const grille_faite_main& g, deduction_pkg::acquis position = {}) {
    maitre_jeu_pkg::maitre m(g.probleme, g.solution);
    std::vector<std::string> echelle;
    for (int pas = 0; pas < 40; ++pas) {
        const auto i = m.prochain(position);
        if (!i) break;
        echelle.push_back(texte(*i));
        if (i->la_regle == regle::erreur) break;
        if (i->prouve_une_marche()) {
            position.chemins.push_back(i->cases);
        } else {
            for (const auto& c : i->cases) position.cases.push_back({c, i->terminale});
        }
    }
    return echelle;
}

TEST(MaitreJeu, EchelleSurDesGrillesFaitesMain) {
    struct cas {
        const char* nom;
        const grille_faite_main& grille;
        std::vector<route> chemins;
        std::vector<std::string> echelle;
    };
    const cas table[] = {
        {"regle 1", TOUT_PAR_LA_REGLE_1, {},
         {"regle1 (1,1) (1,1) (2,1) (3,1)", "regle1 (1,2) (1,2) (2,2) (3,2)", "regle1 (1,3) (1,3) (1,4)"}},
        {"regle 2", REGLE_2_NECESSAIRE, {},
         {"regle2 (4,1) (3,1) (3,2)", "regle1 (4,2) (4,2) (3,2) (3,1) (4,1)", "regle1 (2,1) (2,1) (2,2) (2,3) (3,3)",
          "regle1 (1,2) (1,2) (1,3) (1,4) (2,4) (3,4) (4,4)"}},
        {"essai", ESSAI_NECESSAIRE, {},
         {"regle1 (1,4) (1,4) (1,5)", "regle2 (2,3) (4,2)", "essai (2,3) (2,3) (3,3) (3,2) (4,2)",
          "regle1 (1,1) (1,1) (1,2) (2,2) (2,1) (3,1) (4,1) (5,1)", "regle1 (3,5) (3,5) (4,5) (5,5) (5,4) (5,3) (4,3) (4,4)"}},
        // Un « 4 » juste joué, puis un « 4 » relié au mauvais partenaire : l'erreur passe avant tout.
        {"erreur", REGLE_2_NECESSAIRE, {{{4, 2}, {3, 2}, {3, 1}, {4, 1}}, {{2, 1}, {2, 2}, {3, 2}, {3, 3}}},
         {"erreur (2,1) (2,1) (2,2) (3,2) (3,3)"}},
        {"chemin deja joue", REGLE_2_NECESSAIRE, {{{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
         {"regle2 (4,1) (3,1) (3,2)", "regle1 (4,2) (4,2) (3,2) (3,1) (4,1)", "regle1 (2,1) (2,1) (2,2) (2,3) (3,3)"}},
    };
    for (const cas& c : table) EXPECT_EQ(suivre(c.grille, {c.chemins, {}}), c.echelle) << c.nom;
}

TEST(MaitreJeu, UnEssaiMontreCeQuIlSupposeEtQuiReste) {
    maitre_jeu_pkg::maitre m(ESSAI_NECESSAIRE.probleme, ESSAI_NECESSAIRE.solution);
    const auto i = m.prochain({{{{1, 4}, {1, 5}}}, {{{4, 2}, {2, 3}}}});
    ASSERT_TRUE(i);
    EXPECT_EQ(texte(*i), "essai (2,3) (2,3) (3,3) (3,2) (4,2)");
    ASSERT_EQ(i->supposee.size(), 4u);
    EXPECT_EQ(i->supposee.front(), (coordonnees{2, 3}));
    EXPECT_FALSE(maitre_jeu_pkg::meme_chemin(i->supposee, i->cases));
    ASSERT_TRUE(i->sans_chemin);
    // La terminale restée sans chemin a bien perdu toutes ses marches sous la supposition.
    maitre_jeu_pkg::maitre sous_supposition(ESSAI_NECESSAIRE.probleme, ESSAI_NECESSAIRE.solution);
    EXPECT_EQ(sous_supposition.pourquoi({{{{1, 4}, {1, 5}}, i->supposee}, {}}, *i->sans_chemin, 10).nombre, 0)
        << texte(*i->sans_chemin);
}

TEST(MaitreJeu, VuePourquoiEtErreurs) {
    maitre_jeu_pkg::maitre m(REGLE_2_NECESSAIRE.probleme, REGLE_2_NECESSAIRE.solution);
    const auto vue = m.pourquoi({}, {4, 1}, 10);
    EXPECT_EQ(vue.nombre, 2);
    EXPECT_EQ(vue.marches.size(), 2u);
    EXPECT_EQ(vue.communes, (std::vector<coordonnees>{{3, 1}, {3, 2}}));
    EXPECT_TRUE(m.pourquoi({}, {4, 1}, 1).marches.empty());  // trop pour les montrer
    EXPECT_EQ(m.pourquoi({}, {2, 2}, 10).nombre, 0);         // pas une terminale

    const route juste = {{4, 2}, {3, 2}, {3, 1}, {4, 1}}, faux = {{2, 1}, {2, 2}, {3, 2}, {3, 3}};
    EXPECT_TRUE(m.erreurs({juste}).empty());
    EXPECT_EQ(m.erreurs({juste, faux}), std::vector<route>{faux});
    // Sans solution enregistrée, le solveur la retrouve.
    maitre_jeu_pkg::maitre sans(REGLE_2_NECESSAIRE.probleme, {});
    EXPECT_EQ(sans.erreurs({juste, faux}), std::vector<route>{faux});
}

// 3 × 3 à quatre solutions : quatre « 3 », (1, 1) et (2, 2) ensemble avec (3, 1) et (3, 3), ou (1, 1) et (3, 1)
// avec (2, 2) et (3, 3), chaque fois par deux routes. Un chemin d'une autre solution que celle enregistrée n'est
// pas une erreur ; relier (3, 1) à (2, 2) en est une : (1, 1) et (3, 3) ne pourraient plus se joindre.
TEST(MaitreJeu, PlusieursSolutionsLeSolveurTranche) {
    const auto g = depuis_solution(3, {{{1, 1}, {2, 1}, {2, 2}}, {{3, 1}, {3, 2}, {3, 3}}});
    maitre_jeu_pkg::maitre m(g.probleme, g.solution);
    const route autre_solution = {{1, 1}, {1, 2}, {2, 2}}, autre_appariement = {{3, 1}, {2, 1}, {1, 1}};
    const route faux = {{3, 1}, {2, 1}, {2, 2}};
    EXPECT_TRUE(m.erreurs({autre_solution}).empty());
    EXPECT_TRUE(m.erreurs({autre_appariement}).empty());
    EXPECT_EQ(m.erreurs({autre_solution, faux}), std::vector<route>{faux});
    const auto i = m.prochain({{faux}, {}});
    ASSERT_TRUE(i);
    EXPECT_EQ(texte(*i), "erreur (3,1) (3,1) (2,1) (2,2)");
}

// --- Justesse sur les grilles livrées ---

const std::filesystem::path DONNEES = TESSALINE_DONNEES;

std::vector<std::pair<std::string, grille_pkg::grille_ptr>> grilles_livrees() {
    std::vector<std::pair<std::string, grille_pkg::grille_ptr>> grilles;
    for (int niveau = 1; niveau <= 10; ++niveau) {
        for (int face = 1; face <= 6; ++face) {
            const std::string nom = "niv" + std::to_string(niveau) + "_" + std::to_string(face) + ".xml";
            partie_pkg::partie p;
            p.charger_partie_campagne((DONNEES / "campagne/grilles/").string(), nom);
            grilles.emplace_back(nom, p.obtenir_grille());
        }
    }
    for (const auto& entree : std::filesystem::directory_iterator(DONNEES / "grilles")) {
        grille_libre_pkg::grille_libre g;
        g.charger_grille_libre((DONNEES / "grilles/").string(), entree.path().filename().string());
        grilles.emplace_back(entree.path().filename().string(), g.obtenir_grille());
    }
    return grilles;
}

const route& chemin_de(const std::vector<route>& solution, const coordonnees& terminale) {
    return *std::find_if(solution.begin(), solution.end(), [&](const route& r) { return r.front() == terminale || r.back() == terminale; });
}

// Depuis des positions prises le long de la solution, chaque indice est vrai et ne repropose jamais un chemin joué ;
// un chemin faux ajouté est toujours l'erreur signalée.
TEST(MaitreJeu, ChaqueIndiceEstVraiSurLesGrillesLivrees) {
    std::mt19937 alea(2026);
    int indices = 0, erreurs = 0;
    for (const auto& [nom, g] : grilles_livrees()) {
        auto m = maitre_jeu_pkg::maitre_de(*g);
        std::vector<route> solution = solveur_pkg::routes_de(g->obtenir_solution());
        std::erase_if(solution, [](const route& r) { return r.size() < 2; });
        std::shuffle(solution.begin(), solution.end(), alea);
        const std::size_t n = solution.size();
        for (const std::size_t k : {std::size_t{0}, n / 3, 2 * n / 3, n - 1}) {
            const deduction_pkg::acquis position{{solution.begin(), solution.begin() + static_cast<long>(k)}, {}};
            const auto i = m.prochain(position, solution[k].front());
            if (!i) continue;
            ++indices;
            SCOPED_TRACE(nom + " après " + std::to_string(k) + " chemins : " + texte(*i));
            ASSERT_NE(i->la_regle, regle::erreur);
            const route& attendu = chemin_de(solution, i->terminale);
            EXPECT_TRUE(std::none_of(position.chemins.begin(), position.chemins.end(),
                                     [&](const route& r) { return maitre_jeu_pkg::meme_chemin(r, attendu); }));
            for (const auto& c : i->cases) EXPECT_NE(std::find(attendu.begin(), attendu.end(), c), attendu.end()) << texte(c);
            if (i->prouve_une_marche()) {
                EXPECT_TRUE(maitre_jeu_pkg::meme_chemin(i->cases, attendu));
            }
            if (i->la_regle == regle::regle1) {
                EXPECT_EQ(m.pourquoi(position, i->terminale, 0).nombre, 1);
            }

            // Une autre marche possible d'une terminale encore libre, jouée à tort.
            const auto vue = m.pourquoi(position, solution[k].front(), 50);
            const auto fausse = std::find_if(vue.marches.begin(), vue.marches.end(),
                                             [&](const route& r) { return !maitre_jeu_pkg::meme_chemin(r, solution[k]); });
            if (fausse == vue.marches.end()) continue;
            ++erreurs;
            deduction_pkg::acquis avec_faute = position;
            avec_faute.chemins.push_back(*fausse);
            const auto e = m.prochain(avec_faute);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->la_regle, regle::erreur);
            EXPECT_TRUE(maitre_jeu_pkg::meme_chemin(e->cases, *fausse));
        }
    }
    // Presque chaque position a son indice, et les positions fausses sont nombreuses.
    EXPECT_GT(indices, 72 * 4 * 9 / 10);
    EXPECT_GT(erreurs, 72);
}

// La preuve d'unicité faite à part (le jeu la lance au premier chemin validé hors de la solution) : une
// interruption arrête le solveur et le dit ; un maître détruit pendant qu'elle tourne l'interrompt ; finie, elle donne le verdict de la preuve sur place.
TEST(MaitreJeu, PreuveDUniciteFaiteAPart) {
    grille_libre_pkg::grille_libre g;
    g.charger_grille_libre((DONNEES / "grilles/").string(), "station_orbitale.xml");
    const auto& grille = *g.obtenir_grille();

    std::atomic<bool> arret{true};
    solveur_pkg::limites l;
    l.interruption = &arret;
    const auto r = solveur_pkg::resoudre(solveur_pkg::depuis_grille(grille), l);
    EXPECT_TRUE(r.abandon);
    EXPECT_EQ(r.cause, solveur_pkg::arret::interruption);

    for (int i = 0; i < 3; ++i) maitre_jeu_pkg::maitre_de(grille).preparer();

    auto m = maitre_jeu_pkg::maitre_de(grille);
    m.preparer();
    const std::vector<route> solution = solveur_pkg::routes_de(grille.obtenir_solution());
    for (const route& juste : solution) {
        const auto vue = m.pourquoi({}, juste.front(), 50);
        const auto fausse = std::find_if(vue.marches.begin(), vue.marches.end(),
                                         [&](const route& x) { return !maitre_jeu_pkg::meme_chemin(x, juste); });
        if (fausse == vue.marches.end()) continue;
        // Sans preuve lancée à part, rien à attendre : elle se fera sur place ; finie, plus rien à attendre non plus.
        EXPECT_FALSE(maitre_jeu_pkg::maitre_de(grille).reflechit_encore({*fausse}, std::chrono::milliseconds(0)));
        EXPECT_EQ(m.erreurs({solution.front(), *fausse}), std::vector<route>{*fausse});
        EXPECT_FALSE(m.reflechit_encore({*fausse}, std::chrono::milliseconds(0)));
        return;
    }
    ADD_FAILURE() << "aucune terminale de la grille n'a deux marches";
}

}  // namespace

namespace {

// La couleur est une information pour le joueur : quatre "2" en carré ne se déduisent pas, le même carré en deux
// couleurs se déduit par la seule règle 1 ; deux "2" voisins de couleurs différentes sont une contradiction.
TEST(MaitreJeu, LesCouleursEntrentDansLesDeductions) {
    struct cas {
        const char* nom;
        solveur_pkg::probleme p;
        bool termine, contradiction;
    };
    const cas table[] = {
        {"carre sans couleurs", {2, {{{1, 1}, 2}, {{2, 1}, 2}, {{1, 2}, 2}, {{2, 2}, 2}}}, false, false},
        {"carre en deux couleurs", {2, {{{1, 1}, 2, 1}, {{2, 1}, 2, 1}, {{1, 2}, 2, 2}, {{2, 2}, 2, 2}}}, true, false},
        {"voisins de couleurs differentes", {2, {{{1, 1}, 2, 1}, {{1, 2}, 2, 2}}}, false, true},
    };
    for (const cas& c : table) {
        deduction_pkg::moteur m(c.p);
        EXPECT_EQ(m.propager(deduction_pkg::regles::unique_marche), !c.contradiction) << c.nom;
        EXPECT_EQ(m.termine(), c.termine) << c.nom;
    }
}

}  // namespace
