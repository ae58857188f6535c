// Niveaux et campagne : noms de fichiers, crédit d'aide, progression d'un compte et score.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "campagne_pkg.hpp"
#include "niveau_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "outils_modele.hpp"

using outils_modele::ecrire_grilles_campagne;
using outils_modele::erreur_levee;
using outils_modele::repertoire_temporaire;

namespace {

// Starts a path at (1,1), moves up once and validates it. Every later test uses this two-cell path
// as the full solution of each campaign grid that ecrire_grilles_campagne writes.
void resoudre(partie_pkg::partie& p) {
    p.demarrer_chemin_courant(p.obtenir_grille()->rend_case({1, 1}));
    p.obtenir_chemin_courant()->avancer(grille_pkg::direction::haut);
    p.valider_chemin_courant();
}

// Level 10 files are named niv10_N.xml and niv10_N.save.xml. Saving through a lot writes nothing
// until lot.valider() is called.
TEST(Niveau, NomsDeFichiersDuDixiemeNiveau) {
    repertoire_temporaire rep;
    ecrire_grilles_campagne();
    niveau_pkg::niveau n;
    n.initialiser_niveau(campagne_pkg::campagne::nom_niveau(10));
    EXPECT_EQ(n.nom_fichier_initial(1), "niv10_1.xml");
    EXPECT_EQ(n.nom_fichier_sauvegarde(6), "niv10_6.save.xml");
    n.charger_les_six_parties_composant_le_niveau();
    EXPECT_EQ(n.obtenir_partie(1)->obtenir_grille()->obtenir_nom_grille(), "niv10_1.xml");
    std::filesystem::create_directory("compte");
    fichier_xml_pkg::lot_ecriture lot;
    n.sauvegarder_les_six_parties_composant_le_niveau("compte/", lot);
    EXPECT_FALSE(std::filesystem::exists("compte/niv10_1.save.xml")) << "rien avant la validation du lot";
    lot.valider();
    EXPECT_TRUE(std::filesystem::exists("compte/niv10_1.save.xml"));
    EXPECT_TRUE(std::filesystem::exists("compte/niv10_6.save.xml"));
}

// The help credit is half of each part's score minus its help points used, with integer division.
// Part 1 gives 100/2-20=30 and part 2 gives 50/2=25, for 55. Then part 3 adds 3/2=1, giving 56,
// and part 4 adds 5/2=2, giving 58.
TEST(Niveau, CreditEtCompteurDAide) {
    niveau_pkg::niveau n;
    n.initialiser_niveau("niv 1");
    n.obtenir_partie(1)->mettre_a_jour_score(100);
    n.obtenir_partie(2)->mettre_a_jour_score(50);
    n.obtenir_partie(1)->mettre_a_jour_points_aide_utilises(20);
    n.mettre_a_jour_score_aide();
    EXPECT_EQ(n.obtenir_score_aide(), 55);
    n.mettre_a_jour_compteur_aide(50);
    EXPECT_EQ(n.obtenir_compteur_aide(), 50);
    n.mettre_a_jour_compteur_aide(10);
    EXPECT_EQ(n.obtenir_compteur_aide(), 0);

    n.obtenir_partie(3)->mettre_a_jour_score(3);
    n.mettre_a_jour_score_aide();
    EXPECT_EQ(n.obtenir_score_aide(), 56);
    n.obtenir_partie(4)->mettre_a_jour_score(5);
    n.mettre_a_jour_score_aide();
    EXPECT_EQ(n.obtenir_score_aide(), 58);
}

// Part 2's timer of 25 brings its counted score to 0, so score_niveau is 10. The help credit still
// takes half of each raw score: 5+25=30, for a total of 40 with help.
TEST(Niveau, ScoreAvecAideBornesEtTricherie) {
    niveau_pkg::niveau n;
    n.initialiser_niveau("niv 1");
    n.obtenir_partie(1)->mettre_a_jour_score(10);
    n.obtenir_partie(2)->mettre_a_jour_score(50);
    n.obtenir_partie(2)->obtenir_temps_ptr()->initialiser_timer(25.0f);
    n.mettre_a_jour_score_aide();
    EXPECT_EQ(n.score_niveau(), 10);
    EXPECT_EQ(n.obtenir_score_aide(), 30);
    EXPECT_EQ(n.score_niveau_avec_aide(), 40);

    // Part numbers stop at six, so asking for part 7 throws the level's out-of-range error.
    // Enabling cheating alone makes the level count as finished.
    EXPECT_EQ(erreur_levee([&] { n.obtenir_partie(7); }), "NIVEAU_PKG.ERREUR_PARTIE_HORS_LIMITE_NIVEAU");
    EXPECT_EQ(n.obtenir_numero_partie_courante(), 0);
    n.activer_triche();
    EXPECT_TRUE(n.est_termine());
}

// Six parties à leur plus grand score, leur plus grande aide et leur plus long chronomètre : les sommes du niveau
// tiennent (un score d'un milliard dans les six sauvegardes débordait l'int de la somme) ; un score hors des
// bornes fait refuser le niveau, en nommant le fichier et l'attribut.
TEST(Niveau, LesSommesDuNiveauNeDebordentPasEtUnScoreHorsBornesEstRefuse) {
    repertoire_temporaire rep;
    ecrire_grilles_campagne();
    niveau_pkg::niveau n;
    n.initialiser_niveau(campagne_pkg::campagne::nom_niveau(1));
    n.charger_les_six_parties_composant_le_niveau();
    std::filesystem::create_directory("compte");
    {
        fichier_xml_pkg::lot_ecriture lot;
        n.sauvegarder_les_six_parties_composant_le_niveau("compte/", lot);
        lot.valider();
    }
    // Edits the text of all six saves. If the pattern is absent, find returns npos and replace
    // throws std::out_of_range, which fails the test instead of silently skipping the edit.
    const auto changer_les_six = [&](const std::string& avant, const std::string& apres) {
        for (int i = 1; i <= niveau_pkg::NOMBRE_PARTIES; ++i) {
            const std::string nom = "compte/" + n.nom_fichier_sauvegarde(i);
            std::string contenu = repertoire_temporaire::lire(nom);
            contenu.replace(contenu.find(avant), avant.size(), apres);
            repertoire_temporaire::ecrire(nom, contenu);
        }
    };
    // The pattern depends on aide and score being written next to each other with zero values. The
    // expected totals of six times SCORE_MAX and six times (SCORE_MAX/2 - AIDE_MAX) must come out
    // without overflowing int.
    changer_les_six("aide=\" 0\" score=\" 0\"", "aide=\" 768000\" score=\" 256000\"");
    n.charger_les_six_parties_composant_le_niveau("compte/");
    EXPECT_EQ(n.score_niveau(), 6 * partie_pkg::SCORE_MAX);
    EXPECT_EQ(n.obtenir_score_aide(), 6 * (partie_pkg::SCORE_MAX / 2 - partie_pkg::AIDE_MAX));
    changer_les_six("timer=\" 0\"", "timer=\" 1000000000\"");
    n.charger_les_six_parties_composant_le_niveau("compte/");
    EXPECT_EQ(n.score_niveau(), 0) << "le temps passé ramène chaque score à zéro, sans déborder";

    // niv1_1.save.xml is the first file loaded, so the refusal must name it along with the score
    // attribute.
    changer_les_six("score=\" 256000\"", "score=\" 1000000000\"");
    try {
        n.charger_les_six_parties_composant_le_niveau("compte/");
        ADD_FAILURE() << "un score d'un milliard est accepté";
    } catch (const niveau_pkg::ERREUR_SAUVEGARDE_REFUSEE& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("niv1_1.save.xml"), std::string::npos) << message;
        EXPECT_NE(message.find("score"), std::string::npos) << message;
    }
}

