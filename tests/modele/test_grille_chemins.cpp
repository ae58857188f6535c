// Règles de progression d'un chemin, recherche dans la solution et affichage texte de la grille.
#include <sstream>

#include <gtest/gtest.h>

#include "grille_pkg.hpp"
#include "outils_modele.hpp"

using grille_pkg::direction;
using outils_modele::erreur_levee;

namespace {

// Grille 5 × 5 : une paire de "3" en bas, une paire de "4" dont la première touche le premier "3",
// un "3" d'une autre paire au bout de la ligne et un "1" isolé ; dans la colonne 4, des "2" en couleurs : le 1 en
// (4, 2) et (4, 3), le 2 en (4, 4), et un "2" de la couleur par défaut en (3, 4).
grille_pkg::grille_ptr grille_regles() {
    // Entries read {x, y, value} with an optional fourth field for colour, as the pair {4, 2, 2,
    // 1} and {4, 3, 2, 1} shows; a three-field entry keeps the default colour.
    return outils_modele::grille_avec(5, {{1, 1, 3}, {3, 1, 3}, {5, 1, 3}, {1, 2, 4}, {2, 3, 4}, {5, 5, 1},
                                          {4, 2, 2, 1}, {4, 3, 2, 1}, {4, 4, 2, 2}, {3, 4, 2}});
}

// One scripted walk: every step but the last is applied unchecked. The last step's error text is
// compared, "" when the step must pass, then length, termine and valide are checked after it.
struct cas_progression {
    const char* nom;
    case_simple_pkg::coordonnees depart;
    std::vector<direction> pas;  // le dernier seul peut être refusé
    const char* erreur_dernier_pas;
    int longueur;
    bool termine;
    bool valide;
};

// From the "4" at (1, 2), haut then droite reaches the other "4" at (2, 3) at length 3, so the
// path is finished but not valid. Three haut steps reach length 4, and a fifth cell is refused.
// From (3, 1) the path may close on the "3" at (5, 1), not only on its drawn partner. Stepping
// back onto the previous cell is accepted and shortens the path. The "1" at (5, 5) is finished and
// valid from the start, so any step is refused.
const cas_progression cas[] = {
    {"paire de 3 reliee", {1, 1}, {direction::droite, direction::droite}, "", 3, true, true},
    {"terminale d'un autre chiffre", {1, 1}, {direction::haut}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 1, false, false},
    {"bord gauche", {1, 1}, {direction::gauche}, "GRILLE_PKG.ERREUR_CASE_HORS_LIMITE", 1, false, false},
    {"bord bas", {1, 1}, {direction::bas}, "GRILLE_PKG.ERREUR_CASE_HORS_LIMITE", 1, false, false},
    {"bord droit", {5, 1}, {direction::haut, direction::haut, direction::droite}, "GRILLE_PKG.ERREUR_CASE_HORS_LIMITE", 3, false, false},
    {"retour sur la case precedente", {1, 1}, {direction::droite, direction::gauche}, "", 1, false, false},
    {"apres la fin", {1, 1}, {direction::droite, direction::droite, direction::haut}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 3, true, true},
    {"3 d'une autre paire", {3, 1}, {direction::droite, direction::droite}, "", 3, true, true},
    {"partenaire atteint trop tot", {1, 2}, {direction::haut, direction::droite}, "", 3, true, false},
    {"trop tot puis on avance", {1, 2}, {direction::haut, direction::droite, direction::droite}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 3, true, false},
    {"trop tot puis on recule", {1, 2}, {direction::haut, direction::droite, direction::gauche}, "", 2, false, false},
    {"plus de N cases", {1, 2}, {direction::haut, direction::haut, direction::haut, direction::droite}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 4, false, false},
    {"terminale 1", {5, 5}, {direction::bas}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 1, true, true},
    {"meme chiffre et meme couleur", {4, 3}, {direction::bas}, "", 2, true, true},
    {"meme chiffre et autre couleur", {4, 3}, {direction::haut}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 1, false, false},
    {"couleur contre couleur par defaut", {4, 4}, {direction::gauche}, "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE", 1, false,
     false},
};

class progression : public ::testing::TestWithParam<cas_progression> {};

// The grid's 25 occupation flags are recorded before the last step, so a refused step can be shown
// to leave both them and the length untouched.
TEST_P(progression, SuitLesReglesEtUnRefusNeChangeRien) {
    const cas_progression& c = GetParam();
    auto g = grille_regles();
    grille_pkg::chemin ch;
    ch.initialiser(*g, g->rend_case(c.depart));
    for (std::size_t i = 0; i + 1 < c.pas.size(); ++i) ch.avancer(c.pas[i]);

    std::vector<bool> occupation_avant;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) occupation_avant.push_back(g->rend_case({x, y})->est_occupe());
    const int longueur_avant = ch.longueur();

