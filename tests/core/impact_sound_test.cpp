// Impact sound of a floor: the model's formulas and K table, the worked example of
// DIN EN 12354-2 through the whole calculation, the flanking walls behind low-frequency linings,
// the protocol, report and JSON texts, and the impact proof.
#include "calc/impact_sound.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/impact_json.h"
#include "calc/impact_protocol.h"
#include "calc/protocol.h"
#include "calc/requirement.h"
#include "impact_example.h"

namespace phonikon {
namespace {

TEST(Trittschall, FormulasAtTwoPointsEach) {
    EXPECT_NEAR(static_cast<double>(*Lnw_eq(322)), 76.225, 1e-3);
    EXPECT_NEAR(static_cast<double>(*Lnw_eq(100)), 94.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(*Lnw_eq(600)), 66.765, 1e-3);
    // Cement and calcium-sulfate screeds: 13 lg m' − 14.2 lg s' + 20.8.
    EXPECT_NEAR(static_cast<double>(DeltaLw_Zementestrich(100, 10)), 32.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(DeltaLw_Zementestrich(60, 20)), 25.4413, 1e-4);
    // Asphalt and dry screeds: (−0.21 m' − 5.45) lg s' + 0.46 m' + 23.8.
    EXPECT_NEAR(static_cast<double>(DeltaLw_Trockenestrich(100, 10)), 43.35, 1e-12);
    EXPECT_NEAR(static_cast<double>(DeltaLw_Trockenestrich(30, 20)), 22.3129, 1e-4);
    // f0 = 160 · √(s'/m').
    EXPECT_NEAR(static_cast<double>(f0_Estrich(100, 10)), 50.596, 1e-3);
    EXPECT_NEAR(static_cast<double>(f0_Estrich(60, 20)), 92.376, 1e-3);
}

TEST(Trittschall, BareFloorOnlyFrom100To600KgPerSquareMetre) {
    for (long double m : {0.0L, 99.99L, 600.01L, 1000.0L}) EXPECT_FALSE(Lnw_eq(m)) << (double)m;
    for (long double m : {100.0L, 600.0L}) EXPECT_TRUE(Lnw_eq(m)) << (double)m;

    Projekt p = test::Deckenbeispiel();
    test::SetzeElement(p, 0, 0, 650, 60);
    Berechnen(p);
    const Trittschallergebnis& t = p.TrittschallStand;
    EXPECT_FALSE(t.Lnw_eq);
    EXPECT_FALSE(t.L_n_w);
    EXPECT_FALSE(t.L_nT_w);
    EXPECT_TRUE(t.dLw);  // what does not depend on the floor is still shown
    ASSERT_FALSE(t.hinweise.empty());
    EXPECT_EQ(t.hinweise[0],
              "Ln,w,eq gilt nur für Decken von 100 bis 600 kg/m² (Trennbauteil: 650,0 kg/m²)");
    const auto j = nlohmann::json::parse(TrittschallJson(p));
    EXPECT_TRUE(j["Lnw_eq"].is_null());
    EXPECT_TRUE(j["L_n_w"].is_null());
    EXPECT_EQ(j["hinweise"][0], t.hinweise[0]);
}

// Rows: the separating floor's m'; columns: the mean m' of the flanking walls.
TEST(Trittschall, KTableAtGridPointsBetweenThemAndBeyondItsEdges) {
    const struct {
        long double decke, flanken;
        int K, zeile, spalte;
    } faelle[] = {
        // On the grid.
        {100, 100, 1, 100, 100},
        {300, 150, 2, 300, 150},
        {500, 500, 1, 500, 500},
        {600, 150, 4, 600, 150},
        {900, 100, 6, 900, 100},
        {900, 500, 2, 900, 500},
        // Between: the nearest tabulated mass in each direction.
        {322, 150, 2, 300, 150},  // the worked example
        {340, 174, 2, 350, 150},
        {340, 176, 1, 350, 200},
        {649, 100, 5, 600, 100},
        {651, 200, 3, 700, 200},
        // Equally near: the one giving the larger K.
        {375, 100, 4, 400, 100},  // 350 → 3, 400 → 4
        {400, 125, 4, 400, 100},  // 100 → 4, 150 → 2
        {550, 100, 5, 600, 100},  // 500 → 4, 600 → 5
        {425, 475, 1, 450, 450},  // 400/450 by 450/500: 0, 1, 1, 1
        // Beyond the table: its edge.
        {50, 80, 1, 100, 100},
        {1200, 90, 6, 900, 100},
        {1200, 800, 2, 900, 500},
        {80, 800, 0, 100, 500},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << (double)f.decke << " / " << (double)f.flanken);
        const KAbleseung k = K_Tabelle(f.decke, f.flanken);
        EXPECT_EQ(k.K, f.K);
        EXPECT_EQ(k.m_Decke, f.zeile);
        EXPECT_EQ(k.m_Flanken, f.spalte);
    }
}

TEST(Trittschall, WorkedExampleOfTheStandardThroughTheCalculation) {
    Projekt ohne = test::Deckenbeispiel();
    ohne.Trittschall.reset();
    Berechnen(ohne);
    Projekt p = test::Deckenbeispiel();
    const Trittschallergebnis& t = p.TrittschallStand;
    ASSERT_TRUE(t.vorhanden);
    EXPECT_TRUE(t.hinweise.empty());
    EXPECT_NEAR(static_cast<double>(*t.Lnw_eq), 76.225, 1e-3);
    EXPECT_EQ(*t.dLw, 33.0L);
    EXPECT_EQ(t.K, (KAbleseung{2, 300, 150}));
    EXPECT_NEAR(static_cast<double>(*t.L_n_w), 45.225, 1e-3);
    EXPECT_NEAR(static_cast<double>(*t.L_nT_w), 43.184, 1e-3);  // − 10 lg(0.032 · 50)

    // The airborne part is the same with and without impact input.
    EXPECT_EQ(p.R_w_Bau, ohne.R_w_Bau);
    EXPECT_EQ(p.Fenster.label_Rges, ohne.Fenster.label_Rges);
    EXPECT_FALSE(ohne.TrittschallStand.vorhanden);

    // A wall keeps the input but calculates no impact sound.
    p.Ausrichtung = 0;
    Berechnen(p);
    EXPECT_TRUE(p.Trittschall);
    EXPECT_FALSE(p.TrittschallStand.vorhanden);
    EXPECT_EQ(TrittschallJson(p), "null");
}

TEST(Trittschall, ScreedGivesDeltaLwAndF0AndRoomOneCanBeBelow) {
    Projekt p = test::Deckenbeispiel();
    Trittschalleingabe e = test::DirektEingabe();
    e.dLw_Art = DeltaLwArt::Estrich_Zement;
    e.Estrich_m = 100;
    e.Estrich_s = 10;
    TrittschallSetzen(p, e);
    Berechnen(p);
    EXPECT_NEAR(static_cast<double>(*p.TrittschallStand.dLw), 32.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(*p.TrittschallStand.f0), 50.596, 1e-3);
    EXPECT_EQ(DeltaLwHerkunft(p),
              "Zement-/Calciumsulfatestrich m' = 100 kg/m², s' = 10 MN/m³, f0 = 51 Hz");

    e.Estrich_s = 0;  // no layer given
    TrittschallSetzen(p, e);
    Berechnen(p);
    EXPECT_FALSE(p.TrittschallStand.dLw);
    EXPECT_FALSE(p.TrittschallStand.L_n_w);
    EXPECT_EQ(p.TrittschallStand.hinweise,
              std::vector<std::string>{"Estrich: m' und s' müssen größer als 0 sein"});

    // Room 1 below: its walls are 400 kg/m² (K of row 300, column 400: 0), its volume 60 m³.
    e = test::DirektEingabe(33, 1);
    TrittschallSetzen(p, e);
    Berechnen(p);
    EXPECT_EQ(p.TrittschallStand.K, (KAbleseung{0, 300, 400}));
    EXPECT_NEAR(static_cast<double>(*p.TrittschallStand.L_nT_w),
                static_cast<double>(*p.TrittschallStand.L_n_w - 10 * std::log10(0.032L * 60)),
                1e-12);
}

// A wall of the room below behind a lining of low resonance frequency hardly radiates: it stays
// out of the mean mass of the flanks, from which K is read.
TEST(Trittschall, FlankingWallBehindLowFrequencyLiningLeftOutOfTheMean) {
    Projekt p = test::Deckenbeispiel();
    test::SetzeElement(p, 3, 2, 400, 55);  // mean of 150, 150, 400, 150 = 212.5 → column 200
    Berechnen(p);
    EXPECT_EQ(p.TrittschallStand.K, (KAbleseung{1, 300, 200}));

    p.f0_VS[3][2] = 125;  // not below 125 Hz: the wall stays in
    Berechnen(p);
    EXPECT_EQ(p.TrittschallStand.K, (KAbleseung{1, 300, 200}));

    p.f0_VS[3][2] = 124;
    p.f0_VS[2][1] = 60;  // a lining in the room above changes nothing
    Berechnen(p);
    EXPECT_EQ(*p.TrittschallStand.mFlankenMittel, 150.0L);
    EXPECT_EQ(p.TrittschallStand.K, (KAbleseung{2, 300, 150}));
    const auto protokoll = TrittschallProtokoll(p);
    EXPECT_NE(std::find(protokoll.begin(), protokoll.end(),
                        "      mittlere flächenbezogene Masse der Flankenwände m'f,m = 150,0 "
                        "[kg/m²] (ohne Flanke 3: Vorsatzschale f0 < 125 Hz)"),
              protokoll.end());

    // Every wall lined so: no flanking path is left, K = 0.
    for (int i = 1; i <= 4; ++i) p.f0_VS[i][2] = 80;
    Berechnen(p);
    EXPECT_EQ(p.TrittschallStand.K, KAbleseung{});
    EXPECT_FALSE(p.TrittschallStand.mFlankenMittel);
    EXPECT_NEAR(static_cast<double>(*p.TrittschallStand.L_n_w), 43.225, 1e-3);
}

TEST(Trittschall, NoResultsWhileTheInputIsIncomplete) {
    Projekt p = test::Deckenbeispiel();
    p.Fenster.edit_A = "0";
    Berechnen(p);
    EXPECT_TRUE(p.TrittschallStand.vorhanden);
    EXPECT_FALSE(p.TrittschallStand.L_n_w);
    EXPECT_EQ(p.TrittschallStand.hinweise,
              std::vector<std::string>{"keine Berechnung: Eingaben unvollständig"});
}

// ---- Protocol, report, JSON --------------------------------------------------------------------

Anforderung Erf(int wert, int u_zehntel = 30) {
    Anforderung a = AnforderungFuer(Nachweisgroesse::L_n_w, wert * 10);
    a.u_prog_zehntel = u_zehntel;
    a.quelle = "DIN 4109-1:2018-01, Tabelle 2";
    a.zeile = "Wohnungstrenndecken (auch -treppen)";
    return a;
}

TEST(TrittschallTexte, ProtocolAppendsAfterTheAirborneProofAndKeepsEveryLine) {
    Projekt ohne = test::Deckenbeispiel();
    ohne.Trittschall.reset();
    Anforderung luft;
    luft.wert_zehntel = 540;
    ohne.Nachweis = luft;
    Berechnen(ohne);
    const auto alt = Protokoll_Erstellen(ohne);

    Projekt p = test::Deckenbeispiel();
    p.Nachweis = luft;
    p.TrittschallAnforderung = Erf(50);
    Berechnen(p);
    const auto neu = Protokoll_Erstellen(p);
    ASSERT_GT(neu.size(), alt.size());
    EXPECT_TRUE(std::equal(alt.begin(), alt.end(), neu.begin()));
    const std::vector<std::string> angehaengt(neu.begin() + static_cast<long>(alt.size()),
                                              neu.end());
    const std::string sep = " " + std::string(98, '_');
    EXPECT_EQ(angehaengt, (std::vector<std::string>{
                              " TRITTSCHALL (Decke, vereinfachtes Verfahren nach DIN EN 12354-2):",
                              "",
                              " Raum unter der Decke: Raum 2",
                              "      flächenbezogene Masse der Decke m' = 322,0 [kg/m²]",
                              "      äquivalenter bewerteter Norm-Trittschallpegel Ln,w,eq = 76,2 "
                              "[dB]",
                              "      Trittschallminderung ΔLw = 33,0 [dB] (Prüfzeugnis)",
                              "      mittlere flächenbezogene Masse der Flankenwände m'f,m = "
                              "150,0 [kg/m²]",
                              "      Korrekturwert K = 2 [dB] (Tabellenwerte m' = 300 [kg/m²], "
                              "m'f,m = 150 [kg/m²])",
                              "",
                              " bewerteter Norm-Trittschallpegel:",
                              " L'n,w = 45,2 [dB]",
                              " bewerteter Standard-Trittschallpegel:",
                              " L'nT,w = 43,2 [dB]",
                              " ",
                              " (Berechnungsergebnisse ohne Vorhaltemaß)",
                              "",
                              " NACHWEIS TRITTSCHALL:",
                              "",
                              " Anforderung: erf. L'n,w ≤ 50 dB",
                              " Quelle: DIN 4109-1:2018-01, Tabelle 2: Wohnungstrenndecken (auch "
                              "-treppen)",
                              " Vorhaltemaß u_prog = 3,0 [dB]",
                              " Vergleichswert L'n,w + u_prog = 48,2 [dB]",
                              " Anforderung erfüllt (Reserve 1,8 [dB])",
                              sep}));

    // A wall: the protocol is the airborne one alone.
    p.Ausrichtung = 0;
    Berechnen(p);
    EXPECT_TRUE(TrittschallProtokoll(p).empty());
}

TEST(TrittschallTexte, JsonOfTheWorkedExample) {
    Projekt p = test::Deckenbeispiel();
    p.Fenster.edit_room[2] = "Wohnen";
    p.TrittschallAnforderung = Erf(50);
    Berechnen(p);
    const auto j = nlohmann::json::parse(TrittschallJson(p));
    const Trittschallergebnis& t = p.TrittschallStand;
    EXPECT_EQ(j["Lnw_eq"].get<double>(), static_cast<double>(*t.Lnw_eq));
    EXPECT_EQ(j["dLw"].get<double>(), 33.0);
    EXPECT_EQ(j["K"].get<int>(), 2);
    EXPECT_EQ(j["L_n_w"].get<double>(), static_cast<double>(*t.L_n_w));
    EXPECT_EQ(j["L_nT_w"].get<double>(), static_cast<double>(*t.L_nT_w));
    EXPECT_TRUE(j["f0"].is_null());
    EXPECT_EQ(j["nachweis"]["groesse"], "L'n,w");
    EXPECT_EQ(j["nachweis"]["vergleichswert"].get<double>(), 48.2);
    EXPECT_EQ(j["nachweis"]["reserve"].get<double>(), 1.8);
    EXPECT_TRUE(j["nachweis"]["erfuellt"].get<bool>());
    EXPECT_TRUE(j["nachweis"]["hinweis"].is_null());

    // Without a verdict every key of the proof is still there, null where there is no value,
    // as in the airborne proof.
    p.TrittschallAnforderung->quelle.clear();
    p.TrittschallAnforderung->zeile.clear();
    p.Fenster.edit_A = "0";
    Berechnen(p);
    const auto ohne = nlohmann::json::parse(TrittschallJson(p))["nachweis"];
    for (const char* schluessel : {"groesse", "anforderung", "u_prog", "vergleichswert", "reserve",
                                   "erfuellt", "hinweis", "quelle", "zeile"})
        EXPECT_TRUE(ohne.contains(schluessel)) << schluessel;
    EXPECT_EQ(ohne["anforderung"].get<double>(), 50.0);
    EXPECT_EQ(ohne["u_prog"].get<double>(), 3.0);
    EXPECT_TRUE(ohne["vergleichswert"].is_null());
    EXPECT_TRUE(ohne["reserve"].is_null());
    EXPECT_TRUE(ohne["erfuellt"].is_null());
    EXPECT_EQ(ohne["hinweis"], "Eingaben unvollständig");
    EXPECT_TRUE(ohne["quelle"].is_null());
    EXPECT_TRUE(ohne["zeile"].is_null());
    p.Fenster.edit_A = test::Deckenbeispiel().Fenster.edit_A;

    p.Trittschall.reset();
    Berechnen(p);
    EXPECT_EQ(TrittschallJson(p), "null");
}

// ---- The impact proof
// ----------------------------------------------------------------------------

// L'n,w as shown (0,1 dB) plus u_prog against erf. L'n,w ≤ 50 dB with u_prog = 3 dB.
TEST(TrittschallNachweis, VerdictAtTheBoundaryFollowsTheShownValue) {
    const struct {
        long double L_n_w;
        bool erfuellt;
        int vergleich, reserve;  // tenths of a dB
    } faelle[] = {
        {47.0L, true, 500, 0},      // exactly equal
        {47.049L, true, 500, 0},    // shown as 47,0
        {47.051L, false, 501, -1},  // shown as 47,1
        {46.951L, true, 500, 0},    // shown as 47,0
        {46.949L, true, 499, 1},    // shown as 46,9
        {55.0L, false, 580, -80},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.L_n_w));
        Projekt p = test::Deckenbeispiel();
        p.TrittschallAnforderung = Erf(50);
        p.TrittschallStand.L_n_w = f.L_n_w;
        const Nachweisergebnis n = TrittschallNachweis_Fuehren(p);
        ASSERT_TRUE(n.erfuellt.has_value());
        EXPECT_EQ(*n.erfuellt, f.erfuellt);
        EXPECT_EQ(n.vergleichswert_zehntel, f.vergleich);
        EXPECT_EQ(n.reserve_zehntel, f.reserve);
    }
}

