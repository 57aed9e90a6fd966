#include "printout/report_content.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "calc/junction_codes.h"
#include "calc/requirement.h"
#include "printout/impact_rows.h"

namespace phonikon {
namespace {

constexpr Farbe kHellgrau = 0xDDDDDD;  // the filled result rows
// Every verdict on every sheet in the colour the window gives it: green when met, red when not.
Farbe UrteilFarbe(bool erfuellt) {
    return Farbe(std::stoul(std::string(Urteilsfarbe(erfuellt).substr(1)), nullptr, 16));
}
constexpr int kRechenblattOben = kKopfHoehe;
constexpr int kDeckblattOben = kKopfHoehe;
constexpr std::array<int, 5> kFlankenOben{0, 407, 518, 629, 740};

// Right edges: texts beside the sketch end before it; every other text ends inside the area.
constexpr int kVorSkizze = 349;
constexpr int kRechterRand = 713;
constexpr int kKopfLinie = 92;  // the rule under the page header

// The columns of a flank block: a side's texts end before the next vertical line.
constexpr int kSeitenBreite = 239;

std::string Zeile(const std::vector<std::string>& memo, size_t n) {
    return n < memo.size() ? memo[n] : std::string();
}

// The mortar note of masonry built from the program's own bricks; empty for any other kind.
std::string Moertelhinweis(const Bauteil& b) {
    if (b.Konstrukt != 0) return {};
    return b.Moertel == 0 ? "(Brevon-Mauerwerk / Dünnbettmörtel)"
                          : "(Brevon-Mauerwerk / Normalmörtel)";
}

// The symbol of a quantity as the sheets set it: "R'" with "w", "D" with "nT,w", "L'" with "n,w".
std::string_view SymbolText(Nachweisgroesse g) {
    return g == Nachweisgroesse::R_w ? "R'" : g == Nachweisgroesse::DnT_w ? "D" : "L'";
}
std::string SymbolIndex(Nachweisgroesse g) {
    return g == Nachweisgroesse::R_w ? "w" : g == Nachweisgroesse::DnT_w ? "nT,w" : "n,w";
}

std::string Seitenzahl(int seite, int seiten) {
    return "Phonikon  –  Seite " + std::to_string(seite) + " von " + std::to_string(seiten);
}

// The lines a text wrapped in a box `breite` wide takes. The report's layout is fixed before any
// font is at hand: the mean character width is taken a little above that of Arial in the texts
// of the impact block, and a line loses up to a word at its end. A text that needs more is set
// a little smaller by the drawing (see Berichtstext::kleinstPunkt).
int Zeilenbedarf(const std::string& text, int breite, double punkt, bool fett) {
    std::size_t zeichen = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen;  // UTF-8: count the first byte of each character
    const double zeichenbreite = punkt * 96.0 / 72.0 * (fett ? 0.49 : 0.47);
    const double zeile = std::max(1.0, breite - 2 * zeichenbreite);
    return std::max(1, static_cast<int>(std::ceil(zeichen * zeichenbreite / zeile)));
}

// A distance of the company settings as a position in the header band, whatever its size.
int ImKopf(long long abstand, long long zusatz, long long hoechstens) {
    return static_cast<int>(std::clamp(abstand + zusatz, zusatz, std::max(zusatz, hoechstens)));
}

// Adds items to one page, with positions relative to the top of the band that holds them.
class Seitenbau {
  public:
    Seitenbau(Berichtsseite& seite, int bandOben) : s_(seite), oben_(bandOben) {}

