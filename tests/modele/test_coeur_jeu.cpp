// Cœur de jeu : suites de coups sur une petite grille réelle, avec ce que chaque coup produit et l'état qu'il laisse.
#include "coeur_jeu_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "niveau_pkg.hpp"
#include "partie_pkg.hpp"

#include "outils_modele.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace coeur_jeu_pkg {
// Pour lire les échecs : les champs non nuls d'un compte rendu.
void PrintTo(const compte_rendu& r, std::ostream* os) {
    *os << "{" << (r.deplace ? " deplace" : "") << (r.refuse ? " refuse" : "")
        << (r.non_adjacente ? " non_adjacente" : "") << (r.commence ? " commence" : "")
        << (r.valide ? " valide=" + std::to_string(r.valide) : "") << (r.invalide ? " invalide" : "")
        << (r.annule ? " annule" : "") << (r.supprime ? " supprime=" + std::to_string(r.supprime) : "")
        << (r.revelees ? " revelees=" + std::to_string(r.revelees) : "") << " }";
}
} // namespace coeur_jeu_pkg

namespace {

using case_simple_pkg::coordonnees;
using coeur_jeu_pkg::compte_rendu;
using coeur_jeu_pkg::etat;
using grille_pkg::direction;


// Each value maps to exactly one coeur call in jouer; souris uses the step's cible.
enum class coup { gauche, droite, haut, bas, souris, valider, supprimer, annuler, aide };

// One move of a scripted sequence, with what must hold right after it: the report, the coeur state
// and the cursor of the fixture's partie.
struct pas {
    coup quoi;
    coordonnees cible;       // pour la souris
    compte_rendu attendu;
    etat etat_apres;
    coordonnees curseur_apres;
};

// Shortcuts for the two most common reports; every other field stays zero or false.
compte_rendu deplace() { return {.deplace = true}; }
compte_rendu refuse() { return {.refuse = true}; }

// racine is declared first, so the working directory is already the temporary one when partie is
// bound. partie refers to the storage in une_partie, which each recommencer call rebuilds, so
// tests keep the same name for the fresh game.
struct CoeurDeJeu : testing::Test {
    outils_modele::repertoire_temporaire racine;
    std::optional<grille_libre_pkg::grille_libre> une_partie;
    grille_libre_pkg::grille_libre& partie = recommencer();

    // Une partie neuve sur la grille d'essai, lue dans son fichier.
    grille_libre_pkg::grille_libre& recommencer() {
        // The file is rewritten each time; emplace then destroys any previous game before the grid
        // is read from the current directory.
        racine.ecrire("essai.xml", outils_modele::grille_essai_4x4);
        une_partie.emplace();
        une_partie->initialiser("", "essai.xml");
        return *une_partie;
    }

    static compte_rendu jouer(coeur_jeu_pkg::coeur& c, const pas& p) {
        switch (p.quoi) {
        case coup::gauche: return c.deplacer(direction::gauche);
        case coup::droite: return c.deplacer(direction::droite);
        case coup::haut: return c.deplacer(direction::haut);
        case coup::bas: return c.deplacer(direction::bas);
        case coup::souris: return c.deplacer_vers(p.cible);
        case coup::valider: return c.valider();
        case coup::supprimer: return c.supprimer();
        case coup::annuler: return c.annuler();
        case coup::aide: return c.utiliser_aide();
        }
        // Reached only for a value outside the enumeration, and it yields the empty report.
        return {};
    }

    // Checks all three expectations after each move and keeps going on failure; the trace numbers
    // moves from 1. The cursor is read from the fixture's partie, so c must play on it.
    void derouler(coeur_jeu_pkg::coeur& c, const std::vector<pas>& suite) {
        for (std::size_t i = 0; i < suite.size(); ++i) {
            SCOPED_TRACE("coup " + std::to_string(i + 1));
            EXPECT_EQ(jouer(c, suite[i]), suite[i].attendu);
            EXPECT_EQ(c.obtenir_etat(), suite[i].etat_apres);
            EXPECT_EQ(partie.obtenir_curseur(), suite[i].curseur_apres);
        }
    }

