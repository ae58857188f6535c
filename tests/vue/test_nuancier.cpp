// Nuancier de l'éditeur et encre des couleurs, sans fenêtre : touches des pastilles, palettes offertes, couleurs que
// les daltonismes courants ne confondent pas, chiffre lisible.
#include "nuancier_3d_pkg.hpp"
#include "teintes_pkg.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using palette_pkg::rgb;

TEST(Nuancier, LaRangeeDesChiffresDonneLesDouzeEmplacements) {
    const std::string rangee = "1234567890-=";
    for (std::size_t i = 0; i < rangee.size(); ++i) {
        EXPECT_EQ(nuancier_3d_pkg::emplacement_de_touche(rangee[i]), static_cast<int>(i)) << rangee[i];
    }
    for (const int autre : {int{'a'}, int{'c'}, int{' '}, 0, 256 + '1', -1}) {
        EXPECT_FALSE(nuancier_3d_pkg::emplacement_de_touche(autre).has_value()) << autre;
    }
}

// Couleur vue par un daltonien (Machado, Oliveira et Fernandes 2009, sévérité entière), en L*a*b*.
using matrice = std::array<std::array<double, 3>, 3>;
const std::array<std::pair<const char*, matrice>, 3> deficiences{{
    {"protanopie",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutéranopie",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopie",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

std::array<double, 3> lab_vu(const rgb& c, const matrice& m) {
    const auto lineaire = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const std::array<double, 3> l{lineaire(c.r), lineaire(c.g), lineaire(c.b)};
    std::array<double, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) v[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    const double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Deux couleurs de la palette pour daltoniens, fond compris, restent à plus de 15 (écart L*a*b*) l'une de l'autre
// sous chacune des trois déficiences ; la palette ordinaire, elle, en confond (un rouge et un vert sous la
// deutéranopie), ce que le mode corrige.
TEST(Nuancier, LaPaletteDesDaltoniensNeConfondAucunePaireSousLesTroisDeficiences) {
    const auto ecart_minimal = [](const palette_pkg::palette& p, const matrice& m) {
        std::vector<rgb> couleurs{*p.fond()};
        for (const int i : p.indices()) couleurs.push_back(p.couleur(i));
        double minimum = 1e9;
        for (std::size_t i = 0; i < couleurs.size(); ++i) {
            for (std::size_t j = i + 1; j < couleurs.size(); ++j) {
                const auto a = lab_vu(couleurs[i], m), b = lab_vu(couleurs[j], m);
                minimum = std::min(minimum, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
            }
        }
        return minimum;
    };
    const palette_pkg::palette daltoniens = nuancier_3d_pkg::palette_offerte(true);
    const palette_pkg::palette ordinaire = nuancier_3d_pkg::palette_offerte(false);
    ASSERT_TRUE(daltoniens.fond() && ordinaire.fond());
    EXPECT_GE(daltoniens.nombre(), 8);
    EXPECT_LE(ordinaire.nombre() + 2, nuancier_3d_pkg::EMPLACEMENTS) << "gomme et couleur de base comprises";
    for (const auto& [nom, m] : deficiences) EXPECT_GT(ecart_minimal(daltoniens, m), 15.0) << nom;
    EXPECT_LT(ecart_minimal(ordinaire, deficiences[1].second), 15.0);
}

// Le chiffre d'une terminale : noir sur une couleur claire, blanc sur une sombre, le plus lisible des deux (les deux
// contrastes s'égalent entre les gris 0x75 et 0x76).
TEST(Teintes, LeChiffreEstNoirSurLeClairEtBlancSurLeSombre) {
    struct cas {
        rgb fond;
        bool blanc;
    };
    const cas table[] = {{{255, 255, 255}, false}, {{0, 0, 0}, true},       {{0xF2, 0xC9, 0x4C}, false},
                         {{0x1D, 0x35, 0x57}, true}, {{0xD6, 0x28, 0x28}, true}, {{0x56, 0xB4, 0xE9}, false},
                         {{0x75, 0x75, 0x75}, true}, {{0x76, 0x76, 0x76}, false}};
    for (const cas& c : table) {
        EXPECT_EQ(teintes_pkg::encre(c.fond).r == 255, c.blanc) << palette_pkg::ecrire_rgb(c.fond);
    }
}

} // namespace
