// Page d'aide de l'éditeur : les touches, la souris, le nuancier, les outils, et ce qu'est la complexité.
#include "interface_editeur_aide.hpp"

#include <array>

namespace interface_editeur_aide {

namespace {
using aide_partie_3d_pkg::ligne;

constexpr float echelle_ligne = 0.14f;
constexpr float premiere = 1.12f;
constexpr float pas = 0.19f;

// Gives the y of body line i, each one step lower than the last. For example, rang(0) = 1.12 and
// rang(13) = 1.12 − 0.19 × 13 = −1.35. Every body line is evenly spaced, with no wider gap between
// paragraphs.
constexpr float rang(int i) { return premiere - pas * static_cast<float>(i); }

// The title uses scale 0.25 and sits at y = 1.42, above the first body line. The fifteen entries
// are the title plus rang(0) to rang(13), so adding a line means growing the array size as well.
const std::array<ligne, 15> lignes{{
    {">>> AIDE Éditeur <<<", 0.25f, 1.42f},
    {"Les flèches directionnelles ou la souris permettent de se déplacer", echelle_ligne, rang(0)},
    {"'Espace' / clic - Colorie ou décolorie la case sélectionnée", echelle_ligne, rang(1)},
    {"Clic maintenu en glissant - Colorie ou décolorie chaque case traversée", echelle_ligne, rang(2)},
    {"'1' à '=' ou clic sur le nuancier - Couleur ;  'C' - La suivante", echelle_ligne, rang(3)},
    {"'1' est la gomme, '2' la couleur des grilles sans couleurs", echelle_ligne, rang(4)},
    {"'Retour arrière' - Décolorie la case ;  'Ctrl+Z' / 'Ctrl+Y' - Défait / refait", echelle_ligne, rang(5)},
    {"'E' / 'P' / 'I' - Tout effacer / Tout peindre / Inverser (couleur choisie)", echelle_ligne, rang(6)},
    {"'Entrée' - Génère la grille finale (le dessin ne change plus ensuite)", echelle_ligne, rang(7)},
    {"'G' - Génère une grille soignée : chemins longs, solution unique", echelle_ligne, rang(8)},
    {"'S' - Sauvegarde la grille (génération obligatoire avant)", echelle_ligne, rang(9)},
    {"'L' - Zoom/dézoom lorsqu'une grille est trop grande", echelle_ligne, rang(10)},
    {"'N' - Nouvelle grille ;  'B' ou 'Échap' - Abandonne la grille", echelle_ligne, rang(11)},
    {"'D' - Dock des actions ;  'H' - Cette aide", echelle_ligne, rang(12)},
    {"La complexité est la longueur maximum des chemins à générer", echelle_ligne, rang(13)},
}};
} // namespace

// The base class receives the whole table and places each line at its own scale and height.
void interface_editeur_aide_affichable::initialiser() { poser_lignes(lignes); }

} // namespace interface_editeur_aide
