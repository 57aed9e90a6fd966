// "phonikon-cli pdf" end to end: the report as PDF with company header and logo, the left-out
// cover page, the decimal separator, embedded fonts, a vector sketch, the impact sheet of a floor,
// and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "calc/project_reset.h"
#include "printout/company_header.h"
#include "projectfile/file_flows.h"
#include "temp_folder.h"

namespace phonikon {
namespace {

// A 60 × 24 chequered PNG as the company logo.
const unsigned char kLogo[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x3c, 0x00, 0x00, 0x00, 0x18, 0x08, 0x02, 0x00, 0x00, 0x00, 0x29,
    0xa3, 0x09, 0x05, 0x00, 0x00, 0x00, 0x3f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd6,
    0x31, 0x0a, 0x00, 0x20, 0x0c, 0x04, 0xc1, 0xbc, 0xd6, 0xd7, 0xe6, 0x4f, 0xda, 0xc7, 0x5e,
    0x4e, 0x18, 0xb8, 0x72, 0x8b, 0xa9, 0x42, 0xaa, 0x56, 0x8f, 0xed, 0xae, 0xb1, 0xb8, 0x06,
    0x1a, 0x1a, 0x3a, 0xa0, 0xf9, 0x80, 0x78, 0x35, 0xd0, 0xd0, 0xd0, 0x09, 0x68, 0x77, 0x1a,
    0x1a, 0x1a, 0xda, 0xef, 0x01, 0x0d, 0x0d, 0xfd, 0xb0, 0x39, 0x78, 0x05, 0x68, 0x09, 0xa0,
    0x58, 0xee, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct Lauf {
    int status = -1;
    std::string ausgabe;  // stdout and stderr together
};

Lauf Ausfuehren(const std::string& befehl) {
    Lauf lauf;
    FILE* pipe = popen((befehl + " 2>&1").c_str(), "r");
    if (!pipe) return lauf;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) lauf.ausgabe.append(buf, n);
    const int s = pclose(pipe);
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return lauf;
}

std::string Beispiel() {
    return std::string(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat";
}

size_t Anzahl(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

class PdfBefehl : public test::MitTempOrdner {
  protected:
    void SetUp() override {
#ifndef PHONIKON_PDF_GEBAUT
        GTEST_SKIP() << "phonikon-pdf is built only with the windows";
#endif
        if (Ausfuehren("pdftotext -v").status != 0) GTEST_SKIP() << "poppler-utils missing";
        MitTempOrdner::SetUp();
    }
    // Runs the command in the temporary folder, where it looks for Firma.set.
    Lauf Pdf(const std::string& argumente) {
        return Ausfuehren("cd '" + ordner_.string() + "' && " + PHONIKON_CLI + " pdf " + argumente);
    }
    std::string Seite(const std::string& pdf, int seite) {
        const std::string s = std::to_string(seite);
        return Ausfuehren("pdftotext -f " + s + " -l " + s + " '" + pdf + "' -").ausgabe;
    }
    int Seiten(const std::string& pdf) {
        const std::string info = Ausfuehren("pdfinfo '" + pdf + "'").ausgabe;
        const size_t pos = info.find("Pages:");
        return pos == std::string::npos ? -1 : std::stoi(info.substr(pos + 6));
    }
    void FirmaAnlegen() {
        Schreiben(Pfad("logo.png"),
                  std::string(reinterpret_cast<const char*>(kLogo), sizeof kLogo));
        Firmendaten f;
        f.edit_Fa = "Akustikbüro Nordwind";
        f.edit_Ort = "Kiel";
        f.edit_Date = "3. 4. 2026";
        f.edit_Bearbeiter = "A. Schall";
        f.edit_Logo = Pfad("logo.png");
        ASSERT_FALSE(Firma_Schreiben(f, Pfad("Firma.set")));
    }
};

TEST_F(PdfBefehl, ZweiSeitenMitFirmenkopfLogoUndEingebettetenSchriften) {
    FirmaAnlegen();
    const Lauf lauf = Pdf("'" + Beispiel() + "' bericht.pdf");
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    const std::string pdf = Pfad("bericht.pdf");
    EXPECT_EQ(Seiten(pdf), 2);

    const std::string deckblatt = Seite(pdf, 1);
    EXPECT_NE(deckblatt.find("SCHALLTECHNISCHE UNTERSUCHUNG"), std::string::npos);
    EXPECT_NE(deckblatt.find("Mehrfamilienhaus Lindenstraße"), std::string::npos);
    EXPECT_NE(deckblatt.find("Aufgestellt: Kiel, den 3. 4. 2026"), std::string::npos);
    EXPECT_NE(deckblatt.find("Wohnzimmer und Schlafzimmer"), std::string::npos);
    EXPECT_EQ(deckblatt.find("Flankierende Bauteile:"), std::string::npos);

    const std::string rechenblatt = Seite(pdf, 2);
    EXPECT_NE(rechenblatt.find("Flankierende Bauteile:"), std::string::npos);
    EXPECT_NE(rechenblatt.find("Flächenmasse m':"), std::string::npos);
    EXPECT_NE(rechenblatt.find("51,0 [dB]"), std::string::npos);
    EXPECT_NE(rechenblatt.find("(Berechnungsergebnisse ohne Vorhaltemaß)"), std::string::npos);
    EXPECT_EQ(rechenblatt.find("SCHALLTECHNISCHE UNTERSUCHUNG"), std::string::npos);
    // The company name heads both pages.
    EXPECT_NE(rechenblatt.find("Akustikbüro Nordwind"), std::string::npos);

    // Every font is embedded.
    const std::string schriften = Ausfuehren("pdffonts '" + pdf + "'").ausgabe;
    EXPECT_GE(Anzahl(schriften, "TrueType"), 1u) << schriften;
    EXPECT_EQ(Anzahl(schriften, "Identity-H       yes"), Anzahl(schriften, "TrueType"))
        << schriften;
    // The only pictures are the logo, once per page: sketch and junctions are vectors.
    const std::string bilder = Ausfuehren("pdfimages -list '" + pdf + "'").ausgabe;
    EXPECT_EQ(Anzahl(bilder, "\n"), 2u + 2u) << bilder;  // two heading lines, two pictures
    EXPECT_EQ(Anzahl(bilder, "    60    24 "), 2u) << bilder;
}

TEST_F(PdfBefehl, OhneDeckblattUndMitDezimalpunkt) {
    const Lauf lauf = Pdf("--ohne-deckblatt '" + Beispiel() + "' b.pdf --dezimal .");
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_EQ(Seiten(Pfad("b.pdf")), 1);
    const std::string text = Seite(Pfad("b.pdf"), 1);
    EXPECT_NE(text.find("51.0 [dB]"), std::string::npos);
    EXPECT_EQ(text.find("SCHALLTECHNISCHE"), std::string::npos);
    EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos) << text;  // the one page printed
    // Without a company file the header stays empty and nothing is refused.
    EXPECT_NE(text.find("PROJEKT: Mehrfamilienhaus"), std::string::npos);
}

// A floor with a floating screed and both requirements: the impact sheet after the calculation
// sheet, the impact proof on the cover page, and without the cover page the two sheets alone.
TEST_F(PdfBefehl, TrittschallblattNachDemRechenblatt) {
    const std::string decke = std::string(PHONIKON_EXAMPLES_DIR) + "/trittschall_decke.dat";
    ASSERT_EQ(Pdf("'" + decke + "' mit.pdf").status, 0);
    EXPECT_EQ(Seiten(Pfad("mit.pdf")), 3);
    EXPECT_NE(Seite(Pfad("mit.pdf"), 1).find("Trittschall: erf. L'n,w ≤ 50 dB"), std::string::npos);
    const std::string blatt = Seite(Pfad("mit.pdf"), 3);
    for (const char* text :
         {"Berechnung der Trittschalldämmung der Decke zwischen:",
          "bewerteter Norm-Trittschallpegel:\n\nL'n,w\n\n= 38,5 dB",
          "= 32,6 dB (Zement-/Calciumsulfatestrich m' = 100 kg/m²,\ns' = 10 MN/m³, f0 = 51 Hz)",
          "zul. L'n,w\n\n≤ 50 dB", "Anforderung erfüllt (Reserve 8,5 dB)", "Seite 3 von 3"})
        EXPECT_NE(blatt.find(text), std::string::npos) << text << "\n" << blatt;
    EXPECT_EQ(Seite(Pfad("mit.pdf"), 2).find("L'n,w"), std::string::npos);

    ASSERT_EQ(Pdf("'" + decke + "' ohne.pdf --ohne-deckblatt").status, 0);
    EXPECT_EQ(Seiten(Pfad("ohne.pdf")), 2);
    EXPECT_NE(Seite(Pfad("ohne.pdf"), 1).find("Seite 1 von 2"), std::string::npos);
    EXPECT_NE(Seite(Pfad("ohne.pdf"), 2).find("Seite 2 von 2"), std::string::npos);
    EXPECT_NE(Seite(Pfad("ohne.pdf"), 2).find("L'n,w\n\n= 38,5 dB"), std::string::npos);
    // Without the cover page the calculation sheet states the airborne requirement itself.
    const std::string rechenblatt = Seite(Pfad("ohne.pdf"), 1);
    for (const char* text :
         {"Nachweis nach DIN 4109-1:2018-01, Tabelle 2:", "= 54 dB;", "= 2,0 dB; Reserve 1,8 dB"})
        EXPECT_NE(rechenblatt.find(text), std::string::npos) << text << "\n" << rechenblatt;
}

// A logo path naming a FIFO gives a report without logo and a warning at once, instead of the
// picture reader waiting for a writer for good.
TEST_F(PdfBefehl, LogoPfadAufEineFifo) {
    ASSERT_EQ(::mkfifo(Pfad("logo.fifo").c_str(), 0600), 0);
    Firmendaten f;
    f.edit_Fa = "Akustikbüro Nordwind";
    f.edit_Logo = Pfad("logo.fifo");
    ASSERT_FALSE(Firma_Schreiben(f, Pfad("Firma.set")));
    const Lauf lauf = Ausfuehren("cd '" + ordner_.string() + "' && timeout 60 " + PHONIKON_CLI +
                                 " pdf '" + Beispiel() + "' b.pdf");
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("logo.fifo: Logo nicht lesbar"), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(Seiten(Pfad("b.pdf")), 2);
    EXPECT_NE(Seite(Pfad("b.pdf"), 2).find("Akustikbüro Nordwind"), std::string::npos);
}

TEST_F(PdfBefehl, VerweigerungenMitStatusUndMeldung) {
    // A project without complete results.
    Projekt leer;
    Projekt_Zuruecksetzen(leer);
    ASSERT_FALSE(Projekt_SpeichernUnter(leer, Pfad("leer.dat")));
    Lauf lauf = Pdf("leer.dat aus.pdf");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.ausgabe.find("Keine Berechnungsergebnisse vorhanden!"), std::string::npos)
        << lauf.ausgabe;

    lauf = Pdf("fehlt.dat aus.pdf");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.ausgabe.find("fehlt.dat"), std::string::npos);

