// Générateur de chemins : cas limites, longueur sans conflit, invariants sur des dessins au hasard,
// et identité avec la transcription pas à pas sur des milliers de dessins et de suites de nombres.
#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "editeur_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "generation_de_reference.hpp"
#include "generation_des_chemins.hpp"
#include "outils_modele.hpp"

using case_simple_pkg::coordonnees;

namespace {

// Grille dont les cases peintes (occupées) sont celles du dessin ; ligne du haut en premier.
grille_pkg::grille_ptr grille_dessinee(const std::vector<std::string>& dessin) {
    // The drawing must be square: its row count sets the side t, and each string needs at least t
    // characters. Row index ligne becomes y = t - ligne and column index becomes x = colonne + 1,
    // so in a 3-row drawing the first character of the last string is (1, 1).
    const int t = static_cast<int>(dessin.size());
    auto g = std::make_shared<grille_pkg::grille>(t);
    // Both grids built from one drawing get the same name, so the XML comparison below can differ
    // only by what generation wrote.
    g->initialiser("d");
    for (int ligne = 0; ligne < t; ++ligne)
        for (int colonne = 0; colonne < t; ++colonne)
            if (const char c = dessin[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)]; c != '.') {
                // '#' : la couleur par défaut ; un chiffre : cette couleur de la palette.
                g->rend_case({colonne + 1, t - ligne})->occuper();
                g->rend_case({colonne + 1, t - ligne})->colorer(c == '#' ? 0 : c - '0');
            }
    return g;
}

// Walks the solution list from its head and copies each path's coordinates from index 1 to
// longueur, so the result keeps the list's order, most recent path first.
std::vector<std::vector<coordonnees>> chemins_poses(const grille_pkg::grille& g) {
    std::vector<std::vector<coordonnees>> chemins;
    for (auto l = g.obtenir_solution(); !grille_pkg::listes_chemins::est_vide(l); l = grille_pkg::listes_chemins::get_suiv(l)) {
        const auto c = grille_pkg::listes_chemins::get_elem(l);
        std::vector<coordonnees> route;
        for (int i = 1; i <= c->longueur(); ++i) route.push_back(c->nieme_coord(i));
        chemins.push_back(route);
    }
    return chemins;
}

// Each call builds a fresh grid and editor and feeds a source holding the single number u, so the
// cases below differ only by drawing, complexity and u.
std::vector<std::vector<coordonnees>> generer(const std::vector<std::string>& dessin, int complexite, float u) {
    auto g = grille_dessinee(dessin);
    aleatoire_pkg::source_suite source({u});
    editeur_pkg::editeur().generation_des_chemins(complexite, g, source);
    return chemins_poses(*g);
}

using chemins = std::vector<std::vector<coordonnees>>;

// On the full 2×2 square, u = 0.5 and 0.74 both give the path (1, 1), (2, 1), (2, 2) and leave (1,
// 2) alone. With 0.75 the path goes through (1, 2), so the choice flips between 0.74 and 0.75.
// Complexity 14 instead of 4 changes nothing here.
TEST(Generateur, CasLimites) {
    // La liste de solution est la plus récente en tête.
    EXPECT_EQ(generer({"##", "##"}, 4, 0.5f), (chemins{{{1, 2}}, {{1, 1}, {2, 1}, {2, 2}}}));
    EXPECT_EQ(generer({"##", "##"}, 14, 0.74f), (chemins{{{1, 2}}, {{1, 1}, {2, 1}, {2, 2}}}));
    EXPECT_EQ(generer({"##", "##"}, 4, 0.75f), (chemins{{{2, 1}}, {{1, 1}, {1, 2}, {2, 2}}}));
    EXPECT_EQ(generer({"...", ".#.", "..."}, 4, 0.5f), (chemins{{{2, 2}}}));
    // A straight run of three with complexity 3 stays one path of length 3.
    EXPECT_EQ(generer({".....", ".....", ".###.", ".....", "....."}, 3, 0.5f), (chemins{{{2, 3}, {3, 3}, {4, 3}}}));
    EXPECT_EQ(generer({".....", "..#..", "..#..", "..#..", "....."}, 4, 0.5f), (chemins{{{3, 2}, {3, 3}, {3, 4}}}));
    // A run of six with complexity 4 is cut into four cells, then two; the two-cell piece, added
    // last, heads the list.
    EXPECT_EQ(generer({"........", "........", "........", ".######.", "........", "........", "........", "........"}, 4, 0.5f),
              (chemins{{{6, 5}, {7, 5}}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}}));
    EXPECT_EQ(generer({"....", "....", "....", "...."}, 14, 0.5f).size(), 0u);
}

