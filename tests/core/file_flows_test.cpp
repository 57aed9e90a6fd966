#include "projectfile/file_flows.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "calc/calculation.h"
#include "calc/project_reset.h"
#include "full_disk.h"
#include "projectfile/project_file.h"
#include "temp_folder.h"
#include "worked_example.h"

namespace phonikon {
namespace {

namespace fs = std::filesystem;

Bauteil Schichten(int konstrukt, long double d1, long double roh1, const char* name1,
                  long double d2, long double roh2, const char* name2, long double d3,
                  long double roh3, const char* name3) {
    Bauteil b;
    b.Konstrukt = konstrukt;
    b.d1 = d1;
    b.roh1 = roh1;
    b.SchichtName1 = name1;
    b.d2 = d2;
    b.roh2 = roh2;
    b.SchichtName2 = name2;
    b.d3 = d3;
    b.roh3 = roh3;
    b.SchichtName3 = name3;
    b.mFlaeche = (roh1 * d1 * 0.01L) + (roh2 * d2 * 0.01L) + (roh3 * d3 * 0.01L);
    return b;
}

void Beschreibung(Projekt& p, const char* projekt, const char* str, const char* plz,
                  const char* ort, const char* variante) {
    p.Fenster.edit_Projekt = projekt;
    p.Fenster.edit_Str = str;
    p.Fenster.edit_PLZ = plz;
    p.Fenster.edit_Ort = ort;
    p.Fenster.edit_Variante = variante;
}

// The worked example as a real project: every element a 19 cm sand-lime wall plastered on both
// sides (400 kg/m²) with the tested Rw of 55 dB, V1 = 50 m³, V2 = 40 m³.
Projekt Lindenstrasse() {
    Projekt p = test::Beispielprojekt();
    Beschreibung(p, "Mehrfamilienhaus Lindenstraße", "Lindenstraße 12", "12345", "Musterstadt",
                 "Variante A");
    Bauteil wand =
        Schichten(5, 1, 1000, "Dünnputz", 19, 2000, "Kalksandstein", 1, 1000, "Dünnputz");
    wand.Rw = 55;
    wand.RwUser = 55;
    wand.RwUserAktiv = 1;
    p.Element[0][0] = wand;
    for (int k = 1; k <= 4; ++k) p.Element[k][1] = p.Element[k][2] = wand;
    p.Fenster.edit_TB = "Wohnungstrennwand";
    p.Fenster.edit_room[1] = "Wohnzimmer";
    p.Fenster.edit_room[2] = "Schlafzimmer";
    const char* flanken[] = {"", "Außenwand", "Decke", "Flurwand", "Fußboden"};
    for (int k = 1; k <= 4; ++k) p.Fenster.edit_Flanke[k] = flanken[k];
    Berechnen(p);
    return p;
}

long double MasseA(long double m) {
    return 30.9L * std::log10(m) - 22.2L;
}

// A floor between two flats with linings on both sides of the slab and on two flanks, corner
// junctions with their own flank areas on flanks 2 and 3 and a flank 4 that differs per room.
Projekt MuehlbachDecke() {
    Projekt p;
    Projekt_Zuruecksetzen(p);
    auto& f = p.Fenster;
    Beschreibung(p, "Wohnanlage Am Mühlbach", "Mühlenweg 3", "54321", "Neustadt",
                 "Variante B – Vorsatzschalen");
    f.rg_horizontal = false;
    p.Ausrichtung = 1;
    f.edit_TB = "Wohnungstrenndecke";
    f.edit_room[1] = "Wohnung OG";
    f.edit_room[2] = "Wohnung EG";
    const char* flanken[] = {"", "Außenwand", "Treppenhaus", "Giebelwand", "Innenwand"};
    for (int k = 1; k <= 4; ++k) f.edit_Flanke[k] = flanken[k];

    Bauteil decke = Schichten(1, 1.5L, 1800, "15 mm Normalputz (1800 kg/m³)", 20, 2300,
                              "20 cm  Normalbeton", 1.5L, 1800, "15 mm Normalputz (1800 kg/m³)");
    decke.B1 = 3;
    decke.B2a = 0;
    decke.B3 = 3;
    decke.Rw = MasseA(decke.mFlaeche);
    p.Element[0][0] = decke;

    Bauteil brevon = Schichten(0, 0.4L, 1200, "4 mm Dünnlagenputz (1200 kg/m³)", 17.5L, 1700,
                               "17,5 cm  Brevon, Rohdichteklasse  1.8", 1.5L, 1800,
                               "15 mm Normalputz (1800 kg/m³)");
    brevon.B1 = 1;
    brevon.B2 = 3;
    brevon.B2b = 4;
    brevon.B3 = 3;
    brevon.Rw = MasseA(brevon.mFlaeche);
    Bauteil porenbeton =
        Schichten(2, 1, 1000, "Dünnputz", 24, 550, "Porenbeton PP2", 1, 1000, "Dünnputz");
    porenbeton.Rw = 26.1L * std::log10(porenbeton.mFlaeche) - 8.4L;
    Bauteil ziegel =
        Schichten(3, 1.5L, 1800, "Kalkputz", 24, 1400, "Hochlochziegel", 1.5L, 1800, "Kalkputz");
    ziegel.Rw = MasseA(ziegel.mFlaeche);
    Bauteil leichtbeton =
        Schichten(4, 0, 0, "", 17.5L, 1200, "Leichtbeton-Vollstein", 1, 1000, "Dünnputz");
    leichtbeton.Rw = 32.4L * std::log10(leichtbeton.mFlaeche) - 26;
    leichtbeton.Zulassung1 = 0;
    leichtbeton.Zulassung2 = 1;
    Bauteil stahlbeton = Schichten(5, 0, 0, "", 18, 2400, "Stahlbeton", 0, 0, "");
    stahlbeton.RwUser = 58;
    stahlbeton.RwUserAktiv = 1;
    stahlbeton.Rw = 58;
    p.Element[1][1] = p.Element[1][2] = brevon;
    p.Element[2][1] = p.Element[2][2] = porenbeton;
    p.Element[3][1] = p.Element[3][2] = ziegel;
    p.Element[4][1] = leichtbeton;
    p.Element[4][2] = stahlbeton;
    p.IdentischF[4] = 0;
    f.chk_id[4] = false;

    auto vorsatzschale = [&](int r, int c, const char* name, int f0) {
        p.f0_VS[r][c] = f0;
        f.edit_VS[r][c] = std::string(name) + " / f = " + std::to_string(f0) + "Hz";
    };
    vorsatzschale(0, 1, "Zementestrich auf Mineralfaser", 72);
    vorsatzschale(0, 2, "Unterdecke GK federnd abgehängt", 40);
    vorsatzschale(1, 1, "GK-Vorsatzschale 50 mm", 63);
    vorsatzschale(1, 2, "GK-Vorsatzschale 50 mm", 63);
    vorsatzschale(4, 2, "Metallständerwand freistehend", 50);

    p.Stoss = {"", "KS_ohneTrennung", "LSa_TrennungTB", "LSb_ohneTrennung", "KS_TrennungR2"};
    f.edit_A = "24,5";
    f.edit_L1 = "2,6";
    f.edit_L2 = "2,65";
    f.edit_LF = {"", "6,1", "4", "6,1", "4"};
    f.edit_FF[2][2] = "12,5";
    f.edit_FF[3][1] = "9,6";
    f.edit_Vol1 = "65";
    f.edit_Vol2 = "58,5";
    Berechnen(p);
    return p;
}

class Dateiablauf : public test::MitTempOrdner {
  protected:
    // Saves `p` under `name` and opens that file into a fresh program state.
    Projekt GespeichertUndGeoeffnet(Projekt p, const std::string& name, char sep = ',') {
        EXPECT_FALSE(Projekt_SpeichernUnter(p, Pfad(name)));
        Projekt q(sep);
        Projekt_Zuruecksetzen(q);
        const auto ergebnis = Projekt_Oeffnen(q, Pfad(name));
        EXPECT_FALSE(ergebnis.fehler) << *ergebnis.fehler;
        EXPECT_FALSE(ergebnis.rechenfehler);
        return q;
    }
};

// The example files are the writer's output for the two projects above; with
// PHONIKON_BEISPIELE_SCHREIBEN=1 the test writes them anew.
TEST_F(Dateiablauf, ExampleFilesAreTheWritersOutputAndSurviveOpenAndSave) {
    const struct {
        const char* name;
        Projekt (*projekt)();
    } beispiele[] = {{"beispiel.dat", Lindenstrasse},
                     {"vorsatzschalen_winkelstoss.dat", MuehlbachDecke}};
    for (const auto& beispiel : beispiele) {
        SCOPED_TRACE(beispiel.name);
        Projekt p = beispiel.projekt();
        Namen_Uebernehmen(p);
        const std::string text = Projektdatei_Text(p);
        const std::string datei = std::string(PHONIKON_EXAMPLES_DIR) + "/" + beispiel.name;
        if (std::getenv("PHONIKON_BEISPIELE_SCHREIBEN")) {
            ASSERT_FALSE(Projektdatei_Schreiben(datei, p));
        }
        EXPECT_EQ(Inhalt(datei), text);

        Projekt q;
        Projekt_Zuruecksetzen(q);
        const auto ergebnis = Projekt_Oeffnen(q, datei);
        ASSERT_FALSE(ergebnis.fehler) << *ergebnis.fehler;
        EXPECT_FALSE(ergebnis.fruehereVersion);
        EXPECT_FALSE(ergebnis.rechenfehler);
        EXPECT_NEAR(q.R_w_Bau, p.R_w_Bau, 0.01L);  // Rw is stored with three decimals
        EXPECT_EQ(q.Fenster.label_Rges, p.Fenster.label_Rges);
        EXPECT_EQ(q.Fenster.label_DnTW, p.Fenster.label_DnTW);
        EXPECT_EQ(q.Fenster.chk_id, p.Fenster.chk_id);
        ASSERT_FALSE(Projekt_SpeichernUnter(q, Pfad(beispiel.name)));
        EXPECT_EQ(Inhalt(Pfad(beispiel.name)), text);
    }
}

TEST_F(Dateiablauf, OpenFillsTheWindowAndCalculates) {
    Projekt q = GespeichertUndGeoeffnet(Lindenstrasse(), "linden.dat");
    const auto& f = q.Fenster;
    EXPECT_EQ(q.DateiName, Pfad("linden.dat"));
    EXPECT_TRUE(f.Datei_sichtbar);
    EXPECT_EQ(f.label_DatName, Pfad("linden.dat"));
    EXPECT_EQ(q.Gespeichert, 1);
    EXPECT_EQ(q.BerechnungAktiv, 1);
    EXPECT_EQ(f.AktivesBlatt, 0);
    EXPECT_TRUE(f.label_DirRw_sichtbar);
    EXPECT_EQ(f.label_DirRw, "Direktschalldämmung: 55,0 [dB]");
    EXPECT_EQ(f.edit_A, "10");
    EXPECT_EQ(f.edit_Vol1, "50");
    EXPECT_EQ(f.edit_Vol2, "40");
    EXPECT_EQ(f.edit_L1, "4");
    EXPECT_EQ(f.edit_LF[3], "4");
    EXPECT_EQ(f.edit_FF[2][1], "1");
    EXPECT_EQ(f.edit_TB, "Wohnungstrennwand");
    EXPECT_EQ(f.edit_room[2], "Schlafzimmer");
    EXPECT_EQ(f.edit_Flanke[4], "Fußboden");
    EXPECT_EQ(f.edit_Projekt, "Mehrfamilienhaus Lindenstraße");
    EXPECT_EQ(f.edit_Variante, "Variante A");
    const std::vector<std::string> memo = {"1 cm  Dünnputz (1000 kg/m³)",
                                           "19 cm  Kalksandstein (2000 kg/m³)",
                                           "1 cm  Dünnputz (1000 kg/m³)"};
    EXPECT_EQ(f.Memo[0][0], memo);
    EXPECT_EQ(f.Memo[4][2], memo);
    // The worked example's results.
    EXPECT_EQ(q.EingabenVollstaendig, 1);
    EXPECT_EQ(f.label_Rges, "51,0 [dB]");
    EXPECT_TRUE(f.rg_DnTW1);
    EXPECT_EQ(f.label_DnTW, "52,1 [dB]");
}

TEST_F(Dateiablauf, OpenRebuildsLiningsBoxesAndDescriptions) {
    Projekt q = GespeichertUndGeoeffnet(MuehlbachDecke(), "decke.dat");
    const auto& f = q.Fenster;
    EXPECT_FALSE(f.rg_horizontal);
    EXPECT_EQ(q.Ausrichtung, 1);
    EXPECT_EQ(f.edit_VS[0][2], "Unterdecke GK federnd abgehängt / f = 40Hz");
    EXPECT_TRUE(f.Button_VSclear[0][1]);
    EXPECT_TRUE(f.Button_VSclear[0][2]);
    // Flank 1 is identical: its room-2 lining cannot be cleared on its own.
    EXPECT_TRUE(f.chk_id[1]);
    EXPECT_TRUE(f.Button_VSclear[1][1]);
    EXPECT_FALSE(f.Button_VSclear[1][2]);
    EXPECT_FALSE(f.Button_VSclear[2][1]);
    // Flank 4 is not: its box is cleared and its own room-2 lining can be.
    EXPECT_FALSE(f.chk_id[4]);
    EXPECT_EQ(q.IdentischF[4], 0);
    EXPECT_FALSE(f.Button_VSclear[4][1]);
    EXPECT_TRUE(f.Button_VSclear[4][2]);
    EXPECT_EQ(q.Element[4][2].Konstrukt, 5);
    EXPECT_EQ(q.Gespeichert, 1);  // although clearing the box marked the project as changed
    // Kinds 0 and 1 keep whole description lines in the layer names, the others are built.
    EXPECT_EQ(f.Memo[1][1], (std::vector<std::string>{"4 mm Dünnlagenputz (1200 kg/m³)",
                                                      "17,5 cm  Brevon, Rohdichteklasse  1.8",
                                                      "15 mm Normalputz (1800 kg/m³)"}));
    EXPECT_EQ(f.Memo[4][1], (std::vector<std::string>{"17,5 cm  Leichtbeton-Vollstein (1200 kg/m³)",
                                                      "1 cm  Dünnputz (1000 kg/m³)"}));
    EXPECT_EQ(f.Memo[4][2], (std::vector<std::string>{"18 cm  Stahlbeton (2400 kg/m³)"}));
    // The flank areas of the corner junctions survive the file.
    EXPECT_EQ(f.edit_FF[2][2], "12,5");
    EXPECT_EQ(f.edit_FF[3][1], "9,6");
    EXPECT_EQ(q.S_F[3][1], 9.6L);
    EXPECT_EQ(f.edit_L2, "2,65");
    // V1 > V2: room 1 --> room 2.
    EXPECT_TRUE(f.rg_DnTW1);
}

TEST_F(Dateiablauf, OpenAppliesTheNameAndDirectionRules) {
    Projekt p = Lindenstrasse();
    p.Fenster.edit_Flanke[3] = "";
    p.Fenster.edit_room[2] = "";
    p.Fenster.edit_TB = "";
    p.Fenster.edit_Vol1 = "40";
    p.Fenster.edit_Vol2 = "50";
    Berechnen(p);
    Projekt q = GespeichertUndGeoeffnet(p, "namen.dat");
    EXPECT_EQ(q.Fenster.edit_Flanke[3], "Flanke 3");
    EXPECT_EQ(q.Fenster.edit_room[2], "Raum 2");
    EXPECT_EQ(q.Fenster.edit_TB, "Trennbauteil");
    EXPECT_FALSE(q.Fenster.rg_DnTW1);
}

TEST_F(Dateiablauf, OddFilesOpenWithResetValues) {
    Projekt p = Lindenstrasse();
    Namen_Uebernehmen(p);
    const std::string text = Projektdatei_Text(p);

    // An earlier format: tail ignored, volumes 0, default name; the information is due.
    Schreiben(Pfad("alt.dat"), "Projektdaten: Phonikon Version 1.0" + text.substr(text.find('\r')));
    Projekt q = Lindenstrasse();
    auto ergebnis = Projekt_Oeffnen(q, Pfad("alt.dat"));
    ASSERT_FALSE(ergebnis.fehler);
    EXPECT_TRUE(ergebnis.fruehereVersion);
    EXPECT_EQ(q.Fenster.edit_TB, "Trennbauteil");
    EXPECT_EQ(q.Fenster.edit_Vol1, "0");
    EXPECT_EQ(q.Fenster.edit_Variante, "");
    EXPECT_EQ(q.Gespeichert, 1);

    // A file that stops after the user's Rw values.
    std::size_t ende = 0;
    for (int zeile = 0; zeile < 263; ++zeile) ende = text.find("\r\n", ende) + 2;
    Schreiben(Pfad("kurz.dat"), text.substr(0, ende));
    q = Lindenstrasse();
    ergebnis = Projekt_Oeffnen(q, Pfad("kurz.dat"));
    ASSERT_FALSE(ergebnis.fehler);
    EXPECT_FALSE(ergebnis.fruehereVersion);
    EXPECT_EQ(q.Fenster.edit_TB, "Trennbauteil");
    EXPECT_EQ(q.Fenster.edit_Vol1, "50");
}

TEST_F(Dateiablauf, FailedOpenLeavesTheProjectAsItWas) {
    Projekt p = Lindenstrasse();
    p.Fenster.edit_Projekt = "Altbau, ungespeichert";
    p.Gespeichert = 0;
    p.DateiName = "/projekte/alt.dat";
    p.AufbauablageGefuellt = true;
    p.Aufbauablage.mFlaeche = 123;
    Namen_Uebernehmen(p);
    const std::string vorher = Projektdatei_Text(p);
    const Hauptfenster fensterVorher = p.Fenster;

    std::string kaputt = vorher;
    kaputt.replace(kaputt.find("\r\n10.000\r\n"), 10, "\r\n10,000\r\n");
    Schreiben(Pfad("kaputt.dat"), kaputt);
    fs::create_directory(Pfad("ordner.dat"));
    // A project name of 100 KB: refused before it reaches any field.
    std::string lang = vorher;
    lang.insert(lang.find("Altbau"), std::string(100 * 1024, 'x'));
    Schreiben(Pfad("lang.dat"), lang);
    const struct {
        std::string pfad, meldung;
    } faelle[] = {{Pfad("fehlt.dat"), "Datei nicht gefunden"},
                  {Pfad("kaputt.dat"), "Ungültige numerische Eingabe"},
                  {Pfad("ordner.dat"), "Dateizugriff verweigert"},
                  {Pfad("lang.dat"), kZeileZuLangMeldung}};
    for (const auto& fall : faelle) {
        const auto ergebnis = Projekt_Oeffnen(p, fall.pfad);
        EXPECT_EQ(ergebnis.fehler.value_or(""), fall.meldung);
        EXPECT_EQ(Projektdatei_Text(p), vorher);
        EXPECT_EQ(p.Fenster.edit_Projekt, fensterVorher.edit_Projekt);
        EXPECT_EQ(p.Fenster.label_DatName, fensterVorher.label_DatName);
        EXPECT_EQ(p.Fenster.Memo, fensterVorher.Memo);
        EXPECT_EQ(p.Gespeichert, 0);
        EXPECT_EQ(p.BerechnungAktiv, 1);
        EXPECT_EQ(p.DateiName, "/projekte/alt.dat");
        EXPECT_TRUE(p.AufbauablageGefuellt);
    }
}

// The window opens one file after another into the same project, the command-line tool each file
// into a fresh one: both must give the same results. A flank whose junction code is unknown keeps
// its K values through the calculation, so they must not come from the project before.
TEST_F(Dateiablauf, EveryOpenStartsFromACleanSlate) {
    Projekt unbekannt = Lindenstrasse();
    unbekannt.Stoss[1] = "XY_Stoss";
    Namen_Uebernehmen(unbekannt);
    ASSERT_FALSE(Projektdatei_Schreiben(Pfad("unbekannt.dat"), unbekannt));

    Projekt fenster = GespeichertUndGeoeffnet(Lindenstrasse(), "linden.dat");
    ASSERT_NEAR(fenster.K_ij[1][0], 5.7L, 1e-12L);
    ASSERT_FALSE(Projekt_Oeffnen(fenster, Pfad("unbekannt.dat")).fehler);
    Projekt frisch;
    Projekt_Frisch(frisch);
    ASSERT_FALSE(Projekt_Einlesen(frisch, Pfad("unbekannt.dat")).fehler);

    // Flank 1 with K = 0 on all three paths (above the geometric minima of -3.01 and -1.87 dB):
    // R = 55 + 10·lg(10/4) = 58.98 dB on each; flank share 55.97, separating element 52.43,
    // R'w = 49.77, DnT,w 1→2 = 50.84 dB.
    for (const Projekt* q : {&fenster, &frisch}) {
        EXPECT_EQ(q->EingabenVollstaendig, 1);
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(q->K_ij[1][w], 0);
            EXPECT_NEAR(static_cast<double>(q->R_ij[1][w]), 58.9794, 1e-4);
        }
        EXPECT_NEAR(static_cast<double>(q->R_Anteil[1]), 55.9691, 1e-4);
        EXPECT_NEAR(static_cast<double>(q->R_Anteil[0]), 52.4313, 1e-4);
        EXPECT_NEAR(static_cast<double>(q->R_w_Bau), 49.7675, 1e-4);
        EXPECT_NEAR(static_cast<double>(q->DnTw_12), 50.8396, 1e-4);
        EXPECT_EQ(q->Fenster.label_Rges, "49,8 [dB]");
    }

