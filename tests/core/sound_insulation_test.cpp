// The acoustics as a pure function: the same numbers as the window's calculation, to the bit,
// from numbers alone; and the energy shares of the five parts of R'w.
#include "calc/sound_insulation.h"

#include <gtest/gtest.h>

#include <numeric>

#include "worked_example.h"

namespace phonikon {
namespace {

// The unequal example typed as numbers, without any window text.
Rechenfall UngleichAlsZahlen() {
    const Projekt p = test::Ungleich();
    Rechenfall e;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 2; ++c) {
            e.Rw[r][c] = p.Element[r][c].Rw;
            e.mFlaeche[r][c] = p.Element[r][c].mFlaeche;
        }
    e.Stoss = p.Stoss;
    e.S_TB = 12;
    e.Raumtiefe1 = 5;
    e.Raumtiefe2 = 3.5L;
    e.l_F = {0, 4, 3, 4, 3};
    e.V_Raum1 = 60;
    e.V_Raum2 = 45;
    return e;
}

TEST(SoundInsulation, SameBitsAsTheWindowCalculation) {
    const Projekt p = test::Ungleich();
    ASSERT_EQ(p.EingabenVollstaendig, 1);
    const Rechenergebnis r = Schalldaemmung(UngleichAlsZahlen());
    EXPECT_EQ(r.R_w_Bau, p.R_w_Bau);
    EXPECT_EQ(r.DnTw_12, p.DnTw_12);
    EXPECT_EQ(r.DnTw_21, p.DnTw_21);
    EXPECT_EQ(r.R_Anteil, p.R_Anteil);
    EXPECT_EQ(r.R_ij, p.R_ij);
    EXPECT_EQ(r.K_ij, p.K_ij);
    EXPECT_EQ(r.dR_Weg, p.dR_Weg);
    EXPECT_NEAR(static_cast<double>(r.R_w_Bau), 48.8193, 1e-4);
}

TEST(SoundInsulation, MissingVolumeLeavesDnTwAtZero) {
    Rechenfall e = UngleichAlsZahlen();
    e.V_Raum2 = 0;
    const Rechenergebnis r = Schalldaemmung(e);
    EXPECT_EQ(r.DnTw_12, 0);
    EXPECT_EQ(r.DnTw_21, 0);
    EXPECT_NEAR(static_cast<double>(r.R_w_Bau), 48.8193, 1e-4);
}

// A corner junction takes the typed area of the element running on in line with the separating
// element (room 2 for type A), not depth × edge length.
TEST(SoundInsulation, CornerJunctionUsesTheTypedFlankArea) {
    Rechenfall e = UngleichAlsZahlen();
    e.Stoss[1] = "LSa_ohneTrennung";
    e.Flankenflaeche[1][1] = 99;  // not in line: ignored
    e.Flankenflaeche[1][2] = 7;
    const Rechenergebnis r = Schalldaemmung(e);
    EXPECT_EQ(r.S_F[1][1], 5 * 4);
    EXPECT_EQ(r.S_F[1][2], 7);
}

TEST(SoundInsulation, EnergySharesOfTheUnequalExample) {
    const Rechenergebnis r = Schalldaemmung(UngleichAlsZahlen());
    const auto anteile = Energieanteile(r.R_Anteil);
    // 10^(−R_i/10) over their sum, from the five levels 52.5723 … 59.3942 dB.
    const double erwartet[] = {42.14, 7.89, 27.82, 13.39, 8.76};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(static_cast<double>(anteile[i]), erwartet[i], 0.005) << i;
    EXPECT_NEAR(static_cast<double>(std::accumulate(anteile.begin(), anteile.end(), 0.0L)), 100,
                1e-12);
}

}  // namespace
}  // namespace phonikon