    EXPECT_EQ(erreur_levee([&] { ch.avancer(c.pas.back()); }), c.erreur_dernier_pas);
    // True only when a non-empty error is expected.
    if (*c.erreur_dernier_pas) {
        EXPECT_EQ(ch.longueur(), longueur_avant);
        std::vector<bool> occupation_apres;
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y) occupation_apres.push_back(g->rend_case({x, y})->est_occupe());
        EXPECT_EQ(occupation_apres, occupation_avant);
    }
    EXPECT_EQ(ch.longueur(), c.longueur);
    EXPECT_EQ(ch.est_termine(), c.termine);
    EXPECT_EQ(ch.est_valide(), c.valide);
    // combien_reste must equal the maximum length minus the current one, whether the last step was
    // refused or not.
    EXPECT_EQ(ch.combien_reste(), ch.obtenir_longueur_maximale() - ch.longueur());
    // Chaque case de la route est occupée : le chemin la tient.
    for (int i = 1; i <= ch.longueur(); ++i) EXPECT_TRUE(g->rend_case(ch.nieme_coord(i))->est_occupe());
}

// gtest parameter names allow only letters, digits and underscores, so spaces and apostrophes
// become underscores: "terminale d'un autre chiffre" becomes terminale_d_un_autre_chiffre.
INSTANTIATE_TEST_SUITE_P(Chemin, progression, ::testing::ValuesIn(cas),
                         [](const auto& info) {
                             std::string nom = info.param.nom;
                             for (char& ch : nom) if (ch == ' ' || ch == '\'') ch = '_';
                             return nom;
                         });

// The message appends the side crossed to the error name. It names the start's column for droite
// and gauche and its line for haut and bas. If no exception comes, message stays empty and the
// comparison fails.
TEST(Chemin, LeRefusAuBordNommeLaColonneOuLaLigne) {
    struct cas_bord {
        case_simple_pkg::coordonnees depart;
        direction vers;
        std::string detail;
    };
    const cas_bord bords[] = {
        {{3, 3}, direction::droite, "à droite de la colonne 3"},
        {{1, 1}, direction::gauche, "à gauche de la colonne 1"},
        {{3, 3}, direction::haut, "au-dessus de la ligne 3"},
        {{1, 1}, direction::bas, "au-dessous de la ligne 1"},
    };
    for (const cas_bord& b : bords) {
        auto g = outils_modele::grille_avec(3, {{1, 1, 2}, {3, 3, 2}});
        grille_pkg::chemin ch;
        ch.initialiser(*g, g->rend_case(b.depart));
        std::string message;
        try {
            ch.avancer(b.vers);
        } catch (const grille_pkg::ERREUR_CASE_HORS_LIMITE& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "GRILLE_PKG.ERREUR_CASE_HORS_LIMITE : " + b.detail);
    }
}

// After one step and retour, (2, 1) is freed, (1, 1) stays held, and combien_reste is 3 - 1 = 2. A
// path of one cell cannot go back further.
TEST(Chemin, LeRetourLibereLaDerniereCaseEtRefuseLaPremiere) {
    auto g = grille_regles();
    grille_pkg::chemin ch;
    ch.initialiser(*g, g->rend_case({1, 1}));
    ch.avancer(direction::droite);
    ch.retour();
    EXPECT_FALSE(g->rend_case({2, 1})->est_occupe());
    EXPECT_TRUE(g->rend_case({1, 1})->est_occupe());
    EXPECT_EQ(ch.combien_reste(), 2);
    EXPECT_EQ(erreur_levee([&] { ch.retour(); }), "GRILLE_PKG.ERREUR_RETOUR_PREMIERE_CASE");
}

// A default-constructed path refuses moves and queries with its own error, with two exceptions:
// nieme_coord raises the list layer's error, and combien_reste answers 0.
TEST(Chemin, UnCheminViergeRefuseSesOperations) {
    grille_pkg::chemin vierge;
    EXPECT_FALSE(vierge.est_initialise());
    EXPECT_EQ(erreur_levee([&] { vierge.avancer(direction::haut); }), "GRILLE_PKG.ERREUR_CHEMIN_NON_INITIALISE");
    EXPECT_EQ(erreur_levee([&] { vierge.est_termine(); }), "GRILLE_PKG.ERREUR_CHEMIN_NON_INITIALISE");
    EXPECT_EQ(erreur_levee([&] { vierge.nieme_coord(1); }), "LISTES_PKG.ERREUR_POS_INTROUVABLE");
    EXPECT_EQ(vierge.combien_reste(), 0);
}

// The first path holds (1, 3), so the second, starting on the "4" at (2, 3), is refused there even
// though that cell is no terminale.
TEST(Chemin, UneCaseDejaPriseParUnAutreCheminEstRefusee) {
    auto g = grille_regles();
    grille_pkg::chemin premier, second;
    premier.initialiser(*g, g->rend_case({1, 2}));
    premier.avancer(direction::haut);  // (1, 3)
    second.initialiser(*g, g->rend_case({2, 3}));
    EXPECT_EQ(erreur_levee([&] { second.avancer(direction::gauche); }), "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE");
}

