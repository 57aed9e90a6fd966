#include "app/command_line.h"

#include <string_view>

#include "base/number_text.h"
#include "printout/company_header.h"

namespace phonikon {
namespace {

const char* const kOptionen =
    "Optionen (dürfen überall stehen):\n"
    "  --dezimal ,|.      Dezimaltrennzeichen der Zahlen (Vorgabe \",\"), auch --dezimal=.\n"
    "  --ohne-deckblatt   der Bericht nur mit dem Rechenblatt\n"
    "  --anforderung W    Nachweis gegen erf. R'w = W dB (oder R'w=W, DnT,w=W) statt der\n"
    "                     Anforderung der Datei (protokoll, json, pdf)\n"
    "  --u-prog U         Vorhaltemaß u_prog in dB (Vorgabe 2,0) für den Nachweis\n"
    "  --hilfe, --help    diese Hilfe\n"
    "  --version          die Programmversion\n"
    "  --                 beendet die Optionen: danach sind auch Wörter mit \"-\" am Anfang\n"
    "                     Dateinamen\n";

std::string BerichtRegeln() {
    const std::string firmaSet = kFirmaSet;
    return "Der Bericht überschreibt keine Eingabedatei und keine vorhandene Datei, die kein PDF\n"
           "ist; eine neue Datei muss auf .pdf enden. \"-\" als BERICHT.pdf schreibt das PDF auf\n"
           "die Standardausgabe. Der Firmenkopf kommt aus \"" +
           firmaSet + "\" im aktuellen\n" +
           "Verzeichnis, wenn dort eine liegt. Ein Bildschirm wird nicht gebraucht.\n";
}

const char* const kRueckgabe =
    "Rückgabewert: 0 Erfolg, 2 eine Datei konnte nicht gelesen oder geschrieben werden,\n"
    "64 falscher Aufruf.\n";

}  // namespace

bool IstHilfe(std::string_view name) {
    return name == "--hilfe" || name == "--help" || name == "-h";
}

std::optional<Anforderung> AnforderungAusText(const std::string& text) {
    Anforderung a;
    std::string zahl = text;
    if (const auto gleich = text.find('='); gleich != std::string::npos) {
        const auto g = GroesseAusText(text.substr(0, gleich));
        if (!g || IstHoechstwert(*g)) return std::nullopt;  // an airborne quantity
        a.groesse = *g;
        zahl = text.substr(gleich + 1);
    }
    auto wert = ZehntelAusText(zahl, '.', kAnforderungMaxZehntel);
    if (!wert) wert = ZehntelAusText(zahl, ',', kAnforderungMaxZehntel);
    if (!wert) return std::nullopt;
    a.wert_zehntel = *wert;
    a.quelle = "Kommandozeile";
    return a;
}

std::optional<int> UProgAusText(const std::string& text) {
    auto wert = ZehntelAusText(text, '.', kUProgMaxZehntel);
    if (!wert) wert = ZehntelAusText(text, ',', kUProgMaxZehntel);
    return wert;
}

const char* const kAufrufCli =
    "Aufruf:\n"
    "  phonikon-cli protokoll DATEI.dat... [--dezimal ,|.] [--anforderung W] [--u-prog U]\n"
    "  phonikon-cli json DATEI.dat... [--anforderung W] [--u-prog U]\n"
    "  phonikon-cli kopie EIN.dat AUS.dat\n"
    "  phonikon-cli pdf PROJEKT.dat BERICHT.pdf [--dezimal ,|.] [--ohne-deckblatt]\n"
    "                   [--anforderung W] [--u-prog U]\n"
    "  phonikon-cli suche PROJEKT.dat [Optionen]   Bauteilsuche, Optionen: suche --hilfe\n";

const char* const kAufrufPdf =
    "Aufruf:\n"
    "  phonikon-pdf PROJEKT.dat BERICHT.pdf [--dezimal ,|.] [--ohne-deckblatt]\n"
    "                   [--anforderung W] [--u-prog U]\n";

std::string HilfeCli() {
    return std::string(kAufrufCli) +
           "\n"
           "phonikon-cli rechnet Projektdateien ohne Fenster, genau wie das Programm sie öffnet.\n"
           "\n"
           "Befehle:\n"
           "  protokoll  das Berechnungsprotokoll jeder Datei\n"
           "  json       je Datei eine Zeile JSON mit den Ergebnissen\n"
           "  kopie      öffnet EIN.dat und speichert das Projekt als AUS.dat\n"
           "  pdf        der Bericht als PDF, wie in der Druckvorschau\n"
           "  suche      Bauteilsuche: Konstruktionen, die die Anforderung erfüllen\n"
           "\n" +
           kOptionen + "\n" + BerichtRegeln() + "\n" + kRueckgabe;
}

std::string HilfePdf() {
    return std::string(kAufrufPdf) +
           "\n"
           "phonikon-pdf schreibt den Bericht eines Projekts als PDF; es wird\n"
           "gewöhnlich über \"phonikon-cli pdf\" aufgerufen.\n"
           "\n" +
           kOptionen + "\n" + BerichtRegeln() + "\n" + kRueckgabe;
}

std::string Versionszeile(const std::string& programm) {
    return programm + " " + PHONIKON_VERSION + "\n";
}

Befehlszeile Befehlszeile_Zerlegen(const std::vector<std::string>& args) {
    Befehlszeile z;
    auto fehler = [&z](const std::string& text) {
        if (z.fehler.empty()) z.fehler = text;
    };
    bool nurWoerter = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (nurWoerter || arg.size() < 2 || arg[0] != '-') {
            z.woerter.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurWoerter = true;
            continue;
        }
        // "--name=wert" or "--name"; a single dash takes no value.
        const auto gleich = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, gleich);
        const std::optional<std::string> wert =
            gleich == std::string::npos ? std::nullopt : std::optional(arg.substr(gleich + 1));
        const bool schalter = IstHilfe(name) || name == "--version" || name == "--ohne-deckblatt";
        if (schalter && wert) {
            fehler("Option " + name + " nimmt keinen Wert");
        } else if (IstHilfe(name)) {
            z.hilfe = true;
        } else if (name == "--version") {
            z.version = true;
        } else if (name == "--ohne-deckblatt") {
            z.ohneDeckblatt = true;
        } else if (name == "--anforderung" || name == "--u-prog") {
            std::optional<std::string> text = wert;
            if (!text && i + 1 < args.size()) text = args[++i];
            if (name == "--anforderung") {
                z.nachweis.anforderung = text ? AnforderungAusText(*text) : std::nullopt;
                if (!z.nachweis.anforderung)
                    fehler(
                        "Option --anforderung verlangt einen Wert von 0 bis 150 dB, "
                        "z. B. 53 oder DnT,w=57");
            } else {
                z.nachweis.uProg = text ? UProgAusText(*text) : std::nullopt;
                if (!z.nachweis.uProg)
                    fehler("Option --u-prog verlangt einen Wert von 0 bis 10 dB");
            }
        } else if (name == "--dezimal") {
            std::optional<std::string> zeichen = wert;
            if (!zeichen && i + 1 < args.size()) zeichen = args[++i];
            if (zeichen == "," || zeichen == ".")
                z.dezimal = (*zeichen)[0];
            else
                fehler("Option --dezimal verlangt \",\" oder \".\"");
        } else {
            fehler("unbekannte Option " + arg);
        }
    }
    return z;
}

