// Grille jouée : curseur, défilement de la vue rapprochée jusqu'au curseur, loupes d'aide, fin de partie.
#include "grille_jouee_3d_pkg.hpp"

#include "case_terminale_pkg.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace grille_jouee_3d_pkg {

namespace {
// Les cases d'un chemin, dans son ordre ; aucune pour un chemin nul ou vierge.
std::vector<case_simple_pkg::coordonnees> cases_du_chemin(const grille_pkg::chemin_ptr& chemin) {
    std::vector<case_simple_pkg::coordonnees> cases;
    if (!chemin || !chemin->est_initialise()) return cases;
    for (int k = 1; k <= chemin->longueur(); ++k) cases.push_back(chemin->nieme_coord(k));
    return cases;
}

// Indice de tuile du fond de l'image finie, après ceux de la palette.
constexpr int indice_fond = palette_pkg::COULEURS_MAX + 1;
} // namespace

void suivre_curseur(case_simple_pkg::coordonnees& centre, case_simple_pkg::coordonnees curseur,
                    const marges_defilement& m) {
    // The centre moves only as far as needed to keep the cursor within the margins around it. For
    // example, with centre.x 10, cursor.x 20 and vers_x_croissants 6, the lower bound is 14, so
    // centre.x becomes 14. If the cursor is already within the margins, the centre stays put.
    centre.x = std::clamp(centre.x, curseur.x - m.vers_x_croissants, curseur.x + m.vers_x_decroissants);
    centre.y = std::clamp(centre.y, curseur.y - m.vers_y_croissants, curseur.y + m.vers_y_decroissants);
}

// premier and dernier bound the centre case so the view never runs past either grid edge. With
// taille 20 and demi_vue 5, they are 6 and 15; a centre of 3 becomes 6 and the result is 5.5.
float milieu_de_vue(int& centre, int taille, float demi_vue) {
    const float t = static_cast<float>(taille);
    const int premier = static_cast<int>(std::ceil(demi_vue + 0.5f));
    const int dernier = static_cast<int>(std::floor(t - demi_vue + 0.5f));
    // The grid is narrower than the view, as with taille 8 and demi_vue 5 (premier 6, dernier 3).
    // The view is then centred on the grid: centre becomes 4 and the result is 4.0.
    if (premier > dernier) {
        centre = (taille + 1) / 2;
        return t / 2.0f;
    }
    centre = std::clamp(centre, premier, dernier);
    // The middle of the centre tile in grid units, where the grid spans 0 to taille.
    return static_cast<float>(centre) - 0.5f;
}

int grille_jouee_affichable::taille() const { return partie_->obtenir_grille()->taille(); }

void grille_jouee_affichable::initialiser(std::shared_ptr<const jeu_sur_grille_pkg::jeu_sur_grille> partie,
                                          const disposition& d) {
    partie_ = std::move(partie);
    disposition_ = d;
    // The tiles are built here, before any call to obtenir_case_affichable, which would otherwise
    // throw.
    la_grille_ = std::make_shared<grille_3d_pkg::grille_affichable>(partie_->obtenir_grille());
    la_grille_->initialiser();
    le_curseur_ = std::make_shared<curseur_3d_pkg::curseur_affichable>(taille());
    // A won grid shows no cursor, so its position is not read.
    if (!gagnee()) le_curseur_->mettre_a_jour(partie_->obtenir_curseur());
    coef_echelle_ = disposition_.cote / static_cast<float>(taille());
    // Trop petites pour être lues, les cases d'une grande grille se regardent aussi de près.
    if (coef_echelle_ < coef_min) la_vue_ = etat_vue::ETENDU;
    // Forcing the paths to be rebuilt makes the first mettre_a_jour draw the paths that are
    // already on the grid.
    a_ete_modifie_ = false;
    traits_a_refaire_ = true;
    // Every tile starts at index 0 (no tint). colorer_cases then tints only the tiles whose wanted
    // index differs from 0.
    couleurs_.assign(static_cast<std::size_t>(taille()) * static_cast<std::size_t>(taille()), 0);
    if (en_edition_) colorer_cases();
}

