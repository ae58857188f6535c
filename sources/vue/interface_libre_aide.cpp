// Page d'aide de la partie libre : les touches et la règle des points d'aide.
#include "interface_libre_aide.hpp"


#include <array>

namespace interface_libre_aide {

namespace {
using aide_partie_3d_pkg::ligne;

// Toutes les lignes tiennent dans la fenêtre du cadre : la dernière au-dessus du bas du cadre (y = -1,38,
// soit 492 pixels sur 600) ; 0,13 entre deux lignes d'un paragraphe, 0,19 entre deux paragraphes.
constexpr float echelle_ligne = 0.14f;

const std::array<ligne, nombre_lignes> lignes{{
    {">>> AIDE Partie Libre <<<", 0.25f, 1.42f},
    {"Les flèches directionnelles ou la souris permettent de se déplacer", echelle_ligne, 1.12f},
    {"'Espace'/'Clic gauche' - Commence un chemin (sur une case terminale)", echelle_ligne, 0.93f},
    {"Si vous avez commencé un chemin, en vous déplaçant", echelle_ligne, 0.74f},
    {"le chemin suit, bouton tenu ou non, jusqu'au chiffre jumeau.", echelle_ligne, 0.61f},
    {" 'EFFACER' / clic droit - Permet de supprimer un chemin existant ", echelle_ligne, 0.42f},
    {"ou annuler un chemin en cours de construction.", echelle_ligne, 0.29f},
    {"Les boutons '+' et '-' ou les touches + et - du pavé numérique permettent", echelle_ligne, 0.1f},
    {"de choisir les points d'aide à utiliser", echelle_ligne, -0.03f},
    {"'a' ou 'q' - Permet d'utiliser les points d'aide préalablement choisis.", echelle_ligne, -0.22f},
    {"Pour dévoiler 1 case valide du chemin, 10 points sont demandés.", echelle_ligne, -0.35f},
    {"'V' - Vérifier : les chemins faux sont montrés (gratuit).", echelle_ligne, -0.54f},
    {"'I' - Indice : où regarder, puis pourquoi, puis le chemin posé (gratuit).", echelle_ligne, -0.67f},
    {"'P' - Chemins possibles du chiffre sous le curseur. 'Échap' efface.", echelle_ligne, -0.8f},
    {"Liste : difficulté de 1/5 (un seul chemin possible) à 5/5, record, image finie.", echelle_ligne, -0.93f},
    {"'N' - Une autre grille ;  'R' deux fois - Recommence celle-ci.", echelle_ligne, -1.12f},
    {"'Ctrl+Z' annule un coup, 'Ctrl+Y' le refait ;  'B' abandonne.", echelle_ligne, -1.25f},
    {"'L' - Zoom/dézoom lorsqu'une grille est trop grande", echelle_ligne, -1.38f},
}};
} // namespace

void interface_libre_aide_affichable::initialiser() { poser_lignes(lignes); }

} // namespace interface_libre_aide
