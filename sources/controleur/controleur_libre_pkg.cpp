// Mode grilles libres : accueil, chargement de la grille choisie, règles du jeu libre pour la partie en cours.
#include "controleur_libre_pkg.hpp"

#include "bruitages_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "fiche_grille_pkg.hpp"
#include "parties_libres_pkg.hpp"
#include "scene_pkg.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>

namespace controleur_libre_pkg {

namespace touches = evenement_pkg::touches;

// Les listes sont celles de l'écran : leurs récepteurs naissent et meurent avec lui.
struct controleur_libre::accueil {
    // The screen is built by its member initializer before the receivers, and initialised before
    // the two list receivers are emplaced, so each list receiver is handed a list taken from the
    // initialised screen. The base group holds the mouse and the entry receivers, which are
    // switched together.
    accueil(controleur_libre& libre, chaine_recepteurs_pkg::chaine_recepteurs& chaine, const mode_pkg::services& s)
        : chaine_(chaine), souris(s.file, s.selection), entrees(libre), clavier(libre), base(chaine, {&souris, &entrees}) {
        ecran->initialiser();
        souris.definir_objet_racine(ecran);
        liste_pred.emplace(ecran->obtenir_la_liste_pred(), chaine, s.file);
        liste_perso.emplace(ecran->obtenir_la_liste_perso(), chaine, s.file);
    }
    accueil(const accueil&) = delete;
    accueil& operator=(const accueil&) = delete;
    // The chain was handed the addresses of these members, so closing first takes every one of
    // them out of it before they are destroyed.
    ~accueil() { fermer(); }

    // Tous ses récepteurs hors de la chaîne.
    void fermer() {
        base.desactiver();
        liste_pred->fermer();
        liste_perso->fermer();
        chaine_.retirer(&clavier);
    }
    // Ceux de son état : les entrées et la souris toujours, puis le clavier des quatre entrées ou la liste ouverte.
    void ouvrir() {
        // Closing first means that reopening, or changing state, never stacks a second set of
        // receivers in the chain: after any call, only the receivers of the current state are in
        // it.
        fermer();
        base.activer();
        switch (ecran->obtenir_etat_accueil()) {
        case etat_accueil::CHOIX: chaine_.empiler(&clavier); break;
        case etat_accueil::PREDEFINI: liste_pred->ouvrir(); break;
        case etat_accueil::LIBRE:
        case etat_accueil::SUPPRIMER: liste_perso->ouvrir(); break;
        }
    }

