// Fiche d'une grille du jeu libre : le nom lu par un joueur, la difficulté sur cinq, la ligne de la liste.
#include <gtest/gtest.h>

#include "emplacements_pkg.hpp"
#include "fiche_grille_pkg.hpp"
#include "outils_modele.hpp"

namespace {

std::string ligne(const std::string& repertoire, const std::string& fichier) {
    return fiche_grille_pkg::fiche_de(repertoire, fichier).ligne;
}

TEST(FicheGrille, NomLisibleEtDifficulteSurCinq) {
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("station_orbitale"), "Station orbitale");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("planete_anneaux"), "Planète à anneaux");
    EXPECT_EQ(fiche_grille_pkg::nom_lisible("fusee"), "Fusée");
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
