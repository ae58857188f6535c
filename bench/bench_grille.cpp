// Coût d'une image et d'une passe de sélection pour une grille de 42 × 42 cases à l'échelle du jeu libre, en noir
// et blanc puis en couleurs (tuiles teintes, traits des chemins de leur couleur) dans la même séance ; puis la
// croissance de 42 à 64 et 160 cases de côté, grille entière et vue rapprochée, avec le calcul de la case sous le
// pointeur.
#include "case_term_3d_pkg.hpp"
#include "curseur_3d_pkg.hpp"
#include "fenetre_sdl_pkg.hpp"
#include "file_evenements_sdl_pkg.hpp"
#include "gestionnaire_texture_pkg.hpp"
#include "grille_3d_pkg.hpp"
#include "mesure_images.hpp"
#include "projection_de_test.hpp"
#include "projection_grille_pkg.hpp"
#include "racine_de_scene.hpp"
#include "scene_pkg.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int images_de_chauffe = 20;
constexpr int images_mesurees = 200;

// Comme l'écran du jeu libre pour une grille de plus de 16 cases : échelle 10 / côté, 17 unités devant l'œil ; de
// près, une case de 0,625 à 18 unités, la vue sur le milieu de la grille.
const objet_3d_pkg::coordonnee_3d position_jeu_libre{-2.0f, 0.0f, -17.0f};
const objet_3d_pkg::coordonnee_3d origine_zoom{-1.8f, 0.0f, -18.0f};
constexpr float echelle_zoom = 0.625f;

// Une case terminale sur sept, une case sur deux occupée en damier (la texture change à chaque tuile),
// une ligne de loupes d'aide.
constexpr int couleurs = 10;

grille_pkg::grille_ptr grille_de_mesure(int cote, bool en_couleurs) {
    auto g = std::make_shared<grille_pkg::grille>(cote);
    g->initialiser("mesure");
    if (en_couleurs) {
        palette_pkg::palette p;
        for (int k = 1; k <= couleurs; ++k) {
            p.definir(k, {static_cast<std::uint8_t>(25 * k), static_cast<std::uint8_t>(250 - 20 * k), 128});
        }
        p.definir_fond({244, 240, 230});
        g->definir_palette(p);
    }
    for (int x = 1; x <= cote; ++x) {
        for (int y = 1; y <= cote; ++y) {
            if ((x * cote + y) % 7 == 0) {
                // Au-delà de 42 cases, des nombres de trois chiffres aussi.
                const int grand = cote > 42 && (x + y) % 3 == 0 ? 100 : 0;
                g->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(1 + grand + (x + y) % 14),
                                {x, y});
            }
            if ((x + y) % 2 == 0) {
                g->rend_case({x, y})->occuper();
            }
        }
    }
    return g;
}

struct statistiques {
    double mediane, p10, p90;
};

statistiques resumer(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto rang = [&](double q) { return ms.at(static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))); };
    return {rang(0.5), rang(0.1), rang(0.9)};
}

// Médianes d'une mesure, en millisecondes.
struct duree {
    double murale, processeur;
};