// rep is a member, so it exists before SetUp writes the grids and creates alice's session
// directory, and it stays alive for the whole test.
class Campagne : public ::testing::Test {
protected:
    void SetUp() override {
        ecrire_grilles_campagne();
        std::filesystem::create_directories(emplacements_pkg::obtenir_session_joueur("alice"));
    }
    // Sauve pour alice une campagne dont les niveaux 1 à n sont résolus, et la recharge.
    campagne_pkg::campagne reprise_avec_niveaux_resolus(int n) {
        campagne_pkg::campagne jouee;
        jouee.initialiser_campagne();
        jouee.definir_nom("alice");
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= niveau_pkg::NOMBRE_PARTIES; ++j) resoudre(*jouee.obtenir_niveau_courant()->obtenir_partie(j));
            // There is no advance past level 10, so solving all ten levels leaves the campaign on
            // level 10, as DebutDeCampagne shows after nine advances.
            if (jouee.est_possible_niveau_superieur()) jouee.avancer_niveau();
        }
        jouee.sauvegarder_campagne();
        campagne_pkg::campagne reprise;
        reprise.initialiser_campagne();
        reprise.definir_nom("alice");
        reprise.charger_campagne();
        return reprise;
    }
    repertoire_temporaire rep;
};

TEST_F(Campagne, DebutDeCampagne) {
    campagne_pkg::campagne c;
    EXPECT_EQ(c.score_campagne(), 0);
    c.initialiser_campagne();
    EXPECT_EQ(c.obtenir_numero_niveau_courant(), 1);
    EXPECT_TRUE(c.est_possible_niveau_superieur());
    EXPECT_EQ(c.score_campagne(), 0);
    EXPECT_EQ(erreur_levee([&] { c.initialiser_campagne(); }), "CAMPAGNE_PKG.ERREUR_CAMPAGNE");
    EXPECT_EQ(erreur_levee([&] { c.obtenir_score_du_niveau(11); }), "CAMPAGNE_PKG.ERREUR_SCORE_DU_NIVEAU_NON_EXISTANT");
    EXPECT_EQ(c.obtenir_score_du_niveau(10), 0);
    for (int i = 1; i < 10; ++i) c.avancer_niveau();
    EXPECT_FALSE(c.est_possible_niveau_superieur());
}

