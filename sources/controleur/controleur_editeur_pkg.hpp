// Mode éditeur : trois questions sur l'écran d'accueil, puis le dessin d'une grille, sa génération et sa sauvegarde
// parmi les grilles personnelles.
#pragma once

#include "accueil_editeur_3d_pkg.hpp"
#include "case_simple_pkg.hpp"
#include "conception_a_part_pkg.hpp"
#include "editeur_3d_pkg.hpp"
#include "editeur_pkg.hpp"
#include "grille_pkg.hpp"
#include "groupe_recepteurs_pkg.hpp"
#include "mode_pkg.hpp"
#include "interface_editeur_droite_pkg.hpp"
#include "objet_3d_pkg.hpp"
#include "recepteur_souris_pkg.hpp"
#include "recepteurs_ecriture_pkg.hpp"
#include "recepteurs_editeur_pkg.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controleur_editeur_pkg {

using accueil_editeur_3d_pkg::demande_info;
using case_simple_pkg::coordonnees;
using interface_editeur_droite_pkg::sauvegarde;
using interface_editeur_droite_pkg::verdict;

// Bornes des réponses de l'écran d'accueil.
inline constexpr int taille_min = 2;
inline constexpr int taille_max = 42;
inline constexpr int complexite_min = 4;
inline constexpr int complexite_max = 14;
inline constexpr std::size_t nom_max = 15;  // en caractères

// Ce que le solveur dit d'une grille générée, en 0,1 s au plus : au-delà, l'unicité reste non prouvée.
verdict juger_unicite(const grille_pkg::grille& g);

// Le temps laissé au générateur de conception : le dessin attend, sans que l'image se fige.
inline constexpr auto duree_soignee = std::chrono::seconds(20);

// Tout ce que le mode tient : les réponses, l'écran d'accueil, la grille éditée, son écran et ses récepteurs.
class controleur_editeur final : public mode_pkg::mode {
public:
    explicit controleur_editeur(const mode_pkg::services& s);
    controleur_editeur(const controleur_editeur&) = delete;
    controleur_editeur& operator=(const controleur_editeur&) = delete;

    // Les questions tant qu'elles ne sont pas toutes répondues, puis la grille en cours, dans la phase où on l'a
    // laissée.
    void entrer() override;
    // Retire de la chaîne tout ce que le mode y a mis ; la grille en cours reste.
    void sortir() override;
    void tic() override;
    void dessiner() override;
    objet_3d_pkg::delai_image delai_prochaine_image() const override;

    // La grille en cours est abandonnée et les questions reviennent.
    void recommencer();
    // Le texte que la touche qui vient de rouvrir les questions écrira : il n'ira pas dans la saisie neuve. Toute
    // autre touche l'oublie.
    void ignorer_texte_de_la_touche(const std::string& texte) { texte_a_ignorer_ = texte; }
    // Vrai si ce texte saisi est celui à ignorer, qui est alors oublié.
    bool texte_ignore(const evenement_pkg::evenement& e);
    // La grille en cours est abandonnée ; la prochaine visite repart des questions.
    void abandonner();
    void revenir_au_menu();
    // Vrai pendant le dessin, faux une fois la grille générée.
    bool deplacement_possible() const { return !clavier_bloquer_; }
    int obtenir_taille() const { return taille_; }
    int obtenir_complexite() const { return complexite_; }
    const std::string& obtenir_nom() const { return nom_; }

    // Écran d'accueil.
    // La réponse validée : retenue si elle est bonne (la question suivante est posée, ou la grille construite après
    // la dernière), sinon la ligne d'erreur et la saisie vidée.
    void traiter_validation(const std::string& numero);
    // La saisie abandonnée : la question précédente, ou le menu depuis la première.
    void traiter_annulation();
    void afficher_ou_desafficher_erreur(bool aff);
    demande_info obtenir_etat() const { return intro_ ? intro_->obtenir_etat() : demande_info::QTAILLE; }
    // Vrai si une grille personnelle a déjà ce nom de fichier, les deux noms mis en minuscules.
    bool grille_existe(const std::string& n) const;

