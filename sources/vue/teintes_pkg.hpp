// Couleurs des grilles en couleurs à l'écran : encre lisible sur une couleur, trait d'un chemin, symboles du mode
// pour daltoniens.
#pragma once

#include "affichage_texte_pkg.hpp"
#include "palette_pkg.hpp"

namespace teintes_pkg {

// Indice des symboles : de 1 à 12, comme les couleurs de la palette.
inline constexpr int SYMBOLES = palette_pkg::COULEURS_MAX;

// Vrai si un chiffre se lit mieux en clair qu'en sombre sur cette couleur : le contraste avec le blanc l'emporte
// sous une luminance de 0,179 (là où les deux contrastes s'égalent).
bool encre_claire(const palette_pkg::rgb& fond);
// Chiffre d'une terminale de cette couleur : noir sur une couleur claire, blanc sur une sombre.
affichage_texte_pkg::couleur_texte encre(const palette_pkg::rgb& fond);
palette_pkg::rgb encre_rgb(const palette_pkg::rgb& fond);
// Trait d'un chemin fini sur une tuile de cette couleur : la même teinte, à mi-chemin de l'encre, qui se distingue
// ainsi du chiffre des terminales qu'il traverse.
palette_pkg::rgb trait(const palette_pkg::rgb& fond);

// Mode pour daltoniens : chaque couleur porte aussi un symbole. Réglé par le contrôleur d'après les réglages du
// joueur ; éteint par défaut.
void montrer_symboles(bool oui);
bool symboles_montres();

// Les triangles du symbole de cette couleur (1 à 12), centré en (x, y), de demi-côté d, entre glBegin(GL_TRIANGLES)
// et glEnd : disque, carré, triangle, losange, croix, triangle renversé, barre, croix de Saint-André, anneau,
// deux points, demi-disque, cadre. Un autre indice ne trace rien.
void tracer_symbole(int indice, float x, float y, float d);

} // namespace teintes_pkg