    // New clears every result as well.
    Projekt_Neu(fenster);
    for (int i = 1; i <= 4; ++i) {
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(fenster.K_ij[i][w], 0);
            EXPECT_EQ(fenster.R_ij[i][w], 0);
        }
    }
    EXPECT_EQ(fenster.R_Anteil, (std::array<long double, 5>{}));
    EXPECT_EQ(fenster.R_Dd, 0);
    EXPECT_EQ(fenster.R_w_Bau, 0);
    EXPECT_EQ(fenster.DnTw_12, 0);
    EXPECT_EQ(fenster.DnTw_21, 0);
}

TEST_F(Dateiablauf, OpenKeepsWhatOutlivesAProject) {
    Projekt p('.');
    Projekt_Zuruecksetzen(p);
    p.AufbauablageGefuellt = true;
    p.Aufbauablage = MuehlbachDecke().Element[1][1];
    p.AblageVSGefuellt = true;
    p.ProjektVerzeichnis = "/projekte";
    p.ProtokollAktiv = 1;
    Projekt decke = MuehlbachDecke();
    ASSERT_FALSE(Projekt_SpeichernUnter(decke, Pfad("decke.dat")));

    ASSERT_FALSE(Projekt_Oeffnen(p, Pfad("decke.dat")).fehler);
    EXPECT_EQ(p.Dezimaltrenner, '.');
    EXPECT_EQ(p.Fenster.edit_A, "24.5");
    EXPECT_EQ(p.Fenster.edit_FF[3][1], "9.6");
    EXPECT_TRUE(p.AufbauablageGefuellt);
    EXPECT_TRUE(p.Aufbauablage == decke.Element[1][1]);
    EXPECT_TRUE(p.AblageVSGefuellt);
    EXPECT_EQ(p.ProjektVerzeichnis, "/projekte");
    EXPECT_EQ(p.ProtokollAktiv, 1);
    EXPECT_NEAR(p.R_w_Bau, decke.R_w_Bau, 0.01L);
    // Saved again with "." in the fields, the file is the same.
    ASSERT_FALSE(Projekt_SpeichernUnter(p, Pfad("punkt.dat")));
    EXPECT_EQ(Inhalt(Pfad("punkt.dat")), Inhalt(Pfad("decke.dat")));
}

