// Impact input and impact requirement in the project file, the impact part of the dialog
// "Anforderung" and the handlers of the impact group, all without windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <tuple>

#include "calc/project_reset.h"
#include "impact_example.h"
#include "mainwindow/impact_group_state.h"
#include "mainwindow/requirement_dialog_state.h"
#include "projectfile/project_file.h"
#include "temp_folder.h"

namespace phonikon {
namespace {

Projekt Gelesen(const std::string& text) {
    Projekt q(',');
    Projekt_Zuruecksetzen(q);
    EXPECT_FALSE(Projektdatei_LesenAusText(text, q));
    return q;
}

Trittschalleingabe Estrich() {
    Trittschalleingabe e;
    e.Raum_unten = 2;
    e.dLw_Art = DeltaLwArt::Estrich_Zement;
    e.Estrich_m = 100;
    e.Estrich_s = 10;
    return e;
}

TEST(TrittschallDatei, RoundTripAppendsTheBlockAfterTheRecord) {
    Projekt p = test::Deckenbeispiel();
    p.Trittschall.reset();
    const std::string ohne = Projektdatei_Text(p);
    Trittschalleingabe e = Estrich();
    e.Estrich_s = 7.25L;
    TrittschallSetzen(p, e);
    const std::string mit = Projektdatei_Text(p);
    EXPECT_EQ(mit, ohne +
                       "[Trittschall]\r\nRaum_unten=2\r\ndLw_Art=Estrich_Zement\r\ndLw=0\r\n"
                       "Estrich_m=100.0\r\nEstrich_s=7.25\r\n");
    Projekt q = Gelesen(mit);
    ASSERT_TRUE(q.Trittschall);
    EXPECT_EQ(*q.Trittschall, e);
    EXPECT_EQ(q.Fenster.edit_Estrich_m, "100");
    EXPECT_EQ(q.Fenster.edit_Estrich_s, "7,25");
    EXPECT_TRUE(q.TrittschallHinweis.empty());
    EXPECT_EQ(Projektdatei_Text(q), mit);
}

// A floor whose impact group was never used, or switched on and off again, writes the 282
// lines exactly as before.
TEST(TrittschallDatei, FileWithoutImpactInputStaysByteIdentical) {
    Projekt p = test::Deckenbeispiel();
    p.Trittschall.reset();
    const std::string vorher = Projektdatei_Text(p);
    EXPECT_EQ(Projektdatei_Text(Gelesen(vorher)), vorher);
    ASSERT_FALSE(TrittschallEinschalten(p, true));
    EXPECT_NE(Projektdatei_Text(p), vorher);
    ASSERT_FALSE(TrittschallEinschalten(p, false));
    EXPECT_EQ(Projektdatei_Text(p), vorher);
}

TEST(TrittschallDatei, KeysInAnyOrderUnknownKeysIgnoredMissingValuesZero) {
    Projekt q = Gelesen(Projektdatei_Text(test::Beispielprojekt()) +
                        "[Trittschall]\nFarbe=blau\ndLw=33\ndLw_Art=Direkt\nRaum_unten=1\n");
    ASSERT_TRUE(q.Trittschall);
    EXPECT_EQ(*q.Trittschall, test::DirektEingabe(33, 1));
    EXPECT_EQ(q.Fenster.edit_dLw, "33");
    EXPECT_EQ(q.Fenster.edit_Estrich_m, "0");
}

TEST(TrittschallDatei, UnusableBlockOpensWithoutImpactInputAndSaysWhy) {
    const std::string kopf = "[Trittschall]\r\n";
    const struct {
        std::string block, grund;
    } faelle[] = {
        {"Raum_unten=3\r\ndLw_Art=Direkt\r\n", "Raum_unten = \"3\" ist weder 1 noch 2."},
        {"dLw_Art=Direkt\r\n", "Raum_unten = \"\" ist weder 1 noch 2."},
        {"Raum_unten=2\r\ndLw_Art=Gussasphalt\r\n", "unbekannte Art \"Gussasphalt\" für ΔLw."},
        {"Raum_unten=2\r\ndLw_Art=Direkt\r\ndLw=abc\r\n", "dLw = \"abc\" ist keine Zahl ab 0."},
        {"Raum_unten=2\r\ndLw_Art=Estrich_Zement\r\nEstrich_m=-5\r\n",
         "Estrich_m = \"-5\" ist keine Zahl ab 0."},
        {"Raum_unten=2\r\ndLw_Art=Estrich_Zement\r\nEstrich_s=1e400\r\n",
         "Estrich_s = \"1e400\" ist keine Zahl ab 0."},
        {"Raum_unten=2\r\ndLw_Art=Direkt\r\ndLw=-1\r\n", "dLw = \"-1\" ist keine Zahl ab 0."},
        {"Raum_unten=2\r\ndLw_Art=direkt\r\n", "unbekannte Art \"direkt\" für ΔLw."},
        {"Raum_unten=2\r\ndLw_Art=Direkt\r\ndLw=12\t\r\n", "dLw = \"12\t\" ist keine Zahl ab 0."},
        {"Raum_unten=2\r\ndLw_Art=Direkt\r\nNotiz=" + std::string(501, 'x') + "\r\n",
         "Notiz ist länger als 500 Zeichen."},
    };
    const Projekt vorlage = test::Deckenbeispiel();
    Projekt ohneEingabe = vorlage;
    ohneEingabe.Trittschall.reset();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.block);
        Projekt vorher = vorlage;
        vorher.Trittschall.reset();
        Projekt q = Gelesen(Projektdatei_Text(vorher) + kopf + f.block);
        EXPECT_FALSE(q.Trittschall);
        EXPECT_EQ(q.TrittschallHinweis,
                  "Die Trittschall-Eingaben in der Datei wurden nicht übernommen: " + f.grund);
        // Everything else of the file is read as without the block, and a save keeps the block
        // as it was.
        EXPECT_EQ(Projektdatei_Text(q), Projektdatei_Text(vorher) + kopf + f.block);
        EXPECT_EQ(q.Lesehinweise, std::vector<std::string>{q.TrittschallHinweis});
        Berechnen(q);
        EXPECT_EQ(TrittschallAnzeigen(q).hinweise, std::vector<std::string>{q.TrittschallHinweis});
    }
}

