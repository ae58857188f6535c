// Écrans de l'éditeur dans une vraie fenêtre, avec les données du jeu : questions, cases peintes ou vides, curseur,
// chiffres après la génération, clic trouvé par la sélection, page d'aide à la place de la grille.
#include "capture_ecran.hpp"
#include "controleur_editeur_pkg.hpp"
#include "../controleur/banc_application.hpp"
#include "evenements_de_test.hpp"
#include "fenetre_dans_les_donnees.hpp"
#include "pixels_de_test.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace editeur = controleur_editeur_pkg;
namespace touches = evenement_pkg::touches;
using evenements_de_test::nomme;
using evenements_de_test::saisie;
using evenements_de_test::touche;
using evenements_de_test::touche_ctrl;
using pixels_de_test::compter;
using pixels_de_test::pixel;

bool blanc(const pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool rouge(const pixel& p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool jaune_nom(const pixel& p) { return p.r > 180 && p.g > 180 && p.b < 140; }
bool cyan(const pixel& p) { return p.b > 200 && p.g > 170 && p.r < 190; }
bool curseur(const pixel& p) { return p.g > 230 && p.r > 100 && p.b < 130; }
bool dore(const pixel& p) { return p.r > 150 && p.g > 100 && p.b < 90; }
bool rouge_vif(const pixel& p) { return p.r > 170 && p.g < 90 && p.b < 90; }
bool verdict(const pixel& p) { return (p.g > 180 && p.r < 100 && p.b < 100) || (p.r > 200 && p.b < 120); }

// Case (x, y) d'une grille de 10 × 10 dans le cockpit : 42,6 pixels par case autour de (315, 300).
int colonne(int x) { return 315 + (2 * x - 11) * 213 / 10; }
int rangee(int y) { return 300 - (2 * y - 11) * 213 / 10; }
int dans_la_case(int x, int y, bool (*p)(const pixel&)) { return compter(colonne(x) - 18, rangee(y) - 18, 36, 36, p); }
int dans_la_grille(bool (*p)(const pixel&)) { return compter(100, 85, 430, 430, p); }

struct EcranEditeur : testing::Test {
    fenetre_dans_les_donnees::fenetre_du_jeu fenetre;
    banc_application::banc banc{&recepteur_souris_pkg::selection_scene()};

    void SetUp() override {
        banc.aller_a(banc_application::etat_principal::EDITEUR);
        dessiner();
    }

    editeur::controleur_editeur& mode() {
        return banc.mode<editeur::controleur_editeur>(banc_application::etat_principal::EDITEUR);
    }
    void dessiner() {
        banc.dessiner();
        glReadBuffer(GL_BACK);
    }
    void repondre(const std::string& reponse) {
        banc.envoyer(saisie(reponse));
        banc.envoyer(touche(touches::ENTREE));
        dessiner();
    }
    // Les trois questions de l'accueil pour une grille de 10 × 10, complexité 9 : on arrive au dessin.
    void commencer_un_dessin(const std::string& nom) {
        repondre("10");
        repondre("9");
        repondre(nom);
    }
    // Un événement de souris en ce pixel, après une image : la sélection est refaite.
    void souris(std::uint8_t type, int x, int y) {
        dessiner();
        evenement_pkg::evenement e;
        e.type = type;
        e.bouton = type == evenement_pkg::SOURIS_BOUGE ? 0 : evenement_pkg::boutons::GAUCHE;
        e.x = static_cast<std::uint16_t>(x);
        e.y = static_cast<std::uint16_t>(y);
        banc.envoyer(e);
    }
    void cliquer_pixel(int x, int y) {
        for (const std::uint8_t type :
             {evenement_pkg::SOURIS_BOUGE, evenement_pkg::SOURIS_APPUIE, evenement_pkg::SOURIS_RELACHE}) {
            souris(type, x, y);
        }
    }
    // Un clic au centre de la case.
    void cliquer(int x, int y) { cliquer_pixel(colonne(x), rangee(y)); }
    // L'image qui vient d'être dessinée, à regarder après le test.
    static void capturer(const std::string& nom) {
        std::filesystem::create_directories(CAPTURES);
        capture_ecran::enregistrer_image(std::filesystem::path(CAPTURES) / nom);
    }
};

// À z = -10, l'étiquette finit à x = -2,25 (237 pixels) et la saisie part de x = -2 (255 pixels).
TEST_F(EcranEditeur, LaQuestionSAfficheEtUnLongNomNeRecouvrePasSonEtiquette) {
    EXPECT_GT(compter(20, 100, 760, 40, blanc), 2500) << "la question de la taille";
    repondre("12");
    repondre("9");
    banc.envoyer(saisie("Planète Saturne"));
    dessiner();
    EXPECT_GT(compter(255, 320, 400, 35, blanc), 800) << "le nom tapé";
    EXPECT_EQ(compter(240, 320, 12, 35, blanc), 0) << "entre l'étiquette et la saisie";
    EXPECT_GT(compter(100, 320, 138, 35, blanc), 300) << "l'étiquette « Nom : »";
    EXPECT_EQ(compter(20, 215, 760, 30, rouge), 0);
    // Le fichier n'aura pas de blanc : le nom gardé est dit sous la saisie, avant qu'il le soit.
    EXPECT_EQ(mode().obtenir_accueil()->apercu().obtenir_texte(), "Sera enregistré sous : « PlanèteSaturne »");
    EXPECT_GT(compter(20, 392, 760, 34, jaune_nom), 100)
        << "la ligne de l'aperçu, sous la saisie";

    banc.envoyer(touche(touches::ECHAP));
    repondre("15");
    EXPECT_GT(compter(20, 215, 760, 30, rouge), 1000) << "la ligne d'erreur, sous la question";
}

TEST_F(EcranEditeur, CasesPeintesOuVidesEtCurseurPendantLeDessinPuisChiffresSansCurseur) {
    commencer_un_dessin("Très grande Noé");
    ASSERT_TRUE(mode().obtenir_editeur());
    EXPECT_GT(compter(664, 38, 118, 26, jaune_nom), 150) << "le nom n'est pas écrit";
    EXPECT_EQ(compter(600, 38, 64, 26, jaune_nom) + compter(782, 38, 18, 26, jaune_nom), 0) << "le nom déborde";

    banc.envoyer(touche(touches::ESPACE));
    banc.envoyer(touche(touches::DROITE));
    dessiner();
    EXPECT_LT(dans_la_case(1, 1, cyan), 20) << "la case décoloriée";
    EXPECT_GT(dans_la_case(5, 5, cyan), 150) << "une case peinte";
    EXPECT_GT(dans_la_case(2, 1, curseur), 100) << "le curseur";
    EXPECT_EQ(dans_la_case(1, 1, curseur), 0);

    banc.envoyer(touche(touches::ENTREE));
    dessiner();
    EXPECT_EQ(dans_la_grille(curseur), 0) << "plus de curseur une fois la grille générée";
    EXPECT_EQ(dans_la_grille(cyan), 0) << "le dessin ne se voit plus que par ses chiffres";
    EXPECT_GT(dans_la_grille(dore), 5000);
    EXPECT_LT(dans_la_case(1, 1, dore), 20) << "une case non peinte reste vide";
    EXPECT_GT(compter(660, 215, 130, 50, verdict), 150) << "le verdict du solveur";
}

TEST_F(EcranEditeur, UnClicChangeLaCaseSousLePointeurMaisPasAuTraversDeLAide) {
    commencer_un_dessin("Clic");
    dessiner();
    const auto grille = mode().obtenir_editeur()->obtenir_grille();
    cliquer(3, 7);
    EXPECT_FALSE(grille->rend_case({3, 7})->est_occupe());
    EXPECT_EQ(mode().obtenir_editeur()->obtenir_curseur(), (case_simple_pkg::coordonnees{3, 7}));
    dessiner();
    EXPECT_LT(dans_la_case(3, 7, cyan), 20);

    banc.envoyer(touche('h'));
    dessiner();
    EXPECT_EQ(dans_la_grille(cyan), 0) << "la page d'aide remplace la grille";
    EXPECT_GT(compter(100, 85, 430, 430, blanc), 2000);
    cliquer(5, 5);
    EXPECT_TRUE(grille->rend_case({5, 5})->est_occupe()) << "le clic n'atteint pas la grille cachée";
}

} // namespace

// Le nuancier, dans le panneau de droite pendant le dessin (pastilles de 30 pixels, quatre par rangée dès
// x = 678, y = 260) : sa pastille se prend d'un clic, et la case cliquée ensuite prend sa couleur ; une fois la
// grille générée, il disparaît.
TEST_F(EcranEditeur, LeNuancierSeChoisitAuClicEtLaCaseCliqueePrendSaCouleur) {
    commencer_un_dessin("Nuances");
    dessiner();
    capturer("editeur_nuancier.png");
    const auto pastilles = [] { return compter(660, 245, 125, 100, rouge_vif); };
    EXPECT_GT(pastilles(), 150) << "la pastille rouge du nuancier";
    cliquer_pixel(737, 260);
    EXPECT_EQ(mode().obtenir_pinceau(), 2);
    EXPECT_EQ(dans_la_case(3, 3, rouge_vif), 0);
    cliquer(3, 3);
    dessiner();
    EXPECT_GT(dans_la_case(3, 3, rouge_vif), 300) << "la case peinte de la première couleur";
    EXPECT_EQ(dans_la_case(4, 3, rouge_vif), 0);
    banc.envoyer(touche(touches::ENTREE));
    dessiner();
    EXPECT_EQ(pastilles(), 0) << "plus de nuancier une fois la grille générée";
}

// Les outils, en pile sous le nuancier pendant le dessin (vers x = 722 ; « Tout effacer » à y = 382, « Inverser » à
// y = 431) : leurs étiquettes se lisent dans le panneau, un clic fait l'outil ; une fois la grille générée, ils
// partent avec le nuancier. Le dock a son bouton « Grille soignée ».
TEST_F(EcranEditeur, LesOutilsSousLeNuancierSeCliquentEtPartentAvecLui) {
    commencer_un_dessin("Outils");
    dessiner();
    capturer("editeur_outils.png");
    const auto etiquettes = [] { return compter(665, 372, 115, 72, jaune_nom); };
    EXPECT_GT(etiquettes(), 150) << "les trois étiquettes des outils";
    EXPECT_EQ(compter(600, 372, 60, 72, jaune_nom) + compter(785, 372, 15, 72, jaune_nom), 0)
        << "une étiquette déborde du panneau";
    cliquer_pixel(722, 382);
    dessiner();
    EXPECT_LT(dans_la_grille(cyan), 100) << "« Tout effacer » vide la grille";
    cliquer_pixel(722, 431);
    dessiner();
    EXPECT_GT(dans_la_grille(cyan), 15000) << "« Inverser » la repeint";
    banc.envoyer(touche_ctrl('z'));
    dessiner();
    EXPECT_LT(dans_la_grille(cyan), 100) << "Ctrl+Z défait l'outil";

    banc.envoyer(touche('d'));
    dessiner();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // le dock glisse une demi-seconde
    dessiner();
    capturer("editeur_dock.png");
    banc.envoyer(touche('d'));
    dessiner();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    banc.envoyer(touche('h'));
    dessiner();
    capturer("editeur_aide.png");
    banc.envoyer(touche('h'));
    banc.envoyer(touche(touches::ESPACE));
    banc.envoyer(touche(touches::ENTREE));
    dessiner();
    EXPECT_EQ(etiquettes(), 0) << "plus d'outils une fois la grille générée";
}
