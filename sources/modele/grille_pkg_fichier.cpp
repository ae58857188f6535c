// Forme XML de la grille, de sa solution et des chemins : écriture et lecture.
#include <cstdint>
#include <limits>

#include "fichier_xml_pkg.hpp"
#include "grille_pkg.hpp"

namespace grille_pkg {

namespace {

// Int32 maximum held as int64, so lire_entier takes it directly and the int32 casts below cannot
// overflow.
constexpr std::int64_t ENTIER_MAX = std::numeric_limits<std::int32_t>::max();

}  // namespace

pugi::xml_node chemin::chemin_xml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("chemin");
    // Writes longueur_maximale; chemin::charger requires this value to equal the number of cells
    // placed.
    fichier_xml_pkg::ecrire_entier(element, "longueur", longueur_maximale);
    // Cells go out in route order from the start, each as a "coordonnees" child.
    for (const auto& c : route) case_simple_pkg::coordonnees_xml(c, element);
    return element;
}

pugi::xml_node grille::solution_xml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("solution");
    for (solution l = la_solution; !listes_chemins::est_vide(l); l = listes_chemins::get_suiv(l)) {
        listes_chemins::get_elem(l)->chemin_xml(element);
    }
    return element;
}

pugi::xml_node grille::grille_xml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("grille");
    element.append_attribute("nom").set_value(nom.c_str());
    fichier_xml_pkg::ecrire_entier(element, "taille", la_taille);
    // The palette is written only for colour grids and before the terminals, because the reader
    // recognises it only as the first child.
    if (!la_palette.est_vide()) la_palette.palette_xml(element);
    // x outer, y inner, so terminals appear column by column; empty and non-terminal cells are
    // skipped.
    for (int x = 1; x <= la_taille; ++x) {
        for (int y = 1; y <= la_taille; ++y) {
            const classe_case c = rend_case({x, y});
            if (c && case_terminale_pkg::est_case_terminale(c)) {
                static_cast<const case_terminale_pkg::case_terminale&>(*c).case_terminale_xml(element);
            }
        }
    }
    // The solution comes last; the reader treats every element before "solution" as a terminal.
    solution_xml(element);
    return element;
}

void grille::sauvegarder(const std::string& nom_grille, const std::string& en_repertoire) const {
    pugi::xml_document document;
    fichier_xml_pkg::sauvegarder(grille_xml(document), en_repertoire + nom_grille);
}

coordonnees charger_coordonnees(const pugi::xml_node& noeud_case) {
    if (std::string(noeud_case.name()) != "coordonnees") {
        throw ERREUR_CHARGEMENT_COORDONNEES(std::string("élément \"") + fichier_xml_pkg::extrait(noeud_case.name()) +
                                           "\" au lieu de \"coordonnees\"");
    }
    // x and y are required and at least 1; the grid bounds are checked only by the overload below.
    return {static_cast<std::int32_t>(fichier_xml_pkg::lire_entier(noeud_case, "x", 1, ENTIER_MAX)),
            static_cast<std::int32_t>(fichier_xml_pkg::lire_entier(noeud_case, "y", 1, ENTIER_MAX))};
}

coordonnees charger_coordonnees(const pugi::xml_node& noeud_case, const grille& dans_grille) {
    const coordonnees c = charger_coordonnees(noeud_case);
    if (!dans_grille.contient(c)) {
        throw fichier_xml_pkg::ERREUR_VALEUR_INVALIDE(
            "coordonnées (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
            ") hors d'une grille de côté " + std::to_string(dans_grille.taille()));
    }
    return c;
}

int lire_taille(const pugi::xml_node& noeud_grille) {
    return static_cast<int>(fichier_xml_pkg::lire_entier(noeud_grille, "taille", 1, TAILLE_MAXIMALE));
}

