// Page d'aide de l'éditeur : les touches, la souris, le nuancier, et ce qu'est la complexité.
#include "interface_editeur_aide.hpp"

#include <array>

namespace interface_editeur_aide {

namespace {
using aide_partie_3d_pkg::ligne;

constexpr float echelle_ligne = 0.14f;

const std::array<ligne, 13> lignes{{
    {">>> AIDE Éditeur <<<", 0.25f, 1.42f},
    {"Les flèches directionnelles ou la souris permettent de se déplacer", echelle_ligne, 1.12f},
    {"'Espace' / clic - Colorie ou décolorie la case sélectionnée", echelle_ligne, 0.9f},
    {"Clic maintenu en glissant - Colorie ou décolorie chaque case traversée", echelle_ligne, 0.68f},
    {"'1' à '=' ou clic sur le nuancier - Couleur ;  'C' - La suivante", echelle_ligne, 0.46f},
    {"'1' est la gomme, '2' la couleur des grilles sans couleurs", echelle_ligne, 0.24f},
    {"'Retour arrière' - Décolorie la case ;  'Ctrl+Z' / 'Ctrl+Y' - Défait / refait", echelle_ligne, 0.02f},
    {"'Entrée' - Génère la grille finale (le dessin ne change plus ensuite)", echelle_ligne, -0.2f},
    {"'S' - Sauvegarde la grille (génération obligatoire avant)", echelle_ligne, -0.42f},
    {"'L' - Zoom/dézoom lorsqu'une grille est trop grande", echelle_ligne, -0.64f},
    {"'N' - Nouvelle grille ;  'B' ou 'Échap' - Abandonne la grille", echelle_ligne, -0.86f},
    {"'D' - Dock des actions ;  'H' - Cette aide", echelle_ligne, -1.08f},
    {"La complexité est la longueur maximum des chemins à générer", echelle_ligne, -1.3f},
}};
} // namespace

void interface_editeur_aide_affichable::initialiser() { poser_lignes(lignes); }

} // namespace interface_editeur_aide
