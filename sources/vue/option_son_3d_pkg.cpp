// Page des options du son : libellés d'état, ligne du clavier, bascule des options.
#include "option_son_3d_pkg.hpp"

#include "objet_texte_pkg.hpp"

#include <array>

namespace option_son_3d_pkg {

namespace {
// These label builders are shared by initialiser and mettre_a_jour, so a given option state always
// shows the same text.
std::string libelle_musique(bool active) { return std::string("Musique : ") + (active ? "activée" : "désactivée"); }

std::string libelle_bruitage(bool actif) { return std::string("Bruitage : ") + (actif ? "activé" : "désactivé"); }

std::string libelle_premiers_pas(bool actifs) { return std::string("Premiers pas guidés : ") + (actifs ? "oui" : "non"); }

std::string libelle_daltonisme(bool actif) {
    return std::string("Couleurs pour daltoniens : ") + (actif ? "oui" : "non");
}
} // namespace

// Runs once only: a later call returns at once even with other options, and mettre_a_jour is what
// refreshes the labels.
void page_option_affichable::initialiser(const options& o) {
    if (est_initialise_) {
        return;
    }
    auto titre = std::make_shared<objet_texte_pkg::texte_affichable>("Options sons : ");
    titre->definir_echelle(2.0f);
    titre->positionner_objet3d({0.0f, 4.0f, -10.0f});
    titre->mettre_a_jour();
    ajouter_sous_objet(titre);
    // Each entry gives its label, the action it reports and its height; the order here fixes line
    // numbers 1 to 4 used by the ligne_ constants.
    const std::array<entrees_menu_pkg::description_entree, 4> descriptions{{
        {libelle_musique(o.musique), action_musique, 0.5f},
        {libelle_bruitage(o.bruitage), action_bruitage, -2.5f},
        {libelle_premiers_pas(o.premiers_pas), action_premiers_pas, -4.0f},
        {libelle_daltonisme(o.daltonisme), action_daltonisme, -5.4f},
    }};
    entrees_.construire(descriptions, 1.0f, -10.0f);
    // Plus longs que les deux premiers : plus petits, ils tiennent dans la largeur et laissent la plaque « menu »
    // dégagée.
    entrees_.obtenir_entree(ligne_premiers_pas)->definir_echelle(0.75f);
    entrees_.obtenir_entree(ligne_daltonisme)->definir_echelle(0.75f);
    // The entries are added after the title; the menu plate is placed last.
    for (const auto& entree : entrees_) {
        ajouter_sous_objet(entree);
    }
    poser_bouton_menu();
    est_initialise_ = true;
}

// Assumes initialiser has built the four entries, and rewrites all four labels whether they
// changed or not.
void page_option_affichable::mettre_a_jour(const options& o) {
    entrees_.obtenir_entree(ligne_musique)->mettre_a_jour_texte(libelle_musique(o.musique));
    entrees_.obtenir_entree(ligne_bruitage)->mettre_a_jour_texte(libelle_bruitage(o.bruitage));
    entrees_.obtenir_entree(ligne_premiers_pas)->mettre_a_jour_texte(libelle_premiers_pas(o.premiers_pas));
    entrees_.obtenir_entree(ligne_daltonisme)->mettre_a_jour_texte(libelle_daltonisme(o.daltonisme));
}

} // namespace option_son_3d_pkg
