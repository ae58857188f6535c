// Réglages du joueur : lus d'un fichier fait main, gardés d'une séance à l'autre, jamais bloquants.
#include <gtest/gtest.h>

#include "outils_modele.hpp"
#include "reglages_pkg.hpp"

namespace {

using outils_modele::repertoire_temporaire;

TEST(Reglages, LusDuFichierOuParDefaut) {
    struct cas {
        const char* nom;
        const char* contenu;  // nul : pas de fichier
        bool premiers_pas;
        bool refuse;
    };
    const cas table[] = {
        {"absent", nullptr, true, false},
        {"éteints", "<reglages premiers_pas=\" 0\"/>", false, false},
        {"allumés", "<reglages premiers_pas=\" 1\"/>", true, false},
        {"sans l'attribut", "<reglages/>", true, false},
        {"hors des bornes", "<reglages premiers_pas=\" 7\"/>", true, true},
        {"autre racine", "<partie premiers_pas=\" 0\"/>", true, true},
        {"XML cassé", "<reglages premiers_pas=", true, true},
    };
    for (const cas& c : table) {
        repertoire_temporaire rep;
        if (c.contenu) repertoire_temporaire::ecrire("reglages.xml", c.contenu);
        const reglages_pkg::reglages r("reglages.xml");
        EXPECT_EQ(r.premiers_pas(), c.premiers_pas) << c.nom;
        EXPECT_EQ(r.refus().has_value(), c.refuse) << c.nom;
    }
}

TEST(Reglages, UnChangementSeGardeEtUnEchecNArreteRien) {
    repertoire_temporaire rep;
    reglages_pkg::reglages r("reglages.xml");
    r.modifier_premiers_pas(false);
    EXPECT_FALSE(reglages_pkg::reglages("reglages.xml").premiers_pas());
    r.modifier_premiers_pas(true);
    EXPECT_TRUE(reglages_pkg::reglages("reglages.xml").premiers_pas());

    // Un dossier qui n'existe pas : le réglage vaut pour la séance.
    reglages_pkg::reglages sans_dossier("absent/reglages.xml");
    EXPECT_NO_THROW(sans_dossier.modifier_premiers_pas(false));
    EXPECT_FALSE(sans_dossier.premiers_pas());
}

}  // namespace
