// Historique des coups : différence de deux états, annuler et refaire, lecture et écriture.
#include "historique_pkg.hpp"

#include <algorithm>
#include <set>

#include "fichier_xml_pkg.hpp"

namespace historique_pkg {

namespace {
// Un chemin se retrouve parmi les autres quel que soit le sens où il a été tracé : chacun est rangé sous sa forme
// tracée depuis son plus petit bout. Un ensemble ordonné : chaque coup d'une très grande grille reste en n log n.
route forme(const route& r) {
    // Returns r unchanged when it is empty or its last cell is not less than its first, and
    // reversed otherwise. A path and its reverse therefore get the same form, and only the order
    // of the coordinates decides which direction is kept.
    if (r.empty() || !(r.back() < r.front())) return r;
    return {r.rbegin(), r.rend()};
}

std::set<route> formes(const std::vector<route>& routes) {
    std::set<route> s;
    for (const route& r : routes) s.insert(forme(r));
    return s;
}

// Les chemins de de qui ne sont pas dans sans.
std::vector<route> hors_de(const std::vector<route>& de, const std::set<route>& sans) {
    std::vector<route> reste;
    for (const route& r : de) {
        // The test uses the form, but the path is kept in its own drawn direction, so the result
        // keeps the direction that de had.
        if (!sans.contains(forme(r))) reste.push_back(r);
    }
    return reste;
}

void ecrire_route(pugi::xml_node parent, const char* nom, const route& r) {
    pugi::xml_node noeud = parent.append_child(nom);
    for (const auto& c : r) {
        pugi::xml_node n = noeud.append_child("coordonnees");
        fichier_xml_pkg::ecrire_entier(n, "x", c.x);
        fichier_xml_pkg::ecrire_entier(n, "y", c.y);
    }
}

route lire_route(const pugi::xml_node& noeud, int taille) {
    route r;
    for (const pugi::xml_node& n : noeud.children("coordonnees")) {
        r.push_back({static_cast<int>(fichier_xml_pkg::lire_entier(n, "x", 1, taille)),
                     static_cast<int>(fichier_xml_pkg::lire_entier(n, "y", 1, taille))});
    }
    // Each coordinate is read within 1 to taille. A "pose" or "retrait" element with no cell
    // throws instead of giving an empty route.
    if (r.empty()) throw ERREUR_HISTORIQUE(std::string("élément \"") + noeud.name() + "\" sans case");
    return r;
}
}  // namespace

coup difference(const std::vector<route>& avant, const std::vector<route>& apres) {
    // Paths found in both lists, in either direction, land in neither list. For example, avant {A,
    // B} and apres {B reversed, C} give poses {C} and retires {A}.
    return {hors_de(apres, formes(avant)), hors_de(avant, formes(apres))};
}

std::vector<route> appliquer(const std::vector<route>& avant, const coup& c) {
    // Removal matches by form, so a path in retires removes the stored one whichever way it was
    // drawn. The laid paths go at the end, so the order of the list is not kept.
    std::vector<route> apres = hors_de(avant, formes(c.retires));
    apres.insert(apres.end(), c.poses.begin(), c.poses.end());
    return apres;
}

// Swaps the two lists: applying the inverse removes what c laid and lays again what c removed.
coup inverse(const coup& c) { return {c.retires, c.poses}; }

// Compares sets of forms, so order, direction and duplicates are ignored.
bool memes_chemins(const std::vector<route>& a, const std::vector<route>& b) { return formes(a) == formes(b); }

void historique::noter(coup c) {
    // An empty coup is dropped before truncation, so the coups that could be redone survive it.
    if (c.poses.empty() && c.retires.empty()) return;
    // Forgets the coups that could be redone. With 5 coups and faits_ at 3, coups 4 and 5 go, the
    // new one becomes the 4th, and faits_ becomes 4.
    coups_.resize(faits_);
    coups_.push_back(std::move(c));
    faits_ = coups_.size();
}

void historique::reculer() {
    if (faits_ > 0) --faits_;
}

void historique::avancer() {
    if (faits_ < coups_.size()) ++faits_;
}

void historique::ecrire(pugi::xml_node parent) const {
    // An empty history writes nothing, and lire then finds no element and returns an empty
    // history.
    if (coups_.empty()) return;
    pugi::xml_node noeud = parent.append_child("historique");
    fichier_xml_pkg::ecrire_entier(noeud, "faits", static_cast<std::int64_t>(faits_));
    for (const coup& c : coups_) {
        pugi::xml_node n = noeud.append_child("coup");
        for (const route& r : c.poses) ecrire_route(n, "pose", r);
        // Within each coup, all poses are written before the retraits. lire accepts them mixed but
        // keeps each list in its own order.
        for (const route& r : c.retires) ecrire_route(n, "retrait", r);
    }
}

historique historique::lire(const pugi::xml_node& racine, int taille_grille) {
    historique h;
    const pugi::xml_node noeud = racine.child("historique");
    if (!noeud) return h;
    for (const pugi::xml_node& n : noeud.children()) {
        // Any child other than "coup" rejects the whole history.
        if (std::string(n.name()) != "coup") throw ERREUR_HISTORIQUE(std::string("élément inconnu \"") + n.name() + "\"");
        coup c;
        for (const pugi::xml_node& r : n.children()) {
            const std::string nom = r.name();
            if (nom == "pose") {
                c.poses.push_back(lire_route(r, taille_grille));
            } else if (nom == "retrait") {
                c.retires.push_back(lire_route(r, taille_grille));
            } else {
                throw ERREUR_HISTORIQUE("élément inconnu \"" + nom + "\" dans un coup");
            }
        }
        // A coup with no path is rejected, since noter never records one.
        if (c.poses.empty() && c.retires.empty()) throw ERREUR_HISTORIQUE("coup vide");
        h.coups_.push_back(std::move(c));
    }
    // Read after the coups, so its upper bound is the number of coups actually read, and faits_
    // stays in [0, size].
    h.faits_ = static_cast<std::size_t>(
        fichier_xml_pkg::lire_entier(noeud, "faits", 0, static_cast<std::int64_t>(h.coups_.size())));
    return h;
}

}  // namespace historique_pkg
