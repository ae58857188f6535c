// Partie en cours : cœur de jeu, récepteurs et coups communs au jeu libre et à la campagne.
#include "partie_en_cours_pkg.hpp"

#include "bruitages_pkg.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace partie_en_cours_pkg {

namespace {
namespace touches = evenement_pkg::touches;
using grille_pkg::direction;

// Les boutons de la grille et des panneaux communs aux deux modes, sans charge utile.
const std::array<std::pair<const char*, void (*)(partie_en_cours&, regles_du_mode&)>, 10> actions{{
    {"valider", [](partie_en_cours& p, regles_du_mode&) { p.valider(); }},
    {"effacer", [](partie_en_cours& p, regles_du_mode&) { p.supprimer(); }},
    {"bouton_aide", [](partie_en_cours&, regles_du_mode& r) { r.basculer_page_aide(); }},
    {"bouton_dock", [](partie_en_cours&, regles_du_mode& r) { r.basculer_dock(); }},
    {"bouton_ok", [](partie_en_cours& p, regles_du_mode&) { p.utiliser_aide(); }},
    {"bouton_aide_plus", [](partie_en_cours& p, regles_du_mode&) { p.modifier_points_aide(10); }},
    {"bouton_aide_moins", [](partie_en_cours& p, regles_du_mode&) { p.modifier_points_aide(-10); }},
    {"bouton_zoom", [](partie_en_cours&, regles_du_mode& r) { r.changer_vue(); }},
    {"bouton_verifier", [](partie_en_cours& p, regles_du_mode&) { p.verifier(); }},
    {"bouton_indice", [](partie_en_cours& p, regles_du_mode&) { p.indice(); }},
}};
} // namespace

// The receivers join the mode's chain in the order grid, mouse, keyboard, so named button events
// are tried before key presses.
partie_en_cours::partie_en_cours(regles_du_mode& regles, chaine_recepteurs_pkg::chaine_recepteurs& chaine,
                                 const mode_pkg::services& s)
    : regles_(regles), reglages_(s.reglages), souris_(s.file, s.selection),
      recepteurs_(chaine, {&grille_, &souris_, &clavier_}) {}

// Keeps raw pointers to jeu and aide until arreter, so both must outlive the game. The current
// routes become the baseline for history differences and the hint ladder. Guidance needs the first
// grid, the first-steps setting and an unfinished grid; it starts here only if est_actif() holds,
// otherwise activer starts it.
void partie_en_cours::commencer(jeu_sur_grille_pkg::jeu_sur_grille& jeu, coeur_jeu_pkg::compte_aide& aide,
                                coeur_jeu_pkg::politique regles, bool premiere_grille) {
    coeur_.emplace(jeu, aide, regles);
    aide_ = &aide;
    jeu_ = &jeu;
    echelle_.emplace(*jeu.obtenir_grille());
    routes_ = chemins();
    echelle_->preparer(routes_);
    guidee_ = premiere_grille && reglages_.premiers_pas() && !jeu.terminee();
    phrase_guidee_ = false;
    chemins_guides_ = 0;
    if (guidee_ && est_actif()) guider();
}

// Receivers go off first, then every per-game pointer is cleared; afterwards the methods guarded
// by coeur_ do nothing.
void partie_en_cours::arreter() {
    desactiver();
    coeur_.reset();
    aide_ = nullptr;
    jeu_ = nullptr;
    echelle_.reset();
    guidee_ = false;
}

// The screen becomes the mouse picking root before the receivers go live; a guided game shows its
// guidance again on each activation.
void partie_en_cours::activer(objet_3d_pkg::classe_objet_affichable ecran) {
    souris_.definir_objet_racine(std::move(ecran));
    recepteurs_.activer();
    if (guidee_) guider();
}

void partie_en_cours::desactiver() { recepteurs_.desactiver(); }

// Every move report passes here in a fixed order: sound, route bookkeeping, hint marks, then the
// mode's rules last. Routes are recomputed only when a path was validated or deleted, and while
// history is being replayed (rejoue_) no difference is noted, so undo and redo do not record
// themselves.
void partie_en_cours::jouer(const coeur_jeu_pkg::compte_rendu& r) {
    bruitages_pkg::annoncer(r);
    const bool chemins_changes = r.valide > 0 || r.supprime > 0;
    if (chemins_changes) {
        std::vector<solveur_pkg::route> apres = chemins();
        if (!rejoue_) jeu_->obtenir_historique().noter(historique_pkg::difference(routes_, apres));
        routes_ = std::move(apres);
    }
    // Changed paths or revealed cells clear the ladder and redraw the marks; a validation also
    // re-prepares the ladder and advances guidance. A plain move, start or cancel only calls
    // quitter on the ladder.
    if (echelle_) {
        if (chemins_changes || r.revelees > 0) {
            const std::vector<solveur_pkg::route>& valides = routes_;
            echelle_->effacer();
            regles_.marquer(echelle_->marques(valides));
            if (r.valide > 0) echelle_->preparer(valides);
            if (r.valide > 0 && guidee_) apres_chemin_guide();
        } else if (r.deplace || r.commence || r.annule) {
            echelle_->quitter();
        }
    }
    regles_.apres_coup(r);
}

