// The command-line tool as a script would call it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/project_reset.h"
#include "projectfile/file_flows.h"
#include "temp_folder.h"

namespace {

struct Lauf {
    int status = -1;
    std::string ausgabe;
};

// Runs the tool, in `ordner` when one is given; `umleitung` says where stderr goes ("2>/dev/null",
// "2>&1", "2>datei").
Lauf Starte(const std::string& argumente, const std::string& umleitung = "2>/dev/null",
            const std::string& ordner = "") {
    const std::string befehl = (ordner.empty() ? "" : "cd '" + ordner + "' && ") +
                               std::string(PHONIKON_CLI) + " " + argumente + " " + umleitung;
    Lauf lauf;
    FILE* pipe = popen(befehl.c_str(), "r");
    if (!pipe) return lauf;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) lauf.ausgabe.append(buf, n);
    int s = pclose(pipe);
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return lauf;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

const std::string kBeispiel = std::string(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat";

TEST(Cli, ProtocolOfTheWorkedExample) {
    Lauf komma = Starte("protokoll " + kBeispiel);
    EXPECT_EQ(komma.status, 0);
    EXPECT_NE(komma.ausgabe.find("\n R´w = 51,0 [dB]\n"), std::string::npos);
    Lauf punkt = Starte("protokoll " + kBeispiel + " --dezimal .");
    EXPECT_NE(punkt.ausgabe.find("\n R´w = 51.0 [dB]\n"), std::string::npos);
}

// Every line names its file; a file that cannot be read has its own line in its place, its
// message on stderr as well, and the exit status says so. The numbers are the calculation's
// doubles exactly.
TEST(Cli, JsonNamesEveryFileAndReportsFailuresInPlace) {
    const auto fehlerDatei = std::filesystem::temp_directory_path() / "phonikon_cli_stderr.txt";
    Lauf lauf = Starte("json " + kBeispiel + " /tmp/phonikon_fehlt.dat " + kBeispiel,
                       "2>" + fehlerDatei.string());
    EXPECT_EQ(lauf.status, 2);
    const auto zeilen = Zeilen(lauf.ausgabe);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1], R"({"datei":"/tmp/phonikon_fehlt.dat","fehler":"Datei nicht gefunden"})");
    std::ifstream fehler(fehlerDatei);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fehler), {}),
              "/tmp/phonikon_fehlt.dat: Datei nicht gefunden\n");
    std::filesystem::remove(fehlerDatei);

    phonikon::Projekt p;
    phonikon::Projekt_Frisch(p);
    ASSERT_FALSE(phonikon::Projekt_Einlesen(p, kBeispiel).fehler);
    for (int i : {0, 2}) {
        auto j = nlohmann::json::parse(zeilen[i]);
        EXPECT_EQ(j["datei"], kBeispiel);
        EXPECT_TRUE(j["vollstaendig"].get<bool>());
        EXPECT_TRUE(j["meldungen"].empty());
        EXPECT_EQ(j["R_w_Bau"].get<double>(), static_cast<double>(p.R_w_Bau));
        EXPECT_EQ(j["DnTw_12"].get<double>(), static_cast<double>(p.DnTw_12));
        EXPECT_EQ(j["R_Anteil"][0].get<double>(), static_cast<double>(p.R_Anteil[0]));
        EXPECT_EQ(j["K_ij"][3][1].get<double>(), static_cast<double>(p.K_ij[4][1]));
        EXPECT_EQ(j["R_ij"][3][2].get<double>(), static_cast<double>(p.R_ij[4][2]));
    }
}

// With stdout and stderr in one pipe, every line is whole: a JSON line or a message.
TEST(Cli, StreamsNeverMixWithinALine) {
    std::string dateien;
    for (int i = 0; i < 400; ++i)
        dateien += " " + kBeispiel + " /tmp/phonikon_fehlt" + std::to_string(i) + ".dat";
    Lauf lauf = Starte("json" + dateien, "2>&1");
    EXPECT_EQ(lauf.status, 2);
    const auto zeilen = Zeilen(lauf.ausgabe);
    EXPECT_EQ(zeilen.size(), 1200u);
    for (const auto& zeile : zeilen) {
        const bool meldung = zeile.rfind("/tmp/phonikon_fehlt", 0) == 0 &&
                             zeile.find(".dat: Datei nicht gefunden") != std::string::npos;
        if (!meldung) {
            EXPECT_TRUE(nlohmann::json::accept(zeile)) << zeile.substr(0, 80);
        }
    }
}