TEST_F(Campagne, RepriseAuPremierNiveauNonFini) {
    const campagne_pkg::campagne c = reprise_avec_niveaux_resolus(3);
    EXPECT_EQ(c.obtenir_numero_niveau_courant(), 4);
    EXPECT_FALSE(c.est_termine());
    // Six chemins de deux cases par niveau : 120 points et 60 de crédit, sans temps compté.
    EXPECT_EQ(c.obtenir_score_du_niveau(1), 180);
    EXPECT_EQ(c.score_campagne(), 3 * 180);
    // On resumption, the first unfinished level starts again at its part 1.
    EXPECT_EQ(c.obtenir_niveau_courant()->obtenir_numero_partie_courante(), 1);
}

TEST_F(Campagne, DixNiveauxFinisRestentAuDixiemeEtFinissentLaCampagne) {
    const campagne_pkg::campagne c = reprise_avec_niveaux_resolus(10);
    EXPECT_EQ(c.obtenir_numero_niveau_courant(), 10);
    EXPECT_TRUE(c.est_termine());
    EXPECT_EQ(c.score_campagne(), 10 * 180);
}

// bob never saved, so loading fails on the first save file. The error gives the path under
// sessions/bob, keeps the reader's illegible-file error, and fichier() returns the bare file name.
// The current level stays at 1.
TEST_F(Campagne, UnCompteSansSauvegardeEchoueSansToucherAuxNiveauxSuivants) {
    campagne_pkg::campagne c;
    c.initialiser_campagne();
    c.definir_nom("bob");
    // L'erreur nomme le fichier en cause, et garde celle du lecteur.
    try {
        c.charger_campagne();
        ADD_FAILURE() << "aucune erreur";
    } catch (const niveau_pkg::ERREUR_SAUVEGARDE_REFUSEE& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("sessions/bob/niv1_1.save.xml"), std::string::npos) << message;
        EXPECT_NE(message.find("FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"), std::string::npos) << message;
        EXPECT_EQ(e.fichier(), "niv1_1.save.xml");
    }
    EXPECT_EQ(c.obtenir_numero_niveau_courant(), 1);
}

// Un enfant sauvegarde sans fin une campagne qui change à chaque tour ; on le tue à des instants variés. Chaque
// fichier reste l'ancien ou le nouveau, entier : la sauvegarde se recharge toujours.
TEST(SauvegardeCampagne, TueeEnPleineEcritureElleSeRechargeToujours) {
    repertoire_temporaire racine;
    ecrire_grilles_campagne();
    campagne_pkg::campagne depart;
    depart.initialiser_campagne();
    depart.definir_nom("k");
    // A first save exists before any child runs, so every kill leaves either that save or a later
    // one.
    depart.sauvegarder_campagne();

    for (int essai = 0; essai < 20; ++essai) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        // The child never leaves its loop. It alternately solves and clears part 1+i%6 and saves
        // after every change, so each save differs from the one before. Only SIGKILL ends it.
        if (enfant == 0) {
            campagne_pkg::campagne c;
            c.initialiser_campagne();
            c.definir_nom("k");
            for (int i = 0;; ++i) {
                partie_pkg::partie& p = *c.obtenir_niveau_courant()->obtenir_partie(1 + i % 6);
                if (p.est_valide()) {
                    p.supprimer_chemin_depuis_case(p.obtenir_grille()->rend_case({1, 1}));
                } else {
                    resoudre(p);
                }
                c.sauvegarder_campagne();
            }
        }
        // The delay is 1000 + (essai*7919)%25000 microseconds, between 1 ms and 26 ms. For
        // example, essai 1 waits 8919 µs and essai 4 waits 31676%25000+1000 = 7676 µs, so the kill
        // lands at different points of a save.
        usleep(static_cast<useconds_t>(1000 + (essai * 7919) % 25000));
        kill(enfant, SIGKILL);
        // Reaping the child before reading ensures it has stopped writing and leaves no zombie
        // behind across the twenty attempts.
        waitpid(enfant, nullptr, 0);

        campagne_pkg::campagne lue;
        lue.initialiser_campagne();
        lue.definir_nom("k");
        EXPECT_NO_THROW(lue.charger_campagne()) << "essai " << essai;
    }
}

}  // namespace
