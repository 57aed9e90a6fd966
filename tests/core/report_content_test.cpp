// The report's texts and places: what the cover page, the calculation sheet and the impact sheet
// print for a project, with the mortar rule, the number formats and the refusals.
#include "printout/report_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "impact_example.h"
#include "printout/impact_rows.h"
#include "worked_example.h"

namespace phonikon {
namespace {

const Bericht& Erstellt(const std::variant<Bericht, std::string>& ergebnis) {
    if (auto* meldung = std::get_if<std::string>(&ergebnis)) ADD_FAILURE() << *meldung;
    return std::get<Bericht>(ergebnis);
}

std::string Text(const Berichtsseite& seite, const std::string& name) {
    const Berichtstext* t = seite.Text(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->Ganz() : std::string();
}

int Oben(const Berichtsseite& seite, const std::string& name) {
    const Berichtstext* t = seite.Text(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->y : -1;
}

class Berichtsinhalt : public ::testing::Test {
  protected:
    Berichtsinhalt() : p(test::Beispielprojekt()) {
        auto& f = p.Fenster;
        f.edit_Projekt = "Neubau Sonnenhof";
        f.edit_Str = "Am Hang 3";
        f.edit_PLZ = "54321";
        f.edit_Ort = "Bergdorf";
        f.edit_room[1] = "Küche";
        f.edit_room[2] = "Bad";
        f.Memo[0][0] = {"Zeile eins", "Zeile zwei", "Zeile drei"};
        firma.edit_Fa = "Bau & Schall GmbH";
        firma.edit_PLZ = "10115";
        firma.edit_Ort = "Berlin";
        firma.edit_Bearbeiter = "M. Muster";
        firma.edit_Date = "1. 2. 2026";
        firma.edit_Tel = "030 123";
        firma.edit_LogoLeft = "12";
        firma.edit_FaNameTop = "30";
    }
    Bericht Bauen() { return Erstellt(Bericht_Erstellen(p, firma)); }

    Projekt p;
    Firmendaten firma;
};

TEST_F(Berichtsinhalt, DeckblattTraegtFirmaProjektUndRaeume) {
    const Bericht b = Bauen();
    const Berichtsseite& d = b.deckblatt;
    EXPECT_EQ(Text(d, "QRLabel_Ort"), "10115 Berlin");
    EXPECT_EQ(Text(d, "QRLabel_Bearbeiter"), "Bearbeiter: M. Muster");
    EXPECT_EQ(Text(d, "QRLabel_Tel"), "Tel. : 030 123");
    EXPECT_EQ(Text(d, "QRLabel_Fax"), "Fax. : ");
    EXPECT_EQ(Text(d, "QRLabel_Project"), "Neubau Sonnenhof");
    EXPECT_EQ(Text(d, "QRLabel_ProOrt"), "54321 Bergdorf");
    EXPECT_EQ(Text(d, "QRLabel_Raum"), "Küche und Bad");
    EXPECT_EQ(Text(d, "QRLabel_OrtDate"), "Aufgestellt: Berlin, den 1. 2. 2026");
    EXPECT_EQ(Text(d, "QRLabel_Name"), "M. Muster");
    // The title band lies below the 94-pixel page header.
    EXPECT_EQ(Oben(d, "QRLabel1"), 94 + 214);
    EXPECT_EQ(d.Text("QRLabel1")->punkt, 12);
    EXPECT_TRUE(d.Text("QRLabel1")->fett);
    EXPECT_EQ(d.Text("QRLabel_Project")->breite, 605);
    EXPECT_TRUE(d.Text("QRLabel_Project")->umbruch);
    // The calculation sheet carries no cover items.
    EXPECT_EQ(b.rechenblatt.Text("QRLabel_Firma"), nullptr);
}

TEST_F(Berichtsinhalt, KopfbandSetztLogoUndFirmennameNachDenAbstaenden) {
    const Bericht b = Bauen();
    for (const Berichtsseite* seite : {&b.deckblatt, &b.rechenblatt}) {
        const Berichtsbild* logo = seite->Bild("QRImage_Logo");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->x, 172);
        EXPECT_EQ(logo->y, 0);
        EXPECT_EQ(logo->breite, 718 - 172);  // the box ends at the edge of the printable area
        EXPECT_EQ(logo->hoehe, 89);
        const Berichtstext* name = seite->Text("QRLabel_Fa");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, "Bau & Schall GmbH");
        EXPECT_EQ(name->x, 160);
        EXPECT_EQ(name->y, 30);
    }
}

TEST_F(Berichtsinhalt, VarianteLeerOderMitNamen) {
    EXPECT_EQ(Text(Bauen().deckblatt, "lb_Variant1"), "");
    EXPECT_EQ(Text(Bauen().rechenblatt, "lb_Variant2"), "");
    p.Fenster.edit_Variante = "Variante B";
    const Bericht b = Bauen();
    EXPECT_EQ(Text(b.deckblatt, "lb_Variant1"), "Variante: Variante B");
    EXPECT_EQ(Text(b.rechenblatt, "lb_Variant2"), "Variante: Variante B");
    EXPECT_EQ(b.rechenblatt.Text("lb_Variant2")->farbe, kBlau);
}

TEST_F(Berichtsinhalt, TrennbauteilNameNurWennNichtVorgabe) {
    EXPECT_EQ(Text(Bauen().rechenblatt, "lb_BezTB"), "");
    p.Fenster.edit_TB = "Wohnungstrennwand";
    EXPECT_EQ(Text(Bauen().rechenblatt, "lb_BezTB"), "Wohnungstrennwand");
}

// Masonry of the program's own bricks gets a mortar note and pushes the third construction line
// down: 19 pixels for the separating element, 14 for a flank element.
TEST_F(Berichtsinhalt, MoertelregelVerschiebtDieDritteZeile) {
    struct Fall {
        int konstrukt, moertel;
        const char* hinweis;
        int tbZeile3, flankeZeile3;
    };
    const int y = 94 + 407;  // block of flank 1
    for (const Fall& f :
         {Fall{0, 0, "(Brevon-Mauerwerk / Dünnbettmörtel)", 171, 45},
          Fall{0, 1, "(Brevon-Mauerwerk / Normalmörtel)", 171, 45}, Fall{2, 1, "", 152, 31}}) {
        SCOPED_TRACE(f.hinweis);
        p.Element[0][0].Konstrukt = f.konstrukt;
        p.Element[0][0].Moertel = f.moertel;
        p.Element[1][2].Konstrukt = f.konstrukt;
        p.Element[1][2].Moertel = f.moertel;
        p.Fenster.Memo[1][2] = {"a", "b", "c"};
        const Berichtsseite r = Bauen().rechenblatt;
        EXPECT_EQ(Text(r, "QRLabel_TB_Moertel"), f.hinweis);
        EXPECT_EQ(Oben(r, "QRLabel_TB2"), 94 + f.tbZeile3);
        EXPECT_EQ(Text(r, "QRLabel_Moertel_F1_2"), f.hinweis);
        EXPECT_EQ(Oben(r, "QRLabel_BT2_F1_2"), y + f.flankeZeile3);
        EXPECT_EQ(Text(r, "QRLabel_BT2_F1_2"), "c");
    }
}

TEST_F(Berichtsinhalt, EinzeiligerAufbauLaesstZeileZweiUndDreiLeer) {
    p.Fenster.Memo[0][0] = {"nur eine Zeile"};
    const Berichtsseite r = Bauen().rechenblatt;
    EXPECT_EQ(Text(r, "QRLabel_TB0"), "nur eine Zeile");
    EXPECT_EQ(Text(r, "QRLabel_TB1"), "");
    EXPECT_EQ(Text(r, "QRLabel_TB2"), "");
}

TEST_F(Berichtsinhalt, ZahlenformateUndKleinereDnTw) {
    p.Element[0][0].mFlaeche = 412.345L;
    p.Element[0][0].Rw = 55.56L;
    p.Element[2][1].Rw = 123.456L;
    p.R_Anteil[0] = 53.149L;
    p.R_w_Bau = 1234.56L;
    p.DnTw_12 = 51.2L;
    p.DnTw_21 = 49.8L;
    const Berichtsseite r = Bauen().rechenblatt;
    EXPECT_EQ(Text(r, "QRLabel_mTB"), "412,3 [kg/m²]");
    EXPECT_EQ(Text(r, "QRLabel_TB_RwDd"), "55,6 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_TB_Rdir"), "53,1 [dB]");
    EXPECT_EQ(Text(r, "lb_RwDdF2_1"), "= 123,5 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_Rw_result"), "1235,0 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_DnTW_result"), "49,8 [dB]");

    p.Dezimaltrenner = '.';
    EXPECT_EQ(Text(Bauen().rechenblatt, "QRLabel_DnTW_result"), "49.8 [dB]");
}

