// Le maître du jeu.
//
// Les erreurs : un chemin de la solution enregistrée est juste ; si la grille n'a qu'une solution, tout autre est
// faux ; sinon le solveur dit, chemin par chemin, s'il reste une solution qui le contient.
//
// L'indice part d'un moteur neuf sur la position : les chemins validés et les cases déjà prouvées sont acquis,
// aucune règle n'est encore appliquée. La règle 1 se lit alors directement (une terminale à une seule marche), la
// règle 2 aussi (des cases communes à toutes ses marches qu'on ne savait pas encore à elle) ; sinon, les essais
// de profondeur 1 puis 2, terminale par terminale, jusqu'à ce que ceux d'une terminale lui prouvent des cases.
#include "maitre_jeu_pkg.hpp"
#include "resolution_groupes_pkg.hpp"

#include <algorithm>
#include <iterator>
#include <cstdlib>

namespace maitre_jeu_pkg {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Au-delà, on ne conclut pas. La borne est en nœuds, pas en temps : ce que le maître dit d'une position ne dépend
// pas de la vitesse de la machine (ni d'une construction instrumentée, bien plus lente). La preuve d'unicité se
// fait à part et s'interrompt ; le temps ne reste qu'en garde-fou.
solveur_pkg::limites limites_solveur(int maximum) {
    solveur_pkg::limites l;
    l.maximum = maximum;
    l.noeuds = 2'000'000;
    return l;
}

constexpr int PROFONDEUR_MAX = 2;

coordonnees coordonnees_de(const marches_pkg::plateau& plat, int c) { return {c / plat.taille + 1, c % plat.taille + 1}; }

// La marche m lue depuis la terminale t.
route marche_depuis(const deduction_pkg::moteur& m, int marche, int t) {
    const auto& plat = m.le_plateau();
    route r;
    for (const int c : m.la_reserve().cases(marche)) r.push_back(coordonnees_de(plat, c));
    if (m.la_reserve().bouts(marche)[0] != t) std::reverse(r.begin(), r.end());
    return r;
}

// Les cases communes à ces marches, hors la case de t, rangées.
std::vector<coordonnees> communes_a(const deduction_pkg::moteur& m, const std::vector<int>& marches, int t) {
    const auto& plat = m.le_plateau();
    std::vector<int> compte(u(plat.taille * plat.taille), 0);
    std::vector<coordonnees> communes;
    for (const int marche : marches) {
        for (const int c : m.la_reserve().cases(marche)) {
            if (++compte[u(c)] == static_cast<int>(marches.size()) && c != plat.case_de[u(t)]) {
                communes.push_back(coordonnees_de(plat, c));
            }
        }
    }
    std::sort(communes.begin(), communes.end(), [](const coordonnees& a, const coordonnees& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return communes;
}

// Au moins une de ces cases n'était pas encore sue être à t.
bool apprend_quelque_chose(const deduction_pkg::moteur& m, const std::vector<coordonnees>& cases, int t) {
    return std::any_of(cases.begin(), cases.end(), [&](const coordonnees& c) { return !m.appartient(m.le_plateau().indice(c), t); });
}

int distance(const coordonnees& a, const coordonnees& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

bool meme_chemin(const route& a, const route& b) {
    return a.size() == b.size() && (std::equal(a.begin(), a.end(), b.begin()) || std::equal(a.begin(), a.end(), b.rbegin()));
}

maitre maitre_de(const grille_pkg::grille& g) { return maitre(solveur_pkg::depuis_grille(g), solveur_pkg::routes_de(g.obtenir_solution())); }

maitre::maitre(solveur_pkg::probleme p, std::vector<route> solution) : probleme_(std::move(p)), solution_(std::move(solution)) {}

maitre::~maitre() {
    if (interruption_) interruption_->store(true);
}

void maitre::preparer() {
    if (unique_ || preuve_.valid()) return;
    interruption_ = std::make_unique<std::atomic<bool>>(false);
    solveur_pkg::limites l = limites_solveur(2);
    l.interruption = interruption_.get();
    preuve_ = std::async(std::launch::async, [p = probleme_, l] { return resolution_groupes_pkg::resoudre(p, l); });
}

bool maitre::reflechit_encore(const std::vector<route>& chemins, std::chrono::milliseconds attente) {
    if (unique_ || !preuve_.valid() || !un_hors_solution(chemins)) return false;
    return preuve_.wait_for(attente) != std::future_status::ready;
}

bool maitre::est_unique() {
    if (!unique_) {
        const solveur_pkg::resultat r =
            preuve_.valid() ? preuve_.get() : resolution_groupes_pkg::resoudre(probleme_, limites_solveur(2));
        unique_ = !r.abandon && r.nombre_solutions == 1;
        // Sans solution enregistrée, celle du solveur en tient lieu quand elle est la seule.
        if (*unique_ && solution_.empty()) solution_ = r.premiere_solution;
    }
    return *unique_;
}

bool maitre::hors_solution(const route& c) const {
    const auto meme = [&](const route& s) { return meme_chemin(c, s); };
    return c.size() >= 2 && std::none_of(solution_.begin(), solution_.end(), meme);
}

std::vector<route> maitre::erreurs(const std::vector<route>& chemins) {
    // Sans solution enregistrée, celle du solveur en tient lieu : elle se cherche d'abord.
    if (solution_.empty() && !chemins.empty()) est_unique();
    std::vector<route> candidats;
    const auto hors = [&](const route& c) { return hors_solution(c); };
    std::copy_if(chemins.begin(), chemins.end(), std::back_inserter(candidats), hors);
    // Sinon l'unicité ne se prouve qu'au premier chemin hors de la solution : une position juste ne coûte rien.
    if (candidats.empty() || est_unique()) return candidats;
    std::vector<route> fautes;
    for (const route& c : candidats) {
        const auto r = solveur_pkg::resoudre(probleme_, {c}, limites_solveur(1));
        if (!r.abandon && r.nombre_solutions == 0) fautes.push_back(c);
    }
    if (!fautes.empty()) return fautes;
    // Chacun est possible seul, mais peut-être pas tous ensemble : ceux qui ne sont pas de la solution enregistrée
    // portent alors la faute.
    const auto r = solveur_pkg::resoudre(probleme_, chemins, limites_solveur(1));
    if (!r.abandon && r.nombre_solutions == 0) return candidats;
    return {};
}

std::optional<indice> maitre::prochain(const deduction_pkg::acquis& position, std::optional<coordonnees> pres_de) {
    const std::vector<route> fautes = erreurs(position.chemins);
    if (!fautes.empty()) {
        const auto proche = std::min_element(fautes.begin(), fautes.end(), [&](const route& a, const route& b) {
            return pres_de && distance(a.front(), *pres_de) < distance(b.front(), *pres_de);
        });
        return indice{regle::erreur, proche->front(), *proche, {}, {}};
    }
    deduction_pkg::moteur m(probleme_, {}, position);
    if (m.contradiction()) return std::nullopt;
    const auto& plat = m.le_plateau();
    std::vector<int> ordre;
    for (std::size_t t = 0; t < plat.case_de.size(); ++t) {
        if (!m.est_posee(static_cast<int>(t)) && m.est_complete(static_cast<int>(t))) ordre.push_back(static_cast<int>(t));
    }
    if (pres_de) {
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
            return distance(coordonnees_de(plat, plat.case_de[u(a)]), *pres_de) <
                   distance(coordonnees_de(plat, plat.case_de[u(b)]), *pres_de);
        });
    }
    const auto terminale = [&](int t) { return coordonnees_de(plat, plat.case_de[u(t)]); };

    for (const int t : ordre) {
        const std::vector<int> vivantes = m.marches_vivantes(t);
        if (vivantes.size() == 1) return indice{regle::regle1, terminale(t), marche_depuis(m, vivantes.front(), t), {}, {}};
    }
    for (const int t : ordre) {
        const std::vector<int> vivantes = m.marches_vivantes(t);
        if (vivantes.size() < 2) continue;
        std::vector<coordonnees> communes = communes_a(m, vivantes, t);
        if (apprend_quelque_chose(m, communes, t)) return indice{regle::regle2, terminale(t), std::move(communes), {}, {}};
    }
    // Les essais : les terminales à peu de choix d'abord, à proximité égale.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return m.marches_vivantes(a).size() < m.marches_vivantes(b).size(); });
    for (int profondeur = 1; profondeur <= PROFONDEUR_MAX; ++profondeur) {
        for (const int t : ordre) {
            const std::vector<int> vivantes = m.marches_vivantes(t);
            if (vivantes.size() < 2) continue;
            std::vector<int> restantes;
            std::optional<int> ecartee;
            int sans_chemin = -1;
            for (const int marche : vivantes) {
                if (m.budget_epuise()) return std::nullopt;
                int victime = -1;
                if (m.supposition_impossible(t, marche, profondeur, victime)) {
                    if (!ecartee) ecartee = marche, sans_chemin = victime;
                } else {
                    restantes.push_back(marche);
                }
            }
            if (!ecartee || restantes.empty()) continue;
            std::vector<coordonnees> prouvees =
                restantes.size() == 1 ? marche_depuis(m, restantes.front(), t) : communes_a(m, restantes, t);
            if (!apprend_quelque_chose(m, prouvees, t)) continue;
            indice i{regle::essai, terminale(t), std::move(prouvees), marche_depuis(m, *ecartee, t), {}};
            if (sans_chemin >= 0) i.sans_chemin = terminale(sans_chemin);
            return i;
        }
    }
    return std::nullopt;
}

marches_possibles maitre::pourquoi(const deduction_pkg::acquis& position, coordonnees c, int montrees_max) {
    marches_possibles r;
    deduction_pkg::moteur m(probleme_, {}, position);
    const auto& plat = m.le_plateau();
    if (c.x < 1 || c.y < 1 || c.x > plat.taille || c.y > plat.taille) return r;
    const int t = plat.terminale_en[u(plat.indice(c))];
    if (t < 0) return r;
    if (!m.est_complete(t)) {
        r.nombre = deduction_pkg::limites{}.marches_par_terminale;
        r.toutes_enumerees = false;
        return r;
    }
    const std::vector<int> vivantes = m.marches_vivantes(t);
    r.nombre = static_cast<int>(vivantes.size());
    if (r.nombre <= montrees_max) {
        for (const int marche : vivantes) r.marches.push_back(marche_depuis(m, marche, t));
    }
    if (r.nombre > 0) r.communes = communes_a(m, vivantes, t);
    return r;
}

}  // namespace maitre_jeu_pkg