// Probes the length search from the painted start (1, 1) beside a terminale already placed: a "2"
// one cell away yields 1 for requested lengths 2 and 1, and a "3" two cells away yields 2 for
// length 3.
TEST(Generateur, LongueurSansConflit) {
    // Départ peint en (1, 1) ; une terminale "2" à côté, ou une "3" à deux cases en ligne droite.
    auto g = grille_dessinee({"...", "...", "#.."});
    g->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(2), {2, 1});
    aleatoire_pkg::source_suite source({0.5f});
    editeur_pkg::generation_des_chemins deux(4, *g, source);
    EXPECT_EQ(deux.chemin_sans_conflit(2, 1, 1), 1);
    EXPECT_EQ(deux.chemin_sans_conflit(1, 1, 1), 1);

    auto h = grille_dessinee({"...", "...", "#.."});
    h->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(3), {3, 1});
    editeur_pkg::generation_des_chemins trois(4, *h, source);
    EXPECT_EQ(trois.chemin_sans_conflit(3, 1, 1), 2);
    EXPECT_EQ(trois.generer_possibilites_sans_passer_par_marques(4, 1, 1), 1);  // voisins non peints
    // (2, 2) is not painted, hence not occupied, so it cannot serve as a start and the call raises
    // instead of counting.
    EXPECT_EQ(outils_modele::erreur_levee([&] { trois.generer_possibilites_sans_passer_par_marques(4, 2, 2); }),
              "EDITEUR_PKG.ERREUR_CASE_DEPART_INOCCUPEE");
}

// On the full 2×2 square from (1, 1), the count with complexity 4 is 3. The candidates of a given
// length list the path leaving rightward before the one leaving upward.
TEST(Generateur, CandidatsDuCarre2x2) {
    auto g = grille_dessinee({"##", "##"});
    aleatoire_pkg::source_suite source({0.5f});
    editeur_pkg::generation_des_chemins generation(4, *g, source);
    EXPECT_EQ(generation.generer_possibilites_sans_passer_par_marques(4, 1, 1), 3);
    EXPECT_EQ(generation.candidats(3, 1, 1), (chemins{{{1, 1}, {2, 1}, {2, 2}}, {{1, 1}, {1, 2}, {2, 2}}}));
    EXPECT_EQ(generation.candidats(2, 1, 1), (chemins{{{1, 1}, {2, 1}}, {{1, 1}, {1, 2}}}));
}

// Dessin au hasard : côté, densité, et quelques cases terminales déjà posées n'y sont pas.
std::vector<std::string> dessin_au_hasard(std::mt19937& alea, int cote) {
    // A density drawn once in [0.3, 1) becomes the chance of painting each cell, so drawings range
    // from sparse to nearly full.
    std::vector<std::string> dessin(static_cast<std::size_t>(cote), std::string(static_cast<std::size_t>(cote), '.'));
    const float densite = std::uniform_real_distribution<float>(0.3f, 1.0f)(alea);
    for (auto& ligne : dessin)
        for (char& c : ligne)
            if (std::uniform_real_distribution<float>(0.0f, 1.0f)(alea) < densite) c = '#';
    return dessin;
}

std::vector<float> suite_au_hasard(std::mt19937& alea) {
    // Holds 1 to 17 uniform numbers in [0, 1). 1.0 and 0.0 are each appended with chance one in
    // four, so the exact bounds of the range also reach the generator.
    std::vector<float> suite(1 + alea() % 17);
    for (float& u : suite) u = std::uniform_real_distribution<float>(0.0f, 1.0f)(alea);
    if (alea() % 4 == 0) suite.push_back(1.0f);
    if (alea() % 4 == 0) suite.push_back(0.0f);
    return suite;
}

// Compares whole grids through their printed XML rather than only the path coordinates.
std::string imprimer(const grille_pkg::grille& g) {
    pugi::xml_document document;
    return fichier_xml_pkg::imprimer(g.grille_xml(document));
}