TEST_F(Berichtsinhalt, FlankenZeigenStossVorsatzUndKante) {
    p.Stoss[4] = "LSb_TrennungR1";
    p.Stoss[3] = "KS_TrennungTB";
    p.Stoss[2] = "kaputt";
    p.Fenster.edit_VS[1][2] = "Gipskarton / f = 80Hz";
    p.Fenster.edit_LF[1] = "3,5";
    const Berichtsseite r = Bauen().rechenblatt;
    EXPECT_EQ(Text(r, "lb_Stoss4"), "Winkelstoß");
    EXPECT_EQ(r.Bild("QRImageSS4")->stossCode, "LSb_TrennungR1");
    EXPECT_EQ(r.Bild("QRImageSS4")->y, 94 + 740 + 8);
    EXPECT_EQ(Text(r, "lb_Stoss3"), "Kreuz-Stoß");
    EXPECT_EQ(Text(r, "lb_Stoss2"), "Stoßstelle:");
    EXPECT_EQ(Text(r, "lb_Stoss1"), "T-Stoß");
    EXPECT_EQ(Text(r, "QRLabel_VS_F1_1"), "keine Vorsatzschale");
    EXPECT_EQ(Text(r, "QRLabel_VS_F1_2"), "Gipskarton / f = 80Hz");
    EXPECT_EQ(Text(r, "QRLabel_VS1_2"), "Vorsatzschale Bad");
    EXPECT_EQ(Text(r, "QRLabel_KantenL_F1"), "Kantenlänge: 3,5 [m]");
    EXPECT_EQ(Text(r, "QRLabel_Raum2"), "Bauteilaufbau Bad");
    EXPECT_EQ(Text(r, "QRLabel_fresVS_R1_TB"), "keine Vorsatzschale");
}

TEST_F(Berichtsinhalt, VerweigertOhneErgebnisseUndBeiKaputtemAbstand) {
    Projekt leer = p;
    leer.EingabenVollstaendig = 0;
    auto ohne = Bericht_Erstellen(leer, firma);
    ASSERT_TRUE(std::holds_alternative<std::string>(ohne));
    EXPECT_EQ(std::get<std::string>(ohne), " Keine Berechnungsergebnisse vorhanden!\n  ");

    firma.edit_FaNameLeft = "1x";
    auto kaputt = Bericht_Erstellen(p, firma);
    ASSERT_TRUE(std::holds_alternative<std::string>(kaputt));
    EXPECT_NE(std::get<std::string>(kaputt).find("'1x'"), std::string::npos);
}