    // Tells whether the cell at c is occupied; nombre_chemins counts the partie's current paths.
    bool occupee(coordonnees c) const { return partie.obtenir_grille()->rend_case(c)->est_occupe(); }
    int nombre_chemins() const { return listes_pkg<grille_pkg::chemin_ptr>::taille_liste(partie.obtenir_chemins()); }
};

using enum coup;
// Single-letter states keep the move tables aligned.
constexpr etat R = etat::RECHERCHE;
constexpr etat C = etat::CONSTRUCTION;

// The edge suite shows gauche and bas refused at (1, 1) and droite and haut refused at (4, 4), so
// bas lowers y, haut raises it, and both stay within 1 to 4.
TEST_F(CoeurDeJeu, SuitesDeCoupsAuClavierEtALaSouris) {
    struct suite {
        const char* nom;
        std::vector<pas> coups;
        int chemins_apres;
    };
    // The grid has « 3 » pairs at (1, 1)–(3, 1) and (1, 2)–(3, 2), a « 2 » at (1, 3)–(1, 4) and a
    // « 1 » at (4, 4). For example, valider on (1, 1) starts a path (C), and the second droite
    // lands on the matching « 3 » after three cells, so the report has valide = 3 and the state is
    // back to R.
    const std::vector<suite> suites{
        {"un chemin aux flèches",
         {{valider, {}, {.commence = true}, C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}}},
         1},
        {"revenir sur ses pas raccourcit le chemin",
         {{valider, {}, {.commence = true}, C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {gauche, {}, deplace(), C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}}},
         1},
        {"pas refusés aux bords, curseur et chemin en place",
         {{gauche, {}, refuse(), R, {1, 1}},
          {bas, {}, refuse(), R, {1, 1}},
          {souris, {4, 4}, deplace(), R, {4, 4}},
          {droite, {}, refuse(), R, {4, 4}},
          {haut, {}, refuse(), R, {4, 4}},
          {souris, {1, 3}, deplace(), R, {1, 3}},
          {valider, {}, {.commence = true}, C, {1, 3}},
          {gauche, {}, refuse(), C, {1, 3}},
          {bas, {}, refuse(), C, {1, 3}},  // un « 3 » ne prolonge pas un « 2 »
          {annuler, {}, {.annule = true}, R, {1, 3}}},
         0},
        {"un chiffre égal touché trop tôt : le pas est refusé, le chemin et le curseur restent",
         {{valider, {}, {.commence = true}, C, {1, 1}},
          {haut, {}, {.refuse = true, .invalide = true}, C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}}},
         1},
        {"à la souris, une voisine à la fois",
         {{souris, {1, 3}, deplace(), R, {1, 3}},
          {valider, {}, {.commence = true}, C, {1, 3}},
          {souris, {2, 4}, {.non_adjacente = true}, C, {1, 3}},
          {souris, {3, 3}, {.non_adjacente = true}, C, {1, 3}},
          {souris, {1, 4}, {.deplace = true, .valide = 2}, R, {1, 4}}},
         1},
        {"un « 1 » est complet dès qu'il est choisi ; une case prise ne se choisit plus",
         {{souris, {4, 4}, deplace(), R, {4, 4}},
          {valider, {}, {.commence = true, .valide = 1}, R, {4, 4}},
          {valider, {}, {}, R, {4, 4}}},
         1},
        {"effacer : abandonne le chemin en cours, puis retire un chemin validé",
         {{valider, {}, {.commence = true}, C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {supprimer, {}, {.annule = true}, R, {2, 1}},
          {souris, {1, 1}, deplace(), R, {1, 1}},
          {valider, {}, {.commence = true}, C, {1, 1}},
          {droite, {}, deplace(), C, {2, 1}},
          {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}},
          {gauche, {}, deplace(), R, {2, 1}},
          {supprimer, {}, {.supprime = 3}, R, {2, 1}},
          {supprimer, {}, {}, R, {2, 1}},
          {annuler, {}, {}, R, {2, 1}}},
         0},
    };
    // Every suite starts from a freshly read grid and a new coeur, so no path or cursor carries
    // over.
    for (const suite& s : suites) {
        SCOPED_TRACE(s.nom);
        recommencer();
        // The free grid is both the game being played and the help account.
        coeur_jeu_pkg::coeur c(partie, partie);
        derouler(c, s.coups);
        // The path count checks what annuler and supprimer leave behind: for example, the effacer
        // suite ends at 0 after removing the validated « 3 » from its middle cell (2, 1).
        EXPECT_EQ(nombre_chemins(), s.chemins_apres);
    }
}

