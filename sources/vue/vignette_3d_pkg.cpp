// Vignette : une bande par suite de cases peintes d'une ligne, pour qu'une grande grille reste quelques centaines de
// rectangles.
#include "vignette_3d_pkg.hpp"

#include "gestionnaire_texture_pkg.hpp"
#include "scene_pkg.hpp"

#include <GL/gl.h>

namespace vignette_3d_pkg {

namespace {
void rectangle(float x0, float y0, float x1, float y1, float z) {
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
}
}  // namespace

void dessiner(const vignette_pkg::vignette& v, float x, float y, float z, float cote) {
    // Empty thumbnails and the selection pass draw nothing.
    if (v.est_vide() || scene_pkg::obtenir_mode_de_rendu_courant() != GL_RENDER) return;
    gestionnaire_texture_pkg::appliquer_textures(gestionnaire_texture_pkg::obtenir_textures(), "reset");
    const float demi = cote / 2.0f;
    // The border is 1/24 of the side, and pas is the width of one cell inside it. For example,
    // cote 24 with a 10-cell grid gives a border of 1 and a pas of 2.2.
    const float bord = cote / 24.0f;
    const float pas = (cote - 2.0f * bord) / static_cast<float>(v.cote);
    const float gauche = x - demi + bord;
    const float bas = y - demi + bord;
    glBegin(GL_QUADS);
    glColor3f(0.45f, 0.55f, 0.75f);
    rectangle(x - demi, y - demi, x + demi, y + demi, z);
    glColor3f(0.06f, 0.08f, 0.14f);
    // Frame, inner square, palette background and bands rise by 0.001, 0.0015 and 0.002 in z, so
    // each layer lies in front of the previous one.
    rectangle(gauche, bas, x + demi - bord, y + demi - bord, z + 0.001f);
    // Grille en couleurs : chaque bande a la couleur de ses cases, le fond celle de la palette s'il en a une.
    const bool en_couleurs = !v.palette.est_vide();
    if (const auto fond = v.palette.fond()) {
        glColor3ub(fond->r, fond->g, fond->b);
        rectangle(gauche, bas, x + demi - bord, y + demi - bord, z + 0.0015f);
    }
    glColor3f(0.55f, 0.85f, 1.0f);
    for (int cy = 1; cy <= v.cote; ++cy) {
        const float y0 = bas + pas * static_cast<float>(cy - 1);
        // cx advances inside the loop, either by one or past a whole run.
        for (int cx = 1; cx <= v.cote;) {
            if (!v.peinte(cx, cy)) {
                ++cx;
                continue;
            }
            const int debut = cx, couleur = v.couleur(cx, cy);
            if (en_couleurs && v.palette.contient(couleur)) {
                const palette_pkg::rgb c = v.palette.couleur(couleur);
                glColor3ub(c.r, c.g, c.b);
            } else {
                glColor3f(0.55f, 0.85f, 1.0f);
            }
            while (cx <= v.cote && v.peinte(cx, cy) && v.couleur(cx, cy) == couleur) ++cx;
            // The run spans cells debut to cx − 1, that is, from offset debut − 1 to cx − 1 in
            // cell widths.
            rectangle(gauche + pas * static_cast<float>(debut - 1), y0, gauche + pas * static_cast<float>(cx - 1),
                      y0 + pas, z + 0.002f);
        }
    }
    glEnd();
    // Restores white so that later drawing is not tinted.
    glColor3f(1.0f, 1.0f, 1.0f);
}

}  // namespace vignette_3d_pkg
