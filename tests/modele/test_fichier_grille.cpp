// Forme XML des grilles : impression exacte, relecture, inversion de l'ordre des chemins, refus des
// fichiers malformés.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "fichier_xml_pkg.hpp"
#include "grille_pkg.hpp"
#include "outils_modele.hpp"
#include "grille_libre_pkg.hpp"

using grille_pkg::direction;
using outils_modele::erreur_levee;
using outils_modele::repertoire_temporaire;

namespace {

// The exact bytes expected for grille_exemple. Integers are written with a leading space (" 2"),
// every element has an explicit closing tag, and the text ends with a newline. The column-2 path
// comes first even though grille_exemple adds the column-1 path first.
const std::string EXEMPLE =
    "<grille nom=\"exemple\" taille=\" 2\"><case_terminale chiffre=\" 2\"><coordonnees x=\" 1\" y=\" 1\">"
    "</coordonnees></case_terminale><case_terminale chiffre=\" 2\"><coordonnees x=\" 1\" y=\" 2\"></coordonnees>"
    "</case_terminale><case_terminale chiffre=\" 2\"><coordonnees x=\" 2\" y=\" 1\"></coordonnees>"
    "</case_terminale><case_terminale chiffre=\" 2\"><coordonnees x=\" 2\" y=\" 2\"></coordonnees>"
    "</case_terminale><solution><chemin longueur=\" 2\"><coordonnees x=\" 2\" y=\" 1\"></coordonnees>"
    "<coordonnees x=\" 2\" y=\" 2\"></coordonnees></chemin><chemin longueur=\" 2\"><coordonnees x=\" 1\" "
    "y=\" 1\"></coordonnees><coordonnees x=\" 1\" y=\" 2\"></coordonnees></chemin></solution></grille>\n";

// A two-cell path from (x, 1) to (x, 2). As EXEMPLE shows, one step haut raises y by one.
grille_pkg::chemin_ptr colonne(grille_pkg::grille& g, int x) {
    auto c = std::make_shared<grille_pkg::chemin>();
    c->initialiser(g, g.rend_case({x, 1}));
    c->avancer(direction::haut);
    return c;
}

// A 2 × 2 grid with a 2 on every cell, solved by its two columns, and named so that the nom
// attribute matches EXEMPLE.
grille_pkg::grille_ptr grille_exemple() {
    auto g = outils_modele::grille_avec(2, {{1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {2, 2, 2}});
    g->nommer_grille("exemple");
    g->ajouter_chemin_solution(colonne(*g, 1));
    g->ajouter_chemin_solution(colonne(*g, 2));
    return g;
}

TEST(FichierGrille, LExempleSImprimeOctetPourOctet) {
    repertoire_temporaire rep;
    // The empty second argument writes exemple.xml with no directory prefix, which is where the
    // next line reads it.
    grille_exemple()->sauvegarder("exemple.xml", "");
    EXPECT_EQ(repertoire_temporaire::lire("exemple.xml"), EXEMPLE);
}

// The loaded grid takes the file name passed to charger as its name, not the nom attribute, and
// its solution list comes out in the reverse of the file's order.
TEST(FichierGrille, RelectureNommeeParLAppelantEtOrdreDesCheminsInverse) {
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("sous/exemple.xml", EXEMPLE);
    grille_pkg::grille_ptr g;
    // The directory is a prefix with its trailing slash, so the file read is sous/exemple.xml.
    grille_pkg::charger(g, "exemple.xml", "sous/");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->obtenir_nom_grille(), "exemple.xml");
    // The head of the list is the (1, 1) path, which is second in the file.
    const auto tete = grille_pkg::listes_chemins::obtenir_debut(g->obtenir_solution());
    EXPECT_EQ(tete->nieme_coord(1), (case_simple_pkg::coordonnees{1, 1}));

    // Chaque chargement puis écriture inverse l'ordre ; deux allers-retours le rétablissent.
    g->nommer_grille("exemple");
    // The grid is renamed before saving, because loading set its name to the file name; otherwise
    // nom would differ from EXEMPLE.
    g->sauvegarder("une_fois.xml", "");
    const std::string une_fois = repertoire_temporaire::lire("une_fois.xml");
    // A single load-and-save cycle differs from EXEMPLE only in the order of the paths.
    EXPECT_NE(une_fois, EXEMPLE);
    grille_pkg::charger(g, "une_fois.xml", "");
    g->nommer_grille("exemple");
    g->sauvegarder("deux_fois.xml", "");
    EXPECT_EQ(repertoire_temporaire::lire("deux_fois.xml"), EXEMPLE);
}

// Une grille en couleurs : palette avant la première terminale, couleur des terminales écrite comme les autres
// entiers ; la terminale de la couleur par défaut n'a pas d'attribut.
const std::string EXEMPLE_COULEURS =
    "<grille nom=\"couleurs\" taille=\" 2\"><palette fond=\"#FFFFF0\"><couleur indice=\" 1\" rgb=\"#D55E00\">"
    "</couleur><couleur indice=\" 3\" rgb=\"#0072B2\"></couleur></palette><case_terminale chiffre=\" 2\" couleur=\" 1\">"
    "<coordonnees x=\" 1\" y=\" 1\"></coordonnees></case_terminale><case_terminale chiffre=\" 2\" couleur=\" 1\">"
    "<coordonnees x=\" 1\" y=\" 2\"></coordonnees></case_terminale><case_terminale chiffre=\" 1\"><coordonnees "
    "x=\" 2\" y=\" 1\"></coordonnees></case_terminale><case_terminale chiffre=\" 1\" couleur=\" 3\"><coordonnees "
    "x=\" 2\" y=\" 2\"></coordonnees></case_terminale><solution><chemin longueur=\" 1\"><coordonnees x=\" 2\" "
    "y=\" 2\"></coordonnees></chemin><chemin longueur=\" 1\"><coordonnees x=\" 2\" y=\" 1\"></coordonnees></chemin>"
    "<chemin longueur=\" 2\"><coordonnees x=\" 1\" y=\" 1\"></coordonnees><coordonnees x=\" 1\" y=\" 2\">"
    "</coordonnees></chemin></solution></grille>\n";

// The palette is read before the terminals. A terminal without a couleur attribute reads as colour
// 0, and the two round trips bring the solution order back, as in black and white.
TEST(FichierGrille, UneGrilleEnCouleursSeRelitEtSeReecritALOctetPres) {
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("c.xml", EXEMPLE_COULEURS);
    grille_pkg::grille_ptr g;
    grille_pkg::charger(g, "c.xml", "");
    const palette_pkg::palette& p = g->obtenir_palette();
    // indices() lists only the defined indices, in ascending order, without gaps: 1 and 3, not 2.
    EXPECT_EQ(p.indices(), (std::vector<int>{1, 3}));
    // The hex text #0072B2 is read as the three bytes 0x00, 0x72, 0xB2.
    EXPECT_EQ(p.couleur(3), (palette_pkg::rgb{0x00, 0x72, 0xB2}));
    EXPECT_EQ(p.fond(), (palette_pkg::rgb{0xFF, 0xFF, 0xF0}));
    EXPECT_EQ(g->rend_case({1, 2})->couleur(), 1);
    EXPECT_EQ(g->rend_case({2, 1})->couleur(), 0);
    EXPECT_EQ(g->rend_case({2, 2})->couleur(), 3);
    // Deux allers-retours rétablissent l'ordre des chemins, comme pour une grille en noir et blanc.
    for (const char* nom : {"une.xml", "deux.xml"}) {
        g->nommer_grille("couleurs");
        g->sauvegarder(nom, "");
        grille_pkg::charger(g, nom, "");
    }
    EXPECT_EQ(repertoire_temporaire::lire("deux.xml"), EXEMPLE_COULEURS);
}

// Chaque grille livrée, en noir et blanc, se relit et se réécrit comme avant les couleurs : sans palette ni
// attribut de couleur, à l'octet près.
TEST(FichierGrille, LesGrillesLivreesSeReecriventALOctetPres) {
    // TESSALINE_DONNEES is a string macro giving the folder of the shipped data.
    const std::filesystem::path donnees = TESSALINE_DONNEES;
    int vues = 0;
    for (const auto& dossier : {donnees / "grilles", donnees / "campagne" / "grilles"}) {
        for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
            const std::string original = repertoire_temporaire::lire(entree.path().string());
            // Colour grids are left out of this check; their round trip is covered by the test
            // above.
            if (original.find("<palette") != std::string::npos) continue;
            SCOPED_TRACE(entree.path().filename().string());
            // A fresh temporary directory per grid keeps one grid's une.xml from being read for
            // the next.
            repertoire_temporaire rep;
            grille_libre_pkg::grille_libre g;
            std::string reecrit;
            // Pass 0 loads the shipped file from its folder. Pass 1 reloads the text written in
            // pass 0 from une.xml in the temporary directory. The second pass restores the path
            // order that the first one reversed.
            for (int tour = 0; tour < 2; ++tour) {
                g.charger_grille_libre(tour == 0 ? dossier.string() + "/" : "", tour == 0 ? entree.path().filename().string() : "une.xml");
                // The name is reset to the file stem because loading names the grid after the file
                // name, extension included.
                g.obtenir_grille()->nommer_grille(entree.path().stem().string());
                pugi::xml_document document;
                // The text comes from the free-play XML form (grille_libre_xml), printed by the
                // same printer as grids.
                reecrit = fichier_xml_pkg::imprimer(g.grille_libre_xml(document));
                repertoire_temporaire::ecrire("une.xml", reecrit);
            }
            EXPECT_EQ(reecrit, original);
            ++vues;
        }
    }
    // This floor stops the test from passing without checking anything if the data folders are
    // empty or moved.
    EXPECT_GE(vues, 72);
}