// With side 4 the credit starts at 0; validating the first « 3 » raises it to 15, and removing
// that path takes it back to 0.
TEST_F(CoeurDeJeu, LeCreditDAideSuitLesCheminsValidesEtRetires) {
    coeur_jeu_pkg::coeur c(partie, partie);
    ASSERT_EQ(partie.obtenir_points_aide_partie(), 0);  // côté 4 : aucun crédit au départ
    derouler(c, {{valider, {}, {.commence = true}, C, {1, 1}},
                 {droite, {}, deplace(), C, {2, 1}},
                 {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}}});
    EXPECT_EQ(partie.obtenir_points_aide_partie(), 15);
    // Choosing 10 points first shows that supprimer also empties the counter.
    partie.mettre_a_jour_compteur_aide(10);
    derouler(c, {{supprimer, {}, {.supprime = 3}, R, {3, 1}}});
    EXPECT_EQ(partie.obtenir_points_aide_partie(), 0);
    EXPECT_EQ(partie.obtenir_compteur_aide(), 0) << "effacer remet les points choisis à zéro";
    EXPECT_FALSE(occupee({1, 1}) || occupee({2, 1}) || occupee({3, 1}));
}

// Trente points choisis sur un « 3 » en recherche : deux cases montrées depuis le bout où est le curseur.
TEST_F(CoeurDeJeu, LAideMontreDixPointsParCaseDepuisLeBoutDuCurseur) {
    struct cas {
        coordonnees depart;
        int compteur;
        int revelees;
        std::vector<coordonnees> chemin_aide;
    };
    const std::vector<cas> table{
        {{1, 1}, 30, 2, {{1, 1}, {2, 1}, {3, 1}}},
        {{3, 1}, 30, 2, {{3, 1}, {2, 1}, {1, 1}}},
        {{1, 1}, 10, 1, {{1, 1}, {2, 1}}},
        {{1, 1}, 50, 2, {{1, 1}, {2, 1}, {3, 1}}},  // les points en trop ne sont pas pris
    };
    // Credit starts at 100 and each revealed cell costs 10, for example 100 - 10 × 2 = 80 for the
    // 30-point row. Starting from (3, 1) gives the same path reversed; 10 points buy one cell; 50
    // points still stop at two cells, since a « 3 » has only two cells past its end.
    for (const cas& k : table) {
        SCOPED_TRACE(std::to_string(k.depart.x) + "," + std::to_string(k.depart.y) + " avec " +
                     std::to_string(k.compteur));
        recommencer();
        partie.mettre_a_jour_score_aide(100);
        coeur_jeu_pkg::coeur c(partie, partie);
        // The cursor is put on the chosen end, and the aid path starts from there.
        c.deplacer_vers(k.depart);
        partie.mettre_a_jour_compteur_aide(k.compteur);
        EXPECT_EQ(c.utiliser_aide(), (compte_rendu{.revelees = k.revelees}));
        const auto aide = partie.obtenir_chemin_aide_courant();
        ASSERT_EQ(aide->longueur(), static_cast<int>(k.chemin_aide.size()));
        for (int i = 1; i <= aide->longueur(); ++i) EXPECT_EQ(aide->nieme_coord(i), k.chemin_aide[i - 1]);
        // The counter is emptied even when some of the chosen points were not used.
        EXPECT_EQ(partie.obtenir_compteur_aide(), 0);
        EXPECT_EQ(partie.obtenir_points_aide_partie(), 100 - 10 * k.revelees);
        EXPECT_FALSE(occupee({2, 1})) << "l'aide montre, elle ne pose rien";
    }
}

