// Dessins en couleurs : PNG réduit à sa palette, dessin texte et ses lignes de palette, générateur de conception
// qui ne soude que des chemins d'une couleur, grille écrite relue par verifier et resoudre.
#include <array>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "commande_difficulte.hpp"
#include "commande_generer.hpp"
#include "commande_indice.hpp"
#include "commande_resoudre.hpp"
#include "commande_verifier.hpp"
#include "conception_pkg.hpp"
#include "lecture_dessin_pkg.hpp"
#include "outils_modele.hpp"
#include "unicite_pkg.hpp"

using outils_modele::repertoire_temporaire;
using palette_pkg::rgb;

namespace {

using pixel = std::array<Uint8, 4>;  // r, g, b, alpha

// Image PNG de côté cote, pixels rangés ligne par ligne depuis le haut.
void ecrire_png(const std::string& nom, int cote, const std::vector<pixel>& pixels) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, cote, cote, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    for (int ligne = 0; ligne < cote; ++ligne) {
        // Rows start pitch bytes apart, and pitch may exceed cote × 4 with padding, so each row
        // pointer is computed from the byte buffer before it is cast to 32-bit pixels.
        auto* rangee = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + ligne * image->pitch);
        for (int colonne = 0; colonne < cote; ++colonne) {
            // The pixel vector must hold cote × cote entries, row 0 at the top. For example, cote
            // 4, ligne 2 and colonne 1 give index 9.
            const pixel& p = pixels[static_cast<std::size_t>(ligne * cote + colonne)];
            // SDL_MapRGBA packs the four channels in the surface's own RGBA32 layout, so the test
            // never depends on byte order.
            rangee[colonne] = SDL_MapRGBA(image->format, p[0], p[1], p[2], p[3]);
        }
    }
    // IMG_SavePNG returns 0 on success, so a PNG that fails to write stops the calling test here.
    ASSERT_EQ(IMG_SavePNG(image, nom.c_str()), 0);
    SDL_FreeSurface(image);
}

// Les couleurs d'un dessin ligne par ligne depuis le haut, comme un dessin texte ('.', puis 1 à 9).
std::string en_texte(const dessin_pkg::dessin_peint& d) {
    std::string s;
    // Drawing coordinates start at 1 with y growing upward, so printing from y = cote down to 1
    // puts the top row first. A painted cell prints '0' plus its colour index, and 0 is a drawing
    // without colours. Indices above 9 print the characters after '9', for example 11 prints ';'.
    for (int y = d.cote; y >= 1; --y) {
        for (int x = 1; x <= d.cote; ++x) s += d.peinte(x, y) ? static_cast<char>('0' + d.couleur(x, y)) : '.';
        s += '\n';
    }
    return s;
}

// TRANSPARENT is the only constant with alpha 0, and PngReduitASaPalette uses it as the background
// of an image.
const pixel BLANC{255, 255, 255, 255}, ROUGE{200, 30, 30, 255}, VERT{40, 160, 60, 255}, BLEU{30, 60, 200, 255},
    NOIR{0, 0, 0, 255}, GRIS{100, 100, 100, 255}, TRANSPARENT{0, 0, 0, 0};

// Alpha is dropped, because palette colours are plain RGB.
rgb couleur_de(const pixel& p) { return {p[0], p[1], p[2]}; }

