// Campagne : création des dix niveaux, reprise d'un compte, progression et score.
#include "campagne_pkg.hpp"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "fichier_xml_pkg.hpp"
#include "emplacements_pkg.hpp"

namespace campagne_pkg {

// The level number is appended through image_entier, so the name follows that function's
// formatting.
std::string campagne::nom_niveau(int i) { return "niv" + fichier_xml_pkg::image_entier(i); }

// Throws out_of_range for a number outside 1..10, and also for a slot left empty, which is every
// slot before initialiser_campagne.
niveau_pkg::niveau_ptr campagne::niveau_numero(int i) const {
    if (i < 1 || i > NOMBRE_NIVEAUX || !les_niveaux[static_cast<std::size_t>(i - 1)]) {
        throw std::out_of_range("campagne : niveau hors de 1..10 ou campagne non initialisée");
    }
    return les_niveaux[static_cast<std::size_t>(i - 1)];
}

// A second call throws. Each of the ten levels is built on the campaign's clock and loads its six
// parts before it is stored. The current level is then set to 1.
void campagne::initialiser_campagne() {
    if (est_initialise) throw ERREUR_CAMPAGNE("la campagne est déjà initialisée");
    for (int i = 1; i <= NOMBRE_NIVEAUX; ++i) {
        auto niveau = std::make_shared<niveau_pkg::niveau>();
        niveau->initialiser_niveau(nom_niveau(i), *horloge_);
        niveau->charger_les_six_parties_composant_le_niveau();
        les_niveaux[static_cast<std::size_t>(i - 1)] = niveau;
    }
    numero_courant = 1;
    est_initialise = true;
}

// The directory creation error is ignored on purpose. Levels 1 to 10 only add their files to the
// lot, and nothing is committed here.
void campagne::sauvegarder_dans(const std::string& repertoire, fichier_xml_pkg::lot_ecriture& lot,
                                bool avec_historique) const {
    std::error_code erreur;
    std::filesystem::create_directories(repertoire, erreur);  // un échec se dira à l'écriture du premier fichier
    for (int i = 1; i <= NOMBRE_NIVEAUX; ++i) {
        niveau_numero(i)->sauvegarder_les_six_parties_composant_le_niveau(repertoire, lot, avec_historique);
    }
}

// The lot is validated only after all ten levels have been added, without move history.
void campagne::sauvegarder_campagne() const {
    fichier_xml_pkg::lot_ecriture lot;
    sauvegarder_dans(emplacements_pkg::obtenir_session_joueur(nom_session), lot);
    lot.valider();
}

// Writes only the current part of the current level, with its history, under that part's save file
// name.
void campagne::sauvegarder_partie_courante(const std::string& repertoire) const {
    const niveau_pkg::niveau_ptr niveau = obtenir_niveau_courant();
    const int face = niveau->obtenir_numero_partie_courante();
    niveau->obtenir_partie(face)->sauvegarder_partie_campagne(repertoire, niveau->nom_fichier_sauvegarde(face), true);
}

// Tries all ten levels times six parts. Because of the error_code, a failing exists check counts
// as absent instead of throwing.
bool campagne::sauvegarde_existe() const {
    const std::string repertoire = emplacements_pkg::obtenir_session_joueur(nom_session);
    std::error_code erreur;
    for (int i = 1; i <= NOMBRE_NIVEAUX; ++i) {
        for (int j = 1; j <= niveau_pkg::NOMBRE_PARTIES; ++j) {
            if (std::filesystem::exists(repertoire + niveau_numero(i)->nom_fichier_sauvegarde(j), erreur)) return true;
        }
    }
    return false;
}

void campagne::charger_campagne() { charger_depuis(emplacements_pkg::obtenir_session_joueur(nom_session)); }

// Leftover temporary files are removed before any level is read. The loop then skips finished
// levels; if level 10 is finished, the campaign is marked finished and stays on level 10.
void campagne::charger_depuis(const std::string& repertoire) {
    fichier_xml_pkg::nettoyer_temporaires(repertoire);
    for (int i = 1; i <= NOMBRE_NIVEAUX; ++i) {
        niveau_numero(i)->charger_les_six_parties_composant_le_niveau(repertoire);
    }
    numero_courant = 1;
    while (obtenir_niveau_courant()->est_termine()) {
        if (!est_possible_niveau_superieur()) {
            campagne_finie = true;
            break;
        }
        avancer_niveau();
    }
}

niveau_pkg::niveau_ptr campagne::obtenir_niveau_courant() const { return niveau_numero(numero_courant); }

// Does nothing before initialisation. There is no upper bound here, so callers check
// est_possible_niveau_superieur first.
void campagne::avancer_niveau() {
    if (est_initialise) ++numero_courant;
}

// Adds the scores of the levels before the current one, or of all ten once the campaign is
// finished. With numero_courant 4 and the campaign unfinished, levels 1 to 3 are summed.
int campagne::score_campagne() const {
    if (numero_courant == 1 || !est_initialise) return 0;
    const int dernier = campagne_finie ? NOMBRE_NIVEAUX : numero_courant - 1;
    int total = 0;
    for (int i = 1; i <= dernier; ++i) total += niveau_numero(i)->score_niveau_avec_aide();
    return total;
}

// Numbers above 10 raise the score error. Numbers below 1 reach niveau_numero and raise
// out_of_range there.
int campagne::obtenir_score_du_niveau(int niv) const {
    if (niv > NOMBRE_NIVEAUX) {
        throw ERREUR_SCORE_DU_NIVEAU_NON_EXISTANT("niveau" + fichier_xml_pkg::image_entier(niv));
    }
    return niveau_numero(niv)->score_niveau_avec_aide();
}

}  // namespace campagne_pkg
