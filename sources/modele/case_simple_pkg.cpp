// Case simple : occupation et coordonnées.
#include "case_simple_pkg.hpp"

#include <cassert>
#include <typeinfo>

#include "fichier_xml_pkg.hpp"

namespace case_simple_pkg {

// Plain member-wise comparison of the coordinate pair, x then y.
bool coordonnees_egales(const coordonnees& coordonnees_1, const coordonnees& coordonnees_2) {
    return coordonnees_1 == coordonnees_2;
}

pugi::xml_node coordonnees_xml(const coordonnees& c, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child("coordonnees");
    fichier_xml_pkg::ecrire_entier(element, "x", c.x);
    fichier_xml_pkg::ecrire_entier(element, "y", c.y);
    return element;
}

void case_simple::occuper() { occupe = true; }

void case_simple::liberer() { occupe = false; }

bool case_simple::est_occupe() const { return occupe; }

coordonnees case_simple::obtenir_coordonnees() const { return les_coordonnees; }

void case_simple::donner_coordonnees(const coordonnees& nouvelles) {
    // Coordinates count from 1, so {0, 3} fails the assert in a debug build; with NDEBUG defined
    // it is stored unchecked.
    assert(nouvelles.x >= 1 && nouvelles.y >= 1 && "donner_coordonnees : coordonnées à partir de 1");
    les_coordonnees = nouvelles;
}

bool case_simple::champs_egaux(const case_simple& autre) const {
    // Colour takes part in equality, so two free cells at the same place with different palette
    // indices differ; derived types call this first and then compare their own fields.
    return occupe == autre.occupe && les_coordonnees == autre.les_coordonnees && la_couleur == autre.la_couleur;
}

bool operator==(const case_simple& case_1, const case_simple& case_2) {
    // typeid on references gives the dynamic types, so this test runs first and lets champs_egaux
    // assume that autre has the same type as *this.
    return typeid(case_1) == typeid(case_2) && case_1.champs_egaux(case_2);
}

} // namespace case_simple_pkg
