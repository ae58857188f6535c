#!/usr/bin/env bash
# Bout en bout : une grille en couleurs de 6 × 6 (bandes rouge, jaune et bleu nuit sur un fond clair) ouverte en jeu
# libre, résolue au clavier d'après la solution du compagnon ; ses tuiles ont leurs couleurs pendant la partie et
# l'image finie les montre sur le fond. Une fois sans, une fois avec les couleurs pour daltoniens, qui ajoutent un
# symbole blanc dans le coin des tuiles rouges et bleu nuit.
# usage : couleurs.sh JEU ATELIER REPERTOIRE_DONNEES GRILLE
set -u
jeu=$1 atelier=$2 donnees=$(cd "$3" && pwd) grille=$4
. "$(dirname "$0")/outils_test.sh"

solution=$("$atelier" resoudre "$grille")
[ "$(echo "$solution" | head -n 1)" = 1 ] || echec "la grille d'essai n'a pas une seule solution : $solution"

touches() { xdotool key --delay 30 --window "$fenetre" "$@"; }
zone="100 80 430 430"
# shellcheck disable=SC2086
rouge() { compter "$1" $zone "r>0.55&&g<0.35&&b<0.35"; }
# shellcheck disable=SC2086
jaune() { compter "$1" $zone "r>0.6&&g>0.5&&b<0.45&&r-b>0.3"; }
# shellcheck disable=SC2086
bleu_nuit() { compter "$1" $zone "b>0.18&&b-r>0.06&&r<0.3&&g<0.4"; }
# shellcheck disable=SC2086
fond() { compter "$1" $zone "r>0.75&&g>0.72&&b>0.65"; }
# shellcheck disable=SC2086
dore() { compter "$1" $zone "r>0.6&&g>0.4&&b<0.35&&r-g>0.25"; }
# Le titre rouge « Points Aide » du panneau de droite.
est_jeu() { [ "$(compter "$1" 655 305 125 22 "r>0.8&&g<0.25&&b<0.25")" -gt 150 ]; }
est_colore() { est_jeu "$1" && [ "$(rouge "$1")" -gt 3000 ] && [ "$(jaune "$1")" -gt 6000 ]; }
est_finie() { est_jeu "$1" && [ "$(fond "$1")" -gt 5000 ] && [ "$(rouge "$1")" -gt 20000 ]; }
# Pixels blancs des rangées rouges et bleu nuit, colonnes des coins exclues : les chiffres en cours de partie, les
# seuls symboles une fois la grille finie.
blancs_sur_couleur() {
    echo $(($(compter "$1" 175 80 280 140 "$blanc") + $(compter "$1" 175 370 280 140 "$blanc")))
}

# Joue la grille dans une racine jetable dont les réglages disent daltonisme=$1 ; laisse ses captures dans
# $captures/$1-*.png et écrit le nombre de pixels blancs de l'image finie.
jouer() {
    racine=$(racine_jetable "$donnees" grilles)
    cp "$grille" "$racine/grilles/"
    printf '<reglages daltonisme=" %s" musique=" 0" bruitages=" 0"/>' "$1" > "$racine/reglages.xml"
    lancer_jeu "$jeu" "$racine"
    trap 'rm -rf "$captures" "$racine"; kill "$pid" 2>/dev/null' EXIT
    local debut="$captures/$1-debut.png" finie="$captures/$1-finie.png"
    ouvrir_grille_libre "$debut" est_colore || echec "daltonisme $1 : les tuiles n'ont pas leurs couleurs" \
        "($(rouge "$debut") rouges, $(jaune "$debut") jaunes ; $(cat "$captures/sortie.txt"))"
    [ "$(bleu_nuit "$debut")" -gt 3000 ] || echec "daltonisme $1 : pas de tuile bleu nuit"
    [ "$(dore "$debut")" -lt 300 ] || echec "daltonisme $1 : terminales dorées du noir et blanc"
    # shellcheck disable=SC2046
    touches $(touches_solution "$solution")
    attendre_ecran "$fenetre" "$finie" est_finie \
        || echec "daltonisme $1 : pas d'image finie ($(fond "$finie") pixels du fond)"
    [ "$(bleu_nuit "$finie")" -gt 15000 ] || echec "daltonisme $1 : l'image finie n'a pas son bleu nuit"
    blancs=$(blancs_sur_couleur "$finie")
    [ -n "${GARDER_CAPTURES:-}" ] && cp "$captures"/*.png "$GARDER_CAPTURES/"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$captures" "$racine"
}

jouer 0
sans=$blancs
jouer 1
avec=$blancs
[ "$sans" -lt 100 ] || echec "sans le mode pour daltoniens, l'image finie a des symboles ($sans pixels blancs)"
[ "$avec" -gt 300 ] || echec "avec le mode pour daltoniens, l'image finie n'a pas ses symboles ($avec pixels blancs)"