    lauf = Pdf("'" + Beispiel() + "' kein/ordner/aus.pdf");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.ausgabe, "kein/ordner/aus.pdf: Ungültiger Dateiname\n");
    EXPECT_EQ(AnzahlDateien(), 1u);  // only leer.dat: no PDF was left behind

    for (const char* falsch : {"", "nur.dat", "a.dat b.pdf c.pdf", "a.dat b.pdf --dezimal x",
                               "a.dat b.pdf --dezimal", "a.dat b.pdf --farbig"}) {
        SCOPED_TRACE(falsch);
        lauf = Pdf(falsch);
        EXPECT_EQ(lauf.status, 64);
        EXPECT_NE(lauf.ausgabe.find("Aufruf:"), std::string::npos);
    }
}

// The report never takes the place of a project file or of any other file that is not a PDF,
// however the path is spelled.
TEST_F(PdfBefehl, UeberschreibtKeineEingabeUndKeineFremdeDatei) {
    const std::string projekt = Inhalt(Beispiel());
    Schreiben(Pfad("a.dat"), projekt);
    Schreiben(Pfad("b.dat"), projekt);
    FirmaAnlegen();
    const std::string firma = Inhalt(Pfad("Firma.set"));
    std::filesystem::create_symlink("a.dat", Pfad("verweis.pdf"));
    std::filesystem::create_hard_link(Pfad("a.dat"), Pfad("hart.pdf"));
    const std::pair<std::string, std::string> faelle[] = {
        {"a.dat a.dat", "a.dat: Das ist die Eingabedatei a.dat; sie wird nicht überschrieben.\n"},
        {"a.dat ./a.dat",
         "./a.dat: Das ist die Eingabedatei a.dat; sie wird nicht überschrieben.\n"},
        {"a.dat verweis.pdf",
         "verweis.pdf: Das ist die Eingabedatei a.dat; sie wird nicht überschrieben.\n"},
        {"a.dat hart.pdf",
         "hart.pdf: Das ist die Eingabedatei a.dat; sie wird nicht überschrieben.\n"},
        {"a.dat Firma.set",
         "Firma.set: Das ist die Eingabedatei Firma.set; sie wird nicht überschrieben.\n"},
        {"a.dat logo.png", "logo.png: Das ist die Eingabedatei " + Pfad("logo.png") +
                               "; sie wird nicht überschrieben.\n"},
        // "phonikon-cli pdf *.dat" in a folder of two projects
        {"a.dat b.dat", "b.dat: Die Datei ist kein PDF und wird nicht überschrieben.\n"},
        {"a.dat neu.txt",
         "neu.txt: Ein neuer Bericht braucht einen Namen auf .pdf (oder \"-\" für "
         "die Standardausgabe).\n"},
    };
    for (const auto& [argumente, meldung] : faelle) {
        SCOPED_TRACE(argumente);
        const Lauf lauf = Pdf(argumente);
        EXPECT_EQ(lauf.status, 64);
        EXPECT_EQ(lauf.ausgabe, meldung);
    }
    EXPECT_EQ(Inhalt(Pfad("a.dat")), projekt);
    EXPECT_EQ(Inhalt(Pfad("b.dat")), projekt);
    EXPECT_EQ(Inhalt(Pfad("Firma.set")), firma);
    EXPECT_FALSE(std::filesystem::exists(Pfad("neu.txt")));

    // A new name ending in .pdf in any case, an existing PDF, an empty file: written.
    for (const char* bericht : {"NEU.PDF", "NEU.PDF", "leer.txt"}) {
        SCOPED_TRACE(bericht);
        if (std::string(bericht) == "leer.txt") Schreiben(Pfad(bericht), "");
        const Lauf lauf = Pdf(std::string("a.dat ") + bericht);
        EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
        EXPECT_EQ(Inhalt(Pfad(bericht)).rfind("%PDF-", 0), 0u);
    }
}