// Les couleurs de l'image quand elle en a peu ; la plus claire ou la transparence pour fond ; palette rangée des
// couleurs les plus employées aux moins ; une image grise reste en noir et blanc sauf si l'on impose les couleurs.
TEST(Couleurs, PngReduitASaPalette) {
    // Lives for the whole test, and the PNGs are written and read back by bare relative names.
    repertoire_temporaire rep;
    // Pixel counts are 6 white, 4 red, 3 green and 3 blue. Red comes first in the palette because
    // it is the most used. White is both the lightest and the background, so it stays unpainted.
    const std::vector<pixel> quatre{BLANC, ROUGE, ROUGE, BLANC,  //
                                    VERT,  ROUGE, ROUGE, BLEU,   //
                                    VERT,  BLANC, BLANC, BLEU,   //
                                    VERT,  BLANC, BLANC, BLEU};
    std::vector<pixel> transparente = quatre;
    // White turns transparent and blue turns white. Transparency then becomes the background,
    // white becomes colour 3 in the palette, and no background colour is recorded.
    for (auto& p : transparente) p = p == BLANC ? TRANSPARENT : p == BLEU ? BLANC : p;
    // Each row is black, grey, white, white. Without a limit the image stays black and white (all
    // painted cells print '0' and the palette is empty). With a limit of 2, black and grey become
    // colours 1 and 2 on a white background.
    const std::vector<pixel> grise{NOIR, GRIS, BLANC, BLANC, NOIR, GRIS, BLANC, BLANC,
                                   NOIR, GRIS, BLANC, BLANC, NOIR, GRIS, BLANC, BLANC};
    // Deux rouges qu'un joueur ne distinguerait pas : une seule couleur, leur moyenne pondérée par leurs pixels.
    const pixel PRESQUE_ROUGE{212, 42, 42, 255}, ROUGE_MOYEN{204, 34, 34, 255};
    // There are 4 ROUGE pixels (200,30,30) and 2 PRESQUE_ROUGE pixels (212,42,42). Red is (4×200 +
    // 2×212)/6 = 204 and the other two channels are (4×30 + 2×42)/6 = 34, which gives ROUGE_MOYEN.
    // Blue, with 2 pixels, comes second.
    const std::vector<pixel> nuances{BLANC, ROUGE, ROUGE,         BLANC,  //
                                     BLEU,  ROUGE, PRESQUE_ROUGE, BLANC,  //
                                     BLEU,  ROUGE, PRESQUE_ROUGE, BLANC,  //
                                     BLANC, BLANC, BLANC,         BLANC};
    // An empty couleurs_max means no limit is passed to lire. The palette lists the expected
    // colours from index 1 upward. An empty fond means no background colour is expected.
    struct cas {
        std::string nom;
        std::vector<pixel> pixels;
        std::optional<int> couleurs_max;
        std::string attendu;
        std::vector<pixel> palette;
        std::optional<pixel> fond;
    };
    for (const cas& c : std::vector<cas>{
             {"quatre", quatre, {}, ".11.\n3112\n3..2\n3..2\n", {ROUGE, BLEU, VERT}, BLANC},
             {"transparente", transparente, {}, ".11.\n2113\n2..3\n2..3\n", {ROUGE, VERT, BLANC}, {}},
             {"grise", grise, {}, "00..\n00..\n00..\n00..\n", {}, {}},
             {"grise_imposee", grise, 2, "12..\n12..\n12..\n12..\n", {NOIR, GRIS}, BLANC},
             {"nuances_confondues", nuances, {}, ".11.\n211.\n211.\n....\n", {ROUGE_MOYEN, BLEU}, BLANC},
         }) {
        SCOPED_TRACE(c.nom);
        ecrire_png(c.nom + ".png", 4, c.pixels);
        const dessin_pkg::dessin_peint d = lecture_dessin_pkg::lire(c.nom + ".png", c.couleurs_max);
        EXPECT_EQ(en_texte(d), c.attendu);
        // This is an ASSERT, so a wrong count stops the case before the loop below reads palette
        // entries that may not exist.
        ASSERT_EQ(d.palette.nombre(), static_cast<int>(c.palette.size()));
        // Palette indices start at 1, hence i + 1.
        for (std::size_t i = 0; i < c.palette.size(); ++i)
            EXPECT_EQ(d.palette.couleur(static_cast<int>(i + 1)), couleur_de(c.palette[i]));
        EXPECT_EQ(d.palette.fond(), c.fond ? std::optional(couleur_de(*c.fond)) : std::nullopt);
    }
}

