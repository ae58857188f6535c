// Où tombe à l'écran un point d'une grille posée dans la scène : pour lire le pixel d'une case.
#pragma once

#include "grille_3d_pkg.hpp"
#include "scene_pkg.hpp"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

namespace projection_de_test {

// Pixel de la fenêtre (origine en haut à gauche) du point de la case c décalé de (dx, dy) cases, la grille de ce
// côté étant posée en position à cette échelle.
inline std::array<int, 2> pixel_de(const objet_3d_pkg::coordonnee_3d& position, float echelle, int cote,
                                   const case_simple_pkg::coordonnees& c, float dx = 0.0f, float dy = 0.0f) {
    GLdouble modele[16];
    GLdouble projection[16];
    GLint vue[4];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(position.x, position.y, position.z);
    glScalef(echelle, echelle, echelle);
    glGetDoublev(GL_MODELVIEW_MATRIX, modele);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, vue);
    const auto centre = grille_3d_pkg::position_tuile(cote, c);
    GLdouble x = 0;
    GLdouble y = 0;
    GLdouble z = 0;
    gluProject(centre.x + dx, centre.y + dy, 0.0, modele, projection, vue, &x, &y, &z);
    return {static_cast<int>(x), scene_pkg::obtenir_hauteur() - 1 - static_cast<int>(y)};
}

} // namespace projection_de_test