TEST(TrittschallDatei, ImpactRequirementHasItsOwnBlock) {
    Projekt p = test::Deckenbeispiel();
    p.Trittschall.reset();
    const std::string ohne = Projektdatei_Text(p);
    const Anforderung a = AnforderungAus(test::Vorgabe(Nachweisgroesse::L_n_w, 0));
    p.TrittschallAnforderung = a;
    const std::string mit = Projektdatei_Text(p);
    EXPECT_EQ(mit, ohne +
                       "[Trittschallnachweis]\r\nGroesse=L'n,w\r\nAnforderung=50\r\nu_prog=3.0\r\n"
                       "Quelle=DIN 4109-1:2018-01, Tabelle 2\r\n"
                       "Zeile=Wohnungstrenndecken (auch -treppen)\r\n");
    Projekt q = Gelesen(mit);
    ASSERT_TRUE(q.TrittschallAnforderung);
    EXPECT_EQ(*q.TrittschallAnforderung, a);
    EXPECT_EQ(Projektdatei_Text(q), mit);

    for (const auto& [block, grund] : std::vector<std::pair<std::string, std::string>>{
             {"Groesse=R'w\nAnforderung=50\n", "unbekannte Größe \"R'w\"."},
             {"Anforderung=151\n", "Anforderung = \"151\" ist keine Zahl von 0 bis 150 dB."},
             {"Anforderung=50\nu_prog=11\n", "u_prog = \"11\" ist keine Zahl von 0 bis 10 dB."},
             {"Groesse=L'n,w\nAnforderung=150.1\n",
              "Anforderung = \"150.1\" ist keine Zahl von 0 bis 150 dB."}}) {
        SCOPED_TRACE(block);
        Projekt r = Gelesen(ohne + "[Trittschallnachweis]\n" + block);
        EXPECT_FALSE(r.TrittschallAnforderung);
        EXPECT_EQ(r.TrittschallAnforderungHinweis,
                  "Die Trittschall-Anforderung in der Datei wurde nicht übernommen: " + grund);
        Berechnen(r);
        EXPECT_EQ(r.Fenster.label_TrittschallNachweis,
                  std::vector<std::string>{r.TrittschallAnforderungHinweis});
    }

    // A block of an earlier version without u_prog gets the impact margin of 3,0 dB; the range
    // ends are taken.
    for (const auto& [block, wert, u] : std::vector<std::tuple<std::string, int, int>>{
             {"Anforderung=50\n", 500, 30},
             {"Anforderung=0\nu_prog=0\n", 0, 0},
             {"Anforderung=150\nu_prog=10\n", 1500, 100}}) {
        SCOPED_TRACE(block);
        Projekt r = Gelesen(ohne + "[Trittschallnachweis]\n" + block);
        ASSERT_TRUE(r.TrittschallAnforderung);
        EXPECT_EQ(r.TrittschallAnforderung->groesse, Nachweisgroesse::L_n_w);
        EXPECT_EQ(r.TrittschallAnforderung->wert_zehntel, wert);
        EXPECT_EQ(r.TrittschallAnforderung->u_prog_zehntel, u);
    }
}

