// "phonikon-cli suche" as a script calls it: the exit status for a hit, for none, for a file or
// project that cannot be searched and for every kind of wrong call; the JSON lines best first
// with the numbers of the search; the project's own requirement as the target.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/project_reset.h"
#include "projectfile/component_search.h"
#include "projectfile/file_flows.h"
#include "temp_folder.h"

namespace phonikon {
namespace {

// Holds one run of the tool. status stays -1 when popen fails or the tool does not exit normally,
// for example when a signal kills it, so no expected exit code can match such a run.
struct Lauf {
    int status = -1;
    std::string ausgabe;
};

// Runs "suche" through the shell with stderr thrown away, so ausgabe holds stdout only. The
// arguments are pasted in unquoted, so quotes inside a test case reach the shell:
// "\"--ziel=R'w=53\"" arrives as one word with its apostrophe.
Lauf Suche(const std::string& argumente) {
    const std::string befehl = std::string(PHONIKON_CLI) + " suche " + argumente + " 2>/dev/null";
    Lauf lauf;
    FILE* pipe = popen(befehl.c_str(), "r");
    if (!pipe) return lauf;
    char buf[4096];
    // Appends exactly the n bytes of each read until fread returns 0 at end of stream, so output
    // without a final newline is kept whole.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) lauf.ausgabe.append(buf, n);
    const int s = pclose(pipe);
    // WEXITSTATUS is only meaningful once WIFEXITED holds.
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return lauf;
}

// Parses every line as its own JSON document. A line that is not JSON makes parse throw and fails
// the test, and empty output gives an empty vector.
std::vector<nlohmann::json> JsonZeilen(const std::string& text) {
    std::vector<nlohmann::json> zeilen;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);)
        zeilen.push_back(nlohmann::json::parse(zeile));
    return zeilen;
}

const std::string kBeispiel = std::string(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat";

// Exit codes: 0 for a hit or for help, 1 when the search runs but no variant reaches the target, 2
// when a file or project cannot be searched, and 64 for any wrong call, such as a missing target,
// a second file, an unknown element, a target above 150 or an impact-sound label.
TEST(CliSuche, ExitStatus) {
    const struct {
        std::string argumente;
        int status;
    } faelle[] = {
        {kBeispiel + " --ziel 53", 0},
        {kBeispiel + " \"--ziel=R'w=53\" --sortierung dicke --vorsatzschalen eine --anzahl 3", 0},
        {kBeispiel + " --ziel DnT,w=55 --u-prog 0", 0},
        {kBeispiel + " --ziel 90", 1},  // no wall reaches it with these flanks
        {kBeispiel + " --ziel 51 --element flanke4", 1},
        {"--hilfe", 0},
        {"-h", 0},
        {"--ziel 53 -- " + kBeispiel, 0},
        {"/tmp/phonikon_fehlt.dat --ziel 53", 2},
        {kBeispiel + " --ziel 53 --element flanke2-raum2", 2},  // flank 2 is identical
        {kBeispiel, 64},                                        // no requirement, no --ziel
        {"--ziel 53", 64},
        {kBeispiel + " " + kBeispiel + " --ziel 53", 64},
        {kBeispiel + " --ziel 53 --element flanke5", 64},
        {kBeispiel + " --ziel 53 --element", 64},
        {kBeispiel + " --ziel abc", 64},
        {kBeispiel + " --ziel 151", 64},
        {kBeispiel + " --ziel \"L'n,w=53\"", 64},
        {kBeispiel + " --ziel 53 --u-prog 10,5", 64},
        {kBeispiel + " --ziel 53 --sortierung gewicht", 64},
        {kBeispiel + " --ziel 53 --vorsatzschalen zwei", 64},
        {kBeispiel + " --ziel 53 --anzahl 0", 64},
        {kBeispiel + " --ziel 53 --dezimal ,", 64},
        {kBeispiel + " --ziel 53 -x", 64},
    };
    // Each case is a separate run, and the arguments printed on failure name the case.
    for (const auto& f : faelle) EXPECT_EQ(Suche(f.argumente).status, f.status) << f.argumente;
}

// One line per variant, best first, with the numbers the search itself gives.
TEST(CliSuche, JsonLinesBestFirst) {
    // These options are mirrored one for one by the Suchauftrag below, so both searches ask the
    // same question.
    const Lauf lauf = Suche(kBeispiel + " --ziel 53 --vorsatzschalen beide --anzahl 5 --json");
    ASSERT_EQ(lauf.status, 0);
    const auto zeilen = JsonZeilen(lauf.ausgabe);
    ASSERT_EQ(zeilen.size(), 5u);

    // Repeats the search in-process on the same file: a target of 53 dB is 530 tenths, with both
    // front linings and five hits.
    Projekt p;
    p.SkizzeZeichnen = false;
    Projekt_Frisch(p);
    ASSERT_FALSE(Projekt_Einlesen(p, kBeispiel).fehler);
    Suchauftrag a;
    a.ziel.wert_zehntel = 530;
    a.raum.vorsatzschalen = Vorsatzschalenwahl::beide;
    a.anzahl = 5;
    const Suchergebnis e = Bauteilsuche(p, a, SuchbibliothekenLaden("/nonexistent").bibliotheken);
    ASSERT_EQ(e.treffer.size(), 5u);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const auto& j = zeilen[k];
        const Treffer& t = e.treffer[k];
        EXPECT_EQ(j["nr"], k + 1);
        EXPECT_EQ(j["beschreibung"], t.zeilen[0] + "\n" + t.zeilen[1] + "\n" + t.zeilen[2]);
        // Exact equality, so the JSON must carry each number exactly as the search holds it, not
        // rounded to a shown decimal.
        EXPECT_EQ(j["R_w_Bau"].get<double>(), static_cast<double>(t.R_w_Bau));
        EXPECT_EQ(j["m_flaeche"].get<double>(), static_cast<double>(t.mFlaeche));
        EXPECT_EQ(j["dicke_cm"].get<double>(), static_cast<double>(t.dicke));
        // DnTw in the JSON is the weaker of the two directions.
        EXPECT_EQ(j["DnTw"].get<double>(), static_cast<double>(std::min(t.DnTw_12, t.DnTw_21)));
        EXPECT_DOUBLE_EQ(j["vergleichswert"].get<double>(),
                         t.vergleich.vergleichswert_zehntel / 10.0);
        // reserve is the comparison value minus the 53 dB target: 55.0 gives 2.0.
        EXPECT_DOUBLE_EQ(j["reserve"].get<double>(), j["vergleichswert"].get<double>() - 53);
        EXPECT_EQ(j["vorsatzschalen"].size(), t.vorsatzTexte.size());
        for (const auto& v : j["vorsatzschalen"]) {
            EXPECT_TRUE(v["platz"] == "TB_VS1" || v["platz"] == "TB_VS2");
            EXPECT_GT(v["f0"].get<int>(), 0);
        }
        // Best first means the mass per area never decreases from one line to the next; the first
        // line has nothing before it to compare with.
        if (k > 0) {
            EXPECT_GE(j["m_flaeche"].get<double>(), zeilen[k - 1]["m_flaeche"].get<double>());
        }
    }
}

