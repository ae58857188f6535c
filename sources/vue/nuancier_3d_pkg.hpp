// Nuancier de l'éditeur : la gomme (le fond de l'image), la couleur d'une grille en noir et blanc, puis les couleurs
// de la palette. Chaque pastille porte sa touche et se choisit d'un clic.
#pragma once

#include "objet_3d_recepteur_pkg.hpp"
#include "objet_texte_pkg.hpp"
#include "palette_pkg.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nuancier_3d_pkg {

// Ce que rapporte une pastille cliquée, son emplacement en code.
inline const std::string action_choisir = "choisir_couleur";

// Emplacements : 0 la gomme, 1 la couleur de base (celle d'une grille en noir et blanc), 1 + k la couleur k de la
// palette. Douze au plus, autant que de touches sur la rangée des chiffres.
inline constexpr int GOMME = 0;
inline constexpr int BASE = 1;
inline constexpr int EMPLACEMENTS = 12;
inline constexpr std::array<char, EMPLACEMENTS> touches{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '='};
// Emplacement d'une touche de la rangée des chiffres (lue à sa place sur un clavier américain), sinon aucun.
std::optional<int> emplacement_de_touche(int touche);

// Palette que l'éditeur offre, fond compris : dix couleurs vives, ou les huit d'Okabe et Ito, que les daltonismes
// courants (rouge-vert, bleu-jaune) ne confondent pas.
palette_pkg::palette palette_offerte(bool daltonisme);

class pastille : public objet_3d_recepteur_pkg::objet_3d_recepteur {
public:
    // couleur nulle : la tuile peinte d'une grille en noir et blanc. gomme : barrée.
    pastille(int emplacement, std::optional<palette_pkg::rgb> couleur, bool gomme);
    void afficher() override;
    void sourisrelache(const evenement_pkg::evenement& evenement) override;
    void choisir(bool oui) { choisie_ = oui; }
    bool est_choisie() const { return choisie_; }
    int obtenir_emplacement() const { return emplacement_; }

private:
    int emplacement_;
    std::optional<palette_pkg::rgb> couleur_;
    bool gomme_;
    bool choisie_ = false;
    objet_texte_pkg::classe_texte_affichable touche_;
};

class nuancier_affichable : public objet_3d_pkg::objet_affichable {
public:
    // Une pastille par emplacement offert par la palette ; vide, seules la gomme et la couleur de base.
    void initialiser(const palette_pkg::palette& p);
    // L'emplacement choisi est encadré et nommé sous les pastilles.
    void choisir(int emplacement);
    void afficher() override;

    int nombre() const { return static_cast<int>(pastilles_.size()); }
    std::shared_ptr<pastille> obtenir_pastille(int emplacement) const;
    std::string obtenir_nom_choisi() const { return nom_->obtenir_texte(); }

private:
    std::vector<std::shared_ptr<pastille>> pastilles_;
    objet_texte_pkg::classe_texte_affichable titre_, nom_;
    int choisi_ = -1;
};

} // namespace nuancier_3d_pkg
