// Coupes de variance et k-moyennes sur l'histogramme des couleurs d'une image.
#include "quantification_pkg.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace quantification_pkg {

using palette_pkg::rgb;

namespace {

constexpr int PASSES_K_MOYENNES = 8;
// Deux couleurs plus proches que cela (distance dans l'espace RGB) se confondent sur une tuile : le joueur ne
// pourrait pas les distinguer, elles ne font qu'une couleur de la grille.
constexpr long long ECART_DISCERNABLE = 30;

int composante(const rgb& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

long long distance2(const rgb& a, const rgb& b) {
    long long d = 0;
    for (int k = 0; k < 3; ++k)
        d += static_cast<long long>(composante(a, k) - composante(b, k)) * (composante(a, k) - composante(b, k));
    return d;
}

bool avant(const rgb& a, const rgb& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); }

// Une boîte : un morceau [debut, fin) de l'histogramme, et l'erreur de la remplacer par sa moyenne.
struct boite {
    std::size_t debut, fin;
    double erreur = 0.0;
};

// Somme des pixels, de leurs composantes et de leurs carrés : l'erreur d'un morceau s'en déduit.
struct sommes {
    double pixels = 0.0, carres = 0.0;
    std::array<double, 3> composantes{};

    void ajouter(const teinte& t, double signe = 1.0) {
        const double n = signe * static_cast<double>(t.pixels);
        pixels += n;
        for (int k = 0; k < 3; ++k) {
            composantes[static_cast<std::size_t>(k)] += n * composante(t.couleur, k);
            carres += n * composante(t.couleur, k) * composante(t.couleur, k);
        }
    }
    // Somme des carrés des écarts à la moyenne, pondérée par les pixels.
    double erreur() const {
        if (pixels <= 0.0) return 0.0;
        double e = carres;
        for (const double c : composantes) e -= c * c / pixels;
        return std::max(0.0, e);
    }
};

double erreur(const std::vector<teinte>& h, std::size_t debut, std::size_t fin) {
    sommes s;
    for (std::size_t i = debut; i < fin; ++i) s.ajouter(h[i]);
    return s.erreur();
}

void ranger_selon(std::vector<teinte>& h, const boite& b, int axe) {
    std::sort(h.begin() + static_cast<long>(b.debut), h.begin() + static_cast<long>(b.fin),
              [axe](const teinte& x, const teinte& y) {
                  const int cx = composante(x.couleur, axe), cy = composante(y.couleur, axe);
                  return cx != cy ? cx < cy : avant(x.couleur, y.couleur);
              });
}

// Coupe la boîte là où la somme des erreurs des deux moitiés est la plus faible, sur la composante qui s'y prête
// le mieux : deux groupes de couleurs distincts se séparent entre eux, jamais en leur milieu.
std::size_t couper(std::vector<teinte>& h, const boite& b) {
    double meilleure = -1.0;
    int meilleur_axe = 0;
    std::size_t coupure = b.debut + 1;
    for (int axe = 0; axe < 3; ++axe) {
        ranger_selon(h, b, axe);
        sommes gauche, droite;
        for (std::size_t i = b.debut; i < b.fin; ++i) droite.ajouter(h[i]);
        for (std::size_t i = b.debut; i + 1 < b.fin; ++i) {
            gauche.ajouter(h[i]);
            droite.ajouter(h[i], -1.0);
            // Deux couleurs de même composante restent ensemble : la coupure passe entre deux valeurs.
            if (composante(h[i].couleur, axe) == composante(h[i + 1].couleur, axe)) continue;
            const double e = gauche.erreur() + droite.erreur();
            if (meilleure < 0.0 || e < meilleure) meilleure = e, meilleur_axe = axe, coupure = i + 1;
        }
    }
    ranger_selon(h, b, meilleur_axe);
    return coupure;
}

// Moyenne des couleurs pondérée par leurs pixels, arrondie.
rgb moyenne(const std::vector<teinte>& h, const std::vector<std::size_t>& membres) {
    sommes s;
    for (const std::size_t i : membres) s.ajouter(h[i]);
    const auto octet = [&](int k) {
        return static_cast<std::uint8_t>(std::lround(s.composantes[static_cast<std::size_t>(k)] / s.pixels));
    };
    return {octet(0), octet(1), octet(2)};
}

std::vector<rgb> coupes(std::vector<teinte>& h, int n) {
    std::vector<boite> boites{{0, h.size(), erreur(h, 0, h.size())}};
    while (static_cast<int>(boites.size()) < n) {
        // La boîte à la plus grande erreur ; à égalité, la première.
        auto choisie = boites.end();
        for (auto b = boites.begin(); b != boites.end(); ++b) {
            if (b->fin - b->debut >= 2 && b->erreur > 0.0 && (choisie == boites.end() || b->erreur > choisie->erreur))
                choisie = b;
        }
        if (choisie == boites.end()) break;
        const std::size_t coupure = couper(h, *choisie);
        const boite haute{coupure, choisie->fin, erreur(h, coupure, choisie->fin)};
        choisie->fin = coupure;
        choisie->erreur = erreur(h, choisie->debut, coupure);
        boites.push_back(haute);
    }
    std::vector<rgb> centres;
    for (const boite& b : boites) {
        std::vector<std::size_t> membres;
        for (std::size_t i = b.debut; i < b.fin; ++i) membres.push_back(i);
        centres.push_back(moyenne(h, membres));
    }
    return centres;
}

// Regroupe les couleurs indiscernables autour des plus employées : chaque groupe devient sa couleur moyenne, avec
// tous ses pixels.
std::vector<teinte> confondre_les_proches(const std::vector<teinte>& h) {
    std::vector<std::size_t> ordre(h.size());
    for (std::size_t i = 0; i < h.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return h[a].pixels > h[b].pixels; });
    std::vector<std::vector<std::size_t>> groupes;
    for (const std::size_t i : ordre) {
        const auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const std::vector<std::size_t>& g) {
            return distance2(h[g.front()].couleur, h[i].couleur) < ECART_DISCERNABLE * ECART_DISCERNABLE;
        });
        if (groupe == groupes.end()) {
            groupes.push_back({i});
        } else {
            groupe->push_back(i);
        }
    }
    std::vector<teinte> r;
    for (const auto& g : groupes) {
        long long pixels = 0;
        for (const std::size_t i : g) pixels += h[i].pixels;
        r.push_back({moyenne(h, g), pixels});
    }
    std::sort(r.begin(), r.end(), [](const teinte& a, const teinte& b) { return avant(a.couleur, b.couleur); });
    return r;
}

}  // namespace

