// Parties de campagne et grilles libres : chemins validés, score, aide, fichiers de partie.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <tuple>

#include "fichier_xml_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "horloge_reglable.hpp"
#include "outils_modele.hpp"
#include "partie_pkg.hpp"
#include "parties_libres_pkg.hpp"

using grille_pkg::direction;
using outils_modele::erreur_levee;
using outils_modele::repertoire_temporaire;

namespace {

// 5 × 5 : une paire de "4" en bas (chemin droit), une paire de "3" au-dessus, un "1" en haut à droite.
grille_pkg::grille_ptr grille_partie() {
    return outils_modele::grille_avec(5, {{1, 1, 4}, {4, 1, 4}, {1, 2, 3}, {3, 2, 3}, {5, 5, 1}});
}

// Plays one whole path the way the interface does: start on the cell at depart, take each step in
// order, then validate. It works for both partie and grille_libre, since it only uses the members
// they share. An empty pas validates a one-cell path, as the "1" cases do. A refused validation
// throws out of this helper and leaves the current path unfinished.
template <typename jeu>
void poser(jeu& j, case_simple_pkg::coordonnees depart, std::vector<direction> pas) {
    j.demarrer_chemin_courant(j.obtenir_grille()->rend_case(depart));
    for (auto d : pas) j.obtenir_chemin_courant()->avancer(d);
    j.valider_chemin_courant();
}

// The 4-cell path scores 40, ten points per cell. Deleting it from any of its cells, here the
// middle cell (3, 1), returns the removed points and frees all four cells. Deleting again from the
// now-empty cell returns 0. A negative update larger than the score leaves the score at 0 and
// never below it.
TEST(Partie, ScoreDesCheminsValidesEtSupprimes) {
    partie_pkg::partie p;
    p.initialiser(grille_partie());
    poser(p, {1, 1}, {direction::droite, direction::droite, direction::droite});
    EXPECT_EQ(p.obtenir_score(), 40);
    EXPECT_EQ(p.supprimer_chemin_depuis_case(p.obtenir_grille()->rend_case({3, 1})), 40);
    EXPECT_EQ(p.obtenir_score(), 0);
    for (int x = 1; x <= 4; ++x) EXPECT_FALSE(p.obtenir_grille()->rend_case({x, 1})->est_occupe());
    EXPECT_EQ(p.supprimer_chemin_depuis_case(p.obtenir_grille()->rend_case({3, 1})), 0);
    p.mettre_a_jour_score(-15);
    EXPECT_EQ(p.obtenir_score(), 0);
}

TEST(Partie, ScoreAvecChrono) {
    struct cas { float secondes; int attendu; };
    // The cases sit on both sides of the half second: 30.4 s keeps 40 of 100 points, while 30.5 s
    // already gives 38. At 100 s nothing is left, and at 0 s the score is unchanged. The seconds
    // are streamed so a failure names its case.
    for (const cas c : {cas{30.4f, 40}, cas{30.5f, 38}, cas{100.0f, 0}, cas{0.0f, 100}}) {
        partie_pkg::partie p;
        p.mettre_a_jour_score(100);
        p.obtenir_temps_ptr()->initialiser_timer(c.secondes);
        EXPECT_EQ(p.obtenir_score_avec_chrono(), c.attendu) << c.secondes;
    }
}

// Checks the errors in the order a player can meet them. Reading or validating before any start
// fails. A second start while a path is open fails. Validating a path that has not reached its
// partner fails. Cancelling frees every cell the open path held.
TEST(Partie, ValidationCheminCourant) {
    partie_pkg::partie p;
    p.initialiser(grille_partie());
    EXPECT_EQ(erreur_levee([&] { p.obtenir_chemin_courant(); }),
              "JEU_SUR_GRILLE_PKG.ERREUR_CHEMIN_COURANT_NON_INITIALISE");
    EXPECT_EQ(erreur_levee([&] { p.valider_chemin_courant(); }), "GRILLE_PKG.ERREUR_CHEMIN_NON_INITIALISE");
    p.demarrer_chemin_courant(p.obtenir_grille()->rend_case({1, 2}));
    EXPECT_EQ(erreur_levee([&] { p.demarrer_chemin_courant(p.obtenir_grille()->rend_case({5, 5})); }),
              "JEU_SUR_GRILLE_PKG.ERREUR_CHEMIN_COURANT_DEMARRE");
    p.obtenir_chemin_courant()->avancer(direction::droite);
    EXPECT_EQ(erreur_levee([&] { p.valider_chemin_courant(); }),
              "JEU_SUR_GRILLE_PKG.ERREUR_CHEMIN_COURANT_NON_TERMINE");
    p.annuler_chemin_courant();
    EXPECT_FALSE(p.obtenir_grille()->rend_case({1, 2})->est_occupe());
    EXPECT_FALSE(p.obtenir_grille()->rend_case({2, 2})->est_occupe());

    // Un "4" qui rejoint son partenaire en trois cases : terminé mais pas valide, il reste en construction.
    auto g = outils_modele::grille_avec(3, {{1, 1, 4}, {3, 1, 4}});
    partie_pkg::partie courte;
    courte.initialiser(g);
    courte.demarrer_chemin_courant(g->rend_case({1, 1}));
    courte.obtenir_chemin_courant()->avancer(direction::droite);
    courte.obtenir_chemin_courant()->avancer(direction::droite);
    EXPECT_EQ(erreur_levee([&] { courte.valider_chemin_courant(); }),
              "JEU_SUR_GRILLE_PKG.ERREUR_CHEMIN_COURANT_NON_VALIDE");
    // The refused path is kept, and its 3 cells are still there, so the player can keep extending
    // it.
    EXPECT_EQ(courte.obtenir_chemin_courant()->longueur(), 3);
}

// The grid counts as finished and valid once every terminal is joined, here the two pairs and the
// lone "1". This grid has no stored solution, so the result comes from the played paths alone.
TEST(Partie, FinDePartieSansRegarderLaSolutionStockee) {
    partie_pkg::partie p;
    p.initialiser(grille_partie());
    poser(p, {1, 1}, {direction::droite, direction::droite, direction::droite});
    poser(p, {1, 2}, {direction::droite, direction::droite});
    EXPECT_FALSE(p.terminee());
    EXPECT_FALSE(p.est_valide());
    poser(p, {5, 5}, {});
    EXPECT_TRUE(p.terminee());
    EXPECT_TRUE(p.est_valide());
}

// Moving the cursor to (6, 2) fails on x, and the cursor stays at (1, 1). Moving it to (3, 9)
// first applies x = 3 and only then refuses y, which leaves the cursor at (3, 1). Resetting puts
// it back at (1, 1) from anywhere.
TEST(Partie, CurseurDeplaceXAvantDeRefuserY) {
    partie_pkg::partie p;
    p.initialiser(grille_partie());
    EXPECT_EQ(erreur_levee([&] { p.deplacer_curseur({6, 2}); }), "JEU_SUR_GRILLE_PKG.ERREUR_CURSEUR_HORS_LIMITE");
    EXPECT_EQ(p.obtenir_curseur(), (case_simple_pkg::coordonnees{1, 1}));
    EXPECT_EQ(erreur_levee([&] { p.deplacer_curseur({3, 9}); }), "JEU_SUR_GRILLE_PKG.ERREUR_CURSEUR_HORS_LIMITE");
    EXPECT_EQ(p.obtenir_curseur(), (case_simple_pkg::coordonnees{3, 1}));
    p.deplacer_curseur({5, 5});
    p.initialiser_curseur();
    EXPECT_EQ(p.obtenir_curseur(), (case_simple_pkg::coordonnees{1, 1}));
}

// La grille 5 × 5 avec une solution enregistrée : son « 1 ».
grille_pkg::grille_ptr grille_partie_avec_solution() {
    auto g = grille_partie();
    auto solution = std::make_shared<grille_pkg::chemin>();
    // The stored solution is just the one-cell path of the "1" at (5, 5). Building it occupies
    // that cell, and liberer_cases frees it again so the game starts on an empty board.
    solution->initialiser(*g, g->rend_case({5, 5}));
    g->ajouter_chemin_solution(solution);
    g->liberer_cases();
    return g;
}

// Grille 5 × 5 avec sa solution, sauvegardée comme partie de campagne avec deux chemins joués.
std::string sauver_partie_jouee(const std::string& nom) {
    partie_pkg::partie p;
    p.initialiser(grille_partie_avec_solution());
    poser(p, {1, 1}, {direction::droite, direction::droite, direction::droite});  // A
    poser(p, {1, 2}, {direction::droite, direction::droite});                     // B, validé en dernier
    p.mettre_a_jour_points_aide_utilises(7);
    p.obtenir_temps_ptr()->initialiser_timer(12.5f);
    p.sauvegarder_partie_campagne("", nom);
    return repertoire_temporaire::lire(nom);
}

TEST(Partie, SauvegardeEtRelectureInversentLOrdreDesChemins) {
    repertoire_temporaire rep;
    const std::string contenu = sauver_partie_jouee("p.save.xml");
    // Numbers are written with a leading space. Attributes come in the order aide, score, timer.
    // The grid carries its name and its size.
    EXPECT_TRUE(contenu.starts_with("<partie aide=\" 7\" score=\" 70\" timer=\" 13\"><grille nom=\"essai\" taille=\" 5\">"))
        << contenu;
    // The first path written is B: 3 cells, starting at (1, 2). The last path validated comes out
    // first in the file.
    const auto chemins_joues = contenu.find("<chemins_joues><chemin longueur=\" 3\"><coordonnees x=\" 1\" y=\" 2\">");
    EXPECT_NE(chemins_joues, std::string::npos) << contenu;
    EXPECT_EQ(contenu.back(), '\n');

    partie_pkg::partie relue;
    relue.charger_partie_campagne("", "p.save.xml");
    EXPECT_EQ(relue.obtenir_score(), 70);
    EXPECT_EQ(relue.obtenir_points_aide_utilises(), 7);
    EXPECT_EQ(timer_pkg::secondes_arrondies(relue.obtenir_temps_ptr()->obtenir_temps_passe()), 13);
    EXPECT_EQ(relue.obtenir_grille()->obtenir_nom_grille(), "p.save.xml");
    const auto chemins = relue.obtenir_chemins();
    ASSERT_EQ(partie_pkg::listes_chemin_pkg::taille_liste(chemins), 2);
    // After reading, the head of the list is A (4 cells), so each save and reload reverses the
    // order of the paths. The cell (5, 5) stays free because the "1" was never played, so the game
    // does not count as valid.
    EXPECT_EQ(partie_pkg::listes_chemin_pkg::obtenir_debut(chemins)->longueur(), 4);  // A, B
    EXPECT_TRUE(relue.obtenir_grille()->rend_case({4, 1})->est_occupe());
    EXPECT_FALSE(relue.obtenir_grille()->rend_case({5, 5})->est_occupe());
    EXPECT_TRUE(relue.est_valide() == false);

    // Loading renames the grid after the file it came from, so the name is set back to "essai"
    // before each save. Two reversals restore the first order, and the third file then matches the
    // first one byte for byte.
    relue.obtenir_grille()->nommer_grille("essai");
    relue.sauvegarder_partie_campagne("", "deux.save.xml");
    relue.charger_partie_campagne("", "deux.save.xml");
    relue.obtenir_grille()->nommer_grille("essai");
    relue.sauvegarder_partie_campagne("", "trois.save.xml");
    EXPECT_EQ(repertoire_temporaire::lire("trois.save.xml"), repertoire_temporaire::lire("p.save.xml"));
}

TEST(Partie, AttributsAbsentsEtFichiersRefuses) {
    repertoire_temporaire rep;
    const std::string grille = "<grille taille=\"1\"><case_terminale chiffre=\"1\"><coordonnees x=\"1\" y=\"1\">"
                               "</coordonnees></case_terminale><solution><chemin longueur=\"1\"><coordonnees "
                               "x=\"1\" y=\"1\"></coordonnees></chemin></solution></grille>";
    repertoire_temporaire::ecrire("nu.xml", "<partie>" + grille + "</partie>");
    partie_pkg::partie p;
    p.mettre_a_jour_score(50);
    // A partie with no attributes loads with score, help and timer at 0. It overwrites the 50 set
    // just before, and it leaves the cell free because no paths were played.
    p.charger_partie_campagne("", "nu.xml");
    EXPECT_EQ(p.obtenir_score(), 0);
    EXPECT_EQ(p.obtenir_points_aide_utilises(), 0);
    EXPECT_EQ(p.obtenir_temps_ptr()->obtenir_temps_passe().count(), 0);
    EXPECT_FALSE(p.obtenir_grille()->rend_case({1, 1})->est_occupe());

    struct cas { const char* contenu; const char* erreur; };
    const std::string partie_avec = "<partie score=\"9\">" + grille;
    // Each content is refused with its own error: the wrong root element, a partie with no grid,
    // an empty file, negative help, and a timer that is too large or not a number.
    for (const cas c : {
             cas{"<grille></grille>", "JEU_SUR_GRILLE_PKG.ERREUR_FICHIER_N_EST_PAS_UNE_PARTIE"},
             cas{"<partie></partie>", "GRILLE_PKG.ERREUR_FICHIER_VIDE"},
             cas{"", "GRILLE_PKG.ERREUR_FICHIER_VIDE"},
             cas{"<partie aide=\"-1\"></partie>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
             cas{"<partie timer=\"1e300\"></partie>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
             cas{"<partie timer=\"nan\"></partie>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
         }) {
        repertoire_temporaire::ecrire("x.xml", c.contenu);
        EXPECT_EQ(erreur_levee([&] { p.charger_partie_campagne("", "x.xml"); }), c.erreur) << c.contenu;
    }
    // Chemins joués : vides, invalides, ou deux fois sur la même case.
    for (const cas c : {
             // One case declares a length of 2 but lists a single cell. The other plays the same
             // cell twice. Both come after a valid grid inside a partie that has a score.
             cas{"<chemins_joues><chemin longueur=\"2\"><coordonnees x=\"1\" y=\"1\"></coordonnees></chemin></chemins_joues>",
                 "GRILLE_PKG.ERREUR_CHEMIN_INVALIDE"},
             cas{"<chemins_joues><chemin longueur=\"1\"><coordonnees x=\"1\" y=\"1\"></coordonnees></chemin>"
                 "<chemin longueur=\"1\"><coordonnees x=\"1\" y=\"1\"></coordonnees></chemin></chemins_joues>",
                 "GRILLE_PKG.ERREUR_CHARGEMENT_CHEMIN"},
         }) {
        repertoire_temporaire::ecrire("x.xml", partie_avec + c.contenu + "</partie>");
        EXPECT_EQ(erreur_levee([&] { p.charger_partie_campagne("", "x.xml"); }), c.erreur) << c.contenu;
    }
    // Rien n'a changé après tous ces refus.
    EXPECT_EQ(p.obtenir_grille()->obtenir_nom_grille(), "nu.xml");
    EXPECT_EQ(p.obtenir_score(), 0);
}

// Le contenu d'un fichier dont la première occurrence de avant est remplacée par apres.
std::string remplace(std::string contenu, const std::string& avant, const std::string& apres) {
    const auto position = contenu.find(avant);
    // When avant is missing, the test is marked as failed and the content is returned unchanged.
    // The checks that follow then run against the file as it was written.
    if (position == std::string::npos) ADD_FAILURE() << avant << " absent de " << contenu;
    else contenu.replace(position, avant.size(), apres);
    return contenu;
}

// Nombres d'une sauvegarde écrite par le jeu, changés à la main : hors des bornes que donnent les règles, le fichier
// est refusé par une erreur qui nomme l'attribut ; aux bornes, il se charge.
TEST(Partie, LesNombresHorsDesBornesDesReglesSontRefuses) {
    repertoire_temporaire rep;
    const std::string ecrit = sauver_partie_jouee("p.save.xml");
    struct cas { const char* attribut; std::string valeur; bool accepte; };
    for (const cas& c : {cas{"score", " 1000000000", false},  // six fois : la somme du niveau débordait
                         cas{"score", "-1", false},
                         cas{"score", " 256001", false},
                         cas{"score", " 256000", true},  // dix points par case du 160 × 160
                         cas{"aide", " 768001", false},
                         cas{"aide", " 768000", true},  // la moitié des scores de six 160 × 160
                         cas{"timer", " 1000000001", false},
                         cas{"timer", " 1000000000", true}}) {
        // Rebuilds the whole attribute text as written, for example score=" 70", by reading from
        // just after the opening quote up to the next quote. It then replaces that text with the
        // case's value. The values keep the writer's leading space, except "-1".
        const std::string avant = std::string(c.attribut) + "=\"";
        const std::string valeur_ecrite = ecrit.substr(ecrit.find(avant) + avant.size());
        rep.ecrire("x.save.xml", remplace(ecrit, avant + valeur_ecrite.substr(0, valeur_ecrite.find('"')),
                                          avant + c.valeur));
        partie_pkg::partie p;
        // An accepted value must not throw. A refused value must throw ERREUR_VALEUR_INVALIDE, and
        // its message must contain the attribute name. Any other exception escapes and fails the
        // test.
        try {
            p.charger_partie_campagne("", "x.save.xml");
            EXPECT_TRUE(c.accepte) << c.attribut << "=" << c.valeur << " accepté";
        } catch (const fichier_xml_pkg::ERREUR_VALEUR_INVALIDE& e) {
            EXPECT_FALSE(c.accepte) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.attribut), std::string::npos) << e.what();
        }
    }
}

// Un chronomètre lu à sa borne puis joué trois secondes s'écrivait 1000000003, que la lecture suivante refusait :
// le jeu sature ce qu'il écrit, et ce qu'il écrit se relit.
TEST(Partie, UnChronometreASaBorneQuiTourneEncoreSeRelit) {
    repertoire_temporaire rep;
    const std::string ecrit = sauver_partie_jouee("p.save.xml");
    // Puts the timer at its bound, 1000000000, in place of the 13 written by sauver_partie_jouee.
    rep.ecrire("borne.save.xml", remplace(ecrit, "timer=\" 13\"", "timer=\" 1000000000\""));
    horloge_reglable_pkg::horloge_reglable horloge;
    // Running time comes from an adjustable clock, so the three seconds of play pass at once and
    // the same way on every run.
    partie_pkg::partie p(horloge);
    p.charger_partie_campagne("", "borne.save.xml");
    p.obtenir_temps_ptr()->demarrer_chrono();
    horloge.instant += std::chrono::seconds(3);
    p.obtenir_temps_ptr()->arreter_chrono();
    p.sauvegarder_partie_campagne("", "borne.save.xml");
    // After three more seconds the file still holds 1000000000, so what is written is capped at
    // TIMER_MAX. The reread time then equals TIMER_MAX.
    EXPECT_NE(repertoire_temporaire::lire("borne.save.xml").find("timer=\" 1000000000\""), std::string::npos);
    partie_pkg::partie relue;
    relue.charger_partie_campagne("", "borne.save.xml");
    EXPECT_EQ(timer_pkg::secondes_arrondies(relue.obtenir_temps_ptr()->obtenir_temps_passe()), partie_pkg::TIMER_MAX);
}

// Ce que le jeu écrit se relit : des nombres tirés dans tout leur domaine (graine fixe), parfois poussés au-delà par
// le jeu lui-même (chemins validés, aide payée, temps joué), sont écrits, relus, et reviennent tels que le jeu les
// montrait ; le fichier relu se réécrit à l'octet près.
TEST(Partie, CeQueLeJeuEcritSeRelitAuxMemesValeurs) {
    repertoire_temporaire rep;
    // A fixed seed of 31 makes the 300 draws the same on every run. tirer returns an integer taken
    // evenly from the closed range [bas, haut].
    std::mt19937_64 alea(31);
    const auto tirer = [&](long long bas, long long haut) {
        return std::uniform_int_distribution<long long>(bas, haut)(alea);
    };
    for (int tirage = 0; tirage < 300; ++tirage) {
        SCOPED_TRACE("tirage " + std::to_string(tirage));
        horloge_reglable_pkg::horloge_reglable horloge;
        partie_pkg::partie p(horloge);
        p.initialiser(grille_partie_avec_solution());
        p.mettre_a_jour_score(static_cast<int>(tirer(0, partie_pkg::SCORE_MAX)));
        p.remplacer_points_aide_utilises(static_cast<int>(tirer(0, partie_pkg::AIDE_MAX)));
        p.obtenir_temps_ptr()->initialiser_timer(static_cast<double>(tirer(0, partie_pkg::TIMER_MAX)));
        // One draw in three pushes the values past what was drawn. It validates a 40-point path,
        // pays up to 10000 help points in steps of 10, and plays up to 100000 seconds on the
        // clock.
        if (tirage % 3 == 0) {
            poser(p, {1, 1}, {direction::droite, direction::droite, direction::droite});
            p.mettre_a_jour_points_aide_utilises(static_cast<int>(tirer(0, 1000)) * 10);
            p.obtenir_temps_ptr()->demarrer_chrono();
            horloge.instant += std::chrono::seconds(tirer(0, 100'000));
            p.obtenir_temps_ptr()->arreter_chrono();
        }
        p.sauvegarder_partie_campagne("", "a.save.xml");

        partie_pkg::partie relue;
        relue.charger_partie_campagne("", "a.save.xml");
        EXPECT_EQ(relue.obtenir_score(), p.obtenir_score());
        EXPECT_EQ(relue.obtenir_points_aide_utilises(), p.obtenir_points_aide_utilises());
        // The time is compared after rounding. The file holds no more than TIMER_MAX even when the
        // game's own clock has gone past it.
        EXPECT_EQ(timer_pkg::secondes_arrondies(relue.obtenir_temps_ptr()->obtenir_temps_passe()),
                  std::min(timer_pkg::secondes_arrondies(p.obtenir_temps_ptr()->obtenir_temps_passe()),
                           partie_pkg::TIMER_MAX));
        // Put back the name that loading replaced with the file's name, so that the second file
        // can match the first byte for byte.
        relue.obtenir_grille()->nommer_grille("essai");
        relue.sauvegarder_partie_campagne("", "b.save.xml");
        ASSERT_EQ(repertoire_temporaire::lire("b.save.xml"), repertoire_temporaire::lire("a.save.xml"));
    }
}

// Le crédit d'aide du jeu libre : tiré dans tout son domaine ou poussé au-delà par le jeu, il se relit tel qu'écrit.
TEST(GrilleLibre, LeCreditEcritSeRelitEtResteDansSesBornes) {
    repertoire_temporaire rep;
    rep.ecrire("grilles/essai.xml", outils_modele::grille_essai_4x4);
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    std::mt19937_64 alea(31);
    for (int tirage = 0; tirage < 100; ++tirage) {
        grille_libre_pkg::grille_libre libre;
        libre.initialiser(grilles, "essai.xml");
        const int limite = grille_libre_pkg::CREDIT_AIDE_MAX;
        // Help updates are drawn from the whole range ±CREDIT_AIDE_MAX. One draw in four adds
        // another full step, positive on multiples of 8 and negative otherwise. This pushes the
        // credit toward or past the bound.
        libre.mettre_a_jour_score_aide(std::uniform_int_distribution<int>(-limite, limite)(alea));
        if (tirage % 4 == 0) libre.mettre_a_jour_score_aide(tirage % 8 == 0 ? limite : -limite);
        // Whatever the updates were, the credit stays inside ±CREDIT_AIDE_MAX, and the saved
        // progression restores it to the same value.
        EXPECT_LE(std::abs(libre.obtenir_points_aide_partie()), limite);
        libre.sauvegarder_progression("progression.xml");
        grille_libre_pkg::grille_libre reprise;
        reprise.initialiser(grilles, "essai.xml");
        reprise.reprendre_progression("progression.xml");
        EXPECT_EQ(reprise.obtenir_points_aide_partie(), libre.obtenir_points_aide_partie()) << "tirage " << tirage;
    }
}

TEST(GrilleLibre, CreditEtCompteurDAide) {
    repertoire_temporaire rep;
    // The starting help credit depends only on the side of the grid. The test table gives 6 → 0, 7
    // → 10, 10 → 20, 20 → 100 and 42 → 440. Each grid is written as a campaign save and then
    // opened in free mode.
    for (const auto& [taille, credit] : {std::pair{6, 0}, {7, 10}, {10, 20}, {20, 100}, {42, 440}}) {
        auto g = outils_modele::grille_avec(taille, {{1, 1, 1}});
        auto un = std::make_shared<grille_pkg::chemin>();
        un->initialiser(*g, g->rend_case({1, 1}));
        g->ajouter_chemin_solution(un);
        partie_pkg::partie p;
        p.initialiser(g);
        p.sauvegarder_partie_campagne("", "g.xml");
        grille_libre_pkg::grille_libre libre;
        libre.initialiser("", "g.xml");
        EXPECT_EQ(libre.obtenir_points_aide_partie(), credit) << taille;
    }

    grille_libre_pkg::grille_libre libre;
    libre.initialiser(10, "dix");
    // The counter goes to 20 after two steps of 10, and back to 0 after a third. A step of 20
    // followed by one of −30 also ends at 0, so the counter never shows less than 0.
    libre.mettre_a_jour_score_aide(20);
    libre.mettre_a_jour_compteur_aide(10);
    libre.mettre_a_jour_compteur_aide(10);
    EXPECT_EQ(libre.obtenir_compteur_aide(), 20);
    libre.mettre_a_jour_compteur_aide(10);
    EXPECT_EQ(libre.obtenir_compteur_aide(), 0);
    libre.mettre_a_jour_compteur_aide(20);
    libre.mettre_a_jour_compteur_aide(-30);
    EXPECT_EQ(libre.obtenir_compteur_aide(), 0);
}

TEST(GrilleLibre, ValidationSansScoreEtCheminDAide) {
    grille_libre_pkg::grille_libre libre;
    libre.initialiser(5, "cinq");
    auto g = libre.obtenir_grille();
    // Two "3" terminals set by hand on a blank grid give one path of exactly three cells.
    g->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(3), {1, 2});
    g->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(3), {3, 2});
    libre.demarrer_chemin_courant(g->rend_case({1, 2}));
    libre.obtenir_chemin_courant()->avancer(direction::droite);
    libre.obtenir_chemin_courant()->avancer(direction::droite);
    // In free mode, validating returns the number of cells in the path, 3. Campaign mode returns
    // 30 points for the same path. Deleting from the middle cell (2, 2) returns the same 3.
    EXPECT_EQ(libre.valider_chemin_courant(), 3);
    EXPECT_EQ(listes_pkg<grille_pkg::chemin_ptr>::obtenir_debut(libre.obtenir_chemins())->longueur(), 3);
    EXPECT_EQ(libre.supprimer_chemin_depuis_case(g->rend_case({2, 2})), 3);

    EXPECT_FALSE(libre.aide_est_initialise());
    // Starting a help path on a terminal gives a path of one cell. Unlike a played path, it leaves
    // that cell unoccupied.
    libre.reinitialiser_chemin_aide(g->rend_case({1, 2}));
    EXPECT_TRUE(libre.aide_est_initialise());
    EXPECT_EQ(libre.obtenir_chemin_aide_courant()->longueur(), 1);
    EXPECT_FALSE(g->rend_case({1, 2})->est_occupe());
}

TEST(GrilleLibre, SauvegardePersonnelleEtChargementDUnePartieDeCampagne) {
    repertoire_temporaire rep;
    std::filesystem::create_directory(emplacements_pkg::repertoire_grilles_personnelles());
    sauver_partie_jouee("campagne.save.xml");

    grille_libre_pkg::grille_libre libre;
    // Opening a campaign save in free mode keeps the grid and its solution, but drops the played
    // paths. Every cell of the 5 × 5 is left free.
    libre.initialiser("", "campagne.save.xml");
    EXPECT_TRUE(partie_pkg::listes_chemin_pkg::est_vide(libre.obtenir_chemins()));
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) EXPECT_FALSE(libre.obtenir_grille()->rend_case({x, y})->est_occupe());

    libre.sauvegarder_grille_libre("ma grille");
    // The name "ma grille" is saved as magrille.xml under the personal grids folder. The file is a
    // partie with help and score at 0, with no played paths and no timer. It ends with the
    // solution and a final newline.
    const std::string ecrit = repertoire_temporaire::lire("grilles_personnelles/magrille.xml");
    EXPECT_TRUE(ecrit.starts_with("<partie aide=\" 0\" score=\" 0\"><grille nom=\"campagne.save.xml\""));
    EXPECT_EQ(ecrit.find("chemins_joues"), std::string::npos);
    EXPECT_EQ(ecrit.find("timer"), std::string::npos);
    EXPECT_TRUE(ecrit.ends_with("</solution></grille></partie>\n"));
}

namespace {

// Une grille de t × t couverte de colonnes : un chemin de t cases par colonne, de bas en haut.
grille_pkg::grille_ptr grille_en_colonnes(int t) {
    std::vector<outils_modele::terminale> terminales;
    // Each column x gets a terminal of value t at its bottom (x, 1) and at its top (x, t). For t =
    // 3 that makes six terminals, for three columns of three cells.
    for (int x = 1; x <= t; ++x) terminales.insert(terminales.end(), {{x, 1, t}, {x, t, t}});
    auto g = outils_modele::grille_avec(t, terminales);
    for (int x = 1; x <= t; ++x) {
        auto colonne = std::make_shared<grille_pkg::chemin>();
        colonne->initialiser(*g, g->rend_case({x, 1}));
        // Each column's solution path starts at the bottom and climbs t − 1 steps, so it covers
        // exactly t cells.
        for (int y = 2; y <= t; ++y) colonne->avancer(direction::haut);
        g->ajouter_chemin_solution(colonne);
    }
    g->liberer_cases();
    return g;
}

}  // namespace

// Aux bornes du côté : un 160 × 160 se charge, se joue jusqu'au bout, s'enregistre et se reprend, en jeu libre
// comme en grille personnelle ; un 161 × 161 est refusé par l'erreur déclarée, qui dit la borne.
TEST(GrilleLibre, LeCoteVaJusquA160) {
    repertoire_temporaire rep;
    std::filesystem::create_directory(emplacements_pkg::repertoire_grilles_personnelles());
    // The side at TAILLE_MAXIMALE must load. The side of 161 must be refused when opened in free
    // mode, even though campaign mode saved it.
    for (const auto& [cote, accepte] : {std::pair{grille_pkg::TAILLE_MAXIMALE, true}, {161, false}}) {
        partie_pkg::partie p;
        p.initialiser(grille_en_colonnes(cote));
        p.sauvegarder_partie_campagne("", "g.xml");
        grille_libre_pkg::grille_libre libre;
        if (!accepte) {
            try {
                libre.initialiser("", "g.xml");
                ADD_FAILURE() << cote << " accepté";
            } catch (const fichier_xml_pkg::ERREUR_VALEUR_INVALIDE& e) {
                // The message states the rejected side and the allowed range, so a 161 grid must
                // mention "161 hors de [1, 160]".
                EXPECT_NE(std::string(e.what()).find("161 hors de [1, 160]"), std::string::npos) << e.what();
            }
            continue;
        }
        libre.initialiser("", "g.xml");
        // Plays the whole 160 × 160: each column from its bottom, with cote − 1 steps up. That is
        // 160 paths of 160 cells, which finishes the grid.
        for (int x = 1; x <= cote; ++x) poser(libre, {x, 1}, std::vector<direction>(cote - 1, direction::haut));
        ASSERT_TRUE(libre.terminee());
        libre.sauvegarder_progression("progression.xml");
        grille_libre_pkg::grille_libre reprise;
        reprise.initialiser("", "g.xml");
        reprise.reprendre_progression("progression.xml");
        EXPECT_TRUE(reprise.terminee());
        EXPECT_EQ(grille_pkg::listes_chemins::taille_liste(reprise.obtenir_chemins()), cote);

        libre.sauvegarder_grille_libre("grande");
        grille_libre_pkg::grille_libre personnelle;
        // The personal grid is reopened from its own folder. It keeps the full side and all cote
        // columns of its solution.
        personnelle.initialiser(emplacements_pkg::repertoire_grilles_personnelles(), "grande.xml");
        EXPECT_EQ(personnelle.obtenir_grille()->taille(), cote);
        EXPECT_EQ(grille_pkg::listes_chemins::taille_liste(personnelle.obtenir_grille()->obtenir_solution()),
                  cote);
    }
}

// Une partie laissée en cours se reprend telle quelle (chemins validés, cases occupées, crédit d'aide) ; un
// fichier refusé laisse la partie intacte ; une grille finie est marquée résolue.
TEST(GrilleLibre, ProgressionEnregistreePuisReprise) {
    namespace pl = parties_libres_pkg;
    repertoire_temporaire rep;
    rep.ecrire("grilles/essai.xml", outils_modele::grille_essai_4x4);
    std::filesystem::create_directory(emplacements_pkg::repertoire_parties_libres());
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    // The progression path depends on the folder and not only on the grid's name. A personal grid
    // called essai.xml therefore never shares a progression with the campaign grid of the same
    // name.
    const std::string chemin = pl::chemin_progression(grilles, "essai.xml");
    EXPECT_NE(chemin, pl::chemin_progression(emplacements_pkg::repertoire_grilles_personnelles(), "essai.xml"));
    EXPECT_EQ(pl::avancement_de(grilles, "essai.xml"), pl::avancement::aucun);

    grille_libre_pkg::grille_libre libre;
    libre.initialiser(grilles, "essai.xml");
    poser(libre, {1, 1}, {direction::droite, direction::droite});
    libre.mettre_a_jour_score_aide(-20);
    libre.sauvegarder_progression(chemin);
    EXPECT_EQ(pl::avancement_de(grilles, "essai.xml"), pl::avancement::en_cours);

    grille_libre_pkg::grille_libre reprise;
    reprise.initialiser(grilles, "essai.xml");
    reprise.reprendre_progression(chemin);
    const auto nombre_chemins = [&] { return listes_pkg<grille_pkg::chemin_ptr>::taille_liste(reprise.obtenir_chemins()); };
    EXPECT_EQ(nombre_chemins(), 1);
    EXPECT_TRUE(reprise.obtenir_grille()->rend_case({2, 1})->est_occupe());
    EXPECT_EQ(reprise.obtenir_points_aide_partie(), libre.obtenir_points_aide_partie());

    const std::string ecrit = repertoire_temporaire::lire(chemin);
    // Builds a damaged file: in the played paths, the first y=" 1" after the first x=" 2" becomes
    // y=" 3". This makes a path jump over a cell. The part before the played paths is kept
    // unchanged.
    const std::string saut = ecrit.substr(0, ecrit.find("<chemins_joues>")) +
                             [&] {
                                 std::string joues = ecrit.substr(ecrit.find("<chemins_joues>"));
                                 joues.replace(joues.find("y=\" 1\"", joues.find("x=\" 2\"")), 6, "y=\" 3\"");
                                 return joues;
                             }();
    // Three refused contents: a truncated grid, a wrong root element, and the jumping path. After
    // each one, the resumed game keeps its single path and its occupied cell.
    for (const std::string& refuse : {std::string("<partie><grille taille=\"x\""), std::string("<carte></carte>"), saut}) {
        rep.ecrire(chemin, refuse);
        EXPECT_ANY_THROW(reprise.reprendre_progression(chemin)) << refuse;
        EXPECT_EQ(nombre_chemins(), 1);
        EXPECT_TRUE(reprise.obtenir_grille()->rend_case({2, 1})->est_occupe());
    }

    poser(reprise, {1, 2}, {direction::droite, direction::droite});
    poser(reprise, {1, 3}, {direction::haut});
    poser(reprise, {4, 4}, {});
    ASSERT_TRUE(reprise.terminee());
    reprise.sauvegarder_progression(chemin);
    EXPECT_EQ(pl::avancement_de(grilles, "essai.xml"), pl::avancement::resolue);
    // A finished grid with no hints asked writes no <indices> element. The element only appears
    // once there is a hint to record.
    EXPECT_EQ(repertoire_temporaire::lire(chemin).find("<indices>"), std::string::npos) << "sans indice, rien de neuf";

    // Les indices demandés sont au bilan de la grille, gardés avec sa progression.
    reprise.compter_indice();
    reprise.compter_indice();
    reprise.sauvegarder_progression(chemin);
    const pl::bilan b = pl::bilan_de(grilles, "essai.xml");
    EXPECT_EQ(b.a, pl::avancement::resolue);
    EXPECT_EQ(b.indices, 2);

    using enum pl::avancement;
    using grille_libre_pkg::record;
    struct cas {
        pl::avancement a;
        int indices;
        std::optional<record> r;
        const char* texte;
    };
    for (const cas& c : {cas{resolue, 0, {}, "résolue"},
                         cas{en_cours, 0, {}, "en cours"},
                         cas{aucun, 0, {}, ""},
                         cas{resolue, 1, {}, "résolue, 1 indice"},
                         cas{en_cours, 3, {}, "en cours, 3 indices"},
                         cas{resolue, 5, record{185, 1}, "résolue en 3 min 05 s, 1 indice"},
                         cas{en_cours, 2, record{45, 0}, "en cours, 2 indices, record 45 s"},
                         cas{aucun, 0, record{3725, 0}, "record 1 h 02 min"}}) {
        // The status text joins its parts in a fixed order: state, then hints, then record. Hints
        // are plural from 2 on. A solved grid with a record shows the time of that record in place
        // of "résolue". Times are written in h, min and s, with minutes and seconds on two digits
        // after a larger unit. For example, 185 s gives "3 min 05 s" and 3725 s gives "1 h 02
        // min", with seconds left out.
        EXPECT_EQ(pl::etat({.a = c.a, .indices = c.indices, .record = c.r, .image = {}}), c.texte);
    }
}

// Le temps passé s'ajoute d'une séance à l'autre ; une grille finie le garde comme record, qui ne cède qu'à un
// meilleur (moins de temps, puis moins d'indices) ; la liste montre alors la grille telle qu'elle a été finie.
TEST(GrilleLibre, LeTempsPasseEtLeRecordSontGardesAvecLaProgression) {
    namespace pl = parties_libres_pkg;
    using grille_libre_pkg::record;
    using namespace std::chrono_literals;
    repertoire_temporaire rep;
    rep.ecrire("grilles/essai.xml", outils_modele::grille_essai_4x4);
    std::filesystem::create_directory(emplacements_pkg::repertoire_parties_libres());
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    const std::string chemin = pl::chemin_progression(grilles, "essai.xml");
    // Opens a new free game on the same grid and resumes it from the progression file. Each call
    // reads the file as it is now.
    const auto relue = [&] {
        auto g = std::make_unique<grille_libre_pkg::grille_libre>();
        g->initialiser(grilles, "essai.xml");
        g->reprendre_progression(chemin);
        return g;
    };

    grille_libre_pkg::grille_libre libre;
    libre.initialiser(grilles, "essai.xml");
    poser(libre, {1, 1}, {direction::droite, direction::droite});
    libre.ajouter_temps(80s);
    // A negative duration does not lower the time: 80 s minus 5 s still gives 80 s, as the reread
    // file shows.
    libre.ajouter_temps(-5s);
    EXPECT_EQ(libre.meilleur_record(), std::nullopt) << "pas de record avant la fin";
    libre.sauvegarder_progression(chemin);
    EXPECT_EQ(repertoire_temporaire::lire(chemin).find("record"), std::string::npos);
    auto reprise = relue();
    EXPECT_EQ(reprise->obtenir_temps(), 80s);

    reprise->ajouter_temps(40s);
    reprise->compter_indice();
    poser(*reprise, {1, 2}, {direction::droite, direction::droite});
    poser(*reprise, {1, 3}, {direction::haut});
    poser(*reprise, {4, 4}, {});
    ASSERT_TRUE(reprise->terminee());
    // The record is the total time over both sessions, 80 s + 40 s = 120 s, together with the one
    // hint asked.
    EXPECT_EQ(reprise->meilleur_record(), (record{120, 1}));
    reprise->sauvegarder_progression(chemin);
    const pl::bilan b = pl::bilan_de(grilles, "essai.xml");
    EXPECT_EQ(b.a, pl::avancement::resolue);
    EXPECT_EQ(b.record, (record{120, 1}));
    ASSERT_EQ(b.image.cote, 4);
    // The image of the finished grid marks cells that played paths cover, such as (1, 1), (3, 2)
    // and the lone (4, 4). It leaves (2, 4) and (4, 1), which no path covers, unmarked.
    for (const auto& [x, y, peinte] :
         {std::tuple{1, 1, true}, {3, 2, true}, {4, 4, true}, {2, 4, false}, {4, 1, false}}) {
        EXPECT_EQ(b.image.peinte(x, y), peinte) << x << "," << y;
    }

    // Un record plus ancien et meilleur reste ; à temps égal, le moins d'indices l'emporte.
    reprise->garder_record(record{100, 3});
    EXPECT_EQ(reprise->meilleur_record(), (record{100, 3}));
    reprise->garder_record(record{120, 2});
    EXPECT_EQ(reprise->meilleur_record(), (record{120, 1}));
    reprise->garder_record(record{120, 0});
    EXPECT_EQ(reprise->meilleur_record(), (record{120, 0}));

    // Des valeurs que le jeu n'écrit pas refusent la progression, comme un crédit hors bornes.
    const std::string ecrit = repertoire_temporaire::lire(chemin);
    for (const auto& [attribut, valeur] : {std::pair{"temps", "-1"}, {"record_temps", "x"}, {"record_indices", "-2"}}) {
        std::string abime = ecrit;
        // Finds the value of each attribute just after its opening quote and replaces it up to the
        // closing quote. This gives a negative time, a record time that is not a number, and a
        // negative hint count.
        const std::size_t debut = abime.find(std::string(attribut) + "=\"") + std::string(attribut).size() + 2;
        abime.replace(debut, abime.find('"', debut) - debut, valeur);
        rep.ecrire(chemin, abime);
        EXPECT_ANY_THROW(relue()) << abime.substr(0, 120);
    }
}

// Progressions faites à la main pour reprises/grille.xml (un « 3 » de (1, 1) à (2, 2), qui a deux routes, et un
// « 1 ») : seule une progression de cette grille se reprend ; une autre (côté, cases terminales, solution) ou un
// crédit hors bornes est refusé avec sa cause, et le fichier reste tel quel ; « résolue » se lit dans les chemins,
// jamais dans l'attribut.
TEST(GrilleLibre, UneProgressionNeSeReprendQueSurLaGrillePourLaquelleElleAEteFaite) {
    namespace pl = parties_libres_pkg;
    using enum pl::avancement;
    repertoire_temporaire rep;
    // The hand-written progressions are read from the TESSALINE_REPRISES folder. Their grid is
    // installed as essai.xml, so every case shares one progression path.
    const std::string fixtures = std::string(TESSALINE_REPRISES) + "/";
    rep.ecrire("grilles/essai.xml", repertoire_temporaire::lire(fixtures + "grille.xml"));
    std::filesystem::create_directory(emplacements_pkg::repertoire_parties_libres());
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    const std::string chemin = pl::chemin_progression(grilles, "essai.xml");
    struct cas {
        const char* fichier;
        const char* cause;  // dans le message du refus ; nul pour une reprise acceptée
        pl::avancement avancement;
        int chemins;
    };
    // Two files load with one path: one is correct, and one claims "résolue" in its attribute
    // without finishing, so it stays in progress. A third finishes the grid with two paths and is
    // therefore solved. Each refused file gives the status aucun and loads no path.
    for (const cas& c : {cas{"juste.xml", nullptr, en_cours, 1},
                         cas{"resolue_mentie.xml", nullptr, en_cours, 1},
                         cas{"resolue_sans_le_dire.xml", nullptr, resolue, 2},
                         cas{"autre_cote.xml", "côté 5 au lieu de 4", aucun, 0},
                         cas{"autres_terminales.xml", "autres cases terminales", aucun, 0},
                         cas{"autre_solution.xml", "autre solution", aucun, 0},
                         cas{"aide_hors_bornes.xml", "aide", aucun, 0}}) {
        SCOPED_TRACE(c.fichier);
        const std::string contenu = repertoire_temporaire::lire(fixtures + c.fichier);
        rep.ecrire(chemin, contenu);
        EXPECT_EQ(pl::avancement_de(grilles, "essai.xml"), c.avancement);
        grille_libre_pkg::grille_libre libre;
        libre.initialiser(grilles, "essai.xml");
        try {
            libre.reprendre_progression(chemin);
            // An accepted resume must have no expected cause. A refusal must carry one, and its
            // message must contain that text.
            EXPECT_EQ(c.cause, nullptr) << "reprise acceptée";
        } catch (const erreur_pkg::erreur& e) {
            ASSERT_NE(c.cause, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
        EXPECT_EQ(listes_pkg<grille_pkg::chemin_ptr>::taille_liste(libre.obtenir_chemins()), c.chemins);
        // Resuming, whether accepted or refused, never rewrites the progression file.
        EXPECT_EQ(repertoire_temporaire::lire(chemin), contenu) << "le fichier a changé";
    }
}

}  // namespace