void chemin::charger(const pugi::xml_node& noeud_chemin, grille& grille_cible) {
    pugi::xml_node noeud = noeud_chemin.first_child();
    if (!noeud) throw ERREUR_CHEMIN_VIDE("élément \"chemin\" sans case");

    // The bounded overload is used because rend_case throws std::out_of_range outside the grid.
    const classe_case depart = grille_cible.rend_case(charger_coordonnees(noeud, grille_cible));
    if (!case_terminale_pkg::est_case_terminale(depart)) {
        throw ERREUR_CHARGEMENT_CHEMIN("le chemin ne part pas d'une case terminale");
    }
    // Une case de départ déjà prise par un autre chemin ferait partager une case à deux chemins.
    if (depart->est_occupe()) throw ERREUR_CHARGEMENT_CHEMIN("la case de départ est déjà prise par un chemin");
    // From here the start cell is taken, which is why a later path cannot start on it (check
    // above).
    initialiser(grille_cible, depart);

    for (noeud = noeud.next_sibling(); noeud; noeud = noeud.next_sibling()) {
        // Later cells use the unbounded overload; each must neighbour route.back(), the last cell
        // placed, and avancer applies the move.
        const coordonnees c = charger_coordonnees(noeud);
        const std::optional<direction> d = direction_vers(route.back(), c);
        if (!d) throw ERREUR_CHEMIN_AVEC_SAUT("deux cases successives ne sont pas voisines");
        avancer(*d);
    }

    // "longueur" is read after the cells, must be at least 1, and must match the count of cells
    // placed as well as pass est_valide.
    const std::int64_t annonce = fichier_xml_pkg::lire_entier(noeud_chemin, "longueur", 1, ENTIER_MAX);
    if (annonce != longueur() || !est_valide()) {
        throw ERREUR_CHEMIN_INVALIDE("longueur annoncée" + fichier_xml_pkg::image_entier(annonce) + ", " +
                                     std::to_string(longueur()) + " cases posées");
    }
}

void charger(grille& dans_grille, const std::string& nom_grille, const pugi::xml_node& noeud_grille) {
    // The grid is named before the child check, so an empty grid throws after initialisation.
    dans_grille.initialiser(nom_grille);
    if (!noeud_grille.first_child()) throw ERREUR_GRILLE_VIDE("élément \"grille\" sans enfant");

    pugi::xml_node noeud = noeud_grille.first_child();
    if (std::string(noeud.name()) == "palette") {
        dans_grille.definir_palette(palette_pkg::charger(noeud));
        noeud = noeud.next_sibling();
    }
    const palette_pkg::palette& palette = dans_grille.obtenir_palette();
    // Element names are not checked here; everything up to "solution" is read as a terminal cell.
    for (; noeud && std::string(noeud.name()) != "solution"; noeud = noeud.next_sibling()) {
        // Chiffre is bounded to 1..side², for example 1..100 on a side-10 grid, with the product
        // taken in int64.
        const auto chiffre = static_cast<int>(fichier_xml_pkg::lire_entier(noeud, "chiffre", 1, static_cast<std::int64_t>(dans_grille.taille()) * dans_grille.taille()));
        const auto couleur = static_cast<int>(
            fichier_xml_pkg::lire_entier_facultatif(noeud, "couleur", 1, ENTIER_MAX).value_or(0));
        if (couleur != 0 && !palette.contient(couleur)) {
            throw palette_pkg::ERREUR_COULEUR_INVALIDE("couleur " + std::to_string(couleur) + " absente de la palette");
        }
        // The terminal's position is its first child, bounded to the grid.
        const coordonnees c = charger_coordonnees(noeud.first_child(), dans_grille);
        dans_grille.definir_case(std::make_shared<case_terminale_pkg::case_terminale>(chiffre, couleur), c);
    }
    if (!noeud) throw ERREUR_NOEUD_CHEMINS_VIDE("la grille n'a pas d'élément \"solution\"");
    charger_chemins_solutions(dans_grille, noeud);
}

void charger_chemins_solutions(grille& dans_grille, const pugi::xml_node& noeud_chemins) {
    if (!noeud_chemins.first_child()) throw ERREUR_NOEUD_CHEMINS_VIDE("élément \"solution\" sans chemin");
    // Paths are placed one after another on the same grid, so each must start on a terminal not
    // already used by an earlier path.
    for (const pugi::xml_node& noeud : noeud_chemins.children()) {
        auto nouveau = std::make_shared<chemin>();
        nouveau->charger(noeud, dans_grille);
        dans_grille.ajouter_chemin_solution(nouveau);
    }
}

void charger(grille_ptr& dans_grille, const std::string& nom_grille, const std::string& de_repertoire) {
    const pugi::xml_document document = fichier_xml_pkg::analyser(de_repertoire + nom_grille);
    const pugi::xml_node racine = document.document_element();
    if (!racine) throw ERREUR_FICHIER_VIDE(de_repertoire + nom_grille + " : aucun élément XML");
    if (std::string(racine.name()) != "grille") {
        throw ERREUR_FICHIER_XML_NE_CONTIENT_PAS_UNE_GRILLE(std::string("racine \"") + fichier_xml_pkg::extrait(racine.name()) + "\"");
    }
    // The side is read before the grid is built, and dans_grille is assigned only once loading
    // succeeds, so a throw leaves the caller's pointer unchanged.
    auto nouvelle = std::make_shared<grille>(lire_taille(racine));
    charger(*nouvelle, nom_grille, racine);
    dans_grille = nouvelle;
}

}  // namespace grille_pkg
