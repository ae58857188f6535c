// Reprise d'une campagne : écrite après chaque coup, relue à l'ouverture du compte, jamais un mélange de deux états.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>

#include "outils_modele.hpp"
#include "reprise_campagne_pkg.hpp"
#include "timer_pkg.hpp"

namespace {

namespace fs = std::filesystem;
using outils_modele::repertoire_temporaire;

campagne_pkg::campagne campagne_de(const std::string& compte) {
    campagne_pkg::campagne c;
    c.initialiser_campagne();
    c.definir_nom(compte);
    return c;
}

long long temps_de(const campagne_pkg::campagne& c, int face) {
    return timer_pkg::secondes_arrondies(
        c.obtenir_niveau_courant()->obtenir_partie(face)->obtenir_temps_ptr()->obtenir_temps_passe());
}

void poser_temps(campagne_pkg::campagne& c, int face, double secondes) {
    c.obtenir_niveau_courant()->obtenir_partie(face)->obtenir_temps_ptr()->initialiser_timer(secondes);
}

struct RepriseCampagne : testing::Test {
    void SetUp() override { outils_modele::ecrire_grilles_campagne(); }
    repertoire_temporaire rep;
};

TEST_F(RepriseCampagne, UnCoupPuisUneFaceSeRelisentEtLaSauvegardeDuCompteNeBougePas) {
    campagne_pkg::campagne jouee = campagne_de("alice");
    EXPECT_FALSE(reprise_campagne_pkg::existe("alice"));
    reprise_campagne_pkg::ecrire_tout(jouee);
    EXPECT_TRUE(reprise_campagne_pkg::existe("alice"));

    jouee.obtenir_niveau_courant()->changer_partie_courante(4);
    reprise_campagne_pkg::ecrire_face(jouee);
    poser_temps(jouee, 4, 42);
    reprise_campagne_pkg::ecrire_coup(jouee);
    poser_temps(jouee, 2, 7);  // pas écrit : une autre face que la courante

    campagne_pkg::campagne lue = campagne_de("alice");
    reprise_campagne_pkg::lire(lue);
    EXPECT_EQ(lue.obtenir_niveau_courant()->obtenir_numero_partie_courante(), 4);
    EXPECT_EQ(temps_de(lue, 4), 42);
    EXPECT_EQ(temps_de(lue, 2), 0);
    EXPECT_FALSE(lue.sauvegarde_existe()) << "la reprise n'est pas la sauvegarde du compte";
}

TEST_F(RepriseCampagne, UneRepriseIncompleteOuAbimeeEstRefusee) {
    const std::string dossier = reprise_campagne_pkg::repertoire("alice");
    const struct {
        const char* quoi;
        std::function<void()> abimer;
    } table[] = {
        {"sans position", [&] { fs::remove(dossier + "position.xml"); }},
        {"une partie manque", [&] { fs::remove(dossier + "niv1_3.save.xml"); }},
        {"face hors de 1..6", [&] { repertoire_temporaire::ecrire(dossier + "position.xml", "<reprise face=\" 7\"/>"); }},
        {"position illisible", [&] { repertoire_temporaire::ecrire(dossier + "position.xml", "<reprise face="); }},
    };
    for (const auto& k : table) {
        SCOPED_TRACE(k.quoi);
        reprise_campagne_pkg::ecrire_tout(campagne_de("alice"));
        k.abimer();
        campagne_pkg::campagne lue = campagne_de("alice");
        EXPECT_THROW(reprise_campagne_pkg::lire(lue), erreur_pkg::erreur);
    }
}

// Temps de chaque face après k pas d'un joueur qui, au pas i, va sur la face 1 + i % 6 et y joue (son temps devient
// i + 1) ; tous les trente pas, la reprise est réécrite en entier, comme après un chargement ou une campagne neuve.
struct etat_atteint {
    std::array<long long, niveau_pkg::NOMBRE_PARTIES> temps{};
    int face = 1;
};
etat_atteint apres(int k) {
    etat_atteint e;
    for (int i = 0; i < k; ++i) {
        e.face = 1 + i % 6;
        e.temps[static_cast<std::size_t>(e.face - 1)] = i + 1;
    }
    return e;
}

// Tué à des instants variés, le joueur laisse toujours soit une reprise qui se relit en un état qu'il a atteint
// (entre deux pas, la face peut déjà être la suivante), soit une reprise sans position, que le jeu remplace par la
// sauvegarde du compte.
TEST_F(RepriseCampagne, TueeAnImporteQuelInstantElleRendUnEtatAtteint) {
    const std::string position = reprise_campagne_pkg::repertoire("k") + "position.xml";
    for (int essai = 0; essai < 20; ++essai) {
        fs::remove_all(reprise_campagne_pkg::repertoire("k"));
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            campagne_pkg::campagne c = campagne_de("k");
            reprise_campagne_pkg::ecrire_tout(c);
            for (int i = 0;; ++i) {
                const int face = 1 + i % 6;
                c.obtenir_niveau_courant()->changer_partie_courante(face);
                reprise_campagne_pkg::ecrire_face(c);
                poser_temps(c, face, i + 1);
                if (i % 30 == 29) {
                    reprise_campagne_pkg::ecrire_tout(c);
                } else {
                    reprise_campagne_pkg::ecrire_coup(c);
                }
            }
        }
        usleep(static_cast<useconds_t>(2000 + (essai * 7919) % 40000));
        kill(enfant, SIGKILL);
        waitpid(enfant, nullptr, 0);

        campagne_pkg::campagne lue = campagne_de("k");
        if (!fs::exists(position)) {
            EXPECT_THROW(reprise_campagne_pkg::lire(lue), erreur_pkg::erreur) << "essai " << essai;
            continue;
        }
        try {
            reprise_campagne_pkg::lire(lue);
        } catch (const erreur_pkg::erreur& e) {
            FAIL() << "essai " << essai << " : " << e.what();
        }
        etat_atteint lu;
        for (int f = 1; f <= niveau_pkg::NOMBRE_PARTIES; ++f) lu.temps[static_cast<std::size_t>(f - 1)] = temps_de(lue, f);
        lu.face = lue.obtenir_niveau_courant()->obtenir_numero_partie_courante();
        const long long k = *std::max_element(lu.temps.begin(), lu.temps.end());
        const etat_atteint attendu = apres(static_cast<int>(k));
        EXPECT_EQ(lu.temps, attendu.temps) << "essai " << essai << ", pas " << k;
        EXPECT_TRUE(lu.face == attendu.face || lu.face == apres(static_cast<int>(k) + 1).face)
            << "essai " << essai << ", pas " << k << ", face " << lu.face;
    }
}

}  // namespace
