// One row of the element grid varied on a fixed situation: the same bits as the whole
// calculation of the changed situation, for every row, junction code and lining bin.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "calc/formulas.h"
#include "calc/junction_codes.h"
#include "calc/sound_insulation.h"

namespace phonikon {
namespace {

bool GleicheBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Frequencies from every bin of the lining improvement, and no lining.
constexpr int kFrequenzen[] = {0,   40,  80,  81,  100, 125,  160, 170,
                               200, 250, 350, 450, 600, 1000, 2000};

int Frequenz(std::mt19937& g) {
    return kFrequenzen[std::uniform_int_distribution<int>(0, std::size(kFrequenzen) - 1)(g)];
}

// A situation with unequal everything: masses 80 … 600 kg/m², Rw 35 … 75 dB, linings in every
// slot or none, any of the 20 junction codes or an unknown one, corner areas, volumes or not.
Rechenfall Zufallsfall(std::mt19937& g) {
    std::uniform_real_distribution<double> masse(80, 600), rw(35, 75), laenge(2, 6), tiefe(2.5, 7);
    std::uniform_int_distribution<int> stoss(0, 20);
    Rechenfall e;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 2; ++c) {
            e.mFlaeche[r][c] = masse(g);
            e.Rw[r][c] = rw(g);
            e.f0_VS[r][c] = Frequenz(g);
        }
    for (int i = 1; i <= 4; ++i) {
        const int k = stoss(g);
        e.Stoss[i] = k < 20 ? std::string(kStossCodes[k]) : "unbekannt";
        e.l_F[i] = laenge(g);
        e.K_ij_vorher[i] = {1.5L * i, 2.5L, -3};
        e.Flankenflaeche[i][1] = 10 + i;
        e.Flankenflaeche[i][2] = 20 - i;
    }
    e.S_TB = 8 + laenge(g);
    e.Raumtiefe1 = tiefe(g);
    e.Raumtiefe2 = tiefe(g);
    if (g() % 4) {
        e.V_Raum1 = 30 + 10 * tiefe(g);
        e.V_Raum2 = 30 + 10 * tiefe(g);
    }
    return e;
}

TEST(Zeilenvariation, SameBitsAsTheWholeCalculationForEveryRow) {
    std::mt19937 g(4109);
    std::uniform_real_distribution<double> masse(80, 600), rw(35, 75);
    int verglichen = 0;
    for (int fall = 0; fall < 60; ++fall) {
        const Rechenfall basis = Zufallsfall(g);
        for (int zeile = 0; zeile <= 4; ++zeile) {
            const Zeilenvariation variation(basis, zeile);
            for (int v = 0; v < 12; ++v) {
                Rechenfall geaendert = basis;
                Zeilenvariation::Elemente e{masse(g), rw(g), masse(g), rw(g)};
                const int spalte1 = zeile == 0 ? 0 : 1, spalte2 = zeile == 0 ? 0 : 2;
                geaendert.mFlaeche[zeile][spalte1] = e.m1;
                geaendert.Rw[zeile][spalte1] = e.Rw1;
                if (zeile > 0) {
                    geaendert.mFlaeche[zeile][spalte2] = e.m2;
                    geaendert.Rw[zeile][spalte2] = e.Rw2;
                }
                const int f1 = Frequenz(g), f2 = Frequenz(g);
                geaendert.f0_VS[zeile][1] = f1;
                geaendert.f0_VS[zeile][2] = f2;

                const Rechenergebnis soll = Schalldaemmung(geaendert);
                const auto aufbau = variation.Vorbereiten(e);
                const auto ist =
                    variation.Rechnen(aufbau, dRw_Vorsatzschale(f1, geaendert.Rw[zeile][spalte1]),
                                      dRw_Vorsatzschale(f2, geaendert.Rw[zeile][spalte2]));
                ASSERT_TRUE(GleicheBits(ist.R_w_Bau, soll.R_w_Bau))
                    << "Fall " << fall << ", Zeile " << zeile << ": " << ist.R_w_Bau << " statt "
                    << soll.R_w_Bau;
                ASSERT_TRUE(GleicheBits(ist.DnTw_12, soll.DnTw_12));
                ASSERT_TRUE(GleicheBits(ist.DnTw_21, soll.DnTw_21));
                ++verglichen;
            }
        }
    }
    EXPECT_EQ(verglichen, 60 * 5 * 12);
}

// The energies take ln 10 once; Potenz takes it at every call. Both must give the same bits,
// or the energy sums would drift from the calculation's definition.
TEST(Zeilenvariation, EnergyIsTheSameAsTheTenthPowerOfTen) {
    for (long double R = -20; R <= 140; R += 0.0137L)
        ASSERT_TRUE(GleicheBits(Energie(R), Potenz(10, -R / 10))) << R;
}

}  // namespace
}  // namespace phonikon
