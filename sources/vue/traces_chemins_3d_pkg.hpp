// Les chemins dessinés d'un seul trait sur la grille : une ligne par les centres de leurs cases, pour que deux chemins
// voisins restent distincts ; le chemin en cours a sa couleur, et son compteur « 3 / 5 » près de sa tête. Sur une
// grille en couleurs, chaque chemin prend la couleur de ses terminales.
#pragma once

#include "case_simple_pkg.hpp"
#include "nom_gl_pkg.hpp"
#include "objet_texte_pkg.hpp"
#include "palette_pkg.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace traces_chemins_3d_pkg {

struct trace {
    std::vector<case_simple_pkg::coordonnees> cases;
    bool en_cours = false;
    // Couleur des terminales du chemin ; aucune dans une grille en noir et blanc.
    std::optional<palette_pkg::rgb> teinte;
};

// Le chemin en construction : sa tête, ses cases et le nombre qu'il doit atteindre.
struct compteur {
    case_simple_pkg::coordonnees tete;
    int cases = 0;
    int attendu = 0;
};

class traces {
public:
    void definir(std::vector<trace> t, std::optional<compteur> c);
    // Dans le repère de la grille de ce côté, par-dessus les tuiles ; la texture et la lumière du dessin des tuiles.
    void dessiner_traits(int taille);
    // Le compteur, par-dessus les chiffres : « 3 / 5 », jaune tant qu'il manque des cases, vert quand le compte y est.
    void dessiner_compteur(int taille);

private:
    void compiler_traits(int taille) const;

    std::vector<trace> traces_;
    nom_gl_pkg::liste_gl liste_;
    int taille_liste_ = 0;
    std::optional<compteur> compteur_;
    std::shared_ptr<objet_texte_pkg::texte_affichable> texte_;
};

} // namespace traces_chemins_3d_pkg
