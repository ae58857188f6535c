// Projection d'une grille : matrices inversées, rayon du pixel, plan de la grille.
#include "projection_grille_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace projection_grille_pkg {

namespace {
using matrice = std::array<double, 16>;
using vecteur = std::array<double, 4>;

// Colonne par colonne, comme OpenGL : élément (ligne l, colonne c) en c × 4 + l.
matrice produit(const matrice& a, const matrice& b) {
    // Column-major product r = a × b: element (l, c) sums a(l, k) · b(k, c). So produit(P, M)
    // applies M first and then P.
    matrice r{};
    for (int c = 0; c < 4; ++c) {
        for (int l = 0; l < 4; ++l) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) {
                s += a[static_cast<std::size_t>(k * 4 + l)] * b[static_cast<std::size_t>(c * 4 + k)];
            }
            r[static_cast<std::size_t>(c * 4 + l)] = s;
        }
    }
    return r;
}

// Multiplies m by v taken as a column vector.
vecteur appliquer(const matrice& m, const vecteur& v) {
    vecteur r{};
    for (int l = 0; l < 4; ++l) {
        double s = 0.0;
        for (int k = 0; k < 4; ++k) s += m[static_cast<std::size_t>(k * 4 + l)] * v[static_cast<std::size_t>(k)];
        r[static_cast<std::size_t>(l)] = s;
    }
    return r;
}

// Élimination de Gauss avec pivot partiel ; aucune inverse pour une matrice singulière.
std::optional<matrice> inverse(const matrice& m) {
    // Augmented rows [m | I], with row l read from the column-major layout of m.
    double a[4][8];
    for (int l = 0; l < 4; ++l) {
        for (int c = 0; c < 4; ++c) {
            a[l][c] = m[static_cast<std::size_t>(c * 4 + l)];
            a[l][c + 4] = l == c ? 1.0 : 0.0;
        }
    }
    // For each column, the row with the largest absolute value at or below the diagonal becomes
    // the pivot. Its row is scaled to put 1 on the diagonal, and the column is cleared from every
    // other row. The left half ends as the identity and the right half as the inverse.
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int l = c + 1; l < 4; ++l) {
            if (std::abs(a[l][c]) > std::abs(a[pivot][c])) pivot = l;
        }
        if (std::abs(a[pivot][c]) < 1e-300) return std::nullopt;
        std::swap(a[c], a[pivot]);
        const double d = a[c][c];
        for (double& v : a[c]) v /= d;
        for (int l = 0; l < 4; ++l) {
            if (l == c) continue;
            const double f = a[l][c];
            for (int k = 0; k < 8; ++k) a[l][k] -= f * a[c][k];
        }
    }
    // Copies the right half back into column-major order.
    matrice r{};
    for (int l = 0; l < 4; ++l) {
        for (int c = 0; c < 4; ++c) r[static_cast<std::size_t>(c * 4 + l)] = a[l][c + 4];
    }
    return r;
}