// In attribute values, &, <, >, " and tab, newline and carriage return are escaped, while ' and é
// are kept as they are. Attributes appended as z, a, m are printed as a, m, z, and -3 is written
// without the leading space that positive integers get.
TEST(FichierGrille, EchappementsEtNomVide) {
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    e.append_attribute("z").set_value("a&b<c>d\"e\tf\ng\rh'é");
    e.append_attribute("a").set_value("");
    fichier_xml_pkg::ecrire_entier(e, "m", -3);
    EXPECT_EQ(fichier_xml_pkg::imprimer(e),
              "<e a=\"\" m=\"-3\" z=\"a&amp;b&lt;c&gt;d&quot;e&#9;f&#10;g&#13;h'é\"></e>\n");

    // A grid with no name and no path still writes nom="" and an empty solution element.
    grille_pkg::grille sans_nom(1);
    pugi::xml_document d2;
    EXPECT_EQ(fichier_xml_pkg::imprimer(sans_nom.grille_xml(d2)),
              "<grille nom=\"\" taille=\" 1\"><solution></solution></grille>\n");
}

// A path of a single cell is written with length 1 and its single coordinate.
TEST(FichierGrille, UnCheminDUneCaseEtUneSolutionVide) {
    auto g = outils_modele::grille_avec(1, {{1, 1, 1}});
    auto un = std::make_shared<grille_pkg::chemin>();
    un->initialiser(*g, g->rend_case({1, 1}));
    pugi::xml_document document;
    EXPECT_EQ(fichier_xml_pkg::imprimer(un->chemin_xml(document)),
              "<chemin longueur=\" 1\"><coordonnees x=\" 1\" y=\" 1\"></coordonnees></chemin>\n");
}

