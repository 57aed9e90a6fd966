#include "app/requirement_json.h"

#include "base/json_text.h"

namespace phonikon {
namespace {

void Schluessel(std::string& out, const char* name) {
    out += ",\"";
    out += name;
    out += "\":";
}

void Zehntel(std::string& out, int zehntel) {
    JsonKurz(out, zehntel / 10.0);
}

void TextOderNull(std::string& out, const std::string& text) {
    if (text.empty())
        out += "null";
    else
        JsonText(out, text);
}

}  // namespace

void NachweisJson(std::string& out, const std::optional<Anforderung>& a, const Nachweisergebnis& n,
                  std::string_view grundlage) {
    if (!a || !n.gefordert) {
        out += "null";
        return;
    }
    out += "{\"groesse\":";
    JsonText(out, std::string(GroesseText(a->groesse)));
    Schluessel(out, "anforderung");
    Zehntel(out, a->wert_zehntel);
    Schluessel(out, "u_prog");
    Zehntel(out, a->u_prog_zehntel);
    Schluessel(out, "vergleichswert");
    if (n.erfuellt)
        Zehntel(out, n.vergleichswert_zehntel);
    else
        out += "null";
    Schluessel(out, "reserve");
    if (n.erfuellt)
        Zehntel(out, n.reserve_zehntel);
    else
        out += "null";
    Schluessel(out, "erfuellt");
    out += !n.erfuellt ? "null" : *n.erfuellt ? "true" : "false";
    Schluessel(out, "hinweis");
    TextOderNull(out, n.erfuellt ? std::string() : n.hinweis);
    Schluessel(out, "quelle");
    TextOderNull(out, a->quelle);
    Schluessel(out, "zeile");
    TextOderNull(out, a->zeile);
    Schluessel(out, "grundlage");
    JsonText(out, std::string(grundlage));
    out += '}';
}

}  // namespace phonikon
