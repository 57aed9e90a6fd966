#include "base/data_files.h"

#include <filesystem>
#include <system_error>

namespace phonikon {

namespace fs = std::filesystem;

std::vector<std::string> Datenordner(const std::string& programm) {
    std::error_code fehler;
    const fs::path exe =
        programm.empty() ? fs::read_symlink("/proc/self/exe", fehler) : fs::path(programm);
    if (fehler || exe.empty()) return {};
    const fs::path ordner = exe.parent_path();
    return {(ordner.parent_path() / "share" / "phonikon").string(),
            (ordner.parent_path().parent_path() / "share" / "phonikon").string(),
            (ordner / "data").string(), (ordner.parent_path() / "data").string()};
}

std::string DatenDatei(const std::string& startVerzeichnis, const std::string& name) {
    const fs::path imStart = fs::path(startVerzeichnis) / name;
    std::error_code fehler;
    if (fs::is_regular_file(imStart, fehler)) return imStart.string();
    for (const std::string& ordner : Datenordner()) {
        const fs::path ort = fs::path(ordner) / name;
        if (fs::is_regular_file(ort, fehler)) return ort.string();
    }
    return imStart.string();
}

}  // namespace phonikon
