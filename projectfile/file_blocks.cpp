/*
 * Reads and writes the "Schluessel=Wert" blocks that follow the fixed record of a project file.
 * DateibloeckeLesen splits the rest into lines, opens a block at each bracketed header, and keeps
 * each block's raw bytes alongside its decoded pairs. DateiblockText writes the pairs back in
 * Windows-1252 with CR LF. Numbers are written by BlockZahlText and read by BlockZahl, always with
 * a point. BlockZahlImBereich combines lookup, parsing and a range check into one value or one
 * message.
 */
#include "projectfile/file_blocks.h"

#include <charconv>

#include "base/cp1252.h"
#include "base/number_text.h"

namespace phonikon {

const std::string* Dateiblock::Wert(std::string_view schluessel) const {
    for (const auto& [k, w] : werte)
        if (k == schluessel) return &w;
    return nullptr;
}

std::vector<Dateiblock> DateibloeckeLesen(std::string_view rest) {
    std::vector<Dateiblock> bloecke;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t anfang = pos;
        std::size_t ende = pos;
        while (ende < rest.size() && rest[ende] != '\r' && rest[ende] != '\n') ++ende;
        const std::string_view zeile = rest.substr(pos, ende - pos);
        pos = ende;
        // CR LF, a lone CR or a lone LF each end exactly one line; for "a\r\nb", pos moves to 3
        // and the next line is "b".
        if (pos < rest.size() && rest[pos] == '\r') ++pos;
        if (pos < rest.size() && rest[pos] == '\n') ++pos;

        const bool kopf = zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']';
        if (kopf) bloecke.push_back({Cp1252ZuUtf8(zeile.substr(1, zeile.size() - 2)), {}, {}});
        if (bloecke.empty()) continue;
        // The slice runs from anfang to the advanced pos, so roh keeps each line's own ending,
        // header line included, and can be written back unchanged.
        bloecke.back().roh += rest.substr(anfang, pos - anfang);
        const std::size_t gleich = zeile.find('=');
        // Header lines and lines without "=" go only into roh. Only the first "=" splits a line,
        // so a value may itself contain "=".
        if (kopf || gleich == std::string_view::npos) continue;
        bloecke.back().werte.emplace_back(Cp1252ZuUtf8(zeile.substr(0, gleich)),
                                          Cp1252ZuUtf8(zeile.substr(gleich + 1)));
    }
    return bloecke;
}

std::string DateiblockText(const Dateiblock& block) {
    // Line ends inside a value would split it; they become "?" like characters the code page
    // cannot hold.
    auto einzeilig = [](std::string bytes) {
        for (char& c : bytes)
            if (c == '\r' || c == '\n' || c == '\x1A') c = '?';
        return bytes;
    };
    std::string text = "[" + einzeilig(Utf8ZuCp1252(block.name)) + "]\r\n";
    for (const auto& [k, w] : block.werte)
        text += einzeilig(Utf8ZuCp1252(k)) + "=" + einzeilig(Utf8ZuCp1252(w)) + "\r\n";
    return text;
}

std::size_t Zeichenzahl(std::string_view utf8) {
    std::size_t zeichen = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
    return zeichen;
}

std::optional<std::string> BlockwertZuLang(const Dateiblock& block) {
    for (const auto& [k, w] : block.werte) {
        if (Zeichenzahl(w) > kMaxBlockwert)
            return k + " ist länger als " + std::to_string(kMaxBlockwert) + " Zeichen.";
    }
    return std::nullopt;
}

std::string BlockZahlText(long double x) {
    std::string text = FormatGeneral(x, '.');
    // The general form is kept only if it parses back to exactly x; otherwise to_chars gives the
    // shortest text that round-trips.
    if (ParseReal(text, '.') == x) return text;
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, x).ptr;
    return std::string(puffer, ende);
}

std::optional<long double> BlockZahl(const std::string& text) {
    return ParseReal(text, '.');
}

std::optional<long double> BlockZahlImBereich(const Dateiblock& block, std::string_view schluessel,
                                              long double max, const std::string& bereich,
                                              std::optional<long double> fehlt,
                                              std::string& grund) {
    const std::string* text = block.Wert(schluessel);
    // A missing key with a default returns that default without a range check. A key that is
    // present but not a valid number in range still fails, even when a default is set.
    if (!text && fehlt) return fehlt;
    const auto wert = text ? BlockZahl(*text) : std::nullopt;
    if (wert && *wert >= 0 && *wert <= max) return wert;
    grund = std::string(schluessel) + " = \"" + (text ? *text : std::string()) +
            "\" ist keine Zahl " + bereich + ".";
    return std::nullopt;
}

}  // namespace phonikon
