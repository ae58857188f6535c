#!/usr/bin/env python3
"""Planche contact du contenu livré : les 84 images finies, comme le jeu les montre, le nom sous chacune.

Une grille en noir et blanc résolue montre ses cases couvertes en cyan lumineux et les autres en acier sombre,
comme les tuiles du jeu ; une grille en couleurs montre chaque chemin dans la couleur de sa palette, sur la
couleur du fond. Dix rangées pour la campagne (une par niveau, ses six faces dans l'ordre), deux pour le jeu
libre en noir et blanc, deux pour le jeu libre en couleurs. Bibliothèque standard seule. Lancer depuis
n'importe où :
    python3 contenu/planche.py             (écrit build/planche_contenu.png)
    python3 contenu/planche.py --couleurs  (les douze images en couleurs seules : build/planche_couleurs.png)
    python3 contenu/planche.py --dessins   (les dessins de contenu/dessins/, avant génération)
    ... --sortie FICHIER                   (ailleurs que dans build/)
"""
import os
import re
import struct
import sys
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(ICI)

VIGNETTE = 168          # côté d'une image, en pixels
MARGE, LEGENDE = 14, 42
FOND = (12, 14, 20)
COUVERTE = ((70, 130, 142), (150, 240, 250))   # cadre, centre : la tuile lumineuse des cases finies
VIDE = ((64, 72, 86), (38, 44, 55))            # cadre, centre : la tuile d'acier
TEXTE = (243, 243, 108)

# Police de 5 × 7 : chaque caractère est sept rangées de cinq bits.
POLICE = {
    'a': '0e11111f111111', 'b': '1e11111e11111e', 'c': '0e11101010110e', 'd': '1e11111111111e', 'e': '1f10101e10101f',
    'f': '1f10101e101010', 'g': '0f10101711110f', 'h': '1111111f111111', 'i': '0e04040404040e', 'j': '0702020202120c',
    'k': '11121418141211', 'l': '1010101010101f', 'm': '111b1515111111', 'n': '11191513111111',
    'o': '0e11111111110e', 'p': '1e11111e101010', 'q': '0e11111115120d', 'r': '1e11111e141211',
    's': '0f10100e01011e', 't': '1f040404040404', 'u': '1111111111110e', 'v': '11111111110a04', 'w': '11111115151b11',
    'x': '11110a040a1111', 'y': '11110a04040404', 'z': '1f01020408101f', '0': '0e11131519110e', '1': '040c040404040e',
    '2': '0e11010204081f', '3': '1f02040201110e', '4': '02060a121f0202', '5': '1f101e0101110e', '6': '0608101e11110e',
    '7': '1f010204080808', '8': '0e11110e11110e', '9': '0e11110f01020c', '_': '0000000000001f', ' ': '00000000000000',
}


def glyphe(c):
    code = POLICE.get(c, POLICE[' '])
    return [int(code[i:i + 2], 16) for i in range(0, 14, 2)]


class toile:
    def __init__(self, largeur, hauteur):
        self.largeur, self.hauteur = largeur, hauteur
        self.pixels = bytearray(bytes(FOND) * (largeur * hauteur))

    def rectangle(self, x, y, l, h, couleur):
        ligne = bytes(couleur) * l
        for r in range(y, y + h):
            debut = 3 * (r * self.largeur + x)
            self.pixels[debut:debut + 3 * l] = ligne

    def texte(self, x, y, chaine, echelle=2):
        for k, c in enumerate(chaine.lower()):
            for r, bits in enumerate(glyphe(c)):
                for b in range(5):
                    if bits >> (4 - b) & 1:
                        self.rectangle(x + (6 * k + b) * echelle, y + r * echelle, echelle, echelle, TEXTE)

    def png(self, chemin):
        brut = b''.join(b'\0' + bytes(self.pixels[3 * r * self.largeur:3 * (r + 1) * self.largeur]) for r in range(self.hauteur))

        def bloc(nature, donnees):
            return struct.pack('>I', len(donnees)) + nature + donnees + struct.pack('>I', zlib.crc32(nature + donnees))
        with open(chemin, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + bloc(b'IHDR', struct.pack('>IIBBBBB', self.largeur, self.hauteur, 8, 2, 0, 0, 0))
                    + bloc(b'IDAT', zlib.compress(brut, 9)) + bloc(b'IEND', b''))


def rgb(texte):
    return tuple(int(texte[k:k + 2], 16) for k in (1, 3, 5))


def tuile(couleur):
    """Cadre plus sombre, centre de la couleur."""
    return tuple(int(v * .6) for v in couleur), couleur


def cases_couvertes(fichier):
    """Côté de la grille, tuile de chaque case de ses chemins solution (x, y comptés de 1, y vers le haut) et tuile
    des autres cases : cyan sur acier en noir et blanc, la couleur de chaque chemin sur celle du fond sinon."""
    texte = open(fichier).read()
    cote = int(re.search(r'<grille[^>]* taille=" ?(\d+)"', texte).group(1))
    palette = {int(i): rgb(c) for i, c in re.findall(r'<couleur indice=" ?(\d+)" rgb="(#[0-9A-Fa-f]{6})"', texte)}
    fond = re.search(r'<palette fond="(#[0-9A-Fa-f]{6})"', texte)
    couleur_de = {(int(x), int(y)): int(c) for c, x, y in re.findall(
        r'<case_terminale chiffre="[ 0-9]*" couleur=" ?(\d+)"><coordonnees x=" ?(\d+)" y=" ?(\d+)"', texte)}
    tuiles = {}
    for chemin in re.findall(r'<chemin [^>]*>(.*?)</chemin>', texte[texte.index('<solution>'):]):
        cases = [(int(x), int(y)) for x, y in re.findall(r'x=" ?(\d+)" y=" ?(\d+)"', chemin)]
        couleur = palette.get(couleur_de.get(cases[0], 0))
        tuiles.update({c: tuile(couleur) if couleur else COUVERTE for c in cases})
    return cote, tuiles, tuile(rgb(fond.group(1))) if fond else VIDE


