// L'échelle d'indices d'une partie : chaque demande va un cran plus loin sur la même déduction (où regarder,
// pourquoi, le faire), la vérification des erreurs et la vue « pourquoi » d'un chiffre. Elle dit quoi montrer
// (cases marquées, une phrase) et quoi jouer ; le cœur de jeu joue, l'écran montre.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grille_pkg.hpp"
#include "maitre_jeu_pkg.hpp"

namespace echelle_indices_pkg {

using case_simple_pkg::coordonnees;
using solveur_pkg::route;

// chiffre : celui qu'il faut regarder ; preuve : des cases que la déduction prouve ; supposee : la marche d'un
// essai ; erreur : un chemin faux, ou le chiffre qu'un essai laisse sans chemin ; possible : une marche encore
// possible (vue « pourquoi ») ; sue : une case déjà prouvée par un indice, qui reste marquée.
enum class marque : std::uint8_t { aucune, chiffre, preuve, supposee, erreur, possible, sue };

struct case_marquee {
    coordonnees la_case;
    marque m = marque::aucune;
    bool operator==(const case_marquee&) const = default;
};

// Ce que l'écran montre : une phrase (vide : rien à dire), dite comme une alerte ou non, et des cases marquées.
struct conseil {
    std::string phrase;
    bool alerte = false;
    std::vector<case_marquee> cases;
};

// Ce qu'un cran demande de jouer, comme le joueur l'aurait fait : poser un chemin, ou effacer un chemin faux.
struct geste {
    enum class sorte : std::uint8_t { aucun, jouer, effacer };
    sorte s = sorte::aucun;
    route chemin;
};

struct cran {
    int numero = 0;  // 1 : où, 2 : pourquoi, 3 : le faire ; 0 : rien à proposer
    bool refuse = false;  // le crédit d'aide n'y suffisait pas
    conseil montre;
    geste a_faire;
};

class echelle {
public:
    explicit echelle(const grille_pkg::grille& g);
    // Dès qu'un chemin validé n'est pas dans la solution enregistrée, le maître commence à part ce qu'une vérification
    // demanderait de long ; une partie sans faute ne le paie jamais.
    void preparer(const std::vector<route>& chemins) {
        if (maitre_.un_hors_solution(chemins)) maitre_.preparer();
    }

    // Les chemins validés qui ne sont d'aucune solution, marqués ; sinon combien il en reste à tracer.
    conseil verifier(const std::vector<route>& chemins);
    // Un cran de plus sur la déduction en cours, ou le premier d'une nouvelle, près du curseur. Les crans « pourquoi »
    // et « le faire » se paient : payer est appelé juste avant ; s'il refuse, rien ne bouge et le cran rendu le dit
    // (refuse). Montrer où regarder, ou une erreur, ne coûte jamais.
    cran monter(const std::vector<route>& chemins, coordonnees curseur, const std::function<bool()>& payer);
    // Le pourquoi de la prochaine déduction près du curseur, sans passer par « où » ni rien payer (premiers pas
    // guidés) ; une erreur est montrée à sa place. L'échelle est alors au deuxième cran : le suivant la fait.
    conseil expliquer(const std::vector<route>& chemins, coordonnees curseur);
    // Les marches possibles du chiffre sous le curseur.
    conseil pourquoi(const std::vector<route>& chemins, coordonnees curseur);
    // Le curseur a bougé : l'échelle est quittée, ce qu'elle montre reste pour qu'on aille le regarder. Redemandée
    // sur la même déduction, elle reprend au cran suivant plutôt que de redire où regarder.
    void quitter();
    // Un coup a changé la grille : l'échelle recommence et ce qu'elle montrait s'efface (les cases sues restent).
    void effacer();
    int cran_courant() const { return quittee_ ? 0 : cran_; }
    // Des cases marquées par le dernier conseil, que le joueur n'a pas encore fait partir (une phrase seule part
    // d'elle-même avec le bandeau).
    bool montre_quelque_chose() const { return !montre_.cases.empty(); }

    // Ce que la grille doit marquer : le conseil montré, puis les cases sues que nul chemin validé ne couvre.
    std::vector<case_marquee> marques(const std::vector<route>& chemins) const;

private:
    deduction_pkg::acquis position(const std::vector<route>& chemins) const { return {chemins, sues_}; }
    int numero_en(const coordonnees& c) const;
    cran premier_cran(std::optional<maitre_jeu_pkg::indice> nouveau, const std::vector<route>& chemins);
    conseil pourquoi_de(const maitre_jeu_pkg::indice& i) const;
    cran le_faire(const maitre_jeu_pkg::indice& i);

    maitre_jeu_pkg::maitre maitre_;
    // Ce qu'on attend la preuve d'unicité faite à part avant de dire au joueur de redemander : sans borne sur une
    // petite grille, où elle ne dure que quelques millisecondes.
    std::chrono::milliseconds attente_preuve_;
    int chemins_solution_ = 0;
    std::vector<deduction_pkg::acquis::case_sue> sues_;
    std::optional<maitre_jeu_pkg::indice> indice_;
    int cran_ = 0;
    bool quittee_ = false;
    conseil montre_;
};

}  // namespace echelle_indices_pkg
