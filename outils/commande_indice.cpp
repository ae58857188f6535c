// Sous-commande indice : une ligne, la règle, la case du chiffre, puis les cases que l'indice prouve.
#include "commande_indice.hpp"

#include <exception>
#include <optional>

#include "chargement_fichier.hpp"
#include "erreur_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "grille_libre_pkg.hpp"
#include "maitre_jeu_pkg.hpp"
#include "partie_pkg.hpp"

namespace commande_indice {

namespace {

const char* const USAGE = "usage : indice FICHIER [--partie FICHIER_DE_PARTIE]";

struct partie_lue {
    grille_pkg::grille_ptr grille;
    std::vector<solveur_pkg::route> chemins;
};

// La partie est lue par le chargeur du jeu qui l'a écrite : seule la campagne écrit son chronomètre (« timer »),
// le reste est une reprise du jeu libre.
partie_lue lire_partie(const std::string& fichier) {
    const std::size_t coupure = fichier.rfind('/') + 1;  // 0 sans séparateur
    const std::string repertoire = fichier.substr(0, coupure), nom = fichier.substr(coupure);
    const bool campagne = fichier_xml_pkg::analyser(fichier).child("partie").attribute("timer");
    if (campagne) {
        partie_pkg::partie p;
        p.charger_partie_campagne(repertoire, nom);
        return {p.obtenir_grille(), solveur_pkg::routes_de(p.obtenir_chemins())};
    }
    grille_libre_pkg::grille_libre g;
    g.charger_grille_libre(repertoire, nom);
    g.reprendre_progression(fichier);
    return {g.obtenir_grille(), solveur_pkg::routes_de(g.obtenir_chemins())};
}

const char* nom_de(maitre_jeu_pkg::regle r) {
    switch (r) {
    case maitre_jeu_pkg::regle::erreur: return "erreur";
    case maitre_jeu_pkg::regle::regle1: return "regle1";
    case maitre_jeu_pkg::regle::regle2: return "regle2";
    case maitre_jeu_pkg::regle::essai: return "essai";
    }
    return "?";
}

void ecrire(std::ostream& sortie, const case_simple_pkg::coordonnees& c) { sortie << " (" << c.x << "," << c.y << ")"; }

}  // namespace

int executer(const std::vector<std::string>& arguments, std::ostream& sortie) {
    std::string fichier;
    std::optional<std::string> partie;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--partie" && !partie && i + 1 < arguments.size()) {
            partie = arguments[++i];
        } else if (fichier.empty() && !a.empty() && !a.starts_with("--")) {
            fichier = a;
        } else {
            sortie << USAGE << '\n';
            return 2;
        }
    }
    if (fichier.empty()) {
        sortie << USAGE << '\n';
        return 2;
    }

    grille_pkg::grille_ptr grille;
    deduction_pkg::acquis position;
    try {
        grille = chargement_fichier::charger(fichier, false).grille;
        if (partie) {
            partie_lue lue = lire_partie(*partie);
            // Les chemins d'une partie n'ont de sens que sur une grille de même côté aux mêmes cases terminales.
            if (const auto e = grille_libre_pkg::difference_de_terminales(*grille, *lue.grille)) {
                sortie << *partie << " : partie d'une autre grille que " << fichier << " (" << *e << ")\n";
                return 1;
            }
            position.chemins = std::move(lue.chemins);
        }
    } catch (const erreur_pkg::erreur& e) {
        sortie << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        sortie << "ERREUR_INTERNE : " << e.what() << '\n';
        return 1;
    }

    maitre_jeu_pkg::maitre maitre = maitre_jeu_pkg::maitre_de(*grille);
    if (const auto indice = maitre.prochain(position)) {
        sortie << nom_de(indice->la_regle);
        ecrire(sortie, indice->terminale);
        for (const auto& c : indice->cases) ecrire(sortie, c);
        sortie << '\n';
        return 0;
    }
    // Sans indice ni erreur, soit tout est relié, soit les déductions s'arrêtent aux bornes du moteur.
    if (deduction_pkg::moteur(maitre.le_probleme(), {}, position).termine()) {
        sortie << "grille terminée\n";
    } else {
        sortie << "aucun indice : rien ne se déduit dans les bornes du moteur\n";
    }
    return 3;
}

}  // namespace commande_indice