// Durée murale et temps processeur de chaque répétition : sur une machine chargée, le second varie moins.
duree mesurer(const std::string& quoi, const std::function<void()>& action) {
    for (int i = 0; i < images_de_chauffe; ++i) {
        action();
    }
    std::vector<double> mural;
    std::vector<double> processeur;
    for (int i = 0; i < images_mesurees; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        const double debut_processeur = mesure_images::temps_processeur_ms();
        action();
        processeur.push_back(mesure_images::temps_processeur_ms() - debut_processeur);
        mural.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    for (const auto& [genre, valeurs] :
         {std::pair{"durée murale", &mural}, std::pair{"temps processeur", &processeur}}) {
        const statistiques s = resumer(*valeurs);
        std::cout << std::fixed << std::setprecision(2) << quoi << ", " << genre << " : médiane " << s.mediane
                  << " ms (p10 " << s.p10 << ", p90 " << s.p90 << ")" << std::endl;
    }
    return {resumer(mural).mediane, resumer(processeur).mediane};
}

struct mesures {
    duree image, selection, calcul;
    bool case_trouvee;
};

// Un trait de six cases par tranche de chaque rangée, dans la couleur de sa tranche en couleurs.
std::vector<traces_chemins_3d_pkg::trace> traits_de_mesure(const grille_pkg::grille& g) {
    const int cote = g.taille();
    std::vector<traces_chemins_3d_pkg::trace> traits;
    for (int y = 1; y <= cote; ++y) {
        for (int x0 = 1; x0 + 5 <= cote; x0 += 7) {
            traces_chemins_3d_pkg::trace t;
            for (int x = x0; x < x0 + 6; ++x) t.cases.push_back({x, y});
            const int k = 1 + (x0 / 7 + y) % couleurs;
            if (g.obtenir_palette().contient(k)) t.teinte = g.obtenir_palette().couleur(k);
            traits.push_back(std::move(t));
        }
    }
    return traits;
}

// La grille entière comme dans le jeu libre, ou de près sur son milieu.
mesures mesurer_grille(int cote, bool en_couleurs, bool de_pres) {
    const grille_pkg::grille_ptr g = grille_de_mesure(cote, en_couleurs);
    auto g3d = std::make_shared<grille_3d_pkg::grille_affichable>(g);
    g3d->initialiser();
    for (int x = 5; x <= 15; ++x) {
        g3d->obtenir_case_affichable({x, 20})->modifier_aide(true);
    }
    // Comme la grille jouée les teint : les terminales et les cases couvertes, de la couleur de leur tranche.
    for (int x = 1; x <= cote && en_couleurs; ++x) {
        for (int y = 1; y <= cote; ++y) {
            const auto c = g->rend_case({x, y});
            const int k = 1 + ((x - 1) / 7 + y) % couleurs;
            if (c->est_occupe() || case_terminale_pkg::est_case_terminale(c)) {
                g3d->obtenir_case_affichable({x, y})->teinter(g->obtenir_palette().couleur(k), k);
            }
        }
    }
    g3d->traces().definir(traits_de_mesure(*g), std::nullopt);
    auto curseur = std::make_shared<curseur_3d_pkg::curseur_affichable>(cote);
    curseur->mettre_a_jour({cote / 2, cote / 2});
    auto scene = std::make_shared<racine_de_scene::racine>();
    const float echelle = de_pres ? echelle_zoom : 10.0f / static_cast<float>(cote);
    objet_3d_pkg::coordonnee_3d position = position_jeu_libre;
    if (de_pres) {
        const auto milieu = grille_3d_pkg::position_tuile(cote, {cote / 2, cote / 2});
        position = {origine_zoom.x - milieu.x * echelle, origine_zoom.y - milieu.y * echelle, origine_zoom.z};
    }
    for (const objet_3d_pkg::classe_objet_affichable& o : {objet_3d_pkg::classe_objet_affichable(curseur),
                                                           objet_3d_pkg::classe_objet_affichable(g3d)}) {
        o->positionner_objet3d(position);
        o->definir_echelle(echelle);
        scene->ajouter_sous_objet(o);
    }
    const case_simple_pkg::coordonnees visee = de_pres ? case_simple_pkg::coordonnees{cote / 2 + 3, cote / 2 - 2}
                                                       : case_simple_pkg::coordonnees{cote * 5 / 7, cote * 2 / 7};
    const auto [x, y] = projection_de_test::pixel_de(position, echelle, cote, visee);
    const std::string genre = std::to_string(cote) + " × " + std::to_string(cote) + (de_pres ? " de près" : "") +
                              (en_couleurs ? " en couleurs" : " en noir et blanc");
    mesures m{};
    m.image = mesurer("image " + genre, [&] { scene_pkg::afficher_scene(scene); });
    m.selection = mesurer("passe de sélection " + genre, [&] { scene_pkg::afficher_mode_selection(scene, x, y); });
    m.case_trouvee = scene_pkg::obtenir_identifiant_hit() == g3d->obtenir_case_affichable(visee)->obtenir_identifiant();
    // Le calcul seul, avec les matrices de la grille : celles de l'image, lues une fois.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    g3d->preparer_affichage();
    const projection_grille_pkg::transformation t = projection_grille_pkg::transformation_courante();
    g3d->terminer_affichage();
    glPopMatrix();
    std::optional<case_simple_pkg::coordonnees> trouvee;
    const double y_gl = scene_pkg::obtenir_hauteur() - y;
    m.calcul = mesurer("case sous le pointeur calculée " + genre,
                       [&] { trouvee = projection_grille_pkg::case_sous_pixel(t, cote, x, y_gl); });
    m.case_trouvee = m.case_trouvee && trouvee == visee;
    return m;
}

} // namespace

