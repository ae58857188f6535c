// Nuancier de l'éditeur : palettes offertes, pastilles et leur disposition dans le panneau droit.
#include "nuancier_3d_pkg.hpp"

#include "geometrie_pkg.hpp"
#include "piece_pkg.hpp"
#include "teintes_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>

namespace nuancier_3d_pkg {

namespace {

// Un papier clair : le fond de l'image finie, sur lequel toutes les couleurs se lisent.
constexpr palette_pkg::rgb fond{0xF4, 0xF0, 0xE6};
constexpr std::array<palette_pkg::rgb, 10> vives{{{0xE5, 0x39, 0x35}, {0xFB, 0x8C, 0x00}, {0xFD, 0xD8, 0x35},
                                                  {0x43, 0xA0, 0x47}, {0x00, 0xAC, 0xC1}, {0x1E, 0x88, 0xE5},
                                                  {0x8E, 0x24, 0xAA}, {0xF0, 0x62, 0x92}, {0x79, 0x55, 0x48},
                                                  {0x26, 0x32, 0x38}}};
// Okabe et Ito : orange, bleu ciel, vert bleuté, jaune, bleu, vermillon, pourpre, noir.
constexpr std::array<palette_pkg::rgb, 8> okabe_ito{{{0xE6, 0x9F, 0x00}, {0x56, 0xB4, 0xE9}, {0x00, 0x9E, 0x73},
                                                     {0xF0, 0xE4, 0x42}, {0x00, 0x72, 0xB2}, {0xD5, 0x5E, 0x00},
                                                     {0xCC, 0x79, 0xA7}, {0x00, 0x00, 0x00}}};

// Dans le repère du panneau droit : quatre pastilles par rangée dans la largeur de son écran du haut.
constexpr float centre_x = 2.18f;
constexpr float pas_x = 0.2f;
constexpr float pas_y = 0.23f;
constexpr float haut = 0.27f;
constexpr float demi_pastille = 0.085f;
constexpr int par_rangee = 4;

// Gives a name only to the eraser and to the base colour; palette slots return nullptr, so choisir
// builds "Couleur k" for them instead.
const char* nom_emplacement(int emplacement) {
    switch (emplacement) {
    case GOMME: return "Gomme";
    case BASE: return "Sans couleur";
    default: return nullptr;
    }
}

} // namespace

// Linear search: a key's index in touches is its slot, so '1' gives 0, '0' gives 9 and '=' gives
// 11; any key not in the table gives no slot.
std::optional<int> emplacement_de_touche(int touche) {
    const auto trouvee = std::ranges::find(touches, touche);
    if (trouvee == touches.end()) return std::nullopt;
    return static_cast<int>(trouvee - touches.begin());
}

// Builds a new palette each call: the background is always set, then the chosen table's colours
// get indices from 1 upward in table order.
palette_pkg::palette palette_offerte(bool daltonisme) {
    palette_pkg::palette p;
    p.definir_fond(fond);
    int indice = 1;
    if (daltonisme) {
        // With the colour-blind option the eight colours take indices 1 to 8; otherwise the ten
        // vivid ones take 1 to 10.
        for (const palette_pkg::rgb& c : okabe_ito) p.definir(indice++, c);
    } else {
        for (const palette_pkg::rgb& c : vives) p.definir(indice++, c);
    }
    return p;
}

pastille::pastille(int emplacement, std::optional<palette_pkg::rgb> couleur, bool gomme)
    : emplacement_(emplacement), couleur_(couleur), gomme_(gomme) {
    initialiser();
    // at() throws std::out_of_range for a slot outside 0 to 11, so only a slot that has a key in
    // touches can be built.
    const std::string touche(1, touches.at(static_cast<std::size_t>(emplacement)));
    // The key label is inked with teintes_pkg::encre of the swatch colour, or black when there is
    // none.
    touche_ = piece_pkg::creer_etiquette(touche, couleur ? teintes_pkg::encre(*couleur) : affichage_texte_pkg::noir,
                                         0.9f, {0.0f, 0.0f, 0.0f}, 1.6f);
}

// Draw order is fill, then the optional red bar, then the optional frame, and the key label last
// so it stays on top.
void pastille::afficher() {
    preparer_affichage();
    if (couleur_) {
        geometrie_pkg::lier_texture("reset");
        glColor3ub(couleur_->r, couleur_->g, couleur_->b);
    } else {
        geometrie_pkg::lier_texture("case_occupe");  // la case peinte d'une grille en noir et blanc
    }
    geometrie_pkg::quad(-1.0f, -1.0f, 1.0f, 1.0f);
    // Back to white so the next textured draw, and anything drawn after this swatch, is not tinted
    // by its colour.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (gomme_) {
        // Barrée de rouge : elle efface.
        geometrie_pkg::lier_texture("reset");
        glColor3ub(200, 30, 30);
        // Two triangles forming a band along the diagonal from the lower-left corner to the
        // upper-right one, inside the swatch's -1 to 1 square.
        constexpr float barre[][2] = {{-1.0f, -0.75f}, {0.75f, 1.0f}, {-1.0f, -0.45f},
                                       {-1.0f, -0.75f}, {1.0f, 0.75f}, {0.75f, 1.0f}};
        glBegin(GL_TRIANGLES);
        for (const auto& s : barre) glVertex3f(s[0], s[1], 0.0f);
        glEnd();
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (choisie_) {
        // Un cadre jaune, comme le curseur : hors de la pastille, il ne cache pas sa couleur.
        geometrie_pkg::lier_texture("reset");
        glColor3ub(255, 225, 60);
        // Four strips between 1.12 and 1.35 on each side: bottom, top, then left and right; the
        // side strips span only -1.12 to 1.12, so the corners are not drawn twice.
        geometrie_pkg::quad(-1.35f, -1.35f, 1.35f, -1.12f);
        geometrie_pkg::quad(-1.35f, 1.12f, 1.35f, 1.35f);
        geometrie_pkg::quad(-1.35f, -1.12f, -1.12f, 1.12f);
        geometrie_pkg::quad(1.12f, -1.12f, 1.35f, 1.12f);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    touche_->afficher();
    terminer_affichage();
}

void pastille::sourisrelache(const evenement_pkg::evenement& evenement) {
    // Only a left-button release reports action_choisir, with the slot as its value; other buttons
    // are ignored.
    if (evenement.bouton == evenement_pkg::boutons::GAUCHE) rapporter(action_choisir, {}, emplacement_);
}

void nuancier_affichable::initialiser(const palette_pkg::palette& p) {
    pastilles_.clear();
    // The eraser shows the palette's background, or the default paper colour when the palette has
    // none.
    pastilles_.push_back(std::make_shared<pastille>(GOMME, p.fond().value_or(fond), true));
    pastilles_.push_back(std::make_shared<pastille>(BASE, std::nullopt, false));
    // Palette index k goes to slot BASE + k; the loop stops at the first index whose slot reaches
    // EMPLACEMENTS, and the indices after it are skipped.
    for (const int indice : p.indices()) {
        if (BASE + indice >= EMPLACEMENTS) break;
        pastilles_.push_back(std::make_shared<pastille>(BASE + indice, p.couleur(indice), false));
    }
    for (const auto& q : pastilles_) {
        const int e = q->obtenir_emplacement();
        // Column e % 4 is shifted by -1.5 to 1.5 steps so each row is centred on centre_x. For
        // example, slot 6 is column 2 of row 1: x = 2.18 + 0.5 × 0.2 = 2.28 and y = 0.27 - 0.23 =
        // 0.04.
        const float x = centre_x + (static_cast<float>(e % par_rangee) - 1.5f) * pas_x;
        const float y = haut - static_cast<float>(e / par_rangee) * pas_y;
        q->positionner_objet3d({x, y, 0.0f});
        q->definir_echelle(demi_pastille);
    }
    // Rounds up: 12 swatches give 3 rows and 2 swatches give 1. The name label is placed just
    // below the last row.
    const int rangees = (nombre() + par_rangee - 1) / par_rangee;
    titre_ = piece_pkg::creer_etiquette("Couleurs", affichage_texte_pkg::rouge, 0.15f, {centre_x, haut + 0.2f, 0.0f},
                                        0.78f);
    nom_ = piece_pkg::creer_etiquette("", affichage_texte_pkg::jaune_pale, 0.13f,
                                      {centre_x, haut - static_cast<float>(rangees) * pas_y + 0.03f, 0.0f}, 0.78f);
    // The new swatches all start unframed, so the next choisir must not be skipped even if it
    // names the previously chosen slot.
    choisi_ = -1;
}

void nuancier_affichable::choisir(int emplacement) {
    // Nothing to do when the slot is already chosen, or before initialiser has created the name
    // label.
    if (emplacement == choisi_ || !nom_) return;
    choisi_ = emplacement;
    for (const auto& q : pastilles_) q->choisir(q->obtenir_emplacement() == emplacement);
    const char* nom = nom_emplacement(emplacement);
    // A palette slot is named after its palette index: slot 4 gives "Couleur 3".
    nom_->definir_texte(nom != nullptr ? nom : "Couleur " + std::to_string(emplacement - BASE));
}

// Returns nullptr when the current palette offers no swatch at that slot.
std::shared_ptr<pastille> nuancier_affichable::obtenir_pastille(int emplacement) const {
    for (const auto& q : pastilles_) {
        if (q->obtenir_emplacement() == emplacement) return q;
    }
    return nullptr;
}

void nuancier_affichable::afficher() {
    // titre_ and nom_ are created together in initialiser, so this one check also covers the later
    // use of nom_.
    if (!titre_) return;
    preparer_affichage();
    titre_->afficher();
    for (const auto& q : pastilles_) q->afficher();
    nom_->afficher();
    terminer_affichage();
}

} // namespace nuancier_3d_pkg