TEST(Generateur, IdentiqueALaTranscriptionPasAPas) {
    // A fixed seed makes all 600 trials replay identically, and the failure message names the
    // trial, side and complexity needed to reproduce it.
    std::mt19937 alea(20261210);
    for (int essai = 0; essai < 600; ++essai) {
        // Sides run from 2 to 9. Complexity runs from 4 to 14 up to side 6 and from 4 to 8 beyond.
        const int cote = 2 + static_cast<int>(alea() % 8);
        // Les grandes complexités sur de grandes zones ouvertes rendent la transcription trop lente.
        const int complexite = 4 + static_cast<int>(alea() % (cote <= 6 ? 11 : 5));
        const auto dessin = dessin_au_hasard(alea, cote);
        const auto suite = suite_au_hasard(alea);

        // Each grid gets its own source over the same sequence, so both generators read the same
        // numbers in the same order.
        auto rapide = grille_dessinee(dessin);
        aleatoire_pkg::source_suite source_rapide(suite);
        editeur_pkg::editeur().generation_des_chemins(complexite, rapide, source_rapide);
        auto lente = grille_dessinee(dessin);
        aleatoire_pkg::source_suite source_lente(suite);
        generation_de_reference::generer(complexite, *lente, source_lente);
        ASSERT_EQ(imprimer(*rapide), imprimer(*lente)) << "essai " << essai << ", côté " << cote << ", complexité " << complexite;
    }
}

// Checks on sides up to 30 what every generated solution must satisfy. Each path is no longer than
// the complexity, starts and ends on terminales whose value is its length, and moves one
// orthogonal step at a time. No terminale sits inside a path, and no cell is shared.
TEST(Generateur, InvariantsSurDesDessinsAuHasard) {
    std::mt19937 alea(42);
    for (int essai = 0; essai < 150; ++essai) {
        const int cote = 2 + static_cast<int>(alea() % 29);
        const int complexite = 4 + static_cast<int>(alea() % 11);
        const auto dessin = dessin_au_hasard(alea, cote);
        auto g = grille_dessinee(dessin);
        aleatoire_pkg::source_suite source(suite_au_hasard(alea));
        editeur_pkg::editeur().generation_des_chemins(complexite, g, source);

        std::set<std::pair<int, int>> couvertes;
        for (const auto& route : chemins_poses(*g)) {
            const int n = static_cast<int>(route.size());
            ASSERT_LE(n, complexite);
            // For a one-cell path, front and back are the same cell, which must then be a
            // terminale of value 1.
            for (const auto& bout : {route.front(), route.back()}) {
                const auto c = g->rend_case(bout);
                ASSERT_TRUE(case_terminale_pkg::est_case_terminale(c));
                EXPECT_EQ(static_cast<const case_terminale_pkg::case_terminale&>(*c).valeur(), n);
            }
            for (int i = 0; i < n; ++i) {
                // insert fails on a cell already seen, which catches overlap between paths and
                // within one path.
                EXPECT_TRUE(couvertes.insert({route[static_cast<std::size_t>(i)].x, route[static_cast<std::size_t>(i)].y}).second);
                const auto& c = route[static_cast<std::size_t>(i)];
                if (i > 0) {
                    const auto& p = route[static_cast<std::size_t>(i - 1)];
                    EXPECT_EQ(std::abs(c.x - p.x) + std::abs(c.y - p.y), 1);
                }
                if (i > 0 && i + 1 < n) {
                    EXPECT_FALSE(case_terminale_pkg::est_case_terminale(g->rend_case(c)));
                }
            }
        }
        for (int x = 1; x <= cote; ++x) {
            for (int y = 1; y <= cote; ++y) {
                // Inverse of the mapping in grille_dessinee: y = 1 reads string cote - 1, the
                // bottom row. Covered cells must be exactly the painted ones, generation must
                // leave no cell occupied, and unpainted cells must stay free of terminales.
                const bool peinte = dessin[static_cast<std::size_t>(cote - y)][static_cast<std::size_t>(x - 1)] == '#';
                EXPECT_EQ(couvertes.count({x, y}) == 1, peinte);
                EXPECT_FALSE(g->rend_case({x, y})->est_occupe());
                if (!peinte) {
                    EXPECT_FALSE(case_terminale_pkg::est_case_terminale(g->rend_case({x, y})));
                }
            }
        }
    }
}