    chaine_recepteurs_pkg::chaine_recepteurs& chaine_;
    std::shared_ptr<accueil_grille_libre_3d_pkg::accueil_grille_libre_affichable> ecran =
        std::make_shared<accueil_grille_libre_3d_pkg::accueil_grille_libre_affichable>();
    recepteur_souris_pkg::recepteur_souris souris;
    recepteurs_libre_pkg::recepteur_accueil entrees;
    recepteurs_libre_pkg::recepteur_clavier_accueil clavier;
    groupe_recepteurs_pkg::groupe_recepteurs base;
    std::optional<recepteurs_liste_deroulante_pkg::recepteur_liste> liste_pred;
    std::optional<recepteurs_liste_deroulante_pkg::recepteur_liste> liste_perso;
};

// The chronometer runs on the services' clock; the game in progress is given this controller for
// its rules and the controller's receiver chain.
controleur_libre::controleur_libre(const mode_pkg::services& s)
    : services_(s), chrono_(s.horloge), partie_(*this, chaine_, s) {}

// Défini ici, où accueil est complet.
controleur_libre::~controleur_libre() = default;

std::shared_ptr<accueil_grille_libre_3d_pkg::accueil_grille_libre_affichable> controleur_libre::obtenir_accueil() const {
    return accueil_ ? accueil_->ecran : nullptr;
}

// A display exists only while a grid is loaded: the game in progress comes back on it and a new
// lap starts, unless the grid is finished. Otherwise the welcome screen is shown.
void controleur_libre::entrer() {
    if (affich_) {
        partie_.activer(affich_);
        compter_temps(true);
    } else {
        ouvrir_accueil();
    }
}

void controleur_libre::sortir() {
    garder_le_temps();
    partie_.desactiver();
    if (accueil_) accueil_->fermer();
}

void controleur_libre::terminer() { garder_le_temps(); }

// A running lap is stopped and added to the grid before any restart. For example, 30 seconds of
// play then compter_temps(true) adds 30 seconds and starts a new lap. When the chronometer is not
// running, nothing is added. A finished grid never gets a new lap.
void controleur_libre::compter_temps(bool reprendre) {
    if (chrono_.est_actif()) {
        chrono_.arreter_chrono();
        if (la_partie_) la_partie_->ajouter_temps(chrono_.obtenir_dernier_temps());
    }
    if (reprendre && la_partie_ && !la_partie_->terminee()) chrono_.demarrer_chrono();
}

// Nothing is written if no lap is running. Progress is saved only when it is up to date: after a
// resumed progress or a successful save. A fresh grid left before any counted move writes no file.
void controleur_libre::garder_le_temps() {
    if (!chrono_.est_actif()) return;
    compter_temps(false);
    if (progression_a_jour_) enregistrer_progression();
}

// The grid display receives the readable name, the game state and whether the progress was
// resumed; without a grid, the welcome screen, if there is one, updates itself.
void controleur_libre::tic() {
    if (affich_) {
        affich_->mettre_a_jour(fiche_grille_pkg::nom_lisible(obtenir_nom_grille()), obtenir_etat(), reprise_);
    } else if (accueil_) {
        accueil_->ecran->mettre_a_jour();
    }
}

void controleur_libre::dessiner() {
    if (affich_) {
        scene_pkg::afficher_scene(affich_);
    } else {
        scene_pkg::afficher_scene(accueil_->ecran);
    }
}

// As in dessiner, without a grid the welcome screen is expected to exist.
objet_3d_pkg::delai_image controleur_libre::delai_prochaine_image() const {
    if (affich_) return affich_->delai_prochaine_image();
    return accueil_->ecran->delai_prochaine_image();
}

// A kept screen has only its personal list reread; otherwise it is built, which also builds its
// receivers.
void controleur_libre::ouvrir_accueil() {
    if (accueil_) {
        // Une grille personnelle a pu être sauvegardée par l'éditeur entre-temps.
        accueil_->ecran->mettre_a_jour_liste_perso();
    } else {
        accueil_ = std::make_unique<accueil>(*this, chaine_, services_);
    }
    accueil_->ouvrir();
}

// Without a screen, nothing happens. The new state is set on the screen before its receivers are
// reopened, since ouvrir picks them from that state.
void controleur_libre::changer_etat_accueil(etat_accueil e) {
    if (!accueil_) return;
    accueil_->ecran->changer_etat(e);
    accueil_->ouvrir();
}

etat_accueil controleur_libre::obtenir_etat_accueil() const {
    return accueil_ ? accueil_->ecran->obtenir_etat_accueil() : etat_accueil::CHOIX;
}

void controleur_libre::monter() {
    if (accueil_) accueil_->ecran->monter();
}

void controleur_libre::descendre() {
    if (accueil_) accueil_->ecran->descendre();
}

int controleur_libre::obtenir_courante() const { return accueil_ ? accueil_->ecran->obtenir_ligne_courante() : 1; }

void controleur_libre::executer_ligne(int ligne) {
    switch (ligne) {
    case 1: changer_etat_accueil(etat_accueil::PREDEFINI); break;
    case 2: changer_etat_accueil(etat_accueil::LIBRE); break;
    case 3: changer_etat_accueil(etat_accueil::SUPPRIMER); break;
    default: revenir_au_menu(); break;
    }
}

// The default case covers LIBRE, the list of personal grids chosen for play.
void controleur_libre::choisir_dans_la_liste(const std::string& n) {
    switch (obtenir_etat_accueil()) {
    case etat_accueil::PREDEFINI: lancer_jeu_pred(n); break;
    case etat_accueil::SUPPRIMER: supprimer_grille_perso(n); break;
    default: choisir_perso(n); break;
    }
}

void controleur_libre::lancer_jeu_pred(const std::string& n) { choisir(n, emplacements_pkg::repertoire_grilles()); }

void controleur_libre::choisir_perso(const std::string& n) {
    choisir(n, emplacements_pkg::repertoire_grilles_personnelles());
}

// The name and folder are set first, because charger_partie reads them. On failure, the screen
// goes back to its four entries. On success, the welcome receivers leave the chain before the game
// receivers are activated and the first lap starts.
void controleur_libre::choisir(const std::string& n, const std::string& repertoire) {
    nom_grille_ = n;
    lieu_ = repertoire;
    if (!charger_partie()) {
        changer_etat_accueil(etat_accueil::CHOIX);
        return;
    }
    if (accueil_) accueil_->fermer();
    partie_.activer(affich_);
    compter_temps(true);
}

void controleur_libre::supprimer_grille_perso(const std::string& n) {
    // Un fichier déjà parti n'est pas une faute : la liste relue ne le montrera plus. Un effacement refusé
    // (dossier en lecture seule) est dit, et la liste relue montre le fichier toujours là.
    const std::string chemin = emplacements_pkg::repertoire_grilles_personnelles() + n;
    // With an error code, remove reports failure without throwing, and the screen stays usable.
    std::error_code erreur;
    std::filesystem::remove(chemin, erreur);
    if (erreur && erreur != std::errc::no_such_file_or_directory) {
        std::cout << "Impossible de supprimer " << chemin << " : " << erreur.message() << std::endl;
        if (accueil_) {
            accueil_->ecran->montrer_message("Impossible de supprimer " + n + " : " + erreur.message(),
                                             bandeau_message_3d::gravite::erreur);
        }
    }
    // The list is reread whether or not the removal succeeded, then the screen returns to its four
    // entries.
    if (accueil_) accueil_->ecran->mettre_a_jour_liste_perso();
    changer_etat_accueil(etat_accueil::CHOIX);
}

void controleur_libre::revenir_au_menu() { services_.modes.aller_a(mode_pkg::etat_principal::MENU); }

// On any read error, the grid in progress and its display are dropped too, so afterwards no grid
// is loaded. On success, the saved progress is read before the chronometer is reset. The previous
// game is stopped before the new grid becomes the current one.
bool controleur_libre::charger_partie() {
    auto partie = std::make_shared<grille_libre_pkg::grille_libre>();
    try {
        partie->initialiser(lieu_, nom_grille_);
    } catch (const erreur_pkg::erreur& e) {
        // Fichier illisible, qui n'est pas une grille ou parti entre-temps : le jeu continue à l'accueil.
        std::cout << e.what() << std::endl;
        oublier_partie();
        if (accueil_) accueil_->ecran->montrer_message("Grille " + obtenir_nom_grille() + " refusée : " + e.detail(),
                                                       bandeau_message_3d::gravite::erreur);
        return false;
    }
    reprise_ = reprendre(*partie);
    progression_a_jour_ = reprise_;
    chrono_.initialiser_chrono();
    partie_.arreter();
    la_partie_ = partie;
    // The free grid serves as both the game and the level; the policy is left at its defaults.
    partie_.commencer(*la_partie_, *la_partie_, {}, est_grille_des_premiers_pas());
    affich_ = std::make_shared<grille_libre_3d_pkg::grille_libre_affichable>();
    affich_->initialiser(la_partie_, la_partie_->obtenir_chemin_aide_courant());
    // The refusal flag set by reprendre is read and cleared at once, so its message shows for this
    // load only.
    if (std::exchange(progression_refusee_, false)) {
        affich_->montrer_message("Progression refusée : la grille recommence.", bandeau_message_3d::gravite::erreur);
    }
    return true;
}

// Evaluation stops at the first false test, so plus_petite_grille reads the folder only for a
// predefined grid while the guide is enabled.
bool controleur_libre::est_grille_des_premiers_pas() const {
    // Lire les grilles pour trouver la plus petite ne se fait que tant que le guide peut servir.
    return services_.reglages.premiers_pas() && lieu_ == emplacements_pkg::repertoire_grilles() &&
           parties_libres_pkg::plus_petite_grille(lieu_) == nom_grille_;
}

void controleur_libre::oublier_partie() {
    partie_.arreter();
    affich_.reset();
    la_partie_.reset();
}

// Any error while checking for the file counts as no file. The result is true only when the
// progress was actually read.
bool controleur_libre::reprendre(grille_libre_pkg::grille_libre& partie) {
    const std::string chemin = parties_libres_pkg::chemin_progression(lieu_, nom_grille_);
    std::error_code absent;
    if (!std::filesystem::exists(chemin, absent)) return false;
    try {
        partie.reprendre_progression(chemin);
        return true;
    } catch (const erreur_pkg::erreur& e) {
        // Une progression abîmée ou faite pour une autre grille ne bloque pas la grille : elle commence, le fichier
        // reste tel quel.
        std::cout << "Progression refusée, la grille recommence : " << e.what() << std::endl;
        progression_refusee_ = true;
        return false;
    }
}

// Progress is marked up to date only when the save succeeds; after a failure, the next
// garder_le_temps will not write.
void controleur_libre::enregistrer_progression() {
    std::error_code erreur;
    std::filesystem::create_directories(emplacements_pkg::repertoire_parties_libres(), erreur);
    try {
        la_partie_->sauvegarder_progression(parties_libres_pkg::chemin_progression(lieu_, nom_grille_));
        progression_a_jour_ = true;
    } catch (const erreur_pkg::erreur& e) {
        // Disque plein ou dossier en lecture seule : la partie continue, la progression précédente reste.
        std::cout << "Progression non enregistrée : " << e.what() << std::endl;
        affich_->montrer_message("Progression non enregistrée : " + e.detail(), bandeau_message_3d::gravite::erreur);
    }
}

// Time is kept before the grid is forgotten, since garder_le_temps needs la_partie_. The screen is
// dropped so the next opening rebuilds it.
void controleur_libre::quitter_la_grille() {
    garder_le_temps();
    oublier_partie();
    // Rebâti, listes relues, la grille quittée y dira où elle en est.
    accueil_.reset();
}

void controleur_libre::abandonner() {
    quitter_la_grille();
    ouvrir_accueil();
}

// With paths drawn, the first request only asks: for 3 paths, it asks about "les 3 chemins". A
// grid with no path restarts at once. The record is read before reloading, because charger_partie
// replaces la_partie_. The progress file is removed first so the reload starts from scratch. If
// the reload fails, the player goes back to the welcome screen.
void controleur_libre::recommencer() {
    const int chemins = listes_pkg<grille_pkg::chemin_ptr>::taille_liste(la_partie_->obtenir_chemins());
    if (chemins > 0 && !confirmer_recommencer_) {
        confirmer_recommencer_ = true;
        const std::string quoi = chemins == 1 ? "le chemin" : "les " + std::to_string(chemins) + " chemins";
        affich_->montrer_message("Effacer " + quoi + " de la grille ? R pour confirmer.",
                                 bandeau_message_3d::gravite::information);
        return;
    }
    confirmer_recommencer_ = false;
    compter_temps(false);
    const auto record = la_partie_->meilleur_record();
    std::error_code erreur;
    std::filesystem::remove(parties_libres_pkg::chemin_progression(lieu_, nom_grille_), erreur);
    if (erreur) std::cout << "Impossible d'effacer la progression : " << erreur.message() << std::endl;
    if (!charger_partie()) {
        abandonner();
        return;
    }
    // Le record reste : la progression neuve ne porte que lui.
    if (record) {
        la_partie_->garder_record(record);
        enregistrer_progression();
    }
    partie_.activer(affich_);
    compter_temps(true);
}

// The last four characters are dropped: a 9-character name keeps its first 5, and a name shorter
// than four is returned whole.
std::string controleur_libre::obtenir_nom_grille() const {
    return nom_grille_.size() >= 4 ? nom_grille_.substr(0, nom_grille_.size() - 4) : nom_grille_;
}

// Any move resets a pending restart confirmation. A move that changes the grid counts its time and
// saves the progress, with a new lap unless the grid is now finished.
void controleur_libre::apres_coup(const coeur_jeu_pkg::compte_rendu& r) {
    confirmer_recommencer_ = false;
    if (r.valide > 0 || r.supprime > 0 || r.revelees > 0 || r.conseil) {
        // Le temps d'abord : la grille finie par ce coup garde le sien comme record.
        compter_temps(true);
        enregistrer_progression();
    }
    // Le dernier chemin : l'image entière se montre (l'écran pose les tuiles finies), avec son bilan et sa fanfare.
    if (r.valide > 0 && la_partie_->terminee()) {
        bruitages_pkg::demander(bruitages_pkg::bruitage::victoire);
        // The time shown is the grid's total, rounded to whole seconds, followed by its hint
        // count.
        affich_->montrer_message("Grille finie en " + parties_libres_pkg::duree_lisible(timer_pkg::secondes_arrondies(
                                                          la_partie_->obtenir_temps())) +
                                     parties_libres_pkg::indices_lisibles(la_partie_->obtenir_indices()) + " !",
                                 bandeau_message_3d::gravite::information);
    }
    // The display is asked to redraw only for moves not made with the pointer.
    affich_->doit_etre_modifie(!r.par_le_pointeur);
}

// Escape and b both leave the grid for the menu; n goes back to the welcome screen; only r
// survives as a pending confirmation. Unhandled keys return false so other receivers can take
// them.
bool controleur_libre::touche(std::int32_t symbole) {
    // Une confirmation ne vaut que pour la touche qui suit.
    if (symbole != 'r') confirmer_recommencer_ = false;
    switch (symbole) {
    case touches::ECHAP:
    case 'b':
        quitter_la_grille();
        revenir_au_menu();
        return true;
    case 'n': abandonner(); return true;
    case 'r': recommencer(); return true;
    default: return false;
    }
}

// Unknown event names return false and are left to the other receivers.
bool controleur_libre::action(const evenement_pkg::evenement& evenement) {
    const std::string& nom = evenement.nom;
    if (nom == "bouton_menu") {
        revenir_au_menu();
    } else if (nom == "bouton_nouveau") {
        abandonner();
    } else if (nom == "bouton_abandonner") {
        quitter_la_grille();
        revenir_au_menu();
    } else {
        return false;
    }
    return true;
}

} // namespace controleur_libre_pkg