    // A single line in a box `breite` wide and one line high.
    Berichtstext& Text(std::string name, int x, int y, int breite, std::string text,
                       double punkt = 8, bool fett = false) {
        Berichtstext t;
        t.name = std::move(name);
        t.x = x;
        t.y = oben_ + y;
        t.text = std::move(text);
        t.punkt = punkt;
        t.fett = fett;
        t.breite = breite;
        t.hoehe = Zeilenhoehe(punkt);
        s_.texte.push_back(std::move(t));
        return s_.texte.back();
    }
    // A user's text that may be long: set up to two points smaller, not below 7 points, so that
    // headings stay headings, then shortened.
    Berichtstext& Name(std::string name, int x, int y, int breite, std::string text,
                       double punkt = 8, bool fett = false) {
        auto& t = Text(std::move(name), x, y, breite, std::move(text), punkt, fett);
        t.kleinstPunkt = std::min(punkt, std::max(7.0, punkt - 2));
        return t;
    }
    // The text of a lining slot, "description / f = 60Hz": shortened, the frequency stays.
    Berichtstext& Vorsatz(std::string name, int x, int y, int breite, const std::string& text) {
        auto& t = Name(std::move(name), x, y, breite, text.empty() ? "keine Vorsatzschale" : text);
        const auto frequenz = t.text.rfind(" / f = ");
        if (frequenz != std::string::npos) {
            t.ende = t.text.substr(frequenz);
            t.text.erase(frequenz);
        }
        return t;
    }
    // A symbol with its subscript ("R" with "w"), and what follows it on the line.
    Berichtstext& Formel(std::string name, int x, int y, int breite, std::string zeichen,
                         std::string index, std::string danach = {}, double punkt = 8,
                         bool fett = false) {
        return Formel(std::move(name), x, y, breite,
                      Formelsatz{std::move(zeichen), {{std::move(index), std::move(danach)}}},
                      punkt, fett);
    }
    Berichtstext& Formel(std::string name, int x, int y, int breite, Formelsatz satz,
                         double punkt = 8, bool fett = false) {
        auto& t = Text(std::move(name), x, y, breite, std::move(satz.text), punkt, fett);
        t.formel = std::move(satz.teile);
        if (!t.formel.empty()) t.hoehe += 2;  // the subscript reaches below the line
        return t;
    }
    void Form(Berichtsform::Art art, int x, int y, int breite, int hoehe) {
        s_.formen.push_back({art, x, oben_ + y, breite, hoehe});
    }
    void Bild(Berichtsbild::Art art, std::string name, int x, int y, int breite, int hoehe,
              std::string code = {}) {
        s_.bilder.push_back({art, std::move(name), x, oben_ + y, breite, hoehe, std::move(code)});
    }

  private:
    Berichtsseite& s_;
    int oben_;
};

class Berichtsbau {
  public:
    Berichtsbau(const Projekt& p, const Firmendaten& firma, const Abstaende& abstand)
        : p_(p), f_(p.Fenster), firma_(firma), abstand_(abstand), tritt_(Trittschallreihen(p)) {}

    Bericht Erstellen() {
        Bericht b;
        const int seiten = tritt_.empty() ? 2 : 3;
        Kopf(b.deckblatt);
        Fuss(b.deckblatt, 1, seiten);
        Deckblatt(b.deckblatt);
        Kopf(b.rechenblatt);
        Fuss(b.rechenblatt, 2, seiten);
        Rechenblattkopf(b.rechenblatt);
        Trennbauteil(b.rechenblatt);
        for (int i = 1; i <= 4; ++i) Flanke(b.rechenblatt, i);
        Ergebnisse(b.rechenblatt);
        if (!tritt_.empty()) {
            Berichtsseite& t = b.trittschallblatt.emplace();
            Kopf(t);
            Fuss(t, 3, seiten);
            Trittschallblatt(t);
        }
        return b;
    }

  private:
    std::string Zahl(long double x, int genauigkeit) const {
        return FormatFixed(x, genauigkeit, 1, p_.Dezimaltrenner);
    }
    std::string Raeume() const { return f_.edit_room[1] + " und " + f_.edit_room[2]; }
    std::string Variante() const {
        return f_.edit_Variante.empty() ? std::string() : "Variante: " + f_.edit_Variante;
    }

    // Logo and company name where the settings put them, kept inside the page and above the
    // header's rule however large the distances are.
    void Kopf(Berichtsseite& seite) {
        Seitenbau s(seite, 0);
        s.Bild(Berichtsbild::Art::Emblem, "QRImage2", 41, 2, 89, 89);
        const int logoX = ImKopf(abstand_.logoLinks, 160, kRechterRand);
        const int logoY = ImKopf(abstand_.logoOben, 0, kKopfLinie);
        s.Bild(Berichtsbild::Art::Logo, "QRImage_Logo", logoX, logoY,
               std::min(kLogoBreite, int(kBerichtBreite) - logoX),
               std::min(kLogoHoehe, kKopfLinie - logoY));
        const int nameHoehe = Zeilenhoehe(12);
        const int nameX = ImKopf(abstand_.nameLinks, 160, kRechterRand);
        const int nameY = ImKopf(abstand_.nameOben, 0, kKopfLinie - nameHoehe);
        s.Name("QRLabel_Fa", nameX, nameY, int(kBerichtBreite) - nameX, firma_.edit_Fa, 12, true);
        s.Form(Berichtsform::Art::Linie, 40, kKopfLinie, 660, 0);
    }

    void Fuss(Berichtsseite& seite, int nummer, int seiten) {
        Seitenbau s(seite, kFussOben);
        s.Form(Berichtsform::Art::Linie, 40, -2, 670, 0);
        auto& t = s.Text("QRLabel27", 472, 14, 238, Seitenzahl(nummer, seiten), 7);
        t.hoehe = 15;
        t.rechtsbuendig = true;
    }

