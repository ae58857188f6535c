// Sons générés pour le jeu : format attendu par le mélangeur, boucle sans raccord audible, bruitages courts et propres.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds a decoded WAV split into left and right channels; duree divides the left frame count by
// the sample rate, so 44100 frames at 22050 Hz give 2.0 s.
struct son_lu {
    SDL_AudioSpec format{};
    std::vector<std::int16_t> gauche, droite;
    double duree() const { return static_cast<double>(gauche.size()) / format.freq; }
};

// Loads the file from DOSSIER_DONNEES/sons with SDL_LoadWAV; on failure it records a non-fatal
// test failure and returns an empty son_lu, so the calling test keeps going.
son_lu lire(const std::string& nom) {
    son_lu son;
    Uint8* octets = nullptr;
    Uint32 taille = 0;
    const std::string chemin = std::string(DOSSIER_DONNEES) + "/sons/" + nom;
    if (SDL_LoadWAV(chemin.c_str(), &son.format, &octets, &taille) == nullptr) {
        ADD_FAILURE() << chemin << " : " << SDL_GetError();
        return son;
    }
    // Reads the bytes as interleaved 16-bit samples, left then right; taille is in bytes, so
    // taille / 2 is the sample count, and the i + 1 bound drops an unpaired last sample.
    const auto* echantillons = reinterpret_cast<const std::int16_t*>(octets);
    for (Uint32 i = 0; i + 1 < taille / 2; i += 2) {
        son.gauche.push_back(echantillons[i]);
        son.droite.push_back(echantillons[i + 1]);
    }
    // The copy into the vectors is done, so the SDL buffer can be released here.
    SDL_FreeWAV(octets);
    return son;
}

// Largest absolute sample; the cast to int lets -32768 become 32768 without overflow, and an empty
// channel gives 0.
int crete(const std::vector<std::int16_t>& canal) {
    int maximum = 0;
    for (const std::int16_t e : canal) {
        maximum = std::max(maximum, std::abs(static_cast<int>(e)));
    }
    return maximum;
}

// Part de l'énergie qui passe un filtre passe-bas à 300 Hz : près de 1 pour un son grave, près de 0 pour un aigu.
double part_grave(const son_lu& son) {
    // One-pole low-pass: at 22050 Hz the coefficient is about 0.082, so each sample moves the
    // filter output about 8 % of the way toward the input.
    const double coefficient = 1.0 - std::exp(-2.0 * M_PI * 300.0 / son.format.freq);
    double filtre = 0.0, energie_grave = 0.0, energie = 0.0;
    for (const std::int16_t e : son.gauche) {
        filtre += coefficient * (e - filtre);
        energie_grave += filtre * filtre;
        energie += static_cast<double>(e) * e;
    }
    // A silent or empty sound returns 0 instead of dividing by zero.
    return energie > 0.0 ? energie_grave / energie : 0.0;
}

TEST(SonsGeneres, OntLeFormatDuMelangeurEtNeSaturentPas) {
    for (const char* nom : {"menu.wav", "deplacement.wav", "erreur.wav", "valider.wav", "victoire.wav"}) {
        SCOPED_TRACE(nom);
        const son_lu son = lire(nom);
        // Rate, sample format and channel count are the layout that lire assumes when it splits
        // samples.
        EXPECT_EQ(son.format.freq, 22050);
        EXPECT_EQ(son.format.format, AUDIO_S16LSB);
        EXPECT_EQ(son.format.channels, 2);
        for (const auto* canal : {&son.gauche, &son.droite}) {
            EXPECT_GT(crete(*canal), 5000);    // audible
            EXPECT_LT(crete(*canal), 32000);   // sans écrêtage
        }
    }
}

TEST(SonsGeneres, LaMusiqueDureAuMoinsVingtSecondesEtBoucleSansSaut) {
    const son_lu menu = lire("menu.wav");
    EXPECT_GE(menu.duree(), 20.0);
    for (const auto* canal : {&menu.gauche, &menu.droite}) {
        ASSERT_GT(canal->size(), 2u);
        std::vector<int> pas;
        for (std::size_t i = 1; i < canal->size(); ++i) {
            pas.push_back(std::abs((*canal)[i] - (*canal)[i - 1]));
        }
        // nth_element places the 90th-percentile step without a full sort; with 1000 steps, index
        // 900 holds it.
        std::nth_element(pas.begin(), pas.begin() + pas.size() * 9 / 10, pas.end());
        const int pas_courant = pas[pas.size() * 9 / 10];
        // The wrap from the last sample back to the first must be no larger than an ordinary step,
        // or the loop would click.
        const int raccord = std::abs(canal->front() - canal->back());
        EXPECT_LE(raccord, pas_courant) << "pas ordinaire (9e décile) " << pas_courant;
    }
}

TEST(SonsGeneres, LaMusiqueBougeDansLEspaceStereo) {
    const son_lu menu = lire("menu.wav");
    double difference = 0.0, total = 0.0;
    for (std::size_t i = 0; i < menu.gauche.size(); ++i) {
        difference += std::abs(menu.gauche[i] - menu.droite[i]);
        total += std::abs(menu.gauche[i]) + std::abs(menu.droite[i]);
    }
    // Channels must differ by more than 10 % of the total amplitude; identical channels give a
    // difference of 0.
    EXPECT_GT(difference, 0.1 * total);
}

TEST(SonsGeneres, LesBruitagesSontCourtsCommencentEtFinissentEnSilence) {
    for (const char* nom : {"deplacement.wav", "erreur.wav", "valider.wav"}) {
        SCOPED_TRACE(nom);
        const son_lu son = lire(nom);
        EXPECT_LT(son.duree(), 0.5);
        for (const auto* canal : {&son.gauche, &son.droite}) {
            ASSERT_FALSE(canal->empty());
            // Allowing 64 out of 32767 keeps the first and last samples near silence, so there is
            // no click at the start or end.
            EXPECT_LE(std::abs(canal->front()), 64);
            EXPECT_LE(std::abs(canal->back()), 64);
        }
    }
}

TEST(SonsGeneres, LErreurEstGraveEtLaValidationAigue) {
    // The error sound keeps over half its energy below about 300 Hz; the validation sound keeps
    // under a tenth.
    EXPECT_GT(part_grave(lire("erreur.wav")), 0.5);
    EXPECT_LT(part_grave(lire("valider.wav")), 0.1);
    // La grille finie : aiguë elle aussi, plus longue qu'un bruitage, et qui finit en silence.
    const son_lu victoire = lire("victoire.wav");
    EXPECT_LT(part_grave(victoire), 0.1);
    EXPECT_GT(victoire.duree(), 0.6);
    EXPECT_LE(std::abs(victoire.gauche.back()), 64);
    EXPECT_LT(lire("deplacement.wav").duree(), 0.15);  // un simple toc
}

} // namespace
