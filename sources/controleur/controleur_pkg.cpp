// Boucle principale.
#include "controleur_pkg.hpp"

#include "application_pkg.hpp"
#include "controleur_options_son_pkg.hpp"
#include "emplacements_pkg.hpp"

namespace controleur_pkg {

boucle_principale::boucle_principale(file_evenements_pkg::file_evenements& file, const horloge_pkg::horloge& horloge,
                                     programme& le_programme)
    : file_(file), horloge_(horloge), programme_(le_programme) {}

// Quit and resize are handled here and do not mark the screen; every other event goes to the
// program and marks the screen as changed, whether it was consumed or not.
void boucle_principale::passe() {
    // Les événements nommés poussés pendant le traitement reviennent dans cette même passe.
    while (auto evenement = file_.scruter()) {
        switch (evenement->type) {
        case evenement_pkg::DEMANDE_QUITTER: programme_.quitter(); break;
        case evenement_pkg::REDIMENSIONNEMENT: scene_pkg::redimensionnement(*evenement); break;
        default:
            programme_.traiter(*evenement);
            ecran_modifie_ = true;
            break;
        }
    }
    verifier_affichage();
}

// A passed animation deadline counts as a change. Drawing is skipped unless something changed and
// more than intervalle_affichage has elapsed since the last image, so bursts of events give at
// most one image per interval.
void boucle_principale::verifier_affichage() {
    const horloge_pkg::duree maintenant = horloge_.maintenant();
    if (echeance_animation_ && maintenant >= *echeance_animation_) ecran_modifie_ = true;
    if (!ecran_modifie_ || maintenant - dernier_affichage_ <= intervalle_affichage) return;
    // Effacé avant de dessiner : ce qui arrive pendant le dessin demande l'image suivante.
    ecran_modifie_ = false;
    programme_.dessiner();
    dernier_affichage_ = horloge_.maintenant();
    // L'écran vient d'être dessiné : il sait ce qui bouge encore, et quand.
    const objet_3d_pkg::delai_image delai = programme_.delai_prochaine_image();
    echeance_animation_.reset();
    if (delai) echeance_animation_ = dernier_affichage_ + *delai;
}

// Picks how long to block: with nothing to draw and no animation, without limit; with an
// animation, until its deadline, not at all if it has passed; with a pending change, until the
// frame interval is strictly exceeded.
void boucle_principale::attendre() {
    if (!ecran_modifie_) {
        if (!echeance_animation_) {
            file_.attendre(std::nullopt);
            return;
        }
        const horloge_pkg::duree reste = *echeance_animation_ - horloge_.maintenant();
        if (reste > horloge_pkg::duree::zero()) file_.attendre(reste);
        return;
    }
    // L'image est due dès que strictement plus de 25 ms sont passées.
    const horloge_pkg::duree echeance = dernier_affichage_ + intervalle_affichage + horloge_pkg::duree(1);
    const horloge_pkg::duree reste = echeance - horloge_.maintenant();
    if (reste > horloge_pkg::duree::zero()) file_.attendre(reste);
}

// Termination is checked again after the pass, so a quit handled in this pass does not block in
// attendre.
void boucle_principale::executer() {
    while (!programme_.est_termine()) {
        passe();
        if (!programme_.est_termine()) attendre();
    }
}

// The window is prepared and the settings are read from the player's directory and applied to
// sound and colours before the modes are installed and started.
void tessaline(scene_pkg::fenetre& la_fenetre, file_evenements_pkg::file_evenements& file) {
    scene_pkg::initialiser_fenetre(la_fenetre);
    const horloge_pkg::horloge& horloge = horloge_pkg::horloge_systeme();
    application_pkg::application application;
    reglages_pkg::reglages reglages(emplacements_pkg::repertoire_joueur() + "reglages.xml");
    controleur_options_son_pkg::appliquer_sons(reglages);
    controleur_options_son_pkg::appliquer_daltonisme(reglages);
    // Le plein écran laissé à la dernière séance revient ; chaque bascule (F11) est gardée aussitôt.
    if (reglages.plein_ecran()) la_fenetre.mettre_plein_ecran(true);
    la_fenetre.suivre_plein_ecran([&reglages](bool oui) { reglages.modifier_plein_ecran(oui); });
    // The fullscreen callback captures the local reglages by reference; fin is declared after
    // reglages, so it is destroyed first and unregisters the callback before reglages goes away,
    // on any exit from this function.
    struct fin_du_suivi {
        scene_pkg::fenetre& f;
        ~fin_du_suivi() { f.suivre_plein_ecran(nullptr); }
    } fin{la_fenetre};
    application_pkg::installer_modes(application, {.modes = application,
                                                   .file = file,
                                                   .selection = recepteur_souris_pkg::selection_scene(),
                                                   .horloge = horloge,
                                                   .reglages = reglages});
    application.demarrer();
    // Blocks until the application reports it is finished.
    boucle_principale boucle(file, horloge, application);
    boucle.executer();
}

} // namespace controleur_pkg
