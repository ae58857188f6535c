// Échelle d'indices : les phrases et les cases de chaque cran.
#include "echelle_indices_pkg.hpp"

#include <algorithm>

#include "coeur_jeu_pkg.hpp"

namespace echelle_indices_pkg {

namespace {

using maitre_jeu_pkg::regle;

// « vers le haut » : la grille monte avec y, comme les flèches.
std::string sens(const coordonnees& de, const coordonnees& vers) {
    // The grid's y grows upward, so a larger y reads "vers le haut". Any change in y is tested
    // before x, and x decides left or right only when y is unchanged. For example, going from
    // (3,2) to (3,3) gives "vers le haut", and going from (3,2) to (2,2) gives "vers la gauche".
    if (vers.y > de.y) return "vers le haut";
    if (vers.y < de.y) return "vers le bas";
    return vers.x < de.x ? "vers la gauche" : "vers la droite";
}

// Appends one cell per coordinate, all with the same mark, after what is already there; duplicates
// are not filtered here.
void marquer(std::vector<case_marquee>& cases, const std::vector<coordonnees>& lesquelles, marque m) {
    for (const auto& c : lesquelles) cases.push_back({c, m});
}

// True as soon as any drawn route contains the cell; used both for a cursor on a terminal and for
// known cells or their terminals.
bool couverte(const std::vector<route>& chemins, const coordonnees& c) {
    return std::any_of(chemins.begin(), chemins.end(), [&](const route& r) { return std::find(r.begin(), r.end(), c) != r.end(); });
}

// Adds an "s" only above one: pluriel(1, "chemin") gives "1 chemin", pluriel(3, "chemin") gives "3
// chemins", and zero stays singular.
std::string pluriel(int n, const std::string& mot) { return std::to_string(n) + " " + mot + (n > 1 ? "s" : ""); }

const char* const encore_a_l_etude = "Le maître du jeu étudie encore cette grille : redemandez dans un instant.";

}  // namespace

echelle::echelle(const grille_pkg::grille& g)
    : maitre_(maitre_jeu_pkg::maitre_de(g)),
      attente_preuve_(g.taille() <= 20 ? std::chrono::milliseconds(std::chrono::hours(1)) : std::chrono::milliseconds(50)) {
    // Un « 1 » est un chemin à lui seul ; les autres vont par deux.
    int autres = 0;
    // Each terminal numbered 1 counts as a whole path; the others are counted, then halved,
    // because two terminals make one path. With terminals 1, 1, 3, 3, 4, 4 this gives 2 + 4/2 = 4
    // paths.
    for (const auto& t : maitre_.le_probleme().terminales) (t.numero == 1 ? chemins_solution_ : autres) += 1;
    chemins_solution_ += autres / 2;
}

int echelle::numero_en(const coordonnees& c) const {
    const auto& ts = maitre_.le_probleme().terminales;
    const auto t = std::find_if(ts.begin(), ts.end(), [&](const solveur_pkg::terminale& x) { return x.position == c; });
    // Returns 0 when no terminal sits on the cell; pourquoi relies on this to refuse a cursor that
    // is not on a number.
    return t == ts.end() ? 0 : t->numero;
}

// Only sets the flag: the held hint, the rung and what is shown all stay, so monter can resume on
// the same deduction.
void echelle::quitter() { quittee_ = true; }

// Resets the ladder and what is shown, but not sues_: known cells outlive every move.
void echelle::effacer() {
    indice_.reset();
    cran_ = 0;
    quittee_ = false;
    montre_ = {};
}

conseil echelle::verifier(const std::vector<route>& chemins) {
    effacer();
    // While the uniqueness proof is still running, no error is reported; the player is only told
    // to ask again.
    if (maitre_.reflechit_encore(chemins, attente_preuve_)) {
        montre_.phrase = encore_a_l_etude;
        return montre_;
    }
    const std::vector<route> fautes = maitre_.erreurs(chemins);
    if (fautes.empty()) {
        // Remaining paths are solution paths minus drawn ones, clamped at zero. With 4 solution
        // paths and 3 drawn, the sentence says "il reste 1 chemin".
        const int restants = std::max(0, chemins_solution_ - static_cast<int>(chemins.size()));
        montre_.phrase = restants == 0 ? "Aucune erreur : la grille est finie."
                                       : "Aucune erreur : il reste " + pluriel(restants, "chemin") + " à tracer.";
        return montre_;
    }
    montre_.alerte = true;
    montre_.phrase = fautes.size() == 1 ? "Ce chemin est faux : aucune solution ne le contient. Effacez-le."
                                        : "Ces " + std::to_string(fautes.size()) +
                                              " chemins sont faux : aucune solution ne les contient. Effacez-les.";
    for (const route& r : fautes) marquer(montre_.cases, r, marque::erreur);
    return montre_;
}

cran echelle::monter(const std::vector<route>& chemins, coordonnees curseur, const std::function<bool()>& payer) {
    // Rung 0 with the waiting sentence; the held hint and the rung are left untouched.
    if (maitre_.reflechit_encore(chemins, attente_preuve_)) return {0, false, {encore_a_l_etude, false, {}}, {}};
    if (!indice_ || quittee_) {
        auto i = maitre_.prochain(position(chemins), curseur);
        // Resumes only after leaving, and only if the deduction found now equals the one held and
        // is not an error. The ladder then continues to the next rung instead of showing "where"
        // again.
        const bool reprise = quittee_ && i && indice_ == i && i->la_regle != regle::erreur;
        quittee_ = false;
        // Any other case starts a fresh deduction at rung 1, which costs nothing.
        if (!reprise) return premier_cran(std::move(i), chemins);
    }
    const maitre_jeu_pkg::indice i = *indice_;
    // An error shown at rung 1 is erased on the next request, without payment, through a gesture
    // that carries the wrong path's cells.
    if (i.la_regle == regle::erreur) {
        // Le chemin faux montré, le cran suivant l'efface comme le joueur l'aurait fait.
        effacer();
        montre_.phrase = "Chemin faux effacé.";
        return {2, false, montre_, {geste::sorte::effacer, i.cases}};
    }
    // Payment is asked only past this point. On refusal the rung and what is shown stay as they
    // are, and the returned rung keeps the current number with refuse set.
    if (!payer()) {
        quittee_ = false;
        const std::string phrase =
            "Il faut " + std::to_string(coeur_jeu_pkg::points_par_case_aide) + " points d'aide pour cet indice.";
        return {cran_, true, {phrase, true, {}}, {}};
    }
    // Rung 1 goes to "why"; any later rung goes to le_faire, which is rung 3.
    if (cran_ == 1) {
        cran_ = 2;
        montre_ = pourquoi_de(i);
        return {2, false, montre_, {}};
    }
    return le_faire(i);
}

conseil echelle::expliquer(const std::vector<route>& chemins, coordonnees curseur) {
    // Un pas guidé de moins plutôt qu'une image figée.
    if (maitre_.reflechit_encore(chemins, attente_preuve_)) return {};
    premier_cran(maitre_.prochain(position(chemins), curseur), chemins);
    // No deduction, or an error: the ladder stays at rung 1 as premier_cran left it, and the next
    // monter erases the error.
    if (!indice_ || indice_->la_regle == regle::erreur) return montre_;
    cran_ = 2;
    montre_ = pourquoi_de(*indice_);
    return montre_;
}

cran echelle::premier_cran(std::optional<maitre_jeu_pkg::indice> nouveau, const std::vector<route>& chemins) {
    effacer();
    indice_ = std::move(nouveau);
    if (!indice_) {
        // With no deduction, enough drawn paths means everything is joined; otherwise nothing
        // follows from simple rules.
        montre_.phrase = static_cast<int>(chemins.size()) >= chemins_solution_
                             ? "Tous les chiffres sont reliés."
                             : "Rien ne se déduit simplement ici : essayez un chemin, ou l'aide.";
        return {0, false, montre_, {}};
    }
    cran_ = 1;
    const maitre_jeu_pkg::indice& i = *indice_;
    // An error marks the whole wrong path; any other deduction marks only its terminal, to say
    // where to look.
    if (i.la_regle == regle::erreur) {
        montre_.alerte = true;
        montre_.phrase = "Ce chemin de " + std::to_string(numero_en(i.terminale)) +
                         " est faux : aucune solution ne le contient. Un indice de plus l'efface.";
        marquer(montre_.cases, i.cases, marque::erreur);
    } else {
        montre_.phrase = "Regardez ce " + std::to_string(numero_en(i.terminale)) + ".";
        montre_.cases.push_back({i.terminale, marque::chiffre});
    }
    return {1, false, montre_, {}};
}

conseil echelle::pourquoi_de(const maitre_jeu_pkg::indice& i) const {
    conseil c;
    const std::string ce = "ce " + std::to_string(numero_en(i.terminale));
    switch (i.la_regle) {
    case regle::regle1:
        c.phrase = "Ce " + std::to_string(numero_en(i.terminale)) + " n'a plus qu'un chemin possible.";
        marquer(c.cases, i.cases, marque::preuve);
        break;
    case regle::regle2:
        c.phrase = "Tous les chemins possibles de " + ce + " passent par ces cases.";
        marquer(c.cases, i.cases, marque::preuve);
        break;
    case regle::essai: {
        // The direction is read from the first two cells of the supposed walk; at(1) throws if it
        // has fewer than two.
        c.phrase = "Si " + ce + " partait " + sens(i.supposee.front(), i.supposee.at(1)) + ", ";
        c.phrase += i.sans_chemin ? "ce " + std::to_string(numero_en(*i.sans_chemin)) + " n'aurait plus aucun chemin."
                                  : "deux chemins se disputeraient une case.";
        c.phrase += i.prouve_une_marche() ? " Il ne lui reste qu'un chemin." : " Ses autres chemins passent par ces cases.";
        // Marks the supposed walk from its second cell onward; the terminal itself is added last,
        // as a number, for every rule.
        marquer(c.cases, {i.supposee.begin() + 1, i.supposee.end()}, marque::supposee);
        if (i.sans_chemin) c.cases.push_back({*i.sans_chemin, marque::erreur});
        break;
    }
    case regle::erreur: break;
    }
    c.cases.push_back({i.terminale, marque::chiffre});
    return c;
}

cran echelle::le_faire(const maitre_jeu_pkg::indice& i) {
    effacer();
    // A deduction that fixes a whole walk is handed back to be played. Otherwise its cells join
    // sues_, once each, so they stay marked after later moves.
    if (i.prouve_une_marche()) {
        montre_.phrase = "Chemin posé.";
        return {3, false, montre_, {geste::sorte::jouer, i.cases}};
    }
    for (const auto& c : i.cases) {
        const deduction_pkg::acquis::case_sue sue{c, i.terminale};
        if (std::find(sues_.begin(), sues_.end(), sue) == sues_.end()) sues_.push_back(sue);
    }
    montre_.phrase = "Ces cases sont au chemin de ce " + std::to_string(numero_en(i.terminale)) + " : elles restent marquées.";
    return {3, false, montre_, {}};
}

conseil echelle::pourquoi(const std::vector<route>& chemins, coordonnees curseur) {
    effacer();
    const int n = numero_en(curseur);
    if (n == 0) {
        montre_.phrase = "Placez le curseur sur un chiffre pour voir ses chemins possibles.";
        return montre_;
    }
    const std::string ce = "Ce " + std::to_string(n);
    if (n == 1) {
        montre_.phrase = "Un 1 est à lui seul son chemin.";
        return montre_;
    }
    if (couverte(chemins, curseur)) {
        montre_.phrase = ce + " est déjà relié.";
        return montre_;
    }
    // At most this many walks are asked for. When they are not all listed, vue.nombre gives only a
    // lower bound.
    constexpr int montrees_max = 12;
    const maitre_jeu_pkg::marches_possibles vue = maitre_.pourquoi(position(chemins), curseur, montrees_max);
    if (!vue.toutes_enumerees) {
        montre_.phrase = ce + " a plus de " + std::to_string(vue.nombre) + " chemins possibles : trop pour les montrer.";
    } else if (vue.nombre == 0) {
        montre_.alerte = true;
        montre_.phrase = ce + " n'a plus aucun chemin possible : un chemin voisin est faux.";
    } else if (vue.nombre == 1) {
        montre_.phrase = ce + " n'a plus qu'un chemin possible.";
    } else if (vue.nombre <= montrees_max) {
        montre_.phrase = ce + " a " + std::to_string(vue.nombre) + " chemins possibles ; les cases marquées en plein sont sur tous.";
    } else {
        montre_.phrase = ce + " a " + std::to_string(vue.nombre) + " chemins possibles : trop pour les montrer.";
    }
    // Each cell of a listed walk is marked possible once. The cursor and the common cells are
    // skipped, because they get their own marks below.
    for (const route& r : vue.marches) {
        for (const auto& c : r) {
            const case_marquee possible{c, marque::possible};
            const bool ailleurs = c == curseur || std::find(vue.communes.begin(), vue.communes.end(), c) != vue.communes.end();
            if (!ailleurs && std::find(montre_.cases.begin(), montre_.cases.end(), possible) == montre_.cases.end()) {
                montre_.cases.push_back(possible);
            }
        }
    }
    marquer(montre_.cases, vue.communes, marque::preuve);
    montre_.cases.push_back({curseur, marque::chiffre});
    return montre_;
}

std::vector<case_marquee> echelle::marques(const std::vector<route>& chemins) const {
    std::vector<case_marquee> m = montre_.cases;
    for (const auto& sue : sues_) {
        // A known cell is shown only while neither it nor its terminal is covered by a drawn path.
        if (!couverte(chemins, sue.la_case) && !couverte(chemins, sue.terminale)) m.push_back({sue.la_case, marque::sue});
    }
    return m;
}

}  // namespace echelle_indices_pkg
