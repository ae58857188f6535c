// Sous la saisie d'un nom : le nom tel qu'il sera gardé (en minuscules, sans blancs...), quand il diffère de ce qui
// est tapé, pour que le joueur ne le découvre pas après coup.
#pragma once

#include "objet_texte_pkg.hpp"

#include <string>

namespace apercu_nom_3d_pkg {

class apercu_nom {
public:
    // largeur_max : la place de la ligne, dans le repère de l'écran qui la pose.
    void initialiser(const objet_3d_pkg::coordonnee_3d& position, float largeur_max);
    // Rien quand garde est vide (un nom refusé) ou égal à saisi.
    void afficher(const std::string& saisi, const std::string& garde);
    std::string obtenir_texte() const { return ligne_ ? ligne_->obtenir_texte() : ""; }

private:
    objet_texte_pkg::classe_texte_affichable ligne_;
};

} // namespace apercu_nom_3d_pkg
