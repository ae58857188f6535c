#!/usr/bin/env bash
# Bout en bout : menu → « Campagne » → nouveau compte « Essai » (répertoire essai) → les six grilles du niveau 1
# résolues au clavier d'après les solutions du compagnon → Entrée : niveau 2, Pluton découverte → 's' → face 3, deux
# chemins → le jeu tué net. Relancé : « Charger Compte » → essai → niveau 2, face 3, les deux chemins ; puis 'b' et
# « Supprimer Compte » : après la question, le répertoire part.
# usage : campagne.sh JEU ATELIER REPERTOIRE_DONNEES
set -u
jeu=$1 atelier=$2 donnees=$(cd "$3" && pwd)
. "$(dirname "$0")/outils_test.sh"

# Racine de données jetable : celle du jeu, avec un répertoire de sessions vide à elle.
racine=$(racine_jetable "$donnees" sessions)
compte="$racine/sessions/essai"

lancer_jeu "$jeu" "$racine"
premieres_captures=$captures
trap 'rm -rf "$captures" "$premieres_captures" "$racine"; kill "$pid" 2>/dev/null' EXIT
attendre_ecran "$fenetre" "$captures/menu.png" est_menu || echec "le menu n'est pas dessiné"

touches() { xdotool key --delay 30 --window "$fenetre" "$@"; }
# L'invitation verte du panneau de fin de niveau.
est_fin_niveau() { [ "$(compter "$1" 110 488 420 24 "g>0.7&&r<0.5&&b<0.5")" -gt 200 ]; }
# Pluton, toute petite en haut du panneau des planètes : ocre une fois découverte.
pluton_decouverte() { [ "$(compter "$1" 664 4 18 16 "r>0.55&&r>b+0.12")" -gt 40 ]; }

nouveau_compte Essai
niveau1() { est_campagne "$1" && ! pluton_decouverte "$1"; }
attendre_ecran "$fenetre" "$captures/niveau1.png" niveau1 \
    || echec "pas de campagne pour le compte Essai ($(cat "$captures/sortie.txt"))"
[ -d "$compte" ] || echec "le répertoire du compte n'est pas $compte ($(ls "$racine/sessions"))"

for face in 1 2 3 4 5 6; do
    solution=$("$atelier" resoudre "$donnees/campagne/grilles/niv1_$face.xml") \
        || echec "le compagnon ne résout pas niv1_$face : $solution"
    # shellcheck disable=SC2046
    touches "KP_$face" $(touches_solution "$solution")
done
attendre_ecran "$fenetre" "$captures/fin_niveau.png" est_fin_niveau || echec "le niveau 1 résolu ne finit pas"

touches Return
niveau2() { est_campagne "$1" && ! est_fin_niveau "$1" && pluton_decouverte "$1"; }
attendre_ecran "$fenetre" "$captures/niveau2.png" niveau2 || echec "Entrée : pas de niveau 2 avec Pluton découverte"
touches s
for _ in $(seq 1 50); do [ "$(ls "$compte" | grep -c "\.save\.xml$")" -eq 60 ] && break; sleep 0.1; done
[ "$(ls "$compte" | grep -c "\.save\.xml$")" -eq 60 ] || echec "'s' n'écrit pas les 60 parties ($(ls "$compte" | grep -c "\.save\.xml$"))"

# Face 3, ses deux premiers chemins, le curseur ramené en (1, 1) ; puis le jeu tué net, sans rien quitter.
solution=$("$atelier" resoudre "$donnees/campagne/grilles/niv2_3.xml") || echec "le compagnon ne résout pas niv2_3"
# shellcheck disable=SC2046
touches KP_3 $(touches_solution "$(echo "$solution" | head -3)") Left Left Left Left Left Left Left Left Down Down \
    Down Down Down Down Down Down