std::size_t plus_proche(const std::vector<rgb>& palette, const rgb& c) {
    std::size_t meilleure = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (distance2(palette[i], c) < distance2(palette[meilleure], c)) meilleure = i;
    }
    return meilleure;
}

std::vector<rgb> reduire(std::vector<teinte> h, int n) {
    // Rangé par couleur : l'ordre d'arrivée ne change rien.
    std::sort(h.begin(), h.end(), [](const teinte& a, const teinte& b) { return avant(a.couleur, b.couleur); });
    h = confondre_les_proches(h);
    if (static_cast<int>(h.size()) <= n) {
        std::vector<rgb> propres;
        for (const teinte& t : h) propres.push_back(t.couleur);
        return propres;
    }
    std::vector<rgb> centres = coupes(h, n);
    // Les k-moyennes rapprochent chaque centre des couleurs qui lui reviennent ; un centre sans couleur reste.
    for (int passe = 0; passe < PASSES_K_MOYENNES; ++passe) {
        std::vector<std::vector<std::size_t>> groupes(centres.size());
        for (std::size_t i = 0; i < h.size(); ++i) groupes[plus_proche(centres, h[i].couleur)].push_back(i);
        std::vector<rgb> nouveaux = centres;
        for (std::size_t g = 0; g < groupes.size(); ++g) {
            if (!groupes[g].empty()) nouveaux[g] = moyenne(h, groupes[g]);
        }
        if (nouveaux == centres) break;
        centres = std::move(nouveaux);
    }
    return centres;
}

}  // namespace quantification_pkg
