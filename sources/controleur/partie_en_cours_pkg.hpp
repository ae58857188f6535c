// Partie en cours : ce que le jeu libre et la campagne font de la même façon pendant qu'on joue une grille. Le cœur de
// jeu, ses récepteurs (événements de la grille, souris, clavier), ses bruitages et les coups.
#pragma once

#include "bandeau_message_3d.hpp"
#include "chaine_recepteurs_pkg.hpp"
#include "coeur_jeu_pkg.hpp"
#include "echelle_indices_pkg.hpp"
#include "groupe_recepteurs_pkg.hpp"
#include "jeu_sur_grille_pkg.hpp"
#include "mode_pkg.hpp"
#include "objet_3d_pkg.hpp"
#include "recepteur_souris_pkg.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace partie_en_cours_pkg {

// Ce que chaque mode fait à sa façon pendant une partie : ce qui suit un coup, ses touches et ses actions à lui, son
// écran.
class regles_du_mode {
public:
    virtual ~regles_du_mode() = default;
    // Après chaque coup, ses bruitages déjà demandés : la progression du jeu libre, le chronomètre de la campagne.
    virtual void apres_coup(const coeur_jeu_pkg::compte_rendu& r) = 0;
    // Juste avant une demande d'aide.
    virtual void avant_aide() {}
    // Ses touches et ses événements nommés ; faux pour ce qu'il ne prend pas, qui passe alors plus loin.
    virtual bool touche(std::int32_t symbole) = 0;
    virtual bool action(const evenement_pkg::evenement& evenement) = 0;
    virtual void changer_vue() = 0;
    virtual void basculer_page_aide() = 0;
    virtual void basculer_dock() = 0;
    // Ce que montre le maître du jeu : des cases marquées sur la grille jouée (elles remplacent les précédentes), et
    // ses phrases dans le bandeau de l'écran (nul sans écran).
    virtual void marquer(const std::vector<echelle_indices_pkg::case_marquee>& cases) = 0;
    virtual bandeau_message_3d::bandeau_message_affichable* bandeau() = 0;
};

class partie_en_cours {
public:
    partie_en_cours(regles_du_mode& regles, chaine_recepteurs_pkg::chaine_recepteurs& chaine,
                    const mode_pkg::services& s);
    partie_en_cours(const partie_en_cours&) = delete;
    partie_en_cours& operator=(const partie_en_cours&) = delete;

    // Un cœur neuf sur cette grille et ce crédit d'aide, qui doivent vivre tant qu'il sert ; le précédent est oublié.
    // premiere_grille : la première de la campagne ou la plus petite grille libre, où se font les premiers pas guidés
    // tant que les réglages les demandent.
    void commencer(jeu_sur_grille_pkg::jeu_sur_grille& jeu, coeur_jeu_pkg::compte_aide& aide,
                   coeur_jeu_pkg::politique regles = {}, bool premiere_grille = false);
    // Plus de partie : le cœur est oublié et les récepteurs quittent la chaîne.
    void arreter();
    coeur_jeu_pkg::etat obtenir_etat() const {
        return coeur_ ? coeur_->obtenir_etat() : coeur_jeu_pkg::etat::RECHERCHE;
    }

    // Ses récepteurs en tête de la chaîne du mode, la souris sur cet écran (les événements nommés d'abord, pour la
    // molette et le bouton du milieu, puis la souris, le clavier en dernier) ; ou hors d'elle.
    void activer(objet_3d_pkg::classe_objet_affichable ecran);
    void desactiver();
    bool est_actif() const { return recepteurs_.est_actif(); }
    bool est_guidee() const { return guidee_; }

