// The calculation by DIN 4109-2:2018: the standard's published worked example, the junction
// rules of each family against values worked by hand, the lining rule at its edges, and the
// symmetry of R'w when source and receiving room change places.
#include "calc/din4109.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "calc/impact_sound.h"

namespace phonikon {
namespace {

double D(long double x) {
    return static_cast<double>(x);
}

// One flank whose element is the same in both rooms.
struct Flanke {
    const char* stoss;
    long double m, Rw;
    double l;
};

// The worked example of the standard (vertical): a floor with a floating screed on its upper
// side, four flanking walls, large flank areas so that no geometric minimum applies. The
// screed's resonance 58.6 Hz is held in whole hertz like every lining of a project.
Rechenfall Beispieldecke() {
    Rechenfall e;
    e.mFlaeche[0][0] = 432;
    e.Rw[0][0] = 59.2L;
    e.S_TB = 14.2L;
    e.f0_VS[0][1] = 59;
    e.Raumtiefe1 = e.Raumtiefe2 = 5;
    const Flanke flanken[4] = {{"TS_ohneTrennung", 308, 54.7L, 4.65},
                               {"KS_ohneTrennung", 216, 49.9L, 3.05},
                               {"KS_ohneTrennung", 216, 49.9L, 4.65},
                               {"KS_ohneTrennung", 428, 59.1L, 3.05}};
    for (int i = 1; i <= 4; ++i) {
        const Flanke& f = flanken[i - 1];
        e.Stoss[i] = f.stoss;
        e.l_F[i] = f.l;
        for (int j = 1; j <= 2; ++j) {
            e.mFlaeche[i][j] = f.m;
            e.Rw[i][j] = f.Rw;
        }
    }
    return e;
}

TEST(Din4109, PublishedExampleAirborne) {
    const Din4109Ergebnis r = Din4109_Luftschall(Beispieldecke());
    ASSERT_TRUE(r.berechnet());
    const double K_Ff[4] = {7.9, 12.9, 12.9, 8.8};
    const double K_Fd[4] = {4.8, 7.1, 7.1, 5.7};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(D(r.Weg[i][0].K), K_Ff[i - 1], 0.05) << "flank " << i;
        EXPECT_NEAR(D(r.Weg[i][1].K), K_Fd[i - 1], 0.05) << "flank " << i;
        EXPECT_NEAR(D(r.Weg[i][2].K), K_Fd[i - 1], 0.05) << "flank " << i;
        // The screed lies on the separating element in room 1: only Df carries it.
        EXPECT_EQ(r.Weg[i][0].dR, 0);
        EXPECT_EQ(r.Weg[i][1].dR, 0);
        EXPECT_EQ(r.Weg[i][2].dR, r.dR_Dd);
    }
    EXPECT_NEAR(D(r.dR_Dd), 9.4, 0.05);
    EXPECT_NEAR(D(r.R_w_Bau), 58.6, 0.05);
    EXPECT_FALSE(r.DnTw_12);
    EXPECT_FALSE(r.DnTw_21);
    long double summe = 0;
    for (long double a : r.anteile) summe += a;
    EXPECT_NEAR(D(summe), 100, 1e-12);
}

TEST(Din4109, PublishedExampleImpact) {
    Trittschallfall fall;
    fall.mDecke = 432;
    const long double wand[4] = {308, 216, 216, 428};
    for (int i = 0; i < 4; ++i) fall.flanken[i].m = wand[i];
    fall.eingabe.dLw_Art = DeltaLwArt::Estrich_Zement;
    fall.eingabe.Estrich_m = 90;
    fall.eingabe.Estrich_s = 10;
    fall.V_unten = 50;
    const Trittschallergebnis modell = Trittschall(fall, ',');
    ASSERT_TRUE(modell.dLw && modell.mFlankenMittel);
    EXPECT_NEAR(D(*modell.dLw), 32.0, 0.05);
    EXPECT_NEAR(D(*modell.mFlankenMittel), 292, 1e-12);

    const auto t = Din4109_Trittschall(fall.mDecke, modell, fall.V_unten);
    ASSERT_TRUE(t);
    EXPECT_NEAR(D(t->K), 1.5, 0.05);
    EXPECT_NEAR(D(t->L_n_w), 41.3, 0.05);
    ASSERT_TRUE(t->L_nT_w);
    EXPECT_EQ(*t->L_nT_w, L_nT_w_Aus(t->L_n_w, 50));

    // Flanking walls heavier than the floor: no correction; no volume: no L'nT,w.
    EXPECT_EQ(Din4109_TrittschallK(300, 300.5L), 0);
    EXPECT_NEAR(D(Din4109_TrittschallK(300, 300)), 0.6, 1e-15);
    EXPECT_EQ(Din4109_TrittschallK(300, std::nullopt), 0);
    EXPECT_FALSE(Din4109_Trittschall(fall.mDecke, modell, 0)->L_nT_w);
}

// One junction of each family on flank 1, with unequal masses, against values worked by hand
// from the formulas (ΔK = 6 dB). The K before the geometric minimum.
TEST(Din4109, JunctionFamilies) {
    struct Fall {
        const char* stoss;
        long double mTB, m1, m2;
        double K[3];  // Ff, Fd, Df
    };
    const Fall faelle[] = {
        // rigid cross, upper and lower branch of the in-line formula
        {"KS_ohneTrennung", 432, 216, 216, {12.9113, 7.0955, 7.0955}},
        {"KS_ohneTrennung", 432, 428, 428, {8.7692, 5.7003, 5.7003}},
        // rigid T, unequal in-line masses (the smaller K of both), a flank heavier than the wall
        {"TS_ohneTrennung", 400, 200, 300, {7.5506, 5.2165, 4.7890}},
        {"TS_ohneTrennung", 150, 300, 300, {1.9720, 5.2165, 5.2165}},
        {"LSa_ohneTrennung", 400, 200, 300, {4.8767, 5.2165, 1.9720}},
        // one element decoupled; the rigid pair beside it at right angles
        {"TS_TrennungR1", 400, 200, 300, {13.5506, 11.2165, -1.1259}},
        {"LSb_TrennungTB", 400, 200, 300, {-0.3586, 10.0273, 10.7890}},
        // the rigid pair beside a decoupled element in line
        {"TS_TrennungTB", 400, 200, 300, {-4.8450, 11.2165, 10.7890}},
        {"LSb_TrennungR2", 400, 200, 300, {10.8767, -4.5469, 10.7890}},
        // a cross junction without its separating element is the rigid T
        {"KS_TrennungTB", 400, 200, 300, {7.5506, 13.0955, 11.9404}},
        // both flank elements decoupled
        {"KS_TrennungR1R2", 400, 200, 300, {22.9254, 13.0955, 11.9404}},
    };
    for (const Fall& f : faelle) {
        Rechenfall e = Beispieldecke();
        e.Stoss[1] = f.stoss;
        e.mFlaeche[0][0] = f.mTB;
        e.mFlaeche[1][1] = f.m1;
        e.mFlaeche[1][2] = f.m2;
        const Din4109Ergebnis r = Din4109_Luftschall(e);
        ASSERT_TRUE(r.berechnet());
        for (int w = 0; w < 3; ++w)
            EXPECT_NEAR(D(r.Weg[1][w].K_Formel), f.K[w], 5e-5) << f.stoss << " path " << w;
    }
}

// Small flank areas lift a low K to the geometric minimum; the path's R takes the lifted one.
TEST(Din4109, GeometricMinimumLiftsALowK) {
    Rechenfall e = Beispieldecke();
    e.Stoss[1] = "TS_TrennungTB";  // Ff: 5 M² − 5 = −5 dB with equal masses
    e.Raumtiefe1 = e.Raumtiefe2 = 1;
    const Din4109Ergebnis r = Din4109_Luftschall(e);
    const DinWeg& ff = r.Weg[1][0];
    EXPECT_NEAR(D(ff.K_Formel), -5, 1e-15);
    EXPECT_NEAR(D(ff.K_min), 3.0103, 1e-4);  // 10 lg(l·(1/l + 1/l))
    EXPECT_EQ(ff.K, ff.K_min);
    const long double geometrie = 10 * std::log10(14.2L / 4.65L);
    EXPECT_NEAR(D(ff.R), D(54.7L + ff.K + geometrie), 1e-12);
}

TEST(Din4109, UnknownJunctionGivesNoNumbers) {
    Rechenfall e = Beispieldecke();
    e.Stoss[3] = "KS_Trennung";
    const Din4109Ergebnis r = Din4109_Luftschall(e);
    EXPECT_FALSE(r.berechnet());
    EXPECT_EQ(r.unbekannterStoss, 3);
    EXPECT_EQ(r.R_w_Bau, 0);
    EXPECT_EQ(Din4109_StossUnbekannt(3, e.Stoss[3]),
              "DIN 4109-2: Stoßstelle Flanke 3 unbekannt (\"KS_Trennung\"), keine Berechnung");
}

TEST(Din4109, LiningImprovement) {
    struct Fall {
        long double f0;
        double dRw;
    };
    // On an element of Rw 40 dB: 74.4 − 20 lg f0 − 20 up to the 160 Hz band's upper edge,
    // below 30 Hz read as 30 Hz; above, by band.
    const Fall faelle[] = {
        {0, 0},     {20, 24.8576}, {30, 24.8576}, {177.8L, 9.4014}, {177.9L, -1},
        {223, -1},  {224, -3},     {315, -5},     {400, -7},        {500, -9},
        {630, -10}, {1778, -10},   {1779, -5},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(D(DinVorsatzschale(f.f0, 40)), f.dRw, 5e-5) << D(f.f0);
    // A heavy element gains nothing, but never loses below the band rule's range.
    EXPECT_EQ(DinVorsatzschale(100, 80), 0);
}

TEST(Din4109, LiningsOnOnePath) {
    EXPECT_EQ(DinKombination(std::nullopt, std::nullopt), 0);
    EXPECT_EQ(DinKombination(-4, std::nullopt), -4);  // one lining counts fully
    EXPECT_EQ(DinKombination(std::nullopt, 7), 7);
    EXPECT_EQ(DinKombination(12, 8), 16);
    EXPECT_EQ(DinKombination(5, -3), 3.5L);
    EXPECT_EQ(DinKombination(-5, -3), -6.5L);  // both negative: the smaller plus half the larger
    EXPECT_EQ(DinKombination(-3, -5), -6.5L);
}

// The same situation seen from the other room: elements, linings, depths, typed areas and
// volumes change sides, the decoupling of room 1 becomes that of room 2 and corner A becomes
// corner B. R'w stays, the two DnT,w change places, Fd and Df change places.
Rechenfall Gespiegelt(Rechenfall e) {
    for (int z = 0; z <= 4; ++z) {
        std::swap(e.f0_VS[z][1], e.f0_VS[z][2]);
        if (z == 0) continue;
        std::swap(e.Rw[z][1], e.Rw[z][2]);
        std::swap(e.mFlaeche[z][1], e.mFlaeche[z][2]);
        std::swap(e.Flankenflaeche[z][1], e.Flankenflaeche[z][2]);
    }
    std::swap(e.Raumtiefe1, e.Raumtiefe2);
    std::swap(e.V_Raum1, e.V_Raum2);
    for (int i = 1; i <= 4; ++i) {
        std::string& s = e.Stoss[i];
        if (s.starts_with("LSa") || s.starts_with("LSb")) s[2] = s[2] == 'a' ? 'b' : 'a';
        if (s.ends_with("TrennungR1"))
            s.back() = '2';
        else if (s.ends_with("TrennungR2"))
            s.back() = '1';
    }
    return e;
}

TEST(Din4109, SameResultBothWays) {
    Rechenfall e = Beispieldecke();
    e.Stoss = {"", "LSa_TrennungR1", "TS_TrennungR2", "KS_ohneTrennung", "LSb_ohneTrennung"};
    const long double m[5][3] = {
        {0, 0, 0}, {0, 180, 350}, {0, 260, 120}, {0, 510, 140}, {0, 95, 300}};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) {
            e.mFlaeche[i][j] = m[i][j];
            e.Rw[i][j] = 30 + m[i][j] / 20;
        }
    e.Raumtiefe2 = 2.1L;
    e.Flankenflaeche[1][2] = 6.5L;
    e.Flankenflaeche[4][1] = 2.5L;
    e.f0_VS = {};
    e.f0_VS[0][1] = 59;
    e.f0_VS[0][2] = 250;
    e.f0_VS[2][1] = 90;
    e.f0_VS[3][2] = 400;
    e.V_Raum1 = 60;
    e.V_Raum2 = 35;

    const Rechenfall spiegel = Gespiegelt(e);
    ASSERT_EQ(spiegel.Stoss[1], "LSb_TrennungR2");
    ASSERT_EQ(spiegel.Stoss[4], "LSa_ohneTrennung");
    const Din4109Ergebnis hin = Din4109_Luftschall(e), her = Din4109_Luftschall(spiegel);
    ASSERT_TRUE(hin.berechnet() && her.berechnet());
    EXPECT_NEAR(D(hin.R_w_Bau), D(her.R_w_Bau), 1e-12);
    EXPECT_NEAR(D(*hin.DnTw_12), D(*her.DnTw_21), 1e-12);
    EXPECT_NEAR(D(*hin.DnTw_21), D(*her.DnTw_12), 1e-12);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(D(hin.Weg[i][0].R), D(her.Weg[i][0].R), 1e-12) << i;
        EXPECT_NEAR(D(hin.Weg[i][1].R), D(her.Weg[i][2].R), 1e-12) << i;
        EXPECT_NEAR(D(hin.Weg[i][2].R), D(her.Weg[i][1].R), 1e-12) << i;
    }
}

}  // namespace
}  // namespace phonikon