void grille_jouee_affichable::mettre_a_jour(const grille_pkg::chemin_ptr& chemin_aide) {
    // The cursor and the paths are refreshed only when the game has been marked as modified, not
    // on every frame.
    if (a_ete_modifie_) {
        le_curseur_->mettre_a_jour(partie_->obtenir_curseur());
        a_ete_modifie_ = false;
        traits_a_refaire_ = true;
    }
    if (la_vue_ == etat_vue::ZOOM) {
        // The close view always uses the minimum scale. ETENDU recomputes the scale that fits the
        // whole grid into disposition_.cote.
        coef_echelle_ = coef_min;
        if (defiler_) suivre_curseur(centre_, partie_->obtenir_curseur(), {6, 7, 7, 7});
        milieu_x_ = milieu_de_vue(centre_.x, taille(), disposition_.demi_vue_x);
        milieu_y_ = milieu_de_vue(centre_.y, taille(), disposition_.demi_vue_y);
    } else if (la_vue_ == etat_vue::ETENDU) {
        coef_echelle_ = disposition_.cote / static_cast<float>(taille());
    }
    // Finishing is done once. After that, only the view keeps being updated.
    if (finie_) return;
    if (gagnee()) {
        // La grille résolue montre son image : plus de loupe, de marque ni de trait, toutes les tuiles finies.
        poser_loupes({});
        marquer({});
        la_grille_->traces().definir({}, std::nullopt);
        // Every tile switches to its finished look before colorer_cases runs. With finie_ set,
        // colorer_cases also fills empty cases with the background colour.
        for (int x = 1; x <= taille(); ++x) {
            for (int y = 1; y <= taille(); ++y) la_grille_->obtenir_case_affichable({x, y})->finir_case();
        }
        finie_ = true;
        colorer_cases();
        return;
    }
    // Les cases peintes de l'éditeur changent sans coup annoncé.
    if (en_edition_) colorer_cases();
    if (traits_a_refaire_) {
        tracer_chemins();
        traits_a_refaire_ = false;
    }
    // Les loupes quittent les cases prises par un chemin validé (prises, mais pas par le chemin en cours).
    const grille_pkg::chemin_ptr en_cours = partie_->chemin_en_construction();
    std::vector<case_simple_pkg::coordonnees> loupes = cases_du_chemin(chemin_aide);
    // A help case stays magnified while it is free, or while it is held by the path under
    // construction.
    std::erase_if(loupes, [&](const case_simple_pkg::coordonnees& c) {
        const case_simple_pkg::classe_case la_case = partie_->obtenir_grille()->rend_case(c);
        return la_case->est_occupe() && !(en_cours->est_initialise() && en_cours->appartient(la_case));
    });
    poser_loupes(loupes);
}

void grille_jouee_affichable::tracer_chemins() {
    std::vector<traces_chemins_3d_pkg::trace> traits;
    using chemins = jeu_sur_grille_pkg::listes_chemin_pkg;
    for (auto l = partie_->obtenir_chemins(); !chemins::est_vide(l); l = chemins::get_suiv(l)) {
        // Validated paths are drawn with the flag false. Only the path in progress, added last,
        // gets true and a counter.
        traits.push_back({cases_du_chemin(chemins::get_elem(l)), false, couleur_du_chemin(chemins::get_elem(l))});
    }
    std::optional<traces_chemins_3d_pkg::compteur> compteur;
    if (const grille_pkg::chemin_ptr en_cours = partie_->chemin_en_construction(); en_cours->est_initialise()) {
        traits.push_back({cases_du_chemin(en_cours), true, couleur_du_chemin(en_cours)});
        // The counter sits on the last case of the path in progress and shows its length against
        // its maximum length.
        compteur = traces_chemins_3d_pkg::compteur{traits.back().cases.back(), en_cours->longueur(),
                                                   en_cours->obtenir_longueur_maximale()};
    }
    la_grille_->traces().definir(std::move(traits), compteur);
    colorer_cases();
}