void NachweisvorgabeAnwenden(const Nachweisvorgabe& v, Projekt& p) {
    if (!v.anforderung && !v.uProg) return;
    if (v.anforderung) {
        Anforderung a = *v.anforderung;
        if (p.Nachweis) a.u_prog_zehntel = p.Nachweis->u_prog_zehntel;
        p.Nachweis = a;
        p.NachweisHinweis.clear();
    }
    if (v.uProg && p.Nachweis) p.Nachweis->u_prog_zehntel = *v.uProg;
    Nachweis_Aktualisieren(p);
}

std::string Befehlszeile_OptionenPruefen(const Befehlszeile& z, const std::string& befehl) {
    if (z.dezimal && befehl != "protokoll" && befehl != "pdf")
        return "Option --dezimal gilt nur für protokoll und pdf";
    if (z.ohneDeckblatt && befehl != "pdf") return "Option --ohne-deckblatt gilt nur für pdf";
    const bool mitNachweis = befehl == "protokoll" || befehl == "json" || befehl == "pdf";
    if (z.nachweis.anforderung && !mitNachweis)
        return "Option --anforderung gilt nur für protokoll, json und pdf";
    if (z.nachweis.uProg && !mitNachweis)
        return "Option --u-prog gilt nur für protokoll, json und pdf";
    return {};
}

std::vector<std::string> Befehlszeile_FuerPdf(const Befehlszeile& z,
                                              const std::vector<std::string>& dateien) {
    std::vector<std::string> args;
    if (z.dezimal) args.push_back(std::string("--dezimal=") + *z.dezimal);
    if (z.ohneDeckblatt) args.push_back("--ohne-deckblatt");
    if (const auto& a = z.nachweis.anforderung)
        args.push_back("--anforderung=" + std::string(GroesseText(a->groesse)) + "=" +
                       ZehntelKurzText(a->wert_zehntel, '.'));
    if (z.nachweis.uProg) args.push_back("--u-prog=" + ZehntelText(*z.nachweis.uProg, '.'));
    args.push_back("--");
    args.insert(args.end(), dateien.begin(), dateien.end());
    return args;
}

}  // namespace phonikon
