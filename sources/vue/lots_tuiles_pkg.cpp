// Lots de tuiles : listes d'affichage par bloc et par texture.
#include "lots_tuiles_pkg.hpp"

#include "gestionnaire_texture_pkg.hpp"
#include "grille_3d_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>

namespace lots_tuiles_pkg {

namespace {
// Par coin : normale penchée vers l'extérieur (la tuile paraît bombée sous la lumière), texture, sommet ; comme le
// quadrilatère d'une tuile dessinée seule.
void tracer_tuile(const objet_3d_pkg::coordonnee_3d& centre) {
    struct coin {
        float x, y, s, t;
    };
    constexpr coin coins[] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (const coin& c : coins) {
        glNormal3f(c.x, c.y, 1.0f);
        glTexCoord2f(c.s, c.t);
        glVertex3f(centre.x + c.x * grille_3d_pkg::echelle_tuile, centre.y + c.y * grille_3d_pkg::echelle_tuile, 0.0f);
    }
}

// n tuiles vers les y croissants depuis celle de ce centre, d'un quadrilatère à plat où la texture se répète n fois.
void tracer_colonne(const objet_3d_pkg::coordonnee_3d& centre, int n) {
    const float e = grille_3d_pkg::echelle_tuile;
    const float haut = centre.y - e + static_cast<float>(n);
    const auto fois = static_cast<float>(n);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, fois);
    glVertex3f(centre.x - e, centre.y - e, 0.0f);
    glTexCoord2f(1.0f, fois);
    glVertex3f(centre.x + e, centre.y - e, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(centre.x + e, haut, 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(centre.x - e, haut, 0.0f);
}
} // namespace

void lots::dimensionner(int cote) {
    cote_ = cote;
    blocs_par_cote_ = (cote + cote_bloc - 1) / cote_bloc;
    apparences_.assign(static_cast<std::size_t>(cote) * static_cast<std::size_t>(cote), {});
    blocs_.clear();
    blocs_.resize(static_cast<std::size_t>(blocs_par_cote_) * static_cast<std::size_t>(blocs_par_cote_));
    textures_.clear();
}

void lots::noter(const case_simple_pkg::coordonnees& c, const std::string& texture,
                 const std::optional<palette_pkg::rgb>& teinte) {
    apparence& a = apparences_.at(static_cast<std::size_t>(indice(c)));
    if (a.texture == texture && a.teinte == teinte) return;
    a.texture = texture;
    a.teinte = teinte;
    blocs_[static_cast<std::size_t>((c.x - 1) / cote_bloc * blocs_par_cote_ + (c.y - 1) / cote_bloc)].a_refaire = true;
    if (std::ranges::find(textures_, texture) == textures_.end()) textures_.push_back(texture);
}

nom_gl_pkg::liste_gl lots::compiler(std::size_t k, const projection_grille_pkg::plage& p, bool de_loin) const {
    nom_gl_pkg::liste_gl liste;
    for (int x = p.x_min; x <= p.x_max; ++x) {
        for (int y = p.y_min; y <= p.y_max; ++y) {
            const apparence& a = apparences_[static_cast<std::size_t>(indice({x, y}))];
            if (a.texture != textures_[k]) continue;
            if (!liste.est_valide()) {
                liste = nom_gl_pkg::liste_gl::creer();
                glNewList(liste.nom(), GL_COMPILE);
                glBegin(GL_QUADS);
            }
            // Chaque tuile dit sa couleur : une tuile sans teinte ne prend pas celle de sa voisine.
            if (a.teinte) {
                glColor3ub(a.teinte->r, a.teinte->g, a.teinte->b);
            } else {
                glColor3ub(255, 255, 255);
            }
            if (!de_loin) {
                tracer_tuile(grille_3d_pkg::position_tuile(cote_, {x, y}));
                continue;
            }
            // De loin, les tuiles pareilles qui se suivent dans la colonne font un seul quadrilatère où leur
            // texture se répète : la même image à quelques pixels par case, bien moins de sommets.
            int fin = y;
            while (fin < p.y_max && apparences_[static_cast<std::size_t>(indice({x, fin + 1}))].texture == a.texture &&
                   apparences_[static_cast<std::size_t>(indice({x, fin + 1}))].teinte == a.teinte) {
                ++fin;
            }
            tracer_colonne(grille_3d_pkg::position_tuile(cote_, {x, y}), fin - y + 1);
            y = fin;
        }
    }
    if (liste.est_valide()) {
        glEnd();
        glEndList();
    }
    return liste;
}

void lots::refaire(int bx, int by) {
    bloc& b = blocs_[static_cast<std::size_t>(bx * blocs_par_cote_ + by)];
    b.listes.clear();
    const int x0 = bx * cote_bloc + 1, y0 = by * cote_bloc + 1;
    const projection_grille_pkg::plage p{x0, std::min(cote_, x0 + cote_bloc - 1), y0,
                                         std::min(cote_, y0 + cote_bloc - 1)};
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        nom_gl_pkg::liste_gl fine = compiler(k, p, false);
        if (!fine.est_valide()) continue;
        b.listes.push_back({k, std::move(fine), compiler(k, p, true)});
    }
    b.a_refaire = false;
}

void lots::dessiner(const projection_grille_pkg::plage& vue, bool de_loin) {
    if (vue.est_vide()) return;
    const int bx0 = (vue.x_min - 1) / cote_bloc, bx1 = (vue.x_max - 1) / cote_bloc;
    const int by0 = (vue.y_min - 1) / cote_bloc, by1 = (vue.y_max - 1) / cote_bloc;
    for (int bx = bx0; bx <= bx1; ++bx) {
        for (int by = by0; by <= by1; ++by) {
            bloc& b = blocs_[static_cast<std::size_t>(bx * blocs_par_cote_ + by)];
            // Un nouveau contexte OpenGL ne connaît plus les listes de l'ancien.
            const bool perdue = std::ranges::any_of(b.listes, [](const listes_texture& l) {
                return !l.fine.est_valide() || !l.de_loin.est_valide();
            });
            if (b.a_refaire || perdue) refaire(bx, by);
        }
    }
    auto& t = gestionnaire_texture_pkg::obtenir_textures();
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        bool liee = false;
        for (int bx = bx0; bx <= bx1; ++bx) {
            for (int by = by0; by <= by1; ++by) {
                const bloc& b = blocs_[static_cast<std::size_t>(bx * blocs_par_cote_ + by)];
                const auto l = std::ranges::find(b.listes, k, &listes_texture::texture);
                if (l == b.listes.end()) continue;
                if (!liee) gestionnaire_texture_pkg::appliquer_textures(t, textures_[k]);
                liee = true;
                glCallList((de_loin ? l->de_loin : l->fine).nom());
            }
        }
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

} // namespace lots_tuiles_pkg