    void Deckblatt(Berichtsseite& seite) {
        Seitenbau s(seite, kDeckblattOben);
        const int adresse = kRechterRand - 524;
        s.Name("QRLabel_Firma", 524, 5, adresse, firma_.edit_Fa);
        s.Name("QRLabel_Str", 524, 21, adresse, firma_.edit_Str);
        s.Name("QRLabel_Ort", 524, 37, adresse, firma_.edit_PLZ + " " + firma_.edit_Ort);
        s.Name("QRLabel_Internet", 524, 53, adresse, firma_.edit_www);
        s.Name("QRLabel_Bearbeiter", 524, 77, adresse, "Bearbeiter: " + firma_.edit_Bearbeiter);
        s.Name("QRLabel_Tel", 524, 93, adresse, "Tel. : " + firma_.edit_Tel);
        s.Name("QRLabel_Fax", 524, 109, adresse, "Fax. : " + firma_.edit_Fax);
        s.Name("QRLabel_email", 524, 125, adresse, "email: " + firma_.edit_Mail);

        const int breit = kRechterRand - 60;
        s.Text("QRLabel1", 60, 214, breit, "SCHALLTECHNISCHE UNTERSUCHUNG", 12, true);
        s.Text("QRLabel13", 60, 246, breit, "PROJEKT:", 12, true);
        auto& projekt = s.Text("QRLabel_Project", 60, 267, 605, f_.edit_Projekt, 12, true);
        projekt.hoehe = 95;
        projekt.umbruch = true;
        s.Name("QRLabel_ProStr", 60, 369, breit, f_.edit_Str, 12, true);
        s.Name("QRLabel_ProOrt", 60, 393, breit, f_.edit_PLZ + " " + f_.edit_Ort, 12, true);

        // With the impact sheet the report is about both kinds of sound.
        const bool tritt = !tritt_.empty();
        s.Text("QRLabel2", 60, 507, breit,
               std::string("Berechnung der ") +
                   (tritt ? "Luft- und Trittschalldämmung" : "Luftschalldämmung") +
                   " zwischen den Räumen",
               10, true);
        s.Name("QRLabel_Raum", 60, 531, breit, Raeume(), 10, true);
        s.Text("QRLabel3", 60, 555, breit,
               tritt ? "nach DIN EN 12354-1 und DIN EN 12354-2" : "nach DIN EN 12354-1", 10, true);
        s.Name("lb_Variant1", 60, 579, breit, Variante(), 10, true);
        // The place and the signature move down by what the impact proof adds to the block; the
        // room for the signature gives up a quarter of that, to keep the name off the footer.
        const int tiefer = Nachweisblock(s, breit);

        s.Name("QRLabel_OrtDate", 60, 744 + tiefer, breit,
               "Aufgestellt: " + firma_.edit_Ort + ", den " + firma_.edit_Date, 10);
        s.Text("QRLabel4", 60, 776 + tiefer, breit, "Bearbeiter:", 10);
        s.Name("QRLabel_Name", 60, 848 + tiefer - tiefer / 4, breit, firma_.edit_Bearbeiter, 10);
    }

    // The proofs against the requirements, framed, in the free band of the cover page; only when
    // a requirement is set. The airborne proof keeps its place; the impact proof (a floor with
    // impact lines and an impact requirement) follows it in two rows, or takes its place when
    // there is no airborne requirement. Returns how far the block grew downwards.
    int Nachweisblock(Seitenbau& s, int breit) {
        const bool luft = p_.Nachweis && p_.NachweisStand.gefordert;
        const bool tritt = !tritt_.empty() && p_.TrittschallNachweisStand.gefordert;
        if (!luft && !tritt) return 0;
        if (!luft) {
            const Anforderung& a = *p_.TrittschallAnforderung;
            s.Form(Berichtsform::Art::Rahmen, 56, 612, breit + 8, 112);
            s.Text(
                "lb_Nachweis", 60, 616, breit,
                "Nachweis Trittschall" + (a.quelle.empty() ? std::string() : " nach " + a.quelle),
                10, true);
            s.Name("lb_NachweisZeile", 60, 636, breit, a.zeile, 8);
            TrittschallNachweiszeilen(s, breit, 652, {});
            return 0;
        }
        constexpr int trittHoehe = 48;  // the two rows of the impact proof and a rule above them
        s.Form(Berichtsform::Art::Rahmen, 56, 612, breit + 8, tritt ? 112 + trittHoehe : 112);
        Luftschallnachweis(s, breit);
        if (!tritt) return 0;
        s.Form(Berichtsform::Art::Linie, 56, 720, breit + 8, 0);
        const std::string& quelle = p_.TrittschallAnforderung->quelle;
        TrittschallNachweiszeilen(s, breit, 726,
                                  quelle.empty() || quelle == p_.Nachweis->quelle
                                      ? "Trittschall"
                                      : "Trittschall nach " + quelle);
        return trittHoehe;
    }

