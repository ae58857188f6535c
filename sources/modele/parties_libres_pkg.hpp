// Parties du jeu libre laissées en cours : un fichier de progression par grille, dans le dossier du joueur,
// pour reprendre une grande grille sur plusieurs séances.
#pragma once

#include <optional>
#include <string>

#include "grille_libre_pkg.hpp"
#include "vignette_pkg.hpp"

namespace parties_libres_pkg {

enum class avancement { aucun, en_cours, resolue };

// Fichier de progression de la grille nom_fichier du répertoire repertoire_grille (grilles livrées ou
// personnelles : deux grilles de même nom ne partagent pas leur progression).
std::string chemin_progression(const std::string& repertoire_grille, const std::string& nom_fichier);

struct bilan {
    avancement a = avancement::aucun;
    int indices = 0;  // indices et vérifications demandés
    std::optional<grille_libre_pkg::record> record;
    vignette_pkg::vignette image;  // la grille finie ; vide tant qu'elle ne l'est pas
};

// D'après les chemins de la progression, reprise comme à l'ouverture de la grille : en cours dès qu'un chemin est
// posé, résolue quand ils la finissent. Une progression refusée (illisible, ou faite pour une autre grille) compte
// pour aucune.
bilan bilan_de(const std::string& repertoire_grille, const std::string& nom_fichier);
inline avancement avancement_de(const std::string& repertoire_grille, const std::string& nom_fichier) {
    return bilan_de(repertoire_grille, nom_fichier).a;
}

// La grille au plus petit côté du répertoire (à côté égal, la première par son nom), où se font les premiers pas
// guidés du jeu libre ; un fichier illisible n'y prend pas part. Rien pour un répertoire sans grille lisible.
std::optional<std::string> plus_petite_grille(const std::string& repertoire_grille);

// Efface les temporaires laissés dans le dossier des progressions par un jeu arrêté pendant une écriture.
void nettoyer_temporaires();

// « 45 s », « 3 min 05 s », « 1 h 02 min ».
std::string duree_lisible(long long secondes);
// « , 1 indice », « , 3 indices » ; rien sans indice.
std::string indices_lisibles(int n);

// Le bilan tel que la liste des grilles le dit : « en cours, 2 indices » ; une grille finie dit son record, « résolue
// en 3 min 05 s, 1 indice » ; une grille recommencée le rappelle, « record 3 min 05 s » ; rien pour une grille neuve.
std::string etat(const bilan& b);

}  // namespace parties_libres_pkg