// Un dégradé bruité autour de trois couleurs sur fond clair, réduit à trois couleurs : chaque couleur trouvée
// est proche d'une des trois, chaque pixel va à celle de sa famille.
TEST(Couleurs, PngReduitParCoupeMediane) {
    repertoire_temporaire rep;
    const std::array<pixel, 3> centres{ROUGE, VERT, BLEU};
    std::vector<pixel> pixels;
    std::string attendu;
    for (int ligne = 0; ligne < 12; ++ligne) {
        for (int colonne = 0; colonne < 12; ++colonne) {
            // Columns fall into three bands of 4, one per colour family. The noise stays within
            // -10..10: for example ligne 3 and colonne 5 give (21 + 65) % 21 − 10 = −8.
            const int famille = colonne / 4, bruit = (ligne * 7 + colonne * 13) % 21 - 10;
            // The two top rows are a near-white background, and everything below takes its band's
            // colour.
            pixel p = ligne < 2 ? pixel{250, 248, 245, 255} : centres[static_cast<std::size_t>(famille)];
            // Channels are clamped before narrowing to Uint8. For example, the background's 250
            // plus 10 would be 260 and becomes 255 instead of wrapping.
            for (int k = 0; k < 3; ++k)
                p[static_cast<std::size_t>(k)] =
                    static_cast<Uint8>(std::clamp(p[static_cast<std::size_t>(k)] + bruit, 0, 255));
            pixels.push_back(p);
        }
    }
    ecrire_png("bruit.png", 12, pixels);
    const dessin_pkg::dessin_peint d = lecture_dessin_pkg::lire("bruit.png", 3);
    ASSERT_EQ(d.palette.nombre(), 3);
    ASSERT_TRUE(d.palette.fond());
    // The background found must be the light one, not one of the three colours.
    EXPECT_GT(palette_pkg::luminance(*d.palette.fond()), 0.9);
    std::set<int> indices_par_famille[3];
    for (int ligne = 2; ligne < 12; ++ligne) {
        for (int colonne = 0; colonne < 12; ++colonne) {
            // Image row 0 is drawing row y = 12. Row 2, the first painted row, is y = 10.
            const int x = colonne + 1, y = 12 - ligne;
            ASSERT_TRUE(d.peinte(x, y)) << x << "," << y;
            indices_par_famille[colonne / 4].insert(d.couleur(x, y));
        }
    }
    for (int famille = 0; famille < 3; ++famille) {
        // Each band must map to exactly one palette index despite the noise.
        ASSERT_EQ(indices_par_famille[famille].size(), 1u) << famille;
        const rgb trouvee = d.palette.couleur(*indices_par_famille[famille].begin());
        const rgb vraie = couleur_de(centres[static_cast<std::size_t>(famille)]);
        // The sum of absolute channel differences from the true centre must be at most 15.
        EXPECT_LE(std::abs(trouvee.r - vraie.r) + std::abs(trouvee.g - vraie.g) + std::abs(trouvee.b - vraie.b), 15)
            << famille;
    }
    // Rows y = 12 and 11 are the two background rows, so they must stay unpainted.
    for (int x = 1; x <= 12; ++x) EXPECT_FALSE(d.peinte(x, 12) || d.peinte(x, 11)) << x;
}

