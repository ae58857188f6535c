// Le nom tel qu'il sera gardé, sous la saisie.
#include "apercu_nom_3d_pkg.hpp"

#include "piece_pkg.hpp"

namespace apercu_nom_3d_pkg {

void apercu_nom::initialiser(const objet_3d_pkg::coordonnee_3d& position, float largeur_max) {
    ligne_ = piece_pkg::creer_etiquette("", affichage_texte_pkg::jaune_pale, 0.45f, position, largeur_max);
}

void apercu_nom::afficher(const std::string& saisi, const std::string& garde) {
    if (!ligne_ || garde.empty() || garde == saisi) return;
    ligne_->definir_texte("Sera enregistré sous : « " + garde + " »");
    ligne_->afficher();
}

} // namespace apercu_nom_3d_pkg
