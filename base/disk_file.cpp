#include "base/disk_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace phonikon {
namespace {

std::string Ordner(const std::string& pfad) {
    const auto schraeg = pfad.find_last_of('/');
    if (schraeg == std::string::npos) return ".";
    if (schraeg == 0) return "/";
    return pfad.substr(0, schraeg);
}

bool OrdnerVorhanden(const std::string& pfad) {
    struct stat st {};
    return ::stat(Ordner(pfad).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The file a path finally names: symbolic links in its last part followed, a relative link
// target taken from the link's folder. A dangling link gives the path the link points to, where
// the save then creates the file, as writing through the link would.
std::optional<std::string> LinkZiel(std::string pfad, int& fehler) {
    for (int stufe = 0; stufe < 40; ++stufe) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
        std::string ziel(PATH_MAX, '\0');
        const ssize_t n = ::readlink(pfad.c_str(), ziel.data(), ziel.size());
        if (n < 0 || static_cast<std::size_t>(n) >= ziel.size()) {
            fehler = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        ziel.resize(static_cast<std::size_t>(n));
        pfad = ziel.front() == '/' ? ziel : Ordner(pfad) + "/" + ziel;
    }
    fehler = ELOOP;
    return std::nullopt;
}

// Writes all bytes, retrying after interruptions and short writes; false with errno set.
bool AllesSchreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename durable; a failure here no longer endangers either file.
void OrdnerSynchronisieren(const std::string& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Temporary files are named ".<target>.phonikon-<process>-<attempt>.tmp": hidden, beside the
// target, and recognisable as the target's own. Long names are cut so that the temporary name
// still fits the file system's limit of 255 bytes.
constexpr const char* kTempEndung = ".tmp";

std::string TempMuster(const std::string& ziel) {
    std::string name = ziel.substr(ziel.find_last_of('/') + 1);
    if (name.size() > 200) {
        std::size_t ende = 200;
        while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80) --ende;
        name.resize(ende);  // not inside a UTF-8 character
    }
    return "." + name + ".phonikon-";
}

// The process number of a temporary name "<muster><process>-<attempt>.tmp", or 0.
pid_t TempProzess(std::string_view name, std::string_view muster) {
    const std::string_view endung = kTempEndung;
    if (name.size() <= muster.size() + endung.size() || !name.starts_with(muster) ||
        !name.ends_with(endung))
        return 0;
    name = name.substr(muster.size(), name.size() - muster.size() - endung.size());
    const auto strich = name.find('-');
    auto ziffern = [](std::string_view t) {
        return !t.empty() && t.size() <= 9 &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (strich == std::string_view::npos || !ziffern(name.substr(0, strich)) ||
        !ziffern(name.substr(strich + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, strich))));
}

// Removes the temporary files of the target that a save killed before its rename left behind:
// those of processes that no longer run. A save running in another process is left alone.
void VerwaisteEntfernen(const std::string& ordner, const std::string& muster) {
    DIR* verzeichnis = ::opendir(ordner.c_str());
    if (!verzeichnis) return;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const pid_t prozess = TempProzess(eintrag->d_name, muster);
        if (prozess <= 0 || prozess == ::getpid()) continue;
        if (::kill(prozess, 0) == 0 || errno != ESRCH) continue;
        const std::string pfad = ordner + "/" + eintrag->d_name;
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(pfad.c_str());
    }
    ::closedir(verzeichnis);
}

// Writes the bytes into an existing device or named pipe. The open does not wait for a pipe's
// reader, and a reader that goes away mid-write gives a failed write, not the end of the program.
std::optional<std::string> HineinSchreiben(const std::string& ziel, std::string_view bytes) {
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SchreibFehlermeldung(errno, ziel);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    sigset_t pipe, vorher;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, &vorher);
    const bool geschrieben = AllesSchreiben(fd, bytes);
    const int fehler = errno;
    if (!geschrieben && fehler == EPIPE) {
        const timespec sofort{};
        ::sigtimedwait(&pipe, nullptr, &sofort);  // the signal of this write, now pending
    }
    ::pthread_sigmask(SIG_SETMASK, &vorher, nullptr);

    const int geschlossen = ::close(fd);
    if (!geschrieben) return SchreibFehlermeldung(fehler, ziel);
    if (geschlossen != 0) return SchreibFehlermeldung(errno, ziel);
    return std::nullopt;
}

}  // namespace

