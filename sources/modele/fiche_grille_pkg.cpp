// Fiche d'une grille du jeu libre, lue à l'ouverture de la liste.
#include "fiche_grille_pkg.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "difficulte_pkg.hpp"
#include "erreur_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "parties_libres_pkg.hpp"

namespace fiche_grille_pkg {

namespace {

// Le nom que la grille porte dans son fichier (celui que le joueur a tapé pour une grille personnelle, espaces
// compris) ; à défaut, le nom du fichier sans son extension.
std::string nom_ecrit(const std::string& chemin, const std::string& nom_fichier) {
    const pugi::xml_document document = fichier_xml_pkg::analyser(chemin);
    const std::string nom = document.child("partie").child("grille").attribute("nom").as_string();
    if (!nom.empty()) return nom;
    return nom_fichier.ends_with(".xml") ? nom_fichier.substr(0, nom_fichier.size() - 4) : nom_fichier;
}

}  // namespace

int difficulte_sur_5(double note) {
    constexpr double paliers[] = {6.0, 10.0, 14.0, 18.0};
    const auto atteint = [&](double p) { return note >= p; };
    return 1 + static_cast<int>(std::count_if(std::begin(paliers), std::end(paliers), atteint));
}

int difficulte_sur_5(const grille_pkg::grille& g) {
    const auto m = difficulte_pkg::mesurer(solveur_pkg::depuis_grille(g), solveur_pkg::routes_de(g.obtenir_solution()));
    return difficulte_sur_5(m.score);
}

std::string nom_lisible(const std::string& nom_grille) {
    // Les noms de fichier des grilles livrées n'ont pas d'accent : ce sont aussi les clés de leurs progressions.
    static const std::pair<const char*, const char*> accentues[] = {
        {"coeur", "Cœur"}, {"comete", "Comète"}, {"fusee", "Fusée"}, {"planete_anneaux", "Planète à anneaux"},
        {"etoile_filante", "Étoile filante"}, {"nebuleuse", "Nébuleuse"}, {"lever_de_terre", "Lever de Terre"},
        {"telescope_spatial", "Télescope spatial"}, {"systeme_solaire", "Système solaire"},
        {"fusee_au_decollage", "Fusée au décollage"}};
    for (const auto& [fichier, lu] : accentues) {
        if (nom_grille == fichier) return lu;
    }
    std::string nom = nom_grille;
    std::replace(nom.begin(), nom.end(), '_', ' ');
    // Une lettre ASCII seulement : un octet d'un caractère accentué ne se met pas en capitale seul.
    if (!nom.empty() && std::islower(static_cast<unsigned char>(nom.front())) != 0) {
        nom.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(nom.front())));
    }
    return nom;
}

fiche fiche_de(const std::string& repertoire, const std::string& nom_fichier) {
    parties_libres_pkg::bilan b = parties_libres_pkg::bilan_de(repertoire, nom_fichier);
    try {
        grille_libre_pkg::grille_libre partie;
        partie.charger_grille_libre(repertoire, nom_fichier);
        const grille_pkg::grille& g = *partie.obtenir_grille();
        const std::string cote = std::to_string(g.taille());
        // La difficulté avant le côté : une ligne trop longue pour la liste est coupée à la fin.
        const std::string nom = nom_lisible(nom_ecrit(repertoire + nom_fichier, nom_fichier)) + " · " +
                                std::to_string(difficulte_sur_5(g)) + "/5 · " + cote + "×" + cote;
        return {nom, parties_libres_pkg::etat(b), std::move(b.image)};
    } catch (const erreur_pkg::erreur&) {
        return {nom_fichier, {}, {}};
    }
}

}  // namespace fiche_grille_pkg