TEST(Couleurs, DessinTexte) {
    repertoire_temporaire rep;
    struct cas {
        std::string texte, attendu;
        std::vector<std::pair<int, rgb>> palette;
        std::optional<rgb> fond;
    };
    // Case 1: '#' with no palette line gives colour 0 and no colours. Case 2: a '#' palette line
    // makes '#' colour 1. Case 3: '#' and '1' share colour 1, 'B' is colour 11, and 1, 9 and 11
    // get the default colours shown. Case 4: "fond=" is read, spaces are allowed around an entry,
    // and lower-case hex is accepted. Case 5: a line for an unused colour 7 leaves no trace in the
    // palette.
    for (const cas& c : std::vector<cas>{
             {"2\n##\n#.\n", "00\n0.\n", {}, {}},
             {"2\n##\n#.\n\n# = #102030\n", "11\n1.\n", {{1, {0x10, 0x20, 0x30}}}, {}},
             {"3\n1#.\n.B.\n..9\n",
              "11.\n.b.\n..9\n",
              {{1, {0x1F, 0x4E, 0x9C}}, {9, {0xE7, 0x5A, 0x9B}}, {11, {0x9A, 0xA5, 0xB1}}},
              {}},
             {"2\n12\n..\nfond=#FFFFFF\n 2 = #00ff00 \n",
              "12\n..\n",
              {{1, {0x1F, 0x4E, 0x9C}}, {2, {0, 255, 0}}},
              rgb{255, 255, 255}},
             {"2\n3.\n.3\n7 = #000000\n", "3.\n.3\n", {{3, {0xF2, 0xB7, 0x05}}}, {}},
         }) {
        SCOPED_TRACE(c.texte);
        repertoire_temporaire::ecrire("d.txt", c.texte);
        const dessin_pkg::dessin_peint d = lecture_dessin_pkg::lire("d.txt");
        std::string vu = en_texte(d);
        // en_texte prints colour 11 as '0' + 11, and that character is rewritten as 'b' so the
        // expected text stays readable.
        for (char& car : vu) car = car == '0' + 11 ? 'b' : car;
        EXPECT_EQ(vu, c.attendu);
        // The per-cell colour vector is empty exactly when the drawing has no colours.
        EXPECT_EQ(d.couleurs.empty(), c.palette.empty());
        palette_pkg::palette attendue;
        for (const auto& [i, couleur] : c.palette) attendue.definir(i, couleur);
        if (c.fond) attendue.definir_fond(*c.fond);
        // The whole palette is compared, background included.
        EXPECT_EQ(d.palette, attendue);
    }
}