TEST(TrittschallNachweis, FloorCarriesBothVerdictsAndAWallNone) {
    Projekt p = test::Deckenbeispiel();
    Anforderung luft;
    luft.wert_zehntel = 540;
    p.Nachweis = luft;
    p.TrittschallAnforderung = Erf(44);
    Berechnen(p);
    ASSERT_TRUE(p.NachweisStand.erfuellt);
    ASSERT_TRUE(p.TrittschallNachweisStand.erfuellt);
    EXPECT_FALSE(*p.TrittschallNachweisStand.erfuellt);
    EXPECT_EQ(
        p.Fenster.label_TrittschallNachweis,
        (std::vector<std::string>{"Anforderung: erf. L'n,w ≤ 44 dB (DIN 4109-1:2018-01, Tabelle 2)",
                                  "L'n,w + u_prog = 48,2 dB: nicht erfüllt (Reserve -4,2 dB)"}));
    EXPECT_EQ(p.Fenster.label_Nachweis.size(), 3u);

    p.Ausrichtung = 0;
    Berechnen(p);
    EXPECT_FALSE(p.TrittschallNachweisStand.erfuellt);
    EXPECT_EQ(p.Fenster.label_TrittschallNachweis.back(),
              "kein Nachweis: Trittschall nur bei Decken (Situation vertikal)");
}

TEST(TrittschallNachweis, PresetsAsPublished) {
    std::vector<Anforderungsvorgabe> v;
    for (std::size_t i = 0; i < 7; ++i) v.push_back(test::Vorgabe(Nachweisgroesse::L_n_w, i));
    EXPECT_THROW(test::Vorgabe(Nachweisgroesse::L_n_w, 7), std::out_of_range);
    EXPECT_EQ(v[0].bauteil, "Wohnungstrenndecken (auch -treppen)");
    EXPECT_EQ(v[0].wert, 50);
    EXPECT_EQ(v[1].wert, 53);
    EXPECT_EQ(v[4].wert, 50);
    EXPECT_EQ(v[5].quelle, "DIN 4109-1:2018-01, Tabelle 3");
    EXPECT_EQ(v[5].wert, 46);
    EXPECT_EQ(v[6].bauteil, "Decken zwischen Unterrichtsräumen und unter Fluren");
    EXPECT_EQ(v[6].wert, 53);
    EXPECT_EQ(AnforderungAus(v[0]).u_prog_zehntel, 30);
}

}  // namespace
}  // namespace phonikon