std::string DateiFehlermeldung(int fehlernummer, const std::string& pfad) {
    switch (fehlernummer) {
        case ENOENT:
            return OrdnerVorhanden(pfad) ? "Datei nicht gefunden" : "Ungültiger Dateiname";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return "Dateizugriff verweigert";
        case EMFILE:
        case ENFILE:
            return "Zu viele Dateien geöffnet";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Kapazität der Diskette/Festplatte erschöpft";
        case ENAMETOOLONG:
        case EINVAL:
        case ENOTDIR:
        case ELOOP:
            return "Ungültiger Dateiname";
        default:
            return "I/O-Fehler " + std::to_string(fehlernummer);
    }
}

std::string SchreibFehlermeldung(int fehlernummer, const std::string& pfad) {
    // Folders such as /proc refuse new files with "no such file".
    if (fehlernummer == ENOENT && OrdnerVorhanden(pfad))
        return "Datei kann nicht geschrieben werden";
    return DateiFehlermeldung(fehlernummer, pfad);
}

std::optional<std::string> DateiEinlesen(const std::string& pfad, std::size_t hoechstens,
                                         const std::string& zuGross, std::string& bytes) {
    if (pfad.empty()) return "Ungültiger Dateiname";
    // Non-blocking, so that a named pipe chosen by mistake cannot hang the open.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return DateiFehlermeldung(errno, pfad);
    auto fehlschlag = [&](const std::string& meldung) {
        ::close(fd);
        return meldung;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fehlschlag(DateiFehlermeldung(errno, pfad));
    if (!S_ISREG(st.st_mode))
        return fehlschlag(DateiFehlermeldung(S_ISDIR(st.st_mode) ? EISDIR : EACCES, pfad));
    if (st.st_size > static_cast<off_t>(hoechstens)) return fehlschlag(zuGross);

    // One byte more than the size so that a file read whole ends with a short read: a regular
    // file reads short only at its end, which saves asking again.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t gelesen = 0;
    for (;;) {
        // The file may grow while it is read: read on until its end, but never past the limit.
        if (gelesen == bytes.size()) {
            if (bytes.size() > hoechstens) return fehlschlag(zuGross);
            bytes.resize(std::min(bytes.size() + 4096, hoechstens + 1));
        }
        const std::size_t angefragt = bytes.size() - gelesen;
        const ssize_t n = ::read(fd, bytes.data() + gelesen, angefragt);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fehlschlag(DateiFehlermeldung(errno, pfad));
        }
        gelesen += static_cast<std::size_t>(n);
        if (n == 0 || static_cast<std::size_t>(n) < angefragt) break;
    }
    ::close(fd);
    bytes.resize(gelesen);
    return std::nullopt;
}

std::optional<std::string> DateiErsetzen(const std::string& pfad, std::string_view bytes) {
    if (pfad.empty()) return "Ungültiger Dateiname";
    int linkFehler = 0;
    const auto ziel = LinkZiel(pfad, linkFehler);
    if (!ziel) return SchreibFehlermeldung(linkFehler, pfad);

    // A directory of that name cannot be replaced; an existing file keeps its permissions. A
    // device or a named pipe is written into as it stands: renaming a file over it would put a
    // regular file in the place of the device.
    struct stat alt {};
    const bool vorhanden = ::stat(ziel->c_str(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode)) return SchreibFehlermeldung(EISDIR, pfad);
    if (vorhanden && (S_ISCHR(alt.st_mode) || S_ISFIFO(alt.st_mode)))
        return HineinSchreiben(*ziel, bytes);
    if (vorhanden && !S_ISREG(alt.st_mode)) return SchreibFehlermeldung(EACCES, pfad);

    // The temporary file lies beside the target, so that the rename stays within one file system,
    // and carries the target's name, so that the next save finds what a killed one left behind.
    const std::string ordner = Ordner(*ziel);
    const std::string muster = TempMuster(*ziel);
    std::string temp;
    int fd = -1;
    for (int versuch = 0; fd < 0; ++versuch) {
        temp = ordner + "/" + muster + std::to_string(::getpid()) + "-" + std::to_string(versuch) +
               kTempEndung;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || versuch >= 100))
            return SchreibFehlermeldung(errno, *ziel);
    }

    auto abbrechen = [&](int fehler) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return SchreibFehlermeldung(fehler, *ziel);
    };
    if (!AllesSchreiben(fd, bytes)) return abbrechen(errno);
    if (vorhanden) ::fchmod(fd, alt.st_mode & 07777);  // best effort
    if (::fsync(fd) != 0) return abbrechen(errno);
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0) return abbrechen(errno);
    if (::rename(temp.c_str(), ziel->c_str()) != 0) return abbrechen(errno);
    OrdnerSynchronisieren(ordner);
    VerwaisteEntfernen(ordner, muster);
    return std::nullopt;
}

}  // namespace phonikon
