// Case terminale à l'écran : chiffre noir en travers de la tuile, textures des cases terminales.
#include "case_term_3d_pkg.hpp"

#include "case_terminale_pkg.hpp"
#include "teintes_pkg.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace case_term_3d_pkg {

namespace {
// Un texte haut d'une unité, à l'échelle 2, couvre la tuile (−1 .. 1) sur toute sa hauteur ; en largeur, le
// nombre reste en deçà du biseau de la tuile (un « 10 » est réduit pour y tenir).
constexpr float echelle_chiffre = 2.0f;
constexpr float largeur_chiffre = 1.6f;
constexpr float marge_chiffre = 0.98f;
} // namespace

void case_term_affichable::initialiser(const case_simple_pkg::classe_case& case_modele, int taille_grille) {
    const auto terminale = std::dynamic_pointer_cast<case_terminale_pkg::case_terminale>(case_modele);
    if (!terminale) {
        throw std::invalid_argument("case_term_3d : la case montrée n'est pas une case terminale");
    }
    case_affichable::initialiser(case_modele, taille_grille);
    chiffre_ = terminale->valeur();
    if (chiffre_initialise_) {
        return;
    }
    // Les chiffres seuls, sans le blanc de tête de l'image décimale : centrés, ils gardent toute la place.
    const std::string nombre = std::to_string(chiffre_);
    texte_chiffre_ = std::make_shared<objet_texte_pkg::texte_affichable>(nombre, affichage_texte_pkg::noir);
    // Un nombre trop large pour la tuile est réduit autant qu'il le faut, jamais coupé : « 123 » reste lisible là où
    // il est dessiné. La place reste bornée si la police manque encore.
    const objet_texte_pkg::mesures_texte m =
        objet_texte_pkg::mesurer(nombre, [](char c) { return affichage_texte_pkg::obtenir_caractere(c); });
    const float naturelle = m.h > 0 ? echelle_chiffre * static_cast<float>(m.w) / static_cast<float>(m.h) : 0.0f;
    const float reduite = echelle_chiffre * marge_chiffre * largeur_chiffre / naturelle;
    texte_chiffre_->definir_echelle(naturelle > largeur_chiffre ? reduite : echelle_chiffre);
    texte_chiffre_->definir_largeur_max(largeur_chiffre);
    texte_chiffre_->mettre_a_jour();
    ajouter_sous_objet(texte_chiffre_);
    texture_libre_ = "case_terminale";
    texture_occupee_ = "case_terminale_occupe";
    texture_teinte_ = "case_terminale_teinte";
    chiffre_initialise_ = true;
}

void case_term_affichable::teinter(std::optional<palette_pkg::rgb> couleur, int symbole) {
    case_affichable::teinter(couleur, symbole);
    if (!texte_chiffre_) return;
    texte_chiffre_->definir_couleur(couleur ? teintes_pkg::encre(*couleur) : affichage_texte_pkg::noir);
}

bool case_term_affichable::contenu_lisible(double pixels) const {
    const auto chiffres = static_cast<double>(std::to_string(chiffre_).size());
    return pixels >= std::max(8.0, 4.0 * chiffres + 2.0);
}

void case_term_affichable::dessiner_contenu() {
    if (a_un_contenu()) {
        afficher_sous_objets();
    }
}

} // namespace case_term_3d_pkg