// Every number of the impact block reads back as it was written, bit for bit, whatever form it
// came in; so a save never turns a project the program opens into one it refuses.
TEST(TrittschallDatei, NumbersReadBackBitForBit) {
    for (const char* zahl : {"1.7976931348623157e308", "1e2", "2.5E1", "0.1", "12.345678901234567",
                             "123456789012345678", "4.9406564584124654e-324", "0"}) {
        for (const char* schluessel : {"dLw", "Estrich_m", "Estrich_s"}) {
            SCOPED_TRACE(std::string(schluessel) + "=" + zahl);
            Projekt q = Gelesen(Projektdatei_Text(test::Beispielprojekt()) +
                                "[Trittschall]\nRaum_unten=2\ndLw_Art=Estrich_Zement\n" +
                                schluessel + "=" + zahl + "\n");
            ASSERT_TRUE(q.Trittschall) << q.TrittschallHinweis;
            const std::string gespeichert = Projektdatei_Text(q);
            Projekt r = Gelesen(gespeichert);
            ASSERT_TRUE(r.Trittschall) << r.TrittschallHinweis;
            EXPECT_EQ(*r.Trittschall, *q.Trittschall);
            EXPECT_EQ(Projektdatei_Text(r), gespeichert);
        }
    }
}

// ---- The dialog "Anforderung", impact part ----------------------------------------------------

TEST(AnforderungDialogTrittschall, PresetOwnValueAndNoneBesideTheAirborneRequirement) {
    Projekt p = test::Deckenbeispiel();
    p.Gespeichert = 1;
    AnforderungDialog d = AnforderungDialogFuellen(p);
    EXPECT_EQ(d.tritt.art, AnforderungDialog::Art::Keine);
    EXPECT_EQ(d.tritt.edit_uprog, "3,0");

    // Airborne: Mehrfamilienhäuser, Wohnungstrenndecken 54; impact: Schulen 53.
    d.luft.art = AnforderungDialog::Art::Vorgabe;
    d.tritt.art = AnforderungDialog::Art::Vorgabe;
    d.tritt.combo_Gebaeude = 2;
    d.tritt.combo_Bauteil = 0;
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    ASSERT_TRUE(p.Nachweis);
    EXPECT_EQ(p.Nachweis->wert_zehntel, 540);
    ASSERT_TRUE(p.TrittschallAnforderung);
    EXPECT_EQ(p.TrittschallAnforderung->wert_zehntel, 530);
    EXPECT_EQ(p.TrittschallAnforderung->quelle, "DIN 4109-1:2018-01, Tabelle 6");
    EXPECT_EQ(p.Gespeichert, 0);
    EXPECT_EQ(p.Fenster.label_TrittschallNachweis.size(), 2u);
    const AnforderungDialog wieder = AnforderungDialogFuellen(p);
    EXPECT_EQ(wieder.tritt.art, AnforderungDialog::Art::Vorgabe);
    EXPECT_EQ(wieder.tritt.combo_Gebaeude, 2);

    ArtWaehlen(d.tritt, AnforderungDialog::Art::Eigene);
    d.tritt.edit_Wert = "46";
    d.tritt.edit_Quelle = "VDI 4100, SSt II";
    d.tritt.edit_uprog = "2,5";
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    EXPECT_EQ(*p.TrittschallAnforderung,
              (Anforderung{Nachweisgroesse::L_n_w, 460, 25, "VDI 4100, SSt II", ""}));

    d.tritt.art = AnforderungDialog::Art::Keine;
    EXPECT_FALSE(AnforderungUebernehmen(d, p));
    EXPECT_FALSE(p.TrittschallAnforderung);
    EXPECT_TRUE(p.Nachweis);  // the airborne requirement stays
}