    // Dessin, puis grille générée.
    void deplacer_direction(grille_pkg::direction d);
    void deplacer_xy(const coordonnees& les_coordonnees);
    // Un bouton de la souris appuyé sur une case : elle change de couleur, et un glissement peut partir d'elle.
    void appuyer();
    // Le pointeur entre dans une case, bouton gauche tenu : elle change de couleur, et aussi celles qu'un geste
    // rapide a sautées depuis la case précédente du glissement.
    void glisser(const coordonnees& les_coordonnees);
    // Espace : la case du curseur change de couleur. Retour arrière : elle est décoloriée.
    // Peindre d'une couleur une case qui l'a déjà la décolorie, comme en noir et blanc ; la gomme décolorie
    // toujours.
    void changer_etat_case();
    void decolorier();
    // Pendant le dessin, sans limite : chaque appui (avec le glissement qui le suit), chaque case changée au clavier
    // se défait et se refait d'un coup. Rien à défaire : le son d'erreur.
    void annuler_trait();
    void refaire_trait();
    // La couleur qui peint : un emplacement du nuancier (0 la gomme, 1 la couleur de base, 1 + k la couleur k de
    // la palette de la grille). Un emplacement que le nuancier n'a pas : le son d'erreur. Pendant le dessin seulement.
    void choisir_pinceau(int emplacement);
    // L'emplacement suivant (pas = 1) ou précédent (pas = -1), en boucle.
    void pinceau_suivant(int pas);
    int obtenir_pinceau() const { return pinceau_; }
    // Les outils de toute la grille, chacun un seul trait : tout décolorier, tout peindre de la couleur choisie, ou
    // échanger cases peintes et vides (les vides prennent la couleur choisie). La gomme choisie, ils peignent de la
    // couleur de base. Un outil qui ne change rien : le son d'erreur.
    enum class outil : std::uint8_t { tout_effacer, tout_peindre, inverser };
    void appliquer_outil(outil o);
    // Une seule fois : les chemins posés, le dessin ne change plus ; le solveur dit si la solution est unique.
    void generer_solution();
    // « Générer une grille soignée » : le générateur de conception (chemins longs, solution unique prouvée) cherche
    // à part, le dessin figé ; ses chemins sont posés à la première image qui suit sa fin. Passé duree_soignee, il est
    // arrêté, le bandeau et la sortie standard le disent, et le dessin reste à dessiner.
    void generer_soignee();
    bool generation_en_cours() const { return conception_.en_cours(); }
    // Un échec est écrit sur la sortie standard et montré dans le panneau ; la grille éditée reste.
    void sauvegarder();
    void changer_vue();
    void aide_editeur();
    void affiche_dock();