    // The impact proof on the cover page in two rows: `kopf` and the requirement, then the
    // comparison value with the verdict beside it.
    void TrittschallNachweiszeilen(Seitenbau& s, int breit, int y, const std::string& kopf) {
        const Anforderung& a = *p_.TrittschallAnforderung;
        const Nachweisergebnis& n = p_.TrittschallNachweisStand;
        const char sep = p_.Dezimaltrenner;
        const std::string groesse(GroesseText(a.groesse));
        // A long source is shortened, the figures stay whole.
        s.Name("lb_TrittNachweisAnforderung", 60, y, breit, kopf, 10).ende =
            std::string(kopf.empty() ? "" : ": ") + AnforderungText(a, sep) +
            ";  Vorhaltemaß u_prog = " + ZehntelText(a.u_prog_zehntel, sep) + " dB";
        if (!n.erfuellt) {
            s.Name("lb_TrittNachweisUrteil", 60, y + 22, breit, "kein Nachweis: " + n.hinweis, 10,
                   true);
            return;
        }
        constexpr int vergleich = 172;  // "L'n,w + u_prog = 100,0 dB:" with room to spare
        s.Text("lb_TrittNachweisVergleich", 60, y + 22, vergleich,
               groesse + " + u_prog = " + ZehntelText(n.vergleichswert_zehntel, sep) + " dB:", 10);
        s.Text("lb_TrittNachweisUrteil", 60 + vergleich + 4, y + 22, breit - vergleich - 4,
               std::string("Anforderung ") + (*n.erfuellt ? "erfüllt" : "nicht erfüllt") +
                   " (Reserve " + ZehntelText(n.reserve_zehntel, sep) + " dB)",
               10, true)
            .farbe = UrteilFarbe(*n.erfuellt);
    }

    void Luftschallnachweis(Seitenbau& s, int breit) {
        const Nachweisergebnis& n = p_.NachweisStand;
        const Anforderung& a = *p_.Nachweis;
        const char sep = p_.Dezimaltrenner;
        const std::string groesse(GroesseText(a.groesse));
        s.Text("lb_Nachweis", 60, 616, breit,
               "Nachweis" + (a.quelle.empty() ? std::string() : " nach " + a.quelle), 10, true);
        s.Name("lb_NachweisZeile", 60, 636, breit, a.zeile, 8);
        s.Text("lb_NachweisAnforderung", 60, 652, breit,
               AnforderungText(a, sep) +
                   ";  Vorhaltemaß u_prog = " + ZehntelText(a.u_prog_zehntel, sep) + " dB",
               10);
        if (!n.erfuellt) {
            s.Name("lb_NachweisUrteil", 60, 676, breit, "kein Nachweis: " + n.hinweis, 10, true);
            return;
        }
        s.Text("lb_NachweisVergleich", 60, 676, breit,
               groesse + " − u_prog = " + ZehntelText(n.vergleichswert_zehntel, sep) + " dB", 10);
        s.Text("lb_NachweisUrteil", 60, 698, breit,
               std::string("Anforderung ") + (*n.erfuellt ? "erfüllt" : "nicht erfüllt") +
                   " (Reserve " + ZehntelText(n.reserve_zehntel, sep) + " dB)",
               10, true)
            .farbe = UrteilFarbe(*n.erfuellt);
    }

    // The head of a sheet: project, title, rooms and variant. The calculation sheet and the
    // impact sheet give them the same boxes, so that a long project name is shortened alike.
    struct Kopfnamen {
        const char *projekt, *titel, *raeume, *variante;
    };
    void Blattkopf(Seitenbau& s, const Kopfnamen& namen, const std::string& titel, int breit) {
        s.Name(namen.projekt, 43, 4, kVorSkizze - 43, "PROJEKT: " + f_.edit_Projekt, 11, true);
        s.Text(namen.titel, 43, 28, breit, titel, 10, true);
        s.Name(namen.raeume, 43, 46, breit, Raeume(), 10, true);
        s.Name(namen.variante, 43, 65, breit, Variante(), 8, true).farbe = kBlau;
    }

    void Rechenblattkopf(Berichtsseite& seite) {
        Seitenbau s(seite, kRechenblattOben);
        Blattkopf(s, {"lb_Projekt", "QRLabel9", "lb_Titel", "lb_Variant2"},
                  "Berechnung der Luftschalldämmung zwischen:", kVorSkizze - 43);
        s.Bild(Berichtsbild::Art::Skizze, "QRImage_Grafik", 353, 16, 360, 357);
    }

