// Page des options : quatre entrées qui disent si musique, bruitages, premiers pas guidés et symboles pour daltoniens
// sont allumés.
#pragma once

#include "entrees_menu_pkg.hpp"
#include "page_3d_pkg.hpp"

#include <string>

namespace option_son_3d_pkg {

struct options {
    bool musique = true;
    bool bruitage = true;
    bool premiers_pas = true;
    bool daltonisme = false;
};

class page_option_affichable : public page_3d_pkg::page_affichable {
public:
    // Construit le titre, les entrées et la plaque la première fois, libellés d'après les options données ;
    // ensuite sans effet.
    virtual void initialiser(const options& o);
    // Réécrit les libellés d'après les options données.
    virtual void mettre_a_jour(const options& o);

    // La musique en ligne 1, les bruitages en ligne 2, les premiers pas guidés en ligne 3, le mode pour daltoniens en
    // ligne 4.
    entrees_menu_pkg::entrees_menu& entrees() { return entrees_; }

private:
    bool est_initialise_ = false;
    entrees_menu_pkg::entrees_menu entrees_;
};

// Ce que rapportent ses entrées.
inline const std::string action_musique = "mmusique";
inline const std::string action_bruitage = "mbruitage";
inline const std::string action_premiers_pas = "mpremierspas";
inline const std::string action_daltonisme = "mdaltonisme";
inline constexpr int ligne_musique = 1;
inline constexpr int ligne_bruitage = 2;
inline constexpr int ligne_premiers_pas = 3;
inline constexpr int ligne_daltonisme = 4;

} // namespace option_son_3d_pkg