    editeur_pkg::editeur_ptr obtenir_editeur() const { return lediteur_; }
    std::shared_ptr<editeur_3d_pkg::editeur_affichable> obtenir_affichage() const { return edit_; }
    std::shared_ptr<accueil_editeur_3d_pkg::accueil_editeur_affichable> obtenir_accueil() const { return intro_; }
    // Les récepteurs du dessin, ou ceux de la saisie des réponses, sont dans la chaîne.
    bool est_actif() const { return recepteurs_dessin_.est_actif(); }
    bool saisie_est_ouverte() const { return saisie_ && saisie_->est_ouverte(); }
    verdict obtenir_verdict() const { return verdict_; }
    sauvegarde obtenir_sauvegarde() const { return sauvegarde_; }

private:
    // Les questions : l'écran bâti au besoin, son récepteur et la saisie dans la chaîne.
    void ouvrir_accueil();
    void fermer_accueil();
    // Vrai si la réponse à la question du moment est bonne ; elle est alors retenue et la question suivante posée.
    bool retenir_reponse(const std::string& numero);
    // Un nombre entre minimum et maximum est retenu dans valeur, et la question suivante posée.
    bool retenir_nombre(const std::string& numero, int minimum, int maximum, int& valeur, demande_info suivante);
    bool nom_acceptable(const std::string& n) const;
    void rouvrir_saisie();
    // La grille de la taille choisie, toute peinte, et son écran.
    void construire_grille();
    // Ce qu'une case est dans le dessin : peinte ou non, et de quelle couleur.
    struct etat_case {
        bool peinte = false;
        int couleur = 0;
        bool operator==(const etat_case&) const = default;
    };
    struct changement {
        coordonnees c;
        etat_case avant, apres;
    };
    using trait = std::vector<changement>;
    etat_case etat_de(const coordonnees& c) const;
    void poser(const coordonnees& c, const etat_case& e);
    // La case sous ce pinceau ; le changement rejoint le trait du glissement en cours, ou en commence un.
    void changer_case(const coordonnees& c, int pinceau);
    void changer_case(const coordonnees& c) { changer_case(c, pinceau_); }
    // La case prend son nouvel état, noté dans le trait en cours (ouvert au besoin) ; faux s'il ne change rien.
    bool noter(const coordonnees& c, const etat_case& avant, const etat_case& apres);
    // Défait le dernier trait fait (les cases reprennent leur état d'avant, à rebours), ou refait le dernier
    // défait.
    void rejouer_trait(bool refaire);
    // Les seules couleurs peintes restent dans la palette de la grille : un dessin de la seule couleur de base est
    // une grille en noir et blanc, sans palette.
    void garder_couleurs_peintes();
    // Le dessin ne change plus : grille générée, ou générateur de conception au travail.
    bool dessin_fige() const { return clavier_bloquer_ || generation_en_cours(); }
    // Sans case peinte, rien à générer : le son d'erreur, et faux.
    bool peut_generer();
    // La grille a ses chemins : le dessin ne change plus, le solveur ou le générateur a donné son verdict.
    void montrer_generation(verdict v);
    // À chaque image pendant la conception : ses chemins posés si elle a fini, ou elle arrêtée si son temps est passé.
    void suivre_conception();
    void oublier();

    const mode_pkg::services services_;
    int taille_ = 4;
    int complexite_ = complexite_min;
    std::string nom_;
    editeur_pkg::editeur_ptr lediteur_;
    std::shared_ptr<editeur_3d_pkg::editeur_affichable> edit_;
    std::shared_ptr<accueil_editeur_3d_pkg::accueil_editeur_affichable> intro_;
    std::optional<recepteurs_ecriture_pkg::recepteurs_ecriture> saisie_;
    bool clavier_bloquer_ = false;
    verdict verdict_ = verdict::aucun;
    sauvegarde sauvegarde_ = sauvegarde::aucune;
    // Case où en est le glissement en cours ; aucune hors d'un glissement.
    std::optional<coordonnees> derniere_glissee_;
    // Les traits du dessin : les cases changées par chacun, dans l'ordre.
    std::vector<trait> traits_faits_;
    std::vector<trait> traits_defaits_;
    // Un appui ou une touche commence un trait, au premier changement qu'il fait.
    bool trait_a_ouvrir_ = true;
    int pinceau_ = nuancier_3d_pkg::BASE;
    std::optional<std::string> texte_a_ignorer_;
    conception_a_part_pkg::conception_a_part conception_;
    horloge_pkg::duree debut_conception_{};

    recepteurs_editeur_pkg::recepteur_accueil_editeur recepteur_accueil_;
    recepteurs_editeur_pkg::recepteur_clavier_editeur recepteur_clavier_;
    recepteur_souris_pkg::recepteur_souris recepteur_curseur_;
    recepteurs_editeur_pkg::recepteur_grille_editeur recepteur_grille_;
    // Le récepteur de la grille consulté d'abord, le clavier en dernier.
    groupe_recepteurs_pkg::groupe_recepteurs recepteurs_dessin_{chaine_, {&recepteur_grille_, &recepteur_curseur_,
                                                                          &recepteur_clavier_}};
};

} // namespace controleur_editeur_pkg
