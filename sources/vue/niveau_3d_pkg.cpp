// Vue d'un niveau : face courante, placement du cube (et défilement en vue rapprochée), faces tenues à jour.
#include "niveau_3d_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>

namespace niveau_3d_pkg {

namespace {
using cote = cote_adjacent_cube;

// Face atteinte, par face de départ (1 à 6) et par côté : haut, bas, gauche, droite.
constexpr std::array<std::array<numero_face, 4>, 6> adjacence_faces{{
    {5, 6, 4, 2},
    {5, 6, 1, 3},
    {5, 6, 2, 4},
    {5, 6, 3, 1},
    {3, 1, 4, 2},
    {1, 3, 4, 2},
}};

// The cube's place out of zoom. When zoomed, mettre_a_jour computes a position instead.
constexpr objet_3d_pkg::coordonnee_3d position_cube{0.0f, 0.0f, -20.0f};
// Le cube se tient un peu à gauche, devant le panneau de droite.
constexpr float decalage_cube = -1.75f;
} // namespace

// The row is face − 1 and the column is the direction's value, in the order haut, bas, gauche,
// droite. For example, face 2 going left gives 1. at() throws for a face outside 1 to 6.
numero_face obtenir_numero_face_adjacente(numero_face face, cote_adjacent_cube direction) {
    return adjacence_faces.at(static_cast<std::size_t>(face - 1)).at(static_cast<std::size_t>(direction));
}

// There is no guard against a second call; each call rebuilds every face from the model.
void niveau_affichable::initialiser(niveau_pkg::niveau_ptr niveau_modele) {
    modele_ = std::move(niveau_modele);
    for (std::size_t i = 0; i < les_parties_.size(); ++i) {
        auto face = std::make_shared<partie_3d_pkg::partie_affichable>();
        face->initialiser(modele_->obtenir_partie(static_cast<int>(i) + 1));
        les_parties_[i] = face;
    }
    // On a repeat call the previous cube leaves the sub-objects first, so cubes do not pile up.
    if (le_cube_) supprimer_sous_objet(le_cube_);
    le_cube_ = std::make_shared<cube_niveau_3d_pkg::cube_niveau_3d>();
    le_cube_->initialiser(les_parties_);
    le_cube_->positionner_objet3d(position_cube);
    le_cube_->definir_echelle(1.0f);
    // Sous-objet pour que l'arbre l'anime ; le niveau le dessine lui-même.
    ajouter_sous_objet(le_cube_);
    la_partie_courante_ = modele_->obtenir_numero_partie_courante();
    // Un niveau repris sur une autre face que la première : le cube s'y tourne.
    if (la_partie_courante_ != 1) le_cube_->changer_face(la_partie_courante_);
    // Only the current face is activated; mettre_a_jour swaps activation when the model changes
    // face.
    partie_courante()->activer();
    zoom_ = false;
    est_initialise_ = true;
}

partie_3d_pkg::classe_partie_affichable niveau_affichable::partie_courante() const {
    return obtenir_face(la_partie_courante_);
}

partie_3d_pkg::classe_partie_affichable niveau_affichable::obtenir_face(numero_face i) const {
    return les_parties_.at(static_cast<std::size_t>(i - 1));
}

int niveau_affichable::taille_face_courante() const {
    return static_cast<int>(partie_courante()->obtenir_taille_partie());
}

void niveau_affichable::mettre_a_jour() {
    if (modele_->obtenir_numero_partie_courante() != la_partie_courante_) {
        // Zoom is left first, restoring scale 1 before the cube turns to another face, whose size
        // may differ.
        if (zoom_) changer_vue();
        partie_courante()->desactiver();
        la_partie_courante_ = modele_->obtenir_numero_partie_courante();
        partie_courante()->activer();
        le_cube_->changer_face(la_partie_courante_);
    }
    const int t = taille_face_courante();
    if (!zoom_) {
        le_cube_->positionner_objet3d(position_cube);
    } else {
        grille_jouee_3d_pkg::suivre_curseur(case_centree_, partie_courante()->obtenir_la_partie()->obtenir_curseur(),
                                            {6, 6, 6, 6});
        // Slides the cube by the offset of case_centree_ from the face's middle, and brings it
        // closer for smaller faces. With t = 30 and centre (20, 10): x = 5 × −0.65 + 0.8 = −2.45,
        // y = −5 × −0.6 = 3.0, z = −10 / 3.8 − 20 ≈ −22.6. t / 2 is integer division, so it is
        // also 15 for t = 31.
        le_cube_->positionner_objet3d({static_cast<float>(case_centree_.x - t / 2) * -0.65f + 0.8f,
                                       static_cast<float>(case_centree_.y - t / 2) * -0.6f,
                                       static_cast<float>(20 - t) / 3.8f - 20.0f});
    }
    partie_courante()->doit_etre_modifie();
    for (std::size_t i = 0; i < les_parties_.size(); ++i) {
        // Every face is refreshed, not only the current one, each with its own help path.
        les_parties_[i]->mettre_a_jour(modele_->obtenir_chemin_aide(static_cast<int>(i) + 1));
    }
}

void niveau_affichable::changer_vue() {
    const int t = taille_face_courante();
    // A face no larger than taille_minimum_zoom never zooms; the call does nothing.
    if (static_cast<float>(t) <= taille_minimum_zoom) return;
    if (!zoom_) {
        const case_simple_pkg::coordonnees c = partie_courante()->obtenir_la_partie()->obtenir_curseur();
        // Keeps the centred case within 7 and t − 7. On a 30-case face, a cursor at x = 3 centres
        // on 7 and one at x = 28 centres on 23.
        case_centree_ = {std::clamp(c.x, 7, t - 7), std::clamp(c.y, 7, t - 7)};
        // The cube grows in proportion to the face size, so larger faces are magnified more.
        le_cube_->definir_echelle(static_cast<float>(t) / taille_minimum_zoom);
        zoom_ = true;
    } else {
        le_cube_->definir_echelle(1.0f);
        zoom_ = false;
    }
}

void niveau_affichable::desactiver_ancienne_aide() { partie_courante()->desactiver_ancienne_aide(); }

void niveau_affichable::marquer(const std::vector<echelle_indices_pkg::case_marquee>& cases) {
    const int courante = modele_->obtenir_numero_partie_courante();
    for (int face = 1; face <= static_cast<int>(les_parties_.size()); ++face) {
        // The other faces get an empty list, which clears any marks they held.
        obtenir_face(face)->marquer(face == courante ? cases : std::vector<echelle_indices_pkg::case_marquee>{});
    }
}

void niveau_affichable::afficher() {
    if (!est_initialise_) throw ERREUR_NIVEAU_AFFICHABLE_NON_INITIALISEE();
    preparer_affichage();
    glPushMatrix();
    // The push/pop keeps the shift to the left from reaching anything drawn afterwards. The cube
    // is drawn here rather than through afficher_sous_objets.
    glTranslatef(decalage_cube, 0.0f, 0.0f);
    le_cube_->afficher();
    glPopMatrix();
    terminer_affichage();
}

} // namespace niveau_3d_pkg
