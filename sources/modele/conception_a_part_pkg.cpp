// Le générateur de conception sur un fil à part, interruptible.
#include "conception_a_part_pkg.hpp"

#include <chrono>

#include "aleatoire_pkg.hpp"
#include "conception_pkg.hpp"

namespace conception_a_part_pkg {

void conception_a_part::lancer(dessin_pkg::dessin_peint d, int complexite) {
    arreter();
    interruption_ = std::make_unique<std::atomic<bool>>(false);
    resultat_ = std::async(std::launch::async, [d = std::move(d), complexite, arret = interruption_.get()] {
        aleatoire_pkg::source_horloge alea;
        return conception_pkg::concevoir(d, complexite, alea, arret);
    });
}

std::optional<std::vector<solveur_pkg::route>> conception_a_part::prendre() {
    if (!en_cours() || resultat_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // Une erreur du fil (mémoire épuisée) passe à qui prend le résultat.
    return resultat_.get();
}

void conception_a_part::arreter() {
    if (!en_cours()) return;
    interruption_->store(true);
    try {
        resultat_.get();
    } catch (const std::exception&) {
        // L'arrêt demandé, ou une panne du fil : personne n'attend plus ses chemins.
    }
}

}  // namespace conception_a_part_pkg