// The unsymmetric example: each side of a flank prints its own mass and Rw (room 2 as well as
// room 1), the shares and results are those of the calculation, and only masonry of the
// program's own bricks carries a mortar note, concrete none.
TEST_F(Berichtsinhalt, UngleicheSeitenMitEigenenWertenUndMoertelNurFuerMauerwerk) {
    p = test::Ungleich();
    p.Element[1][1].Konstrukt = 0;
    p.Element[1][1].Moertel = 1;
    p.Element[1][2].Konstrukt = 1;  // concrete
    p.Element[1][2].Moertel = 1;
    p.Element[0][0].Konstrukt = 1;
    p.Fenster.Memo[1][1] = {"a1", "b1", "c1"};
    p.Fenster.Memo[1][2] = {"a2", "b2", "c2"};
    const Berichtsseite r = Bauen().rechenblatt;

    const struct {
        const char *masse1, *rw1, *masse2, *rw2, *anteil, *stoss, *kante;
    } flanken[] = {
        {"300,0", "48,0", "500,0", "56,0", "59,8", "T-Stoß", "4"},
        {"200,0", "46,0", "500,0", "57,0", "54,4", "T-Stoß", "3"},
        {"150,0", "44,0", "120,0", "41,0", "57,6", "Kreuz-Stoß", "4"},
        {"300,0", "50,0", "90,0", "40,0", "59,4", "Kreuz-Stoß", "3"},
    };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto& f = flanken[i - 1];
        const std::string n = std::to_string(i);
        EXPECT_EQ(Text(r, "QRLabel_mF" + n + "_1"),
                  std::string("Flächenmasse: ") + f.masse1 + " [kg/m²]");
        EXPECT_EQ(Text(r, "lb_RwDdF" + n + "_1"), std::string("= ") + f.rw1 + " [dB]");
        EXPECT_EQ(Text(r, "QRLabel_mF" + n + "_2"),
                  std::string("Flächenmasse: ") + f.masse2 + " [kg/m²]");
        EXPECT_EQ(Text(r, "lb_RwDdF" + n + "_2"), std::string("= ") + f.rw2 + " [dB]");
        EXPECT_EQ(Text(r, "QRLabel_Rw_F" + n),
                  std::string("Flankendämm-Maß: ") + f.anteil + " [dB]");
        EXPECT_EQ(Text(r, "lb_Stoss" + n), f.stoss);
        EXPECT_EQ(Text(r, "QRLabel_KantenL_F" + n),
                  std::string("Kantenlänge: ") + f.kante + " [m]");
    }
    EXPECT_EQ(Text(r, "QRLabel_mTB"), "350,0 [kg/m²]");
    EXPECT_EQ(Text(r, "QRLabel_TB_RwDd"), "54,0 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_TB_Rdir"), "52,6 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_Rw_result"), "48,8 [dB]");
    EXPECT_EQ(Text(r, "QRLabel_DnTW_result"), "49,6 [dB]");  // room 1 → room 2, the weaker

    const int y = 94 + 407;
    EXPECT_EQ(Text(r, "QRLabel_Moertel_F1_1"), "(Brevon-Mauerwerk / Normalmörtel)");
    EXPECT_EQ(Oben(r, "QRLabel_BT2_F1_1"), y + 45);
    EXPECT_EQ(Text(r, "QRLabel_Moertel_F1_2"), "");
    EXPECT_EQ(Oben(r, "QRLabel_BT2_F1_2"), y + 31);
    EXPECT_EQ(Text(r, "QRLabel_BT2_F1_2"), "c2");
    EXPECT_EQ(Text(r, "QRLabel_TB_Moertel"), "");
    EXPECT_EQ(Oben(r, "QRLabel_TB2"), 94 + 152);
}

// Without both room volumes the calculation has no DnT,w: the report says so instead of
// printing the zero the results hold.
TEST_F(Berichtsinhalt, DnTwOhneRaumvolumenNichtAlsZahl) {
    for (const auto& [v1, v2] : {std::pair{"50", ""}, std::pair{"", "40"}, std::pair{"0", "0"}}) {
        SCOPED_TRACE(std::string(v1) + "/" + v2);
        p = test::Beispielprojekt(',', v1, v2);
        ASSERT_EQ(p.EingabenVollstaendig, 1);
        const Berichtsseite r = Bauen().rechenblatt;
        EXPECT_EQ(Text(r, "QRLabel_DnTW_result"), "nicht berechnet");
        EXPECT_EQ(Text(r, "lb_DnTW_Hinweis"), "(Raumvolumen fehlen)");
        EXPECT_EQ(Text(r, "QRLabel_Rw_result"), "51,0 [dB]");
    }
    // A requirement on R'w puts its verdict into the R'w row; the hint keeps its room.
    Anforderung a;
    a.wert_zehntel = 500;
    p.Nachweis = a;
    Berechnen(p);
    const Berichtsseite mit = Bauen().rechenblatt;
    const Berichtstext* hinweis = mit.Text("lb_DnTW_Hinweis");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text, "(Raumvolumen fehlen)");
    EXPECT_GE(hinweis->breite, 80);
    EXPECT_TRUE(mit.Text("lb_Urteil"));

    p = test::Beispielprojekt();
    const Berichtsseite r = Bauen().rechenblatt;
    EXPECT_EQ(Text(r, "QRLabel_DnTW_result"), "52,1 [dB]");
    EXPECT_EQ(r.Text("lb_DnTW_Hinweis"), nullptr);
}

// The footer numbers the pages that go out: a calculation sheet printed alone is page 1 of 1.
TEST_F(Berichtsinhalt, SeitenZaehlenNurDieAusgegebenen) {
    const Bericht b = Bauen();
    const struct {
        bool deckblatt, rechenblatt;
        std::vector<std::string> fuesse;
    } faelle[] = {{true, true, {"Seite 1 von 2", "Seite 2 von 2"}},
                  {false, true, {"Seite 1 von 1"}},
                  {true, false, {"Seite 1 von 1"}},
                  {false, false, {}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.deckblatt) + std::to_string(fall.rechenblatt));
        const std::vector<Berichtsseite> seiten =
            Berichtsseiten(b, fall.deckblatt, fall.rechenblatt);
        ASSERT_EQ(seiten.size(), fall.fuesse.size());
        for (size_t n = 0; n < seiten.size(); ++n) {
            EXPECT_EQ(Text(seiten[n], "QRLabel27"), "Phonikon  –  " + fall.fuesse[n]);
            // The cover page is the one with the title, the calculation sheet has the flanks.
            const bool istDeckblatt = fall.deckblatt && n == 0;
            EXPECT_EQ(seiten[n].Text("QRLabel1") != nullptr, istDeckblatt);
            EXPECT_EQ(seiten[n].Text("QRLabel8") != nullptr, !istDeckblatt);
        }
    }
    // Right-aligned in its box at the foot of the page.
    const Berichtstext* fuss = b.rechenblatt.Text("QRLabel27");
    EXPECT_TRUE(fuss->rechtsbuendig);
    EXPECT_EQ(fuss->x + fuss->breite, 710);
    EXPECT_EQ(fuss->y, 1016 + 14);
}

