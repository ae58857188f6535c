// Le générateur de conception lancé à part, sur un fil à lui : qui l'attend continue de vivre (le jeu dessine ses
// images), regarde de temps en temps s'il a fini, et l'arrête quand il n'en veut plus.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "dessin_pkg.hpp"
#include "solveur_pkg.hpp"

namespace conception_a_part_pkg {

class conception_a_part {
public:
    conception_a_part() = default;
    // Une conception en cours est arrêtée, et attendue : son fil ne survit pas à qui l'a lancée.
    ~conception_a_part() { arreter(); }
    conception_a_part(const conception_a_part&) = delete;
    conception_a_part& operator=(const conception_a_part&) = delete;

    // Commence la conception de ce dessin (copié), les nombres aléatoires tirés de l'horloge ; une conception en
    // cours est d'abord arrêtée.
    void lancer(dessin_pkg::dessin_peint d, int complexite);
    bool en_cours() const { return resultat_.valid(); }
    // Sans attendre : rien tant qu'elle cherche ; finie, ses chemins, une seule fois (elle n'est plus en cours).
    std::optional<std::vector<solveur_pkg::route>> prendre();
    // Demande l'arrêt et l'attend ; plus rien n'est en cours.
    void arreter();

private:
    // Déclarée avant le résultat : détruite après lui, elle vit tant que le fil la lit.
    std::unique_ptr<std::atomic<bool>> interruption_;
    std::future<std::vector<solveur_pkg::route>> resultat_;
};

}  // namespace conception_a_part_pkg