    void Trennbauteil(Berichtsseite& seite) {
        Seitenbau s(seite, kRechenblattOben);
        const Bauteil& tb = p_.Element[0][0];
        const auto& memo = f_.Memo[0][0];
        const int links = 160 - 54, rechts = kVorSkizze - 164;
        s.Text("lb_TB", 54, 91, links, "Trennbauteil:", 10, true).unterstrichen = true;
        s.Name("lb_BezTB", 164, 93, rechts,
               f_.edit_TB == kStandardTrennbauteilName ? std::string() : f_.edit_TB);
        s.Text("QRLabel5", 54, 113, links, "Bauteilaufbau:");
        s.Name("QRLabel_TB0", 164, 113, rechts, Zeile(memo, 0));
        s.Name("QRLabel_TB1", 164, 134, rechts, Zeile(memo, 1));
        const std::string moertel = Moertelhinweis(tb);
        s.Text("QRLabel_TB_Moertel", 164, 152, rechts, moertel);
        s.Name("QRLabel_TB2", 164, moertel.empty() ? 152 : 171, rechts, Zeile(memo, 2));

        s.Text("QRLabel39", 54, 197, links, "Fläche:");
        s.Name("QRLabel_ATB", 164, 197, rechts, f_.edit_A + " [m²]");
        s.Text("QRLabel6", 54, 214, links, "Flächenmasse m':");
        s.Name("QRLabel_mTB", 164, 214, rechts, Zahl(tb.mFlaeche, 5) + " [kg/m²]");
        s.Formel("QRLabel11", 54, 231, links, "R", "w");
        s.Name("QRLabel_TB_RwDd", 164, 231, rechts, Zahl(tb.Rw, 3) + " [dB]");
        s.Formel("QRLabel10", 54, 251, links, "R", "w,d", " Trennbauteil:", 8, true);
        s.Name("QRLabel_TB_Rdir", 164, 251, rechts, Zahl(p_.R_Anteil[0], 3) + " [dB]", 8, true);

        const int spalte = kVorSkizze - 54;
        s.Text("QRLabel7", 54, 279, spalte, "Vorsatzschale(n):", 10).unterstrichen = true;
        // Beside the sketch a lining text takes up to two lines; its frequency stays whole.
        auto zweizeilig = [&](std::string name, int y, const std::string& text) {
            auto& t = s.Vorsatz(std::move(name), 54, y, spalte, text);
            t.hoehe = 25;
            t.umbruch = true;
        };
        s.Name("QRLabel_VS_R1_TB", 54, 298, spalte, f_.edit_room[1]);
        zweizeilig("QRLabel_fresVS_R1_TB", 311, f_.edit_VS[0][1]);
        s.Name("QRLabel_VS_R2_TB", 54, 338, spalte, f_.edit_room[2]);
        zweizeilig("QRLabel_fresVS_R2_TB", 351, f_.edit_VS[0][2]);

        s.Form(Berichtsform::Art::Rahmen, 50, 379, 660, 29);
        s.Text("QRLabel8", 54, 385, 160, "Flankierende Bauteile:", 10, true);
        s.Name("QRLabel_Raum1", 220, 385, kSeitenBreite, "Bauteilaufbau " + f_.edit_room[1], 10,
               true);
        s.Name("QRLabel_Raum2", 467, 385, kSeitenBreite, "Bauteilaufbau " + f_.edit_room[2], 10,
               true);
    }

    // One side of a flank: construction lines with the mortar rule, mass and Rw.
    void Flankenseite(Seitenbau& s, int i, int j, int x, int y) {
        const Bauteil& b = p_.Element[i][j];
        const auto& memo = f_.Memo[i][j];
        const std::string k = std::to_string(i) + "_" + std::to_string(j);
        s.Name("QRLabel_BT0_F" + k, x, y + 3, kSeitenBreite, Zeile(memo, 0));
        s.Name("QRLabel_BT1_F" + k, x, y + 17, kSeitenBreite, Zeile(memo, 1));
        const std::string moertel = Moertelhinweis(b);
        s.Text("QRLabel_Moertel_F" + k, x, y + 31, kSeitenBreite, moertel);
        s.Name("QRLabel_BT2_F" + k, x, moertel.empty() ? y + 31 : y + 45, kSeitenBreite,
               Zeile(memo, 2));
        s.Name("QRLabel_mF" + k, x, y + 61, 160,
               "Flächenmasse: " + Zahl(b.mFlaeche, 5) + " [kg/m²]");
        s.Formel("lb_RwF" + k, x + 163, y + 61, 20, "R", "w");
        s.Name("lb_RwDdF" + k, x + 184, y + 61, kSeitenBreite - 184,
               "= " + Zahl(b.Rw, 5) + " [dB]");
    }