// A value that the extended format holds but a double does not gives an incomplete result with
// the range message, never "inf".
TEST(Cli, ValuesBeyondTheDoubleRangeAreNoResult) {
    std::ifstream in(kBeispiel, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Rw of the room-1 element of flank 1, the line before the room-2 record's flank name.
    const std::string rw =
        "\r\n55.000\r\nAu\xDF"
        "enwand";
    ASSERT_NE(text.find(rw), std::string::npos);
    text.replace(text.find(rw), 8, "\r\n1e4000");
    const auto datei = std::filesystem::temp_directory_path() / "phonikon_cli_1e4000.dat";
    std::ofstream(datei, std::ios::binary) << text;
    Lauf lauf = Starte("json " + datei.string());
    std::filesystem::remove(datei);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe.find("inf"), std::string::npos);
    auto j = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_FALSE(j["vollstaendig"].get<bool>());
    EXPECT_EQ(j["meldungen"][0],
              " Berechnung nicht möglich: Eingabewerte außerhalb des darstellbaren Zahlenbereichs");
}

TEST(Cli, OptionsStandAnywhere) {
    for (const std::string& args :
         {"--dezimal . protokoll " + kBeispiel, "protokoll --dezimal . " + kBeispiel,
          "protokoll " + kBeispiel + " --dezimal=."}) {
        Lauf lauf = Starte(args);
        EXPECT_EQ(lauf.status, 0) << args;
        EXPECT_NE(lauf.ausgabe.find("\n R´w = 51.0 [dB]\n"), std::string::npos) << args;
    }
    Lauf hilfe = Starte("--hilfe");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf:", 0), 0u);
}

TEST(Cli, CopyWritesTheSameBytes) {
    const auto ziel = std::filesystem::temp_directory_path() / "phonikon_cli_kopie.dat";
    std::filesystem::remove(ziel);
    EXPECT_EQ(Starte("kopie " + kBeispiel + " " + ziel.string()).status, 0);
    auto lesen = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(lesen(ziel), lesen(kBeispiel));
    EXPECT_EQ(Starte("kopie " + kBeispiel + " /nicht/vorhanden/x.dat").status, 2);
    std::filesystem::remove(ziel);
    // A place that takes no files says that the file cannot be written.
    Lauf proc = Starte("kopie " + kBeispiel + " /proc/phonikon.dat", "2>&1");
    EXPECT_EQ(proc.status, 2);
    EXPECT_EQ(proc.ausgabe, "/proc/phonikon.dat: Datei kann nicht geschrieben werden\n");
}

// What the window says on opening a file, the tool says on stderr, and a copy keeps the blocks
// it could not use or does not know byte for byte: nothing is dropped without a word.
class CliDatei : public phonikon::test::MitTempOrdner {};

TEST_F(CliDatei, FileMessagesOnStderrAndKeptBlocks) {
    auto lesen = [](const std::string& p) { return Inhalt(p); };
    const std::string beispiel = lesen(kBeispiel);
    const std::string bloecke =
        "[Trittschall]\r\nRaum_unten=3\r\ndLw_Art=Direkt\r\n[Zukunft]\nWert=1\n";
    const std::string alt =
        "Projektdaten: Phonikon Version 1.0" + beispiel.substr(beispiel.find("\r\n"));
    const struct {
        std::string name, bytes, meldung, kopie;
    } faelle[] = {
        {"bloecke.dat", beispiel + bloecke,
         "Die Trittschall-Eingaben in der Datei wurden nicht übernommen: Raum_unten = \"3\" ist "
         "weder 1 noch 2.",
         beispiel + bloecke},
        {"alt.dat", alt,
         "Die eingelesene Datei wurde nicht mit der aktuellen Programmversion erstellt! In der "
         "neuen Version ist zur Bestimmung von D,nTW die Angabe des Raumvolumens hinzugekommen. "
         "Weitere Informationen sind dem Handbuch (siehe Menüleiste / Info) zu entnehmen.",
         ""},
        {"bom.dat", "\xEF\xBB\xBF" + beispiel, "", beispiel},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = Pfad(f.name);
        Schreiben(datei, f.bytes);
        const std::string fehler = Pfad("stderr.txt");
        const std::string erwartet = f.meldung.empty() ? "" : datei + ": " + f.meldung + "\n";
        EXPECT_EQ(Starte("json '" + datei + "'", "2>'" + fehler + "'").status, 0);
        EXPECT_EQ(lesen(fehler), erwartet);
        const std::string kopie = Pfad("kopie_" + f.name);
        EXPECT_EQ(Starte("kopie '" + datei + "' '" + kopie + "'", "2>'" + fehler + "'").status, 0);
        EXPECT_EQ(lesen(fehler), erwartet);
        if (!f.kopie.empty()) {
            EXPECT_EQ(lesen(kopie), f.kopie);
        }
    }
}

