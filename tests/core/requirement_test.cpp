// The proof against a requirement: the verdict at its boundary, DnT,w with a missing volume, the
// dominant part, the protocol lines, and the requirement's block in the project file.
#include "calc/requirement.h"

#include <gtest/gtest.h>

#include "calc/protocol.h"
#include "impact_example.h"
#include "mainwindow/requirement_dialog_state.h"
#include "projectfile/project_file.h"
#include "worked_example.h"

namespace phonikon {
namespace {

// A requirement in dB (whole and tenths, as every requirement is held).
Anforderung Erf(Nachweisgroesse g, double wert, double u = 2.0) {
    Anforderung a = AnforderungFuer(g, static_cast<int>(wert * 10 + 0.5));
    a.u_prog_zehntel = static_cast<int>(u * 10 + 0.5);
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
    std::vector<Anforderungsvorgabe> v;
    for (const auto& vorgabe : Anforderungsvorgaben())
        if (vorgabe.norm == "DIN 4109-1:2018-01" && vorgabe.groesse == Nachweisgroesse::R_w)
            v.push_back(vorgabe);
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[1].wert, 53);
    EXPECT_EQ(v[1].bauteil, "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen");
    EXPECT_EQ(v[1].quelle, "DIN 4109-1:2018-01, Tabelle 2");
    EXPECT_EQ(v[6].wert, 62);
    EXPECT_EQ(v[12].wert, 42);
    EXPECT_EQ(v[17].wert, 60);
}

// The raised requirements of DIN 4109-5 for multi-family houses, airborne and impact, each a
// requirement of the right direction with the quantity's u_prog.
TEST(Nachweis, RaisedRequirementsOfDin4109Part5) {
    const struct {
        Nachweisgroesse groesse;
        const char* bauteil;
        int wert;
        const char* text;
    } erwartet[] = {
        {Nachweisgroesse::R_w, "Wohnungstrennwände", 56, "erf. R'w = 56 dB"},
        {Nachweisgroesse::R_w, "Wohnungstrenndecken", 57, "erf. R'w = 57 dB"},
        {Nachweisgroesse::L_n_w, "Wohnungstrenndecken", 45, "erf. L'n,w ≤ 45 dB"},
        {Nachweisgroesse::L_n_w, "Treppenläufe und -podeste", 47, "erf. L'n,w ≤ 47 dB"},
    };
    std::vector<Anforderungsvorgabe> v;
    for (const auto& vorgabe : Anforderungsvorgaben())
        if (vorgabe.norm == "DIN 4109-5:2020") v.push_back(vorgabe);
    ASSERT_EQ(v.size(), std::size(erwartet));
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(erwartet[i].text);
        EXPECT_EQ(v[i].groesse, erwartet[i].groesse);
        EXPECT_EQ(v[i].bauteil, erwartet[i].bauteil);
        const Anforderung a = AnforderungAus(v[i]);
        EXPECT_EQ(a.wert_zehntel, erwartet[i].wert * 10);
        EXPECT_EQ(a.u_prog_zehntel, erwartet[i].groesse == Nachweisgroesse::R_w ? 20 : 30);
        EXPECT_EQ(AnforderungText(a, ','), erwartet[i].text);
        EXPECT_EQ(a.quelle, "DIN 4109-5:2020");
    }
}

std::string MitBlock(const std::string& block) {
    return Projektdatei_Text(test::Beispielprojekt()) + block;
}

// A requirement or u_prog is taken in tenths as it is read, rounded on its decimal digits (not
// cut, and not on the binary value), so that every copy proves the same.
TEST(Nachweis, ValuesAreTakenInTenths) {
    const struct {
        const char* text;
        char sep;
        std::optional<int> zehntel;
    } faelle[] = {
        {"53", '.', 530},
        {"52.25", '.', 523},
        {"52.24", '.', 522},
        {"55.8499999999999999", '.', 558},
        {"55,85", ',', 559},
        {" 5.5e1 ", '.', 550},
        {"1E-3", '.', 0},
        {"0", '.', 0},
        {"150", '.', 1500},
        {"150.04", '.', 1500},
        {"150.05", '.', std::nullopt},
        {"-0.1", '.', std::nullopt},
        {"54,5", '.', std::nullopt},
        {"53\t", '.', std::nullopt},
        {"1e400", '.', std::nullopt},
        {"", '.', std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZehntelAusText(f.text, f.sep, kAnforderungMaxZehntel), f.zehntel);
    }
}

