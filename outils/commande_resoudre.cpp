// Sous-commande resoudre : nombre de solutions (jusqu'au maximum), puis une solution chemin par chemin.
#include "commande_resoudre.hpp"

#include <charconv>

#include "chargement_fichier.hpp"
#include "erreur_pkg.hpp"
#include "resolution_groupes_pkg.hpp"
#include "solveur_pkg.hpp"

namespace commande_resoudre {

namespace {

// Printed alone, or after the complaint, on every usage error.
const char* const USAGE = "usage : resoudre FICHIER [--max N] [--limite SECONDES]";

// Succeeds only if the whole text is an integer of at least minimum. A parsed but too small value
// is still stored, but the caller stops at once.
bool lire_entier(const std::string& texte, int minimum, int& valeur) {
    const auto [fin, code] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return code == std::errc() && fin == texte.data() + texte.size() && valeur >= minimum;
}

}  // namespace

int executer(const std::vector<std::string>& arguments, std::ostream& sortie) {
    std::string fichier;
    // By default the search stops at 2 solutions, which is enough to tell a single solution from
    // several, and gives up after 60 seconds.
    int maximum = 2, limite = 60;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // An option given as the last argument has no value, so it falls through to the usage
        // error.
        if ((a == "--max" || a == "--limite") && i + 1 < arguments.size()) {
            // The ternary picks which variable receives the value. ++i consumes that value so it
            // is never read as the file.
            if (!lire_entier(arguments[++i], 1, a == "--max" ? maximum : limite)) {
                sortie << a << " attend un entier positif\n" << USAGE << '\n';
                return 2;
            }
        } else if (fichier.empty() && !a.starts_with("--")) {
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

    solveur_pkg::probleme p;
    try {
        p = solveur_pkg::depuis_grille(*chargement_fichier::charger(fichier, false).grille);
    } catch (const erreur_pkg::erreur& e) {
        sortie << e.what() << '\n';
        return 1;
    }
    // The search stops at maximum solutions or after limite seconds, whichever comes first.
    const auto r = resolution_groupes_pkg::resoudre(p, {.maximum = maximum, .temps = std::chrono::seconds(limite)});
    // The search does not go beyond maximum, so reaching it prints a "+": with --max 2, two
    // solutions found print "2+".
    sortie << r.nombre_solutions << (r.nombre_solutions >= maximum ? "+" : "") << '\n';
    // Each path of the first solution is printed as its length followed by its cells.
    for (const auto& chemin : r.premiere_solution) {
        sortie << chemin.size() << " :";
        for (const auto& c : chemin) sortie << " (" << c.x << "," << c.y << ")";
        sortie << '\n';
    }
    // Returns 0 only when the search ran to its end. Any stopping cause prints its reason and
    // returns 3, after the count and solution have already been written.
    switch (r.cause) {
    case solveur_pkg::arret::aucun: return 0;
    case solveur_pkg::arret::temps: sortie << "abandon après " << limite << " s de recherche\n"; break;
    case solveur_pkg::arret::memoire:
        sortie << "abandon : limite de mémoire atteinte (" << solveur_pkg::CASES_EN_ATTENTE_MAX
               << " cases de marches en attente)\n";
        break;
    case solveur_pkg::arret::noeuds: sortie << "abandon : limite de nœuds atteinte\n"; break;
    case solveur_pkg::arret::interruption: sortie << "abandon : recherche interrompue\n"; break;
    }
    return 3;
}

}  // namespace commande_resoudre
