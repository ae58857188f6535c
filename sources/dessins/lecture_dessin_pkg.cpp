// Lecture des dessins : image texte, l'image PNG étant lue par dessin_png_pkg.cpp.
//
// Image texte : le côté, puis une ligne par rangée de cases, celle du haut d'abord : '.' non peinte, '#' peinte,
// ou une couleur de 1 à 12 ('1' à '9', puis 'a', 'b', 'c' ; '#' est la couleur 1). Puis, facultatives, des lignes
// de palette « 2 = #RRGGBB » (le caractère de la couleur) et « fond = #RRGGBB ». Un dessin de '#' seuls sans
// palette reste en noir et blanc ; une couleur sans ligne prend celle de la palette par défaut.
#include "lecture_dessin_pkg.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>

#include "dessin_png_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "lecture_fichier_pkg.hpp"

namespace lecture_dessin_pkg {

namespace {

constexpr int COTE_MINIMUM = 2;

// Douze couleurs bien distinctes, pour un dessin texte qui ne donne pas les siennes.
constexpr std::array<palette_pkg::rgb, palette_pkg::COULEURS_MAX> PALETTE_PAR_DEFAUT{{
    {0x1F, 0x4E, 0x9C}, {0xD6, 0x28, 0x28}, {0xF2, 0xB7, 0x05}, {0x2A, 0x9D, 0x3F},
    {0x7B, 0x2C, 0xBF}, {0xF7, 0x7F, 0x00}, {0x00, 0xA6, 0xA6}, {0x8B, 0x5A, 0x2B},
    {0xE7, 0x5A, 0x9B}, {0x22, 0x22, 0x22}, {0x9A, 0xA5, 0xB1}, {0xA3, 0xD9, 0x59},
}};

// Indice de couleur d'un caractère du dessin : 0 pour une case non peinte, -1 pour un caractère refusé.
int indice_du_caractere(char c) {
    if (c == '.') return 0;
    if (c == '#') return 1;
    if (c >= '1' && c <= '9') return c - '0';
    const char minuscule = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (minuscule >= 'a' && minuscule <= 'c') return minuscule - 'a' + 10;
    return -1;
}

std::string sans_blancs(const std::string& s) {
    const auto debut = s.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return "";
    return s.substr(debut, s.find_last_not_of(" \t\r") + 1 - debut);
}

// Lignes de palette après le dessin ; les lignes blanches sont sautées.
struct palette_texte {
    std::array<std::optional<palette_pkg::rgb>, palette_pkg::COULEURS_MAX> couleurs{};
    std::optional<palette_pkg::rgb> fond;
    bool presente = false;
};

palette_texte lire_lignes_de_palette(std::istream& flux, int premiere_ligne, const std::string& fichier) {
    palette_texte p;
    std::string ligne;
    for (int numero = premiere_ligne; std::getline(flux, ligne); ++numero) {
        const std::string utile = sans_blancs(ligne);
        if (utile.empty()) continue;
        const auto egal = utile.find('=');
        const bool avec_egal = egal != std::string::npos;
        const std::string cle = avec_egal ? sans_blancs(utile.substr(0, egal)) : "";
        const auto valeur = avec_egal ? palette_pkg::lire_rgb(sans_blancs(utile.substr(egal + 1))) : std::nullopt;
        const int indice = cle.size() == 1 ? indice_du_caractere(cle[0]) : -1;
        const std::string ou = fichier + " : ligne " + std::to_string(numero);
        if (!valeur || (cle != "fond" && indice < 1)) {
            throw dessin_invalide(ou + " \"" + fichier_xml_pkg::extrait(utile) +
                                  "\" après le dessin : seules des lignes de palette « 2 = #RRGGBB » ou « fond = #RRGGBB »"
                                  " peuvent suivre");
        }
        auto& cible = cle == "fond" ? p.fond : p.couleurs[static_cast<std::size_t>(indice - 1)];
        if (cible) throw dessin_invalide(ou + " : couleur \"" + cle + "\" donnée deux fois");
        cible = valeur;
        p.presente = true;
    }
    return p;
}

dessin_peint lire_texte(std::istream& flux, const std::string& fichier, std::optional<int> couleurs_max) {
    std::string ligne;
    int cote = 0;
    if (!std::getline(flux, ligne)) throw dessin_invalide(fichier + " : fichier vide");
    try {
        std::size_t lu = 0;
        cote = std::stoi(ligne, &lu);
        if (ligne.find_first_not_of(" \t\r", lu) != std::string::npos) throw dessin_invalide("");
    } catch (const std::exception&) {
        throw dessin_invalide(fichier + " : la première ligne doit être le côté, pas \"" + fichier_xml_pkg::extrait(ligne) +
                              "\"");
    }
    verifier_cote(cote, fichier);
    dessin_peint d{cote, std::vector<bool>(static_cast<std::size_t>(cote * cote), false)};
    std::vector<int> couleurs(d.cases.size(), 0);
    std::set<int> employees;
    bool autre_que_diese = false;
    for (int rang = 0; rang < cote; ++rang) {
        if (!std::getline(flux, ligne)) throw dessin_invalide(fichier + " : il manque des lignes (" + std::to_string(rang) + " sur " + std::to_string(cote) + ")");
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (static_cast<int>(ligne.size()) != cote) {
            throw dessin_invalide(fichier + " : la ligne " + std::to_string(rang + 2) + " a " + std::to_string(ligne.size()) +
                                  " caractères au lieu de " + std::to_string(cote));
        }
        for (int colonne = 0; colonne < cote; ++colonne) {
            const char c = ligne[static_cast<std::size_t>(colonne)];
            const int indice = indice_du_caractere(c);
            if (indice < 0) {
                throw dessin_invalide(fichier + " : caractère '" + std::string(1, c) + "' ligne " +
                                      std::to_string(rang + 2) + " (permis : '.', '#', '1' à '9', 'a' à 'c')");
            }
            // La première ligne du dessin est la ligne du haut : y = cote.
            const auto i = static_cast<std::size_t>(colonne * cote + (cote - 1 - rang));
            d.cases[i] = indice > 0;
            couleurs[i] = indice;
            if (indice > 0) employees.insert(indice);
            autre_que_diese = autre_que_diese || (indice > 0 && c != '#');
        }
    }
    const palette_texte p = lire_lignes_de_palette(flux, cote + 2, fichier);
    if (couleurs_max && static_cast<int>(employees.size()) > *couleurs_max) {
        throw dessin_invalide(fichier + " : " + std::to_string(employees.size()) + " couleurs, plus que les " +
                              std::to_string(*couleurs_max) + " permises par --couleurs");
    }
    if (!autre_que_diese && !p.presente) return d;
    d.couleurs = std::move(couleurs);
    // Seules les couleurs du dessin entrent dans la palette de la grille.
    for (const int i : employees) {
        const auto rang = static_cast<std::size_t>(i - 1);
        d.palette.definir(i, p.couleurs[rang].value_or(PALETTE_PAR_DEFAUT[rang]));
    }
    if (p.fond) d.palette.definir_fond(*p.fond);
    return d;
}

}  // namespace

void verifier_cote(int cote, const std::string& fichier) {
    if (cote < COTE_MINIMUM || cote > COTE_MAXIMAL) {
        throw dessin_invalide(fichier + " : côté " + std::to_string(cote) + " hors de 2 à " +
                              std::to_string(COTE_MAXIMAL));
    }
}

dessin_peint lire(const std::string& fichier, std::optional<int> couleurs_max) {
    std::string contenu;
    try {
        contenu = lecture_fichier_pkg::lire_fichier(fichier, lecture_fichier_pkg::TAILLE_MAX_IMAGE);
    } catch (const lecture_fichier_pkg::ERREUR_LECTURE_REFUSEE& e) {
        throw dessin_invalide(e.detail());
    }
    if (contenu.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return dessin_png_pkg::lire_png(contenu, fichier, couleurs_max);
    std::istringstream flux(contenu);
    return lire_texte(flux, fichier, couleurs_max);
}

}  // namespace lecture_dessin_pkg
