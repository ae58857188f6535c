// Reprise d'une campagne : les fichiers de sauvegarde dans un dossier à part, et la face dans position.xml.
#include "reprise_campagne_pkg.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "emplacements_pkg.hpp"
#include "fichier_xml_pkg.hpp"

namespace reprise_campagne_pkg {

namespace {
constexpr const char* fichier_position = "position.xml";

std::string document_position(const campagne_pkg::campagne& c) {
    pugi::xml_document document;
    pugi::xml_node racine = document.append_child("reprise");
    // Un niveau qui n'a pas encore de face courante commence sur la première.
    fichier_xml_pkg::ecrire_entier(racine, "face",
                                   std::max(1, c.obtenir_niveau_courant()->obtenir_numero_partie_courante()));
    return fichier_xml_pkg::imprimer(racine);
}
}  // namespace

std::string repertoire(const std::string& compte) {
    return emplacements_pkg::obtenir_session_joueur(compte) + "reprise/";
}

void ecrire_tout(const campagne_pkg::campagne& c) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::path(repertoire(c.obtenir_nom())).parent_path();
    const fs::path neuf = dossier.string() + ".nouvelle";
    // La nouvelle reprise s'écrit à côté : un disque qui la refuse laisse l'ancienne entière.
    std::error_code erreur;
    fs::remove_all(neuf, erreur);
    try {
        fichier_xml_pkg::lot_ecriture lot;
        c.sauvegarder_dans(neuf.string() + "/", lot, true);
        lot.ecrire((neuf / fichier_position).string(), document_position(c));
        lot.valider();
    } catch (const erreur_pkg::erreur&) {
        fs::remove_all(neuf, erreur);
        throw;
    }
    // L'ancienne cède la place, sa position d'abord : une reprise qui a la sienne est toujours entière, et un arrêt
    // ici laisse une reprise refusée, que la sauvegarde du compte remplace.
    fs::remove(dossier / fichier_position, erreur);
    if (!erreur) fs::remove_all(dossier, erreur);
    if (!erreur) fs::rename(neuf, dossier, erreur);
    if (erreur) {
        throw fichier_xml_pkg::ERREUR_ECRITURE_FICHIER("impossible de remplacer " + dossier.string() + " (" +
                                                       erreur.message() + ")");
    }
    fichier_xml_pkg::synchroniser_repertoire(dossier.string());  // le compte, où la reprise a été renommée
}

void ecrire_coup(const campagne_pkg::campagne& c) { c.sauvegarder_partie_courante(repertoire(c.obtenir_nom())); }

void ecrire_face(const campagne_pkg::campagne& c) {
    fichier_xml_pkg::ecrire_fichier(repertoire(c.obtenir_nom()) + fichier_position, document_position(c));
}

bool existe(const std::string& compte) {
    std::error_code erreur;
    return std::filesystem::is_directory(repertoire(compte), erreur);
}

void lire(campagne_pkg::campagne& c) {
    const std::string dossier = repertoire(c.obtenir_nom());
    const pugi::xml_document document = fichier_xml_pkg::analyser(dossier + fichier_position);
    const pugi::xml_node racine = document.child("reprise");
    if (!racine) {
        throw fichier_xml_pkg::ERREUR_FICHIER_ILLISIBLE(dossier + fichier_position + " : pas d'élément reprise");
    }
    const auto face = static_cast<int>(fichier_xml_pkg::lire_entier(racine, "face", 1, niveau_pkg::NOMBRE_PARTIES));
    c.charger_depuis(dossier);
    c.obtenir_niveau_courant()->changer_partie_courante(face);
}

}  // namespace reprise_campagne_pkg