std::vector<solveur_pkg::route> partie_en_cours::chemins() const {
    return solveur_pkg::routes_de(jeu_->obtenir_chemins());
}

// With no banner nothing is said, and a guide sentence never replaces an error on show. Alerts
// show as errors, the rest as information; guide sentences stay until erased, others for the usual
// display time.
void partie_en_cours::dire(const std::string& phrase, ton t) {
    bandeau_message_3d::bandeau_message_affichable* b = regles_.bandeau();
    if (b == nullptr || (t == ton::guide && b->montre_une_erreur())) return;
    using bandeau_message_3d::gravite;
    b->montrer(phrase, t == ton::alerte ? gravite::erreur : gravite::information,
               t == ton::guide ? bandeau_message_3d::duree_jusqu_a_effacer : bandeau_message_3d::duree_affichage);
}

// Marks are refreshed even when the advice carries no sentence.
void partie_en_cours::montrer(const echelle_indices_pkg::conseil& c) {
    remarquer();
    if (!c.phrase.empty()) dire(c.phrase, c.alerte ? ton::alerte : ton::conseil);
}

// Clears conseil_demande_ so Escape does not treat guidance marks as requested advice;
// phrase_guidee_ is set only when a sentence was actually shown.
void partie_en_cours::guider() {
    conseil_demande_ = false;
    const std::vector<solveur_pkg::route> valides = chemins();
    const echelle_indices_pkg::conseil c = echelle_->expliquer(valides, jeu_->obtenir_curseur());
    regles_.marquer(echelle_->marques(valides));
    if (c.phrase.empty()) return;
    dire(c.phrase, ton::guide);
    phrase_guidee_ = true;
}

// The counter goes 0→1 and 1→2 with guidance continuing, while 2→3 or a finished grid ends it and
// turns the first-steps setting off for good.
void partie_en_cours::apres_chemin_guide() {
    if (++chemins_guides_ < 3 && !jeu_->terminee()) {
        guider();
        return;
    }
    guidee_ = false;
    reglages_.modifier_premiers_pas(false);
}

// Only the first key after a guide sentence erases the banner; exchange resets the flag, so later
// keys leave other messages alone.
void partie_en_cours::touche_pendant_le_guide() {
    if (!std::exchange(phrase_guidee_, false)) return;
    if (bandeau_message_3d::bandeau_message_affichable* b = regles_.bandeau()) b->effacer();
}

void partie_en_cours::remarquer() { regles_.marquer(echelle_->marques(chemins())); }

// A check counts as a used hint and reaches the mode as advice.
void partie_en_cours::verifier() {
    if (!coeur_) return;
    conseil_demande_ = true;
    montrer(echelle_->verifier(chemins()));
    compter_conseil();
}

// The core pays for the step only when the ladder calls the lambda; a refused step or step 0 is
// not counted. A gesture carried by the step is played as an ordinary move, so it enters the
// history.
void partie_en_cours::indice() {
    if (!coeur_) return;
    conseil_demande_ = true;
    const echelle_indices_pkg::cran c =
        echelle_->monter(chemins(), jeu_->obtenir_curseur(), [this] { return coeur_->payer_indice(); });
    montrer(c.montre);
    if (!c.refuse && c.numero > 0) compter_conseil();
    using sorte = echelle_indices_pkg::geste::sorte;
    if (c.a_faire.s == sorte::jouer) jouer(coeur_->jouer_chemin(c.a_faire.chemin));
    if (c.a_faire.s == sorte::effacer) jouer(coeur_->effacer_chemin_en(c.a_faire.chemin.front()));
}

// An empty report flagged as advice lets the mode's after-move rules react as for a move.
void partie_en_cours::compter_conseil() {
    aide_->compter_indice();
    regles_.apres_coup(coeur_jeu_pkg::compte_rendu{.conseil = true});
}