// A help path records cells without occupying any, not even its start, yet answers longueur and
// appartient like a normal path.
TEST(Chemin, LeCheminDAideNOccupeRien) {
    auto g = grille_regles();
    grille_pkg::chemin aide;
    aide.initialiser_chemin_aide(*g, g->rend_case({1, 1}));
    aide.ajouter_coord({2, 1});
    EXPECT_FALSE(g->rend_case({1, 1})->est_occupe());
    EXPECT_EQ(aide.longueur(), 2);
    EXPECT_TRUE(aide.appartient(g->rend_case({2, 1})));
    EXPECT_FALSE(aide.appartient(g->rend_case({3, 1})));
}

// Cells (2, 1) and (3, 1) are occupied beforehand, as painted cells are during generation.
// Reaching length 3 from a start of value 3 turns the arrival into a free terminale and completes
// a valid path. After that, any step is refused.
TEST(Chemin, AvancerSurCasesOccupeesPoseLaTerminaleDArrivee) {
    auto g = outils_modele::grille_avec(3, {{1, 1, 3}});
    g->rend_case({2, 1})->occuper();
    g->rend_case({3, 1})->occuper();
    grille_pkg::chemin ch;
    ch.initialiser(*g, g->rend_case({1, 1}));
    ch.avancer_sur_cases_occupees(direction::droite);
    ch.avancer_sur_cases_occupees(direction::droite);
    ASSERT_TRUE(case_terminale_pkg::est_case_terminale(g->rend_case({3, 1})));
    EXPECT_FALSE(g->rend_case({3, 1})->est_occupe());
    EXPECT_EQ(ch.longueur(), 3);
    EXPECT_TRUE(ch.est_valide());
    EXPECT_EQ(erreur_levee([&] { ch.avancer_sur_cases_occupees(direction::haut); }),
              "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE");
}

// Lookup finds a path by any of its cells, including the middle cell (2, 1). A cell on no path, or
// on a path removed from the solution, raises ERREUR_CHEMIN_SOLUTION_NON_TROUVE.
TEST(Grille, TrouverCheminSolutionPrendLePremierDeLaListe) {
    auto g = grille_regles();
    auto bas = std::make_shared<grille_pkg::chemin>();
    bas->initialiser(*g, g->rend_case({1, 1}));
    bas->avancer(direction::droite);
    bas->avancer(direction::droite);
    auto un = std::make_shared<grille_pkg::chemin>();
    un->initialiser(*g, g->rend_case({5, 5}));
    g->ajouter_chemin_solution(bas);
    g->ajouter_chemin_solution(un);

    EXPECT_EQ(g->trouver_chemin_solution(g->rend_case({2, 1})), bas);
    EXPECT_EQ(g->trouver_chemin_solution(g->rend_case({5, 5})), un);
    EXPECT_EQ(erreur_levee([&] { g->trouver_chemin_solution(g->rend_case({4, 4})); }),
              "GRILLE_PKG.ERREUR_CHEMIN_SOLUTION_NON_TROUVE");
    g->retirer_chemin_solution(un);
    EXPECT_EQ(erreur_levee([&] { g->trouver_chemin_solution(g->rend_case({5, 5})); }),
              "GRILLE_PKG.ERREUR_CHEMIN_SOLUTION_NON_TROUVE");
}

// The name must be set by initialiser before it can be read. position inverts rend_case,
// liberer_cases clears occupation, and x = 4 on a side of 3 raises std::out_of_range.
TEST(Grille, NomEtCasesApresInitialisation) {
    grille_pkg::grille g(3);
    EXPECT_EQ(erreur_levee([&] { g.obtenir_nom_grille(); }), "GRILLE_PKG.ERREUR_NOM_NON_INITIALISE");
    g.initialiser("trois");
    EXPECT_EQ(g.obtenir_nom_grille(), "trois");
    EXPECT_EQ(g.position(g.rend_case({2, 3})), (case_simple_pkg::coordonnees{2, 3}));
    g.rend_case({2, 3})->occuper();
    g.liberer_cases();
    EXPECT_FALSE(g.rend_case({2, 3})->est_occupe());
    EXPECT_THROW(g.rend_case({4, 1}), std::out_of_range);
}

// Each line gives x and y padded to two characters, the cell kind, then its occupation as TRUE or
// FALSE. Lines run with x descending, then y ascending: (2, 1), (2, 2), (1, 1), (1, 2).
TEST(Grille, AffichageTexteXDecroissantPuisYCroissant) {
    auto g = outils_modele::grille_avec(2, {{2, 1, 2}});
    g->rend_case({1, 2})->occuper();
    std::ostringstream sortie;
    g->afficher_la_grille(sortie);
    EXPECT_EQ(sortie.str(),
              " 2, 1 terminale de valeur  2 FALSE\n"
              " 2, 2 simple FALSE\n"
              " 1, 1 simple FALSE\n"
              " 1, 2 simple TRUE\n");
}

}  // namespace
