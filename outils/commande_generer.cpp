// Sous-commande generer : lecture du dessin et des nombres aléatoires, génération, écriture.
#include "commande_generer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <memory>
#include <optional>

#include "aleatoire_pkg.hpp"
#include "bilan_pkg.hpp"
#include "conception_pkg.hpp"
#include "lecture_dessin_pkg.hpp"
#include "editeur_pkg.hpp"
#include "erreur_pkg.hpp"
#include "fichier_xml_pkg.hpp"
#include "lecture_fichier_pkg.hpp"
#include "solveur_pkg.hpp"
#include "sortie_verifiee.hpp"
#include "unicite_pkg.hpp"

namespace commande_generer {

namespace {

// Appended to every refusal about options or positional arguments, so a wrong call always shows
// the full syntax along with the specific complaint.
const char* const USAGE =
    "usage : generer IMAGE COMPLEXITE [--aleas FICHIER] [--nom NOM] [--sortie FICHIER] [--couleurs K]\n"
    "                [--unique [--essais K] | --conception [--contenu]]\n"
    "  IMAGE : dessin texte ('.' vide, '#' peint, '1' à '9' et 'a' à 'c' les couleurs 1 à 12, lignes de palette\n"
    "  « 2 = #RRGGBB » et « fond = #RRGGBB » après le dessin) ou PNG. Un PNG tout en gris est en noir et blanc ;\n"
    "  sinon les couleurs à moins de 30 l'une de l'autre (RGB) sont confondues, puis chaque pixel prend la plus\n"
    "  proche des couleurs d'une palette : les siennes s'il en reste au plus K,\n"
    "  sinon K couleurs réduites (coupes de variance puis k-moyennes) ; le fond est la transparence, ou à défaut\n"
    "  la couleur la plus claire. --couleurs K (1 à 12, 12 par défaut) plafonne la palette et lit en couleurs\n"
    "  un PNG gris.";

// Bornes de la complexité : celles de l'éditeur, et celles du contenu livré (--contenu), dont les
// grandes images admettent des chemins plus longs.
constexpr int COMPLEXITE_MIN = 4, COMPLEXITE_MAX = 14, COMPLEXITE_MAX_CONTENU = 30;

// Raw command-line values. Valued options stay as unparsed text until lire_couleurs and
// lire_essais convert them, so an absent option (std::nullopt) is told apart from any value given.
struct options {
    std::string image;
    int complexite = 0;
    std::optional<std::string> aleas, nom, sortie, essais, couleurs;
    bool unique = false, conception = false, contenu = false;
};

// Refusal of the user's input. executer catches it, prints only its message and returns 2.
struct refus : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Single pass over the arguments. Flags set booleans, valued options take the next argument,
// unknown "--" words are refused and anything else is positional. The combinations are checked
// only after the pass, so option order does not matter.
options lire_options(const std::vector<std::string>& arguments) {
    options o;
    std::vector<std::string> positionnels;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Points to the optional that the option fills, or null when a is not a valued option.
        std::optional<std::string>* cible = a == "--aleas"    ? &o.aleas
                                            : a == "--nom"    ? &o.nom
                                            : a == "--sortie" ? &o.sortie
                                            : a == "--essais" ? &o.essais
                                            : a == "--couleurs" ? &o.couleurs
                                                              : nullptr;
        if (a == "--unique") {
            o.unique = true;
        } else if (a == "--conception") {
            o.conception = true;
        } else if (a == "--contenu") {
            o.contenu = true;
        } else if (cible) {
            // A valued option given as the last argument has nothing to take, so it is refused.
            // The ++i consumes the value, which is then never seen as positional, even if it
            // starts with "--".
            if (i + 1 >= arguments.size()) throw refus(a + " attend une valeur\n" + USAGE);
            *cible = arguments[++i];
        } else if (a.starts_with("--")) {
            throw refus("option inconnue " + a + "\n" + USAGE);
        } else {
            positionnels.push_back(a);
        }
    }
    // Exactly two positionals (image and complexity) are required. --unique and --conception
    // exclude each other, --essais needs --unique, and --contenu needs --conception.
    if (positionnels.size() != 2 || (o.unique && o.conception) || (o.essais && !o.unique) || (o.contenu && !o.conception)) {
        throw refus(USAGE);
    }
    o.image = positionnels[0];
    const std::string& c = positionnels[1];
    // The whole text must be consumed. "8x" stops at the x and is refused, "+8" is refused because
    // from_chars takes no plus sign, and an overflowing value fails with an error code.
    const auto [fin, code] = std::from_chars(c.data(), c.data() + c.size(), o.complexite);
    // The upper bound depends on --contenu. For example, 20 is accepted only with --conception
    // --contenu, whose limit is 30 instead of 14.
    const int maximum = o.contenu ? COMPLEXITE_MAX_CONTENU : COMPLEXITE_MAX;
    if (code != std::errc() || fin != c.data() + c.size() || o.complexite < COMPLEXITE_MIN || o.complexite > maximum) {
        throw refus("complexité \"" + c + "\" : un entier de " + std::to_string(COMPLEXITE_MIN) + " à " + std::to_string(maximum) +
                    " est attendu");
    }
    return o;
}

// Absent, it yields nullopt and the drawing reader keeps its own default. Given, it must be a
// whole integer from 1 to palette_pkg::COULEURS_MAX.
std::optional<int> lire_couleurs(const std::optional<std::string>& texte) {
    if (!texte) return std::nullopt;
    int k = 0;
    const auto [fin, code] = std::from_chars(texte->data(), texte->data() + texte->size(), k);
    if (code != std::errc() || fin != texte->data() + texte->size() || k < 1 || k > palette_pkg::COULEURS_MAX) {
        throw refus("--couleurs \"" + *texte + "\" : un entier de 1 à 12 est attendu");
    }
    return k;
}

// Defaults to 50 attempts. Any integer of at least 1 is accepted, with no upper bound.
int lire_essais(const std::optional<std::string>& texte) {
    if (!texte) return 50;
    int k = 0;
    const auto [fin, code] = std::from_chars(texte->data(), texte->data() + texte->size(), k);
    if (code != std::errc() || fin != texte->data() + texte->size() || k < 1) {
        throw refus("--essais \"" + *texte + "\" : un entier positif est attendu");
    }
    return k;
}

// Grille de l'éditeur dont seules les cases du dessin restent peintes, chacune de sa couleur, avec la palette.
editeur_pkg::editeur editeur_dessine(const dessin_pkg::dessin_peint& d, const std::string& nom) {
    // The grid takes the drawing's side and palette before any cell is touched, so the colour
    // indices set below refer to that palette.
    editeur_pkg::editeur e;
    e.initialiser(d.cote, nom);
    e.obtenir_grille()->definir_palette(d.palette);
    // Both axes run from 1 to cote inclusive, matching the 1-based coordinates of dessin_peint.
    for (int x = 1; x <= d.cote; ++x) {
        for (int y = 1; y <= d.cote; ++y) {
            const auto c = e.obtenir_grille()->rend_case({x, y});
            // Cells outside the drawing are freed. Painted ones take their palette index, which is
            // 0 for a black-and-white drawing.
            if (!d.peinte(x, y)) c->liberer();
            else c->colorer(d.couleur(x, y));
        }
    }
    // Returned by value, so executer can build a fresh, untouched grid for each --unique attempt.
    return e;
}

// Le verdict vient de la preuve par groupes du générateur : le solveur seul, qui explore le produit
// des hésitations de toutes les régions, n'en viendrait pas à bout sur les grandes grilles difficiles.
void ecrire_bilan(const grille_pkg::grille& g, const dessin_pkg::dessin_peint& d, std::ostream& erreurs) {
    // The proof runs group by group, with a node budget of NOEUDS_PAR_GROUPE for each group. A
    // false result means only "not proved", not "several solutions".
    const bool unique = unicite_pkg::prouver_unique(solveur_pkg::depuis_grille(g), unicite_pkg::NOEUDS_PAR_GROUPE);
    const auto chemins = bilan_pkg::routes(g);
    const auto b = bilan_pkg::faire_bilan(chemins);
    // Written to the error stream so that the standard output carries only the XML. Shares are
    // rounded to whole percents, and the average length to two decimals: 3.456 gives round(345.6)
    // / 100 = 3.46.
    erreurs << "chemins : " << b.chemins << ", cases seules : " << std::lround(100 * b.part_cases_seules)
            << " % (hors cases isolées : " << std::lround(100 * bilan_pkg::part_cases_seules_evitables(chemins, d))
            << " %), longueur moyenne : " << std::round(b.longueur_moyenne * 100) / 100 << ", solveur : " << (unique ? "solution unique" : "unicité non prouvée") << '\n';
}

// Un nombre décimal par ligne, lu en simple précision, entre 0 et 1 ; les lignes vides sont sautées.
std::vector<float> lire_aleas(const std::string& fichier) {
    // The file is read whole with a size cap. A refused read is turned into a refus that names the
    // file's role.
    std::istringstream flux;
    try {
        flux.str(lecture_fichier_pkg::lire_fichier(fichier, lecture_fichier_pkg::TAILLE_MAX_TEXTE));
    } catch (const lecture_fichier_pkg::ERREUR_LECTURE_REFUSEE& e) {
        throw refus(e.detail() + " (fichier des nombres aléatoires)");
    }
    std::vector<float> valeurs;
    std::string ligne;
    // numero counts blank lines too, so messages point at the real line of the file.
    for (int numero = 1; std::getline(flux, ligne); ++numero) {
        // Spaces, tabs and carriage returns are trimmed at both ends, so files with CRLF line
        // endings parse. A line that holds only these characters is skipped.
        const auto debut = ligne.find_first_not_of(" \t\r");
        if (debut == std::string::npos) continue;
        const auto fin_utile = ligne.find_last_not_of(" \t\r") + 1;
        float u = 0.0f;
        // from_chars for float does not depend on the locale: the decimal separator is always a
        // dot.
        const auto [fin, code] = std::from_chars(ligne.data() + debut, ligne.data() + fin_utile, u);
        if (code != std::errc() || fin != ligne.data() + fin_utile) {
            throw refus(fichier + " ligne " + std::to_string(numero) + " : \"" + fichier_xml_pkg::extrait(ligne) + "\" n'est pas un nombre");
        }
        // Written as a negation so that "nan", which from_chars parses, also fails: every
        // comparison with NaN is false.
        if (!(u >= 0.0f && u <= 1.0f)) {
            throw refus(fichier + " ligne " + std::to_string(numero) + " : " + fichier_xml_pkg::extrait(ligne) + " n'est pas entre 0 et 1");
        }
        valeurs.push_back(u);
    }
    // An empty list is refused here, so the sequence source is never built without numbers.
    if (valeurs.empty()) throw refus(fichier + " : aucun nombre aléatoire");
    return valeurs;
}

}  // namespace