// A requirement from the command line replaces the file's own for every file: beispiel.dat has
// R'w = 51,0 dB and DnT,w 52,1 / 53,0 dB.
TEST(Cli, RequirementFromTheCommandLine) {
    const struct {
        const char* optionen;
        double vergleich, reserve;
        bool erfuellt;
    } faelle[] = {
        {"--anforderung 49", 49.0, 0.0, true},
        {"--anforderung=\"R'w=49.1\"", 49.0, -0.1, false},
        {"--anforderung DnT,w=50 --u-prog 1,5", 50.6, 0.6, true},
        {"--u-prog 0 --anforderung 51", 51.0, 0.0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.optionen);
        const Lauf lauf = Starte("json " + std::string(f.optionen) + " '" + kBeispiel + "'");
        ASSERT_EQ(lauf.status, 0);
        const auto n = nlohmann::json::parse(lauf.ausgabe)["nachweis"];
        EXPECT_EQ(n["vergleichswert"].get<double>(), f.vergleich);
        EXPECT_EQ(n["reserve"].get<double>(), f.reserve);
        EXPECT_EQ(n["erfuellt"].get<bool>(), f.erfuellt);
        EXPECT_EQ(n["quelle"], "Kommandozeile");
    }
    EXPECT_TRUE(
        nlohmann::json::parse(Starte("json '" + kBeispiel + "'").ausgabe)["nachweis"].is_null());
    // The protocol appends the proof after its last line.
    const auto zeilen = Zeilen(Starte("protokoll --anforderung 53 '" + kBeispiel + "'").ausgabe);
    EXPECT_NE(
        std::find(zeilen.begin(), zeilen.end(), " Anforderung nicht erfüllt (Reserve -4,0 [dB])"),
        zeilen.end());
    for (const char* falsch :
         {"--anforderung 151", "--anforderung \"L'n,w=50\"", "--u-prog 11", "--anforderung"})
        EXPECT_EQ(Starte("json " + std::string(falsch) + " '" + kBeispiel + "'").status, 64)
            << falsch;
    EXPECT_EQ(Starte("kopie --anforderung 53 '" + kBeispiel + "' x.dat").status, 64);
}

TEST(Cli, WrongUsage) {
    // An option the command does not take is a usage error, not a file name.
    for (const char* args :
         {"", "rechne x.dat", "json", "kopie a.dat", "kopie a.dat b.dat c.dat",
          "protokoll a.dat --dezimal x", "protokoll a.dat --dezimal", "json --dezimal . a.dat",
          "json a.dat --unbekannt", "kopie -x a.dat b.dat", "--dezimal . kopie a.dat b.dat"})
        EXPECT_EQ(Starte(args).status, 64) << args;
}

// Every command names the option it does not know, "pdf" included.
TEST(Cli, EveryCommandNamesAnUnknownOption) {
    for (const char* befehl :
         {"protokoll a.dat", "json a.dat", "kopie a.dat b.dat", "pdf a.dat b.pdf"}) {
        const Lauf lauf = Starte(std::string(befehl) + " --farbig", "2>&1");
        EXPECT_EQ(lauf.status, 64) << befehl;
        EXPECT_EQ(lauf.ausgabe.rfind("phonikon-cli: unbekannte Option --farbig\nAufruf:", 0), 0u)
            << befehl << "\n"
            << lauf.ausgabe;
    }
}

