// Dessin d'entrée du générateur : image texte ou image PNG, en noir et blanc ou en couleurs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "palette_pkg.hpp"

namespace dessin {

// Refus d'un dessin, avec un message lisible.
struct dessin_invalide : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct dessin_peint {
    dessin_peint() = default;
    // Un dessin en noir et blanc ; un dessin en couleurs remplit ensuite couleurs et palette.
    dessin_peint(int le_cote, std::vector<bool> peintes) : cote(le_cote), cases(std::move(peintes)) {}

    int cote = 0;
    std::vector<bool> cases;  // indice (x - 1) * cote + (y - 1), y = cote pour la ligne du haut
    // Indice de palette de chaque case, même rangement, 0 pour une case non peinte. Vide pour un dessin en noir et
    // blanc : ses cases peintes ont la couleur par défaut d'une grille sans palette.
    std::vector<int> couleurs;
    palette_pkg::palette palette;  // vide pour un dessin en noir et blanc

    bool peinte(int x, int y) const { return cases[rang(x, y)]; }
    // La couleur que prennent la case et les terminales de son chemin : 0 en noir et blanc ou hors du dessin.
    int couleur(int x, int y) const { return couleurs.empty() ? 0 : couleurs[rang(x, y)]; }

private:
    std::size_t rang(int x, int y) const { return static_cast<std::size_t>((x - 1) * cote + (y - 1)); }
};

// Lit le fichier : PNG s'il en a la signature, image texte sinon. Côté de 2 à 42. couleurs_max (de 1 à 12) plafonne
// la palette ; donné, il fait aussi lire en couleurs une image PNG toute en gris, et refuse un dessin texte qui a
// plus de couleurs.
dessin_peint lire(const std::string& fichier, std::optional<int> couleurs_max = std::nullopt);

}  // namespace dessin
