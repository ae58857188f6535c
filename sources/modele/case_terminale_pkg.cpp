// Case terminale : nombre du chemin, égalité et test de type.
#include "case_terminale_pkg.hpp"

#include <cassert>

#include "fichier_xml_pkg.hpp"

namespace case_terminale_pkg {

// The colour goes through colorer because la_couleur is private to case_simple; the assert rejects
// a chiffre of 0 or less in debug builds.
case_terminale::case_terminale(int le_chiffre, int la_couleur) : chiffre(le_chiffre) {
    assert(le_chiffre >= 1 && "case_terminale : le chiffre doit être positif");
    colorer(la_couleur);
}

bool case_terminale::meme_famille(const case_terminale& autre) const {
    // Unlike champs_egaux, place and occupation are ignored: two terminales with chiffre 3 and
    // colour 2 at different cells are of the same family.
    return chiffre == autre.chiffre && couleur() == autre.couleur();
}

int case_terminale::valeur() const { return chiffre; }

pugi::xml_node case_terminale::case_terminale_xml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("case_terminale");
    fichier_xml_pkg::ecrire_entier(element, "chiffre", chiffre);
    // Colour 0 is the default, so a black-and-white grid writes only chiffre and coordinates.
    if (couleur() != 0) fichier_xml_pkg::ecrire_entier(element, "couleur", couleur());
    case_simple_pkg::coordonnees_xml(obtenir_coordonnees(), element);
    return element;
}

bool case_terminale::champs_egaux(const case_simple& autre) const {
    // The static_cast holds only because operator== has already checked that both dynamic types
    // match.
    return case_simple::champs_egaux(autre) && chiffre == static_cast<const case_terminale&>(autre).chiffre;
}

bool est_case_terminale(const case_simple_pkg::classe_case& la_case) {
    assert(la_case && "est_case_terminale : poignée nulle");
    // Succeeds for case_terminale and any type derived from it.
    return dynamic_cast<const case_terminale*>(la_case.get()) != nullptr;
}

void liberer_ressources(case_simple_pkg::classe_case& une_case) { une_case.reset(); }

} // namespace case_terminale_pkg