// Un dessin en couleurs : chaque chemin reste dans sa couleur et ses deux terminales la portent ; les chemins
// posés suivent la règle du jeu (même chiffre et même couleur). Un dessin d'une seule couleur donne, pour la même
// suite de nombres, les chemins du même dessin en noir et blanc.
TEST(Generateur, UnDessinEnCouleursDonneDesCheminsDUneCouleur) {
    std::mt19937 alea(7);
    for (int essai = 0; essai < 60; ++essai) {
        const int cote = 2 + static_cast<int>(alea() % 20);
        const int complexite = 4 + static_cast<int>(alea() % 11);
        auto dessin = dessin_au_hasard(alea, cote);
        const auto suite = suite_au_hasard(alea);
        auto une_couleur = dessin;
        for (auto& ligne : une_couleur)
            for (auto& c : ligne)
                if (c == '#') c = '5';
        const auto g_nb = grille_dessinee(dessin), g_5 = grille_dessinee(une_couleur);
        aleatoire_pkg::source_suite s1(suite), s2(suite);
        editeur_pkg::editeur().generation_des_chemins(complexite, g_nb, s1);
        editeur_pkg::editeur().generation_des_chemins(complexite, g_5, s2);
        ASSERT_EQ(chemins_poses(*g_5), chemins_poses(*g_nb));

        for (auto& ligne : dessin)
            for (auto& c : ligne)
                if (c == '#') c = static_cast<char>('1' + alea() % 3);
        auto g = grille_dessinee(dessin);
        aleatoire_pkg::source_suite source(suite);
        editeur_pkg::editeur().generation_des_chemins(complexite, g, source);
        // couvertes counts every cell of every route, so equality with peintes means the paths
        // cover as many cells as were painted.
        int couvertes = 0, peintes = 0;
        for (const auto& ligne : dessin) peintes += static_cast<int>(std::count_if(ligne.begin(), ligne.end(), [](char c) { return c != '.'; }));
        for (const auto& route : chemins_poses(*g)) {
            const char attendue = dessin[static_cast<std::size_t>(cote - route.front().y)][static_cast<std::size_t>(route.front().x - 1)];
            for (const auto& c : route) {
                EXPECT_EQ(dessin[static_cast<std::size_t>(cote - c.y)][static_cast<std::size_t>(c.x - 1)], attendue);
                ++couvertes;
            }
            for (const auto& bout : {route.front(), route.back()}) EXPECT_EQ(g->rend_case(bout)->couleur(), attendue - '0');
        }
        EXPECT_EQ(couvertes, peintes);
        // Rejouer la solution sur une grille de mêmes terminales : la règle du jeu l'accepte.
        g->liberer_cases();
        // liberer_cases freed every cell while the solution list stayed, so each route is replayed
        // with avancer through direction_vers between consecutive cells. Occupation accumulates on
        // the same grid, so overlapping routes would also be refused.
        for (const auto& route : chemins_poses(*g)) {
            grille_pkg::chemin ch;
            ch.initialiser(*g, g->rend_case(route.front()));
            for (std::size_t i = 1; i < route.size(); ++i) ch.avancer(*grille_pkg::direction_vers(route[i - 1], route[i]));
            EXPECT_TRUE(ch.est_valide());
        }
    }
}

TEST(Editeur, InitialisationCurseurEtSauvegarde) {
    outils_modele::repertoire_temporaire rep;
    // Saving writes under grilles_personnelles, which must exist in the current directory.
    std::filesystem::create_directory("grilles_personnelles");
    editeur_pkg::editeur e;
    // initialiser(5, "cinq") occupies all 25 cells and puts the cursor at (1, 1).
    e.initialiser(5, "cinq");
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) EXPECT_TRUE(e.obtenir_grille()->rend_case({x, y})->est_occupe());
    EXPECT_EQ(e.obtenir_curseur(), (coordonnees{1, 1}));
    e.deplacer_curseur({5, 5});
    EXPECT_EQ(e.obtenir_curseur(), (coordonnees{5, 5}));
    // The refused move to (6, 2) leaves the cursor at (5, 5). The refused move to (2, 6) leaves it
    // at (2, 5), because x is applied before y is rejected.
    EXPECT_EQ(outils_modele::erreur_levee([&] { e.deplacer_curseur({6, 2}); }), "EDITEUR_PKG.ERREUR_CURSEUR_HORS_LIMITE");
    EXPECT_EQ(e.obtenir_curseur(), (coordonnees{5, 5}));
    EXPECT_EQ(outils_modele::erreur_levee([&] { e.deplacer_curseur({2, 6}); }), "EDITEUR_PKG.ERREUR_CURSEUR_HORS_LIMITE");
    EXPECT_EQ(e.obtenir_curseur(), (coordonnees{2, 5}));

    aleatoire_pkg::source_suite source({0.3f});
    e.generation_des_chemins(4, e.obtenir_grille(), source);
    // The name "ma grille" is saved as magrille.xml, with its space removed.
    e.sauvegarder("ma grille");
    EXPECT_TRUE(std::filesystem::exists("grilles_personnelles/magrille.xml"));
}

}  // namespace