TEST_F(CoeurDeJeu, LAideRefuseeNeChangeNiNePrendRien) {
    partie.mettre_a_jour_score_aide(100);
    coeur_jeu_pkg::coeur c(partie, partie);
    // One coeur serves every row and each row only moves the cursor, so a refusal must leave
    // nothing behind for the next row.
    const struct {
        const char* quoi;
        coordonnees curseur;
        int compteur;
        coeur_jeu_pkg::aide_refusee pourquoi;
    } table[] = {
        {"moins de dix points", {1, 1}, 9, coeur_jeu_pkg::aide_refusee::sans_points},
        {"case ordinaire", {2, 1}, 30, coeur_jeu_pkg::aide_refusee::hors_chiffre},
        {"case terminale « 1 »", {4, 4}, 30, coeur_jeu_pkg::aide_refusee::hors_chiffre},
    };
    for (const auto& k : table) {
        SCOPED_TRACE(k.quoi);
        c.deplacer_vers(k.curseur);
        // Emptied before being set, so the counter holds exactly this row's points.
        partie.vider_compteur_aide();
        partie.mettre_a_jour_compteur_aide(k.compteur);
        // A refusal gives a report holding only the reason: fewer than 10 points, or a cursor that
        // is not on a numbered end, where a « 1 » is refused like a plain cell.
        EXPECT_EQ(c.utiliser_aide(), compte_rendu{.aide = k.pourquoi});
        EXPECT_EQ(partie.obtenir_compteur_aide(), k.compteur);
        EXPECT_EQ(partie.obtenir_points_aide_partie(), 100);
        EXPECT_FALSE(partie.aide_est_initialise());
    }
}

// En construction, le début juste du chemin est redonné sans être payé, puis la suite jusqu'aux points choisis.
TEST_F(CoeurDeJeu, LAideEnConstructionNeFaitPayerQueLesCasesNouvelles) {
    // Credit 50 and 50 points chosen with the path at (1, 1)–(2, 1): the aid path runs on to (3,
    // 1), but only that one new cell is paid, so 50 - 10 = 40.
    partie.mettre_a_jour_score_aide(50);
    coeur_jeu_pkg::coeur c(partie, partie);
    derouler(c, {{valider, {}, {.commence = true}, C, {1, 1}}, {droite, {}, deplace(), C, {2, 1}}});
    partie.mettre_a_jour_compteur_aide(50);
    EXPECT_EQ(c.utiliser_aide(), (compte_rendu{.revelees = 1}));
    const auto aide = partie.obtenir_chemin_aide_courant();
    ASSERT_EQ(aide->longueur(), 3);
    EXPECT_EQ(aide->nieme_coord(3), (coordonnees{3, 1}));
    EXPECT_EQ(partie.obtenir_points_aide_partie(), 40);
    EXPECT_EQ(c.obtenir_etat(), C) << "l'aide ne touche pas au chemin en cours";
}

