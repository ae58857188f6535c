// Ce que la vue montre d'une grille, calculé depuis ses matrices : la case sous un pixel (le plan de la grille
// rencontré par le rayon du pixel), les cases que la fenêtre montre et le côté d'une case en pixels. Sans OpenGL,
// sauf pour lire les matrices courantes.
#pragma once

#include "case_simple_pkg.hpp"

#include <array>
#include <optional>

namespace projection_grille_pkg {

// Matrices OpenGL (colonne par colonne) et cadre de la fenêtre (x, y, largeur, hauteur ; origine en bas à gauche).
struct transformation {
    std::array<double, 16> modele{};
    std::array<double, 16> projection{};
    std::array<int, 4> fenetre{};
};

// Les matrices et le cadre que le dessin emploie en ce moment.
transformation transformation_courante();

// Cases d'un rectangle de la grille, bornes comprises ; vide quand x_min > x_max.
struct plage {
    int x_min = 1;
    int x_max = 0;
    int y_min = 1;
    int y_max = 0;
    bool est_vide() const { return x_min > x_max || y_min > y_max; }
    bool contient(const case_simple_pkg::coordonnees& c) const {
        return c.x >= x_min && c.x <= x_max && c.y >= y_min && c.y <= y_max;
    }
    bool operator==(const plage&) const = default;
};

// Point du plan z = 0 du repère sous le pixel (x, y) de la fenêtre, entre les plans proche et lointain ; aucun si le
// rayon longe le plan ou le rencontre hors de la vue.
std::optional<std::array<double, 2>> point_du_plan(const transformation& t, double x, double y);

// Case d'une grille de ce côté (tuiles de côté 1, la grille couvrant −côté / 2 .. côté / 2) sous le pixel (x, y) ;
// aucune hors de la grille.
std::optional<case_simple_pkg::coordonnees> case_sous_pixel(const transformation& t, int cote, double x, double y);

// Les cases que montre le cadre de la fenêtre (ou, pendant une sélection, la petite fenêtre du pointeur), un peu
// plus s'il le faut, jamais moins ; toute la grille quand un coin du cadre ne voit pas son plan.
plage cases_vues(const transformation& t, int cote);

// Côté à l'écran, en pixels, d'une case de la grille posée au centre du repère.
double pixels_par_case(const transformation& t);

} // namespace projection_grille_pkg
