// Historique des coups : différence de deux états, annuler et refaire, lecture et écriture avec la partie.
#include <gtest/gtest.h>

#include "grille_libre_pkg.hpp"
#include "historique_pkg.hpp"
#include "outils_modele.hpp"
#include "partie_pkg.hpp"
#include "parties_libres_pkg.hpp"

namespace {

using historique_pkg::coup;
using historique_pkg::historique;
using historique_pkg::route;
using outils_modele::repertoire_temporaire;

// The routes a and a_envers hold the same three cells in opposite order. b and c share no cell
// with a or with each other, and c is a single cell.
const route a{{1, 1}, {2, 1}, {3, 1}};
const route a_envers{{3, 1}, {2, 1}, {1, 1}};
const route b{{1, 3}, {1, 4}};
const route c{{4, 4}};

// Each expected coup is a pair: the paths added, then the paths removed. So going from {a} to {a,
// b} gives {{b}, {}}. The third row expects an empty coup because a set of paths is compared
// without regard to order or direction.
TEST(Historique, LaDifferenceDeDeuxEtatsSeRejoueEtSeDefait) {
    const struct {
        const char* quoi;
        std::vector<route> avant, apres;
        coup attendu;
    } table[] = {
        {"un chemin posé", {a}, {a, b}, {{b}, {}}},
        {"un chemin retiré", {a, b}, {b}, {{}, {a}}},
        {"l'ordre et le sens ne comptent pas", {b, a}, {a_envers, b}, {}},
        {"l'un remplacé par l'autre", {a, c}, {b, c}, {{b}, {a}}},
    };
    for (const auto& k : table) {
        SCOPED_TRACE(k.quoi);
        const coup d = historique_pkg::difference(k.avant, k.apres);
        EXPECT_EQ(d, k.attendu);
        // Applying the difference to avant must give apres, and applying its inverse to apres must
        // give avant. The comparison uses memes_chemins, so a reversed route still counts as a
        // match.
        EXPECT_TRUE(historique_pkg::memes_chemins(historique_pkg::appliquer(k.avant, d), k.apres));
        EXPECT_TRUE(historique_pkg::memes_chemins(historique_pkg::appliquer(k.apres, historique_pkg::inverse(d)), k.avant));
    }
}

// After three coups and two reculer, only the first coup is done: a_defaire is {a} and a_refaire
// is {b}. After avancer, noting c discards the third coup ({}, {a}), which could still be redone.
// That leaves {a}, {b}, {c}, with nothing to redo.
TEST(Historique, UnCoupNeufOublieCeQuiPouvaitSeRefaire) {
    historique h;
    EXPECT_EQ(h.a_defaire(), nullptr);
    h.noter({});
    EXPECT_TRUE(h.vide()) << "un coup vide n'est pas noté";
    h.noter({{a}, {}});
    h.noter({{b}, {}});
    h.noter({{}, {a}});
    h.reculer();
    h.reculer();
    EXPECT_EQ(*h.a_defaire(), (coup{{a}, {}}));
    EXPECT_EQ(*h.a_refaire(), (coup{{b}, {}}));
    h.avancer();
    EXPECT_EQ(*h.a_defaire(), (coup{{b}, {}}));
    h.noter({{c}, {}});
    EXPECT_EQ(h.taille(), 3u);
    EXPECT_EQ(h.a_refaire(), nullptr);
    // faits goes from 3 to 0 in three steps, so the fourth reculer must leave it at 0.
    h.reculer();
    h.reculer();
    h.reculer();
    h.reculer();  // au-delà du premier : rien
    EXPECT_EQ(h.faits(), 0u);
    EXPECT_EQ(h.a_defaire(), nullptr);
}

TEST(Historique, SEcritEtSeRelitOuEstRefuse) {
    historique h;
    h.noter({{a}, {}});
    h.noter({{b}, {a_envers}});
    // One of the two coups stays done, so reading back must restore both taille 2 and faits 1,
    // with the second coup as the next to redo.
    h.reculer();
    pugi::xml_document document;
    pugi::xml_node racine = document.append_child("partie");
    h.ecrire(racine);
    // The second argument is 4 here and for every refused text below; the first refused text uses
    // x=5.
    const historique relu = historique::lire(racine, 4);
    EXPECT_EQ(relu.taille(), 2u);
    EXPECT_EQ(relu.faits(), 1u);
    EXPECT_EQ(*relu.a_refaire(), (coup{{b}, {a_envers}}));

    // An empty history adds no child under the root, and reading a root that has no historique
    // element gives an empty history.
    pugi::xml_document vide;
    historique().ecrire(vide.append_child("partie"));
    EXPECT_FALSE(vide.document_element().first_child()) << "un historique vide n'écrit rien";
    EXPECT_TRUE(historique::lire(vide.document_element(), 4).vide());

    // Each text breaks one thing: a coordinate of 5, faits 2 with a single coup, an empty coup, an
    // empty pose, an unknown tour element, or no faits attribute.
    const char* refuses[] = {
        "<partie><historique faits=\" 1\"><coup><pose><coordonnees x=\" 5\" y=\" 1\"/></pose></coup></historique></partie>",
        "<partie><historique faits=\" 2\"><coup><pose><coordonnees x=\" 1\" y=\" 1\"/></pose></coup></historique></partie>",
        "<partie><historique faits=\" 0\"><coup/></historique></partie>",
        "<partie><historique faits=\" 0\"><coup><pose/></coup></historique></partie>",
        "<partie><historique faits=\" 0\"><tour/></historique></partie>",
        "<partie><historique><coup><retrait><coordonnees x=\" 1\" y=\" 1\"/></retrait></coup></historique></partie>",
    };
    for (const char* texte : refuses) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(texte));
        EXPECT_ANY_THROW(historique::lire(d.document_element(), 4)) << texte;
    }
}