TEST(Couleurs, DessinsRefuses) {
    repertoire_temporaire rep;
    struct cas {
        std::string texte;
        std::vector<std::string> options;
        std::string debut_message;
    };
    for (const cas& c : std::vector<cas>{
             {"2\n1d\n..\n", {}, "d.txt : caractère 'd' ligne 2"},
             {"2\n12\n..\n1 = rouge\n", {}, "d.txt : ligne 4 \"1 = rouge\" après le dessin"},
             {"2\n12\n..\nd = #000000\n", {}, "d.txt : ligne 4 \"d = #000000\" après le dessin"},
             {"2\n12\n..\n#123456\n", {}, "d.txt : ligne 4 \"#123456\" après le dessin"},
             {"2\n12\n..\n1 = #000000\n# = #FFFFFF\n", {}, "d.txt : ligne 5 : couleur \"#\" donnée deux fois"},
             {"2\n12\n3.\n", {"--couleurs", "2"}, "d.txt : 3 couleurs, plus que les 2 permises par --couleurs"},
             {"2\n12\n3.\n", {"--couleurs", "13"}, "--couleurs \"13\" : un entier de 1 à 12"},
             {"2\n12\n3.\n", {"--couleurs", "0"}, "--couleurs \"0\" : un entier de 1 à 12"},
         }) {
        repertoire_temporaire::ecrire("d.txt", c.texte);
        // The drawing file and complexity 4 come first, then the case's options.
        std::vector<std::string> arguments{"d.txt", "4"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        std::ostringstream sortie, erreurs;
        EXPECT_EQ(commande_generer::executer(arguments, sortie, erreurs), 2) << c.texte;
        // Only the start of the message is compared, so any detail after it is free.
        EXPECT_EQ(erreurs.str().substr(0, c.debut_message.size()), c.debut_message) << erreurs.str();
        EXPECT_EQ(sortie.str(), "");
    }
}

// Aux bornes du côté, en texte et en PNG : 160 se lit (une diagonale rouge), 161 est refusé avec la borne.
TEST(Couleurs, LeCoteDUnDessinVaJusquA160) {
    repertoire_temporaire rep;
    struct cas {
        std::string nom;
        int cote;
        std::string refus;  // vide : accepté
    };
    for (const cas& c : std::vector<cas>{
             {"d.txt", 160, ""},
             {"d.png", 160, ""},
             {"d.txt", 161, "d.txt : côté 161 hors de 2 à 160"},
             {"d.png", 161, "d.png : image de 161 × 161 pixels, côté hors de 2 à 160"},
         }) {
        SCOPED_TRACE(c.nom + " " + std::to_string(c.cote));
        // The text starts with the side, then cote rows with '1' on the diagonal.
        std::string texte = std::to_string(c.cote) + "\n";
        std::vector<pixel> pixels;
        for (int ligne = 0; ligne < c.cote; ++ligne) {
            for (int colonne = 0; colonne < c.cote; ++colonne) {
                // The diagonal runs from top-left (1, cote) to bottom-right (cote, 1), so the
                // bottom-left cell (1, 1) stays empty.
                texte += colonne == ligne ? '1' : '.';
                pixels.push_back(colonne == ligne ? ROUGE : BLANC);
            }
            texte += '\n';
        }
        if (c.nom.ends_with(".txt")) repertoire_temporaire::ecrire(c.nom, texte);
        else ecrire_png(c.nom, c.cote, pixels);
        // An accepted case must not throw, and if it throws anyway its message is compared with ""
        // and fails. A refused case must throw dessin_invalide with exactly the given message.
        try {
            const dessin_pkg::dessin_peint d = lecture_dessin_pkg::lire(c.nom);
            EXPECT_EQ(c.refus, "");
            EXPECT_EQ(d.cote, c.cote);
            EXPECT_TRUE(d.peinte(1, c.cote) && d.peinte(c.cote, 1) && !d.peinte(1, 1));
            // For side 160 this checks (80, 81), which is image row 160 − 81 = 79 and column 79,
            // so it lies on the diagonal and must have colour 1.
            EXPECT_EQ(d.couleur(c.cote / 2, c.cote + 1 - c.cote / 2), 1);
        } catch (const lecture_dessin_pkg::dessin_invalide& e) {
            EXPECT_EQ(e.what(), c.refus);
        }
    }
}

dessin_pkg::dessin_peint dessin_de(const std::vector<std::string>& lignes, bool en_couleurs) {
    const int cote = static_cast<int>(lignes.size());
    // The cells start unpainted. The colour vector is filled only in colour mode and stays empty
    // otherwise, which marks a drawing without colours.
    dessin_pkg::dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote))};
    if (en_couleurs) d.couleurs.assign(d.cases.size(), 0);
    for (int rang = 0; rang < cote; ++rang) {
        for (int colonne = 0; colonne < cote; ++colonne) {
            const char c = lignes[static_cast<std::size_t>(rang)][static_cast<std::size_t>(colonne)];
            // Cells are stored column by column with y counted from the bottom. For example, cote
            // 2, rang 0 and colonne 1 give 1 × 2 + 1 = 3.
            const auto i = static_cast<std::size_t>(colonne * cote + (cote - 1 - rang));
            d.cases[i] = c != '.';
            if (en_couleurs && c != '.') {
                d.couleurs[i] = c - '0';
                // Each digit becomes its colour index, and its palette colour differs only in the
                // red channel. For example, '2' gives (80, 0, 0).
                d.palette.definir(c - '0', {static_cast<std::uint8_t>(40 * (c - '0')), 0, 0});
            }
        }
    }
    return d;
}

std::vector<int> couleurs_des(const std::vector<solveur_pkg::route>& chemins, const dessin_pkg::dessin_peint& d) {
    std::vector<int> couleurs;
    // The colour of each path is read from its first cell.
    for (const auto& c : chemins) couleurs.push_back(d.couleur(c.front().x, c.front().y));
    return couleurs;
}

std::set<std::tuple<int, int, int, int>> terminales(const solveur_pkg::probleme& p) {
    std::set<std::tuple<int, int, int, int>> r;
    // Terminal cells are collected as position, number and colour into a set, so two problems
    // compare regardless of order.
    for (const auto& t : p.terminales) r.insert({t.position.x, t.position.y, t.numero, t.couleur});
    return r;
}