# La grille, sans le chronomètre ni les panneaux.
grille_de() { convert "$1" -crop 440x440+100+80 +repage "$2"; }
stable() {
    grille_de "$1" "$racine/grille_b.png"
    [ -e "$racine/grille_a.png" ] \
        && [ "$(compare -metric AE -fuzz 10% "$racine/grille_a.png" "$racine/grille_b.png" null: 2>&1)" -lt 50 ]
    local r=$?
    mv "$racine/grille_b.png" "$racine/grille_a.png"
    sleep 0.3
    return $r
}
attendre_ecran "$fenetre" "$captures/face3.png" stable || echec "la face 3 ne se pose pas"
chemins_de() { grep -o "<chemin " "$1" | wc -l; }
[ "$(chemins_de "$compte/reprise/niv2_3.save.xml")" -eq $(($(chemins_de "$donnees/campagne/grilles/niv2_3.xml") + 2)) ] \
    || echec "les deux chemins de la face 3 ne sont pas dans la reprise"
kill -9 "$pid"
wait "$pid" 2>/dev/null

# Le numéro du niveau et de la face, comme avant l'arrêt.
convert "$captures/face3.png" -crop 80x28+20+38 +repage "$racine/face3_numero.png"
grille_de "$captures/face3.png" "$racine/face3_grille.png"
meme_numero() {
    convert "$1" -crop 80x28+20+38 +repage "$racine/numero.png"
    [ "$(compare -metric AE -fuzz 20% "$racine/numero.png" "$racine/face3_numero.png" null: 2>&1)" -lt 20 ]
}
meme_grille() {
    grille_de "$1" "$racine/grille.png"
    [ "$(compare -metric AE -fuzz 10% "$racine/grille.png" "$racine/face3_grille.png" null: 2>&1)" -lt 200 ]
}

lancer_jeu "$jeu" "$racine"
attendre_ecran "$fenetre" "$captures/menu.png" est_menu || echec "relancé : le menu n'est pas dessiné"
touches Return
attendre_ecran "$fenetre" "$captures/comptes.png" est_comptes || echec "relancé : pas d'écran des comptes"
touches Down Return
attendre_ecran "$fenetre" "$captures/liste.png" liste_un_compte || echec "« Charger Compte » : la liste ne montre pas essai"
touches Return
repris() { niveau2 "$1" && meme_numero "$1" && meme_grille "$1"; }
attendre_ecran "$fenetre" "$captures/repris.png" repris \
    || echec "essai chargé : pas de niveau 2, face 3 et ses deux chemins ($(cat "$captures/sortie.txt"))"

touches b
attendre_ecran "$fenetre" "$captures/menu_abandon.png" est_menu || echec "'b' ne ramène pas au menu"
touches Return
attendre_ecran "$fenetre" "$captures/comptes2.png" est_comptes || echec "après 'b' : pas d'écran des comptes"
touches Down Down Return
attendre_ecran "$fenetre" "$captures/liste2.png" liste_un_compte || echec "« Supprimer Compte » : la liste ne montre pas essai"
# Le titre de cette liste-là est rouge ; Entrée pose d'abord la question, la seconde supprime.
titre_rouge() { [ "$(compter "$1" 100 60 600 50 "r>0.8&&g<0.25&&b<0.25")" -gt 300 ]; }
titre_rouge "$captures/liste2.png" || echec "« Supprimer Compte » : la liste n'a pas son titre rouge"
touches Return
question() { liste_un_compte "$1" && titre_rouge "$1"; }
attendre_ecran "$fenetre" "$captures/question.png" question || echec "Entrée sur essai : pas de question"
[ -e "$compte" ] || echec "le compte est supprimé sans confirmation"
touches Return
for _ in $(seq 1 50); do [ -e "$compte" ] || break; sleep 0.1; done
[ -e "$compte" ] && echec "le compte supprimé garde son répertoire"
attendre_ecran "$fenetre" "$captures/comptes3.png" est_comptes || echec "après la suppression : pas d'écran des comptes"
echo "compte créé, niveau 1 résolu au clavier, sauvegardé, repris au niveau 2 puis supprimé : ok"