// Returns 0 on success, 4 when --unique found no grid with a single solution (the best one is
// still written), CODE_ECRITURE_IMPOSSIBLE when the output cannot be written, and 2 for every
// other refusal.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs) {
    try {
        const options o = lire_options(arguments);
        // The output target is checked before any generation, so a refused path fails at once
        // rather than after a long computation.
        if (o.sortie) fichier_xml_pkg::cible_ecriture(*o.sortie);  // une cible refusée l'est avant le calcul
        const dessin_pkg::dessin_peint d = lecture_dessin_pkg::lire(o.image, lire_couleurs(o.couleurs));
        // Sans case peinte, la grille écrite n'aurait aucun chemin et ne se chargerait pas.
        if (std::find(d.cases.begin(), d.cases.end(), true) == d.cases.end()) {
            // std::find over the vector<bool> finds the first painted cell. If there is none, the
            // run stops.
            throw refus(o.image + " : aucune case peinte, rien à générer");
        }
        // With --aleas the numbers come from the file, in order, so a run can be repeated exactly.
        // Without it they come from the clock.
        std::unique_ptr<aleatoire_pkg::source_uniforme> source;
        if (o.aleas) source = std::make_unique<aleatoire_pkg::source_suite>(lire_aleas(*o.aleas));
        else source = std::make_unique<aleatoire_pkg::source_horloge>();

        // The default name is the image's stem: "dessins/chat.png" gives "chat".
        const std::string nom = o.nom.value_or(std::filesystem::path(o.image).stem().string());
        const int essais = lire_essais(o.essais);
        int code = 0;
        editeur_pkg::editeur e = editeur_dessine(d, nom);
        if (o.conception) {
            // The designed paths are laid on the grid that editeur_dessine prepared, then judged
            // by ecrire_bilan.
            conception_pkg::poser_chemins(*e.obtenir_grille(), conception_pkg::concevoir(d, o.complexite, *source), d);
            ecrire_bilan(*e.obtenir_grille(), d, erreurs);
        } else if (o.unique) {
            // Nouvelle génération avec les nombres suivants, jusqu'à une grille à solution unique ; la
            // meilleure tentative (le moins de solutions) est écrite si aucune n'y parvient.
            std::optional<editeur_pkg::editeur> meilleure;
            // The initial value of moins is never compared, because the first attempt always
            // becomes meilleure.
            int moins = 0, essai = 1;
            for (; essai <= essais; ++essai) {
                editeur_pkg::editeur tentative = editeur_dessine(d, nom);
                // Each attempt draws the next numbers from the same source, so the attempts differ
                // while staying reproducible with --aleas.
                tentative.generation_des_chemins(o.complexite, tentative.obtenir_grille(), *source);
                const auto r = solveur_pkg::resoudre(solveur_pkg::depuis_grille(*tentative.obtenir_grille()));
                // A solve that gives up counts as 3, ranking it below any attempt with one or two
                // solutions.
                const int n = r.abandon ? 3 : r.nombre_solutions;
                // The strict < keeps the earliest attempt among equal counts. The comma operator
                // makes both assignments part of the if.
                if (!meilleure || n < moins) meilleure = tentative, moins = n;
                if (n == 1) break;
            }
            // meilleure is always set here, since essais is at least 1 and the first attempt
            // always fills it.
            e = *meilleure;
            // The loop leaves essai at essais + 1 when no attempt succeeds, hence the min. With 50
            // attempts and success at the 7th, it prints 7; with none, it prints 50.
            erreurs << "essais : " << std::min(essai, essais) << (moins == 1 ? "" : ", aucune grille à solution unique") << '\n';
            if (moins != 1) code = 4;
        } else {
            e.generation_des_chemins(o.complexite, e.obtenir_grille(), *source);
        }

        // The document owns the nodes that grille_libre_xml builds, and it must live until the
        // text is printed.
        pugi::xml_document document;
        const std::string texte = fichier_xml_pkg::imprimer(e.grille_libre_xml(document));
        if (o.sortie) fichier_xml_pkg::ecrire_fichier(*o.sortie, texte);
        else sortie << texte;
        return code;
    } catch (const fichier_xml_pkg::ERREUR_ECRITURE_FICHIER& r) {
        erreurs << r.what() << '\n';
        return sortie_verifiee::CODE_ECRITURE_IMPOSSIBLE;
    } catch (const refus& r) {
        erreurs << r.what() << '\n';
    } catch (const lecture_dessin_pkg::dessin_invalide& r) {
        erreurs << r.what() << '\n';
    } catch (const erreur_pkg::erreur& r) {
        erreurs << r.what() << '\n';
    }
    // Reached by every caught refusal except write failures, which return earlier with their own
    // code.
    return 2;
}

}  // namespace commande_generer
