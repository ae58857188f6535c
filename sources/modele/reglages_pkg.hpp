// Réglages du joueur, gardés d'une séance à l'autre dans un petit fichier de son dossier.
#pragma once

#include <optional>
#include <string>

namespace reglages_pkg {

class reglages {
public:
    // Lus dans ce fichier. Absent : les valeurs par défaut. Illisible ou abîmé : les valeurs par défaut aussi, la
    // cause est gardée (refus) et dite sur la sortie standard ; le fichier n'est réécrit qu'au premier changement.
    explicit reglages(std::string chemin);

    // Premiers pas guidés : sur la première grille de la campagne et la plus petite grille libre, le pourquoi de la
    // prochaine déduction se montre de lui-même pendant les trois premiers chemins. Oui par défaut ; le guide
    // l'éteint une fois mené au bout, les options le rallument.
    bool premiers_pas() const { return premiers_pas_; }
    // Musique et bruitages : allumés par défaut. Plein écran : non par défaut.
    bool musique() const { return musique_; }
    bool bruitages() const { return bruitages_; }
    bool plein_ecran() const { return plein_ecran_; }
    // Mode pour daltoniens : un symbole sur chaque tuile d'une couleur, et une palette de l'éditeur aux couleurs que
    // les daltonismes courants ne confondent pas. Non par défaut.
    bool daltonisme() const { return daltonisme_; }

    // Chacun écrit aussitôt s'il change ; un échec (disque plein...) est dit sur la sortie standard et le réglage
    // vaut pour la séance.
    void modifier_premiers_pas(bool oui) { modifier(premiers_pas_, oui); }
    void modifier_musique(bool oui) { modifier(musique_, oui); }
    void modifier_bruitages(bool oui) { modifier(bruitages_, oui); }
    void modifier_plein_ecran(bool oui) { modifier(plein_ecran_, oui); }
    void modifier_daltonisme(bool oui) { modifier(daltonisme_, oui); }

    const std::optional<std::string>& refus() const { return refus_; }

private:
    void modifier(bool& reglage, bool oui);
    void ecrire() const;

    std::string chemin_;
    bool premiers_pas_ = true;
    bool musique_ = true;
    bool bruitages_ = true;
    bool plein_ecran_ = false;
    bool daltonisme_ = false;
    std::optional<std::string> refus_;
};

}  // namespace reglages_pkg
