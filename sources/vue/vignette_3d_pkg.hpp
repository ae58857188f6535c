// Dessin d'une vignette de grille : un carré sombre bordé, ses cases peintes en clair.
#pragma once

#include "vignette_pkg.hpp"

namespace vignette_3d_pkg {

// Dans le repère courant, un carré de côté cote centré en (x, y) sur le plan z ; la ligne y = côté de la grille en
// haut, comme à l'écran de jeu. Rien en mode de sélection : une vignette ne se clique pas.
void dessiner(const vignette_pkg::vignette& v, float x, float y, float z, float cote);

}  // namespace vignette_3d_pkg
