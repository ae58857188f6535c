// Historique des coups d'une partie, pour annuler et refaire sans limite. Un coup retient les chemins qu'il a posés et
// ceux qu'il a retirés : l'annuler, c'est retirer les uns et reposer les autres, comme le joueur l'aurait fait.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "case_simple_pkg.hpp"
#include "erreur_pkg.hpp"

namespace historique_pkg {

DECLARER_ERREUR(ERREUR_HISTORIQUE, "HISTORIQUE_PKG.ERREUR_HISTORIQUE");

using route = std::vector<case_simple_pkg::coordonnees>;

struct coup {
    std::vector<route> poses;
    std::vector<route> retires;
    bool operator==(const coup&) const = default;
};

// Le coup qui mène des chemins avant à ceux d'après (un chemin se reconnaît dans un sens comme dans l'autre).
coup difference(const std::vector<route>& avant, const std::vector<route>& apres);
// Les chemins après ce coup ; le coup qui le défait.
std::vector<route> appliquer(const std::vector<route>& avant, const coup& c);
coup inverse(const coup& c);
// Le même ensemble de chemins, quels que soient leur ordre et leur sens.
bool memes_chemins(const std::vector<route>& a, const std::vector<route>& b);

class historique {
public:
    // Un coup neuf ; ceux qui pouvaient se refaire sont oubliés. Un coup vide n'est pas noté.
    void noter(coup c);
    // Le coup que la prochaine annulation défera, ou nul.
    const coup* a_defaire() const { return faits_ > 0 ? &coups_[faits_ - 1] : nullptr; }
    // Le coup que le prochain « refaire » rejouera, ou nul.
    const coup* a_refaire() const { return faits_ < coups_.size() ? &coups_[faits_] : nullptr; }
    // Après avoir défait a_defaire, ou rejoué a_refaire.
    void reculer();
    void avancer();
    bool vide() const { return coups_.empty(); }
    std::size_t taille() const { return coups_.size(); }
    std::size_t faits() const { return faits_; }

    // Sous un élément "historique" ajouté à parent ; rien pour un historique vide.
    void ecrire(pugi::xml_node parent) const;
    // L'élément "historique" de racine, absent pour un historique vide. ERREUR_HISTORIQUE (ou une erreur de lecture
    // d'entier) si une case sort d'une grille de ce côté ou si le compte des coups faits est faux.
    static historique lire(const pugi::xml_node& racine, int taille_grille);

private:
    std::vector<coup> coups_;
    std::size_t faits_ = 0;  // les coups_[0, faits_) sont faits
};

}  // namespace historique_pkg
