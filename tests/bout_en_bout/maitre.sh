#!/usr/bin/env bash
# Bout en bout : le maître du jeu en grille libre. Sur une grille de 4 × 4 faite main, un « 4 » relié au mauvais
# « 4 » ; V le montre en rouge sans rien changer, I le dit puis l'efface, et I répété déduit la grille jusqu'au bout
# (ses tuiles finies apparaissent).
# usage : maitre.sh JEU REPERTOIRE_DONNEES
set -u
jeu=$1 donnees=$(cd "$2" && pwd)
. "$(dirname "$0")/outils_test.sh"

racine=$(racine_jetable "$donnees" grilles)
# Deux « 4 » en bas, un « 4 » et un « 6 » qui montent : le « 4 » de (2, 1) peut aussi finir en (3, 3) par (3, 2).
entier() { printf '" %d"' "$1"; }
coord() { printf '<coordonnees x=%s y=%s></coordonnees>' "$(entier "$1")" "$(entier "$2")"; }
terminale() { printf '<case_terminale chiffre=%s>%s</case_terminale>' "$(entier "$1")" "$(coord "$2" "$3")"; }
{
    printf '<partie aide=" 0" score=" 0"><grille nom="quatre" taille=" 4">'
    terminale 4 4 1; terminale 4 4 2; terminale 4 2 1; terminale 4 3 3; terminale 6 1 2; terminale 6 4 4
    printf '<solution><chemin longueur=" 4">%s%s%s%s</chemin>' "$(coord 4 1)" "$(coord 3 1)" "$(coord 3 2)" "$(coord 4 2)"
    printf '<chemin longueur=" 4">%s%s%s%s</chemin>' "$(coord 2 1)" "$(coord 2 2)" "$(coord 2 3)" "$(coord 3 3)"
    printf '<chemin longueur=" 6">%s%s%s%s%s%s</chemin>' "$(coord 1 2)" "$(coord 1 3)" "$(coord 1 4)" "$(coord 2 4)" \
        "$(coord 3 4)" "$(coord 4 4)"
    printf '</solution></grille></partie>'
} > "$racine/grilles/quatre.xml"

touches() { xdotool key --window "$fenetre" "$@"; }

# Le titre rouge « Points Aide » du panneau de droite.
est_jeu() { [ "$(compter "$1" 655 305 125 22 "r>0.8&&g<0.25&&b<0.25")" -gt 150 ]; }
# Le rouge des marques d'erreur, sur la grille.
rouge_grille() { compter "$1" 100 80 430 430 "r>0.6&&g<0.35&&b<0.35"; }
tuiles_cyan() { compter "$1" 100 80 430 430 "b>0.8&&g>0.7&&r<0.75"; }

lancer_jeu "$jeu" "$racine"
trap 'rm -rf "$captures" "$racine"; kill "$pid" 2>/dev/null' EXIT
ouvrir_grille_libre "$captures/debut.png" est_jeu || echec "la grille ne s'ouvre pas ($(cat "$captures/sortie.txt"))"
rouge_avant=$(rouge_grille "$captures/debut.png")

# Le curseur part de (1, 1) : le « 4 » de (2, 1) relié à (3, 3) par (2, 2) et (3, 2).
touches Right space Up Right Up v
marque() { [ "$(rouge_grille "$1")" -gt $((rouge_avant + 10000)) ]; }
attendre_ecran "$fenetre" "$captures/verifier.png" marque \
    || echec "V ne marque pas le chemin faux ($(rouge_grille "$captures/verifier.png") pixels rouges, $rouge_avant avant)"

# Premier cran : l'erreur, toujours marquée ; deuxième : effacée.
touches i i
efface() { est_jeu "$1" && [ "$(rouge_grille "$1")" -lt $((rouge_avant + 2000)) ]; }
attendre_ecran "$fenetre" "$captures/efface.png" efface || echec "le deuxième indice n'efface pas le chemin faux"

# Trois crans par déduction (où, pourquoi, le faire) : cinq déductions suffisent sur cette grille ; un indice de
# trop sur une grille finie ne dit que cela.
for _ in 1 2 3 4 5 6 7 8; do touches i i i; sleep 0.2; done
finie() { est_jeu "$1" && [ "$(tuiles_cyan "$1")" -gt 30000 ]; }
attendre_ecran "$fenetre" "$captures/fin.png" finie \
    || echec "les indices ne finissent pas la grille ($(tuiles_cyan "$captures/fin.png") pixels cyan)"
echo "chemin faux vérifié puis effacé par l'échelle, grille finie par les indices : ok"