// Une grille 2 × 2 : deux "2" en colonne 1, la solution donnée par l'argument.
std::string grille_2x2(const std::string& solution, const std::string& taille = " 2") {
    // The taille argument is inserted as written, so the rejection cases can give a missing,
    // non-numeric, zero or oversized size.
    return "<grille nom=\"n\" taille=\"" + taille +
           "\"><case_terminale chiffre=\" 2\"><coordonnees x=\" 1\" y=\" 1\"></coordonnees></case_terminale>"
           "<case_terminale chiffre=\" 2\"><coordonnees x=\" 1\" y=\" 2\"></coordonnees></case_terminale>" +
           solution + "</grille>";
}

// These coordinates have no leading space, unlike the printed files, so every rejection case also
// reads integers written without it.
const std::string C11 = "<coordonnees x=\"1\" y=\"1\"></coordonnees>";
const std::string C12 = "<coordonnees x=\"1\" y=\"2\"></coordonnees>";
const std::string C21 = "<coordonnees x=\"2\" y=\"1\"></coordonnees>";
const std::string C22 = "<coordonnees x=\"2\" y=\"2\"></coordonnees>";

// One rejected file: nom names the test instance, contenu is written to g.xml, and erreur is the
// exact text of the expected exception.
struct cas_fichier {
    const char* nom;
    std::string contenu;
    const char* erreur;
};

