// Échelle d'indices d'une partie : les trois crans d'une déduction, une erreur qui passe avant tout et s'efface, la
// vérification et la vue « pourquoi », sur une grille libre faite main lue dans son fichier.
#include <gtest/gtest.h>

#include "echelle_indices_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "grilles_faites_main.hpp"
#include "outils_modele.hpp"

using echelle_indices_pkg::case_marquee;
using echelle_indices_pkg::geste;
using echelle_indices_pkg::marque;
using solveur_pkg::route;

namespace {

// Le « 4 » de (4, 1) a deux marches, par (3, 1) et (3, 2) ; le « 4 » de (2, 1) relié à (3, 3) par (3, 2) est faux.
const route faux = {{2, 1}, {2, 2}, {3, 2}, {3, 3}};

// Test fixture. It writes the hand-made grid REGLE_2_NECESSAIRE to essai.xml in the temporary
// directory, loads that file as a free-play game, and builds the hint ladder on the loaded grid.
// Members are built in declaration order, so racine exists before partie and is destroyed after
// it.
struct EchelleIndices : testing::Test {
    outils_modele::repertoire_temporaire racine;
    grille_libre_pkg::grille_libre partie;
    std::optional<echelle_indices_pkg::echelle> echelle;
    // Counts the successful payments made through payer; each test checks it to see which rungs
    // cost points.
    int payes = 0;
    // Tests set this to false to simulate a player without enough help points.
    bool credit = true;
    // Because of short-circuiting, a refused payment returns false without touching payes. When
    // credit is true, ++payes > 0 is always true, so each accepted payment adds exactly one.
    const std::function<bool()> payer = [this] { return credit && ++payes > 0; };

