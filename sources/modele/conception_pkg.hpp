// Générateur de conception, pour le contenu livré : couvre les cases peintes de chemins longs, en ne
// gardant que des grilles à solution unique prouvée par le solveur.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "aleatoire_pkg.hpp"
#include "dessin_pkg.hpp"
#include "erreur_pkg.hpp"
#include "grille_pkg.hpp"
#include "solveur_pkg.hpp"

namespace conception_pkg {

DECLARER_ERREUR(ERREUR_CONCEPTION_INTERROMPUE, "CONCEPTION_PKG.ERREUR_CONCEPTION_INTERROMPUE");

// Chemins d'au plus complexite cases couvrant exactement les cases peintes, chacun d'une seule couleur, solution
// unique. interruption, lue entre deux soudures et par les preuves des fenêtres : vraie, la conception s'arrête sans
// rien rendre (ERREUR_CONCEPTION_INTERROMPUE) ; l'éditeur du jeu l'arrête ainsi passé son temps.
std::vector<solveur_pkg::route> concevoir(const dessin_pkg::dessin_peint& d, int complexite,
                                          aleatoire_pkg::source_uniforme& alea,
                                          const std::atomic<bool>* interruption = nullptr);

// Pose les chemins sur une grille de cases simples : terminales aux bouts, chemins solution, cases libres.
// Sans dessin, en noir et blanc ; avec, chaque chemin prend la couleur de ses cases et la grille la palette.
void poser_chemins(grille_pkg::grille& g, const std::vector<solveur_pkg::route>& chemins);
void poser_chemins(grille_pkg::grille& g, const std::vector<solveur_pkg::route>& chemins,
                   const dessin_pkg::dessin_peint& d);

}  // namespace conception_pkg
