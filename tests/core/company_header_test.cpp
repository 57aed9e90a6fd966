// The company file "Firma.set": its 16 lines, the round trip, the distance checks and a safe
// write.
#include "printout/company_header.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "temp_folder.h"

namespace phonikon {
namespace {

using test::MitTempOrdner;

Firmendaten Beispiel() {
    Firmendaten f;
    f.edit_Fa = "Müller & Söhne Bauphysik";
    f.edit_Str = "Hauptstraße 5";
    f.edit_PLZ = "12345";
    f.edit_Ort = "Köln";
    f.edit_Bearbeiter = "Dipl.-Ing. Weiß";
    f.edit_Date = "9. 12. 2026";
    f.edit_Tel = "0221 123456";
    f.edit_Fax = "0221 123457";
    f.edit_Mail = "info@example.org";
    f.edit_www = "www.example.org";
    f.edit_Logo = "/home/nutzer/Logo Ä.png";
    f.edit_LogoLeft = "12";
    f.edit_LogoTop = "3";
    f.edit_FaNameLeft = "140";
    f.edit_FaNameTop = "20";
    return f;
}

using FirmaSet = MitTempOrdner;

TEST_F(FirmaSet, EmptyFieldsAreWrittenAsOneBlankAndTheDistancesAsZero) {
    ASSERT_EQ(Firma_Schreiben(Firmendaten{}, Pfad("Firma.set")), std::nullopt);
    std::string erwartet;
    for (int i = 0; i < 11; ++i) erwartet += " \r\n";
    erwartet += "0\r\n0\r\n0\r\n0\r\n1\r\n";
    EXPECT_EQ(Inhalt(Pfad("Firma.set")), erwartet);
}

TEST_F(FirmaSet, RoundTripKeepsEveryTextInWindows1252) {
    const Firmendaten f = Beispiel();
    ASSERT_EQ(Firma_Schreiben(f, Pfad("Firma.set")), std::nullopt);
    const std::string bytes = Inhalt(Pfad("Firma.set"));
    EXPECT_EQ(bytes.substr(0, 26), "M\xFCller & S\xF6hne Bauphysik\r\n");
    EXPECT_NE(bytes.find("\r\n12\r\n3\r\n140\r\n20\r\n1\r\n"), std::string::npos);

    Firmendaten gelesen;
    ASSERT_EQ(Firma_Lesen(gelesen, Pfad("Firma.set")), std::nullopt);
    EXPECT_EQ(gelesen, f);
}

TEST_F(FirmaSet, EmptyFieldsComeBackAsOneBlank) {
    Firmendaten f;
    f.edit_Fa = "Firma";
    ASSERT_EQ(Firma_Schreiben(f, Pfad("Firma.set")), std::nullopt);
    Firmendaten gelesen;
    ASSERT_EQ(Firma_Lesen(gelesen, Pfad("Firma.set")), std::nullopt);
    EXPECT_EQ(gelesen.edit_Fa, "Firma");
    EXPECT_EQ(gelesen.edit_Str, " ");
    EXPECT_EQ(gelesen.edit_LogoLeft, "0");
    // The blank the program writes for an empty logo path is no path.
    EXPECT_EQ(gelesen.edit_Logo, "");
}

TEST_F(FirmaSet, ShortFileGivesEmptyTextsZeroDistancesAndAWarning) {
    Schreiben(Pfad("Firma.set"),
              "Firma\nStra\xDF"
              "e\r12345\r\n");
    Firmendaten f = Beispiel();
    std::vector<std::string> warnungen;
    ASSERT_EQ(Firma_Lesen(f, Pfad("Firma.set"), &warnungen), std::nullopt);
    EXPECT_EQ(f.edit_Fa, "Firma");
    EXPECT_EQ(f.edit_Str, "Straße");
    EXPECT_EQ(f.edit_PLZ, "12345");
    EXPECT_EQ(f.edit_Ort, "");
    EXPECT_EQ(f.edit_FaNameTop, "0");
    ASSERT_TRUE(std::holds_alternative<Abstaende>(Firma_Abstaende(f)));
    EXPECT_EQ(warnungen,
              std::vector<std::string>{
                  "Die Datei hat nur 3 der 16 Zeilen; die fehlenden Angaben bleiben leer."});

    // An empty file is the same case.
    Schreiben(Pfad("Firma.set"), "");
    warnungen.clear();
    ASSERT_EQ(Firma_Lesen(f, Pfad("Firma.set"), &warnungen), std::nullopt);
    EXPECT_EQ(f.edit_Fa, "");
    EXPECT_EQ(f.edit_LogoLeft, "0");
    EXPECT_EQ(warnungen.size(), 1u);
}

// Each distance that is no whole number within the page becomes 0 with a note naming its line;
// the rest of the file is taken as it stands. A distance near 2^31 would overflow the layout.
TEST_F(FirmaSet, InvalidDistancesAreDroppedWithAWarning) {
    std::string text = "Firma\r\n";
    for (int i = 0; i < 10; ++i) text += " \r\n";
    text += "2147483647\r\nabc\r\n-5\r\n500\r\n1\r\n";
    Schreiben(Pfad("Firma.set"), text);
    Firmendaten f;
    std::vector<std::string> warnungen;
    ASSERT_EQ(Firma_Lesen(f, Pfad("Firma.set"), &warnungen), std::nullopt);
    EXPECT_EQ(f.edit_Fa, "Firma");
    EXPECT_EQ(f.edit_Logo, "");
    EXPECT_EQ(f.edit_LogoLeft, "0");
    EXPECT_EQ(f.edit_LogoTop, "0");
    EXPECT_EQ(f.edit_FaNameLeft, "0");
    EXPECT_EQ(f.edit_FaNameTop, "500");
    EXPECT_EQ(warnungen,
              (std::vector<std::string>{
                  "Zeile 12: '2147483647' ist kein gültiger Abstand des Logos vom linken Rand (0 "
                  "bis 500 Pixel); es gilt 0.",
                  "Zeile 13: 'abc' ist kein gültiger Abstand des Logos vom oberen Rand (0 bis 500 "
                  "Pixel); es gilt 0.",
                  "Zeile 14: '-5' ist kein gültiger Abstand des Firmennamens vom linken Rand (0 "
                  "bis 500 Pixel); es gilt 0."}));

    // A file as the program writes it gives no note.
    ASSERT_EQ(Firma_Schreiben(Beispiel(), Pfad("Firma.set")), std::nullopt);
    warnungen.clear();
    ASSERT_EQ(Firma_Lesen(f, Pfad("Firma.set"), &warnungen), std::nullopt);
    EXPECT_TRUE(warnungen.empty());
}

// Another editor may have saved the file as UTF-8, with or without a byte-order mark; a
// Windows-1252 file whose umlauts happen to be followed by bytes of UTF-8's shape stays one.
TEST_F(FirmaSet, Utf8FromAnotherEditorReadsAsWritten) {
    struct Fall {
        std::string bytes, firma;
    };
    const Fall faelle[] = {
        {"B\xC3\xBCro Wei\xC3\x9F\r\n", "Büro Weiß"},
        {"\xEF\xBB\xBF"
         "B\xC3\xBCro\n",
         "Büro"},
        {"B\xFCro\r\n", "Büro"},
        {"\xC3\xBC\xFC\r\n", "Ã¼ü"},  // not UTF-8 throughout: Windows-1252
        {"Buero\r\n", "Buero"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.firma);
        Schreiben(Pfad("Firma.set"), fall.bytes +
                                         "Stra\xC3\x9F"
                                         "e\r\n");
        Firmendaten f;
        ASSERT_EQ(Firma_Lesen(f, Pfad("Firma.set")), std::nullopt);
        EXPECT_EQ(f.edit_Fa, fall.firma);
    }
}

TEST_F(FirmaSet, UnreadableFileLeavesTheDataAndReportsInGerman) {
    Firmendaten f = Beispiel();
    EXPECT_EQ(Firma_Lesen(f, Pfad("fehlt.set")), "Datei nicht gefunden");
    std::filesystem::create_directory(Pfad("ordner.set"));
    EXPECT_TRUE(Firma_Lesen(f, Pfad("ordner.set")).has_value());
    EXPECT_EQ(f, Beispiel());
}

TEST_F(FirmaSet, FailedWriteKeepsTheOldFile) {
    ASSERT_EQ(Firma_Schreiben(Beispiel(), Pfad("Firma.set")), std::nullopt);
    const std::string alt = Inhalt(Pfad("Firma.set"));
    ::chmod(ordner_.c_str(), 0500);
    const auto fehler = Firma_Schreiben(Firmendaten{}, Pfad("Firma.set"));
    ::chmod(ordner_.c_str(), 0700);
    if (::geteuid() != 0) {
        EXPECT_EQ(fehler, "Dateizugriff verweigert");
    }
    if (fehler) {
        EXPECT_EQ(Inhalt(Pfad("Firma.set")), alt);
    }
    EXPECT_EQ(AnzahlDateien(), 1u);  // no temporary file left behind

    EXPECT_EQ(Firma_Schreiben(Beispiel(), Pfad("kein/Ordner/Firma.set")), "Ungültiger Dateiname");
}

TEST(FirmaAbstaende, ConversionAndCheck) {
    struct Fall {
        std::string links, oben, nameLinks, nameOben;
        std::optional<std::string> fehler;
        bool abgelehnt;
    };
    const Fall faelle[] = {
        {"0", "0", "0", "0", std::nullopt, false},
        {"12", " 7 ", "+3", "400", std::nullopt, false},
        {"-1", "0", "0", "0", std::nullopt, true},
        {"0", "-5", "0", "0", std::nullopt, true},
        {"0", "0", "-1", "0", std::nullopt, true},
        {"0", "0", "0", "-1", std::nullopt, true},
        {"1a", "0", "0", "0", "'1a' ist kein gültiger Integerwert", false},
        {"0", "0", "", "0", "'' ist kein gültiger Integerwert", false},
        {"0", "99999999999", "0", "0", "'99999999999' ist kein gültiger Integerwert", false},
        // Distances beyond the page would overflow the report's layout near 2^31.
        {"500", "500", "500", "500", std::nullopt, false},
        {"2147483647", "0", "0", "0",
         "Abstand '2147483647' liegt außerhalb der Seite (0 bis 500 Pixel).", false},
        {"0", "0", "501", "0", "Abstand '501' liegt außerhalb der Seite (0 bis 500 Pixel).", false},
        {"0", "-2147483648", "0", "0",
         "Abstand '-2147483648' liegt außerhalb der Seite (0 bis 500 Pixel).", false},
    };
    for (const Fall& fall : faelle) {
        Firmendaten f;
        f.edit_LogoLeft = fall.links;
        f.edit_LogoTop = fall.oben;
        f.edit_FaNameLeft = fall.nameLinks;
        f.edit_FaNameTop = fall.nameOben;
        const auto a = Firma_Abstaende(f);
        SCOPED_TRACE(fall.links + "|" + fall.oben + "|" + fall.nameLinks + "|" + fall.nameOben);
        if (fall.fehler) {
            ASSERT_TRUE(std::holds_alternative<std::string>(a));
            EXPECT_EQ(std::get<std::string>(a), *fall.fehler);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Abstaende>(a));
        EXPECT_EQ(Firma_AbstaendePruefen(std::get<Abstaende>(a)).has_value(), fall.abgelehnt);
    }
    Firmendaten f;
    f.edit_LogoLeft = "-3";
    f.edit_LogoTop = "abc";
    EXPECT_NE(Firma_Text(f).find("\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"), std::string::npos);
    EXPECT_EQ(*Firma_AbstaendePruefen({-1, 0, 0, 0}),
              "Falsche Eingabe!  Einstellungen wurden nicht übernommen.");
}

}  // namespace
}  // namespace phonikon