// Point du repère au pixel (x, y) et à la profondeur z des coordonnées normalisées (−1 proche, 1 lointain).
std::optional<std::array<double, 3>> depuis_fenetre(const matrice& inv, const transformation& t, double x, double y,
                                                   double z) {
    const auto& f = t.fenetre;
    // Pixel to normalised coordinates: x = f[0] maps to -1 and f[0] + f[2] maps to 1. With a
    // viewport of 0, 0, 800, 600, pixel x 400 maps to 0.
    const vecteur ndc{2.0 * (x - f[0]) / f[2] - 1.0, 2.0 * (y - f[1]) / f[3] - 1.0, z, 1.0};
    const vecteur p = appliquer(inv, ndc);
    // A w of zero would put the point at infinity, so no point is returned.
    if (std::abs(p[3]) < 1e-300) return std::nullopt;
    return std::array<double, 3>{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

// Follows the pixel's ray from the near plane to the far plane and finds where the model frame's z
// crosses 0. Solving proche.z + s·(lointain.z − proche.z) = 0 gives s = proche.z / dz. With
// proche.z = 4 and lointain.z = −6, s = 0.4. An s outside 0 to 1 means the plane lies outside the
// visible depth range, and a near-zero dz means the ray runs parallel to the plane.
std::optional<std::array<double, 2>> intersection(const std::optional<matrice>& inv, const transformation& t, double x,
                                                  double y) {
    if (!inv || t.fenetre[2] <= 0 || t.fenetre[3] <= 0) return std::nullopt;
    const auto proche = depuis_fenetre(*inv, t, x, y, -1.0);
    const auto lointain = depuis_fenetre(*inv, t, x, y, 1.0);
    if (!proche || !lointain) return std::nullopt;
    const double dz = (*proche)[2] - (*lointain)[2];
    if (std::abs(dz) < 1e-12) return std::nullopt;
    const double s = (*proche)[2] / dz;
    if (s < 0.0 || s > 1.0) return std::nullopt;
    return std::array<double, 2>{(*proche)[0] + s * ((*lointain)[0] - (*proche)[0]),
                                 (*proche)[1] + s * ((*lointain)[1] - (*proche)[1])};
}

// Inverts projection × modelview, which maps model points to clip space, so the result takes
// normalised coordinates back to the model frame.
std::optional<matrice> inverse_de(const transformation& t) { return inverse(produit(t.projection, t.modele)); }

// Rang (1 à côté) de la case qui contient l'abscisse u du repère, hors de la grille possible.
int rang(double u, int cote) { return static_cast<int>(std::floor(u + static_cast<double>(cote) / 2.0)) + 1; }
} // namespace

// Reads the matrices and viewport current in OpenGL, so it gives the grid's frame only when called
// while the grid's transform is in place.
transformation transformation_courante() {
    transformation t;
    glGetDoublev(GL_MODELVIEW_MATRIX, t.modele.data());
    glGetDoublev(GL_PROJECTION_MATRIX, t.projection.data());
    glGetIntegerv(GL_VIEWPORT, t.fenetre.data());
    return t;
}

std::optional<std::array<double, 2>> point_du_plan(const transformation& t, double x, double y) {
    return intersection(inverse_de(t), t, x, y);
}

// Cells have unit side and the grid is centred on the origin, so rang maps [−cote/2, cote/2) onto
// 1..cote. With cote 4, u = −1.7 gives floor(0.3) + 1 = 1 and u = 1.99 gives 4. Any rank outside
// the grid gives no cell.
std::optional<case_simple_pkg::coordonnees> case_sous_pixel(const transformation& t, int cote, double x, double y) {
    const auto p = point_du_plan(t, x, y);
    if (!p) return std::nullopt;
    const case_simple_pkg::coordonnees c{rang((*p)[0], cote), rang((*p)[1], cote)};
    if (c.x < 1 || c.x > cote || c.y < 1 || c.y > cote) return std::nullopt;
    return c;
}

// Casts rays through the four viewport corners. If any ray misses the plane, the whole grid is
// returned; otherwise the bounding box of the hit points, clamped to 1..cote, is returned.
plage cases_vues(const transformation& t, int cote) {
    const plage toute{1, cote, 1, cote};
    const std::optional<matrice> inv = inverse_de(t);
    const auto& f = t.fenetre;
    // Start at ±HUGE_VAL so the first corner sets both bounds of each axis.
    double u_min = HUGE_VAL, u_max = -HUGE_VAL, v_min = HUGE_VAL, v_max = -HUGE_VAL;
    for (const double x : {static_cast<double>(f[0]), static_cast<double>(f[0] + f[2])}) {
        for (const double y : {static_cast<double>(f[1]), static_cast<double>(f[1] + f[3])}) {
            const auto p = intersection(inv, t, x, y);
            if (!p) return toute;
            u_min = std::min(u_min, (*p)[0]);
            u_max = std::max(u_max, (*p)[0]);
            v_min = std::min(v_min, (*p)[1]);
            v_max = std::max(v_max, (*p)[1]);
        }
    }
    // Les coins d'un quadrilatère vu en entier bornent tout ce qu'il montre du plan.
    return {std::max(1, rang(u_min, cote)), std::min(cote, rang(u_max, cote)), std::max(1, rang(v_min, cote)),
            std::min(cote, rang(v_max, cote))};
}

// Screen length in pixels of one unit along the model's x axis. It projects (0,0,0) and (1,0,0),
// scales normalised coordinates by half the viewport size, and measures the distance. It returns 0
// when either point is behind the eye (w ≤ 0).
double pixels_par_case(const transformation& t) {
    const matrice m = produit(t.projection, t.modele);
    const auto fenetre = [&](double u) -> std::optional<std::array<double, 2>> {
        const vecteur p = appliquer(m, {u, 0.0, 0.0, 1.0});
        if (p[3] <= 0.0) return std::nullopt;
        // The viewport offset is left out because only the difference of the two points is used.
        return std::array<double, 2>{p[0] / p[3] * t.fenetre[2] / 2.0, p[1] / p[3] * t.fenetre[3] / 2.0};
    };
    const auto a = fenetre(0.0);
    const auto b = fenetre(1.0);
    if (!a || !b) return 0.0;
    return std::hypot((*b)[0] - (*a)[0], (*b)[1] - (*a)[1]);
}

} // namespace projection_grille_pkg