    EchelleIndices() {
        racine.ecrire("essai.xml", grilles_faites_main::en_xml(grilles_faites_main::REGLE_2_NECESSAIRE));
        // The file name is relative and the directory argument is empty, so this reads the
        // essai.xml written just above.
        partie.initialiser("", "essai.xml");
        // The ladder is held in an optional so it can be built in the body, once the grid has been
        // loaded.
        echelle.emplace(*partie.obtenir_grille());
    }
};

TEST_F(EchelleIndices, TroisCransParDeduction) {
    // One expected rung: its number, its sentence, its marked cells, the gesture it asks for and
    // the running payment total afterwards.
    struct attendu {
        int numero;
        const char* phrase;
        std::vector<case_marquee> cases;
        geste::sorte a_faire;
        // This is a cumulative count, not the cost of this one rung.
        int payes_apres;
    };
    // Paths the player has drawn. It grows only through jouer gestures and is passed to every
    // monter call, the way the game would pass them.
    std::vector<route> chemins;
    // The cursor stays on (4, 1) in both series. The second series still explains the 4 at (4, 2),
    // so the ladder chooses the deduction itself rather than following the digit under the cursor.
    const auto derouler = [&](const std::vector<attendu>& crans) {
        for (const attendu& a : crans) {
            SCOPED_TRACE(a.phrase);
            const auto c = echelle->monter(chemins, {4, 1}, payer);
            EXPECT_EQ(c.numero, a.numero);
            EXPECT_EQ(c.montre.phrase, a.phrase);
            EXPECT_FALSE(c.montre.alerte);
            EXPECT_EQ(c.montre.cases, a.cases);
            EXPECT_EQ(c.a_faire.s, a.a_faire);
            EXPECT_EQ(payes, a.payes_apres);
            // Applies the hint the way a player would, so that the next deduction sees the new
            // path.
            if (c.a_faire.s == geste::sorte::jouer) chemins.push_back(c.a_faire.chemin);
        }
    };
    // The first rung is free (payes stays 0). Rungs 2 and 3 each cost one payment, giving totals
    // of 1 and 2. Rung 3 shows no cells and asks for no gesture, but it leaves the proof cells
    // marked.
    derouler({{1, "Regardez ce 4.", {{{4, 1}, marque::chiffre}}, geste::sorte::aucun, 0},
              {2, "Tous les chemins possibles de ce 4 passent par ces cases.",
               {{{3, 1}, marque::preuve}, {{3, 2}, marque::preuve}, {{4, 1}, marque::chiffre}}, geste::sorte::aucun, 1},
              {3, "Ces cases sont au chemin de ce 4 : elles restent marquées.", {}, geste::sorte::aucun, 2}});
    // After the last rung of a deduction, the ladder is back at rung 0, ready for the next
    // deduction.
    EXPECT_EQ(echelle->cran_courant(), 0);
    // The two proof cells are now kept as sue marks. They are what the second deduction relies on.
    const std::vector<case_marquee> sues = {{{3, 1}, marque::sue}, {{3, 2}, marque::sue}};
    EXPECT_EQ(echelle->marques(chemins), sues);
    // La déduction suivante s'appuie sur ces cases : l'autre « 4 » n'a plus qu'un chemin, que le dernier cran joue.
    derouler({{1, "Regardez ce 4.", {{{4, 2}, marque::chiffre}}, geste::sorte::aucun, 2},
              {2, "Ce 4 n'a plus qu'un chemin possible.",
               {{{4, 2}, marque::preuve}, {{3, 2}, marque::preuve}, {{3, 1}, marque::preuve}, {{4, 1}, marque::preuve},
                {{4, 2}, marque::chiffre}},
               geste::sorte::aucun, 3},
              {3, "Chemin posé.", {}, geste::sorte::jouer, 4}});
    // The played path runs from the 4 at (4, 2) through (3, 2) and (3, 1) to the 4 at (4, 1).
    EXPECT_EQ(chemins.back(), (route{{4, 2}, {3, 2}, {3, 1}, {4, 1}}));
    EXPECT_TRUE(echelle->marques(chemins).empty()) << "les cases sues couvertes par un chemin ne sont plus marquées";
}

// Le curseur qui va regarder le chiffre montré quitte l'échelle sans l'effacer : redemandée sur la même déduction,
// elle reprend au cran suivant. Un coup l'efface. Sans crédit, le cran payant est refusé et rien ne bouge.
TEST_F(EchelleIndices, QuitterReprendreEffacerEtRefus) {
    // A fresh ladder's first rung marks only the digit.
    const std::vector<case_marquee> chiffre = {{{4, 1}, marque::chiffre}};
    EXPECT_EQ(echelle->monter({}, {4, 1}, payer).montre.cases, chiffre);
    // quitter resets the current rung but keeps the marks, so the next call on the same deduction
    // continues from rung 2.
    echelle->quitter();
    EXPECT_EQ(echelle->cran_courant(), 0);
    EXPECT_EQ(echelle->marques({}), chiffre) << "la marque reste pour qu'on aille voir";
    // Rung 2 is the paying rung. With payer returning false it is refused with an alert, and the
    // shown marks stay as they were.
    credit = false;
    const auto refus = echelle->monter({}, {4, 1}, payer);
    EXPECT_TRUE(refus.refuse);
    EXPECT_TRUE(refus.montre.alerte);
    EXPECT_EQ(refus.montre.phrase, "Il faut 10 points d'aide pour cet indice.");
    EXPECT_EQ(echelle->marques({}), chiffre);
    credit = true;
    // With credit back, the call goes straight to rung 2; rung 1 is not replayed after quitter.
    EXPECT_EQ(echelle->monter({}, {4, 1}, payer).numero, 2);
    // effacer drops both the marks and the progress, so the next call starts again at rung 1.
    echelle->effacer();
    EXPECT_TRUE(echelle->marques({}).empty());
    EXPECT_EQ(echelle->monter({}, {4, 1}, payer).numero, 1);
}

// The cursor is on (1, 1), away from the wrong path, yet the error is reported first anyway.
TEST_F(EchelleIndices, UneErreurPasseAvantToutEtSEfface) {
    const auto c1 = echelle->monter({faux}, {1, 1}, payer);
    EXPECT_EQ(c1.numero, 1);
    EXPECT_TRUE(c1.montre.alerte);
    EXPECT_EQ(c1.montre.phrase, "Ce chemin de 4 est faux : aucune solution ne le contient. Un indice de plus l'efface.");
    // The four marked cells are the four cells of faux.
    EXPECT_EQ(c1.montre.cases.size(), 4u);
    // The second rung asks to erase exactly that path. Neither rung calls payer.
    const auto c2 = echelle->monter({faux}, {1, 1}, payer);
    EXPECT_EQ(payes, 0) << "une erreur ne coûte jamais";
    EXPECT_EQ(c2.a_faire.s, geste::sorte::effacer);
    EXPECT_EQ(c2.a_faire.chemin, faux);
    // After the erase gesture, the ladder is back at rung 0.
    EXPECT_EQ(echelle->cran_courant(), 0);
}

TEST_F(EchelleIndices, VerifierEtPourquoi) {
    // With no path drawn, verifier counts the 3 paths of the solution that are still to draw.
    EXPECT_EQ(echelle->verifier({}).phrase, "Aucune erreur : il reste 3 chemins à tracer.");
    const auto v = echelle->verifier({faux});
    EXPECT_TRUE(v.alerte);
    EXPECT_EQ(v.phrase, "Ce chemin est faux : aucune solution ne le contient. Effacez-le.");
    // verifier also leaves the four cells of the wrong path marked.
    EXPECT_EQ(echelle->marques({faux}).size(), 4u);

    struct cas {
        case_simple_pkg::coordonnees curseur;
        std::vector<route> chemins;
        const char* phrase;
    };
    // Cases in order: a 4 with two possible paths; (2, 2), which is not a digit; the 4 at (2, 1),
    // which faux already connects; the 4 at (4, 2), which is left with no path because of faux;
    // and the 6 at (1, 2), which is left with a single path once two correct paths are drawn.
    for (const cas& c : {cas{{4, 1}, {}, "Ce 4 a 2 chemins possibles ; les cases marquées en plein sont sur tous."},
                         cas{{2, 2}, {}, "Placez le curseur sur un chiffre pour voir ses chemins possibles."},
                         cas{{2, 1}, {faux}, "Ce 4 est déjà relié."},
                         cas{{4, 2}, {faux}, "Ce 4 n'a plus aucun chemin possible : un chemin voisin est faux."},
                         cas{{1, 2}, {{{4, 2}, {3, 2}, {3, 1}, {4, 1}}, {{2, 1}, {2, 2}, {2, 3}, {3, 3}}},
                             "Ce 6 n'a plus qu'un chemin possible."}}) {
        EXPECT_EQ(echelle->pourquoi(c.chemins, c.curseur).phrase, c.phrase);
    }
    // The two paths of the 4 at (4, 1) both pass through (3, 1) and (3, 2), which are marked
    // preuve. One path also uses (3, 3) and the other (4, 2), which are marked possible. The
    // vector comparison also fixes the order: possible cells, then proof cells, then the digit.
    const auto vue = echelle->pourquoi({}, {4, 1});
    const std::vector<case_marquee> attendues = {{{3, 3}, marque::possible}, {{4, 2}, marque::possible},
                                                 {{3, 1}, marque::preuve},   {{3, 2}, marque::preuve},
                                                 {{4, 1}, marque::chiffre}};
    EXPECT_EQ(vue.cases, attendues);
}

}  // namespace
