// The proof against a requirement: the verdict at its boundary, DnT,w with a missing volume, the
// dominant part, the protocol lines, and the requirement's block in the project file.
#include "calc/requirement.h"

#include <gtest/gtest.h>

#include "calc/protocol.h"
#include "mainwindow/requirement_dialog_state.h"
#include "projectfile/project_file.h"
#include "worked_example.h"

namespace phonikon {
namespace {

Anforderung Erf(Nachweisgroesse g, long double wert, long double u = 2.0L) {
    Anforderung a;
    a.groesse = g;
    a.wert = wert;
    a.u_prog = u;
    a.quelle = "Vertrag";
    return a;
}

// R'w as calculated, against erf. R'w = 53 dB with u_prog = 2 dB: the window shows R'w rounded
// to 0,1 dB, and that shown value decides.
TEST(Nachweis, VerdictAtTheBoundaryFollowsTheShownValue) {
    const struct {
        long double R_w;
        bool erfuellt;
        int vergleich, reserve;  // tenths of a dB
    } faelle[] = {
        {55.0L, true, 530, 0},      // exactly equal
        {54.951L, true, 530, 0},    // shown as 55,0
        {54.949L, false, 529, -1},  // shown as 54,9
        {55.049L, true, 530, 0},    // shown as 55,0
        {55.051L, true, 531, 1},    // shown as 55,1
        {40.0L, false, 380, -150},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.R_w));
        Projekt p = test::Beispielprojekt();
        p.Nachweis = Erf(Nachweisgroesse::R_w, 53);
        p.R_w_Bau = f.R_w;
        const Nachweisergebnis n = Nachweis_Fuehren(p);
        ASSERT_TRUE(n.erfuellt.has_value());
        EXPECT_EQ(*n.erfuellt, f.erfuellt);
        EXPECT_EQ(n.vergleichswert_zehntel, f.vergleich);
        EXPECT_EQ(n.reserve_zehntel, f.reserve);
    }
}

TEST(Nachweis, DnTwTakesTheSmallerDirectionAndNeedsBothVolumes) {
    Projekt p = test::Ungleich();  // DnT,w 49,6 (1 → 2) and 50,9 (2 → 1)
    p.Nachweis = Erf(Nachweisgroesse::DnT_w, 47, 2.5L);
    Berechnen(p);
    EXPECT_EQ(p.NachweisStand.vergleichswert_zehntel, 496 - 25);
    EXPECT_EQ(p.NachweisStand.reserve_zehntel, 1);
    EXPECT_EQ(p.Fenster.label_Nachweis[1], "DnT,w − u_prog = 47,1 dB: erfüllt (Reserve 0,1 dB)");

    p.Fenster.edit_Vol2 = "0";
    Berechnen(p);
    EXPECT_FALSE(p.NachweisStand.erfuellt.has_value());
    EXPECT_EQ(p.Fenster.label_Nachweis[1],
              "kein Nachweis: Zur Berechnung der Schallpegeldifferenz DnT,w müssen die "
              "Raumvolumen vorgegeben werden");
}

TEST(Nachweis, NoVerdictWhileTheInputIsIncomplete) {
    Projekt p = test::Beispielprojekt();
    p.Nachweis = Erf(Nachweisgroesse::R_w, 53);
    p.Fenster.edit_A = "0";
    Berechnen(p);
    EXPECT_FALSE(p.NachweisStand.erfuellt.has_value());
    EXPECT_FALSE(p.NachweisStand.anteileBerechnet);
    EXPECT_EQ(p.Fenster.label_Nachweis.back(), "kein Nachweis: Eingaben unvollständig");
}

TEST(Nachweis, WindowLinesNameTheRequirementVerdictAndDominantPart) {
    Projekt p = test::Ungleich();  // R'w = 48,8 dB; the separating element carries 42 %
    p.Fenster.edit_Flanke[2] = "Innenwand";
    Anforderung a = Erf(Nachweisgroesse::R_w, 47);
    a.quelle = "DIN 4109-1:2018-01, Tabelle 4";
    p.Nachweis = a;
    Berechnen(p);
    EXPECT_EQ(
        p.Fenster.label_Nachweis,
        (std::vector<std::string>{"Anforderung: erf. R'w = 47 dB (DIN 4109-1:2018-01, Tabelle 4)",
                                  "R'w − u_prog = 46,8 dB: nicht erfüllt (Reserve -0,2 dB)",
                                  "maßgebend: Trennbauteil, 42 %"}));
    EXPECT_EQ(AnteilName(p, 2), "Flanke 2 (Innenwand)");
    EXPECT_EQ(AnteilName(p, 3), "Flanke 3");
}