    void Flanke(Berichtsseite& seite, int i) {
        Seitenbau s(seite, kRechenblattOben);
        const int y = kFlankenOben[i];
        const std::string n = std::to_string(i);
        s.Form(Berichtsform::Art::Rahmen, 50, y, 660, 112);
        s.Form(Berichtsform::Art::Linie, 216, y, 0, 77);
        s.Form(Berichtsform::Art::Linie, 463, y, 0, 77);
        s.Form(Berichtsform::Art::Linie, 50, y + 77, 660, 0);

        // Name, junction type and edge length end before the junction picture.
        const int vorBild = 157 - 54;
        s.Name("QRLabel_F" + n, 54, y + 4, vorBild, f_.edit_Flanke[i], 10, true);
        s.Bild(Berichtsbild::Art::Stoss, "QRImageSS" + n, 161, y + 8, 49, 47, p_.Stoss[i]);
        s.Text("lb_Stoss" + n, 54, y + 25, vorBild, Stossart(p_.Stoss[i]));
        s.Name("QRLabel_KantenL_F" + n, 54, y + 42, vorBild,
               "Kantenlänge: " + f_.edit_LF[i] + " [m]");
        s.Name("QRLabel_Rw_F" + n, 54, y + 61, 212 - 54,
               "Flankendämm-Maß: " + Zahl(p_.R_Anteil[i], 3) + " [dB]", 8, true);

        Flankenseite(s, i, 1, 220, y);
        Flankenseite(s, i, 2, 467, y);

        const int raum = 236 - 54, vorsatz = 706 - 240;
        s.Name("QRLabel_VS" + n + "_1", 54, y + 80, raum, "Vorsatzschale " + f_.edit_room[1]);
        s.Vorsatz("QRLabel_VS_F" + n + "_1", 240, y + 80, vorsatz, f_.edit_VS[i][1]);
        s.Name("QRLabel_VS" + n + "_2", 54, y + 95, raum, "Vorsatzschale " + f_.edit_room[2]);
        s.Vorsatz("QRLabel_VS_F" + n + "_2", 240, y + 95, vorsatz, f_.edit_VS[i][2]);
    }

    // The two results in a table of their own: description, symbol with its subscript, "=" and
    // value each in a column, so that no subscript runs into the "=". The verdict of a proof
    // stands in the row of its quantity, right of the value; the requirement itself in the line
    // under the rows, so that the sheet states it also when it goes out without the cover page.
    void Ergebnisse(Berichtsseite& seite) {
        Seitenbau s(seite, kRechenblattOben);
        constexpr int beschreibung = 166, zeichen = 450, gleich = 488, wert = 502;
        const Nachweisergebnis& n = p_.NachweisStand;
        const bool urteil = p_.Nachweis && n.erfuellt;
        const int urteilZeile =
            urteil && p_.Nachweis->groesse == Nachweisgroesse::DnT_w ? 877 : 854;
        // The value keeps the room of its widest text where a verdict stands beside it.
        auto wertBreite = [&](int zeile) {
            return urteil && zeile == urteilZeile ? kUrteilX - 4 - wert : 706 - wert;
        };
        s.Form(Berichtsform::Art::GrauerRahmen, 50, 851, 660, 24);
        s.Form(Berichtsform::Art::GrauerRahmen, 50, 874, 660, 24);

        s.Text("QRLabel_Rw", beschreibung, 854, zeichen - 4 - beschreibung,
               "bewertetes Bau-Schalldämm-Maß:", 10, true);
        s.Formel("QRLabel14", zeichen, 854, gleich - 4 - zeichen, "R'", "w", {}, 10, true);
        s.Text("QRLabel_Rw_gleich", gleich, 854, 10, "=", 10, true);
        s.Text("QRLabel_Rw_result", wert, 854, wertBreite(854), Zahl(p_.R_w_Bau, 4) + " [dB]", 10,
               true);

        s.Text("QRLabel14QRLabel_DnTW", beschreibung, 877, zeichen - 4 - beschreibung,
               "bewertete Standard-Schallpegeldifferenz:", 10, true);
        s.Formel("QRLabel15", zeichen, 877, gleich - 4 - zeichen, "D", "nT,w", {}, 10, true);
        s.Text("QRLabel_DnTW_gleich", gleich, 877, 10, "=", 10, true);
        if (p_.V_Raum1 > 0 && p_.V_Raum2 > 0) {
            // The normative value is the weaker of the two directions.
            const long double dntw = std::min(p_.DnTw_12, p_.DnTw_21);
            s.Text("QRLabel_DnTW_result", wert, 877, wertBreite(877), Zahl(dntw, 4) + " [dB]", 10,
                   true);
        } else {
            // Without both room volumes there is no DnT,w, and no number stands for it.
            constexpr int nichtBerechnet = 102;
            s.Text("QRLabel_DnTW_result", wert, 877, nichtBerechnet, "nicht berechnet", 10, true);
            s.Text("lb_DnTW_Hinweis", wert + nichtBerechnet + 4, 881,
                   wertBreite(877) - nichtBerechnet - 4, "(Raumvolumen fehlen)", 7)
                .kleinstPunkt = 6;
        }
        if (urteil)
            s.Name("lb_Urteil", kUrteilX, urteilZeile + 2, 706 - kUrteilX,
                   *n.erfuellt ? "Anforderung erfüllt" : "nicht erfüllt", 8, true)
                .farbe = UrteilFarbe(*n.erfuellt);

        if (!p_.Nachweis) {
            s.Text("QRLabel35", 262, 903, 706 - 262, "(Berechnungsergebnisse ohne Vorhaltemaß)");
            return;
        }
        // Source, required value, u_prog and reserve in one line; the note on the results goes
        // to its end.
        constexpr int notiz = 531, formel = 285;
        const Anforderung& a = *p_.Nachweis;
        const char sep = p_.Dezimaltrenner;
        s.Name("lb_AnforderungQuelle", 54, 903, formel - 4 - 54,
               a.quelle.empty() ? "Anforderung:" : "Nachweis nach " + a.quelle + ":");
        const std::string ergebnis =
            n.erfuellt ? "Reserve " + ZehntelText(n.reserve_zehntel, sep) + " dB" : "kein Nachweis";
        s.Formel("lb_Anforderung", formel, 903, notiz - 4 - formel,
                 Formelsatz{
                     "erf. " + std::string(SymbolText(a.groesse)),
                     {{SymbolIndex(a.groesse), (IstHoechstwert(a.groesse) ? " ≤ " : " = ") +
                                                      DezibelText(a.wert_zehntel, sep) + ";  u"},
                      {"prog", " = " + ZehntelText(a.u_prog_zehntel, sep) + " dB;  " + ergebnis}}});
        auto& hinweis = s.Text("QRLabel35", notiz, 904, 706 - notiz,
                               "(Berechnungsergebnisse ohne Vorhaltemaß)", 7);
        hinweis.rechtsbuendig = true;
        hinweis.kleinstPunkt = 6;
    }

