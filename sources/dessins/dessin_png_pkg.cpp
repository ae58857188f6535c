// Lecture d'un dessin PNG.
//
// Une image dont chaque pixel opaque (alpha d'au moins 128) est un gris, ses trois composantes à au plus 32 l'une
// de l'autre, est en noir et blanc : un pixel est peint quand il est opaque et plus sombre que le gris moyen
// (luminance 0,299 R + 0,587 G + 0,114 B sous 128). Toute autre image, ou toute image quand le nombre de couleurs
// est imposé, est en couleurs : les couleurs des pixels opaques sont réduites à une palette (quantification_pkg.hpp).
// Le fond est la transparence si l'image a un pixel transparent ; sinon, c'est la plus claire des couleurs de la
// palette, qui devient le fond de la grille. Chaque autre pixel prend la couleur la plus proche de la palette.
#include "dessin_png_pkg.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include <SDL_image.h>

#include "entetes_media_pkg.hpp"
#include "lecture_dessin_pkg.hpp"
#include "quantification_pkg.hpp"

namespace dessin_png_pkg {

using dessin_pkg::dessin_peint;
using lecture_dessin_pkg::dessin_invalide;
using lecture_dessin_pkg::verifier_cote;

namespace {

constexpr int ECART_GRIS = 32;

struct liberer_surface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using surface = std::unique_ptr<SDL_Surface, liberer_surface>;

// Parcourt les pixels de l'image RGBA : f(pixel, rang de sa case dans le dessin).
template <typename Fonction>
void pour_chaque_pixel(const SDL_Surface& rgba, int cote, Fonction f) {
    for (int ligne = 0; ligne < rgba.h; ++ligne) {
        const auto* pixels = static_cast<const unsigned char*>(rgba.pixels) + ligne * rgba.pitch;
        for (int colonne = 0; colonne < rgba.w; ++colonne) {
            // Posée depuis le coin haut gauche : la ligne du haut de l'image est la ligne y = cote.
            f(pixels + 4 * colonne, static_cast<std::size_t>(colonne * cote + (cote - 1 - ligne)));
        }
    }
}

bool opaque(const unsigned char* p) { return p[3] >= 128; }

bool tout_en_gris(const SDL_Surface& rgba, int cote) {
    bool gris = true;
    pour_chaque_pixel(rgba, cote, [&](const unsigned char* p, std::size_t) {
        if (opaque(p) && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > ECART_GRIS) gris = false;
    });
    return gris;
}

void peindre_en_noir_et_blanc(dessin_peint& d, const SDL_Surface& rgba) {
    pour_chaque_pixel(rgba, d.cote, [&](const unsigned char* p, std::size_t i) {
        const double luminance = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        d.cases[i] = opaque(p) && luminance < 128.0;
    });
}

void peindre_en_couleurs(dessin_peint& d, const SDL_Surface& rgba, int couleurs_max) {
    using palette_pkg::rgb;
    const auto cle = [](const unsigned char* p) { return std::tuple{p[0], p[1], p[2]}; };
    std::map<std::tuple<unsigned char, unsigned char, unsigned char>, long long> pixels_par_couleur;
    bool transparence = false;
    pour_chaque_pixel(rgba, d.cote, [&](const unsigned char* p, std::size_t) {
        if (opaque(p))
            ++pixels_par_couleur[cle(p)];
        else
            transparence = true;
    });
    std::vector<quantification_pkg::teinte> histogramme;
    for (const auto& [c, n] : pixels_par_couleur)
        histogramme.push_back({{std::get<0>(c), std::get<1>(c), std::get<2>(c)}, n});
    // Sans transparence, le fond est l'une des couleurs réduites : une place de plus.
    const std::vector<rgb> centres = quantification_pkg::reduire(histogramme, couleurs_max + (transparence ? 0 : 1));
    std::map<std::tuple<unsigned char, unsigned char, unsigned char>, std::size_t> centre_de;
    std::vector<long long> pixels_du_centre(centres.size(), 0);
    for (const auto& t : histogramme) {
        const std::size_t c = quantification_pkg::plus_proche(centres, t.couleur);
        centre_de[{t.couleur.r, t.couleur.g, t.couleur.b}] = c;
        pixels_du_centre[c] += t.pixels;
    }
    std::optional<std::size_t> fond;
    for (std::size_t c = 0; c < centres.size() && !transparence; ++c) {
        if (pixels_du_centre[c] > 0 &&
            (!fond || palette_pkg::luminance(centres[c]) > palette_pkg::luminance(centres[*fond])))
            fond = c;
    }
    // Indices de la palette : les couleurs peintes des plus employées aux moins, à égalité par valeur.
    std::vector<std::size_t> peintes;
    for (std::size_t c = 0; c < centres.size(); ++c) {
        if (pixels_du_centre[c] > 0 && c != fond) peintes.push_back(c);
    }
    std::sort(peintes.begin(), peintes.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(pixels_du_centre[b], centres[a].r, centres[a].g, centres[a].b) <
               std::tie(pixels_du_centre[a], centres[b].r, centres[b].g, centres[b].b);
    });
    std::vector<int> indice_du_centre(centres.size(), 0);
    for (std::size_t k = 0; k < peintes.size(); ++k) {
        indice_du_centre[peintes[k]] = static_cast<int>(k + 1);
        d.palette.definir(static_cast<int>(k + 1), centres[peintes[k]]);
    }
    if (fond) d.palette.definir_fond(centres[*fond]);
    d.couleurs.assign(d.cases.size(), 0);
    pour_chaque_pixel(rgba, d.cote, [&](const unsigned char* p, std::size_t i) {
        if (!opaque(p)) return;
        d.couleurs[i] = indice_du_centre[centre_de.at(cle(p))];
        d.cases[i] = d.couleurs[i] > 0;
    });
}

}  // namespace

dessin_peint lire_png(const std::string& contenu, const std::string& fichier, std::optional<int> couleurs_max) {
    // La règle du côté s'applique à l'en-tête, avant de décoder : une image qui annonce 65535 × 65535 pixels
    // demanderait 17 Go.
    const auto taille = entetes_media_pkg::dimensions_png(contenu);
    if (!taille) throw dessin_invalide(fichier + " : en-tête PNG illisible");
    if (std::max(taille->largeur, taille->hauteur) > static_cast<std::uint32_t>(lecture_dessin_pkg::COTE_MAXIMAL)) {
        throw dessin_invalide(fichier + " : image de " + std::to_string(taille->largeur) + " × " +
                              std::to_string(taille->hauteur) + " pixels, côté hors de 2 à " +
                              std::to_string(lecture_dessin_pkg::COTE_MAXIMAL));
    }
    SDL_RWops* flux = SDL_RWFromConstMem(contenu.data(), static_cast<int>(contenu.size()));
    const surface brute(flux != nullptr ? IMG_LoadPNG_RW(flux) : nullptr);
    if (flux != nullptr) SDL_RWclose(flux);
    if (!brute) throw dessin_invalide(fichier + " : image illisible (" + IMG_GetError() + ")");
    const surface rgba(SDL_ConvertSurfaceFormat(brute.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw dessin_invalide(fichier + " : conversion impossible (" + SDL_GetError() + ")");
    const int cote = std::max(rgba->w, rgba->h);
    verifier_cote(cote, fichier);
    dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), false)};
    if (!couleurs_max && tout_en_gris(*rgba, cote))
        peindre_en_noir_et_blanc(d, *rgba);
    else
        peindre_en_couleurs(d, *rgba, couleurs_max.value_or(palette_pkg::COULEURS_MAX));
    return d;
}

}  // namespace dessin_png_pkg
