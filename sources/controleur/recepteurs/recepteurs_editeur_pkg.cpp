// Récepteurs de l'éditeur : chaque touche ou événement nommé devient une opération du contrôleur, selon la phase.
#include "recepteurs_editeur_pkg.hpp"

#include "controleur_editeur_pkg.hpp"
#include "ecriture_3d_pkg.hpp"
#include "nuancier_3d_pkg.hpp"

#include <array>
#include <string>
#include <variant>

namespace recepteurs_editeur_pkg {

namespace {
namespace touches = evenement_pkg::touches;
using controleur_editeur_pkg::controleur_editeur;
using grille_pkg::direction;

// Turns key presses and named events into calls on the editor controller, using three receivers
// that share one rule: `deplacement_possible()` true means the drawing phase, false means the grid
// is generated. The welcome receiver first swallows text the controller asked it to ignore, then
// handles only text validation and cancellation. The keyboard receiver handles keys that work in
// both phases first. After that, outside drawing it passes everything on, while during drawing it
// consumes every key press. The grid receiver looks up named events in the `actions` table, and
// each entry's flag says whether the event still runs after generation.
void abandonner(controleur_editeur& e) {
    e.abandonner();
    e.revenir_au_menu();
}

void recommencer(controleur_editeur& e) { e.recommencer(); }

// Rien n'est remis à zéro : la prochaine visite reprend la même grille, dans la même phase.
void revenir_au_menu(controleur_editeur& e) { e.revenir_au_menu(); }

// Each entry is matched by exact name in `recepteur_grille_editeur::accepter`. When
// `apres_generation` is false and the grid is generated, the receiver returns false so the event
// goes on to later receivers instead of running.
struct action {
    const char* nom;
    void (*faire)(controleur_editeur&);
    bool apres_generation;  // encore permise une fois la grille générée
};

using outil = controleur_editeur::outil;

// Les actions sans charge utile des boutons et du dock. « appuie » vient d'une case.
const std::array<action, 13> actions{{
    {"appuie", [](controleur_editeur& e) { e.appuyer(); }, false},
    {"bouton_aide", [](controleur_editeur& e) { e.aide_editeur(); }, true},
    {"bouton_dock", [](controleur_editeur& e) { e.affiche_dock(); }, true},
    {"bouton_zoom", [](controleur_editeur& e) { e.changer_vue(); }, false},
    {"bouton_generer", [](controleur_editeur& e) { e.generer_solution(); }, false},
    {"bouton_generer_soignee", [](controleur_editeur& e) { e.generer_soignee(); }, false},
    {"bouton_tout_effacer", [](controleur_editeur& e) { e.appliquer_outil(outil::tout_effacer); }, false},
    {"bouton_tout_peindre", [](controleur_editeur& e) { e.appliquer_outil(outil::tout_peindre); }, false},
    {"bouton_inverser", [](controleur_editeur& e) { e.appliquer_outil(outil::inverser); }, false},
    {"bouton_menu", revenir_au_menu, true},
    {"bouton_abandonner", abandonner, true},
    {"bouton_initialiser", recommencer, true},
    {"bouton_sauvegarder", [](controleur_editeur& e) { if (!e.deplacement_possible()) e.sauvegarder(); }, true},
}};
} // namespace

// A validation whose payload is not a string is passed on as an empty string. Any other event name
// returns false, leaving it to the next receiver.
bool recepteur_accueil_editeur::accepter(evenement_pkg::evenement& evenement) {
    if (editeur_.texte_ignore(evenement)) return true;
    const std::string nom = evenement_pkg::nom_de(evenement);
    if (nom == ecriture_3d_pkg::action_valider) {
        const auto* texte = std::get_if<std::string>(&evenement.donnee);
        editeur_.traiter_validation(texte != nullptr ? *texte : std::string());
    } else if (nom == ecriture_3d_pkg::action_annuler) {
        editeur_.traiter_annulation();
    } else {
        return false;
    }
    return true;
}

bool recepteur_clavier_editeur::accepter(evenement_pkg::evenement& evenement) {
    if (evenement.type != evenement_pkg::TOUCHE_APPUYEE) return false;
    // Actions des deux phases.
    switch (evenement.touche) {
    case touches::ECHAP:
    case 'b': abandonner(editeur_); return true;
    case 'n':
        recommencer(editeur_);
        // The same press of N also arrives as text, so the controller is told which letter
        // (matching Shift) to drop; `texte_ignore` then swallows it in the welcome receiver.
        editeur_.ignorer_texte_de_la_touche(evenement.majuscule ? "N" : "n");
        return true;
    case 'h':
    case 'a':
    case 'q': editeur_.aide_editeur(); return true;
    case 'd': editeur_.affiche_dock(); return true;
    // S saves only once drawing is over, but the key is consumed in both phases.
    case 's':
        if (!editeur_.deplacement_possible()) editeur_.sauvegarder();
        return true;
    default: break;
    }
    // Une fois la grille générée, le reste passe aux récepteurs suivants.
    if (!editeur_.deplacement_possible()) return false;
    // Ctrl+Z (à sa place en QWERTY comme en AZERTY), Ctrl+Maj+Z et Ctrl+Y.
    if (evenement.controle) {
        // Redo is tested before undo, so Ctrl+Shift+Z redoes rather than undoes. Any other Ctrl
        // combination is consumed without effect.
        if (evenement.touche == 'y' || ((evenement.touche == 'z' || evenement.touche == 'w') && evenement.majuscule)) {
            editeur_.refaire_trait();
        } else if (evenement.touche == 'z' || evenement.touche == 'w') {
            editeur_.annuler_trait();
        }
        return true;
    }
    // La rangée des chiffres choisit une pastille du nuancier ; C la suivante, Maj+C la précédente.
    if (const auto emplacement = nuancier_3d_pkg::emplacement_de_touche(evenement.touche)) {
        editeur_.choisir_pinceau(*emplacement);
        return true;
    }
    switch (evenement.touche) {
    case 'c': editeur_.pinceau_suivant(evenement.majuscule ? -1 : 1); break;
    case touches::ESPACE: editeur_.changer_etat_case(); break;
    case touches::RETOUR_ARRIERE: editeur_.decolorier(); break;
    case touches::DROITE: editeur_.deplacer_direction(direction::droite); break;
    case touches::HAUT: editeur_.deplacer_direction(direction::haut); break;
    case touches::GAUCHE: editeur_.deplacer_direction(direction::gauche); break;
    case touches::BAS: editeur_.deplacer_direction(direction::bas); break;
    case touches::ENTREE: editeur_.generer_solution(); break;
    case 'l': editeur_.changer_vue(); break;
    case 'e': editeur_.appliquer_outil(outil::tout_effacer); break;
    case 'p': editeur_.appliquer_outil(outil::tout_peindre); break;
    case 'i': editeur_.appliquer_outil(outil::inverser); break;
    case 'g': editeur_.generer_soignee(); break;
    default: break;
    }
    // During drawing, even unmapped keys stop here and never reach later receivers.
    return true;
}

// Events without a name are passed on. A coordinate payload is handled only while drawing:
// "glisser" drags, "deplacer_curseur" moves the cursor, and any other name with coordinates is
// consumed silently.
bool recepteur_grille_editeur::accepter(evenement_pkg::evenement& evenement) {
    const std::string nom = evenement_pkg::nom_de(evenement);
    if (nom.empty()) return false;
    const bool dessin = editeur_.deplacement_possible();
    if (const auto* c = std::get_if<case_simple_pkg::coordonnees>(&evenement.donnee)) {
        if (!dessin) return false;
        if (nom == "glisser") {
            editeur_.glisser(*c);
        } else if (nom == "deplacer_curseur") {
            editeur_.deplacer_xy(*c);
        }
        return true;
    }
    // A swatch click uses the event's code as the swatch slot. After generation it is passed on.
    if (nom == nuancier_3d_pkg::action_choisir) {
        if (!dessin) return false;
        editeur_.choisir_pinceau(evenement.code);
        return true;
    }
    // For example, after generation "bouton_zoom" returns false and is passed on, while
    // "bouton_menu" still runs. An unknown name falls through and is consumed only during drawing.
    for (const action& a : actions) {
        if (nom == a.nom) {
            if (!dessin && !a.apres_generation) return false;
            a.faire(editeur_);
            return true;
        }
    }
    // Pendant le dessin, les événements inconnus s'arrêtent ici.
    return dessin;
}

} // namespace recepteurs_editeur_pkg
