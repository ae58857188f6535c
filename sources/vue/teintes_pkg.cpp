// Encre, trait et symboles des couleurs.
#include "teintes_pkg.hpp"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace teintes_pkg {

namespace {

// Colour-blind mode, read through symboles_montres; off until montrer_symboles turns it on.
bool symboles = false;

constexpr double seuil_encre = 0.179;

// Moves one channel toward cible by the fraction part, rounded. For example, depuis 100, cible 255
// and part 0.5 give 100 + 77.5, which lround makes 178. With part between 0 and 1 the result stays
// between depuis and cible, so it fits a byte.
std::uint8_t vers(std::uint8_t depuis, int cible, float part) {
    return static_cast<std::uint8_t>(std::lround(depuis + (cible - depuis) * part));
}

// Les symboles se dessinent dans un carré −1 .. 1, posé en (x, y) et réduit à d.
struct pinceau {
    // Centre (x, y) and scale d applied to every unit-square coordinate.
    float x, y, d;
    void point(float u, float v) const { glVertex3f(x + u * d, y + v * d, 0.0f); }
    void triangle(float u1, float v1, float u2, float v2, float u3, float v3) const {
        point(u1, v1);
        point(u2, v2);
        point(u3, v3);
    }
    // Two triangles sharing the diagonal from (u0, v0) to (u1, v1).
    void rectangle(float u0, float v0, float u1, float v1) const {
        triangle(u0, v0, u1, v0, u1, v1);
        triangle(u0, v0, u1, v1, u0, v1);
    }
    // Couronne entre les rayons r0 et r1, de l'angle a0 à a1 ; r0 nul : un secteur plein.
    void couronne(float r0, float r1, float a0, float a1) const {
        // Each arc is cut into 16 steps, so a full turn is a 16-sided polygon.
        constexpr int pas = 16;
        for (int k = 0; k < pas; ++k) {
            const float t0 = a0 + (a1 - a0) * static_cast<float>(k) / pas;
            const float t1 = a0 + (a1 - a0) * static_cast<float>(k + 1) / pas;
            const float c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
            triangle(r0 * c0, r0 * s0, r1 * c0, r1 * s0, r1 * c1, r1 * s1);
            // With r0 zero the inner edge collapses to the centre, so one triangle per step is
            // enough.
            if (r0 > 0.0f) triangle(r0 * c0, r0 * s0, r1 * c1, r1 * s1, r0 * c1, r0 * s1);
        }
    }
    // Barre de demi-largeur l entre deux points ; sens direct, comme toute face vue (les faces cachées sont ôtées).
    void barre(float u0, float v0, float u1, float v1, float l) const {
        const float du = u1 - u0, dv = v1 - v0;
        const float n = std::hypot(du, dv);
        // The unit perpendicular (−dv, du), scaled to the half-width l, offsets both ends to
        // either side of the bar.
        const float nu = -dv / n * l, nv = du / n * l;
        triangle(u0 - nu, v0 - nv, u1 - nu, v1 - nv, u1 + nu, v1 + nv);
        triangle(u0 - nu, v0 - nv, u1 + nu, v1 + nv, u0 + nu, v0 + nv);
    }
};

constexpr float tour = 2.0f * std::numbers::pi_v<float>;

} // namespace

// Strictly below the threshold: a background exactly at 0.179 gets dark ink.
bool encre_claire(const palette_pkg::rgb& fond) { return palette_pkg::luminance(fond) < seuil_encre; }

affichage_texte_pkg::couleur_texte encre(const palette_pkg::rgb& fond) {
    return encre_claire(fond) ? affichage_texte_pkg::blanc : affichage_texte_pkg::noir;
}

palette_pkg::rgb encre_rgb(const palette_pkg::rgb& fond) {
    return encre_claire(fond) ? palette_pkg::rgb{255, 255, 255} : palette_pkg::rgb{0, 0, 0};
}

// Each channel goes halfway toward white or black, the same side as the ink. For example, a
// channel of 100 heading to black becomes 50.
palette_pkg::rgb trait(const palette_pkg::rgb& fond) {
    const int cible = encre_claire(fond) ? 255 : 0;
    constexpr float part = 0.5f;
    return {vers(fond.r, cible, part), vers(fond.g, cible, part), vers(fond.b, cible, part)};
}

void montrer_symboles(bool oui) { symboles = oui; }
bool symboles_montres() { return symboles; }

// Each case draws a fixed shape in the unit square. Indices outside 1 to 12 fall to default and
// emit no vertices.
void tracer_symbole(int indice, float x, float y, float d) {
    const pinceau p{x, y, d};
    switch (indice) {
    case 1: p.couronne(0.0f, 0.9f, 0.0f, tour); break;
    case 2: p.rectangle(-0.75f, -0.75f, 0.75f, 0.75f); break;
    case 3: p.triangle(-0.9f, -0.75f, 0.9f, -0.75f, 0.0f, 0.9f); break;
    case 4:
        p.triangle(0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
        p.triangle(0.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f);
        break;
    case 5:
        p.rectangle(-0.25f, -0.95f, 0.25f, 0.95f);
        p.rectangle(-0.95f, -0.25f, 0.95f, 0.25f);
        break;
    case 6: p.triangle(-0.9f, 0.75f, 0.0f, -0.9f, 0.9f, 0.75f); break;
    case 7: p.rectangle(-0.95f, -0.35f, 0.95f, 0.35f); break;
    case 8:
        p.barre(-0.8f, -0.8f, 0.8f, 0.8f, 0.22f);
        p.barre(-0.8f, 0.8f, 0.8f, -0.8f, 0.22f);
        break;
    case 9: p.couronne(0.5f, 0.95f, 0.0f, tour); break;
    case 10:
        p.rectangle(-0.9f, -0.9f, -0.15f, -0.15f);
        p.rectangle(0.15f, 0.15f, 0.9f, 0.9f);
        break;
    case 11:
        p.couronne(0.0f, 0.95f, 0.0f, tour / 2.0f);
        p.rectangle(-0.95f, -0.3f, 0.95f, 0.0f);
        break;
    case 12:
        p.rectangle(-0.9f, -0.9f, 0.9f, -0.55f);
        p.rectangle(-0.9f, 0.55f, 0.9f, 0.9f);
        p.rectangle(-0.9f, -0.55f, -0.55f, 0.55f);
        p.rectangle(0.55f, -0.55f, 0.9f, 0.55f);
        break;
    default: break;
    }
}

} // namespace teintes_pkg