class fichier_refuse : public ::testing::TestWithParam<cas_fichier> {};

// Besides raising the expected error, a failed load must leave g empty.
TEST_P(fichier_refuse, LeveLErreurDeclaree) {
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("g.xml", GetParam().contenu);
    grille_pkg::grille_ptr g;
    EXPECT_EQ(erreur_levee([&] { grille_pkg::charger(g, "g.xml", ""); }), GetParam().erreur);
    EXPECT_FALSE(g);
}

// Checks on layout come before checks on values: an empty or blank-only file, unreadable XML, a
// root other than grille, then paths, numbers and palette. The NUL case uses the
// pointer-and-length constructor with 27 so the leading zero byte is kept; built from the literal
// alone, the string would stop at that byte and be empty. xml_tronque cuts the text after 60
// characters, inside the first terminal. A size of 161 is refused, as are palette index 13 and a
// palette of thirteen colours.
const cas_fichier fichiers_refuses[] = {
    {"fichier_vide", "", "GRILLE_PKG.ERREUR_FICHIER_VIDE"},
    {"que_des_blancs", "  \n", "GRILLE_PKG.ERREUR_FICHIER_VIDE"},
    {"pas_du_xml", "bonjour", "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"},
    {"octet_nul_en_tete", std::string("\0<grille taille=\"2\"></grille>", 27), "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"},
    {"xml_tronque", grille_2x2("<solution><chemin longueur=\"2\">" + C11).substr(0, 60), "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE"},
    {"pas_une_grille", "<partie></partie>", "GRILLE_PKG.ERREUR_FICHIER_XML_NE_CONTIENT_PAS_UNE_GRILLE"},
    {"grille_vide", "<grille taille=\"2\"></grille>", "GRILLE_PKG.ERREUR_GRILLE_VIDE"},
    {"sans_solution", grille_2x2(""), "GRILLE_PKG.ERREUR_NOEUD_CHEMINS_VIDE"},
    {"solution_vide", grille_2x2("<solution></solution>"), "GRILLE_PKG.ERREUR_NOEUD_CHEMINS_VIDE"},
    {"chemin_vide", grille_2x2("<solution><chemin longueur=\"2\"></chemin></solution>"), "GRILLE_PKG.ERREUR_CHEMIN_VIDE"},
    {"chemin_avec_saut", grille_2x2("<solution><chemin longueur=\"2\">" + C11 + C22 + "</chemin></solution>"), "GRILLE_PKG.ERREUR_CHEMIN_AVEC_SAUT"},
    {"longueur_fausse", grille_2x2("<solution><chemin longueur=\"3\">" + C11 + C12 + "</chemin></solution>"), "GRILLE_PKG.ERREUR_CHEMIN_INVALIDE"},
    {"depart_simple", grille_2x2("<solution><chemin longueur=\"2\">" + C21 + C22 + "</chemin></solution>"), "GRILLE_PKG.ERREUR_CHARGEMENT_CHEMIN"},
    {"retour_en_arriere", grille_2x2("<solution><chemin longueur=\"2\">" + C11 + C21 + C11 + "</chemin></solution>"), "GRILLE_PKG.ERREUR_CHEMIN_INVALIDE"},
    {"coordonnees_mal_nommees", grille_2x2("<solution><chemin longueur=\"2\"><case x=\"1\" y=\"1\"></case></chemin></solution>"), "GRILLE_PKG.ERREUR_CHARGEMENT_COORDONNEES"},
    {"deux_chemins_meme_depart", grille_2x2("<solution><chemin longueur=\"2\">" + C11 + C12 + "</chemin><chemin longueur=\"2\">" + C12 + C11 + "</chemin></solution>"), "GRILLE_PKG.ERREUR_CHARGEMENT_CHEMIN"},
    {"taille_absente", "<grille><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"taille_non_numerique", grille_2x2("<solution></solution>", "deux"), "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"taille_nulle", grille_2x2("<solution></solution>", " 0"), "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"taille_trop_grande", grille_2x2("<solution></solution>", "161"), "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"taille_enorme", grille_2x2("<solution></solution>", "99999999999999999999"), "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"chiffre_nul", "<grille taille=\"2\"><case_terminale chiffre=\"0\">" + C11 + "</case_terminale><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    // Un 5 ne tient pas dans les quatre cases d'un 2 × 2 : le solveur le chercherait sans fin.
    {"chiffre_plus_grand_que_la_grille", "<grille taille=\"2\"><case_terminale chiffre=\"5\">" + C11 + "</case_terminale><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"terminale_hors_grille", "<grille taille=\"2\"><case_terminale chiffre=\"1\"><coordonnees x=\"3\" y=\"1\"></coordonnees></case_terminale><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"coordonnee_negative", "<grille taille=\"2\"><case_terminale chiffre=\"1\"><coordonnees x=\"-1\" y=\"1\"></coordonnees></case_terminale><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"chemin_hors_grille", grille_2x2("<solution><chemin longueur=\"2\"><coordonnees x=\"1\" y=\"7\"></coordonnees></chemin></solution>"), "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"couleur_hors_palette", "<grille taille=\"2\"><palette><couleur indice=\"1\" rgb=\"#000000\"></couleur></palette>"
     "<case_terminale chiffre=\"1\" couleur=\"2\">" + C11 + "</case_terminale><solution></solution></grille>",
     "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"couleur_sans_palette", "<grille taille=\"2\"><case_terminale chiffre=\"1\" couleur=\"1\">" + C11 +
     "</case_terminale><solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"couleur_nulle", "<grille taille=\"2\"><case_terminale chiffre=\"1\" couleur=\"0\">" + C11 +
     "</case_terminale><solution></solution></grille>", "FICHIER_XML_PKG.ERREUR_VALEUR_INVALIDE"},
    {"rgb_mal_forme", "<grille taille=\"2\"><palette><couleur indice=\"1\" rgb=\"#12345G\"></couleur></palette>"
     "<solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"rgb_court", "<grille taille=\"2\"><palette><couleur indice=\"1\" rgb=\"#123\"></couleur></palette>"
     "<solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"fond_mal_forme", "<grille taille=\"2\"><palette fond=\"blanc\"></palette><solution></solution></grille>",
     "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"indice_13", "<grille taille=\"2\"><palette><couleur indice=\"13\" rgb=\"#000000\"></couleur></palette>"
     "<solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"indice_repete", "<grille taille=\"2\"><palette><couleur indice=\"1\" rgb=\"#000000\"></couleur><couleur "
     "indice=\"1\" rgb=\"#FFFFFF\"></couleur></palette><solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"treize_couleurs", [] {
        // Builds thirteen colour entries with indices 1 to 13, all black.
        std::string c;
        for (int i = 1; i <= 13; ++i) c += "<couleur indice=\"" + std::to_string(i) + "\" rgb=\"#000000\"></couleur>";
        return "<grille taille=\"2\"><palette>" + c + "</palette><solution></solution></grille>";
    }(), "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    {"intrus_dans_la_palette", "<grille taille=\"2\"><palette><case_terminale chiffre=\"1\">" + C11 +
     "</case_terminale></palette><solution></solution></grille>", "PALETTE_PKG.ERREUR_COULEUR_INVALIDE"},
    // Même chiffre, autre couleur : le chemin de la solution est refusé comme une faute de règle.
    {"solution_entre_deux_couleurs", "<grille taille=\"2\"><palette><couleur indice=\"1\" rgb=\"#000000\"></couleur>"
     "</palette><case_terminale chiffre=\"2\" couleur=\"1\">" + C11 + "</case_terminale><case_terminale chiffre=\"2\">" +
     C12 + "</case_terminale><solution><chemin longueur=\"2\">" + C11 + C12 + "</chemin></solution></grille>",
     "GRILLE_PKG.ERREUR_PROGRESSION_INVALIDE"},
    {"chemin_qui_sort", "<grille taille=\"2\"><case_terminale chiffre=\"2\">" + C21 + "</case_terminale><solution><chemin longueur=\"2\">" + C21 + "<coordonnees x=\"3\" y=\"1\"></coordonnees></chemin></solution></grille>", "GRILLE_PKG.ERREUR_CASE_HORS_LIMITE"},
};

