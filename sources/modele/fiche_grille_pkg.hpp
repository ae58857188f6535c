// Ce que la liste du jeu libre dit d'une grille : son nom comme un joueur le lit, son côté, sa difficulté d'après le
// moteur de déduction, et où le joueur en est.
#pragma once

#include <string>

#include "grille_pkg.hpp"
#include "vignette_pkg.hpp"

namespace fiche_grille_pkg {

// De 1 à 5 d'après la note du moteur (paliers 6, 10, 14 et 18) : une grille que la règle 1 résout presque seule
// vaut 1, une grande grille qui demande des essais vaut 5. La page d'aide du jeu libre le dit.
int difficulte_sur_5(double note);
// Celle d'une grille, d'après ses cases terminales (sa solution ne sert qu'à compter les cases).
int difficulte_sur_5(const grille_pkg::grille& g);

// « station_orbitale » devient « Station orbitale », « fusee » « Fusée » (les grilles livrées retrouvent leurs
// accents) ; un nom déjà écrit pour être lu (grille personnelle) ne perd rien de plus que ses soulignés.
std::string nom_lisible(const std::string& nom_grille);

struct fiche {
    // « Station orbitale · 4/5 · 42×42 », la difficulté sur cinq. Un fichier qui ne se lit pas garde son nom de
    // fichier seul : il sera refusé, avec sa cause, si on le choisit.
    std::string ligne;
    // Où le joueur en est : « en cours, 2 indices » (voir parties_libres_pkg::etat).
    std::string etat;
    // La grille telle que le joueur l'a finie ; vide tant qu'elle ne l'est pas.
    vignette_pkg::vignette image;
};
fiche fiche_de(const std::string& repertoire, const std::string& nom_fichier);

}  // namespace fiche_grille_pkg
