// Mode éditeur, phase du dessin : peinture case à case et par glissement, outils de toute la grille, traits défaits
// et refaits, nuancier.
#include "controleur_editeur_pkg.hpp"

#include "bruitages_pkg.hpp"
#include "nuancier_3d_pkg.hpp"

#include <cstdlib>

namespace controleur_editeur_pkg {

void controleur_editeur::appuyer() {
    if (dessin_fige()) return;
    changer_etat_case();  // un appui commence un trait neuf
    derniere_glissee_ = lediteur_->obtenir_curseur();
}

void controleur_editeur::glisser(const coordonnees& les_coordonnees) {
    if (dessin_fige() || !lediteur_->obtenir_grille()->contient(les_coordonnees)) return;
    // Une case par pas, vers la case atteinte : un geste plus rapide que les images ne laisse pas de trou.
    coordonnees c = derniere_glissee_.value_or(les_coordonnees);
    while (c != les_coordonnees) {
        const int dx = les_coordonnees.x - c.x;
        const int dy = les_coordonnees.y - c.y;
        if (std::abs(dx) >= std::abs(dy)) {
            c.x += dx > 0 ? 1 : -1;
        } else {
            c.y += dy > 0 ? 1 : -1;
        }
        if (c != les_coordonnees) changer_case(c);
    }
    changer_case(les_coordonnees);
    deplacer_xy(les_coordonnees);  // qui finit le glissement : il reprend aussitôt
    derniere_glissee_ = les_coordonnees;
}

controleur_editeur::etat_case controleur_editeur::etat_de(const coordonnees& c) const {
    const case_simple_pkg::classe_case la_case = lediteur_->obtenir_grille()->rend_case(c);
    return {la_case->est_occupe(), la_case->couleur()};
}

void controleur_editeur::poser(const coordonnees& c, const etat_case& e) {
    const case_simple_pkg::classe_case la_case = lediteur_->obtenir_grille()->rend_case(c);
    if (e.peinte) {
        la_case->occuper();
    } else {
        la_case->liberer();
    }
    la_case->colorer(e.couleur);
}

void controleur_editeur::changer_case(const coordonnees& c, int pinceau) {
    if (!derniere_glissee_) trait_a_ouvrir_ = true;
    const etat_case avant = etat_de(c);
    etat_case apres;  // la gomme, ou la couleur du pinceau déjà là : décoloriée
    const int couleur = pinceau - nuancier_3d_pkg::BASE;
    if (pinceau != nuancier_3d_pkg::GOMME && !(avant.peinte && avant.couleur == couleur)) apres = {true, couleur};
    noter(c, avant, apres);
}

bool controleur_editeur::noter(const coordonnees& c, const etat_case& avant, const etat_case& apres) {
    if (apres == avant) return false;
    poser(c, apres);
    if (trait_a_ouvrir_ || traits_faits_.empty()) {
        traits_faits_.emplace_back();
        trait_a_ouvrir_ = false;
    }
    traits_defaits_.clear();
    traits_faits_.back().push_back({c, avant, apres});
    return true;
}

void controleur_editeur::changer_etat_case() {
    if (dessin_fige()) return;
    derniere_glissee_.reset();  // un trait à elle, hors de tout glissement
    changer_case(lediteur_->obtenir_curseur());
}

void controleur_editeur::decolorier() {
    if (dessin_fige()) return;
    derniere_glissee_.reset();
    changer_case(lediteur_->obtenir_curseur(), nuancier_3d_pkg::GOMME);
}

void controleur_editeur::appliquer_outil(outil o) {
    if (dessin_fige()) return;
    derniere_glissee_.reset();
    trait_a_ouvrir_ = true;  // toute la grille en un seul trait
    // La gomme ne peint pas : les cases à peindre prennent alors la couleur de base.
    const etat_case peinte{true, pinceau_ == nuancier_3d_pkg::GOMME ? 0 : pinceau_ - nuancier_3d_pkg::BASE};
    const int taille = lediteur_->obtenir_grille()->taille();
    bool change = false;
    for (int x = 1; x <= taille; ++x) {
        for (int y = 1; y <= taille; ++y) {
            const etat_case avant = etat_de({x, y});
            etat_case apres;
            if (o == outil::tout_peindre || (o == outil::inverser && !avant.peinte)) apres = peinte;
            change = noter({x, y}, avant, apres) || change;
        }
    }
    if (!change) bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
    edit_->doit_etre_modifie();
}

void controleur_editeur::rejouer_trait(bool refaire) {
    if (dessin_fige()) return;
    std::vector<trait>& depuis = refaire ? traits_defaits_ : traits_faits_;
    std::vector<trait>& vers = refaire ? traits_faits_ : traits_defaits_;
    if (depuis.empty()) {
        bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
        return;
    }
    derniere_glissee_.reset();
    trait t = std::move(depuis.back());
    depuis.pop_back();
    if (refaire) {
        for (const changement& ch : t) poser(ch.c, ch.apres);
    } else {
        for (auto ch = t.rbegin(); ch != t.rend(); ++ch) poser(ch->c, ch->avant);
    }
    vers.push_back(std::move(t));
    edit_->doit_etre_modifie();
}

void controleur_editeur::annuler_trait() { rejouer_trait(false); }

void controleur_editeur::refaire_trait() { rejouer_trait(true); }

void controleur_editeur::choisir_pinceau(int emplacement) {
    if (dessin_fige()) return;
    if (emplacement < 0 || emplacement >= edit_->obtenir_panneau_droit()->obtenir_nuancier()->nombre()) {
        bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
        return;
    }
    pinceau_ = emplacement;
}

void controleur_editeur::pinceau_suivant(int pas) {
    if (dessin_fige()) return;
    const int n = edit_->obtenir_panneau_droit()->obtenir_nuancier()->nombre();
    pinceau_ = ((pinceau_ + pas) % n + n) % n;
}

} // namespace controleur_editeur_pkg
