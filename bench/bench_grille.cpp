// Coût d'une image et d'une passe de sélection pour une grille de 42 × 42 cases à l'échelle du jeu libre, en noir
// et blanc puis en couleurs (tuiles teintes, traits des chemins de leur couleur) dans la même séance.
#include "case_term_3d_pkg.hpp"
#include "curseur_3d_pkg.hpp"
#include "fenetre_sdl_pkg.hpp"
#include "file_evenements_sdl_pkg.hpp"
#include "gestionnaire_texture_pkg.hpp"
#include "grille_3d_pkg.hpp"
#include "mesure_images.hpp"
#include "projection_de_test.hpp"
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
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int cote = 42;
constexpr int images_de_chauffe = 20;
constexpr int images_mesurees = 200;

// Comme l'écran du jeu libre pour une grille de plus de 16 cases : échelle 10 / côté, 17 unités devant l'œil.
const objet_3d_pkg::coordonnee_3d position_jeu_libre{-2.0f, 0.0f, -17.0f};
const float echelle_jeu_libre = 10.0f / static_cast<float>(cote);

// Une case terminale sur sept, une case sur deux occupée en damier (la texture change à chaque tuile),
// une ligne de loupes d'aide.
constexpr int couleurs = 10;

grille_pkg::grille_ptr grille_de_mesure(bool en_couleurs) {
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
                g->definir_case(std::make_shared<case_terminale_pkg::case_terminale>(1 + (x + y) % 14), {x, y});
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

// Durée murale et temps processeur de chaque répétition : sur une machine chargée, le second varie moins. Rend la
// médiane du temps processeur.
double mesurer(const std::string& quoi, const std::function<void()>& action) {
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
    return resumer(processeur).mediane;
}

struct mesures {
    double image, selection;
    bool case_trouvee;
};

// Un trait de six cases par tranche de chaque rangée, dans la couleur de sa tranche en couleurs.
std::vector<traces_chemins_3d_pkg::trace> traits_de_mesure(const grille_pkg::grille& g) {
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

mesures mesurer_grille(bool en_couleurs) {
    const grille_pkg::grille_ptr g = grille_de_mesure(en_couleurs);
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
    curseur->mettre_a_jour({21, 21});
    auto scene = std::make_shared<racine_de_scene::racine>();
    for (const objet_3d_pkg::classe_objet_affichable& o : {objet_3d_pkg::classe_objet_affichable(curseur),
                                                           objet_3d_pkg::classe_objet_affichable(g3d)}) {
        o->positionner_objet3d(position_jeu_libre);
        o->definir_echelle(echelle_jeu_libre);
        scene->ajouter_sous_objet(o);
    }
    const auto [x, y] = projection_de_test::pixel_de(position_jeu_libre, echelle_jeu_libre, cote, {30, 12});
    const std::string genre = en_couleurs ? "en couleurs" : "en noir et blanc";
    mesures m{};
    m.image = mesurer("image " + genre, [&] { scene_pkg::afficher_scene(scene); });
    m.selection = mesurer("passe de sélection " + genre, [&] { scene_pkg::afficher_mode_selection(scene, x, y); });
    m.case_trouvee =
        scene_pkg::obtenir_identifiant_hit() == g3d->obtenir_case_affichable({30, 12})->obtenir_identifiant();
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

    std::cout << "Grille " << cote << " × " << cote << ", échelle " << echelle_jeu_libre << ", " << images_mesurees
              << " mesures après " << images_de_chauffe << " de chauffe ; " << glGetString(GL_RENDERER) << std::endl;
    // Deux tours, noir et blanc puis couleurs : la meilleure médiane de chacune, pour qu'une machine chargée un
    // moment ne fausse pas la comparaison.
    mesures nb{1e9, 1e9, true};
    mesures coul{1e9, 1e9, true};
    for (int tour = 0; tour < 2; ++tour) {
        for (auto [m, en_couleurs] : {std::pair{&nb, false}, std::pair{&coul, true}}) {
            const mesures r = mesurer_grille(en_couleurs);
            m->image = std::min(m->image, r.image);
            m->selection = std::min(m->selection, r.selection);
            m->case_trouvee = m->case_trouvee && r.case_trouvee;
        }
    }
    std::cout << std::setprecision(1) << "Couleurs / noir et blanc, temps processeur : image "
              << 100.0 * coul.image / nb.image << " %, sélection " << 100.0 * coul.selection / nb.selection << " %"
              << std::endl;
    const bool case_trouvee = nb.case_trouvee && coul.case_trouvee;
    std::cout << "Case (30, 12) trouvée par la sélection : " << (case_trouvee ? "oui" : "NON") << std::endl;
    return case_trouvee ? 0 : 1;
}