TEST(AnforderungDialogTrittschall, InvalidInputLeavesTheProjectAlone) {
    const struct {
        const char *wert, *uprog, *fehler;
    } faelle[] = {
        {"50", "10,1", "Das Vorhaltemaß u_prog für Trittschall muss zwischen 0 und 10 dB liegen."},
        {"", "3", "Die Trittschall-Anforderung muss eine Zahl zwischen 0 und 150 dB sein."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        Projekt p = test::Deckenbeispiel();
        p.Gespeichert = 1;
        AnforderungDialog d = AnforderungDialogFuellen(p);
        d.luft.art = AnforderungDialog::Art::Eigene;  // a valid airborne part is not taken either
        d.luft.edit_Wert = "54";
        d.tritt.art = AnforderungDialog::Art::Eigene;
        d.tritt.edit_Wert = f.wert;
        d.tritt.edit_uprog = f.uprog;
        EXPECT_EQ(AnforderungUebernehmen(d, p), f.fehler);
        EXPECT_FALSE(p.Nachweis);
        EXPECT_FALSE(p.TrittschallAnforderung);
        EXPECT_EQ(p.Gespeichert, 1);
    }
}

// ---- The impact group's handlers ------------------------------------------------------------

TEST(TrittschallGruppe, TypingCalculatesAndANonNumberLeavesTheInput) {
    Projekt p = test::Deckenbeispiel();
    p.Trittschall.reset();
    Berechnen(p);
    p.Gespeichert = 1;
    EXPECT_FALSE(TrittschallAnzeigen(p).eingabe);
    EXPECT_EQ(TrittschallAnzeigen(p).label_Lnw, "--- [dB]");

    ASSERT_FALSE(TrittschallEinschalten(p, true));
    EXPECT_EQ(p.Gespeichert, 0);
    ASSERT_FALSE(TrittschallFeldGeaendert(p, Trittschallfeld::Estrich_m, "100"));
    ASSERT_FALSE(TrittschallFeldGeaendert(p, Trittschallfeld::Estrich_s, "10"));
    TrittschallAnzeige a = TrittschallAnzeigen(p);
    EXPECT_EQ(a.label_dLw, "32,6 [dB]");
    EXPECT_EQ(a.label_f0, "f0 = 51 Hz");
    EXPECT_EQ(a.label_Lnw, "45,6 [dB]");  // 76,2 − 32,6 + 2

    EXPECT_EQ(TrittschallFeldGeaendert(p, Trittschallfeld::Estrich_s, "1,,"),
              "'1,,' ist kein gültiger Fließkommawert");
    EXPECT_EQ(p.Trittschall->Estrich_s, 10.0L);
    EXPECT_EQ(p.Fenster.edit_Estrich_s, "1,,");
    EXPECT_EQ(TrittschallAnzeigen(p).label_Lnw, "45,6 [dB]");

    ASSERT_FALSE(TrittschallFeldGeaendert(p, Trittschallfeld::Estrich_s, ""));  // emptied: 0
    EXPECT_EQ(p.Fenster.edit_Estrich_s, "0");
    EXPECT_EQ(TrittschallAnzeigen(p).label_Lnw, "--- [dB]");

    ASSERT_FALSE(TrittschallArt(p, DeltaLwArt::Direkt));
    ASSERT_FALSE(TrittschallFeldGeaendert(p, Trittschallfeld::dLw, "33"));
    ASSERT_FALSE(TrittschallRaumUnten(p, 1));
    EXPECT_EQ(p.Trittschall->dLw_Art, DeltaLwArt::Direkt);
    EXPECT_EQ(p.Trittschall->dLw, 33.0L);
    EXPECT_EQ(p.Trittschall->Raum_unten, 1);
    EXPECT_EQ(TrittschallAnzeigen(p).label_K, "0 [dB]");

    // Off: the input goes, the texts stay for the next time.
    ASSERT_FALSE(TrittschallEinschalten(p, false));
    EXPECT_FALSE(p.Trittschall);
    EXPECT_FALSE(p.TrittschallStand.vorhanden);
    EXPECT_EQ(p.Fenster.edit_Estrich_m, "100");
}

// While a flow fills the project from code (BerechnungAktiv cleared), the group's handlers take
// the input but neither calculate nor mark the project changed, as every handler of the window;
// otherwise each of them does both.
TEST(TrittschallGruppe, HandlerRechnenUndMarkierenNurBeiAktiverBerechnung) {
    struct Fall {
        const char* name;
        std::optional<std::string> (*handler)(Projekt&);
    };
    const Fall faelle[] = {
        {"Raum unten", [](Projekt& p) { return TrittschallRaumUnten(p, 1); }},
        {"Art", [](Projekt& p) { return TrittschallArt(p, DeltaLwArt::Estrich_Zement); }},
        {"dLw", [](Projekt& p) { return TrittschallFeldGeaendert(p, Trittschallfeld::dLw, "20"); }},
        {"aus", [](Projekt& p) { return TrittschallEinschalten(p, false); }},
    };
    auto ergebnisse = [](const Projekt& p) {
        const TrittschallAnzeige a = TrittschallAnzeigen(p);
        return std::vector<std::string>{a.label_dLw, a.label_K, a.label_Lnw, a.label_LnTw};
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const int aktiv : {0, 1}) {
            Projekt p = test::Deckenbeispiel();
            p.Gespeichert = 1;
            const auto vorher = ergebnisse(p);
            p.BerechnungAktiv = aktiv;
            EXPECT_FALSE(fall.handler(p));
            EXPECT_EQ(p.Gespeichert, aktiv ? 0 : 1);
            EXPECT_EQ(ergebnisse(p) == vorher, !aktiv);
        }
    }
}