bool Ueberlappen(int x1, int y1, int b1, int h1, int x2, int y2, int b2, int h2) {
    return x1 < x2 + b2 && x2 < x1 + b1 && y1 < y2 + h2 && y2 < y1 + h1;
}

// Every text has a box of its own: inside the printable area, apart from every other text and
// from the pictures, and beside the sketch ending before it; long user texts included.
TEST_F(Berichtsinhalt, JederTextHatSeinenEigenenKasten) {
    auto& f = p.Fenster;
    const std::string lang(120, 'X');
    f.edit_Projekt = f.edit_Str = f.edit_Variante = f.edit_TB = f.edit_A = lang;
    f.edit_room = {"", lang, lang};
    for (int i = 1; i <= 4; ++i) {
        f.edit_Flanke[i] = f.edit_LF[i] = lang;
        f.Memo[i][1] = f.Memo[i][2] = {lang, lang, lang};
        f.edit_VS[i][1] = f.edit_VS[i][2] = lang + " / f = 63Hz";
    }
    f.Memo[0][0] = {lang, lang, lang};
    f.edit_VS[0][1] = f.edit_VS[0][2] = lang + " / f = 40Hz";
    Anforderung a;
    a.wert_zehntel = 530;
    a.quelle = lang;
    p.Nachweis = a;
    firma.edit_Fa = firma.edit_Str = firma.edit_Ort = firma.edit_Bearbeiter = firma.edit_Mail =
        firma.edit_www = lang;
    p.Element[0][0].Konstrukt = p.Element[2][1].Konstrukt = 0;  // with mortar notes
    const Bericht b = Bauen();
    for (const Berichtsseite* seite : {&b.deckblatt, &b.rechenblatt}) {
        const auto& texte = seite->texte;
        for (size_t n = 0; n < texte.size(); ++n) {
            const Berichtstext& t = texte[n];
            SCOPED_TRACE(t.name);
            ASSERT_GT(t.breite, 0);
            ASSERT_GT(t.hoehe, 0);
            EXPECT_GE(t.x, 0);
            EXPECT_GE(t.y, 0);
            EXPECT_LE(t.x + t.breite, kBerichtBreite);
            EXPECT_LE(t.y + t.hoehe, kBerichtHoehe);
            for (size_t m = n + 1; m < texte.size(); ++m) {
                const Berichtstext& u = texte[m];
                EXPECT_FALSE(Ueberlappen(t.x, t.y, t.breite, t.hoehe, u.x, u.y, u.breite, u.hoehe))
                    << u.name;
            }
            for (const Berichtsbild& bild : seite->bilder) {
                if (bild.art == Berichtsbild::Art::Logo) continue;  // the user places both
                EXPECT_FALSE(Ueberlappen(t.x, t.y, t.breite, t.hoehe, bild.x, bild.y, bild.breite,
                                         bild.hoehe))
                    << bild.name;
            }
        }
    }
    // Long texts get smaller by at most two points, not below 7, before they are shortened.
    EXPECT_EQ(b.rechenblatt.Text("QRLabel_F1")->kleinstPunkt, 8);
    EXPECT_EQ(b.rechenblatt.Text("QRLabel_BT0_F1_1")->kleinstPunkt, 7);
    EXPECT_EQ(b.rechenblatt.Text("QRLabel_VS_F1_2")->ende, " / f = 63Hz");
    // Beside the sketch a lining text wraps to two lines, its frequency kept whole.
    for (const char* name : {"QRLabel_fresVS_R1_TB", "QRLabel_fresVS_R2_TB"}) {
        const Berichtstext* vs = b.rechenblatt.Text(name);
        EXPECT_TRUE(vs->umbruch) << name;
        EXPECT_GE(vs->hoehe, 2 * 12) << name;
        EXPECT_EQ(vs->ende, " / f = 40Hz") << name;
    }
}

// However large the settings' distances, logo and company name stay in the header band and on
// the page (distances the settings refuse get no report at all).
TEST_F(Berichtsinhalt, KopfBleibtImKopfband) {
    for (const char* abstand : {"0", "500", "2000", "2147483647"}) {
        SCOPED_TRACE(abstand);
        firma.edit_LogoLeft = firma.edit_LogoTop = firma.edit_FaNameLeft = firma.edit_FaNameTop =
            abstand;
        const auto bericht = Bericht_Erstellen(p, firma);
        if (!std::holds_alternative<Bericht>(bericht)) continue;
        const Berichtsseite& kopf = std::get<Bericht>(bericht).rechenblatt;
        const Berichtsbild* logo = kopf.Bild("QRImage_Logo");
        EXPECT_GE(logo->x, 160);
        EXPECT_LE(logo->x + logo->breite, kBerichtBreite);
        EXPECT_LE(logo->y + logo->hoehe, 92);
        const Berichtstext* name = kopf.Text("QRLabel_Fa");
        EXPECT_GE(name->x, 160);
        EXPECT_LE(name->x + name->breite, kBerichtBreite);
        EXPECT_LE(name->y + name->hoehe, 92);
    }
}

// Every item stays within the printable area, and the calculation sheet ends above the footer.
TEST_F(Berichtsinhalt, AllesInnerhalbDesDruckbereichs) {
    const Bericht b = Bauen();
    for (const Berichtsseite* seite : {&b.deckblatt, &b.rechenblatt}) {
        for (const Berichtstext& t : seite->texte) {
            EXPECT_GE(t.x, 0) << t.name;
            EXPECT_LT(t.x, kBerichtBreite) << t.name;
            EXPECT_LT(t.y, kBerichtHoehe - 10) << t.name;
            if (t.y < kFussOben) {
                EXPECT_LT(t.y + 14, kFussOben) << t.name;
            }
        }
        for (const Berichtsform& f : seite->formen)
            EXPECT_LE(f.x + f.breite, kBerichtBreite) << f.x << "," << f.y;
    }
}