// L'historique suit la progression du jeu libre ; un historique abîmé est oublié, les chemins restent. La sauvegarde
// d'une partie de campagne ne l'écrit que pour la reprise.
TEST(Historique, GardeAvecLaPartieOuOublieSIlEstAbime) {
    repertoire_temporaire rep;
    rep.ecrire("grilles/essai.xml", outils_modele::grille_essai_4x4);
    // The directory for free-play saves is created first so that sauvegarder_progression has
    // somewhere to write.
    std::filesystem::create_directory(emplacements_pkg::repertoire_parties_libres());
    const std::string grilles = emplacements_pkg::repertoire_grilles();
    const std::string chemin = parties_libres_pkg::chemin_progression(grilles, "essai.xml");

    grille_libre_pkg::grille_libre libre;
    libre.initialiser(grilles, "essai.xml");
    libre.obtenir_historique().noter({{a}, {}});
    // The progression saved with one noted coup must come back with that coup in a fresh
    // grille_libre.
    libre.sauvegarder_progression(chemin);
    grille_libre_pkg::grille_libre reprise;
    reprise.initialiser(grilles, "essai.xml");
    reprise.reprendre_progression(chemin);
    EXPECT_EQ(reprise.obtenir_historique().taille(), 1u);

    std::string texte = repertoire_temporaire::lire(chemin);
    // The 10 characters of faits=" 1" become faits=" 9", which claims more done coups than the
    // single one stored.
    texte.replace(texte.find("faits=\" 1\""), 10, "faits=\" 9\"");
    rep.ecrire(chemin, texte);
    // The unreadable-history notice goes to standard output, so it is captured to check its text.
    testing::internal::CaptureStdout();
    reprise.reprendre_progression(chemin);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Historique illisible"), std::string::npos);
    EXPECT_TRUE(reprise.obtenir_historique().vide());

    partie_pkg::partie p;
    auto g = outils_modele::grille_avec(4, {{1, 1, 3}, {3, 1, 3}});
    auto solution = std::make_shared<grille_pkg::chemin>();
    // The solution path starts at (1,1) and moves right twice, giving the same cells as route a.
    solution->initialiser(*g, g->rend_case({1, 1}));
    solution->avancer(grille_pkg::direction::droite);
    solution->avancer(grille_pkg::direction::droite);
    g->ajouter_chemin_solution(solution);
    g->liberer_cases();
    p.initialiser(g);
    // sans.xml is written before any coup is noted. compte.xml is written after one is noted but
    // without the true flag, so the two files must be identical: the history is written only when
    // asked for.
    p.sauvegarder_partie_campagne("", "sans.xml");
    p.obtenir_historique().noter({{a}, {}});
    p.sauvegarder_partie_campagne("", "avec_historique.xml", true);
    p.sauvegarder_partie_campagne("", "compte.xml");
    EXPECT_EQ(repertoire_temporaire::lire("compte.xml"), repertoire_temporaire::lire("sans.xml"))
        << "la sauvegarde du compte s'écrit comme avant";
    partie_pkg::partie relue;
    relue.charger_partie_campagne("", "avec_historique.xml");
    EXPECT_EQ(relue.obtenir_historique().taille(), 1u);
}

}  // namespace
