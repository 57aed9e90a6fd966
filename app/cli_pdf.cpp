#include "app/cli_pdf.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace phonikon {

std::string PdfProgramm(const std::string& eigenerOrdner) {
    const std::filesystem::path ordner(eigenerOrdner);
    for (const auto& kandidat :
         {ordner / "phonikon-pdf", ordner / ".." / "lib" / "phonikon" / "phonikon-pdf"}) {
        if (::access(kandidat.c_str(), X_OK) == 0 && !std::filesystem::is_directory(kandidat))
            return kandidat.string();
    }
    return {};
}

int PdfBefehl(const std::vector<std::string>& args) {
    // The real place of this program, whatever link it was started through.
    std::error_code fehler;
    const auto selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    // Never a program of that name from wherever the user happens to stand.
    const std::string programm =
        selbst.is_absolute() ? PdfProgramm(selbst.parent_path().string()) : std::string();
    if (programm.empty()) {
        std::fprintf(stderr,
                     "phonikon-cli: phonikon-pdf nicht gefunden (weder neben %s noch in "
                     "../lib/phonikon/)\n",
                     selbst.c_str());
        return 2;
    }

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("phonikon-pdf"));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(programm.c_str(), argv.data());
    std::fprintf(stderr, "%s: Programm kann nicht gestartet werden (%s)\n", programm.c_str(),
                 std::strerror(errno));
    return 2;
}

}  // namespace phonikon
