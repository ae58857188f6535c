// Lecture d'un dessin : image texte ou image PNG, en noir et blanc ou en couleurs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "dessin_pkg.hpp"
#include "grille_pkg.hpp"

namespace lecture_dessin_pkg {

using dessin_pkg::dessin_peint;

// Refus d'un dessin, avec un message lisible.
struct dessin_invalide : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plus grand côté d'un dessin lu : celui d'une grille.
constexpr int COTE_MAXIMAL = grille_pkg::TAILLE_MAXIMALE;

// Refuse un côté hors de 2 à COTE_MAXIMAL.
void verifier_cote(int cote, const std::string& fichier);

// Lit le fichier : PNG s'il en a la signature, image texte sinon. Côté de 2 à COTE_MAXIMAL. couleurs_max (de 1 à
// 12) plafonne la palette ; donné, il fait aussi lire en couleurs une image PNG toute en gris, et refuse un dessin
// texte qui a plus de couleurs.
dessin_peint lire(const std::string& fichier, std::optional<int> couleurs_max = std::nullopt);

}  // namespace lecture_dessin_pkg
