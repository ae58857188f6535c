// Grille en couleurs dans une vraie fenêtre, avec les images du jeu : tuiles des terminales et des cases couvertes
// dans leur couleur, chiffres lisibles, traits des chemins, image finie sur le fond de la palette, symboles du mode
// pour daltoniens.
#include "capture_ecran.hpp"
#include "coeur_jeu_pkg.hpp"
#include "fenetre_dans_les_donnees.hpp"
#include "gestionnaire_texture_pkg.hpp"
#include "grille_jouee_3d_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "pixels_de_test.hpp"
#include "projection_de_test.hpp"
#include "racine_de_scene.hpp"
#include "teintes_pkg.hpp"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using case_simple_pkg::coordonnees;
using pixels_de_test::lire;
using pixels_de_test::pixel;
using pixels_de_test::texte;

// La grille des bandes : rouge (#D62828) en haut, jaune (#F2C94C) au milieu, bleu nuit (#1D3557) en bas, les coins
// (1, 6), (6, 6), (1, 1) et (6, 1) hors des chemins, sur le fond #F4F0E6.
const objet_3d_pkg::coordonnee_3d position{0.0f, 0.0f, -9.0f};
constexpr int cote = 6;

bool rouge(const pixel& p) { return p.r > 140 && p.g < 90 && p.b < 90; }
bool jaune(const pixel& p) { return p.r > 150 && p.g > 120 && p.b < 110 && p.r > p.b + 80; }
bool bleu_nuit(const pixel& p) { return p.b > p.r + 15 && p.b > 45 && p.r < 80 && p.g < 100; }
bool fond_clair(const pixel& p) { return p.r > 170 && p.g > 165 && p.b > 150; }
bool acier(const pixel& p) { return p.r < 90 && p.g < 100 && p.b < 110; }
bool clair(const pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool noir(const pixel& p) { return p.r < 60 && p.g < 60 && p.b < 60; }

std::vector<coordonnees> rangee(int y, int de, int a) {
    std::vector<coordonnees> cases;
    for (int x = de; x <= a; ++x) cases.push_back({x, y});
    return cases;
}

struct CouleursOpenGL : testing::Test {
    fenetre_dans_les_donnees::fenetre_du_jeu fenetre;
    std::shared_ptr<grille_libre_pkg::grille_libre> partie = [] {
        auto p = std::make_shared<grille_libre_pkg::grille_libre>();
        p->charger_grille_libre(GRILLES_ESSAI, "bandes.xml");
        return p;
    }();
    coeur_jeu_pkg::coeur coeur{*partie, *partie};
    std::shared_ptr<grille_jouee_3d_pkg::grille_jouee_affichable> grille =
        std::make_shared<grille_jouee_3d_pkg::grille_jouee_affichable>();
    std::shared_ptr<racine_de_scene::racine> scene = std::make_shared<racine_de_scene::racine>();

    void SetUp() override {
        auto& t = gestionnaire_texture_pkg::obtenir_textures();
        gestionnaire_texture_pkg::initialiser_textures_partie(t);
        grille->initialiser(partie, {.position = position, .cote = static_cast<float>(cote), .origine_zoom = {}});
        scene->ajouter_sous_objet(grille);
    }
    void TearDown() override { teintes_pkg::montrer_symboles(false); }

    void jouer(const std::vector<coordonnees>& chemin) {
        coeur.jouer_chemin(chemin);
        grille->doit_etre_modifie();
    }
    void dessiner() {
        grille->mettre_a_jour(nullptr);
        scene_pkg::afficher_scene(scene);
        glReadBuffer(GL_BACK);
    }

    static std::array<int, 2> pixel_de(const coordonnees& c, float dx = 0.0f, float dy = 0.0f) {
        return projection_de_test::pixel_de(position, 1.0f, cote, c, dx, dy);
    }
    static pixel en(const coordonnees& c, float dx = 0.0f, float dy = 0.0f) {
        const auto p = pixel_de(c, dx, dy);
        return lire(p[0], p[1]);
    }
    // Pixels de la fenêtre de la tuile (sa bordure exclue) qui vérifient le prédicat.
    static int dans_la_tuile(const coordonnees& c, const std::function<bool(const pixel&)>& predicat) {
        const auto haut_gauche = pixel_de(c, -0.34f, 0.34f);
        const auto bas_droite = pixel_de(c, 0.34f, -0.34f);
        return pixels_de_test::compter(haut_gauche[0], haut_gauche[1], bas_droite[0] - haut_gauche[0],
                                       bas_droite[1] - haut_gauche[1], predicat);
    }
    void capturer(const std::string& nom) {
        std::filesystem::create_directories(CAPTURES);
        capture_ecran::enregistrer_image(std::filesystem::path(CAPTURES) / (nom + ".png"));
    }
};

// Une terminale sur une tuile de sa couleur, chiffre noir sur le jaune, blanc sur le bleu nuit et le rouge ; une
// case libre reste d'acier.
TEST_F(CouleursOpenGL, ChaqueTerminaleAUneTuileDeSaCouleurEtUnChiffreLisible) {
    dessiner();
    capturer("couleurs_debut");
    struct cas {
        coordonnees c;
        bool (*teinte)(const pixel&);
        bool (*encre)(const pixel&);
    };
    const cas table[] = {
        {{1, 5}, rouge, clair}, {{3, 4}, jaune, noir}, {{1, 2}, bleu_nuit, clair}, {{6, 2}, bleu_nuit, clair}};
    for (const cas& t : table) {
        // Le coin bas gauche de la fenêtre de la tuile, loin du chiffre.
        const pixel coin = en(t.c, -0.3f, -0.3f);
        EXPECT_TRUE(t.teinte(coin)) << t.c.x << ", " << t.c.y << " : " << texte(coin);
        EXPECT_GT(dans_la_tuile(t.c, t.encre), 40) << "chiffre illisible en " << t.c.x << ", " << t.c.y;
    }
    EXPECT_TRUE(acier(en({1, 6}, -0.2f, -0.2f))) << texte(en({1, 6}, -0.2f, -0.2f));
    EXPECT_TRUE(acier(en({3, 5}, -0.2f, -0.2f))) << "une case pas encore couverte n'a pas de couleur";
}

// Un chemin validé couvre ses cases de sa couleur, son trait dans une nuance claire sur une couleur sombre ; celui
// qu'on trace a sa couleur même au milieu du trait. Fini, la grille montre l'image sur le fond de la palette.
TEST_F(CouleursOpenGL, LesCheminsPrennentLeurCouleurEtLImageFinieSonFond) {
    jouer(rangee(5, 1, 6));
    coeur.jouer_chemin({{2, 1}, {3, 1}});  // le chemin bleu en cours, deux cases sur quatre
    grille->doit_etre_modifie();
    dessiner();
    capturer("couleurs_chemins");
    EXPECT_TRUE(rouge(en({3, 5}, -0.22f, -0.22f))) << texte(en({3, 5}, -0.22f, -0.22f));
    const pixel trait = en({3, 5});
    EXPECT_TRUE(trait.r > 200 && trait.g > 110 && trait.g < 180 && trait.b < 180) << "trait rose : " << texte(trait);
    EXPECT_TRUE(bleu_nuit(en({3, 1}, 0.0f, 0.0f))) << "cœur du trait en cours : " << texte(en({3, 1}));

    coeur.annuler();
    for (const auto& chemin : {rangee(6, 2, 5), rangee(4, 1, 2), rangee(4, 3, 6), rangee(3, 1, 3), rangee(3, 4, 6),
                               rangee(2, 1, 6), rangee(1, 2, 5)}) {
        jouer(chemin);
    }
    ASSERT_TRUE(partie->est_valide());
    dessiner();
    capturer("couleurs_finie");
    for (const coordonnees c : {coordonnees{1, 6}, coordonnees{6, 1}}) {
        EXPECT_TRUE(fond_clair(en(c))) << "fond en " << c.x << ", " << c.y << " : " << texte(en(c));
    }
    EXPECT_TRUE(jaune(en({2, 3}))) << texte(en({2, 3}));
    EXPECT_TRUE(rouge(en({4, 6}))) << texte(en({4, 6}));
    EXPECT_TRUE(bleu_nuit(en({4, 1}))) << texte(en({4, 1}));
    EXPECT_EQ(dans_la_tuile({1, 5}, clair), 0) << "la grille finie ne montre plus ses chiffres";
}

// Le mode pour daltoniens pose un symbole dans le coin haut gauche des terminales et des cases couvertes, d'une
// nuance qui tranche sur la couleur ; éteint, le coin a la couleur de la tuile.
TEST_F(CouleursOpenGL, LeModePourDaltoniensPoseUnSymboleSurChaqueTuileColoree) {
    jouer(rangee(4, 3, 6));
    const auto coins = [this] {
        return std::array<pixel, 3>{en({4, 4}, -0.27f, 0.27f), en({3, 4}, -0.3f, 0.3f), en({1, 5}, -0.3f, 0.3f)};
    };
    dessiner();
    const auto sans = coins();
    teintes_pkg::montrer_symboles(true);
    dessiner();
    capturer("couleurs_daltoniens");
    const auto avec = coins();
    EXPECT_TRUE(jaune(sans[0])) << texte(sans[0]);
    EXPECT_TRUE(noir(avec[0])) << "symbole noir sur le jaune : " << texte(avec[0]);
    EXPECT_TRUE(jaune(sans[1]) && !jaune(avec[1])) << texte(sans[1]) << " puis " << texte(avec[1]);
    EXPECT_TRUE(avec[2].r > 180 && avec[2].g > 120) << "symbole clair sur le rouge : " << texte(avec[2]);
    EXPECT_FALSE(rouge(en({1, 6}, -0.27f, 0.27f))) << "pas de symbole hors des couleurs";
}

} // namespace
