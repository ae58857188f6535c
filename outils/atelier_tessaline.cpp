// Compagnon en ligne de commande du jeu : une sous-commande par outil, bâties sur le modèle.
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "commande_difficulte.hpp"
#include "commande_generer.hpp"
#include "commande_indice.hpp"
#include "commande_resoudre.hpp"
#include "commande_verifier.hpp"
#include "sortie_verifiee.hpp"

namespace {

// Prints every sub-command and returns 2, the status lancer hands back for an empty or
// unrecognised command; main passes that status on unchanged unless the final write fails.
int usage(std::ostream& sortie) {
    sortie << "usage : atelier_tessaline SOUS-COMMANDE ARGUMENTS...\n"
              "  verifier FICHIER [--libre|--campagne]   charge une grille ou une partie et la résume\n"
              "  generer IMAGE COMPLEXITE [--aleas FICHIER] [--nom NOM] [--sortie FICHIER] [--couleurs K]\n"
              "                                          fait d'un dessin, noir et blanc ou en couleurs (au plus K),\n"
              "                                          une grille personnelle (generer sans argument : le détail)\n"
              "  resoudre FICHIER [--max N] [--limite SECONDES]\n"
              "                                          compte les solutions d'une grille\n"
              "  difficulte FICHIER | difficulte --tableau DOSSIER\n"
              "                                          règles locales, essais et note de difficulté\n"
              "  indice FICHIER [--partie FICHIER_DE_PARTIE]\n"
              "                                          prochaine déduction, depuis une grille vide ou une partie\n";
    return 2;
}

int lancer(const std::vector<std::string>& ligne, std::ostream& sortie) {
    if (ligne.empty()) return usage(sortie);
    const std::string& commande = ligne.front();
    const std::vector<std::string> arguments(ligne.begin() + 1, ligne.end());
    if (commande == "verifier") return commande_verifier::executer(arguments, sortie);
    if (commande == "resoudre") return commande_resoudre::executer(arguments, sortie);
    if (commande == "difficulte") return commande_difficulte::executer(arguments, sortie);
    if (commande == "indice") return commande_indice::executer(arguments, sortie);
    if (commande == "generer") return commande_generer::executer(arguments, sortie, std::cerr);
    return usage(sortie);
}

}  // namespace

int main(int argc, char** argv) {
    // Un fichier qui dépasse la taille permise (ulimit -f) fait échouer l'écriture, que l'on dit, au lieu
    // d'arrêter net le compagnon en laissant son temporaire.
    std::signal(SIGXFSZ, SIG_IGN);
    // Output goes through this wrapper on descriptor 1 instead of std::cout, so that a failed
    // write can still be reported after the sub-command has finished.
    sortie_verifiee::flux sortie(STDOUT_FILENO);
    // argv + 1 skips the program name, so a call without words gives an empty vector and prints
    // the usage text.
    const int code = lancer(std::vector<std::string>(argv + 1, argv + argc), sortie);
    // terminer is called once, after lancer; a nonzero value is an errno code, and it replaces the
    // sub-command's status because the result never reached standard output.
    if (const int erreur = sortie.terminer(); erreur != 0) {
        std::cerr << "atelier_tessaline : écriture impossible sur la sortie standard (" << std::strerror(erreur)
                  << ") : le résultat est perdu\n";
        return sortie_verifiee::CODE_ECRITURE_IMPOSSIBLE;
    }
    return code;
}