// A requirement and u_prog just below a tenth: the verdict of the file, of its copy and of the
// copy of the copy are the same (a copy once turned "erfüllt" into "nicht erfüllt").
TEST(NachweisDatei, SavingNeverChangesTheVerdict) {
    const struct {
        const char* block;
        int wert, u;
    } faelle[] = {
        {"Anforderung=48.8499999999999999\r\nu_prog=2.0\r\n", 488, 20},
        {"Anforderung=48.8\r\nu_prog=2.049999999999999999\r\n", 488, 20},
        {"Anforderung=48.85\r\nu_prog=2.05\r\n", 489, 21},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.block);
        Projekt p(',');
        Projekt_Zuruecksetzen(p);
        ASSERT_FALSE(Projektdatei_LesenAusText(
            MitBlock(std::string("[Nachweis]\r\nGroesse=R'w\r\n") + f.block), p));
        ASSERT_TRUE(p.Nachweis);
        EXPECT_EQ(p.Nachweis->wert_zehntel, f.wert);
        EXPECT_EQ(p.Nachweis->u_prog_zehntel, f.u);
        // R'w shown as 51,0 dB: the verdict of the file and of every copy.
        const Vergleich v = Vergleichen(*p.Nachweis, 510);
        for (int kopie = 0; kopie < 2; ++kopie) {
            Projekt q(',');
            Projekt_Zuruecksetzen(q);
            ASSERT_FALSE(Projektdatei_LesenAusText(Projektdatei_Text(p), q));
            ASSERT_TRUE(q.Nachweis);
            EXPECT_EQ(*q.Nachweis, *p.Nachweis);
            EXPECT_EQ(Vergleichen(*q.Nachweis, 510).reserve_zehntel, v.reserve_zehntel);
            p = q;
        }
    }
}

// ---- The block in the project file ----------------------------------------------------------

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
    EXPECT_EQ(q.Nachweis->wert_zehntel, 575);
    EXPECT_EQ(q.Nachweis->u_prog_zehntel, 20);
    EXPECT_TRUE(q.NachweisHinweis.empty());
}

// What stands around the blocks: lines before the first block are ignored, a block of a later
// version is kept for the next save as it was, text after a Ctrl-Z is no part of the file, and
// a UTF-8 byte-order mark an editor put in front of the header is no older format.
TEST(NachweisDatei, WhatStandsAroundTheBlocks) {
    const std::string nachweis = "[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\n";
    const std::string zukunft = "[Zukunft]\nIrgendwas=1\nnoch eine Zeile\n";
    const struct {
        std::string davor, danach;
        std::string gespeichert;  // the blocks after the record on the next save
    } faelle[] = {
        {"Anforderung=40\r\nGroesse=DnT,w\r\n", "", nachweis + "u_prog=2.0\r\n"},
        {"", "\x1A[Nachweis]\r\nGroesse=R'w\r\nAnforderung=x\r\n", nachweis + "u_prog=2.0\r\n"},
        {zukunft, "", zukunft + nachweis + "u_prog=2.0\r\n"},
        {"", "[Zukunft]\r\nIrgendwas=1",
         "[Zukunft]\r\nIrgendwas=1\r\n" + nachweis + "u_prog=2.0\r\n"},
    };
    const std::string satz = Projektdatei_Text(test::Beispielprojekt());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.davor + f.danach);
        Projekt q(',');
        Projekt_Zuruecksetzen(q);
        ASSERT_FALSE(Projektdatei_LesenAusText(satz + f.davor + nachweis + f.danach, q));
        ASSERT_TRUE(q.Nachweis);
        EXPECT_EQ(q.Nachweis->groesse, Nachweisgroesse::R_w);
        EXPECT_EQ(q.Nachweis->wert_zehntel, 530);
        EXPECT_TRUE(q.Lesehinweise.empty());
        EXPECT_EQ(Projektdatei_Text(q), satz + f.gespeichert);
    }

    Projekt mitBom(',');
    Projekt_Zuruecksetzen(mitBom);
    ASSERT_FALSE(Projektdatei_LesenAusText("\xEF\xBB\xBF" + satz + nachweis, mitBom));
    EXPECT_EQ(mitBom.DateiVersion, 2.1L);
    EXPECT_TRUE(mitBom.Nachweis);
    EXPECT_EQ(mitBom.V_Raum1, test::Beispielprojekt().V_Raum1);
    EXPECT_EQ(Projektdatei_Text(mitBom), satz + nachweis + "u_prog=2.0\r\n");
}

// A line break or Ctrl-Z inside a source or row would end the value or the file: they are
// written so that the file reopens whole, the blocks after the requirement included.
TEST(NachweisDatei, LineBreaksInTextsKeepTheFileWhole) {
    Projekt p = test::Deckenbeispiel();
    Anforderung a = Erf(Nachweisgroesse::R_w, 53);
    a.quelle = "Vertrag\r\nAnforderung=99";
    a.zeile = "Zeile\x1A mit Dateiende";
    p.Nachweis = a;
    p.TrittschallAnforderung = AnforderungAus(test::Vorgabe(Nachweisgroesse::L_n_w, 0));
    p.TrittschallAnforderung->quelle = "Quelle\nmit Umbruch";
    Projekt q(',');
    Projekt_Zuruecksetzen(q);
    ASSERT_FALSE(Projektdatei_LesenAusText(Projektdatei_Text(p), q));
    ASSERT_TRUE(q.Nachweis);
    EXPECT_EQ(q.Nachweis->wert_zehntel, 530);
    EXPECT_EQ(q.Nachweis->quelle, "Vertrag??Anforderung=99");
    EXPECT_EQ(q.Nachweis->zeile, "Zeile? mit Dateiende");
    ASSERT_TRUE(q.Trittschall);
    EXPECT_EQ(*q.Trittschall, *p.Trittschall);
    ASSERT_TRUE(q.TrittschallAnforderung);
    EXPECT_EQ(q.TrittschallAnforderung->quelle, "Quelle?mit Umbruch");
}

