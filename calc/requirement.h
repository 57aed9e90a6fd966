// The proof against a requirement (Nachweis): the required value, the safety margin u_prog, the
// comparison value, the verdict with its reserve, and for airborne sound the part of R'w that
// dominates.
//
// One rule for every quantity: the comparison value is the result as the window shows it
// (rounded to 0.1 dB) with u_prog taken off the safe side — minus u_prog for a minimum (R'w,
// DnT,w; for DnT,w the smaller of the two directions), plus u_prog for a maximum (L'n,w). The
// requirement is met when the comparison value is at least (at most) the required value. All of
// it is reckoned in whole tenths of a decibel, and a requirement and its u_prog are held in
// tenths from the moment they are read, so that the figures shown, the verdict and every saved
// or handed-on copy can never disagree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phonikon {

struct Projekt;

// R'w and DnT,w for airborne sound, L'n,w for impact sound.
enum class Nachweisgroesse { R_w, DnT_w, L_n_w };

// "R'w", "DnT,w" or "L'n,w", as the file, the JSON output and the dialog write them.
std::string_view GroesseText(Nachweisgroesse g);
std::optional<Nachweisgroesse> GroesseAusText(std::string_view text);

// The direction of a quantity: L'n,w is a level that must not be exceeded (≤), the others a
// sound insulation that must be reached (≥).
bool IstHoechstwert(Nachweisgroesse g);

// The safety margin by DIN 4109-2:2018 in tenths: 2.0 dB for airborne, 3.0 dB for impact sound.
constexpr int UProgVorgabeZehntel(Nachweisgroesse g) {
    return g == Nachweisgroesse::L_n_w ? 30 : 20;
}

// The ranges in tenths of a dB: a required value from 0 to 150 dB, u_prog from 0 to 10 dB.
inline constexpr int kAnforderungMaxZehntel = 1500;
inline constexpr int kUProgMaxZehntel = 100;

struct Anforderung {
    Nachweisgroesse groesse = Nachweisgroesse::R_w;
    int wert_zehntel = 0;                                            // required value [0.1 dB]
    int u_prog_zehntel = UProgVorgabeZehntel(Nachweisgroesse::R_w);  // safety margin [0.1 dB]
    std::string quelle;  // "DIN 4109-1:2018-01, Tabelle 2", "Vertrag" …
    std::string zeile;   // the row of the source, when there is one

    bool operator==(const Anforderung&) const = default;
};

// A requirement on `g` of `wert_zehntel` with the quantity's default u_prog.
Anforderung AnforderungFuer(Nachweisgroesse g, int wert_zehntel);

// A required value or u_prog typed or stored as text (separator `sep`), in tenths rounded on its
// decimal digits, when it lies within 0 … max_zehntel; nothing for any other text.
std::optional<int> ZehntelAusText(std::string_view text, char sep, int max_zehntel);

// One published requirement.
struct Anforderungsvorgabe {
    std::string_view norm;      // "DIN 4109-1:2018-01", "DIN 4109-5:2020"
    std::string_view gebaeude;  // the building type with its table
    std::string_view quelle;    // the standard with its table
    std::string_view bauteil;   // the element
    Nachweisgroesse groesse;    // R'w (a minimum) or L'n,w (a maximum)
    int wert;                   // required value [dB]
};

// The published requirements on airborne (R'w) and impact (L'n,w) sound, standard by standard:
// DIN 4109-1:2018-01, tables 2 to 6, and the raised requirements of DIN 4109-5:2020.
const std::vector<Anforderungsvorgabe>& Anforderungsvorgaben();

// The requirement a preset stands for (default u_prog of its quantity).
Anforderung AnforderungAus(const Anforderungsvorgabe& v);

struct Nachweisergebnis {
    bool gefordert = false;          // a requirement is set
    std::optional<bool> erfuellt;    // no value: no verdict possible (see hinweis)
    int vergleichswert_zehntel = 0;  // comparison value in tenths of a dB
    int reserve_zehntel = 0;         // margin to the required value, tenths; negative: not met
    std::string hinweis;             // why there is no verdict
    // Shares of the transmitted sound energy of the five parts of R'w in percent, and the
    // largest; only with complete results.
    bool anteileBerechnet = false;
    std::array<long double, 5> anteile{};
    int massgebend = 0;

    bool operator==(const Nachweisergebnis&) const = default;
};

// The proof for the project's airborne requirement and results as they stand.
Nachweisergebnis Nachweis_Fuehren(const Projekt& p);

// Renews the proof and the window's verdict lines after the requirement changed.
void Nachweis_Aktualisieren(Projekt& p);

// The result as the results panel shows it, in tenths: the result label's rounding to three
// significant digits and one decimal, read back.
int AngezeigteZehntel(long double wert);

// The comparison value of a result (as shown, in tenths) against a requirement and the reserve,
// in tenths of a dB. Met when the reserve is not negative.
struct Vergleich {
    int vergleichswert_zehntel = 0;
    int reserve_zehntel = 0;
};
Vergleich Vergleichen(const Anforderung& a, int ergebnis_zehntel);
// The same for complete airborne results; for DnT,w both directions must have been computed
// (both room volumes given).
Vergleich Vergleichen(const Anforderung& a, long double R_w_Bau, long double DnTw_12,
                      long double DnTw_21);

// "53", "52,5": a value in tenths of a dB with the decimals it needs (none or one).
std::string ZehntelKurzText(int zehntel, char sep);
// "53 dB", "52,5 dB": a value in tenths of a dB with the decimals it needs (none or one).
std::string DezibelText(int zehntel, char sep);
// A value in tenths of a dB with one decimal: "55,2", "-0,4".
std::string ZehntelText(int zehntel, char sep);

// "erf. R'w = 53 dB", "erf. L'n,w ≤ 50 dB": the requirement as the verdict lines state it.
std::string AnforderungText(const Anforderung& a, char sep);

// The colour of a verdict wherever it is shown: green when met, red when not, grey without.
std::string_view Urteilsfarbe(const std::optional<bool>& erfuellt);

// Name of the part i of R'w: "Trennbauteil (Name)" or "Flanke i (Name)" (the name only where
// it is not the default one).
std::string AnteilName(const Projekt& p, int i);

// The verdict as the results panel shows it, one text per line; empty without a requirement.
std::vector<std::string> NachweisZeilen(const Projekt& p, const Nachweisergebnis& n);

// The lines the protocol appends after its last line when a requirement is set.
std::vector<std::string> NachweisProtokoll(const Projekt& p, const Nachweisergebnis& n);

// ---- Impact sound -----------------------------------------------------------------------------
// A floor may carry a requirement on L'n,w beside the airborne one, proved by the same rule in a
// Nachweisergebnis without energy shares.

// The impact proof for the project's impact requirement and impact results as they stand.
Nachweisergebnis TrittschallNachweis_Fuehren(const Projekt& p);

// The impact verdict as the window shows it; empty without an impact requirement.
std::vector<std::string> TrittschallNachweisZeilen(const Projekt& p, const Nachweisergebnis& n);

// The impact verdict lines of the protocol; empty without an impact requirement.
std::vector<std::string> TrittschallNachweisProtokoll(const Projekt& p, const Nachweisergebnis& n);

}  // namespace phonikon
