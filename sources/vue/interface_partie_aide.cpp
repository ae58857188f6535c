// Page d'aide de la campagne : les touches, le cube, les points d'aide, la sauvegarde.
#include "interface_partie_aide.hpp"

#include <array>

namespace interface_partie_aide {

namespace {
using aide_partie_3d_pkg::ligne;

// Un dixième d'unité seulement entre deux lignes d'un même paragraphe : à 0,15 leurs lettres se touchaient, et
// les plus longues des premières lignes passaient sous le cadre, qui se resserre vers le haut.
constexpr float echelle_ligne = 0.12f;

const std::array<ligne, 22> lignes{{
    {">>> AIDE Partie <<<", 0.25f, 1.4f},
    {"Les flèches directionnelles ou la souris permettent de se déplacer", echelle_ligne, 1.2f},
    {"Touche 1 à 6 (pavé numérique) / flèches de l'interface - Change", echelle_ligne, 1.03f},
    {"la face du cube (6 grilles par niveau).", echelle_ligne, 0.93f},
    {"'Espace'/'Clic gauche' - Commence un chemin (sur une case terminale)", echelle_ligne, 0.76f},
    {"Si vous avez commencé un chemin, en vous déplaçant", echelle_ligne, 0.59f},
    {"le chemin suit, bouton tenu ou non, jusqu'au chiffre jumeau.", echelle_ligne, 0.49f},
    {" 'EFFACER' / clic droit - Permet de supprimer un chemin existant ", echelle_ligne, 0.32f},
    {"ou annuler un chemin en cours de construction.", echelle_ligne, 0.22f},
    {"Les boutons '+' et '-' ou les touches + et - du pavé numérique permettent", echelle_ligne, 0.05f},
    {"de choisir les points d'aide à utiliser", echelle_ligne, -0.05f},
    {"'a' ou 'q' - Permet d'utiliser les points d'aide préalablement choisis.", echelle_ligne, -0.22f},
    {"Pour dévoiler 1 case valide du chemin, 10 points sont demandés.", echelle_ligne, -0.32f},
    {"'V' - Vérifier : les chemins faux sont montrés (gratuit).", echelle_ligne, -0.49f},
    {"'I' - Indice : où regarder, pourquoi (10 points), le chemin posé (10 points).", echelle_ligne, -0.59f},
    {"'P' - Chemins possibles du chiffre sous le curseur. 'Échap' efface.", echelle_ligne, -0.69f},
    {"'L' - Zoom/dézoom les grilles trop grandes", echelle_ligne, -0.86f},
    {"'C' - Revient au dernier point de retour posé avec 'S'", echelle_ligne, -0.96f},
    {"'S' - Pose un point de retour (chaque coup est gardé de lui-même)", echelle_ligne, -1.06f},
    {"'N' deux fois - Recommence la campagne au niveau 1.", echelle_ligne, -1.16f},
    {"'Ctrl+Z' annule un coup, 'Ctrl+Y' le refait ;  'B' abandonne.", echelle_ligne, -1.26f},
    {"En haut à gauche : niveau - face · difficulté de la face, de 1/5 à 5/5.", echelle_ligne, -1.36f},
}};
} // namespace

void interface_partie_aide_affichable::initialiser() { poser_lignes(lignes); }

} // namespace interface_partie_aide
