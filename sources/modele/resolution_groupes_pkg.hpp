// Résolution d'une grande grille par groupes indépendants : les règles locales d'abord, puis le solveur sur chaque
// groupe de ce qui reste, seul dans sa zone.
#pragma once

#include "solveur_pkg.hpp"

namespace resolution_groupes_pkg {

// Compte les solutions jusqu'au maximum des limites et en rend une, comme solveur_pkg::resoudre. Le nombre est le
// produit de ceux des groupes (borné au maximum) ; le temps est celui de toute la résolution, les nœuds et la mémoire
// se comptent par groupe. Un groupe sans solution suffit à conclure qu'il n'y en a aucune.
solveur_pkg::resultat resoudre(const solveur_pkg::probleme& p, const solveur_pkg::limites& l);

}  // namespace resolution_groupes_pkg
