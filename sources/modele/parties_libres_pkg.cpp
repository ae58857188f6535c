// Fichiers de progression du jeu libre.
#include "parties_libres_pkg.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "erreur_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "emplacements_pkg.hpp"
#include "grille_libre_pkg.hpp"

namespace parties_libres_pkg {

std::string chemin_progression(const std::string& repertoire_grille, const std::string& nom_fichier) {
    const bool personnelle = repertoire_grille == emplacements_pkg::repertoire_grilles_personnelles();
    return emplacements_pkg::repertoire_parties_libres() + (personnelle ? "personnelle_" : "livree_") + nom_fichier;
}

bilan bilan_de(const std::string& repertoire_grille, const std::string& nom_fichier) {
    const std::string chemin = chemin_progression(repertoire_grille, nom_fichier);
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur)) return {};
    try {
        grille_libre_pkg::grille_libre partie;
        partie.initialiser(repertoire_grille, nom_fichier);
        partie.reprendre_progression(chemin);
        return {partie.est_valide() ? avancement::resolue : avancement::en_cours, partie.obtenir_indices()};
    } catch (const erreur_pkg::erreur&) {
        return {};
    }
}

std::optional<std::string> plus_petite_grille(const std::string& repertoire_grille) {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const auto& entree : std::filesystem::directory_iterator(repertoire_grille, erreur)) {
        if (entree.path().extension() == ".xml") noms.push_back(entree.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    std::optional<std::string> plus_petite;
    int cote_min = 0;
    for (const std::string& nom : noms) {
        try {
            grille_libre_pkg::grille_libre partie;
            partie.charger_grille_libre(repertoire_grille, nom);
            const int cote = partie.obtenir_grille()->taille();
            if (!plus_petite || cote < cote_min) {
                plus_petite = nom;
                cote_min = cote;
            }
        } catch (const erreur_pkg::erreur&) {
            // Un fichier refusé ne se joue pas : il ne sera pas la grille des premiers pas.
        }
    }
    return plus_petite;
}

void nettoyer_temporaires() { fichier_xml_pkg::nettoyer_temporaires(emplacements_pkg::repertoire_parties_libres()); }

std::string etiquette(const std::string& nom_fichier, avancement a, int indices) {
    const std::string avec_indices =
        indices == 0 ? "" : ", " + std::to_string(indices) + (indices == 1 ? " indice" : " indices");
    switch (a) {
    case avancement::en_cours: return nom_fichier + " (en cours" + avec_indices + ")";
    case avancement::resolue: return nom_fichier + " (résolue" + avec_indices + ")";
    case avancement::aucun: break;
    }
    return nom_fichier;
}

}  // namespace parties_libres_pkg