std::optional<palette_pkg::rgb> grille_jouee_affichable::couleur_du_chemin(const grille_pkg::chemin_ptr& chemin) const {
    const palette_pkg::palette& p = partie_->obtenir_grille()->obtenir_palette();
    // There is no colour when the palette is empty, the path is absent or empty, or the first
    // case's index is not in the palette.
    if (p.est_vide() || !chemin || !chemin->est_initialise()) return std::nullopt;
    const int k = chemin->obtenir_premiere_case()->couleur();
    if (!p.contient(k)) return std::nullopt;
    return p.couleur(k);
}

void grille_jouee_affichable::colorer_cases() {
    const grille_pkg::grille& g = *partie_->obtenir_grille();
    const palette_pkg::palette& p = g.obtenir_palette();
    if (p.est_vide()) return;
    const int n = taille();
    const auto rang = [n](const case_simple_pkg::coordonnees& c) {
        return static_cast<std::size_t>((c.x - 1) * n + (c.y - 1));
    };
    // Une terminale a sa couleur ; une case peinte de l'éditeur aussi.
    std::vector<int> voulues(couleurs_.size(), 0);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const case_simple_pkg::classe_case c = g.rend_case({x, y});
            if (case_terminale_pkg::est_case_terminale(c) || (en_edition_ && c->est_occupe())) {
                voulues[rang({x, y})] = c->couleur();
            }
        }
    }
    // Les cases d'un chemin prennent la couleur de sa première terminale.
    const auto couvrir = [&](const grille_pkg::chemin_ptr& chemin) {
        if (!chemin || !chemin->est_initialise()) return;
        const int k = chemin->obtenir_premiere_case()->couleur();
        // Path cases are written after the terminal cases, so a path's colour wins on any case it
        // covers.
        for (int i = 1; i <= chemin->longueur(); ++i) voulues[rang(chemin->nieme_coord(i))] = k;
    };
    using chemins = jeu_sur_grille_pkg::listes_chemin_pkg;
    for (auto l = partie_->obtenir_chemins(); !chemins::est_vide(l); l = chemins::get_suiv(l)) {
        couvrir(chemins::get_elem(l));
    }
    // The path in progress is applied last, so it overrides a validated path on a shared case.
    couvrir(partie_->chemin_en_construction());
    if (finie_ && p.fond()) {
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) {
                if (!g.rend_case({x, y})->est_occupe()) voulues[rang({x, y})] = indice_fond;
            }
        }
    }
    // couleurs_ remembers the last index given to each tile, so only tiles whose index changed are
    // re-tinted.
    for (std::size_t i = 0; i < voulues.size(); ++i) {
        const int k = voulues[i];
        if (k == couleurs_[i]) continue;
        couleurs_[i] = k;
        std::optional<palette_pkg::rgb> teinte;
        if (k == indice_fond) {
            teinte = p.fond();
        } else if (p.contient(k)) {
            teinte = p.couleur(k);
        }
        // This inverts the index (x − 1) × n + (y − 1). With n = 5, i = 7 gives x = 2 and y = 3.
        const auto x = static_cast<int>(i) / n + 1, y = static_cast<int>(i) % n + 1;
        // The background index is passed to the tile as 0. Its colour still comes from p.fond().
        la_grille_->obtenir_case_affichable({x, y})->teinter(teinte, k == indice_fond ? 0 : k);
    }
}

