// Sous-commande indice : la prochaine déduction du maître du jeu, sur une grille vide ou sur la position d'une partie.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace commande_indice {

// Rend 0 un indice écrit, 3 aucun (grille terminée, ou rien dans les bornes du moteur), 1 fichier refusé,
// 2 mauvais usage.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie);

}  // namespace commande_indice
