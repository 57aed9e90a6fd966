// Replacing a file on disk: what the save keeps of the file it replaces, what a killed save leaves
// behind, and targets that are no regular files.
#include "base/disk_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "temp_folder.h"

namespace phonikon {
namespace {

using DiskFile = test::MitTempOrdner;

mode_t Rechte(const std::string& pfad) {
    struct stat st {};
    ::stat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

mode_t Art(const std::string& pfad) {
    struct stat st {};
    ::stat(pfad.c_str(), &st);
    return st.st_mode & S_IFMT;
}

TEST_F(DiskFile, SavingOverAFileKeepsItsPermissions) {
    for (const mode_t rechte : {0600, 0640, 0644, 0755, 0444}) {
        SCOPED_TRACE(rechte);
        const std::string pfad = Pfad("projekt.dat");
        Schreiben(pfad, "alt");
        ASSERT_EQ(::chmod(pfad.c_str(), rechte), 0);
        ASSERT_EQ(DateiErsetzen(pfad, "neu"), std::nullopt);
        EXPECT_EQ(Inhalt(pfad), "neu");
        EXPECT_EQ(Rechte(pfad), rechte);
        ::chmod(pfad.c_str(), 0600);
        std::filesystem::remove(pfad);
    }
}

// A save killed in the middle of its write (here by the file-size limit's signal) leaves its
// temporary file beside the target; the next successful save of that target removes it.
TEST_F(DiskFile, TheNextSaveRemovesWhatAKilledSaveLeftBehind) {
    const std::string pfad = Pfad("Firma.set");
    Schreiben(pfad, "alt");
    for (int lauf = 0; lauf < 2; ++lauf) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            rlimit kein{0, 0};
            ::setrlimit(RLIMIT_CORE, &kein);
            rlimit klein{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &klein);
            ::signal(SIGXFSZ, SIG_DFL);
            DateiErsetzen(pfad, std::string(4096, 'x'));
            ::_exit(0);  // not reached: the write beyond the limit ends the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    ASSERT_EQ(AnzahlDateien(), 3u);  // the old file and two leftovers
    EXPECT_EQ(Inhalt(pfad), "alt");

    ASSERT_EQ(DateiErsetzen(pfad, "neu"), std::nullopt);
    EXPECT_EQ(AnzahlDateien(), 1u);
    EXPECT_EQ(Inhalt(pfad), "neu");
}

// A device or a named pipe stays what it is: the bytes go into it, and a failed write is one.
TEST_F(DiskFile, DevicesAndPipesAreWrittenIntoNeverReplaced) {
    EXPECT_EQ(DateiErsetzen("/dev/null", "Projekt"), std::nullopt);
    EXPECT_EQ(Art("/dev/null"), S_IFCHR);
    EXPECT_EQ(DateiErsetzen("/dev/full", "Projekt"), "Kapazität der Diskette/Festplatte erschöpft");
    EXPECT_EQ(Art("/dev/full"), S_IFCHR);

    // A pipe without a reader fails at once instead of waiting for one.
    const std::string pipe = Pfad("VS_Wand.lib");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(DateiErsetzen(pipe, "Bibliothek").has_value());
    EXPECT_EQ(Art(pipe), S_IFIFO);

    // With a reader the bytes arrive there.
    const int leser = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    EXPECT_EQ(DateiErsetzen(pipe, "Bibliothek"), std::nullopt);
    char puffer[64] = {};
    EXPECT_EQ(::read(leser, puffer, sizeof puffer), 10);
    EXPECT_EQ(std::string(puffer), "Bibliothek");
    ::close(leser);
    EXPECT_EQ(Art(pipe), S_IFIFO);
    EXPECT_EQ(AnzahlDateien(), 1u);
}

}  // namespace
}  // namespace phonikon