// "-" is standard output; a device stays a device, and a failed write is a failure.
TEST_F(PdfBefehl, StandardausgabeUndGeraete) {
    Lauf lauf = Pdf("'" + Beispiel() + "' -");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(lauf.ausgabe.substr(lauf.ausgabe.size() - 6), "%%EOF\n");

    lauf = Pdf("'" + Beispiel() + "' /dev/full");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.ausgabe, "/dev/full: Kapazität der Diskette/Festplatte erschöpft\n");
    EXPECT_EQ(Pdf("'" + Beispiel() + "' /dev/null").status, 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(AnzahlDateien(), 0u);
}

// A run cut off while writing (here by a file-size limit) leaves the old report whole; the next
// run replaces it and removes what the cut-off one left behind.
TEST_F(PdfBefehl, AbgebrochenerLaufLaesstDasAltePdf) {
    ASSERT_EQ(Pdf("'" + Beispiel() + "' bericht.pdf").status, 0);
    const std::string alt = Inhalt(Pfad("bericht.pdf"));
    const Lauf abgebrochen =
        Ausfuehren("cd '" + ordner_.string() + "' && ulimit -f 8 && " + PHONIKON_CLI + " pdf '" +
                   Beispiel() + "' bericht.pdf --ohne-deckblatt");
    EXPECT_NE(abgebrochen.status, 0);
    EXPECT_EQ(Inhalt(Pfad("bericht.pdf")), alt);

    ASSERT_EQ(Pdf("'" + Beispiel() + "' bericht.pdf --ohne-deckblatt").status, 0);
    EXPECT_EQ(Seiten(Pfad("bericht.pdf")), 1);
    EXPECT_EQ(AnzahlDateien(), 1u);
}

