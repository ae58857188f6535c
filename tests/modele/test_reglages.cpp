// Réglages du joueur : lus d'un fichier fait main, gardés d'une séance à l'autre, jamais bloquants.
#include <gtest/gtest.h>

#include "outils_modele.hpp"
#include "reglages_pkg.hpp"

namespace {

using outils_modele::repertoire_temporaire;

// Each row is checked against a freshly built reglages object. With no file, premiers_pas, musique
// and bruitages are on, plein_ecran and daltonisme are off, and there is no refusal.
TEST(Reglages, LusDuFichierOuParDefaut) {
    struct cas {
        const char* nom;
        // A null contenu means no file is written, so the object sees an absent file rather than
        // an empty one.
        const char* contenu;  // nul : pas de fichier
        bool premiers_pas, musique, bruitages, plein_ecran, daltonisme;
        // True when refus() must hold a value. Its content is never checked here.
        bool refuse;
    };
    // Every refused row expects the same five values as the absent row: a bad value, another root
    // or broken XML all fall back to the defaults.
    const cas table[] = {
        {"absent", nullptr, true, true, true, false, false, false},
        {"premiers pas éteints", "<reglages premiers_pas=\" 0\"/>", false, true, true, false, false, false},
        {"tout allumé",
         "<reglages premiers_pas=\" 1\" musique=\" 1\" bruitages=\" 1\" plein_ecran=\" 1\" daltonisme=\" 1\"/>", true,
         true, true, true, true, false},
        {"sons éteints", "<reglages musique=\" 0\" bruitages=\" 0\"/>", true, false, false, false, false, false},
        {"sans attribut", "<reglages/>", true, true, true, false, false, false},
        {"hors des bornes", "<reglages premiers_pas=\" 7\"/>", true, true, true, false, false, true},
        // Un seul attribut abîmé : rien du fichier n'est gardé, pas même ce qui était lisible.
        {"un abîmé parmi d'autres", "<reglages musique=\" 0\" plein_ecran=\"oui\"/>", true, true, true, false, false,
         true},
        {"daltonisme abîmé", "<reglages daltonisme=\" 2\" musique=\" 0\"/>", true, true, true, false, false, true},
        {"autre racine", "<partie premiers_pas=\" 0\"/>", true, true, true, false, false, true},
        {"XML cassé", "<reglages premiers_pas=", true, true, true, false, false, true},
    };
    for (const cas& c : table) {
        // Built inside the loop, so each case starts from its own temporary directory.
        repertoire_temporaire rep;
        if (c.contenu) repertoire_temporaire::ecrire("reglages.xml", c.contenu);
        const reglages_pkg::reglages r("reglages.xml");
        EXPECT_EQ(r.premiers_pas(), c.premiers_pas) << c.nom;
        EXPECT_EQ(r.musique(), c.musique) << c.nom;
        EXPECT_EQ(r.bruitages(), c.bruitages) << c.nom;
        EXPECT_EQ(r.plein_ecran(), c.plein_ecran) << c.nom;
        EXPECT_EQ(r.daltonisme(), c.daltonisme) << c.nom;
        EXPECT_EQ(r.refus().has_value(), c.refuse) << c.nom;
    }
}

TEST(Reglages, UnChangementSeGardeEtUnEchecNArreteRien) {
    repertoire_temporaire rep;
    reglages_pkg::reglages r("reglages.xml");
    r.modifier_premiers_pas(false);
    // Reading through a new object shows the change reached the file, not only r's memory.
    EXPECT_FALSE(reglages_pkg::reglages("reglages.xml").premiers_pas());
    r.modifier_premiers_pas(true);
    EXPECT_TRUE(reglages_pkg::reglages("reglages.xml").premiers_pas());

    // Chaque réglage se garde sans toucher aux autres.
    r.modifier_musique(false);
    // Three writes in a row. The relu checks below show that each write kept the earlier ones:
    // premiers_pas is still true from the second change, and bruitages keeps its default.
    r.modifier_plein_ecran(true);
    r.modifier_daltonisme(true);
    const reglages_pkg::reglages relu("reglages.xml");
    EXPECT_TRUE(relu.daltonisme());
    EXPECT_FALSE(relu.musique());
    EXPECT_TRUE(relu.bruitages());
    EXPECT_TRUE(relu.plein_ecran());
    EXPECT_TRUE(relu.premiers_pas());

    // Un dossier qui n'existe pas : le réglage vaut pour la séance.
    reglages_pkg::reglages sans_dossier("absent/reglages.xml");
    // The write cannot reach a file under a missing directory. It must not throw, and the
    // in-memory value still changes.
    EXPECT_NO_THROW(sans_dossier.modifier_premiers_pas(false));
    EXPECT_FALSE(sans_dossier.premiers_pas());
}

}  // namespace