TEST_F(Dateiablauf, SaveAsTakesTheNamesAndShowsTheFile) {
    Projekt p = Lindenstrasse();
    p.Gespeichert = 0;
    ASSERT_FALSE(Projekt_SpeichernUnter(p, Pfad("neu.dat")));
    EXPECT_EQ(p.TBName, "Wohnungstrennwand");
    EXPECT_EQ(p.FlankenName[2], "Decke");
    EXPECT_EQ(p.RaumName[1], "Wohnzimmer");
    EXPECT_EQ(p.DateiName, Pfad("neu.dat"));
    EXPECT_TRUE(p.Fenster.Datei_sichtbar);
    EXPECT_EQ(p.Fenster.label_DatName, Pfad("neu.dat"));
    EXPECT_EQ(p.Gespeichert, 1);
    EXPECT_EQ(p.BerechnungAktiv, 1);
    EXPECT_EQ(Inhalt(Pfad("neu.dat")), Projektdatei_Text(p));
    EXPECT_EQ(AnzahlDateien(), 1u);
}

TEST_F(Dateiablauf, FailedSaveKeepsTheOldFileAndTheState) {
    Projekt alt = MuehlbachDecke();
    ASSERT_FALSE(Projekt_SpeichernUnter(alt, Pfad("projekt.dat")));
    const std::string alterInhalt = Inhalt(Pfad("projekt.dat"));
    fs::create_directory(Pfad("ordner.dat"));

    Projekt p = Lindenstrasse();
    p.Gespeichert = 0;
    p.DateiName = "/projekte/vorher.dat";
    EXPECT_EQ(Projekt_SpeichernUnter(p, Pfad("ordner.dat")).value_or(""),
              "Dateizugriff verweigert");
    EXPECT_EQ(Projekt_SpeichernUnter(p, Pfad("fehlt/neu.dat")).value_or(""),
              "Ungültiger Dateiname");

    // A disk that fills up while the file is written: the old file stays whole.
    std::optional<std::string> fehler;
    {
        VolleFestplatte voll(1000);
        fehler = Projekt_SpeichernUnter(p, Pfad("projekt.dat"));
    }
    EXPECT_EQ(fehler.value_or(""), "Kapazität der Diskette/Festplatte erschöpft");
    EXPECT_EQ(Inhalt(Pfad("projekt.dat")), alterInhalt);

    EXPECT_EQ(p.DateiName, "/projekte/vorher.dat");
    EXPECT_FALSE(p.Fenster.Datei_sichtbar);
    EXPECT_EQ(p.Gespeichert, 0);
    EXPECT_EQ(p.BerechnungAktiv, 1);
    EXPECT_EQ(AnzahlDateien(), 2u);  // no temporary file left behind
}

TEST(Dateiablauf_Neu, NewResetsTheProjectAndMarksItSaved) {
    Projekt p = Lindenstrasse();
    p.Gespeichert = 0;
    p.Fenster.AktivesBlatt = 3;
    p.AufbauablageGefuellt = true;
    p.DateiName = "/projekte/vorher.dat";
    p.Fenster.Datei_sichtbar = true;
    EXPECT_FALSE(Projekt_Neu(p));
    EXPECT_EQ(p.Gespeichert, 1);
    // No current file any more: a later save must ask for a name.
    EXPECT_EQ(p.DateiName, "");
    EXPECT_FALSE(p.Fenster.Datei_sichtbar);
    EXPECT_EQ(p.Fenster.AktivesBlatt, 0);
    EXPECT_EQ(p.Fenster.edit_Projekt, "");
    EXPECT_EQ(p.Fenster.edit_TB, "Trennbauteil");
    EXPECT_EQ(p.Element[0][0].mFlaeche, 0);
    EXPECT_EQ(p.EingabenVollstaendig, 0);
    EXPECT_TRUE(p.AufbauablageGefuellt);
}

}  // namespace
}  // namespace phonikon
