// Réglages du joueur : un élément « reglages » dont chaque réglage est un attribut entier.
#include "reglages_pkg.hpp"

#include <filesystem>
#include <iostream>
#include <utility>

#include "erreur_pkg.hpp"
#include "fichier_xml_pkg.hpp"

namespace reglages_pkg {

reglages::reglages(std::string chemin) : chemin_(std::move(chemin)) {
    std::error_code absent;
    // With no file, or a failed check, the defaults stay, refus_ stays empty and nothing is
    // written.
    if (!std::filesystem::exists(chemin_, absent)) return;
    try {
        const pugi::xml_document document = fichier_xml_pkg::analyser(chemin_);
        const pugi::xml_node racine = document.child("reglages");
        if (!racine) throw fichier_xml_pkg::ERREUR_FICHIER_ILLISIBLE(chemin_ + " : pas d'élément reglages");
        const auto lire = [&](const char* nom, bool defaut) {
            // Each attribute is optional and read as an integer bounded to 0..1. A missing
            // attribute keeps the member's current default, and 1 means on.
            return fichier_xml_pkg::lire_entier_facultatif(racine, nom, 0, 1).value_or(defaut ? 1 : 0) == 1;
        };
        // Tout est lu avant d'être gardé : un fichier abîmé donne les valeurs par défaut, toutes.
        const bool premiers_pas = lire("premiers_pas", premiers_pas_);
        const bool musique = lire("musique", musique_);
        const bool bruitages = lire("bruitages", bruitages_);
        const bool plein_ecran = lire("plein_ecran", plein_ecran_);
        const bool daltonisme = lire("daltonisme", daltonisme_);
        // The members are assigned only after all five reads succeed. A throw partway through
        // therefore leaves every default in place, not a mix.
        premiers_pas_ = premiers_pas;
        musique_ = musique;
        bruitages_ = bruitages;
        plein_ecran_ = plein_ecran;
        daltonisme_ = daltonisme;
    } catch (const erreur_pkg::erreur& e) {
        // The cause is kept so refus() can report it later.
        refus_ = e.what();
        std::cout << "Réglages refusés, valeurs par défaut : " << e.what() << std::endl;
    }
}

void reglages::modifier(bool& reglage, bool oui) {
    // An unchanged value causes no disk write.
    if (reglage == oui) return;
    reglage = oui;
    ecrire();
}

// All five settings are rewritten each time, so the file always holds the full set. A failed save
// is only printed, and the value in memory stays for the session.
void reglages::ecrire() const {
    pugi::xml_document document;
    pugi::xml_node racine = document.append_child("reglages");
    fichier_xml_pkg::ecrire_entier(racine, "premiers_pas", premiers_pas_ ? 1 : 0);
    fichier_xml_pkg::ecrire_entier(racine, "musique", musique_ ? 1 : 0);
    fichier_xml_pkg::ecrire_entier(racine, "bruitages", bruitages_ ? 1 : 0);
    fichier_xml_pkg::ecrire_entier(racine, "plein_ecran", plein_ecran_ ? 1 : 0);
    fichier_xml_pkg::ecrire_entier(racine, "daltonisme", daltonisme_ ? 1 : 0);
    try {
        fichier_xml_pkg::sauvegarder(racine, chemin_);
    } catch (const erreur_pkg::erreur& e) {
        std::cout << "Réglages non enregistrés : " << e.what() << std::endl;
    }
}

}  // namespace reglages_pkg
