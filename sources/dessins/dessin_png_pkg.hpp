// Lecture d'un dessin PNG, en noir et blanc ou en couleurs (interne à la lecture des dessins).
#pragma once

#include <optional>
#include <string>

#include "dessin_pkg.hpp"

namespace dessin_png_pkg {

// contenu : le fichier entier, signature PNG comprise.
dessin_pkg::dessin_peint lire_png(const std::string& contenu, const std::string& fichier,
                                  std::optional<int> couleurs_max);

}  // namespace dessin_png_pkg
