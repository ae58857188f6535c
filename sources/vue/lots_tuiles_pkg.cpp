// Lots de tuiles : listes d'affichage par bloc et par texture.
#include "lots_tuiles_pkg.hpp"

#include "gestionnaire_texture_pkg.hpp"
#include "grille_3d_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <array>

namespace lots_tuiles_pkg {

namespace {
// Par coin : normale penchée vers l'extérieur (la tuile paraît bombée sous la lumière), texture, sommet ; comme le
// quadrilatère d'une tuile dessinée seule.
void tracer_tuile(const objet_3d_pkg::coordonnee_3d& centre) {
    struct coin {
        float x, y, s, t;
    };
    // The corners run counter-clockwise seen from +z. t runs opposite to y: t = 0 at y = +1 and t
    // = 1 at y = −1.
    constexpr coin coins[] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (const coin& c : coins) {
        // The normal (x, y, 1) leans toward the corner's own side, with x and y as large as z.
        glNormal3f(c.x, c.y, 1.0f);
        glTexCoord2f(c.s, c.t);
        // The quad spans echelle_tuile on each side of the centre and lies flat at z = 0.
        glVertex3f(centre.x + c.x * grille_3d_pkg::echelle_tuile, centre.y + c.y * grille_3d_pkg::echelle_tuile, 0.0f);
    }
}

// Couleur moyenne d'une texture : son plus petit niveau de mipmap (l'image réduite à un pixel) ; blanc sans lui.
std::array<GLubyte, 4> moyenne_texture(const std::string& nom) {
    // This binds the texture, so the level queries below read that texture; whatever was bound
    // before is replaced.
    gestionnaire_texture_pkg::appliquer_textures(gestionnaire_texture_pkg::obtenir_textures(), nom);
    std::array<GLubyte, 4> p{255, 255, 255, 255};
    GLint l = 0;
    GLint h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &l);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    int niveau = 0;
    // Counts the halvings down to 1 × 1. A 64 × 16 texture goes 32 × 8, 16 × 4, 8 × 2, 4 × 1, 2 ×
    // 1, 1 × 1, giving level 6. A texture with no level 0 reports width and height 0, skips the
    // loop and stays white.
    while (l > 1 || h > 1) {
        l = std::max(1, l / 2);
        h = std::max(1, h / 2);
        ++niveau;
    }
    GLint existe = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, niveau, GL_TEXTURE_WIDTH, &existe);
    // A width of 1 at that level means the mipmap chain reaches it; otherwise p stays white.
    if (existe == 1) glGetTexImage(GL_TEXTURE_2D, niveau, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}
} // namespace

void lots::dimensionner(int cote) {
    cote_ = cote;
    // Rounds up so that a partial block covers the last cases. A side of 40 gives (40 + 15) / 16 =
    // 3 blocks per side, the third holding cases 33 to 40.
    blocs_par_cote_ = (cote + cote_bloc - 1) / cote_bloc;
    apparences_.assign(static_cast<std::size_t>(cote) * static_cast<std::size_t>(cote), {});
    blocs_.clear();
    // Fresh blocs start with a_refaire set, so each one is compiled the first time it comes into
    // view.
    blocs_.resize(static_cast<std::size_t>(blocs_par_cote_) * static_cast<std::size_t>(blocs_par_cote_));
    textures_.clear();
}

void lots::noter(const case_simple_pkg::coordonnees& c, const std::string& texture,
                 const std::optional<palette_pkg::rgb>& teinte) {
    // at() throws for a case outside the grid given to dimensionner.
    apparence& a = apparences_.at(static_cast<std::size_t>(indice(c)));
    // An unchanged tile costs nothing: no block is marked for rebuilding.
    if (a.texture == texture && a.teinte == teinte) return;
    a.texture = texture;
    a.teinte = teinte;
    image_a_refaire_ = true;
    // The block's row is (x − 1) / 16 and its column is (y − 1) / 16. With 3 blocks per side, case
    // (20, 3) lands in block 1 × 3 + 0 = 3.
    blocs_[static_cast<std::size_t>((c.x - 1) / cote_bloc * blocs_par_cote_ + (c.y - 1) / cote_bloc)].a_refaire = true;
    // textures_ only grows until dimensionner. liste_texture::texture stores indices into it, so
    // entries are never reordered.
    if (std::ranges::find(textures_, texture) == textures_.end()) textures_.push_back(texture);
}

