// Palette : lecture et écriture des couleurs "#RRGGBB", fichier XML.
#include "palette_pkg.hpp"

#include <cmath>
#include <stdexcept>

#include "fichier_xml_pkg.hpp"

namespace palette_pkg {

namespace {

int chiffre_hexa(char c) {
    // Returns -1 for any character that is not a hexadecimal digit, and the caller rejects the
    // whole text on that value.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

double lineaire(std::uint8_t v) {
    const double c = v / 255.0;
    // Converts an sRGB channel to linear light: a straight segment at or below 0.04045, and the
    // power 2.4 curve above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::size_t rang(int indice) {
    // Colour indices 1..12 map to slots 0..11; anything else throws.
    if (indice < 1 || indice > COULEURS_MAX) throw std::out_of_range("palette : indice " + std::to_string(indice));
    return static_cast<std::size_t>(indice - 1);
}

}  // namespace

std::optional<rgb> lire_rgb(std::string_view texte) {
    // Exactly seven characters with a leading '#'. Example: "#FF8000" gives 255, 128, 0, while
    // "#F80" is refused by its length.
    if (texte.size() != 7 || texte[0] != '#') return std::nullopt;
    std::uint8_t octets[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const int fort = chiffre_hexa(texte[1 + 2 * i]), faible = chiffre_hexa(texte[2 + 2 * i]);
        if (fort < 0 || faible < 0) return std::nullopt;
        octets[i] = static_cast<std::uint8_t>(fort * 16 + faible);
    }
    return rgb{octets[0], octets[1], octets[2]};
}

std::string ecrire_rgb(const rgb& c) {
    static constexpr char HEXA[] = "0123456789ABCDEF";
    std::string s = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        // Uppercase digits are written, so lire_rgb reads the result back to the same colour.
        s += HEXA[v / 16];
        s += HEXA[v % 16];
    }
    return s;
}

// The weights apply to the linearised channels, so white gives 1 and black gives 0.
double luminance(const rgb& c) { return 0.2126 * lineaire(c.r) + 0.7152 * lineaire(c.g) + 0.0722 * lineaire(c.b); }

int palette::nombre() const {
    int n = 0;
    for (const auto& c : couleurs_) n += c.has_value();
    return n;
}

bool palette::contient(int indice) const {
    // An index outside 1..12 simply gives false, with no exception.
    return indice >= 1 && indice <= COULEURS_MAX && couleurs_[static_cast<std::size_t>(indice - 1)].has_value();
}

std::vector<int> palette::indices() const {
    std::vector<int> r;
    for (int i = 1; i <= COULEURS_MAX; ++i) {
        if (contient(i)) r.push_back(i);
    }
    return r;
}

rgb palette::couleur(int indice) const {
    // There are two distinct failures: rang throws on an index outside 1..12, and the next line
    // throws for an empty slot.
    const auto& c = couleurs_[rang(indice)];
    if (!c) throw std::out_of_range("palette : pas de couleur " + std::to_string(indice));
    return *c;
}

void palette::definir(int indice, const rgb& c) { couleurs_[rang(indice)] = c; }

pugi::xml_node palette::palette_xml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("palette");
    // The fond attribute is written only when a background is set. Colours follow in increasing
    // index order.
    if (fond_) element.append_attribute("fond").set_value(ecrire_rgb(*fond_).c_str());
    for (const int i : indices()) {
        pugi::xml_node c = element.append_child("couleur");
        fichier_xml_pkg::ecrire_entier(c, "indice", i);
        c.append_attribute("rgb").set_value(ecrire_rgb(couleur(i)).c_str());
    }
    return element;
}

palette charger(const pugi::xml_node& noeud_palette) {
    const auto lire = [](const pugi::xml_node& n, const char* nom) -> rgb {
        const std::string valeur = n.attribute(nom).value();
        const auto c = lire_rgb(valeur);
        if (!c) {
            throw ERREUR_COULEUR_INVALIDE(std::string("valeur \"") + fichier_xml_pkg::extrait(valeur) + "\" de \"" +
                                          nom + "\" : il faut #RRGGBB");
        }
        return *c;
    };
    palette p;
    // The background is optional, but when present it must be well formed.
    if (noeud_palette.attribute("fond")) p.definir_fond(lire(noeud_palette, "fond"));
    int lues = 0;
    for (const pugi::xml_node& n : noeud_palette.children()) {
        // Any child other than couleur rejects the whole palette.
        if (std::string(n.name()) != "couleur") {
            throw ERREUR_COULEUR_INVALIDE(std::string("élément \"") + fichier_xml_pkg::extrait(n.name()) +
                                          "\" dans la palette");
        }
        // The count is checked before the index, so a thirteenth element reports "too many" rather
        // than a repeated index.
        if (++lues > COULEURS_MAX) throw ERREUR_COULEUR_INVALIDE("plus de 12 couleurs dans la palette");
        int indice = 0;
        try {
            indice = static_cast<int>(fichier_xml_pkg::lire_entier(n, "indice", 1, COULEURS_MAX));
        } catch (const fichier_xml_pkg::ERREUR_VALEUR_INVALIDE& e) {
            // A missing or out-of-range index is reported through the palette's own error, keeping
            // the reader's detail.
            throw ERREUR_COULEUR_INVALIDE("indice de couleur : " + e.detail());
        }
        // An index given twice is refused rather than having its colour overwritten.
        if (p.contient(indice)) {
            throw ERREUR_COULEUR_INVALIDE("couleur " + std::to_string(indice) + " donnée deux fois");
        }
        p.definir(indice, lire(n, "rgb"));
    }
    return p;
}

}  // namespace palette_pkg