// Des bandes et des damiers de couleurs où les mêmes nombres sans couleurs auraient plusieurs solutions : le
// générateur les garde, chaque chemin d'une seule couleur, et la solution n'est unique que par les couleurs.
TEST(Couleurs, LaCouleurLeveUneAmbiguite) {
    struct cas {
        std::vector<std::string> lignes;
        int complexite;
    };
    for (const auto& [lignes, complexite] : std::vector<cas>{
             {{"12", "12"}, 4},
             {{"1111", "2222", "....", "...."}, 4},
             {{"1111", "2222", "1111", "2222"}, 4},
             {{"1212", "1212", "1212", "1212"}, 12},
             {{"111111", "222222", "111111", "222222", "......", "......"}, 6},
         }) {
        SCOPED_TRACE(lignes.front());
        const dessin_pkg::dessin_peint d = dessin_de(lignes, true);
        aleatoire_pkg::source_suite source({0.3f, 0.8f, 0.55f, 0.1f});
        const auto chemins = conception_pkg::concevoir(d, complexite, source);
        for (const auto& c : chemins) {
            // Every cell of a path must have the colour of its first cell.
            for (const auto& p : c) EXPECT_EQ(d.couleur(p.x, p.y), d.couleur(c.front().x, c.front().y));
        }
        grille_pkg::grille g(d.cote);
        g.initialiser("c");
        // Placing the paths also copies the drawing's palette into the grid, as checked next.
        conception_pkg::poser_chemins(g, chemins, d);
        EXPECT_EQ(g.obtenir_palette(), d.palette);
        const auto avec = solveur_pkg::depuis_grille(g);
        // The terminal cells read back from the grid match those built straight from the paths and
        // their colours.
        EXPECT_EQ(terminales(avec), terminales(unicite_pkg::probleme_de(d.cote, chemins, couleurs_des(chemins, d))));
        EXPECT_EQ(solveur_pkg::resoudre(avec).nombre_solutions, 1);
        EXPECT_TRUE(unicite_pkg::prouver_unique(avec, unicite_pkg::NOEUDS_PAR_GROUPE));
        // This is the same paths without colours. The counts below show the numbers alone admit a
        // second solution.
        const auto sans = unicite_pkg::probleme_de(d.cote, chemins);
        EXPECT_EQ(solveur_pkg::resoudre(sans).nombre_solutions, 2);
        EXPECT_FALSE(unicite_pkg::prouver_unique(sans, unicite_pkg::NOEUDS_PAR_GROUPE));
    }
}

// Un dessin d'une seule couleur donne les chemins du même dessin en noir et blanc, pour les mêmes nombres.
TEST(Couleurs, UneSeuleCouleurCommeEnNoirEtBlanc) {
    const std::vector<std::string> lignes{"..1111..", ".111111.", "11111111", "11.11.11",
                                          "11111111", "111..111", ".111111.", "..1111.."};
    const std::vector<float> suite{0.7f, 0.2f, 0.45f, 0.9f, 0.05f};
    // There are two sources over one sequence, so each call to concevoir reads the same values
    // from the start.
    aleatoire_pkg::source_suite s1(suite), s2(suite);
    EXPECT_EQ(conception_pkg::concevoir(dessin_de(lignes, true), 10, s1),
              conception_pkg::concevoir(dessin_de(lignes, false), 10, s2));

    repertoire_temporaire rep;
    std::string noir_et_blanc = "8\n", couleur = "8\n";
    for (const auto& l : lignes)
        noir_et_blanc += std::regex_replace(l, std::regex("1"), "#") + "\n", couleur += l + "\n";
    repertoire_temporaire::ecrire("nb.txt", noir_et_blanc);
    repertoire_temporaire::ecrire("c.txt", couleur + "1 = #000000\n");
    repertoire_temporaire::ecrire("aleas.txt", "0.7\n0.2\n0.45\n");
    // This covers the default generator (labelled "éditeur" below), --unique and --conception.
    for (const auto& mode : std::vector<std::vector<std::string>>{{}, {"--unique"}, {"--conception"}}) {
        std::ostringstream nb, c, erreurs;
        std::vector<std::string> arguments{"nb.txt", "9", "--aleas", "aleas.txt", "--nom", "n"};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        ASSERT_EQ(commande_generer::executer(arguments, nb, erreurs), 0) << erreurs.str();
        // The same arguments are reused, with only the drawing file changed.
        arguments.front() = "c.txt";
        ASSERT_EQ(commande_generer::executer(arguments, c, erreurs), 0) << erreurs.str();
        // Removing the palette element and each couleur=" 1" attribute must leave exactly the
        // black and white output.
        std::string sans_couleur = std::regex_replace(c.str(), std::regex("<palette>.*</palette>"), "");
        sans_couleur = std::regex_replace(sans_couleur, std::regex(" couleur=\" 1\""), "");
        EXPECT_EQ(sans_couleur, nb.str()) << (mode.empty() ? "éditeur" : mode.front());
        EXPECT_NE(c.str().find("<palette><couleur indice=\" 1\" rgb=\"#000000\"></couleur></palette>"),
                  std::string::npos);
    }
}