TEST(Cli, VersionAndHelp) {
    const Lauf version = Starte("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.ausgabe, "phonikon-cli 2.1\n");
    for (const char* hilfe : {"--help", "--hilfe", "json -h"}) {
        const Lauf lauf = Starte(hilfe);
        EXPECT_EQ(lauf.status, 0) << hilfe;
        EXPECT_EQ(lauf.ausgabe.rfind("Aufruf:\n  phonikon-cli protokoll", 0), 0u) << hilfe;
        EXPECT_NE(lauf.ausgabe.find("\nBefehle:\n"), std::string::npos) << hilfe;
        EXPECT_NE(lauf.ausgabe.find("beendet die Optionen"), std::string::npos) << hilfe;
    }
}

using CliDateien = phonikon::test::MitTempOrdner;

// After "--" a word beginning with "-" is a file name.
TEST_F(CliDateien, TwoDashesEndTheOptions) {
    Schreiben(Pfad("-p.dat"), Inhalt(kBeispiel));
    // Run in the folder, so that the names begin with "-".
    auto lauf = [&](const std::string& args) { return Starte(args, "2>&1", ordner_.string()); };
    Lauf l = lauf("protokoll --dezimal . -- -p.dat");
    EXPECT_EQ(l.status, 0) << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\n R´w = 51.0 [dB]\n"), std::string::npos);
    l = lauf("json -- -p.dat --dezimal");
    EXPECT_EQ(l.status, 2);  // "--dezimal" is a file here, and there is none of that name
    EXPECT_NE(l.ausgabe.find(R"({"datei":"-p.dat","vollstaendig":true)"), std::string::npos);
    EXPECT_NE(l.ausgabe.find("--dezimal: Datei nicht gefunden"), std::string::npos);
    l = lauf("kopie -- -p.dat -k.dat");
    EXPECT_EQ(l.status, 0) << l.ausgabe;
    EXPECT_EQ(Inhalt(Pfad("-k.dat")), Inhalt(kBeispiel));
}

// Whole numbers of the project file may be written in hexadecimal ("$"); a value of 32 bits with
// the top bit set is the negative number of the same bits, as the file's integers are 32 bits
// wide. Anything wider, and the C notation "0x", is no number.
TEST_F(CliDateien, HexadecimalNumbersWithTheTopBitSet) {
    // Line 264 holds an integer of the tail (the approval kind of the separating element).
    auto mitZeile264 = [&](const std::string& wert) {
        std::string text = Inhalt(kBeispiel);
        std::size_t pos = 0;
        for (int zeile = 1; zeile < 264; ++zeile) pos = text.find("\r\n", pos) + 2;
        text.replace(pos, text.find("\r\n", pos) - pos, wert);
        Schreiben(Pfad("hex.dat"), text);
    };
    auto zeile264 = [&](const std::string& pfad) {
        std::istringstream in(Inhalt(pfad));
        std::string zeile;
        for (int i = 0; i < 264; ++i) std::getline(in, zeile);
        return zeile.substr(0, zeile.size() - 1);  // without the CR
    };
    const std::pair<std::string, std::string> gelesen[] = {
        {"$7FFFFFFF", "2147483647"},   {"$80000000", "-2147483648"},
        {"$FFFFFFFF", "-1"},           {"$ffffffff", "-1"},
        {"-$80000000", "-2147483648"}, {"$0000000080000000", "-2147483648"},
    };
    for (const auto& [wert, dezimal] : gelesen) {
        SCOPED_TRACE(wert);
        mitZeile264(wert);
        const Lauf lauf = Starte("kopie " + Pfad("hex.dat") + " " + Pfad("aus.dat"), "2>&1");
        ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
        EXPECT_EQ(zeile264(Pfad("aus.dat")), dezimal);
    }
    for (const char* wert : {"$100000000", "$8000000000000000", "$FFFFFFFFFFFFFFFF", "-$80000001",
                             "0x8000000000000000", "0x80000000", "9223372036854775808"}) {
        SCOPED_TRACE(wert);
        mitZeile264(wert);
        const Lauf lauf = Starte("json " + Pfad("hex.dat"), "2>/dev/null");
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.ausgabe, R"({"datei":")" + Pfad("hex.dat") +
                                    R"(","fehler":"Ungültige numerische Eingabe"})" + "\n");
    }
}

// A device or a pipe named as output is written into and stays what it is; a failed write is
// reported as one.
TEST_F(CliDateien, OutputsThatAreNoRegularFiles) {
    EXPECT_EQ(Starte("kopie " + kBeispiel + " /dev/null").status, 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    const Lauf voll = Starte("kopie " + kBeispiel + " /dev/full", "2>&1");
    EXPECT_EQ(voll.status, 2);
    EXPECT_EQ(voll.ausgabe, "/dev/full: Kapazität der Diskette/Festplatte erschöpft\n");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const std::string pipe = Pfad("aus.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Starte("kopie " + kBeispiel + " " + pipe).status, 2);  // nobody reads
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
