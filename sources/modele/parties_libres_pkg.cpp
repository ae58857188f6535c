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

// The prefix keeps the two sources apart: a.xml from the personal directory gives
// personnelle_a.xml and a.xml from the shipped grids gives livree_a.xml. The test is exact string
// equality, so the directory must be passed in the same form that
// repertoire_grilles_personnelles() returns.
std::string chemin_progression(const std::string& repertoire_grille, const std::string& nom_fichier) {
    const bool personnelle = repertoire_grille == emplacements_pkg::repertoire_grilles_personnelles();
    return emplacements_pkg::repertoire_parties_libres() + (personnelle ? "personnelle_" : "livree_") + nom_fichier;
}

bilan bilan_de(const std::string& repertoire_grille, const std::string& nom_fichier) {
    const std::string chemin = chemin_progression(repertoire_grille, nom_fichier);
    std::error_code erreur;
    // If the file is missing, or the existence check itself fails, the default bilan is returned:
    // aucun, no hints, no record and an empty image.
    if (!std::filesystem::exists(chemin, erreur)) return {};
    try {
        grille_libre_pkg::grille_libre partie;
        partie.initialiser(repertoire_grille, nom_fichier);
        partie.reprendre_progression(chemin);
        // The bilan starts as aucun, carrying the hints and best record. It becomes resolue, with
        // a thumbnail, when the paths complete the grid, or en_cours when at least one path is
        // laid.
        bilan b{avancement::aucun, partie.obtenir_indices(), partie.meilleur_record(), {}};
        if (partie.est_valide()) {
            b.a = avancement::resolue;
            b.image = vignette_pkg::de_la_grille(*partie.obtenir_grille());
        } else if (!grille_libre_pkg::listes_chemin_pkg::est_vide(partie.obtenir_chemins())) {
            b.a = avancement::en_cours;
        }
        return b;
    } catch (const erreur_pkg::erreur&) {
        return {};
    }
}

std::optional<std::string> plus_petite_grille(const std::string& repertoire_grille) {
    std::vector<std::string> noms;
    std::error_code erreur;
    // If the directory cannot be opened, the error_code form leaves the loop with nothing, so the
    // result is an empty optional.
    for (const auto& entree : std::filesystem::directory_iterator(repertoire_grille, erreur)) {
        if (entree.path().extension() == ".xml") noms.push_back(entree.path().filename().string());
    }
    // Names are sorted before the strict < comparison, so on equal sides the first name wins:
    // a.xml and b.xml, both of side 5, give a.xml.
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

std::string duree_lisible(long long secondes) {
    const auto deux_chiffres = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (secondes < 60) return std::to_string(secondes) + " s";
    // For example, 185 gives 3 min 05 s.
    if (secondes < 3600) return std::to_string(secondes / 60) + " min " + deux_chiffres(secondes % 60) + " s";
    // From one hour on, seconds are dropped: 3720 gives 3720/3600 = 1 and 3720/60 % 60 = 2, so 1 h
    // 02 min.
    return std::to_string(secondes / 3600) + " h " + deux_chiffres(secondes / 60 % 60) + " min";
}

std::string indices_lisibles(int n) {
    return n == 0 ? std::string() : ", " + std::to_string(n) + (n == 1 ? " indice" : " indices");
}

std::string etat(const bilan& b) {
    const auto indices = indices_lisibles;
    // Built once and used by both the en_cours and aucun branches; it stays empty without a
    // record.
    const std::string record = b.record ? "record " + duree_lisible(b.record->secondes) : "";
    switch (b.a) {
    case avancement::resolue:
        // Le record est celui d'une partie finie : à défaut (progression d'avant les records), le bilan de celle-ci.
        if (b.record) return "résolue en " + duree_lisible(b.record->secondes) + indices(b.record->indices);
        return "résolue" + indices(b.indices);
    // For example, 2 hints and a 185 s record give: en cours, 2 indices, record 3 min 05 s.
    case avancement::en_cours: return "en cours" + indices(b.indices) + (b.record ? ", " + record : "");
    case avancement::aucun: break;
    }
    // aucun shows only the record text, or nothing for a grid never played.
    return record;
}

}  // namespace parties_libres_pkg
