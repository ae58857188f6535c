// Fiche d'une grille du jeu libre : le nom lu par un joueur, la difficulté sur cinq, la ligne de la liste.
#include <gtest/gtest.h>

#include "emplacements_pkg.hpp"
#include "fiche_grille_pkg.hpp"
#include "outils_modele.hpp"
#include "vignette_pkg.hpp"

namespace {

std::string ligne(const std::string& repertoire, const std::string& fichier) {
    return fiche_grille_pkg::fiche_de(repertoire, fichier).ligne;
}

TEST(FicheGrille, NomLisibleEtDifficulteSurCinq) {
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("station_orbitale"), "Station orbitale");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("planete_anneaux"), "Planète à anneaux");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("fusee"), "Fusée");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("systeme_solaire"), "Système solaire");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("Mon cœur"), "Mon cœur");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("étoile"), "étoile");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible(""), "");
    const std::pair<double, int> paliers[] = {{0.0, 1}, {5.9, 1}, {6.0, 2}, {9.9, 2}, {10.0, 3}, {14.0, 4}, {18.0, 5}, {40.0, 5}};
    for (const auto& [note, attendue] : paliers) EXPECT_EQ(fiche_grille_pkg::difficulte_sur_5(note), attendue) << note;
}

// La ligne dit le nom, le côté, la difficulté et l'avancement ; un fichier illisible garde son nom de fichier.
TEST(FicheGrille, LigneDeLaListe) {
    outils_modele::repertoire_temporaire rep;
    rep.ecrire("grilles/essai.xml", outils_modele::grille_essai_4x4);
    rep.ecrire("grilles/casse.xml", "<partie>");
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    EXPECT_EQ(ligne(grilles, "essai.xml"), "Essai · 1/5 · 4×4");
    EXPECT_TRUE(fiche_grille_pkg::fiche_de(grilles, "essai.xml").image.est_vide()) << "pas d'image avant la fin";
    EXPECT_EQ(ligne(grilles, "casse.xml"), "casse.xml");
    EXPECT_EQ(ligne(grilles, "absente.xml"), "absente.xml");
}

// Sur les grilles livrées, aux deux bouts : la plus petite est facile, la plus grande difficile.
TEST(FicheGrille, LesGrillesLivreesSontNotees) {
    const std::string grilles = std::string(TESSALINE_DONNEES) + "/grilles/";
    EXPECT_EQ(ligne(grilles, "maison.xml"), "Maison · 1/5 · 5×5");
    const std::string grande = ligne(grilles, "station_orbitale.xml");
    EXPECT_TRUE(grande.starts_with("Station orbitale · ") && grande.ends_with("/5 · 42×42")) << grande;
    EXPECT_GE(grande.at(grande.find("/5") - 1), '4') << grande;
}

}  // namespace

namespace {

// La vignette d'une grille finie en couleurs prend la palette et, pour chaque case couverte, la couleur du chemin
// solution qui y passe (ses cases intérieures n'ont pas de couleur à elles).
TEST(Vignette, UneGrilleFinieEnCouleursMontreSesCouleurs) {
    auto g = outils_modele::grille_avec(3, {{1, 1, 3, 2}, {3, 1, 3, 2}, {1, 3, 1, 1}});
    palette_pkg::palette p;
    p.definir(1, {255, 0, 0});
    p.definir(2, {0, 0, 255});
    g->definir_palette(p);
    for (const auto& [depart, pas] : std::vector<std::pair<case_simple_pkg::coordonnees, int>>{{{1, 1}, 2}, {{1, 3}, 0}}) {
        auto c = std::make_shared<grille_pkg::chemin>();
        c->initialiser(*g, g->rend_case(depart));
        for (int i = 0; i < pas; ++i) c->avancer(grille_pkg::direction::droite);
        g->ajouter_chemin_solution(c);
    }
    const auto v = vignette_pkg::de_la_grille(*g);
    EXPECT_EQ(v.palette, p);
    EXPECT_TRUE(v.peinte(2, 1));
    EXPECT_EQ(v.couleur(2, 1), 2);
    EXPECT_EQ(v.couleur(1, 3), 1);
    EXPECT_FALSE(v.peinte(2, 2));
}

}  // namespace
