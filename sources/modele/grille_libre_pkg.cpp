// Grille libre : chargement, crédit et compteur d'aide, sauvegarde des grilles personnelles.
#include "grille_libre_pkg.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "fichier_xml_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "partie_pkg.hpp"
#include "solveur_pkg.hpp"

namespace grille_libre_pkg {

namespace {
using grille_pkg::listes_chemins;
using route = std::vector<std::pair<int, int>>;

// Chemins de la solution, chacun dans son sens le plus petit, rangés : deux écritures d'une même solution se valent.
std::vector<route> routes_solution(const grille_pkg::grille& g) {
    // Each path of the solution list becomes a vector of (x, y) pairs, so two grids can be
    // compared without comparing path objects.
    std::vector<route> routes;
    for (auto l = g.obtenir_solution(); !listes_chemins::est_vide(l); l = listes_chemins::get_suiv(l)) {
        const grille_pkg::chemin& c = *listes_chemins::get_elem(l);
        route r;
        // Positions run from 1 to longueur(), matching nieme_coord's numbering.
        for (int k = 1; k <= c.longueur(); ++k) r.emplace_back(c.nieme_coord(k).x, c.nieme_coord(k).y);
        // Keeps whichever of the route and its reverse compares smaller, so a path written from
        // either end gives the same vector: [(1,1),(1,2)] and [(1,2),(1,1)] both become
        // [(1,1),(1,2)].
        routes.push_back(std::min(r, route(r.rbegin(), r.rend())));
    }
    // Sorting removes the order of the solution list, so the same paths listed in another order
    // compare equal.
    std::sort(routes.begin(), routes.end());
    return routes;
}

// Ce qui distingue l'énigme de b de celle de a, jusqu'aux chemins de la solution (dans un ordre et un sens
// quelconques).
std::optional<std::string> difference_d_enigme(const grille_pkg::grille& a, const grille_pkg::grille& b) {
    // Side and terminal cells are checked before routes, so the message names the first difference
    // met.
    if (auto ecart = difference_de_terminales(a, b)) return ecart;
    if (routes_solution(a) != routes_solution(b)) return std::string("autre solution");
    return std::nullopt;
}
} // namespace

std::optional<std::string> difference_de_terminales(const grille_pkg::grille& a, const grille_pkg::grille& b) {
    // The side is compared first; the message gives b's side, then a's: "côté 10 au lieu de 8"
    // when b is 10 and a is 8.
    if (a.taille() != b.taille()) {
        return "côté " + std::to_string(b.taille()) + " au lieu de " + std::to_string(a.taille());
    }
    // Both grids go through solveur_pkg::depuis_grille, and only the terminales members are
    // compared.
    if (solveur_pkg::depuis_grille(a).terminales != solveur_pkg::depuis_grille(b).terminales) {
        return std::string("autres cases terminales");
    }
    return std::nullopt;
}

bool bat(const record& a, const record& b) {
    // Fewer seconds wins, and on equal seconds fewer indices wins: {60,3} beats {61,0}, and {60,2}
    // beats {60,3}. Equal records beat neither way.
    return a.secondes != b.secondes ? a.secondes < b.secondes : a.indices < b.indices;
}

void grille_libre::ajouter_temps(timer_pkg::duree d) {
    const auto plafond = std::chrono::seconds(SECONDES_MAX);
    // A negative duration adds nothing, and the sum is capped at SECONDES_MAX seconds, the same
    // bound reprendre_progression accepts for "temps".
    temps_joue = std::min<timer_pkg::duree>(temps_joue + std::max(d, timer_pkg::duree{0}), plafond);
}

std::optional<record> grille_libre::meilleur_record() const {
    // An unfinished game is never a candidate; only the stored record is returned.
    if (!terminee()) return record_;
    const record celle_ci{timer_pkg::secondes_arrondies(temps_joue), indices};
    // The finished game replaces the stored record only if it beats it strictly, so a tie keeps
    // the stored one. With no stored record, the finished game is the record.
    return record_ && !bat(celle_ci, *record_) ? record_ : celle_ci;
}

void grille_libre::initialiser(const std::string& repertoire_de_chargement, const std::string& nom) {
    // Loading comes first, so the credit below uses the side of the newly loaded grid.
    charger_grille_libre(repertoire_de_chargement, nom);
    les_chemins = listes_chemin_pkg::liste_vide();
    const int t = grille_courante->taille();
    // Integer division comes before the multiplication by 10: side 10 gives 100 / 40 = 2, so 20
    // points; side 6 gives 0; side 160 gives 6 400.
    points_aide_partie = (t * t / 40) * 10;
}

// Only grille_courante is replaced here; credit, paths, time and record keep their values.
void grille_libre::initialiser(int taille, const std::string& nom) {
    auto nouvelle = std::make_shared<grille_pkg::grille>(taille);
    nouvelle->initialiser(nom);
    grille_courante = nouvelle;
}

void grille_libre::mettre_a_jour_compteur_aide(int add) {
    const int t = compteur_aide + add;
    // A counter pushed above the credit or below 1 falls back to 0. With a credit of 20, a counter
    // at 18 plus 5 gives 23, so it becomes 0.
    compteur_aide = (t > points_aide_partie || t < 1) ? 0 : t;
}

void grille_libre::reinitialiser_chemin_aide(const case_simple_pkg::classe_case& premiere_case) {
    aide_initialise = true;
    // A fresh path object replaces the previous help path instead of reusing it.
    chemin_aide = std::make_shared<grille_pkg::chemin>();
    chemin_aide->initialiser_chemin_aide(*grille_courante, premiere_case);
}

void grille_libre::charger_grille_libre(const std::string& repertoire_de_chargement, const std::string& nom_partie) {
    // The directory is joined as is, so it must already end with a separator.
    const std::string chemin_fichier = repertoire_de_chargement + nom_partie;
    const pugi::xml_document document = fichier_xml_pkg::analyser(chemin_fichier);
    const pugi::xml_node racine = racine_partie(document, chemin_fichier);
    // Score is optional, bounded to 0..SCORE_MAX; when absent it becomes 0 below.
    const auto score_lu = fichier_xml_pkg::lire_entier_facultatif(racine, "score", 0, partie_pkg::SCORE_MAX);
    const grille_pkg::grille_ptr nouvelle = grille_de_partie(racine, nom_partie, chemin_fichier);

    // Members change only from here on, after every read and check above has passed.
    score = static_cast<int>(score_lu.value_or(0));
    grille_courante = nouvelle;
    chemin_courant = std::make_shared<grille_pkg::chemin>();
    // Called on the new grid once it is current.
    grille_courante->liberer_cases();
}

std::string nom_fichier_grille_personnelle(const std::string& nom_grille) {
    std::string nom = nom_grille;
    // Spaces are removed before the checks: "ma grille" gives "magrille.xml", and a name made only
    // of spaces ends up empty and is refused.
    nom.erase(std::remove(nom.begin(), nom.end(), ' '), nom.end());
    const auto interdit = [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    // A leading dot refuses "." and ".." as well as hidden names; the error quotes the name as
    // given, spaces included.
    const bool hors_du_repertoire = nom.empty() || nom.starts_with('.') || std::any_of(nom.begin(), nom.end(), interdit);
    if (hors_du_repertoire) throw ERREUR_NOM_GRILLE_INVALIDE("nom de grille \"" + nom_grille + "\"");
    return nom + ".xml";
}

pugi::xml_node grille_libre::grille_libre_xml(pugi::xml_node parent) const {
    pugi::xml_node racine = parent.append_child("partie");
    fichier_xml_pkg::ecrire_entier(racine, "aide", 0);
    fichier_xml_pkg::ecrire_entier(racine, "score", 0);
    grille_courante->grille_xml(racine);
    return racine;
}

void grille_libre::sauvegarder_grille_libre(const std::string& nom_grille) const {
    pugi::xml_document document;
    const std::string repertoire = emplacements_pkg::repertoire_grilles_personnelles();
    // Un répertoire effacé pendant la partie est refait ; un échec se dira à l'écriture du fichier.
    std::error_code erreur;
    std::filesystem::create_directories(repertoire, erreur);
    // grille_libre_xml appends "partie" to the document, and that node is what gets written.
    fichier_xml_pkg::sauvegarder(grille_libre_xml(document), repertoire + nom_fichier_grille_personnelle(nom_grille));
}

void grille_libre::sauvegarder_progression(const std::string& chemin) const {
    pugi::xml_document document;
    pugi::xml_node racine = document.append_child("partie");
    // The credit is written as it stands, possibly negative; reading accepts ±CREDIT_AIDE_MAX.
    fichier_xml_pkg::ecrire_entier(racine, "aide", points_aide_partie);
    // Absent tant qu'aucun indice n'a été demandé : une progression sans indice s'écrit comme avant.
    if (indices > 0) fichier_xml_pkg::ecrire_entier(racine, "indices", indices);
    // De même pour le temps et le record, absents d'une progression écrite avant eux.
    if (const long long secondes = timer_pkg::secondes_arrondies(temps_joue); secondes > 0) {
        fichier_xml_pkg::ecrire_entier(racine, "temps", secondes);
    }
    // Includes the current game when it is finished, so a finished game saves its own time as the
    // record.
    if (const auto r = meilleur_record()) {
        fichier_xml_pkg::ecrire_entier(racine, "record_temps", r->secondes);
        fichier_xml_pkg::ecrire_entier(racine, "record_indices", r->indices);
    }
    fichier_xml_pkg::ecrire_entier(racine, "score", 0);
    if (terminee()) racine.append_attribute("resolue").set_value("1");
    grille_courante->grille_xml(racine);
    // Played paths and history follow the grid, where lire_partie_jouee and lire_historique look
    // for them when the progression is reloaded.
    chemins_joues_xml(racine);
    historique_.ecrire(racine);
    fichier_xml_pkg::sauvegarder(racine, chemin);
}

void grille_libre::reprendre_progression(const std::string& chemin) {
    const pugi::xml_document document = fichier_xml_pkg::analyser(chemin);
    const pugi::xml_node racine = racine_partie(document, chemin);
    // Negative credit is accepted, since paths removed and help shown can take it below zero.
    const auto aide_lue = fichier_xml_pkg::lire_entier_facultatif(racine, "aide", -CREDIT_AIDE_MAX, CREDIT_AIDE_MAX);
    const auto indices_lus = fichier_xml_pkg::lire_entier_facultatif(racine, "indices", 0, INDICES_MAX);
    const auto temps_lu = fichier_xml_pkg::lire_entier_facultatif(racine, "temps", 0, SECONDES_MAX);
    const auto record_temps = fichier_xml_pkg::lire_entier_facultatif(racine, "record_temps", 0, SECONDES_MAX);
    const auto record_indices = fichier_xml_pkg::lire_entier_facultatif(racine, "record_indices", 0, INDICES_MAX);
    // The grid and paths are read under the current grid's name.
    const partie_lue lue = lire_partie_jouee(racine, grille_courante->obtenir_nom_grille(), chemin);
    // Une progression copiée d'une autre grille, ou restée après un changement de la grille, ne se joue pas sous
    // son nom : ses chemins n'y auraient aucun sens.
    if (const auto ecart = difference_d_enigme(*grille_courante, *lue.grille)) {
        throw ERREUR_PROGRESSION_D_UNE_AUTRE_GRILLE(chemin + " : " + *ecart);
    }
    // History is read against the progression's own side, still before any member changes.
    historique_pkg::historique historique_lu = lire_historique(racine, lue.grille->taille(), chemin);

    grille_courante = lue.grille;
    les_chemins = lue.chemins;
    chemin_courant = std::make_shared<grille_pkg::chemin>();
    // A missing "aide" keeps the credit computed at loading; missing indices and time restart at
    // 0.
    points_aide_partie = static_cast<int>(aide_lue.value_or(points_aide_partie));
    indices = static_cast<int>(indices_lus.value_or(0));
    temps_joue = std::chrono::seconds(temps_lu.value_or(0));
    // An old record is dropped even when the file has none; record_indices defaults to 0 when only
    // record_temps is present.
    record_.reset();
    if (record_temps) record_ = record{*record_temps, static_cast<int>(record_indices.value_or(0))};
    compteur_aide = 0;
    historique_ = std::move(historique_lu);
}

}  // namespace grille_libre_pkg