// The proof against a requirement: a framed block on the cover page and the verdict beside the
// result of its quantity, only when a requirement is set.
TEST(BerichtNachweis, BlockNurMitAnforderung) {
    Projekt p = test::Ungleich();  // R'w = 48,8 dB
    const Firmendaten firma;
    const Bericht ohne = std::get<Bericht>(Bericht_Erstellen(p, firma));
    EXPECT_FALSE(ohne.deckblatt.Text("lb_Nachweis"));
    EXPECT_FALSE(ohne.rechenblatt.Text("lb_Urteil"));

    Anforderung a;
    a.wert_zehntel = 470;
    a.quelle = "DIN 4109-1:2018-01, Tabelle 4";
    p.Nachweis = a;
    Berechnen(p);
    const Bericht mit = std::get<Bericht>(Bericht_Erstellen(p, firma));
    EXPECT_EQ(mit.deckblatt.Text("lb_Nachweis")->text,
              "Nachweis nach DIN 4109-1:2018-01, Tabelle 4");
    EXPECT_EQ(mit.deckblatt.Text("lb_NachweisVergleich")->text, "R'w − u_prog = 46,8 dB");
    EXPECT_EQ(mit.deckblatt.Text("lb_NachweisUrteil")->text,
              "Anforderung nicht erfüllt (Reserve -0,2 dB)");
    EXPECT_TRUE(mit.deckblatt.Text("lb_NachweisUrteil")->fett);
    EXPECT_EQ(mit.rechenblatt.Text("lb_Urteil")->text, "nicht erfüllt");
    EXPECT_EQ(mit.rechenblatt.Text("lb_Urteil")->y,
              ohne.rechenblatt.Text("QRLabel_Rw_result")->y + 2);
    // The calculation sheet states the requirement itself, for when it goes out without the
    // cover page: source, required value, u_prog and reserve in the line under the results.
    EXPECT_EQ(mit.rechenblatt.Text("lb_AnforderungQuelle")->text,
              "Nachweis nach DIN 4109-1:2018-01, Tabelle 4:");
    const Berichtstext* zeile = mit.rechenblatt.Text("lb_Anforderung");
    EXPECT_EQ(zeile->Ganz(), "erf. R'w = 47 dB;  uprog = 2,0 dB;  Reserve -0,2 dB");
    EXPECT_EQ(zeile->formel.size(), 2u);
    EXPECT_EQ(zeile->y, mit.rechenblatt.Text("QRLabel35")->y - 1);
    EXPECT_FALSE(ohne.rechenblatt.Text("lb_Anforderung"));
    // Nothing else of the pages moves but the note on the results, which makes room for it.
    for (const Berichtstext& t : ohne.rechenblatt.texte) {
        if (t.name == "QRLabel35") continue;
        const Berichtstext* neu = mit.rechenblatt.Text(t.name);
        ASSERT_TRUE(neu) << t.name;
        EXPECT_EQ(neu->x, t.x) << t.name;
        EXPECT_EQ(neu->y, t.y) << t.name;
    }
}

// ---- The impact sheet ------------------------------------------------------------------------

// The floor of the worked impact example (L'n,w = 45,2 dB, L'nT,w = 43,2 dB) with the impact
// requirement erf. L'n,w ≤ `wert` of DIN 4109-1 where `wert` > 0.
Projekt Deckenprojekt(int wert = 0, std::optional<Anforderung> luft = std::nullopt) {
    Projekt p = test::Deckenbeispiel();
    if (wert > 0) {
        p.TrittschallAnforderung = AnforderungAus(test::Vorgabe(Nachweisgroesse::L_n_w, 0));
        p.TrittschallAnforderung->wert_zehntel = wert * 10;
    }
    p.Nachweis = luft;
    Berechnen(p);
    return p;
}

Bericht Decke(int wert = 0, std::optional<Anforderung> luft = std::nullopt) {
    return std::get<Bericht>(Bericht_Erstellen(Deckenprojekt(wert, luft), Firmendaten{}));
}

// A row as read: role, description, symbol, relation and value, "|" between them.
std::string Gelesen(const Trittschallreihe& r) {
    static const char* rollen[] = {"Eingabe", "Ergebnis", "Hinweis", "Urteil"};
    std::string text = std::string(rollen[int(r.rolle)]) + "|" + r.beschreibung;
    if (!r.zeichen.empty()) text += "|" + r.zeichen.Ganz() + "|" + r.relation;
    if (!r.wert.empty()) text += "|" + r.wert;
    return text;
}

std::vector<std::string> Gelesen(const std::vector<Trittschallreihe>& reihen) {
    std::vector<std::string> texte;
    for (const Trittschallreihe& r : reihen) texte.push_back(Gelesen(r));
    return texte;
}

int GraueZeilen(const Berichtsseite& seite) {
    return int(std::count_if(seite.formen.begin(), seite.formen.end(), [](const Berichtsform& f) {
        return f.art == Berichtsform::Art::GrauerRahmen;
    }));
}

