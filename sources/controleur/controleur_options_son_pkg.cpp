// Mode des options du son : touches, entrées de la page, bascule des options.
#include "controleur_options_son_pkg.hpp"

#include "musique_pkg.hpp"
#include "teintes_pkg.hpp"

namespace controleur_options_son_pkg {

using option_son_3d_pkg::ligne_musique;

// Pushes the saved music and sound-effect flags into the audio layer before any options page
// exists.
void appliquer_sons(const reglages_pkg::reglages& r) {
    musique_pkg::modifier_musique(r.musique());
    musique_pkg::modifier_bruitage(r.bruitages());
}

// Also called after each toggle by basculer_daltonisme, so the symbols follow the setting at once.
void appliquer_daltonisme(const reglages_pkg::reglages& r) { teintes_pkg::montrer_symboles(r.daltonisme()); }

controleur_options_son::controleur_options_son(const mode_pkg::services& s)
    : reglages_(s.reglages), souris_(s.file, s.selection), retour_(s.modes) {}

// The page and its mouse root are built only while page_ is null, so later visits keep the same
// page and its current keyboard line; the receivers are activated on every entry.
void controleur_options_son::entrer() {
    if (!page_) {
        page_ = std::make_shared<option_son_3d_pkg::page_option_affichable>();
        page_->initialiser(options_du_moment());
        souris_.definir_objet_racine(page_);
    }
    recepteurs_.activer();
}

void controleur_options_son::sortir() { recepteurs_.desactiver(); }

// Relies on entrer having built page_. The live flags are re-read on each tick, so the labels
// match the audio layer and settings even if they changed elsewhere.
void controleur_options_son::tic() {
    page_->mettre_a_jour(options_du_moment());
    page_->entrees().gerer_conflit_controleur();
}

void controleur_options_son::dessiner() { page_3d_pkg::afficher_page(page_); }

objet_3d_pkg::delai_image controleur_options_son::delai_prochaine_image() const {
    return page_->delai_prochaine_image();
}

option_son_3d_pkg::options controleur_options_son::options_du_moment() const {
    return {.musique = musique_pkg::musique_est_actif(),
            .bruitage = musique_pkg::bruitage_est_actif(),
            .premiers_pas = reglages_.premiers_pas(),
            .daltonisme = reglages_.daltonisme()};
}

// Before the first visit there is no page, so the music line is reported.
int controleur_options_son::obtenir_courante() const {
    return page_ ? page_->entrees().obtenir_ligne_courante() : ligne_musique;
}

// Music that was playing is stopped before being turned off. The saved setting is read back from
// the audio layer after the change rather than computed, so the two cannot disagree.
void controleur_options_son::basculer_musique() {
    if (musique_pkg::musique_est_actif()) musique_pkg::stop_musique_menu();
    musique_pkg::modifier_musique(!musique_pkg::musique_est_actif());
    reglages_.modifier_musique(musique_pkg::musique_est_actif());
    musique_pkg::musique_menu();
}

// Same pattern as the music: toggle in the audio layer, then copy its resulting state into the
// settings.
void controleur_options_son::basculer_bruitage() {
    musique_pkg::modifier_bruitage(!musique_pkg::bruitage_est_actif());
    reglages_.modifier_bruitages(musique_pkg::bruitage_est_actif());
}

void controleur_options_son::basculer_premiers_pas() { reglages_.modifier_premiers_pas(!reglages_.premiers_pas()); }

void controleur_options_son::basculer_daltonisme() {
    reglages_.modifier_daltonisme(!reglages_.daltonisme());
    appliquer_daltonisme(reglages_);
}

// Named actions sent by the page's buttons are checked first, whatever the event type; raw key
// presses come only after.
bool controleur_options_son::recepteur_options::accepter(evenement_pkg::evenement& evenement) {
    const std::string nom = evenement_pkg::nom_de(evenement);
    if (nom == option_son_3d_pkg::action_musique) {
        options_.basculer_musique();
        return true;
    }
    if (nom == option_son_3d_pkg::action_bruitage) {
        options_.basculer_bruitage();
        return true;
    }
    if (nom == option_son_3d_pkg::action_premiers_pas) {
        options_.basculer_premiers_pas();
        return true;
    }
    if (nom == option_son_3d_pkg::action_daltonisme) {
        options_.basculer_daltonisme();
        return true;
    }
    // Mouse and other non-key events are left for the mouse and menu-return receivers further down
    // the chain.
    if (evenement.type != evenement_pkg::TOUCHE_APPUYEE) return false;
    switch (evenement.touche) {
    case evenement_pkg::touches::HAUT: options_.page_->entrees().monter(); return true;
    case evenement_pkg::touches::BAS: options_.page_->entrees().descendre(); return true;
    case evenement_pkg::touches::ENTREE:
        switch (options_.obtenir_courante()) {
        case ligne_musique: options_.basculer_musique(); break;
        case option_son_3d_pkg::ligne_bruitage: options_.basculer_bruitage(); break;
        case option_son_3d_pkg::ligne_premiers_pas: options_.basculer_premiers_pas(); break;
        default: options_.basculer_daltonisme(); break;
        }
        return true;
    // Other keys, Escape among them, stay unconsumed so the menu-return receiver can take them.
    default: return false;
    }
}

} // namespace controleur_options_son_pkg