// ---- The command-line tool ------------------------------------------------------------------

std::string Ausgabe(const std::string& argumente) {
    FILE* pipe = popen((std::string(PHONIKON_CLI) + " " + argumente + " 2>/dev/null").c_str(), "r");
    std::string text;
    if (!pipe) return text;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    pclose(pipe);
    return text;
}

using TrittschallKommandozeile = test::MitTempOrdner;

// json and protokoll show the impact sound of a floor file with its block; for a wall the block
// is kept but not calculated.
TEST_F(TrittschallKommandozeile, JsonAndProtocolOfAFloorAndAWall) {
    Projekt p = test::Deckenbeispiel();
    Schreiben(Pfad("decke.dat"), Projektdatei_Text(p));
    p.Ausrichtung = 0;
    p.Fenster.rg_horizontal = true;
    Schreiben(Pfad("wand.dat"), Projektdatei_Text(p));

    const std::string json = Ausgabe("json " + Pfad("decke.dat") + " " + Pfad("wand.dat"));
    const auto zeilenende = json.find('\n');
    ASSERT_NE(zeilenende, std::string::npos);
    const auto decke = nlohmann::json::parse(json.substr(0, zeilenende));
    const auto wand = nlohmann::json::parse(json.substr(zeilenende + 1));
    EXPECT_NEAR(decke["trittschall"]["L_n_w"].get<double>(), 45.225, 1e-3);
    EXPECT_EQ(decke["trittschall"]["K"].get<int>(), 2);
    EXPECT_TRUE(decke["trittschall"]["nachweis"].is_null());
    EXPECT_TRUE(wand["trittschall"].is_null());

    const std::string protokoll = Ausgabe("protokoll " + Pfad("decke.dat"));
    EXPECT_NE(protokoll.find("\n L'n,w = 45,2 [dB]\n"), std::string::npos);
    EXPECT_EQ(Ausgabe("protokoll " + Pfad("wand.dat")).find("TRITTSCHALL"), std::string::npos);
}

}  // namespace
}  // namespace phonikon