// Only a floor with impact input has the sheet; the cover page and the calculation sheet stay as
// they are without it, up to the number of pages in their footers.
TEST(BerichtTrittschall, BlattNurMitTrittschallzeilen) {
    const Firmendaten firma;
    const Bericht wand = std::get<Bericht>(Bericht_Erstellen(test::Beispielprojekt(), firma));
    EXPECT_FALSE(wand.trittschallblatt);
    EXPECT_EQ(Berichtsseitenzahl(wand), 2);

    Projekt p = test::Deckenbeispiel();
    p.Trittschall.reset();
    Berechnen(p);
    const Bericht ohne = std::get<Bericht>(Bericht_Erstellen(p, firma));
    EXPECT_FALSE(ohne.trittschallblatt);
    // A wall keeps the impact input of the file but has no impact sheet.
    Projekt wandMitEingabe = test::Deckenbeispiel();
    wandMitEingabe.Ausrichtung = 0;
    wandMitEingabe.Fenster.rg_horizontal = true;
    Berechnen(wandMitEingabe);
    ASSERT_TRUE(wandMitEingabe.Trittschall);
    EXPECT_FALSE(std::get<Bericht>(Bericht_Erstellen(wandMitEingabe, firma)).trittschallblatt);

    Bericht mit = Decke();
    ASSERT_TRUE(mit.trittschallblatt);
    EXPECT_EQ(Berichtsseitenzahl(mit), 3);
    // The cover's title names impact sound where the report has it.
    EXPECT_EQ(Text(mit.deckblatt, "QRLabel2"),
              "Berechnung der Luft- und Trittschalldämmung zwischen den Räumen");
    EXPECT_EQ(Text(mit.deckblatt, "QRLabel3"), "nach DIN EN 12354-1 und DIN EN 12354-2");
    EXPECT_EQ(Text(ohne.deckblatt, "QRLabel2"),
              "Berechnung der Luftschalldämmung zwischen den Räumen");
    for (Berichtsseite* seite : {&mit.deckblatt, &mit.rechenblatt})
        for (Berichtstext& t : seite->texte) {
            if (t.name == "QRLabel27") t.text.replace(t.text.find("von 3"), 5, "von 2");
            if (t.name == "QRLabel2" || t.name == "QRLabel3") t = *ohne.deckblatt.Text(t.name);
        }
    EXPECT_EQ(mit.deckblatt, ohne.deckblatt);
    EXPECT_EQ(mit.rechenblatt, ohne.rechenblatt);
}

// The rows come from the numbers, each with its role; the symbols carry their subscripts, the
// impact requirement is a maximum ("zul.") and a source with "; " in it stays one text.
TEST(BerichtTrittschall, ReihenAusDenZahlen) {
    Projekt p = Deckenprojekt(50);
    p.Fenster.edit_room[2] = "Wohnen";
    p.TrittschallAnforderung->quelle = "VDI 4100; SSt II";
    Berechnen(p);
    EXPECT_EQ(Gelesen(Trittschallreihen(p)),
              (std::vector<std::string>{
                  "Eingabe|Raum unter der Decke:|Raum 2 (Wohnen)",
                  "Eingabe|Volumen des Raums unter der Decke:|V|=|50,0 m³",
                  "Eingabe|flächenbezogene Masse der Decke:|m'|=|322,0 kg/m²",
                  "Eingabe|äquivalenter bewerteter Norm-Trittschallpegel:|Ln,w,eq|=|76,2 dB",
                  "Eingabe|Trittschallminderung:|ΔLw|=|33,0 dB (Prüfzeugnis)",
                  "Eingabe|mittlere flächenbezogene Masse der Flankenwände:|m'f,m|=|150,0 kg/m²",
                  "Eingabe|Korrekturwert:|K|=|2 dB (Tabellenwerte m' = 300 kg/m², m'f,m = 150 "
                  "kg/m²)",
                  "Ergebnis|bewerteter Norm-Trittschallpegel:|L'n,w|=|45,2 dB",
                  "Ergebnis|bewerteter Standard-Trittschallpegel:|L'nT,w|=|43,2 dB",
                  "Urteil|Nachweis nach VDI 4100; SSt II|Wohnungstrenndecken (auch -treppen)",
                  "Urteil|Anforderung:|zul. L'n,w|≤|50 dB",
                  "Urteil|Vorhaltemaß:|uprog|=|3,0 dB",
                  "Urteil|Vergleichswert:|L'n,w + uprog|=|48,2 dB",
                  "Urteil|Anforderung erfüllt (Reserve 1,8 dB)",
              }));
    const std::vector<Trittschallreihe> reihen = Trittschallreihen(p);
    EXPECT_EQ(reihen[3].zeichen, (Formelsatz{"L", {{"n,w,eq", ""}}}));
    EXPECT_EQ(reihen[12].zeichen, (Formelsatz{"L'", {{"n,w", " + u"}, {"prog", ""}}}));
    EXPECT_EQ(reihen.back().erfuellt, true);

    // The sheet sets each row once: the source is not split, nothing is cut off.
    const Bericht b = std::get<Bericht>(Bericht_Erstellen(p, Firmendaten{}));
    const Berichtsseite& t = *b.trittschallblatt;
    int quellen = 0;
    for (const Berichtstext& text : t.texte)
        if (text.Ganz().find("SSt II") != std::string::npos) ++quellen;
    EXPECT_EQ(quellen, 1);
    EXPECT_EQ(Text(t, "lb_TrittReihe10"), "Anforderung:");
    EXPECT_EQ(Text(t, "lb_TrittZeichen10"), "zul. L'n,w");
    EXPECT_EQ(t.Text("lb_TrittZeichen10")->formel, (std::vector<Formelteil>{{"n,w", ""}}));
    EXPECT_EQ(Text(t, "lb_TrittGleich10") + " " + Text(t, "lb_TrittWert10"), "≤ 50 dB");
    EXPECT_EQ(Text(t, "lb_TrittVerfahren"),
              "Trittschall nach DIN EN 12354-2 (vereinfachtes Verfahren)");
    EXPECT_EQ(GraueZeilen(t), 2);

    // Without an impact requirement no proof rows; a wall or a floor without impact input: none.
    EXPECT_EQ(Trittschallreihen(Deckenprojekt()).size(), 9u);
    EXPECT_TRUE(Trittschallreihen(test::Beispielprojekt()).empty());
}