// Ce que generer écrit d'un dessin en couleurs, par chacun de ses générateurs, verifier le charge et resoudre y
// trouve une solution (la seule pour le générateur de conception), qui ne relie que des terminales d'une couleur.
TEST(Couleurs, GenererPuisVerifierEtResoudre) {
    repertoire_temporaire rep;
    // This drawing has colours 1 to 5 and 'a', a dark background, and explicit colours for 1 and 2
    // only.
    repertoire_temporaire::ecrire("d.txt",
                                  "7\n1111222\n1111222\n33.4422\n3334444\n3334444\n5555...\n55aa...\n"
                                  "1 = #E03030\n2 = #30A040\nfond = #101020\n");
    repertoire_temporaire::ecrire("aleas.txt", "0.31\n0.72\n0.15\n0.88\n");
    for (const auto& mode : std::vector<std::vector<std::string>>{{}, {"--unique"}, {"--conception"}}) {
        SCOPED_TRACE(mode.empty() ? "éditeur" : mode.front());
        std::vector<std::string> arguments{"d.txt", "8", "--aleas", "aleas.txt", "--sortie", "g.xml"};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        std::ostringstream sortie, erreurs;
        ASSERT_EQ(commande_generer::executer(arguments, sortie, erreurs), 0) << erreurs.str();
        const std::string xml = repertoire_temporaire::lire("g.xml");
        EXPECT_NE(
            xml.find(
                "<palette fond=\"#101020\"><couleur indice=\" 1\" rgb=\"#E03030\"></couleur><couleur indice=\" 2\" "
                "rgb=\"#30A040\"></couleur>"),
            std::string::npos);
        // The letter 'a' in the drawing is written as colour 10.
        EXPECT_NE(xml.find("couleur=\" 10\""), std::string::npos);
        std::ostringstream verifie, resolu;
        EXPECT_EQ(commande_verifier::executer({"g.xml"}, verifie), 0) << verifie.str();
        EXPECT_EQ(commande_resoudre::executer({"g.xml"}, resolu), 0) << resolu.str();
        if (mode == std::vector<std::string>{"--conception"}) {
            // Only the conception generator must produce a grid with a single solution, which
            // resoudre reports on its first line.
            EXPECT_TRUE(resolu.str().starts_with("1\n")) << resolu.str();
        }
        // Chaque chemin de la solution trouvée reste dans les cases d'un même caractère du dessin.
        const std::vector<std::string> lignes{"1111222", "1111222", "33.4422", "3334444",
                                              "3334444", "5555...", "55aa..."};
        std::istringstream flux(resolu.str());
        std::string ligne;
        // The first line is the solution count. Each later line is one path of (x,y) coordinates.
        std::getline(flux, ligne);
        for (; std::getline(flux, ligne);) {
            std::set<char> caracteres;
            const std::regex coordonnee("\\((\\d+),(\\d+)\\)");
            for (std::sregex_iterator i(ligne.begin(), ligne.end(), coordonnee), fin; i != fin; ++i) {
                const int x = std::stoi((*i)[1]), y = std::stoi((*i)[2]);
                // y = 7 is the top text row, index 0, hence 7 − y.
                caracteres.insert(lignes[static_cast<std::size_t>(7 - y)][static_cast<std::size_t>(x - 1)]);
            }
            EXPECT_EQ(caracteres.size(), 1u) << ligne;
        }
    }
}