// No screen is needed, whatever display the environment names.
TEST_F(PdfBefehl, OhneBildschirmAuchWennEinerGenanntIst) {
    for (const char* umgebung : {"DISPLAY=:99", "DISPLAY=", "WAYLAND_DISPLAY=wayland-99 DISPLAY=",
                                 "QT_QPA_PLATFORM=xcb DISPLAY=:99"}) {
        SCOPED_TRACE(umgebung);
        std::filesystem::remove(Pfad("b.pdf"));
        const Lauf lauf = Ausfuehren("cd '" + ordner_.string() + "' && env " + umgebung + " " +
                                     PHONIKON_CLI + " pdf '" + Beispiel() + "' b.pdf");
        EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
        EXPECT_EQ(Seiten(Pfad("b.pdf")), 2);
    }
}

// The project as title, the company's editor as author.
TEST_F(PdfBefehl, TitelUndAutor) {
    FirmaAnlegen();
    ASSERT_EQ(Pdf("'" + Beispiel() + "' b.pdf").status, 0);
    std::string info = Ausfuehren("pdfinfo '" + Pfad("b.pdf") + "'").ausgabe;
    EXPECT_NE(info.find("Title:           Mehrfamilienhaus Lindenstraße\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Author:          A. Schall\n"), std::string::npos) << info;

    // Without a project name the file's name stands in.
    Projekt p;
    Projekt_Frisch(p);
    ASSERT_FALSE(Projekt_Einlesen(p, Beispiel()).fehler);
    p.Fenster.edit_Projekt.clear();
    ASSERT_FALSE(Projekt_SpeichernUnter(p, Pfad("ohne Namen.dat")));
    ASSERT_EQ(Pdf("'ohne Namen.dat' c.pdf").status, 0);
    info = Ausfuehren("pdfinfo '" + Pfad("c.pdf") + "'").ausgabe;
    EXPECT_NE(info.find("Title:           ohne Namen.dat\n"), std::string::npos) << info;
}

