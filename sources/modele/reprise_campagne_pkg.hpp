// Reprise d'une campagne : tout ce que le joueur a fait, écrit après chaque coup dans le dossier « reprise » du
// compte, pour qu'une fermeture ou un arrêt brutal ne perde rien. La sauvegarde du compte (touche S) reste un point
// de retour (touche C) ; la reprise a les mêmes fichiers, plus la face où le joueur était.
#pragma once

#include <optional>
#include <string>

#include "campagne_pkg.hpp"

namespace reprise_campagne_pkg {

std::string repertoire(const std::string& compte);

// Toute la campagne, face comprise. L'ancienne reprise est effacée d'abord : un arrêt pendant l'écriture laisse une
// reprise incomplète, refusée à la lecture, jamais un mélange de deux campagnes. ERREUR_ECRITURE_FICHIER si le
// disque refuse.
void ecrire_tout(const campagne_pkg::campagne& c);
// Après un coup : la partie courante seule, remplacée atomiquement.
void ecrire_coup(const campagne_pkg::campagne& c);
// Après un changement de face.
void ecrire_face(const campagne_pkg::campagne& c);

// Faux si le compte n'a pas de reprise.
bool existe(const std::string& compte);
// Charge la reprise du compte dans une campagne neuve et met le niveau courant sur sa face ; lève une erreur du
// modèle (fichier absent, illisible) si elle ne se lit pas en entier.
void lire(campagne_pkg::campagne& c);

}  // namespace reprise_campagne_pkg
