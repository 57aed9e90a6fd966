// phonikon-pdf: the report of a project as a PDF file, without a window. Started by
// "phonikon-cli pdf", which stays free of Qt itself.
//
//   phonikon-pdf PROJEKT.dat BERICHT.pdf [--dezimal ,|.] [--ohne-deckblatt]
//
// The company header comes from "Firma.set" in the current directory when there is one. The
// report never takes the place of one of its inputs nor of a file that is not a PDF; "-" writes
// it to standard output. Exit status: 0 success, 2 a file could not be read or written or the
// project has no complete results, 64 wrong usage.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "base/disk_file.h"
#include "calc/project_reset.h"
#include "printout/company_header.h"
#include "printout/logo.h"
#include "printout/report_pages.h"
#include "projectfile/file_flows.h"

namespace {

constexpr int kFehler = 2;
constexpr int kAufruf = 64;

// The report on standard output instead of a file.
const std::string kStandardausgabe = "-";

struct Auftrag {
    std::string projekt, bericht;
    char dezimal = ',';
    bool mitDeckblatt = true;
    phonikon::Nachweisvorgabe nachweis;
};

int Aufruffehler(const std::string& grund) {
    if (!grund.empty()) std::fprintf(stderr, "phonikon-pdf: %s\n", grund.c_str());
    std::fputs(phonikon::kAufrufPdf, stderr);
    return kAufruf;
}

int Meldung(const std::string& datei, std::string meldung, int status) {
    while (!meldung.empty() && (meldung.back() == '\n' || meldung.back() == ' '))
        meldung.pop_back();
    const char* abstand = !meldung.empty() && meldung[0] == ' ' ? "" : " ";
    std::fprintf(stderr, "%s:%s%s\n", datei.c_str(), abstand, meldung.c_str());
    return status;
}

int Fehler(const std::string& datei, const std::string& meldung) {
    return Meldung(datei, meldung, kFehler);
}

bool EndetAufPdf(const std::string& pfad) {
    if (pfad.size() < 4) return false;
    std::string endung = pfad.substr(pfad.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".pdf";
}

// Whether the file begins as every PDF file does; false when it cannot be read.
bool IstPdf(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char anfang[5] = {};
    const ssize_t n = ::read(fd, anfang, sizeof anfang);
    ::close(fd);
    return n == 5 && std::string_view(anfang, 5) == "%PDF-";
}

// Refuses a report path that would destroy something: one of the inputs (however it is spelled:
// the same file on disk), an existing file that is not a PDF, or a new file not named *.pdf. An
// empty file holds nothing to lose; a device or a pipe is written into (see DateiErsetzen).
std::optional<std::string> AusgabeVerweigern(const std::string& bericht,
                                             const std::vector<std::string>& eingaben) {
    struct stat ziel {};
    if (::stat(bericht.c_str(), &ziel) != 0) {
        if (errno == ENOENT && !EndetAufPdf(bericht))
            return "Ein neuer Bericht braucht einen Namen auf .pdf (oder \"-\" für die "
                   "Standardausgabe).";
        return std::nullopt;  // the write says what is wrong with the place
    }
    for (const std::string& eingabe : eingaben) {
        struct stat st {};
        if (::stat(eingabe.c_str(), &st) == 0 && st.st_dev == ziel.st_dev &&
            st.st_ino == ziel.st_ino)
            return "Das ist die Eingabedatei " + eingabe + "; sie wird nicht überschrieben.";
    }
    if (S_ISREG(ziel.st_mode) && ziel.st_size > 0 && !IstPdf(bericht))
        return "Die Datei ist kein PDF und wird nicht überschrieben.";
    return std::nullopt;
}

// Writes the bytes to standard output; returns 0 or the error number.
int AufStandardausgabe(const QByteArray& bytes) {
    std::string_view rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    while (!rest.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int Ausfuehren(const Auftrag& a) {
    // The company file: what is valid in it is used, the rest is named.
    phonikon::Firmendaten firma;
    const std::string firmaSet = phonikon::kFirmaSet;
    const bool mitFirma = QFile::exists(QString::fromStdString(firmaSet));
    if (mitFirma) {
        std::vector<std::string> warnungen;
        if (auto fehler = phonikon::Firma_Lesen(firma, firmaSet, &warnungen))
            return Fehler(firmaSet, *fehler);
        for (const std::string& warnung : warnungen) Meldung(firmaSet, warnung, 0);
    }

    if (a.bericht != kStandardausgabe) {
        std::vector<std::string> eingaben{a.projekt};
        if (mitFirma) eingaben.push_back(firmaSet);
        if (!firma.edit_Logo.empty()) eingaben.push_back(firma.edit_Logo);
        if (auto verweigert = AusgabeVerweigern(a.bericht, eingaben))
            return Meldung(a.bericht, *verweigert, kAufruf);
    }

    phonikon::Projekt p(a.dezimal);
    phonikon::Projekt_Frisch(p);
    const auto geoeffnet = phonikon::Projekt_Einlesen(p, a.projekt);
    if (geoeffnet.fehler) return Fehler(a.projekt, *geoeffnet.fehler);
    for (const std::string& hinweis : geoeffnet.hinweise)
        std::fprintf(stderr, "%s: %s\n", a.projekt.c_str(), hinweis.c_str());
    if (geoeffnet.rechenfehler) return Fehler(a.projekt, *geoeffnet.rechenfehler);
    phonikon::NachweisvorgabeAnwenden(a.nachweis, p);

    const phonikon::Firmenlogo logo = phonikon::LogoLaden(firma.edit_Logo);
    if (!logo.grund.isEmpty())
        std::fprintf(stderr, "%s: Logo nicht lesbar (%s), der Kopf bleibt ohne Logo\n",
                     firma.edit_Logo.c_str(), qPrintable(logo.grund));

    auto bericht = phonikon::Druckbericht_Erstellen(p, firma, logo.bild);
    if (auto* meldung = std::get_if<std::string>(&bericht)) return Fehler(a.projekt, *meldung);
    const QByteArray pdf =
        phonikon::Bericht_PdfDaten(std::get<phonikon::Druckbericht>(bericht), a.mitDeckblatt);
    if (a.bericht == kStandardausgabe) {
        if (const int fehler = AufStandardausgabe(pdf))
            return Fehler("Standardausgabe", phonikon::SchreibFehlermeldung(fehler, "/dev/stdout"));
        return 0;
    }
    // Written aside and put in place only when complete: an interrupted run leaves the old file.
    if (auto fehler = phonikon::DateiErsetzen(
            a.bericht, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return Fehler(a.bericht, *fehler);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const phonikon::Befehlszeile z =
        phonikon::Befehlszeile_Zerlegen(std::vector<std::string>(argv + 1, argv + argc));
    if (z.hilfe) {
        std::fputs(phonikon::HilfePdf().c_str(), stdout);
        return 0;
    }
    if (z.version) {
        std::fputs(phonikon::Versionszeile("phonikon-pdf").c_str(), stdout);
        return 0;
    }
    if (!z.fehler.empty()) return Aufruffehler(z.fehler);
    if (const std::string fehler = phonikon::Befehlszeile_OptionenPruefen(z, "pdf");
        !fehler.empty())
        return Aufruffehler(fehler);
    if (z.woerter.size() != 2) return Aufruffehler("");
    Auftrag auftrag{z.woerter[0], z.woerter[1], z.dezimal.value_or(','), !z.ohneDeckblatt,
                    z.nachweis};

    // Fonts and the PDF writer need a GUI application, not a screen: the report is always drawn
    // off-screen, whatever display the environment names (an unusable one would end the program
    // before its first line).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the environment (no runtime directory and the like) are not the user's
    // business here; real failures come back as this program's own messages.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return Ausfuehren(auftrag);
}
