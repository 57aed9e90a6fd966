// Where the programs look for their data files: the start directory first, then the folders
// that belong to the running program, found from its own path, for the installed layout and
// for the build tree.
#include "base/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder.h"

namespace {

using phonikon::Datenordner;

bool Enthaelt(const std::vector<std::string>& ordner, const std::string& gesucht) {
    return std::find(ordner.begin(), ordner.end(), gesucht) != ordner.end();
}

TEST(Datenordner, FolgenAusDemOrtDesProgramms) {
    const struct {
        const char* programm;
        const char* datenordner;
    } faelle[] = {
        {"/usr/bin/phonikon", "/usr/share/phonikon"},
        {"/usr/local/bin/phonikon-cli", "/usr/local/share/phonikon"},
        {"/usr/lib/phonikon/phonikon-pdf", "/usr/share/phonikon"},  // the internal program
        {"/home/a/phonikon/build/phonikon", "/home/a/phonikon/build/data"},
        {"/home/a/phonikon/build/tests/core_tests", "/home/a/phonikon/build/data"},
    };
    for (const auto& f : faelle)
        EXPECT_TRUE(Enthaelt(Datenordner(f.programm), f.datenordner)) << f.programm;
    // The installed folder is searched before anything that looks like a build tree.
    const auto usr = Datenordner("/usr/bin/phonikon");
    EXPECT_EQ(usr.front(), "/usr/share/phonikon");
}

using Startverzeichnis = phonikon::test::MitTempOrdner;

TEST_F(Startverzeichnis, HatVorrang) {
    const std::string start = ordner_.string();
    // This test's own build tree holds the shipped lining libraries.
    EXPECT_NE(phonikon::DatenDatei(start, "VS_Wand.lib"), Pfad("VS_Wand.lib"));
    Schreiben(Pfad("VS_Wand.lib"), "eigene\n");
    EXPECT_EQ(phonikon::DatenDatei(start, "VS_Wand.lib"), Pfad("VS_Wand.lib"));
    // Nowhere to be found: the place in the start directory, which a message can name.
    EXPECT_EQ(phonikon::DatenDatei(start, "Fehlt.pdf"), Pfad("Fehlt.pdf"));
}

}  // namespace
