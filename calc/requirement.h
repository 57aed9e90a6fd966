// The proof against a requirement (Nachweis): the required value, the safety margin u_prog, the
// comparison value, the verdict with its reserve, and the part of R'w that dominates.
//
// The rule: the comparison value is the result as the window shows it (rounded to 0.1 dB) minus
// u_prog — for DnT,w the smaller of the two directions; the requirement is met when the
// comparison value is at least the required value. All of it is reckoned in whole tenths of a
// decibel, so that the figures shown and the verdict can never disagree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phonikon {

struct Projekt;

enum class Nachweisgroesse { R_w, DnT_w };

// "R'w" or "DnT,w", as the file, the JSON output and the dialog write them.
std::string_view GroesseText(Nachweisgroesse g);
std::optional<Nachweisgroesse> GroesseAusText(std::string_view text);

// The safety margin for airborne sound by DIN 4109-2:2018, and the range the user may set.
inline constexpr long double kUProgVorgabe = 2.0L;
inline constexpr long double kUProgMax = 10.0L;
// The range a required value may have [dB].
inline constexpr long double kAnforderungMax = 150.0L;

struct Anforderung {
    Nachweisgroesse groesse = Nachweisgroesse::R_w;
    long double wert = 0;                // required value [dB]
    long double u_prog = kUProgVorgabe;  // safety margin [dB]
    std::string quelle;                  // "DIN 4109-1:2018-01, Tabelle 2", "Vertrag" …
    std::string zeile;                   // the row of the source, when there is one

    bool operator==(const Anforderung&) const = default;
};

// One published requirement.
struct Anforderungsvorgabe {
    std::string_view gebaeude;  // the building type with its table
    std::string_view quelle;    // "DIN 4109-1:2018-01, Tabelle n"
    std::string_view bauteil;   // the element
    int wert;                   // erf. R'w [dB]
};

// The airborne rows of DIN 4109-1:2018-01, tables 2 to 6, as published.
const std::vector<Anforderungsvorgabe>& Anforderungsvorgaben();

// The requirement a preset stands for (R'w, default u_prog).
Anforderung AnforderungAus(const Anforderungsvorgabe& v);

struct Nachweisergebnis {
    bool gefordert = false;          // a requirement is set
    std::optional<bool> erfuellt;    // no value: no verdict possible (see hinweis)
    int vergleichswert_zehntel = 0;  // comparison value in tenths of a dB
    int reserve_zehntel = 0;         // comparison value − required value, tenths of a dB
    std::string hinweis;             // why there is no verdict
    // Shares of the transmitted sound energy of the five parts of R'w in percent, and the
    // largest; only with complete results.
    bool anteileBerechnet = false;
    std::array<long double, 5> anteile{};
    int massgebend = 0;

    bool operator==(const Nachweisergebnis&) const = default;
};

// The proof for the project's requirement and results as they stand.
Nachweisergebnis Nachweis_Fuehren(const Projekt& p);

// Renews the proof and the window's verdict lines after the requirement changed.
void Nachweis_Aktualisieren(Projekt& p);

// The comparison value of complete results against a requirement and the reserve, in tenths of
// a dB, as the proof reckons them; for DnT,w both directions must have been computed (both room
// volumes given). Met when the reserve is not negative.
struct Vergleich {
    int vergleichswert_zehntel = 0;
    int reserve_zehntel = 0;
};
Vergleich Vergleichen(const Anforderung& a, long double R_w_Bau, long double DnTw_12,
                      long double DnTw_21);

// "53 dB", "52,5 dB": a value in dB with the decimals it needs (none or one).
std::string DezibelText(long double wert, char sep);
// A value in tenths of a dB with one decimal: "55,2", "-0,4".
std::string ZehntelText(int zehntel, char sep);

// Name of the part i of R'w: "Trennbauteil (Name)" or "Flanke i (Name)" (the name only where
// it is not the default one).
std::string AnteilName(const Projekt& p, int i);

// The verdict as the results panel shows it, one text per line; empty without a requirement.
std::vector<std::string> NachweisZeilen(const Projekt& p, const Nachweisergebnis& n);

// The lines the protocol appends after its last line when a requirement is set.
std::vector<std::string> NachweisProtokoll(const Projekt& p, const Nachweisergebnis& n);

// ---- Impact sound -----------------------------------------------------------------------------
// A floor may carry an impact requirement beside the airborne one. It is a maximum of L'n,w: the
// comparison value is L'n,w as shown (rounded to 0.1 dB) plus u_prog, and the requirement is met
// when the comparison value is at most the required value; the reserve is the required value
// minus the comparison value (negative when not met). Reckoned in whole tenths like the airborne
// proof, in a Nachweisergebnis without energy shares.

// The safety margin for impact sound by DIN 4109-2:2018.
inline constexpr long double kUProgTrittschallVorgabe = 3.0L;
// The quantity of an impact requirement.
inline constexpr std::string_view kTrittschallGroesse = "L'n,w";

struct Trittschallanforderung {
    long double wert = 0;                           // highest permitted L'n,w [dB]
    long double u_prog = kUProgTrittschallVorgabe;  // safety margin [dB]
    std::string quelle;
    std::string zeile;

    bool operator==(const Trittschallanforderung&) const = default;
};

// The impact rows of DIN 4109-1:2018-01 (erf. L'n,w in `wert`), as published.
const std::vector<Anforderungsvorgabe>& Trittschallvorgaben();

// The requirement a preset stands for (default u_prog).
Trittschallanforderung TrittschallanforderungAus(const Anforderungsvorgabe& v);

// The impact proof for the project's impact requirement and impact results as they stand.
Nachweisergebnis TrittschallNachweis_Fuehren(const Projekt& p);

// The impact verdict as the window shows it; empty without an impact requirement.
std::vector<std::string> TrittschallNachweisZeilen(const Projekt& p, const Nachweisergebnis& n);

// The impact verdict lines of the protocol; empty without an impact requirement.
std::vector<std::string> TrittschallNachweisProtokoll(const Projekt& p, const Nachweisergebnis& n);

}  // namespace phonikon