void grille_jouee_affichable::poser_loupes(const std::vector<case_simple_pkg::coordonnees>& cases) {
    // The comparison is order-sensitive, so the same cases given in a different order are redone.
    if (cases == loupes_) return;
    for (const auto& c : loupes_) la_grille_->obtenir_case_affichable(c)->modifier_aide(false);
    // New magnifiers are set after the old ones are cleared. A case in both lists therefore ends
    // up magnified.
    for (const auto& c : cases) la_grille_->obtenir_case_affichable(c)->modifier_aide(true);
    loupes_ = cases;
}

void grille_jouee_affichable::desactiver_ancienne_aide() { poser_loupes({}); }

void grille_jouee_affichable::marquer(const std::vector<echelle_indices_pkg::case_marquee>& cases) {
    // Before initialiser there are no tiles, so marks are ignored.
    if (!la_grille_) return;
    for (const auto& m : marques_) la_grille_->obtenir_case_affichable(m.la_case)->modifier_marque(echelle_indices_pkg::marque::aucune);
    marques_.clear();
    for (const auto& m : cases) {
        // Out-of-grid cases are skipped, because obtenir_case_affichable would throw on them.
        // marques_ keeps only the cases that were actually marked, so the next call clears exactly
        // those.
        if (!partie_->obtenir_grille()->contient(m.la_case)) continue;
        la_grille_->obtenir_case_affichable(m.la_case)->modifier_marque(m.m);
        marques_.push_back(m);
    }
}

void grille_jouee_affichable::modifier_plan_vue() {
    if (la_vue_ == etat_vue::ZOOM) {
        la_vue_ = etat_vue::ETENDU;
    } else if (la_vue_ == etat_vue::ETENDU) {
        la_vue_ = etat_vue::ZOOM;
        // Entering the close view recentres it on the cursor. Any other view state is left as is.
        centre_ = partie_->obtenir_curseur();
    }
}

void grille_jouee_affichable::activer_cases() {
    // taille() is read again at each loop test, from the grid of the current game.
    for (int x = 1; x <= taille(); ++x) {
        for (int y = 1; y <= taille(); ++y) la_grille_->obtenir_case_affichable({x, y})->activer();
    }
}

void grille_jouee_affichable::desactiver_cases() {
    for (int x = 1; x <= taille(); ++x) {
        for (int y = 1; y <= taille(); ++y) la_grille_->obtenir_case_affichable({x, y})->desactiver();
    }
}

void grille_jouee_affichable::placer(objet_3d_pkg::objet_affichable& o) const {
    o.definir_echelle(coef_echelle_);
    if (la_vue_ == etat_vue::ZOOM) {
        // Le milieu de la vue, pris dans la grille, se pose au milieu de l'ouverture.
        const float demi = static_cast<float>(taille()) / 2.0f;
        const objet_3d_pkg::coordonnee_3d& z = disposition_.origine_zoom;
        // milieu_x_ − demi is the view middle in the grid frame used by position_tuile. Scaled by
        // coef_echelle_ and subtracted from origine_zoom, it lands exactly on origine_zoom.
        o.positionner_objet3d({z.x - (milieu_x_ - demi) * coef_echelle_, z.y - (milieu_y_ - demi) * coef_echelle_, z.z});
    } else {
        o.positionner_objet3d(disposition_.position);
    }
}

void grille_jouee_affichable::afficher() {
    if (!partie_) throw ERREUR_GRILLE_JOUEE_NON_INITIALISEE();
    // The grid and cursor get the same scale and position, so the cursor lines up with its case.
    placer(*la_grille_);
    placer(*le_curseur_);
    if (disposition_.avance_curseur != 0.0f) {
        const objet_3d_pkg::coordonnee_3d p = le_curseur_->obtenir_position_objet3d();
        // The depth offset is added after placer, which would otherwise overwrite it.
        le_curseur_->positionner_objet3d({p.x, p.y, p.z + disposition_.avance_curseur});
    }
    preparer_affichage();
    la_grille_->afficher();
    if (curseur_visible_ && !gagnee()) le_curseur_->afficher();
    terminer_affichage();
}

} // namespace grille_jouee_3d_pkg