// A long source wraps over the lines it needs; the required value keeps a row of its own below
// it, whole and inside the frame; no two texts meet.
TEST(BerichtTrittschall, LangeQuelleBrichtUm) {
    Projekt p = Deckenprojekt(50);
    p.TrittschallAnforderung->quelle =
        "Vereinbarung zwischen Bauherr und Planer über den erhöhten Schallschutz im "
        "Geschosswohnungsbau, Anlage 3 zum Werkvertrag vom 1. März 2026, Abschnitt 4.2";
    Berechnen(p);
    const Bericht b = std::get<Bericht>(Bericht_Erstellen(p, Firmendaten{}));
    const Berichtsseite& t = *b.trittschallblatt;
    const Berichtstext* kopf = nullptr;
    for (const Berichtstext& text : t.texte)
        if (text.text.starts_with("Nachweis nach Vereinbarung")) kopf = &text;
    ASSERT_TRUE(kopf);
    EXPECT_TRUE(kopf->umbruch);
    EXPECT_GE(kopf->hoehe, 2 * Zeilenhoehe(kopf->punkt));
    EXPECT_EQ(kopf->Ganz(), "Nachweis nach " + p.TrittschallAnforderung->quelle);
    const Berichtstext* zul = t.Text("lb_TrittZeichen10");
    ASSERT_TRUE(zul);
    EXPECT_GE(zul->y, kopf->y + kopf->hoehe);
    const Berichtsform& rahmen = t.formen.back();
    EXPECT_EQ(rahmen.art, Berichtsform::Art::Rahmen);
    for (const Berichtstext& text : t.texte) {
        if (text.name.starts_with("lb_TrittWert") || text.name.starts_with("lb_TrittReihe")) {
            EXPECT_LE(text.y + text.hoehe, rahmen.y + rahmen.hoehe) << text.name;
        }
    }
}

// A value that cannot be calculated keeps its row and says why; only calculated results get a
// grey row.
TEST(BerichtTrittschall, NichtBerechnetMitGrund) {
    struct Fall {
        const char* name;
        void (*aendern)(Projekt&);
        std::vector<std::string> zeilen;  // rows that must be there
        int grau;
    };
    const Fall faelle[] = {
        {"leichte Decke",
         [](Projekt& p) { test::SetzeElement(p, 0, 0, 80, 40); },
         {"Eingabe|äquivalenter bewerteter Norm-Trittschallpegel:|Ln,w,eq|=|nicht berechnet: "
          "gilt nur für Decken von 100 bis 600 kg/m²",
          "Ergebnis|bewerteter Norm-Trittschallpegel:|L'n,w|=|nicht berechnet (ohne Ln,w,eq)",
          "Ergebnis|bewerteter Standard-Trittschallpegel:|L'nT,w|=|nicht berechnet (ohne L'n,w)"},
         0},
        {"ohne Volumen unten",
         [](Projekt& p) {
             p.Fenster.edit_Vol2 = "0";
             p.V_Raum2 = 0;
         },
         {"Eingabe|Volumen des Raums unter der Decke:|V|=|nicht angegeben",
          "Ergebnis|bewerteter Norm-Trittschallpegel:|L'n,w|=|45,2 dB",
          "Ergebnis|bewerteter Standard-Trittschallpegel:|L'nT,w|=|nicht berechnet (Raumvolumen "
          "fehlt)"},
         1},
        {"ΔLw zu groß",
         [](Projekt& p) { TrittschallSetzen(p, test::DirektEingabe(60)); },
         {"Eingabe|Trittschallminderung:|ΔLw|=|nicht berechnet: Wert außerhalb von 0 bis 50 dB",
          "Ergebnis|bewerteter Norm-Trittschallpegel:|L'n,w|=|nicht berechnet (ohne ΔLw)"},
         0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Projekt p = Deckenprojekt(50);
        fall.aendern(p);
        Berechnen(p);
        const std::vector<std::string> gelesen = Gelesen(Trittschallreihen(p));
        for (const std::string& zeile : fall.zeilen)
            EXPECT_NE(std::find(gelesen.begin(), gelesen.end(), zeile), gelesen.end()) << zeile;
        const Bericht b = std::get<Bericht>(Bericht_Erstellen(p, Firmendaten{}));
        EXPECT_EQ(GraueZeilen(*b.trittschallblatt), fall.grau);
        if (fall.grau == 0) {
            EXPECT_FALSE(b.trittschallblatt->Text("lb_TrittUrteil"));
        }
    }
}

// Every verdict on every sheet is green when met and red when not.
TEST(BerichtNachweis, EineFarbregelFuerJedesUrteil) {
    for (const bool erfuellt : {true, false}) {
        SCOPED_TRACE(erfuellt);
        Anforderung luft;
        luft.wert_zehntel = erfuellt ? 300 : 800;
        const Bericht b = Decke(erfuellt ? 50 : 44, luft);
        const Farbe farbe = erfuellt ? 0x007000 : 0xC00000;
        EXPECT_EQ(b.deckblatt.Text("lb_NachweisUrteil")->farbe, farbe);
        EXPECT_EQ(b.deckblatt.Text("lb_TrittNachweisUrteil")->farbe, farbe);
        EXPECT_EQ(b.rechenblatt.Text("lb_Urteil")->farbe, farbe);
        const Berichtsseite& t = *b.trittschallblatt;
        EXPECT_EQ(t.Text("lb_TrittUrteil")->farbe, farbe);
        EXPECT_EQ(t.texte.back().farbe, farbe) << t.texte.back().text;
        EXPECT_TRUE(t.texte.back().text.starts_with(erfuellt ? "Anforderung erfüllt"
                                                             : "Anforderung nicht erfüllt"));
        const Berichtstext* lnw = t.Text("lb_TrittWert7");
        ASSERT_TRUE(lnw);
        EXPECT_EQ(lnw->text, "45,2 dB");
        EXPECT_EQ(t.Text("lb_TrittUrteil")->y, lnw->y + 2);
        EXPECT_GE(t.Text("lb_TrittUrteil")->x, lnw->x + lnw->breite);
    }
}

// The impact sheet's head has the calculation sheet's boxes: a long project name is shortened
// alike on both.
TEST(BerichtTrittschall, KopfWieAufDemRechenblatt) {
    Projekt p = Deckenprojekt();
    p.Fenster.edit_Projekt = std::string(150, 'P');
    const Bericht b = std::get<Bericht>(Bericht_Erstellen(p, Firmendaten{}));
    const Berichtstext* rechen = b.rechenblatt.Text("lb_Projekt");
    Berichtstext tritt = *b.trittschallblatt->Text("lb_TrittProjekt");
    tritt.name = rechen->name;
    EXPECT_EQ(tritt, *rechen);
}

// A wall carries no impact proof, even where its project holds an impact requirement.
TEST(BerichtNachweis, WandOhneTrittschallnachweis) {
    Projekt p = test::Beispielprojekt();
    p.TrittschallAnforderung = AnforderungAus(test::Vorgabe(Nachweisgroesse::L_n_w, 0));
    for (const bool luft : {false, true}) {
        SCOPED_TRACE(luft);
        if (luft) p.Nachweis = AnforderungAus(test::Vorgabe(Nachweisgroesse::R_w, 0));
        Berechnen(p);
        const Bericht b = std::get<Bericht>(Bericht_Erstellen(p, Firmendaten{}));
        EXPECT_FALSE(b.trittschallblatt);
        for (const Berichtstext& t : b.deckblatt.texte)
            EXPECT_EQ(t.Ganz().find("Trittschall"), std::string::npos) << t.name;
        EXPECT_EQ(b.deckblatt.Text("lb_Nachweis") != nullptr, luft);
        EXPECT_FALSE(b.deckblatt.Text("lb_TrittNachweisAnforderung"));
    }
}

// The footers count the pages that go out; the impact sheet goes out with the calculation sheet.
TEST(BerichtTrittschall, SeitenzahlenMitUndOhneDeckblatt) {
    const Bericht b = Decke(50);
    const struct {
        bool deckblatt, rechenblatt;
        std::vector<std::string> fuesse;
    } faelle[] = {{true, true, {"Seite 1 von 3", "Seite 2 von 3", "Seite 3 von 3"}},
                  {false, true, {"Seite 1 von 2", "Seite 2 von 2"}},
                  {true, false, {"Seite 1 von 1"}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.deckblatt) + std::to_string(fall.rechenblatt));
        const std::vector<Berichtsseite> seiten =
            Berichtsseiten(b, fall.deckblatt, fall.rechenblatt);
        ASSERT_EQ(seiten.size(), fall.fuesse.size());
        for (size_t n = 0; n < seiten.size(); ++n)
            EXPECT_EQ(Text(seiten[n], "QRLabel27"), "Phonikon  –  " + fall.fuesse[n]);
        EXPECT_EQ(seiten.back().Text("lb_TrittTitel") != nullptr, fall.rechenblatt);
    }
}

