// phonikon-cli: the calculation core for batch work and scripts.
//
//   phonikon-cli protokoll DATEI.dat... [--dezimal ,|.]   the results protocol of each file
//   (protokoll, json and pdf take --anforderung W and --u-prog U for the proof of every file)
//   phonikon-cli json DATEI.dat...                        one JSON object of results per file
//   phonikon-cli kopie EIN.dat AUS.dat                    open and save again
//   phonikon-cli pdf PROJEKT.dat BERICHT.pdf [--dezimal ,|.] [--ohne-deckblatt]
//                                                         the printed report as PDF (phonikon-pdf)
//   phonikon-cli --hilfe | --version
//
// Options may stand anywhere on the line; "--" ends them (see command_line.h). Every file is opened
// as the window opens it (reset, read, refresh, calculate) in a freshly reset project of its own;
// several files are worked on in parallel and reported in order. Exit status: 0 success, 2 a file
// could not be read or written, 64 wrong usage.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_batch.h"
#include "app/cli_json.h"
#include "app/cli_pdf.h"
#include "app/cli_search.h"
#include "app/command_line.h"
#include "calc/project_reset.h"
#include "calc/protocol.h"
#include "projectfile/file_flows.h"

namespace {

constexpr int kFehler = 2;
constexpr int kAufruf = 64;

int Aufruffehler(const std::string& grund = {}) {
    if (!grund.empty()) std::fprintf(stderr, "phonikon-cli: %s\n", grund.c_str());
    std::fputs(phonikon::kAufrufCli, stderr);
    return kAufruf;
}

// A message on stderr as one whole line, after everything already meant for stdout, so that the
// two streams never mix within a line when they go to the same place.
void Fehler(const std::string& datei, const std::string& meldung) {
    std::fflush(stdout);
    const std::string zeile = datei + ": " + meldung + "\n";
    std::string_view rest = zeile;
    while (!rest.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A project as the program holds it right after start-up.
phonikon::Projekt NeuesProjekt(char dezimal) {
    phonikon::Projekt p(dezimal);
    p.SkizzeZeichnen = false;  // nothing here shows it
    phonikon::Projekt_Frisch(p);
    return p;
}

// Opens one file into the fresh project `p` (nothing to protect there, so no copy is taken);
// returns the German message on failure. What the window would tell about the file (an earlier
// format, blocks not taken over) goes to `hinweise`.
std::optional<std::string> Oeffnen(phonikon::Projekt& p, const std::string& datei,
                                   std::vector<std::string>& hinweise) {
    auto ergebnis = phonikon::Projekt_Einlesen(p, datei);
    if (ergebnis.fehler) return ergebnis.fehler;
    hinweise = std::move(ergebnis.hinweise);
    return ergebnis.rechenfehler;
}

// Prints one file's result in the order of the files; a failed file sets the exit status and
// has its message on stderr as well.
class Ausgabe {
  public:
    void operator()(const std::string& datei, const phonikon::Stapelergebnis& ergebnis) {
        std::fwrite(ergebnis.ausgabe.data(), 1, ergebnis.ausgabe.size(), stdout);
        for (const std::string& hinweis : ergebnis.hinweise) Fehler(datei, hinweis);
        if (!ergebnis.fehler.empty()) {
            Fehler(datei, ergebnis.fehler);
            status_ = kFehler;
        }
    }
    int status() const { return status_; }

  private:
    int status_ = 0;
};

// What a command prints for a file it could open, and for one it could not.
struct Textform {
    std::string (*ergebnis)(const std::string& datei, const phonikon::Projekt& p);
    std::string (*fehler)(const std::string& datei, const std::string& meldung);
};

// Opens every file in a fresh copy of `leer`, applies the command line's requirement and passes
// the project to `form` for its output.
int Stapel(const std::vector<std::string>& dateien, const phonikon::Projekt& leer,
           const phonikon::Nachweisvorgabe& nachweis, Textform form) {
    Ausgabe ausgabe;
    phonikon::StapelVerarbeiten(
        dateien,
        [&leer, &nachweis, form](const std::string& datei) {
            phonikon::Projekt p = leer;
            phonikon::Stapelergebnis e;
            if (auto fehler = Oeffnen(p, datei, e.hinweise)) {
                e.fehler = *fehler;
                if (form.fehler) e.ausgabe = form.fehler(datei, *fehler);
            } else {
                phonikon::NachweisvorgabeAnwenden(nachweis, p);
                e.ausgabe = form.ergebnis(datei, p);
            }
            return e;
        },
        std::ref(ausgabe));
    return ausgabe.status();
}

std::string ProtokollText(const std::string&, const phonikon::Projekt& p) {
    std::string text;
    for (const auto& zeile : phonikon::Protokoll_Erstellen(p)) text += zeile + "\n";
    return text;
}

std::string JsonZeile(const std::string& datei, const phonikon::Projekt& p) {
    return phonikon::ErgebnisJson(datei, p) + "\n";
}

std::string JsonFehlerzeile(const std::string& datei, const std::string& meldung) {
    return phonikon::FehlerJson(datei, meldung) + "\n";
}

int Kopie(const std::string& ein, const std::string& aus) {
    phonikon::Projekt p = NeuesProjekt(',');
    std::vector<std::string> hinweise;
    const auto fehler = Oeffnen(p, ein, hinweise);
    for (const std::string& hinweis : hinweise) Fehler(ein, hinweis);
    if (fehler) {
        Fehler(ein, *fehler);
        return kFehler;
    }
    if (auto fehler = phonikon::Projekt_SpeichernUnter(p, aus)) {
        Fehler(aus, *fehler);
        return kFehler;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The search for constructions takes its own options.
    if (!args.empty() && args[0] == "suche")
        return phonikon::SucheBefehl({args.begin() + 1, args.end()});
    const phonikon::Befehlszeile z = phonikon::Befehlszeile_Zerlegen(args);
    if (z.hilfe) {
        std::fputs(phonikon::HilfeCli().c_str(), stdout);
        return 0;
    }
    if (z.version) {
        std::fputs(phonikon::Versionszeile("phonikon-cli").c_str(), stdout);
        return 0;
    }
    if (!z.fehler.empty()) return Aufruffehler(z.fehler);
    if (z.woerter.empty()) return Aufruffehler();
    const std::string& befehl = z.woerter.front();
    const std::vector<std::string> dateien(z.woerter.begin() + 1, z.woerter.end());
    if (befehl != "protokoll" && befehl != "json" && befehl != "kopie" && befehl != "pdf")
        return Aufruffehler("unbekannter Befehl " + befehl);
    if (const std::string fehler = phonikon::Befehlszeile_OptionenPruefen(z, befehl);
        !fehler.empty())
        return Aufruffehler(fehler);
    if (dateien.empty() || ((befehl == "kopie" || befehl == "pdf") && dateien.size() != 2))
        return Aufruffehler();

    // The report needs Qt, which only phonikon-pdf loads.
    if (befehl == "pdf") return phonikon::PdfBefehl(phonikon::Befehlszeile_FuerPdf(z, dateien));

    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    if (befehl == "protokoll")
        return Stapel(dateien, NeuesProjekt(z.dezimal.value_or(',')), z.nachweis,
                      {ProtokollText, nullptr});
    if (befehl == "json")
        return Stapel(dateien, NeuesProjekt('.'), z.nachweis, {JsonZeile, JsonFehlerzeile});
    return Kopie(dateien[0], dateien[1]);
}