    // The impact sheet: the title lines of the calculation sheet for impact sound, then the rows
    // of the impact model in a frame, as a table of description, symbol, "=" and value: the
    // inputs, the results bold in grey rows as the airborne results with the verdict beside
    // L'n,w, the hints and the proof against the requirement. A value that wraps takes the lines
    // it needs; a value that could not be calculated keeps its row and says why.
    void Trittschallblatt(Berichtsseite& seite) {
        Seitenbau s(seite, kRechenblattOben);
        Blattkopf(s, {"lb_TrittProjekt", "lb_TrittTitel", "lb_TrittRaeume", "lb_TrittVariante"},
                  "Berechnung der Trittschalldämmung der Decke zwischen:", kRechterRand - 43);

        constexpr int oben = 100, links = 56, rechts = 706;
        constexpr int zeichenX = 330, gleichX = 398, wertX = 412;
        const Nachweisergebnis& n = p_.TrittschallNachweisStand;
        int y = oben + 6;
        s.Text("lb_TrittVerfahren", links, y, rechts - links,
               "Trittschall nach DIN EN 12354-2 (vereinfachtes Verfahren)", 10, true);
        y += Zeilenhoehe(10) + 6;

        // A text wrapped to the lines it needs, set a little smaller where the estimate falls
        // short; returns its height.
        auto umbrochen = [&](const std::string& name, int x, int breite, const std::string& text,
                             double punkt, bool fett) -> Berichtstext& {
            auto& t = s.Text(name, x, y, breite, text, punkt, fett);
            t.hoehe = Zeilenbedarf(text, breite, punkt, fett) * Zeilenhoehe(punkt);
            t.umbruch = true;
            t.kleinstPunkt = punkt - 1.5;
            return t;
        };

        using Rolle = Trittschallreihe::Rolle;
        const size_t ersterErgebnis =
            std::find_if(tritt_.begin(), tritt_.end(),
                         [](auto& r) { return r.rolle == Rolle::Ergebnis; }) -
            tritt_.begin();
        std::optional<Rolle> vorher;
        for (size_t i = 0; i < tritt_.size(); ++i) {
            const Trittschallreihe& r = tritt_[i];
            const std::string nr = std::to_string(i);
            if (vorher && *vorher != r.rolle) y += 8;  // between the groups of rows
            vorher = r.rolle;
            const double punkt = r.fett ? 10 : 9;

            if (r.zeichen.empty() && r.rolle != Rolle::Eingabe) {
                // A hint, the head of the proof or its verdict: one text over the whole width.
                auto& t = umbrochen("lb_TrittReihe" + nr, links, rechts - links, r.beschreibung,
                                    punkt, r.fett);
                if (r.erfuellt) t.farbe = UrteilFarbe(*r.erfuellt);
                y += t.hoehe + 3;
                if (!r.wert.empty()) {
                    auto& zeile =
                        umbrochen("lb_TrittWert" + nr, links, rechts - links, r.wert, 8, false);
                    y += zeile.hoehe + 3;
                }
                continue;
            }

            // The computed results in grey rows; the value leaves room for the verdict.
            const bool grau = r.rolle == Rolle::Ergebnis && r.berechnet;
            const int wertBreite = (r.rolle == Rolle::Ergebnis ? kUrteilX - 4 : rechts) - wertX;
            const int zeilen = Zeilenbedarf(r.wert, wertBreite, punkt, r.fett);
            const int hoehe = std::max(zeilen * Zeilenhoehe(punkt), Zeilenhoehe(punkt) + 2);
            if (r.rolle == Rolle::Ergebnis) {
                if (grau) s.Form(Berichtsform::Art::GrauerRahmen, 50, y, 660, hoehe + 8);
                y += 4;
            }
            s.Name("lb_TrittReihe" + nr, links, y, zeichenX - 4 - links, r.beschreibung, punkt,
                   r.fett);
            if (!r.zeichen.empty()) {
                s.Formel("lb_TrittZeichen" + nr, zeichenX, y, gleichX - 4 - zeichenX, r.zeichen,
                         punkt, r.fett);
                s.Text("lb_TrittGleich" + nr, gleichX, y, wertX - gleichX, r.relation, punkt,
                       r.fett);
            }
            auto& wert = umbrochen("lb_TrittWert" + nr, wertX, wertBreite, r.wert, punkt, r.fett);
            wert.hoehe = hoehe;
            // The verdict stands beside L'n,w, the first result.
            if (grau && i == ersterErgebnis && n.erfuellt.has_value())
                s.Name("lb_TrittUrteil", kUrteilX, y + 2, rechts - kUrteilX,
                       *n.erfuellt ? "Anforderung erfüllt" : "nicht erfüllt", 8, true)
                    .farbe = UrteilFarbe(*n.erfuellt);
            y += hoehe + (r.rolle == Rolle::Ergebnis ? 4 : 3);
            const bool letztesErgebnis = r.rolle == Rolle::Ergebnis &&
                                         (i + 1 == tritt_.size() || tritt_[i + 1].rolle != r.rolle);
            if (letztesErgebnis) {
                s.Text("lb_TrittOhneVorhaltemass", 262, y + 2, rechts - 262,
                       "(Berechnungsergebnisse ohne Vorhaltemaß)");
                y += 2 + Zeilenhoehe(8);
            }
        }
        s.Form(Berichtsform::Art::Rahmen, 50, oben, 660, y + 4 - oben);
    }

