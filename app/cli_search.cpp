#include "app/cli_search.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "app/command_line.h"
#include "base/number_text.h"
#include "calc/project_reset.h"
#include "projectfile/component_search.h"
#include "projectfile/file_flows.h"

namespace phonikon {

const char* const kSucheAufruf =
    "  phonikon-cli suche PROJEKT.dat [--element trennbauteil|flanke1…flanke4[-raum2]]\n"
    "               [--ziel 53 | --ziel DnT,w=57] [--u-prog 2] [--sortierung masse|dicke|reserve]\n"
    "               [--vorsatzschalen keine|eine|beide] [--alle-kombinationen] [--anzahl 50]\n"
    "               [--json]\n";

namespace {

constexpr int kGefunden = 0, kNichts = 1, kFehler = 2, kAufruf = 64;
constexpr char kSep = ',';

int Aufruffehler(const std::string& grund) {
    std::fprintf(stderr, "phonikon-cli suche: %s\nAufruf:\n%s", grund.c_str(), kSucheAufruf);
    return kAufruf;
}

struct Optionen {
    std::string datei;
    Suchelement element;
    std::string elementText = "trennbauteil";
    std::optional<Anforderung> ziel;
    std::optional<int> uProg;  // in tenths
    Sortierung sortierung = Sortierung::masse;
    Vorsatzschalenwahl vorsatzschalen = Vorsatzschalenwahl::keine;
    int anzahl = 50;
    bool json = false;
    bool alleKombinationen = false;  // every combination of linings, not each construction once
    bool hilfe = false;
};

std::optional<Suchelement> ElementAus(std::string_view text) {
    if (text == "trennbauteil") return Suchelement{0, 1};
    if (text.size() < 7 || text.substr(0, 6) != "flanke" || text[6] < '1' || text[6] > '4')
        return std::nullopt;
    Suchelement e{text[6] - '0', 1};
    const std::string_view rest = text.substr(7);
    if (rest == "-raum2")
        e.seite = 2;
    else if (!rest.empty() && rest != "-raum1")
        return std::nullopt;
    return e;
}

// Takes the arguments apart; a message when they make no call.
std::optional<std::string> Zerlegen(const std::vector<std::string>& args, Optionen& o) {
    std::vector<std::string> dateien;
    bool nurDateien = false;  // after "--" every word is a file, even one beginning with "-"
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (nurDateien || arg.size() < 2 || arg[0] != '-') {
            dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurDateien = true;
            continue;
        }
        if (arg == "--json") {
            o.json = true;
            continue;
        }
        if (arg == "--alle-kombinationen") {
            o.alleKombinationen = true;
            continue;
        }
        if (IstHilfe(arg)) {
            o.hilfe = true;
            continue;
        }
        std::string wert;
        if (const auto gleich = arg.find('='); gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            arg.resize(gleich);
        } else if (i + 1 < args.size()) {
            wert = args[++i];
        } else {
            return arg + " verlangt einen Wert";
        }
        if (arg == "--element") {
            const auto e = ElementAus(wert);
            if (!e) return "unbekanntes Bauteil " + wert;
            o.element = *e;
            o.elementText = wert;
        } else if (arg == "--ziel") {
            o.ziel = AnforderungAusText(wert);
            if (!o.ziel) return "--ziel verlangt einen Wert in dB (53, R'w=53 oder DnT,w=57)";
        } else if (arg == "--u-prog") {
            o.uProg = UProgAusText(wert);
            if (!o.uProg) return "--u-prog verlangt einen Wert von 0 bis 10 dB";
        } else if (arg == "--sortierung") {
            if (wert == "masse")
                o.sortierung = Sortierung::masse;
            else if (wert == "dicke")
                o.sortierung = Sortierung::dicke;
            else if (wert == "reserve")
                o.sortierung = Sortierung::reserve;
            else
                return "--sortierung verlangt masse, dicke oder reserve";
        } else if (arg == "--vorsatzschalen") {
            if (wert == "keine")
                o.vorsatzschalen = Vorsatzschalenwahl::keine;
            else if (wert == "eine")
                o.vorsatzschalen = Vorsatzschalenwahl::eine;
            else if (wert == "beide")
                o.vorsatzschalen = Vorsatzschalenwahl::beide;
            else
                return "--vorsatzschalen verlangt keine, eine oder beide";
        } else if (arg == "--anzahl") {
            const auto n = ParseInt(wert);
            if (!n || *n < 1 || *n > 100000) return "--anzahl verlangt eine Zahl von 1 bis 100000";
            o.anzahl = *n;
        } else {
            return "unbekannte Option " + arg;
        }
    }
    if (dateien.size() != 1) return "genau eine Projektdatei angeben";
    o.datei = dateien[0];
    return std::nullopt;
}

std::string Zehntel(int z) {
    return ZehntelText(z, kSep);
}

// The smaller DnT,w of the two directions, the one the proof compares.
std::optional<long double> DnTw(const Treffer& t, const Projekt& p) {
    if (!(p.V_Raum1 > 0 && p.V_Raum2 > 0)) return std::nullopt;
    return std::min(t.DnTw_12, t.DnTw_21);
}

std::string JsonZeile(int nr, const Treffer& t, const Suchergebnis& e, const Projekt& p) {
    nlohmann::ordered_json j;
    j["nr"] = nr;
    j["art"] = t.art;
    j["beschreibung"] = t.zeilen[0] + "\n" + t.zeilen[1] + "\n" + t.zeilen[2];
    j["schichten"] = t.zeilen;
    j["steine"] = t.steine.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(t.steine);
    auto vorsatz = nlohmann::ordered_json::array();
    std::size_t k = 0;
    for (std::size_t x = 0; x < e.achsen.size(); ++x) {
        if (t.vorsatz[x] == 0) continue;
        const Vorsatzachse& a = e.achsen[x];
        const auto& eintrag = e.bibliotheken[a.vsArt][a.eintraege[t.vorsatz[x] - 1]];
        const int f0 = *ParseInt(eintrag.Frequenz);
        const std::string& text = t.vorsatzTexte[k++];
        vorsatz.push_back({{"platz", Platzschluessel(a)}, {"text", text}, {"f0", f0}});
        if (a.zeile > 0 && e.identisch) {  // the room-2 side of an identical flank follows
            Vorsatzachse raum2 = a;
            raum2.spalte = 2;
            vorsatz.push_back({{"platz", Platzschluessel(raum2)}, {"text", text}, {"f0", f0}});
        }
    }
    j["vorsatzschalen"] = vorsatz;
    j["m_flaeche"] = static_cast<double>(t.mFlaeche);
    j["dicke_cm"] = static_cast<double>(t.dicke);
    j["Rw"] = static_cast<double>(t.Rw);
    j["R_w_Bau"] = static_cast<double>(t.R_w_Bau);
    const auto dntw = DnTw(t, p);
    j["DnTw"] =
        dntw ? nlohmann::ordered_json(static_cast<double>(*dntw)) : nlohmann::ordered_json();
    j["vergleichswert"] = t.vergleich.vergleichswert_zehntel / 10.0;
    j["reserve"] = t.vergleich.reserve_zehntel / 10.0;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Column widths count characters, not the bytes of UTF-8.
std::size_t Zeichen(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Rechts(const std::string& text, std::size_t breite) {
    const std::size_t n = Zeichen(text);
    return n >= breite ? text : std::string(breite - n, ' ') + text;
}

std::string Links(std::string text, std::size_t breite) {
    const std::size_t n = Zeichen(text);
    if (n < breite) text += std::string(breite - n, ' ');
    return text;
}

void Tabelle(const Suchergebnis& e, const Projekt& p, const Optionen& o) {
    const Anforderung& z = e.auftrag.ziel;
    const char* ordnung[] = {"leichteste zuerst", "dünnste zuerst", "größte Reserve zuerst"};
    const char* vorsatz[] = {"keine", "auf einer Seite", "auf beiden Seiten"};
    std::printf("Bauteilsuche %s: %s\n", o.datei.c_str(),
                SuchelementName(p, e.auftrag.element).c_str());
    std::printf("Ziel: %s, u_prog = %s dB; Vorsatzschalen %s; %s\n",
                AnforderungText(z, kSep).c_str(), ZehntelText(z.u_prog_zehntel, kSep).c_str(),
                vorsatz[static_cast<int>(e.auftrag.raum.vorsatzschalen)],
                ordnung[static_cast<int>(e.auftrag.sortierung)]);
    std::printf("%llu Varianten, %llu erfüllen das Ziel.\n",
                static_cast<unsigned long long>(e.varianten),
                static_cast<unsigned long long>(e.erfuellt));
    if (e.treffer.empty()) return;
    std::printf("\n%s%s%s%s%s%s%s  Aufbau\n", Links("  Nr  Art", 26).c_str(),
                Rechts("m' [kg/m²]", 12).c_str(), Rechts("Dicke [cm]", 12).c_str(),
                Rechts("R'w [dB]", 10).c_str(), Rechts("DnT,w [dB]", 12).c_str(),
                Rechts("Reserve [dB]", 14).c_str(), "");
    int nr = 0;
    for (const Treffer& t : e.treffer) {
        std::string aufbau;
        for (const auto& z : t.zeilen)
            if (!z.empty()) aufbau += (aufbau.empty() ? "" : " / ") + z;
        if (!t.steine.empty()) aufbau += " [" + t.steine + "]";
        const auto dntw = DnTw(t, p);
        std::printf("%s%s%s%s%s%s  %s\n",
                    Links(Rechts(std::to_string(++nr), 4) + "  " + t.art, 26).c_str(),
                    Rechts(FormatFixed(t.mFlaeche, 4, 1, kSep), 12).c_str(),
                    Rechts(FormatFixed(t.dicke, 4, 1, kSep), 12).c_str(),
                    Rechts(FormatFixed(t.R_w_Bau, 3, 1, kSep), 10).c_str(),
                    Rechts(dntw ? FormatFixed(*dntw, 3, 1, kSep) : "---", 12).c_str(),
                    Rechts(Zehntel(t.vergleich.reserve_zehntel), 14).c_str(), aufbau.c_str());
        std::size_t k = 0;
        for (std::size_t x = 0; x < e.achsen.size(); ++x)
            if (t.vorsatz[x] != 0)
                std::printf("%s  + Vorsatzschale %s: %s\n", std::string(86, ' ').c_str(),
                            VorsatzseiteName(p, e.achsen[x], e.identisch).c_str(),
                            t.vorsatzTexte[k++].c_str());
    }
}

}  // namespace

int SucheBefehl(const std::vector<std::string>& args) {
    Optionen o;
    const auto fehler = Zerlegen(args, o);
    if (o.hilfe) {
        std::printf("Aufruf:\n%s", kSucheAufruf);
        return 0;
    }
    if (fehler) return Aufruffehler(*fehler);

    Projekt p(kSep);
    p.SkizzeZeichnen = false;
    Projekt_Frisch(p);
    const auto gelesen = Projekt_Einlesen(p, o.datei);
    if (auto fehler = gelesen.fehler ? gelesen.fehler : gelesen.rechenfehler) {
        std::fprintf(stderr, "%s: %s\n", o.datei.c_str(), fehler->c_str());
        return kFehler;
    }

    Suchauftrag a;
    a.element = o.element;
    a.raum.vorsatzschalen = o.vorsatzschalen;
    a.sortierung = o.sortierung;
    a.anzahl = o.anzahl;
    a.jeAufbauEinmal = !o.alleKombinationen;
    if (o.ziel) {
        a.ziel = *o.ziel;
        if (p.Nachweis) a.ziel.u_prog_zehntel = p.Nachweis->u_prog_zehntel;
    } else if (p.Nachweis) {
        a.ziel = *p.Nachweis;
    } else {
        return Aufruffehler("das Projekt hat keine Anforderung: --ziel angeben");
    }
    if (o.uProg) a.ziel.u_prog_zehntel = *o.uProg;

    const Bibliotheksladung bib = SuchbibliothekenLaden(std::filesystem::current_path().string());
    if (o.vorsatzschalen != Vorsatzschalenwahl::keine)
        for (const auto& meldung : bib.fehler) std::fprintf(stderr, "%s\n", meldung.c_str());

    const Suchergebnis e = Bauteilsuche(p, a, bib.bibliotheken);
    if (e.fehler) {
        std::fprintf(stderr, "%s: %s\n", o.datei.c_str(), e.fehler->c_str());
        return kFehler;
    }
    if (o.json) {
        int nr = 0;
        for (const Treffer& t : e.treffer) std::printf("%s\n", JsonZeile(++nr, t, e, p).c_str());
    } else {
        Tabelle(e, p, o);
    }
    return e.treffer.empty() ? kNichts : kGefunden;
}

}  // namespace phonikon