    // Les coups : chacun ne fait rien sans partie commencée.
    void deplacer(grille_pkg::direction d);
    // Un saut de la souris pendant la construction d'un chemin n'est pas un coup : rien ne se passe.
    void deplacer_vers(const case_simple_pkg::coordonnees& c);
    // Bouton gauche appuyé sur un chiffre libre : le chemin commence aussitôt.
    void appuyer();
    // Bouton tenu, le pointeur entre dans une case : le chemin la suit case par case (un geste plus rapide que les
    // images ne laisse pas de trou), jusqu'au premier pas refusé ; sans chemin, le curseur y va.
    void glisser(const case_simple_pkg::coordonnees& c);
    void valider();
    void supprimer();
    void annuler();
    void utiliser_aide();
    void modifier_points_aide(int add);
    // Défait le dernier coup de l'historique de la grille (en_arriere), ou rejoue le dernier défait, comme le joueur
    // l'aurait fait à la main : les points et le crédit d'aide suivent. L'aide dépensée n'est pas un coup : ni rendue,
    // ni cachée. Un coup que la grille refuse de défaire (grille finie) est dit, et l'historique reste où il était.
    void parcourir_historique(bool en_arriere);

    // Le maître du jeu, gratuit ou payant selon la politique du cœur : les chemins faux, un cran de plus sur
    // l'échelle d'indices, les chemins possibles du chiffre sous le curseur. Un déplacement quitte l'échelle, un coup
    // qui change la grille l'efface.
    void verifier();
    void indice();
    void pourquoi();
    // Échap retire d'abord ce que le joueur a demandé au maître du jeu ; faux quand il ne montrait rien (les marques
    // d'un pas guidé restent : Échap quitte alors la grille comme d'habitude).
    bool retirer_conseil();

private:
    // Molette et bouton du milieu pour l'aide, souris qui entre dans une case, boutons de la grille et des panneaux ;
    // le reste est offert au mode.
    class recepteur_grille : public recepteur_pkg::recepteur {
    public:
        explicit recepteur_grille(partie_en_cours& p) : partie_(p) {}
        bool accepter(evenement_pkg::evenement& evenement) override;

    private:
        partie_en_cours& partie_;
    };
    // Flèches, Espace, retour arrière, points d'aide, zoom, dock, page d'aide ; le reste est offert au mode.
    class recepteur_clavier : public recepteur_pkg::recepteur {
    public:
        explicit recepteur_clavier(partie_en_cours& p) : partie_(p) {}
        bool accepter(evenement_pkg::evenement& evenement) override;

    private:
        partie_en_cours& partie_;
    };

    void jouer(const coeur_jeu_pkg::compte_rendu& r);
    std::vector<solveur_pkg::route> chemins() const;
    // Un conseil passe avec le bandeau, une alerte aussi mais en rouge ; le pas d'un guide reste jusqu'à la prochaine
    // touche, et ne cache pas un refus ou une panne que le joueur doit lire.
    enum class ton : std::uint8_t { conseil, alerte, guide };
    void dire(const std::string& phrase, ton t);
    void montrer(const echelle_indices_pkg::conseil& c);
    // Au bilan de la grille (jeu libre), que le mode enregistre.
    void compter_conseil();
    void remarquer();
    // Premiers pas : le pourquoi de la prochaine déduction, jusqu'à la prochaine touche ; après le troisième chemin
    // validé, le guide s'arrête pour de bon (les réglages l'éteignent).
    void guider();
    void apres_chemin_guide();
    // Toute touche retire la phrase d'un pas guidé, puis fait ce qu'elle fait.
    void touche_pendant_le_guide();

    regles_du_mode& regles_;
    reglages_pkg::reglages& reglages_;
    jeu_sur_grille_pkg::jeu_sur_grille* jeu_ = nullptr;
    // Les chemins validés après le dernier coup, d'où l'historique tire chaque coup nouveau ; pas pendant qu'il
    // rejoue les siens.
    std::vector<solveur_pkg::route> routes_;
    bool rejoue_ = false;
    // Bâtie avec la partie, qui commence à part la preuve d'unicité de sa grille.
    std::optional<echelle_indices_pkg::echelle> echelle_;
    bool guidee_ = false;
    bool phrase_guidee_ = false;
    bool conseil_demande_ = false;
    int chemins_guides_ = 0;
    coeur_jeu_pkg::compte_aide* aide_ = nullptr;
    std::optional<coeur_jeu_pkg::coeur> coeur_;
    recepteur_grille grille_{*this};
    recepteur_souris_pkg::recepteur_souris souris_;
    recepteur_clavier clavier_{*this};
    groupe_recepteurs_pkg::groupe_recepteurs recepteurs_;
};

} // namespace partie_en_cours_pkg