void partie_en_cours::pourquoi() {
    if (!coeur_) return;
    conseil_demande_ = true;
    montrer(echelle_->pourquoi(chemins(), jeu_->obtenir_curseur()));
}

// Escape removes advice only if it was asked for and something is still shown; false lets the key
// go on to the mode.
bool partie_en_cours::retirer_conseil() {
    if (!echelle_ || !conseil_demande_ || !echelle_->montre_quelque_chose()) return false;
    echelle_->effacer();
    remarquer();
    return true;
}

void partie_en_cours::deplacer(direction d) {
    if (coeur_) jouer(coeur_->deplacer(d));
}

// A target not adjacent to the cursor is dropped without sound, marks or mode rules.
void partie_en_cours::deplacer_vers(const case_simple_pkg::coordonnees& c) {
    if (!coeur_) return;
    coeur_jeu_pkg::compte_rendu r = coeur_->deplacer_vers(c);
    r.par_le_pointeur = true;
    if (!r.non_adjacente) jouer(r);
}

void partie_en_cours::appuyer() {
    if (coeur_ && coeur_->obtenir_etat() == coeur_jeu_pkg::etat::RECHERCHE) valider();
}

// Outside construction or off the grid, a drag is a single pointer move. In construction it steps
// cell by cell along the larger gap, ties going horizontal: from (0,0) to (3,1) it goes right
// three times, then up. It stops once a step does not move or construction ends.
void partie_en_cours::glisser(const case_simple_pkg::coordonnees& c) {
    if (!coeur_) return;
    if (coeur_->obtenir_etat() != coeur_jeu_pkg::etat::CONSTRUCTION || !jeu_->obtenir_grille()->contient(c)) {
        deplacer_vers(c);
        return;
    }
    while (coeur_->obtenir_etat() == coeur_jeu_pkg::etat::CONSTRUCTION && jeu_->obtenir_curseur() != c) {
        const case_simple_pkg::coordonnees ici = jeu_->obtenir_curseur();
        const int dx = c.x - ici.x;
        const int dy = c.y - ici.y;
        const direction d = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? direction::droite : direction::gauche)
                                                         : (dy > 0 ? direction::haut : direction::bas);
        coeur_jeu_pkg::compte_rendu r = coeur_->deplacer(d);
        r.par_le_pointeur = true;
        jouer(r);
        if (!r.deplace) return;
    }
}

void partie_en_cours::valider() {
    if (coeur_) jouer(coeur_->valider());
}

void partie_en_cours::supprimer() {
    if (coeur_) jouer(coeur_->supprimer());
}

void partie_en_cours::annuler() {
    if (coeur_) jouer(coeur_->annuler());
}

// The mode's hook runs before any help is spent.
void partie_en_cours::utiliser_aide() {
    if (!coeur_) return;
    regles_.avant_aide();
    const coeur_jeu_pkg::compte_rendu r = coeur_->utiliser_aide();
    jouer(r);
    // Une aide qui ne montre rien dit pourquoi, sinon le joueur croit la touche sans effet.
    using coeur_jeu_pkg::aide_refusee;
    if (r.aide == aide_refusee::sans_points) {
        dire("Aide : choisissez d'abord des points avec + (10 points par case dévoilée).", ton::alerte);
    } else if (r.aide == aide_refusee::hors_chiffre) {
        dire("Aide : placez le curseur sur un chiffre libre plus grand que 1, ou tracez un chemin.", ton::alerte);
    }
}

// Undo replays the inverse of the entry behind the history cursor, redo the entry ahead; the
// expected routes are computed first so the replay can be checked.
void partie_en_cours::parcourir_historique(bool en_arriere) {
    if (!coeur_) return;
    historique_pkg::historique& h = jeu_->obtenir_historique();
    const historique_pkg::coup* suivant = en_arriere ? h.a_defaire() : h.a_refaire();
    if (suivant == nullptr) {
        dire(en_arriere ? "Rien à annuler." : "Rien à refaire.", ton::conseil);
        return;
    }
    const historique_pkg::coup coup = en_arriere ? historique_pkg::inverse(*suivant) : *suivant;
    const std::vector<solveur_pkg::route> avant = routes_;
    const std::vector<solveur_pkg::route> attendu = historique_pkg::appliquer(avant, coup);
    // L'historique bouge d'abord : la reprise écrite pendant les coups rejoués le dit déjà à sa place.
    en_arriere ? h.reculer() : h.avancer();
    rejoue_ = true;
    // Each removal is replayed through the first cell of its path, each placement with its whole
    // route.
    for (const auto& r : coup.retires) jouer(coeur_->effacer_chemin_en(r.front()));
    for (const auto& r : coup.poses) jouer(coeur_->jouer_chemin(r));
    rejoue_ = false;
    // On success the cursor already sits in the right place. Otherwise it is moved back and what
    // truly changed is noted as a new entry, so the history matches the board.
    if (historique_pkg::memes_chemins(attendu, routes_)) return;
    // Refusé, en tout ou en partie : ce qui a bougé devient un coup comme un autre.
    en_arriere ? h.avancer() : h.reculer();
    h.noter(historique_pkg::difference(avant, routes_));
    bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
    dire(en_arriere ? "Ce coup ne peut plus être annulé." : "Ce coup ne peut plus être refait.", ton::alerte);
}