// La campagne joue avec sa propre partie et ne bouge plus le curseur d'une grille résolue ; le jeu libre, si.
TEST_F(CoeurDeJeu, UneGrilleResolueResteImmobileSelonLaPolitique) {
    // Solves the whole 4 × 4 grid, one path per pair, ending with the « 1 », which is validated at
    // once.
    const auto solution = std::vector<pas>{
        {valider, {}, {.commence = true}, C, {1, 1}},    {droite, {}, deplace(), C, {2, 1}},
        {droite, {}, {.deplace = true, .valide = 3}, R, {3, 1}},
        {souris, {1, 2}, deplace(), R, {1, 2}},          {valider, {}, {.commence = true}, C, {1, 2}},
        {droite, {}, deplace(), C, {2, 2}},              {droite, {}, {.deplace = true, .valide = 3}, R, {3, 2}},
        {souris, {1, 3}, deplace(), R, {1, 3}},          {valider, {}, {.commence = true}, C, {1, 3}},
        {haut, {}, {.deplace = true, .valide = 2}, R, {1, 4}},
        {souris, {4, 4}, deplace(), R, {4, 4}},          {valider, {}, {.commence = true, .valide = 1}, R, {4, 4}},
    };
    coeur_jeu_pkg::coeur libre(partie, partie);
    derouler(libre, solution);
    ASSERT_TRUE(partie.est_valide());
    // Once the grid is solved, free play still moves the cursor by keys, from (4, 4) to (3, 4),
    // while a mouse move to (1, 1) and a supprimer give empty reports and leave the cursor at (3,
    // 4).
    derouler(libre, {{gauche, {}, deplace(), R, {3, 4}},
                     {souris, {1, 1}, {}, R, {3, 4}},
                     {supprimer, {}, {}, R, {3, 4}}});

    // A 2 × 2 campaign grid: « 1 » cells at (1, 1) and (2, 1), and a « 2 » pair at (1, 2) and (2,
    // 2).
    partie_pkg::partie campagne;
    campagne.initialiser(outils_modele::grille_avec(2, {{1, 1, 1}, {2, 1, 1}, {1, 2, 2}, {2, 2, 2}}));
    // A help account that answers 0 or nullptr and ignores every update, so only the partie's own
    // score is at play.
    struct sans_aide : coeur_jeu_pkg::compte_aide {
        int obtenir_compteur_aide() const override { return 0; }
        void mettre_a_jour_compteur_aide(int) override {}
        int obtenir_credit_aide() const override { return 0; }
        void vider_compteur_aide() override {}
        grille_pkg::chemin_ptr obtenir_chemin_aide_courant() const override { return nullptr; }
        void reinitialiser_chemin_aide(const case_simple_pkg::classe_case&) override {}
        void payer_aide(int) override {}
        void compter_chemin_valide(int) override {}
        void compter_chemin_supprime(int) override {}
    } compte;
    coeur_jeu_pkg::coeur c(campagne, compte, {.immobile_si_resolue = true});
    // Trace from cursor (1, 1): the « 1 » there scores 10 and the one at (2, 1) 10 more; then haut
    // goes to (2, 2), and gauche to (1, 2) completes the « 2 » for 20, giving 40 in all.
    EXPECT_EQ(c.valider(), (compte_rendu{.commence = true, .valide = 1}));
    EXPECT_EQ(campagne.obtenir_score(), 10) << "la partie de campagne compte dix points par case validée";
    EXPECT_EQ(c.deplacer(direction::droite), deplace());
    EXPECT_EQ(c.valider(), (compte_rendu{.commence = true, .valide = 1}));
    EXPECT_EQ(c.deplacer(direction::haut), deplace());
    EXPECT_EQ(c.valider(), (compte_rendu{.commence = true}));
    EXPECT_EQ(c.deplacer(direction::gauche), (compte_rendu{.deplace = true, .valide = 2}));
    ASSERT_TRUE(campagne.est_valide());
    EXPECT_EQ(campagne.obtenir_score(), 40);
    // With immobile_si_resolue, a key on the solved grid gives an empty report and the cursor
    // stays at (1, 2).
    EXPECT_EQ(c.deplacer(direction::droite), compte_rendu{});
    EXPECT_EQ(campagne.obtenir_curseur(), (coordonnees{1, 2}));
}

