// Lecture d'un dessin PNG, en noir et blanc ou en couleurs (interne à la lecture des dessins).
#pragma once

#include <optional>
#include <string>

#include "dessin.hpp"

namespace dessin {

// Refuse un côté hors de 2 à 42.
void verifier_cote(int cote, const std::string& fichier);

// contenu : le fichier entier, signature PNG comprise.
dessin_peint lire_png(const std::string& contenu, const std::string& fichier, std::optional<int> couleurs_max);

}  // namespace dessin