// Ignored while no game is bound; buttons, wheel and keypad all step by 10.
void partie_en_cours::modifier_points_aide(int add) {
    if (aide_ != nullptr) aide_->mettre_a_jour_compteur_aide(add);
}

// Wheel and middle button act on help at once; other mouse presses pass. Named events follow:
// cursor moves need coordinates in the payload, then "appuie", then the shared button table, and
// anything left goes to the mode.
bool partie_en_cours::recepteur_grille::accepter(evenement_pkg::evenement& evenement) {
    if (evenement.type == evenement_pkg::SOURIS_APPUIE) {
        switch (evenement.bouton) {
        case evenement_pkg::boutons::MOLETTE_BAS: partie_.modifier_points_aide(-10); return true;
        case evenement_pkg::boutons::MOLETTE_HAUT: partie_.modifier_points_aide(10); return true;
        case evenement_pkg::boutons::MILIEU: partie_.utiliser_aide(); return true;
        default: return false;
        }
    }
    const std::string nom = evenement_pkg::nom_de(evenement);
    if (nom.empty()) return false;
    if (nom == "deplacer_curseur" || nom == "glisser") {
        const auto* c = std::get_if<case_simple_pkg::coordonnees>(&evenement.donnee);
        if (c == nullptr) return false;
        if (nom == "glisser") {
            partie_.glisser(*c);
        } else {
            partie_.deplacer_vers(*c);
        }
        return true;
    }
    if (nom == "appuie") {
        partie_.appuyer();
        return true;
    }
    for (const auto& [nom_action, faire] : actions) {
        if (nom == nom_action) {
            faire(partie_, partie_.regles_);
            return true;
        }
    }
    return partie_.regles_.action(evenement);
}

bool partie_en_cours::recepteur_clavier::accepter(evenement_pkg::evenement& evenement) {
    if (evenement.type != evenement_pkg::TOUCHE_APPUYEE) return false;
    // Runs on every key press, so a guide sentence is erased even by a key that is then not
    // consumed.
    partie_.touche_pendant_le_guide();
    // Ctrl+Z (à sa place en QWERTY comme en AZERTY), Ctrl+Maj+Z et Ctrl+Y.
    if (evenement.controle) {
        switch (evenement.touche) {
        case 'z':
        case 'w': partie_.parcourir_historique(!evenement.majuscule); return true;
        case 'y': partie_.parcourir_historique(false); return true;
        default: return false;
        }
    }
    switch (evenement.touche) {
    case touches::ESPACE: partie_.valider(); return true;
    case touches::RETOUR_ARRIERE: partie_.supprimer(); return true;
    case touches::DROITE: partie_.deplacer(direction::droite); return true;
    case touches::HAUT: partie_.deplacer(direction::haut); return true;
    case touches::GAUCHE: partie_.deplacer(direction::gauche); return true;
    case touches::BAS: partie_.deplacer(direction::bas); return true;
    case touches::PAVE_PLUS: partie_.modifier_points_aide(10); return true;
    case touches::PAVE_MOINS: partie_.modifier_points_aide(-10); return true;
    case 'd': partie_.regles_.basculer_dock(); return true;
    case 'l': partie_.regles_.changer_vue(); return true;
    case 'a':
    case 'q': partie_.utiliser_aide(); return true;
    case 'h': partie_.regles_.basculer_page_aide(); return true;
    case 'v': partie_.verifier(); return true;
    case 'i': partie_.indice(); return true;
    case 'p': partie_.pourquoi(); return true;
    // Requested advice is removed first; only when none is shown does the mode get Escape.
    case touches::ECHAP: return partie_.retirer_conseil() || partie_.regles_.touche(evenement.touche);
    default: return partie_.regles_.touche(evenement.touche);
    }
}

} // namespace partie_en_cours_pkg