// Deux rangées de « 4 » et un « 1 » sous la seconde : en couleurs, chaque « 4 » n'a qu'une marche et le « 1 », seul
// de sa couleur, est une case isolée ; sans couleurs, les « 4 » peuvent aussi se croiser en deux U.
TEST(Couleurs, LesCommandesLisentLesCouleurs) {
    repertoire_temporaire rep;
    // This builds a 4 × 4 grid with two 4s on row 4 (colour 1), two 4s on row 3 (colour 2) and a 1
    // at (1,2) (colour 3). Its solution is the single cell plus the two full rows.
    const auto grille = [](bool en_couleurs) {
        const auto coord = [](int x, int y) {
            return "<coordonnees x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"></coordonnees>";
        };
        const auto terminale = [&](int x, int y, int n, int couleur) {
            // The couleur attribute is written only for the colour version.
            const std::string attribut = en_couleurs ? " couleur=\"" + std::to_string(couleur) + "\"" : "";
            return "<case_terminale chiffre=\"" + std::to_string(n) + "\"" + attribut + ">" + coord(x, y) + "</case_terminale>";
        };
        std::string xml = "<grille taille=\"4\">";
        if (en_couleurs) {
            xml += "<palette><couleur indice=\"1\" rgb=\"#FF0000\"/><couleur indice=\"2\" rgb=\"#00FF00\"/>"
                   "<couleur indice=\"3\" rgb=\"#0000FF\"/></palette>";
        }
        xml += terminale(1, 4, 4, 1) + terminale(4, 4, 4, 1) + terminale(1, 3, 4, 2) + terminale(4, 3, 4, 2) +
               terminale(1, 2, 1, 3) + "<solution><chemin longueur=\"1\">" + coord(1, 2) + "</chemin>";
        for (int y : {4, 3}) {
            xml += "<chemin longueur=\"4\">";
            for (int x = 1; x <= 4; ++x) xml += coord(x, y);
            xml += "</chemin>";
        }
        return xml + "</solution></grille>";
    };
    repertoire_temporaire::ecrire("couleurs.xml", grille(true));
    repertoire_temporaire::ecrire("gris.xml", grille(false));
    using commande = int (*)(const std::vector<std::string>&, std::ostream&);
    struct cas {
        commande executer;
        std::string fichier, attendu;
    };
    // Without colours, 1 of the 3 paths is a single cell, giving 33 %. With colours, the 1 is the
    // only cell of its colour, so it counts as an isolated cell and the share drops to 0 %.
    // Colours also turn resoudre's "2+" into "1" and change the hint given.
    for (const cas& c : std::vector<cas>{
             {commande_verifier::executer, "couleurs.xml", "couleurs.xml : côté 4, 5 cases terminales, 3 chemins solution"},
             {commande_resoudre::executer, "couleurs.xml", "1\n"},
             {commande_resoudre::executer, "gris.xml", "2+\n"},
             {commande_indice::executer, "gris.xml", "regle2 (1,3) (2,3)\n"},
             {commande_indice::executer, "couleurs.xml", "regle1 (1,3) (1,3) (2,3) (3,3) (4,3)\n"},
             {commande_difficulte::executer, "couleurs.xml", "chemins d'une case 0 % (hors cases isolées)"},
             {commande_difficulte::executer, "couleurs.xml", "règle 1 100 %"},
             {commande_difficulte::executer, "gris.xml", "chemins d'une case 33 % (hors cases isolées)"},
             {commande_difficulte::executer, "gris.xml", "règle 1 11 %"},
         }) {
        std::ostringstream sortie;
        EXPECT_EQ(c.executer({c.fichier}, sortie), 0) << c.fichier;
        // Each expected text only needs to appear somewhere in the command's output.
        EXPECT_NE(sortie.str().find(c.attendu), std::string::npos) << c.fichier << " : " << sortie.str();
    }
}

}  // namespace