TEST(NachweisDatei, UnusableBlockOpensWithoutRequirementAndSaysWhy) {
    const struct {
        std::string block;
        const char* hinweis;
    } faelle[] = {
        {"[Nachweis]\r\nGroesse=L'n,w\r\nAnforderung=53\r\n", "unbekannte Größe \"L'n,w\"."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=abc\r\n",
         "Anforderung = \"abc\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=151\r\n",
         "Anforderung = \"151\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\nu_prog=-1\r\n",
         "u_prog = \"-1\" ist keine Zahl von 0 bis 10 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=150.1\r\n",
         "Anforderung = \"150.1\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\nu_prog=10.1\r\n",
         "u_prog = \"10.1\" ist keine Zahl von 0 bis 10 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=54,5\r\n",
         "Anforderung = \"54,5\" ist keine Zahl von 0 bis 150 dB."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\t\r\n",
         "Anforderung = \"53\t\" ist keine Zahl von 0 bis 150 dB."},
        // The airborne block must name its quantity (the impact block may leave it out).
        {"[Nachweis]\r\nAnforderung=53\r\n", "unbekannte Größe \"\"."},
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\nQuelle=" + std::string(501, 'x') + "\r\n",
         "Quelle ist länger als 500 Zeichen."},
        // A valid block followed by a broken one of the same kind: the last one decides.
        {"[Nachweis]\r\nGroesse=R'w\r\nAnforderung=53\r\n[Nachweis]\r\nGroesse=R'w\r\n"
         "Anforderung=x\r\n",
         "Anforderung = \"x\" ist keine Zahl von 0 bis 150 dB."},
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
        EXPECT_EQ(q.Lesehinweise, std::vector<std::string>{q.NachweisHinweis});
        // Everything else of the file is read as without the block, and a save keeps the file
        // as it was, the block it could not use included.
        EXPECT_EQ(Projektdatei_Text(q), text);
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
    EXPECT_EQ(d.luft.art, AnforderungDialog::Art::Keine);
    EXPECT_EQ(d.luft.edit_uprog, "2,0");

    // Beherbergungsstätten, the only row: erf. R'w = 47 dB.
    d.luft.art = AnforderungDialog::Art::Vorgabe;
    d.luft.combo_Gebaeude = 2;
    d.luft.combo_Bauteil = 0;
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    ASSERT_TRUE(p.Nachweis);
    EXPECT_EQ(p.Nachweis->wert_zehntel, 470);
    EXPECT_EQ(p.Nachweis->quelle, "DIN 4109-1:2018-01, Tabelle 4");
    EXPECT_EQ(p.Gespeichert, 0);
    EXPECT_EQ(p.Fenster.label_Nachweis.size(), 3u);
    const AnforderungDialog wieder = AnforderungDialogFuellen(p);  // opens on the same row
    EXPECT_EQ(wieder.luft.art, AnforderungDialog::Art::Vorgabe);
    EXPECT_EQ(wieder.luft.combo_Gebaeude, 2);
    EXPECT_EQ(wieder.luft.combo_Bauteil, 0);
    EXPECT_EQ(wieder.luft.edit_Wert, "47");  // the own-value fields start from it

    d.luft.art = AnforderungDialog::Art::Eigene;
    d.luft.combo_Groesse = Nachweisgroesse::DnT_w;
    d.luft.edit_Wert = "57,04";
    d.luft.edit_Quelle = "VDI 4100, SSt II";
    d.luft.edit_uprog = "1,5";
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    EXPECT_EQ(p.Nachweis->groesse, Nachweisgroesse::DnT_w);
    EXPECT_EQ(p.Nachweis->wert_zehntel, 570);  // kept to tenths like every figure of the proof
    EXPECT_EQ(p.Nachweis->u_prog_zehntel, 15);
    EXPECT_EQ(AnforderungDialogFuellen(p).luft.art, AnforderungDialog::Art::Eigene);

    d.luft.art = AnforderungDialog::Art::Keine;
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
        d.luft.art = AnforderungDialog::Art::Eigene;
        d.luft.edit_Wert = f.wert;
        d.luft.edit_uprog = f.uprog;
        EXPECT_EQ(AnforderungUebernehmen(d, p), f.fehler);
        EXPECT_FALSE(p.Nachweis);
        EXPECT_EQ(p.Gespeichert, 1);
    }
}

}  // namespace
}  // namespace phonikon
