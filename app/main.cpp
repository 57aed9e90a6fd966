// Start-up of the desktop program: German texts, the application with its windows, and the
// project file named on the command line.
//
//   phonikon [PROJEKT.dat]
//   phonikon --help | --version
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "resources/emblem.h"

namespace {

constexpr int kAufruf = 64;

const char* const kHilfe =
    "Aufruf: phonikon [PROJEKT.dat]\n"
    "        phonikon --help | --version\n"
    "\n"
    "Phonikon berechnet die Luftschalldämmung zwischen zwei benachbarten Räumen nach\n"
    "dem vereinfachten Modell der DIN EN 12354-1 (R'w und DnT,w). Mit einer\n"
    "Projektdatei startet das Programm mit diesem Projekt.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help, --hilfe   diese Hilfe zeigen\n"
    "  --version             die Programmversion zeigen\n"
    "  --                    Ende der Optionen (für Dateinamen, die mit \"-\" beginnen)\n"
    "\n"
    "Rechnen ohne Fenster: phonikon-cli. Mehr in \"man phonikon\" und im Handbuch\n"
    "(Menü \"?\" im Programm).\n";

// The command line taken apart: help and version, at most one project file, and the first
// argument that is none of these.
struct Startaufruf {
    bool hilfe = false, version = false;
    std::vector<std::string> dateien;
    std::string unbekannt;
};

Startaufruf Zerlegen(const std::vector<std::string>& args) {
    Startaufruf a;
    bool nurDateien = false;
    for (const std::string& arg : args) {
        if (!nurDateien && arg == "--") {
            nurDateien = true;
        } else if (!nurDateien && arg.size() > 1 && arg[0] == '-') {
            if (arg == "-h" || arg == "--help" || arg == "--hilfe")
                a.hilfe = true;
            else if (arg == "--version")
                a.version = true;
            else if (a.unbekannt.empty())
                a.unbekannt = arg;
        } else {
            a.dateien.push_back(arg);
        }
    }
    return a;
}

int Aufruffehler(const std::string& grund) {
    std::fprintf(stderr, "phonikon: %s\nAufruf: phonikon [PROJEKT.dat] (mehr mit --help)\n",
                 grund.c_str());
    return kAufruf;
}

// The user's decimal separator for the number texts of the window.
char Dezimaltrenner() {
    const QString punkt = QLocale::system().decimalPoint();
    if (punkt.size() == 1 && punkt[0].unicode() < 0x80) return punkt[0].toLatin1();
    return ',';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help and version need no window system: they are answered before the application connects
    // to one, so that they work in a terminal without a display.
    const Startaufruf vorab = Zerlegen(std::vector<std::string>(argv + 1, argv + argc));
    if (vorab.hilfe) {
        std::fputs(kHilfe, stdout);
        return 0;
    }
    if (vorab.version) {
        std::puts("Phonikon " PHONIKON_VERSION);
        return 0;
    }
    // Qt's own options have one dash, so a wrong "--" option can be refused here already.
    if (vorab.unbekannt.rfind("--", 0) == 0)
        return Aufruffehler("unbekannte Option " + vorab.unbekannt);

    QApplication app(argc, argv);  // takes Qt's own options (-platform, -style …) off the line
    std::vector<std::string> rest;
    for (const QString& arg : QApplication::arguments().mid(1))
        rest.push_back(QFile::encodeName(arg).toStdString());
    const Startaufruf aufruf = Zerlegen(rest);
    if (!aufruf.unbekannt.empty()) return Aufruffehler("unbekannte Option " + aufruf.unbekannt);
    if (aufruf.dateien.size() > 1) return Aufruffehler("nur eine Projektdatei möglich");

    QApplication::setApplicationName("Phonikon");
    QApplication::setApplicationVersion(PHONIKON_VERSION);
    QApplication::setDesktopFileName("phonikon");
    QApplication::setWindowIcon(QIcon(phonikon::Emblem(64)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (file dialogs, standard buttons) speak German as well.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    phonikon::Anwendung anwendung(Dezimaltrenner(),
                                  QFile::encodeName(QDir::currentPath()).toStdString());
    anwendung.Starten(aufruf.dateien.empty() ? QString()
                                             : QFile::decodeName(aufruf.dateien[0].c_str()));
    return app.exec();
}
