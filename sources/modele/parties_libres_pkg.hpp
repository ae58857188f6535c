// Parties du jeu libre laissées en cours : un fichier de progression par grille, dans le dossier du joueur,
// pour reprendre une grande grille sur plusieurs séances.
#pragma once

#include <optional>
#include <string>

namespace parties_libres_pkg {

enum class avancement { aucun, en_cours, resolue };

// Fichier de progression de la grille nom_fichier du répertoire repertoire_grille (grilles livrées ou
// personnelles : deux grilles de même nom ne partagent pas leur progression).
std::string chemin_progression(const std::string& repertoire_grille, const std::string& nom_fichier);

struct bilan {
    avancement a = avancement::aucun;
    int indices = 0;  // indices et vérifications demandés
};

// D'après les chemins de la progression, reprise comme à l'ouverture de la grille : une progression refusée
// (illisible, ou faite pour une autre grille) compte pour aucune.
bilan bilan_de(const std::string& repertoire_grille, const std::string& nom_fichier);
inline avancement avancement_de(const std::string& repertoire_grille, const std::string& nom_fichier) {
    return bilan_de(repertoire_grille, nom_fichier).a;
}

// La grille au plus petit côté du répertoire (à côté égal, la première par son nom), où se font les premiers pas
// guidés du jeu libre ; un fichier illisible n'y prend pas part. Rien pour un répertoire sans grille lisible.
std::optional<std::string> plus_petite_grille(const std::string& repertoire_grille);

// Efface les temporaires laissés dans le dossier des progressions par un jeu arrêté pendant une écriture.
void nettoyer_temporaires();

// Le nom tel que la liste des grilles le montre : suivi de « (en cours) » ou « (résolue) », et des indices
// demandés s'il y en a (« (résolue, 3 indices) »).
std::string etiquette(const std::string& nom_fichier, avancement a, int indices = 0);

}  // namespace parties_libres_pkg
