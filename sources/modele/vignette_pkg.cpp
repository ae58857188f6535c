// Vignette d'une grille : ses cases occupées.
#include "vignette_pkg.hpp"

namespace vignette_pkg {

vignette de_la_grille(const grille_pkg::grille& g) {
    vignette v{g.taille(), std::vector<bool>(static_cast<std::size_t>(g.taille() * g.taille()), false)};
    for (int y = 1; y <= v.cote; ++y) {
        for (int x = 1; x <= v.cote; ++x) {
            v.peintes[static_cast<std::size_t>((y - 1) * v.cote + (x - 1))] = g.rend_case({x, y})->est_occupe();
        }
    }
    return v;
}

}  // namespace vignette_pkg