// En campagne, le niveau tient le crédit : une aide se paie sur la partie courante (points utilisés) et le
// crédit se recalcule, de même après chaque chemin validé ou retiré.
TEST_F(CoeurDeJeu, EnCampagneLeNiveauFaitPayerLAideSurLaPartieCourante) {
    // Part 1 of the level is read from the essai.xml that the fixture wrote in the temporary
    // directory, and the level acts as the help account.
    niveau_pkg::niveau niveau;
    niveau.initialiser_niveau("essai");
    niveau.obtenir_partie(1)->charger_partie_campagne("", "essai.xml");
    niveau.changer_partie_courante(1);
    partie_pkg::partie& jeu = *niveau.obtenir_partie_courante();
    coeur_jeu_pkg::coeur c(jeu, niveau, {.immobile_si_resolue = true});

    c.valider();
    c.deplacer(direction::droite);
    // Validating the first « 3 » gives the part 30 and the level's aid score 15.
    ASSERT_EQ(c.deplacer(direction::droite), (compte_rendu{.deplace = true, .valide = 3}));
    EXPECT_EQ(jeu.obtenir_score(), 30);
    EXPECT_EQ(niveau.obtenir_score_aide(), 15);

    niveau.mettre_a_jour_compteur_aide(10);
    c.deplacer_vers({1, 2});
    // 10 points spent at the other « 3 » reveal one cell: the part records 10 used, and the
    // level's aid score drops from 15 to 5.
    EXPECT_EQ(c.utiliser_aide(), (compte_rendu{.revelees = 1}));
    EXPECT_EQ(jeu.obtenir_points_aide_utilises(), 10);
    EXPECT_EQ(niveau.obtenir_score_aide(), 5);
    EXPECT_EQ(niveau.obtenir_compteur_aide(), 0);
    EXPECT_EQ(niveau.obtenir_chemin_aide_courant()->longueur(), 2);
    EXPECT_EQ(jeu.obtenir_score(), 30) << "l'aide ne touche pas au score de la partie";

    niveau.mettre_a_jour_compteur_aide(5);
    c.deplacer_vers({2, 1});
    // Removing the « 3 » takes the part's score to 0 and the level's aid score from 5 to -10, a
    // drop of 15, and it also empties the 5 chosen points.
    EXPECT_EQ(c.supprimer(), (compte_rendu{.supprime = 3}));
    EXPECT_EQ(jeu.obtenir_score(), 0);
    EXPECT_EQ(niveau.obtenir_score_aide(), -10);
    EXPECT_EQ(niveau.obtenir_compteur_aide(), 0);
}

// Un indice joue son chemin comme le joueur : mêmes points ; en campagne il se paie comme une case d'aide, et pas
// au-delà du crédit. En jeu libre il ne coûte rien.
TEST_F(CoeurDeJeu, UnIndiceJoueCommeLeJoueurEtSePaieEnCampagne) {
    niveau_pkg::niveau niveau;
    niveau.initialiser_niveau("essai");
    niveau.obtenir_partie(1)->charger_partie_campagne("", "essai.xml");
    niveau.changer_partie_courante(1);
    partie_pkg::partie& jeu = *niveau.obtenir_partie_courante();
    // With indices_payants, payer_indice fails at credit 0, takes 10 at credit 15 leaving 5, and
    // fails again at 5.
    coeur_jeu_pkg::coeur c(jeu, niveau, {.immobile_si_resolue = true, .indices_payants = true});

    EXPECT_FALSE(c.payer_indice()) << "aucun crédit encore";
    EXPECT_EQ(jeu.obtenir_points_aide_utilises(), 0);
    c.deplacer_vers({1, 2});
    c.valider();  // un chemin commencé ailleurs est abandonné
    // jouer_chemin plays the whole path as the player would, so the report gathers the move, the
    // start and the three-cell validation, and the state is R again.
    EXPECT_EQ(c.jouer_chemin({{1, 1}, {2, 1}, {3, 1}}), (compte_rendu{.deplace = true, .commence = true, .valide = 3}));
    EXPECT_EQ(c.obtenir_etat(), coeur_jeu_pkg::etat::RECHERCHE);
    EXPECT_EQ(jeu.obtenir_score(), 30);
    EXPECT_EQ(niveau.obtenir_score_aide(), 15);
    EXPECT_TRUE(c.payer_indice());
    EXPECT_EQ(jeu.obtenir_points_aide_utilises(), 10);
    EXPECT_EQ(niveau.obtenir_score_aide(), 5);
    EXPECT_FALSE(c.payer_indice());
    // effacer_chemin_en moves the cursor to the cell and removes the path running through it.
    EXPECT_EQ(c.effacer_chemin_en({2, 1}), (compte_rendu{.deplace = true, .supprime = 3}));
    EXPECT_EQ(jeu.obtenir_score(), 0);

    // Without indices_payants, payer_indice succeeds and leaves the credit as it was, here that of
    // a fresh free grid.
    coeur_jeu_pkg::coeur gratuit(partie, partie);
    const int credit = partie.obtenir_credit_aide();
    EXPECT_TRUE(gratuit.payer_indice());
    EXPECT_EQ(partie.obtenir_credit_aide(), credit);
}

} // namespace
