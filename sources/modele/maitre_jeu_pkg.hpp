// Le maître du jeu : il regarde une position (les chemins validés du joueur) et dit ce qui est faux, puis la
// prochaine déduction à faire, avec ce qui la prouve. Il raisonne comme le joueur, par le moteur de déduction ;
// seules les erreurs demandent au solveur.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "deduction_pkg.hpp"
#include "solveur_pkg.hpp"

namespace maitre_jeu_pkg {

using case_simple_pkg::coordonnees;
using solveur_pkg::route;

// erreur : un chemin validé qui n'est d'aucune solution ; regle1 : une terminale n'a plus qu'une marche ;
// regle2 : toutes ses marches passent par certaines cases ; essai : une de ses marches supposée mène à une
// contradiction.
enum class regle { erreur, regle1, regle2, essai };

struct indice {
    regle la_regle = regle::regle1;
    coordonnees terminale;  // la case du chiffre dont il s'agit (erreur : un bout du chemin faux)
    // Les cases que l'indice prouve être au chemin de cette terminale : la marche (regle1), les cases communes
    // (regle2, essai : ce qui reste commun aux marches que l'essai laisse) ; le chemin faux pour une erreur.
    std::vector<coordonnees> cases;
    // Essai : la marche supposée, et la terminale qu'elle laisse sans chemin (absente quand la contradiction
    // vient d'une case que trois bouts réclament).
    route supposee;
    std::optional<coordonnees> sans_chemin;
    bool operator==(const indice&) const = default;
    // L'indice prouve la marche entière de la terminale (elle est alors la première de ses cases) : on peut la jouer.
    bool prouve_une_marche() const { return la_regle != regle::erreur && !cases.empty() && cases.front() == terminale; }
};

// Ce que montre la vue « pourquoi » d'une terminale : combien de marches lui restent, lesquelles quand elles sont
// peu nombreuses, et les cases par où toutes passent.
struct marches_possibles {
    int nombre = 0;
    bool toutes_enumerees = true;  // faux : trop de marches pour les compter, nombre est un minimum
    std::vector<route> marches;
    std::vector<coordonnees> communes;
};

class maitre {
public:
    // solution : celle que la grille enregistre (vide si elle n'en a pas) ; elle ne sert qu'à trouver vite les
    // chemins qui sont sûrement justes.
    maitre(solveur_pkg::probleme p, std::vector<route> solution);
    maitre(maitre&&) noexcept = default;
    maitre& operator=(maitre&&) = delete;
    // Une preuve d'unicité encore en cours à part est interrompue, et attendue.
    ~maitre();

    // Commence à part la preuve d'unicité, que la première vérification d'un chemin hors de la solution
    // enregistrée attendra au lieu de la faire : le jeu l'appelle dès qu'un tel chemin est validé, pour que cette
    // vérification ne fige pas l'image. Sans cet appel, la preuve se fait à la première demande qui en a besoin.
    void preparer();
    // Un chemin de plus d'une case qui n'est pas dans la solution enregistrée (toujours vrai sans elle).
    bool hors_solution(const route& c) const;
    bool un_hors_solution(const std::vector<route>& chemins) const {
        return std::any_of(chemins.begin(), chemins.end(), [&](const route& c) { return hors_solution(c); });
    }
    // Vrai quand ces chemins ont besoin de la preuve faite à part et qu'elle n'a pas fini, attendue au plus attente :
    // répondre alors figerait l'image le temps qu'elle finisse.
    bool reflechit_encore(const std::vector<route>& chemins, std::chrono::milliseconds attente);

    // Les chemins validés qui ne sont d'aucune solution complétant la position (le solveur le dit) ; dans l'ordre
    // donné. Rien quand le solveur abandonne avant de conclure.
    std::vector<route> erreurs(const std::vector<route>& chemins);
    // La prochaine déduction : une erreur d'abord, sinon la règle la plus simple qui donne du neuf, la terminale la
    // plus proche de pres_de en premier. Rien quand tout est relié ou que le moteur ne trouve rien dans ses bornes.
    std::optional<indice> prochain(const deduction_pkg::acquis& position, std::optional<coordonnees> pres_de = {});
    marches_possibles pourquoi(const deduction_pkg::acquis& position, coordonnees terminale, int montrees_max);

    const solveur_pkg::probleme& le_probleme() const { return probleme_; }

private:
    bool est_unique();

    solveur_pkg::probleme probleme_;
    std::vector<route> solution_;
    std::optional<bool> unique_;
    // Déclarée avant la preuve : détruite après elle, elle vit tant que la recherche la lit.
    std::unique_ptr<std::atomic<bool>> interruption_;
    std::future<solveur_pkg::resultat> preuve_;
};

// Le maître d'une grille, qui connaît sa solution enregistrée.
maitre maitre_de(const grille_pkg::grille& g);

// Le même chemin, lu dans un sens ou dans l'autre.
bool meme_chemin(const route& a, const route& b);

}  // namespace maitre_jeu_pkg
