// Écran des comptes.
#include "session_3d_pkg.hpp"

#include "emplacements_pkg.hpp"
#include "texte_utf8_pkg.hpp"

#include <array>

namespace session_3d_pkg {

namespace {
// Depth shared by every text on this screen, and by the entries and the name preview, so they all
// lie on one plane.
constexpr float profondeur = -10.0f;

// The four actions from top to bottom: label, identifier and vertical position, 1.5 apart. Their
// order is the numbering 1 to 4 that entries() exposes.
const std::array<entrees_menu_pkg::description_entree, nombre_actions> actions{{
    {"Nouveau Compte", "nouveau", 1.5f},
    {"Charger Compte", "charger", 0.0f},
    {"Supprimer Compte", "supprimer", -1.5f},
    {"Revenir au menu", "menu", -3.0f},
}};

// Places the text at (x, y) on the screen's plane and scales it. The single mettre_a_jour call
// readies it before its first display. The colour defaults to white.
objet_texte_pkg::classe_texte_affichable creer_texte(const std::string& texte, float x, float y, float echelle,
                                                     const affichage_texte_pkg::couleur_texte& couleur =
                                                         affichage_texte_pkg::blanc) {
    auto t = std::make_shared<objet_texte_pkg::texte_affichable>(texte, couleur);
    t->positionner_objet3d({x, y, profondeur});
    t->definir_echelle(echelle);
    t->mettre_a_jour();
    return t;
}
} // namespace

// Every method that touches a text calls this first, so a repeated call must return at once. Only
// the title, the entries, the invite, the error line and the label become sub-objects. The list
// title, the list, the name field and the preview are drawn directly by afficher.
void session_affichable::initialiser() {
    if (est_initialise_) {
        return;
    }
    // Le dernier ajouté est le premier sous-objet : « Compte : » en 1, le titre en 8.
    titre_ = creer_texte("Choisissez une action : ", 0.0f, 3.0f, 0.8f);
    ajouter_sous_objet(titre_);
    entrees_.construire(actions, 0.6f, profondeur);
    for (const auto& entree : entrees_) {
        ajouter_sous_objet(entree);
    }
    invite_ = creer_texte("Entrez un nom de compte :", 0.0f, 3.0f, 0.8f);
    erreur_ = creer_texte(texte_nom_refuse, 0.0f, 1.5f, 0.6f, affichage_texte_pkg::rouge);
    // Un texte plus long (le disque qui refuse le compte) reste dans la fenêtre.
    erreur_->definir_largeur_max(10.5f);
    etiquette_compte_ = creer_texte("Compte : ", -3.5f, -1.5f, 0.6f);
    titre_liste_ = creer_texte("", 0.0f, 3.0f, 0.7f);
    // The preview sits below the name field and is limited to the same width of 10.5 as the error
    // line and the list title.
    apercu_.initialiser({0.0f, -2.4f, profondeur}, 10.5f);
    titre_liste_->definir_largeur_max(10.5f);
    ajouter_sous_objet(invite_);
    ajouter_sous_objet(erreur_);
    ajouter_sous_objet(etiquette_compte_);

    // The list reads the sessions directory here. That is why mettre_a_jour_liste can skip its
    // reload before initialisation.
    la_liste_ = std::make_shared<liste_deroulante_3d_pkg::liste_affichable>();
    // Seuls les répertoires sont des comptes ; un nom écrit en forme décomposée (« e » puis l'accent, comme le
    // laissent certains systèmes) se montre composé, et c'est toujours son répertoire qui se charge.
    const auto composer = [](const std::string& nom) {
        return liste_deroulante_3d_pkg::liste_affichable::etiquette{texte_utf8_pkg::composer(nom), {}, {}};
    };
    la_liste_->initialiser(emplacements_pkg::repertoire_sessions(), composer,
                           liste_deroulante_3d_pkg::entrees::repertoires);
    champ_texte_ = std::make_shared<ecriture_3d_pkg::ecriture_affichable>();
    champ_texte_->initialiser();
    champ_texte_->positionner_objet3d({-2.0f, -1.5f, profondeur});
    // Set last. Until then mettre_a_jour and afficher do nothing.
    est_initialise_ = true;
}

// Initialises first so that titre_liste_ exists even when the state changes before the screen was
// ever shown.
void session_affichable::changer_etat(etat_session e) {
    initialiser();
    etat_ = e;
    // Les deux listes se ressemblent : leur titre dit laquelle est ouverte, en rouge celle qui efface.
    if (e == etat_session::SUPPRIMER) {
        titre_liste_->definir_texte("Supprimer un compte :");
        titre_liste_->definir_couleur(affichage_texte_pkg::rouge);
    } else {
        titre_liste_->definir_texte("Charger un compte :");
        titre_liste_->definir_couleur(affichage_texte_pkg::blanc);
    }
}

// Overwrites the list title. The next changer_etat puts the plain title back.
void session_affichable::demander_suppression(const std::string& nom) {
    initialiser();
    titre_liste_->definir_texte("Supprimer le compte " + texte_utf8_pkg::composer(nom) + " ? Entrée : oui, Échap : non");
}

// Empty before initialisation, when the text has not been created yet.
std::string session_affichable::obtenir_titre_liste() const { return titre_liste_ ? titre_liste_->obtenir_texte() : ""; }

// The flag only decides whether afficher shows the line, and only in the NOUVEAU state. The text
// is replaced either way.
void session_affichable::modifier_mess_erreur(bool b, const std::string& texte) {
    mess_erreur_ = b;
    initialiser();
    erreur_->definir_texte(texte);
}

std::string session_affichable::obtenir_texte_erreur() const { return erreur_ ? erreur_->obtenir_texte() : ""; }

void session_affichable::mettre_a_jour_liste() {
    if (!est_initialise_) {
        return;  // la construction lira la liste
    }
    la_liste_->mettre_a_jour_liste(emplacements_pkg::repertoire_sessions());
}

// The entries settle the keyboard or mouse conflict first, then the list updates.
void session_affichable::mettre_a_jour() {
    if (!est_initialise_) {
        return;
    }
    entrees_.gerer_conflit_controleur();
    la_liste_->mettre_a_jour();
}

void session_affichable::afficher() {
    if (!est_initialise_) {
        return;
    }
    preparer_affichage();
    switch (etat_) {
    case etat_session::CHOIX:
        titre_->afficher();
        for (const auto& entree : entrees_) {
            entree->afficher();
        }
        break;
    case etat_session::NOUVEAU:
        invite_->afficher();
        etiquette_compte_->afficher();
        if (mess_erreur_) {
            erreur_->afficher();
        }
        champ_texte_->afficher();
        // The preview receives both the typed name as is and its lowercase form.
        apercu_.afficher(champ_texte_->obtenir_texte(), texte_utf8_pkg::minuscules(champ_texte_->obtenir_texte()));
        break;
    // Loading and deleting share one list; only the title set by changer_etat or
    // demander_suppression tells them apart.
    case etat_session::CHARGER:
    case etat_session::SUPPRIMER:
        titre_liste_->afficher();
        la_liste_->afficher();
        break;
    }
    terminer_affichage();
}

} // namespace session_3d_pkg
