// L'application : modes, mode courant, changements de mode.
#include "application_pkg.hpp"

#include "controleur_editeur_pkg.hpp"
#include "controleur_jeu_pkg.hpp"
#include "controleur_libre_pkg.hpp"
#include "controleur_menu_pkg.hpp"
#include "controleur_options_son_pkg.hpp"
#include "controleur_pages_pkg.hpp"
#include "credit_3d_pkg.hpp"
#include "page_aide_3d_pkg.hpp"

#include <string>
#include <utility>

namespace application_pkg {

// The state's enum value indexes modes_, whose size is the value of QUITTER, so QUITTER, any later
// value and a state with no installed mode all give null.
mode_pkg::mode* application::mode_de(etat_principal etat) const {
    const auto rang = static_cast<std::size_t>(etat);
    return rang < modes_.size() ? modes_[rang].get() : nullptr;
}

// Turns a missing mode into ETAT_INDEFINI carrying the state's number, so every caller below fails
// loudly instead of dereferencing null.
mode_pkg::mode& application::obtenir_mode(etat_principal etat) const {
    mode_pkg::mode* m = mode_de(etat);
    if (m == nullptr) throw controleur_pkg::ETAT_INDEFINI("mode " + std::to_string(static_cast<int>(etat)));
    return *m;
}

// at() throws std::out_of_range for QUITTER, which has no slot; installing twice replaces, and
// destroys, the earlier mode.
void application::installer(etat_principal etat, std::unique_ptr<mode_pkg::mode> le_mode) {
    modes_.at(static_cast<std::size_t>(etat)) = std::move(le_mode);
}

void application::demarrer() {
    courant_ = etat_principal::MENU;
    obtenir_mode(courant_).entrer();
}

// While traiter is running, the change is only recorded; if several are asked during one event,
// only the last one is applied.
void application::aller_a(etat_principal nouveau) {
    if (en_traitement_) {
        demande_ = nouveau;
        return;
    }
    changer(nouveau);
}

void application::changer(etat_principal nouveau) {
    if (nouveau == etat_principal::QUITTER) {
        quitter();
        return;
    }
    if (nouveau == courant_) return;
    // The arriving mode is looked up before the current one is left, so an uninstalled target
    // throws while the current mode is still entered.
    mode_pkg::mode& arrivee = obtenir_mode(nouveau);
    obtenir_mode(courant_).sortir();
    courant_ = nouveau;
    arrivee.entrer();
}

void application::quitter() {
    // The exchange lets terminer run once, even if quitter is called again or QUITTER is requested
    // twice.
    if (!std::exchange(termine_, true)) obtenir_mode(courant_).terminer();
}

bool application::traiter(evenement_pkg::evenement& evenement) {
    en_traitement_ = true;
    bool consomme = obtenir_mode(courant_).traiter(evenement);
    en_traitement_ = false;
    // An Échap left unconsumed becomes a request for MENU; from the menu itself, changer then does
    // nothing.
    if (!consomme && evenement.type == evenement_pkg::TOUCHE_APPUYEE &&
        evenement.touche == evenement_pkg::touches::ECHAP) {
        demande_ = etat_principal::MENU;
        consomme = true;
    }
    // The request is cleared before changer runs, and en_traitement_ is already false, so a change
    // asked from entrer or sortir is applied at once.
    if (const auto demande = std::exchange(demande_, std::nullopt)) changer(*demande);
    return consomme;
}

void application::dessiner() {
    mode_pkg::mode& m = obtenir_mode(courant_);
    // The tic comes before drawing, so the frame shows the state just updated.
    m.tic();
    m.dessiner();
}

objet_3d_pkg::delai_image application::delai_prochaine_image() const {
    return obtenir_mode(courant_).delai_prochaine_image();
}

void installer_modes(application& a, const mode_pkg::services& s) {
    a.installer(etat_principal::MENU, std::make_unique<controleur_menu_pkg::controleur_menu>(s));
    a.installer(etat_principal::JEU, std::make_unique<controleur_jeu_pkg::controleur_jeu>(s));
    a.installer(etat_principal::LIBRE, std::make_unique<controleur_libre_pkg::controleur_libre>(s));
    a.installer(etat_principal::AIDE,
                std::make_unique<controleur_pages_pkg::controleur_page<page_aide_3d_pkg::page_aide_affichable>>(s));
    a.installer(etat_principal::SON, std::make_unique<controleur_options_son_pkg::controleur_options_son>(s));
    a.installer(etat_principal::CREDITS,
                std::make_unique<controleur_pages_pkg::controleur_page<credit_3d_pkg::credit_affichable>>(s));
    a.installer(etat_principal::EDITEUR, std::make_unique<controleur_editeur_pkg::controleur_editeur>(s));
}

} // namespace application_pkg