def cases_dessinees(fichier):
    lignes = open(fichier).read().splitlines()
    cote = int(lignes[0])
    palette = {l.split('=')[0].strip(): rgb(l.split('=')[1].strip()) for l in lignes[cote + 1:] if '=' in l}
    tuiles = {(c + 1, cote - r): tuile(palette[car]) if car in palette else COUVERTE
              for r, l in enumerate(lignes[1:cote + 1]) for c, car in enumerate(l) if car != '.'}
    return cote, tuiles, tuile(palette['fond']) if 'fond' in palette else VIDE


def dessiner_image(t, x0, y0, cote, tuiles, vide):
    pas = VIGNETTE // cote
    decalage = (VIGNETTE - pas * cote) // 2
    joint = 1 if pas >= 4 else 0
    for x in range(1, cote + 1):
        for y in range(1, cote + 1):
            cadre, centre = tuiles.get((x, y), vide)
            px, py = x0 + decalage + (x - 1) * pas, y0 + decalage + (cote - y) * pas
            t.rectangle(px, py, pas, pas, cadre)
            if pas - 2 * joint > 0:
                t.rectangle(px + joint, py + joint, pas - 2 * joint, pas - 2 * joint, centre)


def sujets():
    """Sujet de chaque grille de la campagne, d'après contenu/dessins/grilles.txt (fichier, dessin, ...)."""
    chemin = os.path.join(ICI, 'dessins', 'grilles.txt')
    if not os.path.exists(chemin):
        return {}
    sujets = {}
    for ligne in open(chemin):
        fichier, dessin = ligne.split()[:2]
        nom = os.path.basename(dessin)[:-4]
        sujets[os.path.basename(fichier)[:-4]] = nom[nom.index('_') + 1:] if fichier.startswith('campagne/') else nom
    return sujets


def vignettes_grilles():
    noms = sujets()
    rangees = []
    for niveau in range(1, 11):
        rangees.append([])
        for face in range(1, 7):
            nom = f'niv{niveau}_{face}'
            legende = f'{nom}\n{noms.get(nom, "")}'
            rangees[-1].append((legende, cases_couvertes(os.path.join(RACINE, 'donnees', 'campagne', 'grilles', nom + '.xml'))))
    return rangees + vignettes_libres(en_couleurs=False) + vignettes_libres(en_couleurs=True)


def vignettes_libres(en_couleurs):
    """Les grilles du jeu libre, en noir et blanc ou en couleurs, par côté croissant, six par rangée."""
    dossier = os.path.join(RACINE, 'donnees', 'grilles')
    libres = [n for n in os.listdir(dossier) if ('<palette' in open(os.path.join(dossier, n)).read()) == en_couleurs]
    libres.sort(key=lambda n: (cases_couvertes(os.path.join(dossier, n))[0], n))
    return [[(n[:-4], cases_couvertes(os.path.join(dossier, n))) for n in libres[debut:debut + 6]]
            for debut in range(0, len(libres), 6)]


def vignettes_dessins():
    manifeste = [l.split()[0] for l in open(os.path.join(ICI, 'dessins', 'manifeste.txt')) if l.strip()]
    rangees, courante = [], None
    for dessin in manifeste:
        groupe = dessin.split('_')[0] if dessin.startswith('campagne/') else dessin.split('/')[0]
        if groupe != courante or len(rangees[-1]) == 6:
            rangees.append([])
            courante = groupe
        nom = os.path.basename(dessin)[:-4]
        rangees[-1].append((nom, cases_dessinees(os.path.join(ICI, 'dessins', dessin))))
    return rangees


def couper(legende, largeur):
    """Les lignes de la légende ; un nom trop long pour une ligne est coupé à son dernier '_' qui tient."""
    lignes = []
    for ligne in legende.split('\n'):
        while len(ligne) > largeur and '_' in ligne[1:largeur + 1]:
            coupe = ligne.rindex('_', 1, largeur + 1)
            lignes.append(ligne[:coupe])
            ligne = ligne[coupe + 1:]
        lignes.append(ligne)
    return lignes


def main():
    if '--dessins' in sys.argv:
        rangees, nom = vignettes_dessins(), 'planche_dessins.png'
    elif '--couleurs' in sys.argv:
        rangees, nom = vignettes_libres(en_couleurs=True), 'planche_couleurs.png'
    else:
        rangees, nom = vignettes_grilles(), 'planche_contenu.png'
    colonnes = max(len(r) for r in rangees)
    t = toile(MARGE + colonnes * (VIGNETTE + MARGE), MARGE + len(rangees) * (VIGNETTE + LEGENDE + MARGE))
    for r, rangee in enumerate(rangees):
        for c, (legende, (cote, tuiles, vide)) in enumerate(rangee):
            x, y = MARGE + c * (VIGNETTE + MARGE), MARGE + r * (VIGNETTE + LEGENDE + MARGE)
            dessiner_image(t, x, y, cote, tuiles, vide)
            for k, ligne in enumerate(couper(legende, VIGNETTE // 12)[:2]):
                t.texte(x, y + VIGNETTE + 6 + 17 * k, ligne[:VIGNETTE // 12])
    sortie = sys.argv[sys.argv.index('--sortie') + 1] if '--sortie' in sys.argv else os.path.join(RACINE, 'build', nom)
    os.makedirs(os.path.dirname(sortie), exist_ok=True)
    t.png(sortie)
    print(sortie)


if __name__ == '__main__':
    main()
