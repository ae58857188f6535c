// Cœur de jeu : machine RECHERCHE / CONSTRUCTION, pas du curseur et des chemins, effacement, aide payée.
#include "coeur_jeu_pkg.hpp"

#include <algorithm>

namespace coeur_jeu_pkg {

namespace {
using jeu_sur_grille_pkg::issue_chemin;

// Case k de la solution comptée depuis l'extrémité de départ (k à partir de 1).
coordonnees case_solution(const grille_pkg::chemin& solution, bool meme_sens, int k) {
    // In the reverse sense, k counts from the far end: a length-5 solution with k = 2 reads
    // nieme_coord(4).
    return solution.nieme_coord(meme_sens ? k : solution.longueur() - k + 1);
}
} // namespace

coeur::coeur(jeu_sur_grille_pkg::jeu_sur_grille& jeu, compte_aide& aide, politique regles)
    : jeu_(jeu), aide_(aide), regles_(regles) {}

classe_case coeur::case_sous_curseur() const { return jeu_.obtenir_grille()->rend_case(jeu_.obtenir_curseur()); }

case_terminale_pkg::case_terminale_ptr coeur::terminale_libre_sous_curseur() const {
    const classe_case c = case_sous_curseur();
    // An occupied terminale is already the end of a path, so no new path can start there.
    if (!case_terminale_pkg::est_case_terminale(c) || c->est_occupe()) return nullptr;
    return std::dynamic_pointer_cast<case_terminale_pkg::case_terminale>(c);
}

void coeur::conclure(compte_rendu& r) {
    int longueur = 0;
    switch (jeu_.conclure_chemin_courant(longueur)) {
    case issue_chemin::valide:
        // Only a valid path credits the aide account and reports its length; the state returns to
        // RECHERCHE.
        aide_.compter_chemin_valide(longueur);
        r.valide = longueur;
        etat_ = etat::RECHERCHE;
        break;
    case issue_chemin::non_termine: etat_ = etat::CONSTRUCTION; break;
    case issue_chemin::non_valide:
        // Arrivé trop tôt sur le chiffre jumeau : le pas est repris, le travail du joueur reste.
        r.invalide = true;
        r.refuse = true;
        // Because r.refuse is set, deplacer returns before moving the cursor, so cursor and path
        // end stay on the same cell.
        jeu_.chemin_en_construction()->retour();
        etat_ = etat::CONSTRUCTION;
        break;
    }
}

compte_rendu coeur::mettre_a_jour_etat_construction() {
    compte_rendu r;
    if (etat_ == etat::CONSTRUCTION) conclure(r);
    return r;
}

compte_rendu coeur::deplacer(direction d) {
    compte_rendu r;
    // With this policy, arrows on a solved grid produce an empty report.
    if (regles_.immobile_si_resolue && jeu_.est_valide()) return r;
    if (etat_ == etat::CONSTRUCTION) {
        try {
            // The path moves before the cursor; either exception leaves both where they were.
            jeu_.chemin_en_construction()->avancer(d);
        } catch (const grille_pkg::ERREUR_CASE_HORS_LIMITE&) {
            r.refuse = true;
            return r;
        } catch (const grille_pkg::ERREUR_PROGRESSION_INVALIDE&) {
            r.refuse = true;
            return r;
        }
        conclure(r);
        if (r.refuse) return r;
    }
    // placer_curseur reports whether the cursor moved; a refusal becomes refuse.
    r.deplace = jeu_.placer_curseur(grille_pkg::voisine(jeu_.obtenir_curseur(), d));
    r.refuse = !r.deplace;
    return r;
}

compte_rendu coeur::deplacer_vers(const coordonnees& c) {
    compte_rendu r;
    if (etat_ == etat::RECHERCHE) {
        // In RECHERCHE the mouse moves the cursor only while the grid is unsolved.
        if (!jeu_.est_valide()) r.deplace = jeu_.placer_curseur(c);
        return r;
    }
    const auto d = grille_pkg::direction_vers(jeu_.obtenir_curseur(), c);
    // No direction from the cursor to c means c is not a neighbour, so nothing changes.
    if (!d) {
        r.non_adjacente = true;
        return r;
    }
    return deplacer(*d);
}

compte_rendu coeur::valider() {
    compte_rendu r;
    if (etat_ != etat::RECHERCHE) return r;
    const auto terminale = terminale_libre_sous_curseur();
    if (!terminale) return r;
    jeu_.commencer_chemin(terminale);
    r.commence = true;
    etat_ = etat::CONSTRUCTION;
    // Concluding at once validates a path whose terminale has value 1, returning to RECHERCHE in
    // the same call.
    conclure(r);
    return r;
}

compte_rendu coeur::supprimer() {
    if (jeu_.est_valide()) return {};
    if (etat_ == etat::CONSTRUCTION) return annuler();
    const classe_case c = case_sous_curseur();
    if (!c->est_occupe()) return {};
    compte_rendu r;
    // The counter is emptied, and then the removal is counted with the number of cells removed.
    r.supprime = jeu_.retirer_chemin_passant_par(c);
    aide_.vider_compteur_aide();
    aide_.compter_chemin_supprime(r.supprime);
    return r;
}

compte_rendu coeur::annuler() {
    compte_rendu r;
    if (etat_ != etat::CONSTRUCTION) return r;
    jeu_.annuler_chemin_courant();
    etat_ = etat::RECHERCHE;
    r.annule = true;
    return r;
}

void coeur::reveler(const grille_pkg::chemin& solution, bool meme_sens, int jusqu_a, int cases_payees,
                    compte_rendu& r) {
    const grille_pkg::chemin_ptr chemin_aide = aide_.obtenir_chemin_aide_courant();
    // Cell 1 is the starting terminale, so the loop starts at 2; the bound stops at the solution's
    // length however large jusqu_a is.
    for (int k = 2; k <= std::min(jusqu_a, solution.longueur()); ++k) {
        chemin_aide->ajouter_coord(case_solution(solution, meme_sens, k));
    }
    // Les points choisis au-delà de ce que le chemin demande ne sont pas pris, mais le compteur est vidé.
    aide_.vider_compteur_aide();
    aide_.payer_aide(cases_payees);
    r.revelees = cases_payees;
}

void coeur::aide_en_recherche(compte_rendu& r) {
    const auto terminale = terminale_libre_sous_curseur();
    // A value of 1 has no cells between its ends, so there is nothing to reveal.
    if (!terminale || terminale->valeur() <= 1) {
        r.aide = aide_refusee::hors_chiffre;
        return;
    }
    const grille_pkg::chemin_ptr solution = jeu_.obtenir_grille()->trouver_chemin_solution(terminale);
    aide_.reinitialiser_chemin_aide(terminale);
    // Example: value 4, counter 25 gives min(30, 25) / 10 = 2 cells (cells 2 and 3); the 5
    // leftover points are lost when reveler empties the counter.
    const int nb = std::min((terminale->valeur() - 1) * points_par_case_aide, aide_.obtenir_compteur_aide()) /
                   points_par_case_aide;
    // The solution may be stored from either end; the cursor sitting on its first cell means the
    // same sense.
    const bool meme_sens = solution->nieme_coord(1) == jeu_.obtenir_curseur();
    reveler(*solution, meme_sens, nb + 1, nb, r);
}

void coeur::aide_en_construction(compte_rendu& r) {
    const grille_pkg::chemin_ptr courant = jeu_.chemin_en_construction();
    const auto depart = courant->obtenir_premiere_case();
    const grille_pkg::chemin_ptr solution = jeu_.obtenir_grille()->trouver_chemin_solution(depart);
    aide_.reinitialiser_chemin_aide(depart);
    const bool meme_sens = solution->nieme_coord(1) == courant->nieme_coord(1);
    // Le début juste du chemin en cours est redonné sans être payé.
    int nb_valide = 0;
    // Counts the correct prefix of the current path, stopping at the first mismatch or at the end
    // of either path.
    while (nb_valide < courant->longueur() && nb_valide < solution->longueur() &&
           courant->nieme_coord(nb_valide + 1) == case_solution(*solution, meme_sens, nb_valide + 1)) {
        ++nb_valide;
    }
    // Example: value 5, nb_valide 2, counter 40 gives min(30, 40) / 10 = 3, so cells 2 to 5 are
    // added but only 3 are paid.
    const int nb = std::min((depart->valeur() - nb_valide) * points_par_case_aide, aide_.obtenir_compteur_aide()) /
                   points_par_case_aide;
    reveler(*solution, meme_sens, nb_valide + nb, nb, r);
}

bool coeur::payer_indice() {
    if (!regles_.indices_payants) return true;
    // When the credit is below one cell's price, the hint is refused and nothing is taken.
    if (aide_.obtenir_credit_aide() < points_par_case_aide) return false;
    aide_.payer_aide(1);
    return true;
}

compte_rendu coeur::jouer_chemin(const std::vector<coordonnees>& chemin) {
    if (chemin.empty()) return {};
    annuler();
    compte_rendu r;
    r.deplace = jeu_.placer_curseur(chemin.front());
    const compte_rendu debut = valider();
    r.commence = debut.commence;
    r.valide = debut.valide;
    // Stops as soon as the path is validated; a refused step does not stop the loop, and the next
    // cell is still tried.
    for (std::size_t k = 1; k < chemin.size() && etat_ == etat::CONSTRUCTION; ++k) {
        const compte_rendu pas = deplacer_vers(chemin[k]);
        // Each step overwrites valide, so only the last step's validation remains, while invalide
        // and refuse add up over all steps.
        r.valide = pas.valide;
        r.invalide = r.invalide || pas.invalide;
        r.refuse = r.refuse || pas.refuse;
    }
    return r;
}

compte_rendu coeur::effacer_chemin_en(const coordonnees& c) {
    annuler();
    if (!jeu_.placer_curseur(c)) return {};
    compte_rendu r = supprimer();
    // Set even when nothing is removed, since the cursor did reach c.
    r.deplace = true;
    return r;
}

compte_rendu coeur::utiliser_aide() {
    compte_rendu r;
    // Below one cell's price, the help is refused before any solution is searched.
    if (aide_.obtenir_compteur_aide() < points_par_case_aide) {
        r.aide = aide_refusee::sans_points;
        return r;
    }
    try {
        if (etat_ == etat::RECHERCHE) {
            aide_en_recherche(r);
        } else {
            aide_en_construction(r);
        }
    } catch (const grille_pkg::ERREUR_CHEMIN_SOLUTION_NON_TROUVE&) {
        // Une grille sans solution enregistrée n'a rien à montrer : rien n'est changé ni pris.
    }
    return r;
}

}  // namespace coeur_jeu_pkg
