// Panneau droit de l'éditeur, placé dans le repère du panneau du cadre : ses lignes tiennent dans l'écran du haut.
#include "interface_editeur_droite_pkg.hpp"

#include "piece_pkg.hpp"
#include "score_3d_pkg.hpp"

namespace interface_editeur_droite_pkg {

namespace {
using affichage_texte_pkg::couleur_texte;
using affichage_texte_pkg::jaune_pale;
using affichage_texte_pkg::rouge;
using piece_pkg::creer_etiquette;

// Colour of the "several solutions" verdict, between the green of a unique solution and the pale
// yellow of an unproven one.
constexpr couleur_texte orange{255, 160, 40, 255};
// L'écran du haut du panneau : centré en x = 2,18, 0,78 de large entre ses bordures.
constexpr float centre = 2.18f;
// Passed as the last argument of creer_etiquette for every label and value. Every line of the
// upper screen therefore shares its 0.78 width.
constexpr float largeur = 0.78f;

// Red caption at scale 0.15, centred on the upper screen's column at height y.
objet_texte_pkg::classe_texte_affichable etiquette(const char* texte, float y) {
    return creer_etiquette(texte, rouge, 0.15f, {centre, y, 0.0f}, largeur);
}

objet_texte_pkg::classe_texte_affichable valeur(float y, float echelle = 0.2f) {
    return creer_etiquette("", jaune_pale, echelle, {centre, y, 0.0f}, largeur);
}

// Les outils, en pile sous le nom de la couleur choisie, dans le bas de l'écran du haut.
struct outil {
    const char* texte;
    const char* evenement;
};
// The array order sets the stack order: index 0 sits at the top.
constexpr std::array<outil, 3> outils{{
    {"Tout effacer", "bouton_tout_effacer"},
    {"Tout peindre", "bouton_tout_peindre"},
    {"Inverser", "bouton_inverser"},
}};
// Tool i sits at y = −0.56 − 0.165 × i, which gives −0.56, −0.725 and −0.89 for the three tools.
constexpr float haut_outils = -0.56f;
constexpr float pas_outils = 0.165f;
constexpr float echelle_outil = 0.36f;

struct lignes_verdict {
    const char* haut;
    const char* bas;
    couleur_texte couleur;
};

// Maps a verdict to its two words and their colour. aucun falls through to empty lines, which
// afficher does not draw anyway.
lignes_verdict lignes(verdict v) {
    switch (v) {
    case verdict::unique: return {"Solution", "unique", affichage_texte_pkg::vert};
    case verdict::plusieurs: return {"Plusieurs", "solutions", orange};
    case verdict::non_prouve: return {"Unicité", "non prouvée", jaune_pale};
    case verdict::aucun: break;
    }
    return {"", "", jaune_pale};
}
} // namespace

// Once est_initialise_ is set, later calls return at once. Captions and values stack downward from
// y = 1.9. The zoom caption and button sit at x = 2.12 and get no width limit.
void interface_editeur_droite_affichable::initialiser() {
    if (est_initialise_) return;
    txt_nom_ = etiquette("Nom Grille", 1.9f);
    nom_grille_ = valeur(1.7f);
    txt_taille_ = etiquette("Taille de la Grille", 1.45f);
    taille_ = valeur(1.25f);
    txt_complexite_ = etiquette("Complexité", 1.0f);
    complexite_ = valeur(0.8f);
    verdict_haut_ = valeur(0.5f, 0.16f);
    verdict_bas_ = valeur(0.33f, 0.16f);
    sauvegarde_ = valeur(0.1f, 0.13f);
    txt_zoom_ = creer_etiquette("Zoom +/-", rouge, 0.15f, {2.12f, -1.35f, 0.0f});
    bouton_zoom_ = std::make_shared<bouton_rond_3d::bouton_rond_3d_affichable>();
    bouton_zoom_->initialiser("+", "bouton_zoom");
    bouton_zoom_->definir_echelle(0.2f);
    bouton_zoom_->positionner_objet3d({2.12f, -1.55f, 0.0f});
    for (std::size_t i = 0; i < outils.size(); ++i) {
        outils_[i] = std::make_shared<bouton_dock_3d::bouton_dock_3d_affichable>();
        outils_[i]->definir_echelle(echelle_outil);
        outils_[i]->initialiser(outils[i].texte, outils[i].evenement);
        outils_[i]->positionner_objet3d({centre, haut_outils - static_cast<float>(i) * pas_outils, 0.0f});
    }
    est_initialise_ = true;
}

void interface_editeur_droite_affichable::mettre_a_jour(const valeurs_panneau& valeurs) {
    nom_grille_->definir_texte(valeurs.nom_grille);
    // The side length appears on both sides of the text; size 8 gives "8 x8".
    const std::string cote = score_3d_pkg::image_entier(valeurs.taille);
    taille_->definir_texte(cote + " x" + cote);
    complexite_->definir_texte(score_3d_pkg::image_entier(valeurs.complexite));
    const lignes_verdict v = lignes(valeurs.unicite);
    verdict_haut_->definir_texte(v.haut);
    verdict_bas_->definir_texte(v.bas);
    verdict_haut_->definir_couleur(v.couleur);
    verdict_bas_->definir_couleur(v.couleur);
    verdict_montre_ = valeurs.unicite != verdict::aucun;
    // With aucune the save text is still set, to the red failure message, but it stays hidden
    // because sauvegarde_montree_ is false.
    sauvegarde_montree_ = valeurs.derniere_sauvegarde != sauvegarde::aucune;
    const bool reussie = valeurs.derniere_sauvegarde == sauvegarde::reussie;
    sauvegarde_->definir_texte(reussie ? "Sauvegardée" : "Échec sauvegarde");
    sauvegarde_->definir_couleur(reussie ? affichage_texte_pkg::vert : rouge);
    // The button reads " -" while zoomed, to zoom out, and "+" otherwise.
    bouton_zoom_->mettre_a_jour(valeurs.zoom ? " -" : "+");
    nuancier_montre_ = valeurs.nuancier;
    nuancier_->choisir(valeurs.pinceau);
}

// Joins the two verdict lines, for example "Solution unique". The result is an empty string while
// no verdict is shown.
std::string interface_editeur_droite_affichable::obtenir_verdict() const {
    return verdict_montre_ ? verdict_haut_->obtenir_texte() + " " + verdict_bas_->obtenir_texte() : "";
}

// The captions, values and zoom button are drawn every time. The verdict, the save line, and the
// palette with its tools each depend on the flags set by the last mettre_a_jour. The tools appear
// only together with the palette.
void interface_editeur_droite_affichable::afficher() {
    if (!est_initialise_) throw ERREUR_INTERFACE_EDITEUR_DROITE_NON_INITIALISE();
    preparer_affichage();
    for (const auto& t : {txt_nom_, nom_grille_, txt_taille_, taille_, txt_complexite_, complexite_, txt_zoom_}) {
        t->afficher();
    }
    if (verdict_montre_) {
        verdict_haut_->afficher();
        verdict_bas_->afficher();
    }
    if (sauvegarde_montree_) sauvegarde_->afficher();
    if (nuancier_montre_) {
        nuancier_->afficher();
        for (const auto& o : outils_) o->afficher();
    }
    bouton_zoom_->afficher();
    terminer_affichage();
}

} // namespace interface_editeur_droite_pkg