    static constexpr int kUrteilX = 586;  // the verdict beside the result values

    const Projekt& p_;
    const Hauptfenster& f_;
    const Firmendaten& firma_;
    const Abstaende& abstand_;
    const std::vector<Trittschallreihe> tritt_;  // the impact rows; empty: no impact sheet
};

template <class T>
const T* Suchen(const std::vector<T>& liste, const std::string& name) {
    auto it = std::find_if(liste.begin(), liste.end(), [&](const T& e) { return e.name == name; });
    return it == liste.end() ? nullptr : &*it;
}

}  // namespace

const Berichtstext* Berichtsseite::Text(const std::string& name) const {
    return Suchen(texte, name);
}

const Berichtsbild* Berichtsseite::Bild(const std::string& name) const {
    return Suchen(bilder, name);
}

int Zeilenhoehe(double punkt) {
    // Ascent and descent of Arial come to 1.15 of the font size.
    return static_cast<int>(std::ceil(punkt * 96.0 / 72.0 * 1.15));
}

int Berichtsseitenzahl(const Bericht& b) {
    return b.trittschallblatt ? 3 : 2;
}

std::vector<Berichtsseite> Berichtsseiten(const Bericht& b, bool deckblatt, bool rechenblatt) {
    std::vector<Berichtsseite> seiten;
    if (deckblatt) seiten.push_back(b.deckblatt);
    if (rechenblatt) seiten.push_back(b.rechenblatt);
    if (rechenblatt && b.trittschallblatt) seiten.push_back(*b.trittschallblatt);
    const int anzahl = static_cast<int>(seiten.size());
    for (int n = 0; n < anzahl; ++n)
        for (Berichtstext& t : seiten[n].texte)
            if (t.name == "QRLabel27") t.text = Seitenzahl(n + 1, anzahl);
    return seiten;
}

std::string Stossart(const std::string& code) {
    const StossDaten* stoss = StossVon(code);
    if (!stoss) return "Stoßstelle:";
    return std::string(Daten(stoss->typ).stossart);
}

std::variant<Bericht, std::string> Bericht_Erstellen(const Projekt& p, const Firmendaten& firma) {
    if (!p.EingabenVollstaendig) return std::string(kKeineErgebnisse);
    auto abstand = Firma_Abstaende(firma);
    if (auto* meldung = std::get_if<std::string>(&abstand)) return *meldung;
    return Berichtsbau(p, firma, std::get<Abstaende>(abstand)).Erstellen();
}

}  // namespace phonikon
