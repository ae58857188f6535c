// Sous-commande indice : la ligne écrite et le code de sortie sur des grilles faites main, depuis une grille vide ou
// depuis la position d'une partie (reprise du jeu libre, partie de campagne), puis les fichiers refusés et l'usage.
#include <sstream>

#include <gtest/gtest.h>

#include "commande_indice.hpp"
#include "grilles_faites_main.hpp"
#include "outils_modele.hpp"

using namespace grilles_faites_main;
using outils_modele::repertoire_temporaire;

namespace {

const std::string RACINE_LIBRE = "<partie aide=\" 0\" score=\" 0\">";
// Une aide au-delà du crédit du jeu libre : lu comme une reprise du jeu libre, ce fichier serait refusé.
const std::string RACINE_CAMPAGNE = "<partie aide=\" 30000\" score=\" 0\" timer=\" 12\">";

// Le document d'une partie : la grille, puis les chemins joués, comme le jeu les écrit.
std::string partie_xml(const grille_faite_main& g, const std::vector<route>& chemins, const std::string& racine = RACINE_LIBRE) {
    std::string x = en_xml(g);
    x.replace(0, RACINE_LIBRE.size(), racine);
    std::string joues = "<chemins_joues>";
    for (const route& r : chemins) {
        joues += "<chemin longueur=\" " + std::to_string(r.size()) + "\">";
        for (const auto& c : r) joues += "<coordonnees x=\" " + std::to_string(c.x) + "\" y=\" " + std::to_string(c.y) + "\"></coordonnees>";
        joues += "</chemin>";
    }
    return x.insert(x.rfind("</partie>"), joues + "</chemins_joues>");
}

struct sortie_commande {
    int code;
    std::string texte;
};

sortie_commande indice(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    const int code = commande_indice::executer(arguments, sortie);
    return {code, sortie.str()};
}

// 3 × 3 à quatre « 3 » : plusieurs solutions, rien ne se déduit à coup sûr.
const grille_faite_main SANS_DEDUCTION = depuis_solution(3, {{{1, 1}, {2, 1}, {2, 2}}, {{3, 1}, {3, 2}, {3, 3}}});

// Les chemins de la solution, sans le « 1 » qui n'a rien à relier.
const std::vector<route> SANS_LE_UN(TOUT_PAR_LA_REGLE_1.solution.begin(), TOUT_PAR_LA_REGLE_1.solution.end() - 1);

const route DEUX_ESSAI = {{1, 4}, {1, 5}}, QUATRE_ESSAI = {{2, 3}, {3, 3}, {3, 2}, {4, 2}};

TEST(Indice, LigneEtCodeSelonLaPosition) {
    struct cas {
        const char* nom;
        const grille_faite_main& grille;
        std::optional<std::string> partie;  // absente : grille vide
        std::string ligne;
        int code;
    };
    const cas table[] = {
        {"regle 1", TOUT_PAR_LA_REGLE_1, {}, "regle1 (1,1) (1,1) (2,1) (3,1)", 0},
        // Tous les chemins du « 6 » passent par le bas de la grille.
        {"regle 2", REGLE_2_NECESSAIRE, {}, "regle2 (1,2) (2,4) (3,4) (4,4)", 0},
        {"apres le 2 et le 4", ESSAI_NECESSAIRE, partie_xml(ESSAI_NECESSAIRE, {DEUX_ESSAI, QUATRE_ESSAI}),
         "regle1 (1,1) (1,1) (1,2) (2,2) (2,1) (3,1) (4,1) (5,1)", 0},
        // Le « 4 » de (2, 1) relié au mauvais « 4 » : c'est l'erreur, avant toute déduction.
        {"chemin faux", REGLE_2_NECESSAIRE, partie_xml(REGLE_2_NECESSAIRE, {{{2, 1}, {2, 2}, {3, 2}, {3, 3}}}),
         "erreur (2,1) (2,1) (2,2) (3,2) (3,3)", 0},
        {"partie de campagne", ESSAI_NECESSAIRE, partie_xml(ESSAI_NECESSAIRE, {DEUX_ESSAI}, RACINE_CAMPAGNE),
         "regle2 (2,3) (4,2)", 0},
        {"tout relie", TOUT_PAR_LA_REGLE_1, partie_xml(TOUT_PAR_LA_REGLE_1, SANS_LE_UN), "grille terminée", 3},
        {"plusieurs solutions", SANS_DEDUCTION, {}, "aucun indice : rien ne se déduit dans les bornes du moteur", 3},
    };
    for (const cas& c : table) {
        repertoire_temporaire rep;
        repertoire_temporaire::ecrire("grilles/g.xml", en_xml(c.grille));
        std::vector<std::string> arguments{"grilles/g.xml"};
        if (c.partie) {
            repertoire_temporaire::ecrire("parties/p.xml", *c.partie);
            arguments.insert(arguments.end(), {"--partie", "parties/p.xml"});
        }
        const auto r = indice(arguments);
        EXPECT_EQ(r.texte, c.ligne + "\n") << c.nom;
        EXPECT_EQ(r.code, c.code) << c.nom;
    }
}

TEST(Indice, FichiersRefuses) {
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("g.xml", en_xml(REGLE_2_NECESSAIRE));
    repertoire_temporaire::ecrire("casse.xml", "<partie>");
    repertoire_temporaire::ecrire("autre_cote.xml", partie_xml(ESSAI_NECESSAIRE, {DEUX_ESSAI}));
    repertoire_temporaire::ecrire("autres_terminales.xml", partie_xml(TOUT_PAR_LA_REGLE_1, {}));
    repertoire_temporaire::ecrire("saut.xml", partie_xml(REGLE_2_NECESSAIRE, {{{2, 1}, {2, 2}, {2, 4}, {3, 3}}}));
    struct cas {
        std::vector<std::string> arguments;
        std::string cause;  // ce que le message doit nommer
    };
    const cas table[] = {
        {{"absent.xml"}, "absent.xml"},
        {{"casse.xml"}, "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"},
        {{"g.xml", "--partie", "casse.xml"}, "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"},
        {{"g.xml", "--partie", "autre_cote.xml"}, "partie d'une autre grille que g.xml (côté 5 au lieu de 4)"},
        {{"g.xml", "--partie", "autres_terminales.xml"}, "partie d'une autre grille que g.xml (autres cases terminales)"},
        {{"g.xml", "--partie", "saut.xml"}, "GRILLE_PKG.ERREUR_CHEMIN_AVEC_SAUT"},
    };
    for (const cas& c : table) {
        const auto r = indice(c.arguments);
        EXPECT_EQ(r.code, 1) << c.arguments.front() << " " << c.arguments.back();
        EXPECT_NE(r.texte.find(c.cause), std::string::npos) << r.texte;
    }
}

TEST(Indice, MauvaisUsage) {
    const std::vector<std::string> table[] = {
        {}, {"--partie"}, {"g.xml", "--partie"}, {"g.xml", "h.xml"}, {"g.xml", "--inconnue"},
        {"g.xml", "--partie", "p.xml", "--partie", "q.xml"},
    };
    for (const auto& arguments : table) {
        const auto r = indice(arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.texte.starts_with("usage : indice")) << r.texte;
    }
}

}  // namespace
