// Palette d'une grille en couleurs : jusqu'à douze couleurs numérotées de 1 à 12, et la couleur du fond.
// Une grille sans palette est en noir et blanc : ses terminales ont la couleur 0, celle par défaut.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "erreur_pkg.hpp"

namespace palette_pkg {

// Palette mal formée, ou couleur de case absente de la palette.
DECLARER_ERREUR(ERREUR_COULEUR_INVALIDE, "PALETTE_PKG.ERREUR_COULEUR_INVALIDE");

inline constexpr int COULEURS_MAX = 12;

// Couleur sRGB sur trois octets.
struct rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
};

// "#RRGGBB", chiffres hexadécimaux en majuscules ou minuscules ; sinon nullopt.
std::optional<rgb> lire_rgb(std::string_view texte);
// "#RRGGBB" en majuscules.
std::string ecrire_rgb(const rgb& c);
// Luminance relative de 0 à 1 (sRGB linéarisé), pour choisir un chiffre lisible sur une tuile de cette couleur.
double luminance(const rgb& c);

class palette {
public:
    bool est_vide() const { return nombre() == 0 && !fond_; }
    int nombre() const;
    bool contient(int indice) const;
    // Indices présents, croissants.
    std::vector<int> indices() const;
    // La couleur d'un indice présent (std::out_of_range sinon).
    rgb couleur(int indice) const;
    // indice de 1 à COULEURS_MAX (std::out_of_range sinon).
    void definir(int indice, const rgb& c);
    std::optional<rgb> fond() const { return fond_; }
    void definir_fond(const rgb& c) { fond_ = c; }

    bool operator==(const palette&) const = default;

    // Élément "palette" ajouté en dernier enfant de parent.
    pugi::xml_node palette_xml(pugi::xml_node parent) const;

private:
    std::array<std::optional<rgb>, COULEURS_MAX> couleurs_{};
    std::optional<rgb> fond_;
};

// Lit un élément "palette" ; ERREUR_COULEUR_INVALIDE en nommant la cause (indice hors de 1 à 12 ou répété,
// valeur mal formée, plus de douze couleurs, élément inconnu).
palette charger(const pugi::xml_node& noeud_palette);

}  // namespace palette_pkg
