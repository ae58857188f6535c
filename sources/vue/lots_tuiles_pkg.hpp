// Tuiles d'une grille dessinées par lots : la grille est coupée en blocs de 16 × 16 cases, et chaque bloc garde une
// liste d'affichage par texture, refaite seulement quand l'apparence d'une de ses tuiles change. Une image lie
// chaque texture une fois et n'appelle que les listes des blocs que la vue montre ; de loin, une seule image.
#pragma once

#include "case_simple_pkg.hpp"
#include "nom_gl_pkg.hpp"
#include "palette_pkg.hpp"
#include "projection_grille_pkg.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lots_tuiles_pkg {

inline constexpr int cote_bloc = 16;

// Ce qui fait l'image d'une tuile : sa texture et sa teinte.
struct apparence {
    std::string texture;
    std::optional<palette_pkg::rgb> teinte;
};

class lots {
public:
    // Une grille de ce côté, toutes ses tuiles à décrire ; les listes d'avant sont rendues.
    void dimensionner(int cote);
    // L'apparence de la tuile de la case c à cette image ; son bloc sera refait si elle a changé.
    void noter(const case_simple_pkg::coordonnees& c, const std::string& texture,
               const std::optional<palette_pkg::rgb>& teinte);
    // Dans le repère de la grille : les blocs qui touchent la plage, texture par texture ; la couleur revient au
    // blanc. De loin (quelques pixels par case, où ni le relief ni le dessin d'une tuile ne se voient), toute la
    // grille d'un seul quadrilatère : une image d'un texel par case, de la couleur moyenne de sa tuile, refaite
    // quand une tuile change.
    void dessiner(const projection_grille_pkg::plage& vue, bool de_loin);

private:
    // Pour une texture (son indice dans textures_) que porte au moins une tuile du bloc : sa liste.
    struct liste_texture {
        std::size_t texture;
        nom_gl_pkg::liste_gl liste;
    };
    struct bloc {
        bool a_refaire = true;
        std::vector<liste_texture> listes;
    };
    nom_gl_pkg::liste_gl compiler(std::size_t k, const projection_grille_pkg::plage& p) const;
    void dessiner_image();
    void dessiner_blocs(const projection_grille_pkg::plage& vue);
    void refaire(int bx, int by);
    int indice(const case_simple_pkg::coordonnees& c) const { return (c.x - 1) * cote_ + (c.y - 1); }

    int cote_ = 0;
    int blocs_par_cote_ = 0;
    std::vector<apparence> apparences_;
    std::vector<bloc> blocs_;
    // Les textures rencontrées, dans l'ordre où elles se lient.
    std::vector<std::string> textures_;
    nom_gl_pkg::texture_gl image_;
    bool image_a_refaire_ = true;
};

} // namespace lots_tuiles_pkg