nom_gl_pkg::liste_gl lots::compiler(std::size_t k, const projection_grille_pkg::plage& p) const {
    nom_gl_pkg::liste_gl liste;
    for (int x = p.x_min; x <= p.x_max; ++x) {
        for (int y = p.y_min; y <= p.y_max; ++y) {
            const apparence& a = apparences_[static_cast<std::size_t>(indice({x, y}))];
            if (a.texture != textures_[k]) continue;
            // A list is created only when a tile in the range uses texture k. A block therefore
            // gets no list, and no GL name, for the textures it lacks.
            if (!liste.est_valide()) {
                liste = nom_gl_pkg::liste_gl::creer();
                glNewList(liste.nom(), GL_COMPILE);
                // All matching tiles of the range go into one GL_QUADS batch, which is closed
                // after the loops.
                glBegin(GL_QUADS);
            }
            // Chaque tuile dit sa couleur : une tuile sans teinte ne prend pas celle de sa voisine.
            if (a.teinte) {
                glColor3ub(a.teinte->r, a.teinte->g, a.teinte->b);
            } else {
                glColor3ub(255, 255, 255);
            }
            tracer_tuile(grille_3d_pkg::position_tuile(cote_, {x, y}));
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
    // Blocks are zero-based and cases one-based. The range is clipped to cote_ for the last,
    // partial block.
    const int x0 = bx * cote_bloc + 1, y0 = by * cote_bloc + 1;
    const projection_grille_pkg::plage p{x0, std::min(cote_, x0 + cote_bloc - 1), y0,
                                         std::min(cote_, y0 + cote_bloc - 1)};
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        nom_gl_pkg::liste_gl liste = compiler(k, p);
        if (liste.est_valide()) b.listes.push_back({k, std::move(liste)});
    }
    b.a_refaire = false;
}

void lots::dessiner_image() {
    // The image is also rebuilt while image_ holds no valid texture name, as before the first
    // draw.
    if (image_a_refaire_ || !image_.est_valide()) {
        std::vector<std::array<GLubyte, 4>> moyennes;
        // moyenne_texture binds each texture in turn, so image_ is bound again before the upload.
        for (const std::string& nom : textures_) moyennes.push_back(moyenne_texture(nom));
        std::vector<GLubyte> texels(apparences_.size() * 4);
        // Rangée y − 1, colonne x − 1 : la première rangée de l'image est celle du bas de la grille.
        for (int x = 1; x <= cote_; ++x) {
            for (int y = 1; y <= cote_; ++y) {
                const apparence& a = apparences_[static_cast<std::size_t>(indice({x, y}))];
                const auto k = static_cast<std::size_t>(std::ranges::find(textures_, a.texture) - textures_.begin());
                // A tile whose texture is not in textures_ (k equals the size) is drawn black.
                std::array<GLubyte, 4> c = k < moyennes.size() ? moyennes[k] : std::array<GLubyte, 4>{0, 0, 0, 255};
                if (a.teinte) {
                    // The average is scaled by the tint: 200 with a red of 128 gives 200 × 128 /
                    // 255 = 100.
                    c[0] = static_cast<GLubyte>(c[0] * a.teinte->r / 255);
                    c[1] = static_cast<GLubyte>(c[1] * a.teinte->g / 255);
                    c[2] = static_cast<GLubyte>(c[2] * a.teinte->b / 255);
                }
                c[3] = 255;
                // Each row is 4 × cote_ bytes, always a multiple of four, so OpenGL's default
                // unpack alignment reads it without padding.
                std::ranges::copy(c, texels.begin() + 4 * ((y - 1) * cote_ + (x - 1)));
            }
        }
        if (!image_.est_valide()) image_ = nom_gl_pkg::texture_gl::creer();
        glBindTexture(GL_TEXTURE_2D, image_.nom());
        // Nearest filtering keeps one flat colour per case instead of blending neighbouring
        // texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, cote_, cote_, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        image_a_refaire_ = false;
    }
    glBindTexture(GL_TEXTURE_2D, image_.nom());
    // The quad is a square of side cote_ centred on the origin, with texture row 0 along its
    // bottom edge.
    const float d = static_cast<float>(cote_) / 2.0f;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-d, -d, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(d, -d, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(d, d, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-d, d, 0.0f);
    glEnd();
}

void lots::dessiner(const projection_grille_pkg::plage& vue, bool de_loin) {
    if (vue.est_vide()) return;
    // Les tuiles sont opaques : sans mélange, le rendu logiciel n'a pas à relire chaque pixel qu'elles couvrent.
    const bool melange = glIsEnabled(GL_BLEND) == GL_TRUE;
    glDisable(GL_BLEND);
    if (de_loin) {
        dessiner_image();
    } else {
        dessiner_blocs(vue);
    }
    if (melange) glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void lots::dessiner_blocs(const projection_grille_pkg::plage& vue) {
    // These are the block ranges covering the view's plage, found by the same (c − 1) / 16 rule as
    // in noter.
    const int bx0 = (vue.x_min - 1) / cote_bloc, bx1 = (vue.x_max - 1) / cote_bloc;
    const int by0 = (vue.y_min - 1) / cote_bloc, by1 = (vue.y_max - 1) / cote_bloc;
    for (int bx = bx0; bx <= bx1; ++bx) {
        for (int by = by0; by <= by1; ++by) {
            bloc& b = blocs_[static_cast<std::size_t>(bx * blocs_par_cote_ + by)];
            // Un nouveau contexte OpenGL ne connaît plus les listes de l'ancien.
            const bool perdue =
                std::ranges::any_of(b.listes, [](const liste_texture& l) { return !l.liste.est_valide(); });
            // Every out-of-date block in view is rebuilt before any list is called.
            if (b.a_refaire || perdue) refaire(bx, by);
        }
    }
    auto& t = gestionnaire_texture_pkg::obtenir_textures();
    // The texture loop is outermost, so each texture is bound at most once per frame and then
    // every visible block's list for it is called. A texture that no visible block uses is never
    // bound.
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        bool liee = false;
        for (int bx = bx0; bx <= bx1; ++bx) {
            for (int by = by0; by <= by1; ++by) {
                const bloc& b = blocs_[static_cast<std::size_t>(bx * blocs_par_cote_ + by)];
                const auto l = std::ranges::find(b.listes, k, &liste_texture::texture);
                if (l == b.listes.end()) continue;
                if (!liee) gestionnaire_texture_pkg::appliquer_textures(t, textures_[k]);
                liee = true;
                glCallList(l->liste.nom());
            }
        }
    }
}

} // namespace lots_tuiles_pkg