class CliSucheAnforderung : public test::MitTempOrdner {};

// Without --ziel the project's requirement is the target, with its u_prog; --u-prog overrides it.
TEST_F(CliSucheAnforderung, TheProjectsRequirementIsTheTarget) {
    Projekt p;
    p.SkizzeZeichnen = false;
    Projekt_Frisch(p);
    ASSERT_FALSE(Projekt_Einlesen(p, kBeispiel).fehler);
    // The requirement is 52.0 dB with a u_prog of 3.0 dB, both in tenths.
    Anforderung a;
    a.wert_zehntel = 520;
    a.u_prog_zehntel = 30;
    a.quelle = "Vertrag";
    p.Nachweis = a;
    const std::string datei = Pfad("mit_anforderung.dat");
    ASSERT_FALSE(Projekt_SpeichernUnter(p, datei));

    // Without --ziel the requirement saved in the file becomes the target.
    const auto eigene = JsonZeilen(Suche(datei + " --json --anzahl 1").ausgabe);
    ASSERT_EQ(eigene.size(), 1u);
    const double rw = eigene[0]["R_w_Bau"].get<double>();
    // The shown R'w minus 3 dB must reach 52, so the shown value is at least 55.0, and the
    // unrounded value is at least 54.95.
    EXPECT_GE(rw, 54.95);  // shown R'w − 3 dB ≥ 52 dB
    EXPECT_DOUBLE_EQ(eigene[0]["reserve"].get<double>(),
                     eigene[0]["vergleichswert"].get<double>() - 52);

    // With --u-prog 0 the 3 dB margin is dropped, so the lightest wall that still passes must be
    // strictly lighter.
    const auto ohneVorhalt = JsonZeilen(Suche(datei + " --json --anzahl 1 --u-prog 0").ausgabe);
    ASSERT_EQ(ohneVorhalt.size(), 1u);
    EXPECT_LT(ohneVorhalt[0]["m_flaeche"].get<double>(), eigene[0]["m_flaeche"].get<double>());
}

}  // namespace
}  // namespace phonikon
