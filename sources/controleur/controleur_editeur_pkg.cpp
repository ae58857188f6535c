// Mode éditeur : questions de l'accueil, grille construite au premier dessin, peinture, génération, sauvegarde.
#include "controleur_editeur_pkg.hpp"

#include "bruitages_pkg.hpp"
#include "conception_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "liste_deroulante_3d_pkg.hpp"
#include "nuancier_3d_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "scene_pkg.hpp"
#include "solveur_pkg.hpp"
#include "texte_utf8_pkg.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace controleur_editeur_pkg {

namespace {
// Le verdict ne doit pas retarder l'image qui suit la génération : au-delà, l'unicité reste non prouvée.
constexpr auto limite_solveur = std::chrono::milliseconds(100);
// Pendant la conception, l'écran revient voir où elle en est.
constexpr horloge_pkg::duree suivi_conception = std::chrono::milliseconds(100);

// De 1 à 4 chiffres (zéros de tête permis), dont la valeur est entre minimum et maximum.
std::optional<int> lire_nombre(const std::string& texte, int minimum, int maximum) {
    // Rejects empty text, more than four characters or any non-digit before converting, so
    // std::stoi only ever sees up to four digits (at most 9999) and cannot throw; "0042" reads as
    // 42, which the size question accepts since it lies within 2 to 42.
    if (texte.empty() || texte.size() > 4 || !std::all_of(texte.begin(), texte.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        return std::nullopt;
    }
    const int valeur = std::stoi(texte);
    if (valeur < minimum || valeur > maximum) return std::nullopt;
    return valeur;
}

} // namespace

// The solver is asked for at most two solutions within limite_solveur, since finding a second one
// is enough to rule out uniqueness.
verdict juger_unicite(const grille_pkg::grille& g) {
    const solveur_pkg::resultat r = solveur_pkg::resoudre(solveur_pkg::depuis_grille(g), 2, limite_solveur);
    // A second solution settles the verdict even if the search then ran out of time; exactly one
    // solution counts as unique only when the search was not abandoned, so one solution found
    // before the time limit gives non_prouve.
    if (r.nombre_solutions >= 2) return verdict::plusieurs;
    return r.nombre_solutions == 1 && !r.abandon ? verdict::unique : verdict::non_prouve;
}

// The answer, keyboard and grid receivers keep a reference to this controller, while the pointer
// receiver gets only the event queue and selection from the services.
controleur_editeur::controleur_editeur(const mode_pkg::services& s)
    : services_(s), recepteur_accueil_(*this), recepteur_clavier_(*this), recepteur_curseur_(s.file, s.selection),
      recepteur_grille_(*this) {}

// A grid already built means the questions were all answered: the pointer receiver is pointed back
// at the editing screen and the drawing receivers return to the chain.
void controleur_editeur::entrer() {
    if (edit_) {
        recepteur_curseur_.definir_objet_racine(edit_);
        recepteurs_dessin_.activer();
    } else {
        ouvrir_accueil();
    }
}

void controleur_editeur::sortir() {
    // Le dessin reste ; une grille soignée se redemande au retour.
    if (generation_en_cours()) {
        // The conception run is only followed from tic, so it is stopped here rather than left to
        // finish unseen, and its waiting banner is cleared with it.
        conception_.arreter();
        edit_->bandeau().effacer();
    }
    recepteurs_dessin_.desactiver();
    fermer_accueil();
}

void controleur_editeur::tic() {
    if (!edit_) return;
    // Following the conception first lets a run that has just finished set the verdict and freeze
    // the drawing before the panel is refreshed in the same frame.
    suivre_conception();
    edit_->mettre_a_jour(deplacement_possible(), {.nom_grille = nom_,
                                                  .taille = taille_,
                                                  .complexite = complexite_,
                                                  .unicite = verdict_,
                                                  .derniere_sauvegarde = sauvegarde_,
                                                  .pinceau = pinceau_});
}

void controleur_editeur::dessiner() {
    if (edit_) {
        scene_pkg::afficher_scene(edit_);
    } else {
        scene_pkg::afficher_scene(intro_);
    }
}

objet_3d_pkg::delai_image controleur_editeur::delai_prochaine_image() const {
    if (!edit_) return intro_->delai_prochaine_image();
    // Le générateur ne prévient pas quand il a fini : on va voir à chaque image.
    if (generation_en_cours()) return objet_3d_pkg::au_plus_tot(edit_->delai_prochaine_image(), suivi_conception);
    return edit_->delai_prochaine_image();
}

void controleur_editeur::ouvrir_accueil() {
    // The welcome screen and its text entry are built only once; later openings reuse them.
    if (!intro_) {
        intro_ = std::make_shared<accueil_editeur_3d_pkg::accueil_editeur_affichable>();
        intro_->initialiser();
        saisie_.emplace(intro_->obtenir_poignee_ecriture(), chaine_, services_.file, services_.selection);
    }
    // Le récepteur des réponses devant ceux de la saisie.
    saisie_->ouvrir();
    chaine_.empiler(&recepteur_accueil_);
}

void controleur_editeur::fermer_accueil() {
    chaine_.retirer(&recepteur_accueil_);
    if (saisie_) saisie_->fermer();
}

// The model editor is initialised before the screen that is given it, and the pointer receiver
// must be pointed at the new screen so clicks reach the cells.
void controleur_editeur::construire_grille() {
    lediteur_ = std::make_shared<editeur_pkg::editeur>();
    lediteur_->initialiser(taille_, nom_);
    // La palette offerte le temps du dessin ; la génération n'en garde que les couleurs peintes.
    lediteur_->obtenir_grille()->definir_palette(nuancier_3d_pkg::palette_offerte(services_.reglages.daltonisme()));
    edit_ = std::make_shared<editeur_3d_pkg::editeur_affichable>();
    edit_->initialiser(lediteur_);
    recepteur_curseur_.definir_objet_racine(edit_);
}

void controleur_editeur::oublier() {
    // Everything is reset to the state before the first question: the generator is stopped first,
    // the undo history is emptied, the next change opens a new stroke and the brush returns to the
    // base colour.
    conception_.arreter();
    recepteurs_dessin_.desactiver();
    fermer_accueil();
    saisie_.reset();
    intro_.reset();
    clavier_bloquer_ = false;
    lediteur_.reset();
    edit_.reset();
    recepteur_curseur_.definir_objet_racine(nullptr);
    verdict_ = verdict::aucun;
    sauvegarde_ = sauvegarde::aucune;
    derniere_glissee_.reset();
    traits_faits_.clear();
    traits_defaits_.clear();
    trait_a_ouvrir_ = true;
    pinceau_ = nuancier_3d_pkg::BASE;
}

void controleur_editeur::recommencer() {
    oublier();
    ouvrir_accueil();
}

void controleur_editeur::abandonner() { oublier(); }

// Only one matching text event is swallowed; a key press clears the pending text, while a text
// event with different content leaves it pending and is not ignored.
bool controleur_editeur::texte_ignore(const evenement_pkg::evenement& e) {
    if (!texte_a_ignorer_) return false;
    const bool ignore = e.type == evenement_pkg::TEXTE_SAISI && e.texte == *texte_a_ignorer_;
    if (ignore || e.type == evenement_pkg::TOUCHE_APPUYEE) texte_a_ignorer_.reset();
    return ignore;
}

void controleur_editeur::revenir_au_menu() { services_.modes.aller_a(mode_pkg::etat_principal::MENU); }

bool controleur_editeur::grille_existe(const std::string& n) const {
    std::string fichier;
    try {
        // The candidate name is turned into its file name and lower-cased, so it matches listing
        // entries that differ from it only in letter case.
        fichier = texte_utf8_pkg::minuscules(grille_libre_pkg::nom_fichier_grille_personnelle(n));
    } catch (const grille_libre_pkg::ERREUR_NOM_GRILLE_INVALIDE&) {
        return false;  // ce nom ne ferait pas un nom de fichier : la réponse est refusée
    }
    using noms = liste_deroulante_3d_pkg::liste_comptes;
    // The directory listing is walked as a linked list, node by node, until the empty list is
    // reached.
    for (auto l = liste_deroulante_3d_pkg::lire_repertoire(emplacements_pkg::repertoire_grilles_personnelles());
         !noms::est_vide(l); l = noms::get_suiv(l)) {
        if (texte_utf8_pkg::minuscules(noms::get_elem(l)) == fichier) return true;
    }
    return false;
}

bool controleur_editeur::nom_acceptable(const std::string& n) const {
    // Length is counted in characters, not bytes, so a 15-letter accented name passes and a
    // 16-character one is refused; a leading space is refused outright.
    if (n.empty() || n.front() == ' ' || texte_utf8_pkg::nombre_caracteres(n) > nom_max) return false;
    try {
        grille_libre_pkg::nom_fichier_grille_personnelle(n);
    } catch (const grille_libre_pkg::ERREUR_NOM_GRILLE_INVALIDE&) {
        return false;  // ce nom ne ferait pas un nom de fichier : la réponse est refusée
    }
    // A name that would make a valid file is still refused when a personal grid already has that
    // file name.
    return !grille_existe(n);
}

bool controleur_editeur::retenir_nombre(const std::string& numero, int minimum, int maximum, int& valeur,
                                        demande_info suivante) {
    // On success the question on the welcome screen moves on, so obtenir_etat already reports the
    // next question when this returns.
    const auto v = lire_nombre(numero, minimum, maximum);
    if (!v) return false;
    valeur = *v;
    intro_->modifier_etat(suivante);
    return true;
}

bool controleur_editeur::retenir_reponse(const std::string& numero) {
    switch (obtenir_etat()) {
    case demande_info::QTAILLE:
        return retenir_nombre(numero, taille_min, taille_max, taille_, demande_info::QCOMPLEXITE);
    case demande_info::QCOMPLEXITE:
        return retenir_nombre(numero, complexite_min, complexite_max, complexite_, demande_info::QNOM);
    // The name question does not change the welcome state; traiter_validation decides on its own
    // that this was the last answer.
    case demande_info::QNOM:
        if (!nom_acceptable(numero)) return false;
        nom_ = numero;
        return true;
    }
    return false;
}

void controleur_editeur::traiter_validation(const std::string& numero) {
    if (!intro_) return;
    // Read before retenir_reponse, because an accepted number answer moves the welcome screen on
    // to the next question.
    const bool derniere = obtenir_etat() == demande_info::QNOM;
    const bool accepte = retenir_reponse(numero);
    afficher_ou_desafficher_erreur(!accepte);
    // A refused answer, or an accepted one that is not the last, reopens the emptied entry; only
    // an accepted name builds the grid and hands the chain to the drawing receivers.
    if (!accepte || !derniere) {
        rouvrir_saisie();
        return;
    }
    fermer_accueil();
    construire_grille();
    recepteurs_dessin_.activer();
}

void controleur_editeur::rouvrir_saisie() {
    intro_->obtenir_ecriture().reset_texte();
    saisie_->ouvrir();
}

void controleur_editeur::traiter_annulation() {
    if (!intro_) return;
    // Cancelling on the first question leaves for the menu; the later questions step back by one,
    // with the error line hidden and the entry reopened.
    switch (intro_->obtenir_etat()) {
    case demande_info::QTAILLE:
        intro_->obtenir_ecriture().reset_texte();
        fermer_accueil();
        revenir_au_menu();
        return;
    case demande_info::QCOMPLEXITE: intro_->modifier_etat(demande_info::QTAILLE); break;
    case demande_info::QNOM: intro_->modifier_etat(demande_info::QCOMPLEXITE); break;
    }
    afficher_ou_desafficher_erreur(false);
    rouvrir_saisie();
}

void controleur_editeur::afficher_ou_desafficher_erreur(bool aff) {
    if (intro_) intro_->definir_mess_erreur(aff);
}

void controleur_editeur::deplacer_direction(grille_pkg::direction d) {
    if (clavier_bloquer_) return;
    derniere_glissee_.reset();
    // A move off the grid fails, so annoncer plays the error sound instead of the move sound; any
    // glide in progress is ended either way.
    const bool bouge = lediteur_->placer_curseur(grille_pkg::voisine(lediteur_->obtenir_curseur(), d));
    bruitages_pkg::annoncer({.deplace = bouge, .refuse = !bouge});
    edit_->doit_etre_modifie();
}

void controleur_editeur::deplacer_xy(const coordonnees& les_coordonnees) {
    // The glide marker is cleared even when the move fails; glisser sets it again right after
    // calling this.
    derniere_glissee_.reset();
    if (clavier_bloquer_ || !lediteur_->placer_curseur(les_coordonnees)) return;
    bruitages_pkg::demander(bruitages_pkg::bruitage::deplacement);
    edit_->doit_etre_modifie(false);  // le pointeur ne fait pas défiler la vue sous lui
}

void controleur_editeur::garder_couleurs_peintes() {
    const grille_pkg::grille_ptr g = lediteur_->obtenir_grille();
    const palette_pkg::palette offerte = g->obtenir_palette();
    palette_pkg::palette gardee;
    for (int x = 1; x <= g->taille(); ++x) {
        for (int y = 1; y <= g->taille(); ++y) {
            const case_simple_pkg::classe_case c = g->rend_case({x, y});
            const int k = c->couleur();
            if (c->est_occupe() && offerte.contient(k)) gardee.definir(k, offerte.couleur(k));
        }
    }
    // The background colour is carried over only when at least one painted colour was kept, so a
    // base-colour-only drawing ends with an empty palette.
    if (!gardee.est_vide() && offerte.fond()) gardee.definir_fond(*offerte.fond());
    g->definir_palette(gardee);
}

bool controleur_editeur::peut_generer() {
    if (lediteur_->a_une_case_peinte()) return true;
    // Une grille sans chemin se sauvegarderait sans que le jeu libre puisse la charger : le dessin reste.
    bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
    return false;
}

void controleur_editeur::montrer_generation(verdict v) {
    // Setting clavier_bloquer_ freezes the drawing through dessin_fige and is also what allows
    // sauvegarder to run.
    clavier_bloquer_ = true;
    verdict_ = v;
    edit_->montrer_generation();
}

// Generation runs here and now: painted colours are reduced first so the paths are laid on the
// final palette, then the solver judges the result.
void controleur_editeur::generer_solution() {
    if (dessin_fige() || !peut_generer()) return;
    derniere_glissee_.reset();
    garder_couleurs_peintes();
    lediteur_->generation_des_chemins(complexite_, lediteur_->obtenir_grille());
    montrer_generation(juger_unicite(*lediteur_->obtenir_grille()));
}

void controleur_editeur::generer_soignee() {
    if (dessin_fige() || !peut_generer()) return;
    derniere_glissee_.reset();
    garder_couleurs_peintes();
    conception_.lancer(lediteur_->dessin(), complexite_);
    // The start time is what suivre_conception measures against duree_soignee; the drawing is
    // frozen meanwhile because generation_en_cours is true.
    debut_conception_ = services_.horloge.maintenant();
    edit_->bandeau().montrer("Grille soignée en préparation : le dessin attend.",
                             bandeau_message_3d::gravite::information, bandeau_message_3d::duree_jusqu_a_effacer);
}

void controleur_editeur::suivre_conception() {
    if (!generation_en_cours()) return;
    // Le temps d'abord : passé, rien de ce qu'elle aurait trouvé n'est pris.
    if (services_.horloge.maintenant() - debut_conception_ > duree_soignee) {
        conception_.arreter();
        const std::string texte = "Pas de grille soignée en " +
                                  std::to_string(std::chrono::seconds(duree_soignee).count()) +
                                  " s : le dessin reste ; « Générer » en fait une plus simple.";
        std::cout << texte << std::endl;
        edit_->montrer_message(texte, bandeau_message_3d::gravite::erreur);
        bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
        return;
    }
    std::optional<std::vector<solveur_pkg::route>> chemins;
    try {
        chemins = conception_.prendre();
    } catch (const std::exception& e) {
        // Mémoire épuisée sur un très grand dessin : il reste à dessiner.
        std::cout << "Grille soignée impossible : " << e.what() << std::endl;
        edit_->montrer_message("Grille soignée impossible : le dessin reste.", bandeau_message_3d::gravite::erreur);
        bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
        return;
    }
    // No result yet: the run is still going, and the next frame looks again.
    if (!chemins) return;
    const dessin_pkg::dessin_peint d = lediteur_->dessin();
    // The paths are laid using the painted drawing taken from the editor, so their colours follow
    // the cells the user painted.
    conception_pkg::poser_chemins(*lediteur_->obtenir_grille(), *chemins, d);
    edit_->bandeau().effacer();
    // Le générateur ne garde que des grilles dont il a prouvé l'unicité.
    montrer_generation(verdict::unique);
}

void controleur_editeur::sauvegarder() {
    // Saving is possible only after generation, once the grid has its paths.
    if (!clavier_bloquer_) return;
    try {
        lediteur_->sauvegarder(nom_);
    } catch (const erreur_pkg::erreur& e) {
        // Disque plein, dossier protégé, nom refusé : la grille reste à sauvegarder, le panneau le dit.
        std::cout << "Sauvegarde de la grille " << nom_ << " impossible : " << e.what() << std::endl;
        // The failure is kept in sauvegarde_ for the side panel, which tic passes to the screen on
        // every frame.
        sauvegarde_ = sauvegarde::echouee;
        bruitages_pkg::demander(bruitages_pkg::bruitage::erreur);
        return;
    }
    sauvegarde_ = sauvegarde::reussie;
}

// Each of these three forwards straight to the editing screen, so edit_ has to exist by the time
// they are called.
void controleur_editeur::changer_vue() { edit_->modifier_plan_vue(); }
void controleur_editeur::aide_editeur() { edit_->activer_desactiver_ecran_aide(); }
void controleur_editeur::affiche_dock() { edit_->activer_desactiver_dock(); }

} // namespace controleur_editeur_pkg