// The name generator turns each case's nom into the instance suffix, so every nom must be unique
// and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FichierGrille, fichier_refuse, ::testing::ValuesIn(fichiers_refuses),
                         [](const auto& info) { return std::string(info.param.nom); });

// A missing file gives the same error as an unreadable one.
TEST(FichierGrille, FichierAbsent) {
    repertoire_temporaire rep;
    grille_pkg::grille_ptr g;
    EXPECT_EQ(erreur_levee([&] { grille_pkg::charger(g, "absent.xml", ""); }),
              "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE");
}

// Ce qui n'est pas un fichier ordinaire est refusé aussitôt : ni attente sur un tube nommé, ni lecture sans fin
// de /dev/zero, ni fichier démesuré chargé en mémoire.
TEST(FichierGrille, LesTubesLiensEtRepertoiresSontRefusesSansBloquer) {
    // The FIFO, the link to /dev/zero, the directory and the oversized file are all created
    // relative to the temporary directory, and each one must raise the error rather than block or
    // fill memory.
    repertoire_temporaire rep;
    // Mode 0600 is read and write for the owner only. Opening a FIFO for reading would wait for a
    // writer, so the reader must refuse it before reading.
    ASSERT_EQ(mkfifo("tube.xml", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.xml");
    std::filesystem::create_directory("dossier.xml");
    // The comma expression first writes a seven-byte file, then extends it to 64u << 20 bytes,
    // 67108864, or 64 MiB.
    std::filesystem::resize_file((repertoire_temporaire::ecrire("enorme.xml", "<grille"), "enorme.xml"), 64u << 20);
    for (const char* nom : {"tube.xml", "zero.xml", "dossier.xml", "enorme.xml"}) {
        grille_pkg::grille_ptr g;
        EXPECT_EQ(erreur_levee([&] { grille_pkg::charger(g, nom, ""); }), "FICHIER_XML_PKG.ERREUR_FICHIER_ILLISIBLE")
            << nom;
    }
}

// Un contenu fautif n'est cité que par ses premiers caractères.
TEST(FichierGrille, UnMessageNeCiteQuUnExtraitCourt) {
    repertoire_temporaire rep;
    // The size attribute is a million '7' characters. The exception text must cite only a short
    // excerpt of it.
    repertoire_temporaire::ecrire("g.xml", grille_2x2("<solution></solution>", std::string(1'000'000, '7')));
    grille_pkg::grille_ptr g;
    try {
        grille_pkg::charger(g, "g.xml", "");
        // Reached only if charger returns normally; a refused load goes to the catch block.
        FAIL() << "fichier accepté";
    } catch (const std::exception& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
    }
}

// Deux processus qui remplacent la même cible en même temps : chacun son temporaire, chaque écriture réussie,
// et la cible est toujours l'une des deux versions entières, jamais un mélange.
TEST(FichierGrille, DeuxEcrivainsDeLaMemeCibleNeSeMelentPas) {
    repertoire_temporaire rep;
    const std::string version_a(100'000, 'a'), version_b(150'000, 'b');
    // From here the child and the parent run the same loop, each writing its own version of
    // cible.xml.
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    // The two versions differ in both length and content, so any truncated or interleaved text
    // matches neither.
    const std::string& mienne = enfant == 0 ? version_a : version_b;
    int echecs = 0;
    for (int i = 0; i < 200; ++i) {
        try {
            fichier_xml_pkg::ecrire_fichier("cible.xml", mienne);
        } catch (const std::exception&) {
            ++echecs;
        }
        // Read right after a write, the target may already hold the other process's version; it
        // counts as a failure only if it is neither version.
        const std::string lue = repertoire_temporaire::lire("cible.xml");
        if (lue != version_a && lue != version_b) ++echecs;
    }
    // The child reports through its exit code alone. _exit skips the exit handlers and so never
    // runs the test framework's shutdown in the child.
    if (enfant == 0) _exit(echecs == 0 ? 0 : 1);
    int etat = 0;
    // The parent waits for the child before checking its result.
    waitpid(enfant, &etat, 0);
    EXPECT_EQ(echecs, 0);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    // Aucun temporaire laissé derrière.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

// Un temporaire laissé par un écrivain arrêté disparaît à la lecture suivante du répertoire ; celui d'un écrivain
// vivant et les fichiers du joueur restent.
TEST(FichierGrille, LesTemporairesAbandonnesSontEffaces) {
    // Temporaries are named .<target>.<pid>.<counter>.tmp. The forked child has exited and been
    // reaped, so its pid belongs to a writer that is no longer running.
    repertoire_temporaire rep;
    const pid_t mort = fork();
    if (mort == 0) _exit(0);
    waitpid(mort, nullptr, 0);
    const std::string abandonne = ".g.xml." + std::to_string(mort) + ".3.tmp";
    // getppid() is the test process's parent, which is still running, so its temporary must
    // survive.
    const std::string vivant = ".g.xml." + std::to_string(getppid()) + ".0.tmp";
    for (const std::string& nom : {abandonne, vivant, std::string(".cache.tmp"), std::string("g.xml")}) {
        repertoire_temporaire::ecrire(nom, "x");
    }
    // .cache.tmp does not follow the temporary naming pattern and g.xml is an ordinary file, so
    // both are kept.
    fichier_xml_pkg::nettoyer_temporaires(".");
    EXPECT_FALSE(std::filesystem::exists(abandonne));
    for (const char* reste : {"g.xml", ".cache.tmp"}) EXPECT_TRUE(std::filesystem::exists(reste)) << reste;
    EXPECT_TRUE(std::filesystem::exists(vivant));
}

TEST(FichierGrille, LesBlancsAutourDesNombresSontAcceptes) {
    repertoire_temporaire rep;
    // Spaces before and after the numbers are accepted in the size, the digit and the length
    // alike.
    repertoire_temporaire::ecrire(
        "g.xml", "<grille taille=\"  2 \"><case_terminale chiffre=\" 2\">" + C11 +
                     "</case_terminale><case_terminale chiffre=\"2 \">" + C12 +
                     "</case_terminale><solution><chemin longueur=\" 2 \">" + C11 + C12 + "</chemin></solution></grille>");
    grille_pkg::grille_ptr g;
    grille_pkg::charger(g, "g.xml", "");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->taille(), 2);
    EXPECT_EQ(grille_pkg::listes_chemins::taille_liste(g->obtenir_solution()), 1);
}

// A failed write raises ERREUR_ECRITURE_FICHIER and leaves no temporary behind. The final count of
// one entry shows that only garde.xml is left.
TEST(FichierGrille, UneEcritureImpossibleLaisseLAncienFichier) {
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("garde.xml", "ancien");
    // The parent directory absent/ does not exist, so the write fails before anything is replaced.
    EXPECT_EQ(erreur_levee([&] { fichier_xml_pkg::ecrire_fichier("absent/garde.xml", "x"); }),
              "FICHIER_XML_PKG.ERREUR_ECRITURE_FICHIER");
    // La cible est un répertoire : refusée avant tout temporaire, elle reste.
    repertoire_temporaire::ecrire("dossier/dedans", "x");
    EXPECT_EQ(erreur_levee([&] { fichier_xml_pkg::ecrire_fichier("dossier", "x"); }),
              "FICHIER_XML_PKG.ERREUR_ECRITURE_FICHIER");
    EXPECT_EQ(repertoire_temporaire::lire("dossier/dedans"), "x");
    // The directory is removed so that the entry count at the end covers only garde.xml.
    std::filesystem::remove_all("dossier");
    fichier_xml_pkg::ecrire_fichier("garde.xml", "nouveau");
    EXPECT_EQ(repertoire_temporaire::lire("garde.xml"), "nouveau");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

// Dans un lot aussi (sauvegarde d'une campagne), un lien du dossier du joueur est suivi jusqu'au fichier qu'il vise,
// remplacé dans son propre répertoire, et le lien reste ; un tube est refusé sans rien laisser.
TEST(FichierGrille, UnLienEstSuiviEtUnTubeRefuseDansUnLot) {
    // The link goes from joueur/ to a file in ailleurs/; writing through it must replace the
    // target while the link itself stays a link.
    repertoire_temporaire rep;
    repertoire_temporaire::ecrire("ailleurs/vraie.xml", "ancien");
    std::filesystem::create_directory("joueur");
    std::filesystem::create_symlink("../ailleurs/vraie.xml", "joueur/lien.xml");
    ASSERT_EQ(mkfifo("joueur/tube.xml", 0600), 0);
    {
        fichier_xml_pkg::lot_ecriture lot;
        lot.ecrire("joueur/lien.xml", "nouveau");
        // The lambda takes lot by reference because the batch must stay the same object that
        // valider commits afterwards.
        EXPECT_EQ(erreur_levee([&lot] { lot.ecrire("joueur/tube.xml", "x"); }),
                  "FICHIER_XML_PKG.ERREUR_ECRITURE_FICHIER");
        // The refused FIFO does not stop the batch: valider still commits the write made through
        // the link.
        lot.valider();
    }
    EXPECT_EQ(std::filesystem::read_symlink("joueur/lien.xml").string(), "../ailleurs/vraie.xml");
    EXPECT_EQ(repertoire_temporaire::lire("ailleurs/vraie.xml"), "nouveau");
    EXPECT_TRUE(std::filesystem::is_fifo("joueur/tube.xml"));
    // joueur/ must still hold exactly the link and the FIFO, and ailleurs/ only vraie.xml, with no
    // temporary left next to the link or next to its target.
    for (const char* repertoire : {"joueur", "ailleurs"}) {
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(repertoire), std::filesystem::directory_iterator()),
                  repertoire == std::string("joueur") ? 2 : 1)
            << repertoire;
    }
}

}  // namespace