// What is valid in a company file is printed, the rest is named with the file's name; a file of
// another editor in UTF-8 reads as written; the blank the program writes for no logo is no logo.
TEST_F(PdfBefehl, FirmaSetMitWarnungenStattAbbruch) {
    std::string firma = "B\xC3\xBCro Nordwind\r\n";
    for (int i = 0; i < 10; ++i) firma += " \r\n";
    firma += "2147483647\r\n0\r\n";
    Schreiben(Pfad("Firma.set"), firma);
    Lauf lauf = Pdf("'" + Beispiel() + "' b.pdf");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "Firma.set: Die Datei hat nur 13 der 16 Zeilen; die fehlenden Angaben bleiben "
              "leer.\n"
              "Firma.set: Zeile 12: '2147483647' ist kein gültiger Abstand des Logos vom linken "
              "Rand (0 bis 500 Pixel); es gilt 0.\n");
    const std::string deckblatt = Seite(Pfad("b.pdf"), 1);
    EXPECT_NE(deckblatt.find("Büro Nordwind"), std::string::npos) << deckblatt;

    ASSERT_FALSE(Firma_Schreiben(Firmendaten{}, Pfad("Firma.set")));
    lauf = Pdf("'" + Beispiel() + "' b.pdf");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, "");

    // A company file that cannot be read is named as such.
    std::filesystem::remove(Pfad("Firma.set"));
    std::filesystem::create_directory(Pfad("Firma.set"));
    lauf = Pdf("'" + Beispiel() + "' b.pdf");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.ausgabe, "Firma.set: Dateizugriff verweigert\n");
}

// "--" ends the options here too, and a value may follow "=".
TEST_F(PdfBefehl, OptionenWieBeiJedemBefehl) {
    Schreiben(Pfad("-a.dat"), Inhalt(Beispiel()));
    const Lauf lauf = Pdf("--dezimal=. --ohne-deckblatt -- -a.dat -b.pdf");
    ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_NE(Seite(Pfad("-b.pdf"), 1).find("51.0 [dB]"), std::string::npos);
}

// Installed, phonikon-pdf lies in <prefix>/lib/phonikon/, off the PATH; the command-line tool in
// <prefix>/bin/ finds it there. Both programs answer --version and --help.
TEST_F(PdfBefehl, FindetPhonikonPdfImInstalliertenAufbau) {
    const std::filesystem::path cli(PHONIKON_CLI);
    const auto pdf = cli.parent_path() / "phonikon-pdf";
    std::filesystem::create_directories(ordner_ / "bin");
    std::filesystem::create_directories(ordner_ / "lib" / "phonikon");
    std::filesystem::copy_file(cli, ordner_ / "bin" / "phonikon-cli");
    std::filesystem::create_symlink(pdf, ordner_ / "lib" / "phonikon" / "phonikon-pdf");
    const std::string installiert = (ordner_ / "bin" / "phonikon-cli").string();
    Lauf lauf = Ausfuehren("cd '" + ordner_.string() + "' && '" + installiert + "' pdf '" +
                           Beispiel() + "' b.pdf");
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_EQ(Seiten(Pfad("b.pdf")), 2);

    std::filesystem::remove(ordner_ / "lib" / "phonikon" / "phonikon-pdf");
    lauf = Ausfuehren("'" + installiert + "' pdf '" + Beispiel() + "' " + Pfad("c.pdf"));
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.ausgabe.find("phonikon-pdf nicht gefunden"), std::string::npos) << lauf.ausgabe;

    lauf = Ausfuehren("'" + pdf.string() + "' --version");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, "phonikon-pdf 2.1\n");
    lauf = Ausfuehren("'" + pdf.string() + "' --help");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe.rfind("Aufruf:\n  phonikon-pdf PROJEKT.dat BERICHT.pdf", 0), 0u);
}

}  // namespace
}  // namespace phonikon