// On the cover page the impact proof follows the airborne one in the same frame, which keeps its
// place; place, date and signature move down below it. Without an airborne requirement the
// impact proof takes the airborne block's place.
TEST(BerichtTrittschall, DeckblattMitTrittschallnachweis) {
    Anforderung luft;
    luft.wert_zehntel = 530;
    luft.quelle = "DIN 4109-1:2018-01, Tabelle 2";
    const Bericht nurLuft = Decke(0, luft);
    const Bericht beide = Decke(50, luft);
    const Berichtsseite& d = beide.deckblatt;
    EXPECT_EQ(Text(d, "lb_TrittNachweisAnforderung"),
              "Trittschall: erf. L'n,w ≤ 50 dB;  Vorhaltemaß u_prog = 3,0 dB");
    EXPECT_EQ(Text(d, "lb_TrittNachweisVergleich"), "L'n,w + u_prog = 48,2 dB:");
    EXPECT_EQ(Text(d, "lb_TrittNachweisUrteil"), "Anforderung erfüllt (Reserve 1,8 dB)");
    for (const char* name : {"lb_Nachweis", "lb_NachweisAnforderung", "lb_NachweisUrteil"})
        EXPECT_EQ(*d.Text(name), *nurLuft.deckblatt.Text(name)) << name;
    EXPECT_GT(Oben(d, "lb_TrittNachweisAnforderung"), Oben(d, "lb_NachweisUrteil"));
    EXPECT_EQ(Oben(d, "QRLabel_OrtDate"), Oben(nurLuft.deckblatt, "QRLabel_OrtDate") + 48);
    EXPECT_GT(Oben(d, "QRLabel_OrtDate"), Oben(d, "lb_TrittNachweisUrteil") + 16);
    EXPECT_LT(Oben(d, "QRLabel_Name") + Zeilenhoehe(10), kFussOben - 4);
    EXPECT_FALSE(nurLuft.deckblatt.Text("lb_TrittNachweisAnforderung"));

    const Bericht nurTritt = Decke(44);
    const Berichtsseite& n = nurTritt.deckblatt;
    EXPECT_EQ(Text(n, "lb_Nachweis"), "Nachweis Trittschall nach DIN 4109-1:2018-01, Tabelle 2");
    EXPECT_EQ(Text(n, "lb_NachweisZeile"), "Wohnungstrenndecken (auch -treppen)");
    EXPECT_EQ(Text(n, "lb_TrittNachweisAnforderung"),
              "erf. L'n,w ≤ 44 dB;  Vorhaltemaß u_prog = 3,0 dB");
    EXPECT_EQ(Text(n, "lb_TrittNachweisUrteil"), "Anforderung nicht erfüllt (Reserve -4,2 dB)");
    EXPECT_EQ(Oben(n, "QRLabel_OrtDate"), Oben(nurLuft.deckblatt, "QRLabel_OrtDate"));

    // No two boxes meet, and all stay above the footer.
    for (const Berichtsseite* seite : {&d, &n, &*beide.trittschallblatt}) {
        const auto& texte = seite->texte;
        for (size_t i = 0; i < texte.size(); ++i) {
            const Berichtstext& t = texte[i];
            if (t.name != "QRLabel27") {
                EXPECT_LE(t.y + t.hoehe, kFussOben - 2) << t.name;
            }
            for (size_t j = i + 1; j < texte.size(); ++j) {
                const Berichtstext& u = texte[j];
                EXPECT_FALSE(Ueberlappen(t.x, t.y, t.breite, t.hoehe, u.x, u.y, u.breite, u.hoehe))
                    << t.name << " / " << u.name;
            }
        }
    }
}

}  // namespace
}  // namespace phonikon