TEST(Nachweis, ProtocolKeepsItsLinesAndAppendsTheProof) {
    Projekt p = test::Ungleich();
    const auto ohne = Protokoll_Erstellen(p);
    p.Nachweis = Erf(Nachweisgroesse::R_w, 47);
    Berechnen(p);
    const auto mit = Protokoll_Erstellen(p);
    ASSERT_GT(mit.size(), ohne.size());
    EXPECT_TRUE(std::equal(ohne.begin(), ohne.end(), mit.begin()));
    const std::vector<std::string> neu(mit.begin() + static_cast<long>(ohne.size()), mit.end());
    EXPECT_EQ(neu.front(), " NACHWEIS:");
    EXPECT_NE(std::find(neu.begin(), neu.end(), " Anforderung nicht erfüllt (Reserve -0,2 [dB])"),
              neu.end());
    EXPECT_NE(std::find(neu.begin(), neu.end(), "    Trennbauteil: 42,1 %"), neu.end());
}

TEST(Nachweis, PresetsAsPublished) {
    const auto& v = Anforderungsvorgaben();
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[1].wert, 53);
    EXPECT_EQ(v[1].bauteil, "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen");
    EXPECT_EQ(v[1].quelle, "DIN 4109-1:2018-01, Tabelle 2");
    EXPECT_EQ(v[6].wert, 62);
    EXPECT_EQ(v[12].wert, 42);
    EXPECT_EQ(v[17].wert, 60);
}

// ---- The block in the project file ----------------------------------------------------------

std::string MitBlock(const std::string& block) {
    return Projektdatei_Text(test::Beispielprojekt()) + block;
}

TEST(NachweisDatei, RoundTripAppendsOneBlockAfterTheRecord) {
    Projekt p = test::Beispielprojekt();
    const std::string ohne = Projektdatei_Text(p);
    Anforderung a = Erf(Nachweisgroesse::R_w, 53);
    a.quelle = "DIN 4109-1:2018-01, Tabelle 2";
    a.zeile = "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen";
    p.Nachweis = a;
    const std::string mit = Projektdatei_Text(p);
    EXPECT_EQ(mit, ohne +
                       "[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\nu_prog=2.0\r\n"
                       "Quelle=DIN 4109-1:2018-01, Tabelle 2\r\n"
                       "Zeile=Wohnungstrennw\xE4nde und W\xE4nde zwischen fremden "
                       "Arbeitsr\xE4umen\r\n");
    Projekt q(',');
    Projekt_Zuruecksetzen(q);
    ASSERT_FALSE(Projektdatei_LesenAusText(mit, q));
    ASSERT_TRUE(q.Nachweis);
    EXPECT_EQ(*q.Nachweis, a);
    EXPECT_EQ(Projektdatei_Text(q), mit);
}

TEST(NachweisDatei, KeysInAnyOrderUnknownKeysAndBlocksIgnored) {
    Projekt q(',');
    Projekt_Zuruecksetzen(q);
    ASSERT_FALSE(Projektdatei_LesenAusText(
        MitBlock("[Zukunft]\r\nIrgendwas=1\r\n[Nachweis]\nFarbe=blau\nAnforderung=57.5\n"
                 "Groesse=DnT,w\n"),
        q));
    ASSERT_TRUE(q.Nachweis);
    EXPECT_EQ(q.Nachweis->groesse, Nachweisgroesse::DnT_w);
    EXPECT_EQ(q.Nachweis->wert, 57.5L);
    EXPECT_EQ(q.Nachweis->u_prog, 2.0L);
    EXPECT_TRUE(q.NachweisHinweis.empty());
}