int main() {
    // Les vraies images du jeu, produites par la construction.
    std::filesystem::current_path(TESSALINE_DONNEES);
    file_evenements_sdl_pkg::file_evenements_sdl file;
    fenetre_sdl_pkg::fenetre_sdl fenetre{file};
    scene_pkg::initialiser_fenetre(fenetre);
    auto& t = gestionnaire_texture_pkg::obtenir_textures();
    gestionnaire_texture_pkg::initialiser_jeu_textures(t);
    gestionnaire_texture_pkg::initialiser_aide_textures(t);

    std::cout << images_mesurees << " mesures après " << images_de_chauffe << " de chauffe ; "
              << glGetString(GL_RENDERER) << std::endl;
    // Deux tours, noir et blanc puis couleurs : la meilleure médiane de chacune, pour qu'une machine chargée un
    // moment ne fausse pas la comparaison.
    struct meilleures {
        double image = 1e9, selection = 1e9;
        bool case_trouvee = true;
    };
    meilleures nb;
    meilleures coul;
    for (int tour = 0; tour < 2; ++tour) {
        for (auto [m, en_couleurs] : {std::pair{&nb, false}, std::pair{&coul, true}}) {
            const mesures r = mesurer_grille(42, en_couleurs, false);
            m->image = std::min(m->image, r.image.processeur);
            m->selection = std::min(m->selection, r.selection.processeur);
            m->case_trouvee = m->case_trouvee && r.case_trouvee;
        }
    }
    std::cout << std::setprecision(1) << "Couleurs / noir et blanc, temps processeur : image "
              << 100.0 * coul.image / nb.image << " %, sélection " << 100.0 * coul.selection / nb.selection << " %"
              << std::endl;
    bool case_trouvee = nb.case_trouvee && coul.case_trouvee;
    // Croissance, en couleurs : médianes de la durée murale (et du temps processeur), en millisecondes.
    std::ostringstream table;
    table << std::fixed << std::setprecision(2);
    for (const int cote : {42, 64, 160}) {
        const mesures loin = mesurer_grille(cote, true, false);
        const mesures pres = mesurer_grille(cote, true, true);
        case_trouvee = case_trouvee && loin.case_trouvee && pres.case_trouvee;
        const auto deux = [&table](const duree& d) { table << d.murale << " (" << d.processeur << ") | "; };
        table << cote << " × " << cote << " | ";
        deux(loin.image);
        deux(pres.image);
        deux(loin.selection);
        table << std::setprecision(4) << loin.calcul.murale << std::setprecision(2) << "\n";
    }
    std::cout << "côté | image entière | image de près | passe de sélection | case calculée (ms, mural (processeur))\n"
              << table.str();
    std::cout << "Case visée trouvée par la sélection et par le calcul : " << (case_trouvee ? "oui" : "NON")
              << std::endl;
    return case_trouvee ? 0 : 1;
}
