// Blocks after the 282 lines of a project file, for data the program has gained since: a line
// "[Name]" opens a block, "Schluessel=Wert" lines follow until the next block or the end of the
// file. A reader of 282 lines never gets here, so files with blocks still open in earlier
// versions; a block is written only when its data is used, so every other file stays byte for
// byte as before. Windows-1252 and CR LF like the rest of the file; numbers with a point.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace phonikon {

struct Dateiblock {
    std::string name;
    std::vector<std::pair<std::string, std::string>> werte;  // keys and values, UTF-8
    std::string roh;  // the block's bytes as they stood in the file, header and line ends included

    // The value of the first line with this key; keys are compared exactly.
    const std::string* Wert(std::string_view schluessel) const;
    bool operator==(const Dateiblock&) const = default;
};

// The blocks in the text after the record; lines before the first block and lines without "="
// are ignored. Accepts CR LF, LF and CR line ends. Each block keeps its bytes in `roh`, so that a
// block the program cannot use or does not know is written back as it was.
std::vector<Dateiblock> DateibloeckeLesen(std::string_view rest);

// The block as file bytes: "[Name]" and one line per value, each ending in CR LF.
std::string DateiblockText(const Dateiblock& block);

// The longest value a block holds, in characters, like a line of a lining library: longer than
// any source, row or name a user types, and short enough that no value can swamp a window or a
// report.
inline constexpr std::size_t kMaxBlockwert = 500;

// The characters of a UTF-8 text, as the limit counts them.
std::size_t Zeichenzahl(std::string_view utf8);

// "Quelle ist länger als 500 Zeichen." for the first value of the block beyond kMaxBlockwert.
std::optional<std::string> BlockwertZuLang(const Dateiblock& block);

// A number as a block stores it: the general form with a point where that reads back as the same
// value (so everyday values keep their text), else the shortest text that does.
std::string BlockZahlText(long double x);

// A number of a block value: point as decimal separator; nothing for any other text.
std::optional<long double> BlockZahl(const std::string& text);

// The number under `schluessel` within [0, max]; a missing key gives `fehlt` where that is set.
// Otherwise nothing, and `grund` names the key, its text and the range as `bereich` words it
// ("Anforderung = \"abc\" ist keine Zahl von 0 bis 150 dB.").
std::optional<long double> BlockZahlImBereich(const Dateiblock& block, std::string_view schluessel,
                                              long double max, const std::string& bereich,
                                              std::optional<long double> fehlt, std::string& grund);

}  // namespace phonikon