TEST(NachweisDatei, UnusableBlockOpensWithoutRequirementAndSaysWhy) {
    const struct {
        const char* block;
        const char* hinweis;
    } faelle[] = {
        {"[Nachweis]\r\nGroesse=L'n,w\r\nAnforderung=53\r\n", "unbekannte Größe \"L'n,w\"."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=abc\r\n",
         "Anforderung = \"abc\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=151\r\n",
         "Anforderung = \"151\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\nu_prog=-1\r\n",
         "u_prog = \"-1\" ist keine Zahl von 0 bis 10 dB."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.block);
        Projekt q(',');
        Projekt_Zuruecksetzen(q);
        const std::string text = MitBlock(f.block);
        ASSERT_FALSE(Projektdatei_LesenAusText(text, q));
        EXPECT_FALSE(q.Nachweis);
        EXPECT_EQ(q.NachweisHinweis,
                  std::string("Die Anforderung in der Datei wurde nicht übernommen: ") + f.hinweis);
        // Everything else of the file is read as without the block.
        EXPECT_EQ(Projektdatei_Text(q), Projektdatei_Text(test::Beispielprojekt()));
        Berechnen(q);
        EXPECT_EQ(q.Fenster.label_Nachweis, std::vector<std::string>{q.NachweisHinweis});
    }
}

}  // namespace
}  // namespace phonikon

// ---- The dialog "Anforderung" without its window -------------------------------------------

namespace phonikon {
namespace {

TEST(AnforderungDialog, PresetOwnValueAndNoneRoundTripThroughTheProject) {
    Projekt p = test::Ungleich();
    p.Gespeichert = 1;
    AnforderungDialog d = AnforderungDialogFuellen(p);
    EXPECT_EQ(d.art, AnforderungDialog::Art::Keine);
    EXPECT_EQ(d.edit_uprog, "2,0");

    // Beherbergungsstätten, the only row: erf. R'w = 47 dB.
    d.art = AnforderungDialog::Art::Vorgabe;
    d.combo_Gebaeude = 2;
    d.combo_Bauteil = 0;
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    ASSERT_TRUE(p.Nachweis);
    EXPECT_EQ(p.Nachweis->wert, 47);
    EXPECT_EQ(p.Nachweis->quelle, "DIN 4109-1:2018-01, Tabelle 4");
    EXPECT_EQ(p.Gespeichert, 0);
    EXPECT_EQ(p.Fenster.label_Nachweis.size(), 3u);
    const AnforderungDialog wieder = AnforderungDialogFuellen(p);  // opens on the same row
    EXPECT_EQ(wieder.art, AnforderungDialog::Art::Vorgabe);
    EXPECT_EQ(wieder.combo_Gebaeude, 2);
    EXPECT_EQ(wieder.combo_Bauteil, 0);
    EXPECT_EQ(wieder.edit_Wert, "47");  // the own-value fields start from it

    d.art = AnforderungDialog::Art::Eigene;
    d.combo_Groesse = Nachweisgroesse::DnT_w;
    d.edit_Wert = "57,04";
    d.edit_Quelle = "VDI 4100, SSt II";
    d.edit_uprog = "1,5";
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    EXPECT_EQ(p.Nachweis->groesse, Nachweisgroesse::DnT_w);
    EXPECT_EQ(p.Nachweis->wert, 57.0L);  // kept to tenths like every figure of the proof
    EXPECT_EQ(p.Nachweis->u_prog, 1.5L);
    EXPECT_EQ(AnforderungDialogFuellen(p).art, AnforderungDialog::Art::Eigene);

    d.art = AnforderungDialog::Art::Keine;
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    EXPECT_FALSE(p.Nachweis);
    EXPECT_TRUE(p.Fenster.label_Nachweis.empty());
}

TEST(AnforderungDialog, InvalidInputLeavesTheProjectAlone) {
    const struct {
        const char *wert, *uprog, *fehler;
    } faelle[] = {
        {"53", "10,1", "Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen."},
        {"53", "", "Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen."},
        {"150,1", "2", "Die Anforderung muss eine Zahl zwischen 0 und 150 dB sein."},
        {"5x", "2", "Die Anforderung muss eine Zahl zwischen 0 und 150 dB sein."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        Projekt p = test::Ungleich();
        p.Gespeichert = 1;
        AnforderungDialog d = AnforderungDialogFuellen(p);
        d.art = AnforderungDialog::Art::Eigene;
        d.edit_Wert = f.wert;
        d.edit_uprog = f.uprog;
        EXPECT_EQ(AnforderungUebernehmen(d, p), f.fehler);
        EXPECT_FALSE(p.Nachweis);
        EXPECT_EQ(p.Gespeichert, 1);
    }
}

}  // namespace
}  // namespace phonikon
