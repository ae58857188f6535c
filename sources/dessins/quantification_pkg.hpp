// Réduction des couleurs d'une image à une petite palette, pour les dessins PNG en couleurs.
#pragma once

#include <vector>

#include "palette_pkg.hpp"

namespace quantification_pkg {

// Une couleur de l'image et son nombre de pixels.
struct teinte {
    palette_pkg::rgb couleur;
    long long pixels = 0;
};

// Au plus n couleurs qui représentent l'histogramme. Les couleurs trop proches pour qu'un joueur les distingue
// (à moins de 30 l'une de l'autre en RGB) sont d'abord confondues en leur moyenne. Puis : ses propres couleurs
// s'il en a au plus n, sinon des coupes de variance (on coupe en deux la boîte de couleurs la plus mal représentée
// par sa moyenne, là où les deux moitiés le sont le mieux, sur l'une des trois composantes) affinées par quelques
// passes de k-moyennes. Le résultat ne dépend que de l'histogramme, pas de son ordre.
std::vector<palette_pkg::rgb> reduire(std::vector<teinte> histogramme, int n);

// Rang de la couleur de la palette la plus proche de c (distance dans l'espace RGB ; la première à égalité).
std::size_t plus_proche(const std::vector<palette_pkg::rgb>& palette, const palette_pkg::rgb& c);

}  // namespace quantification_pkg
