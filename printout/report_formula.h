// Symbols as the report sets them: letters, then subscripts each followed by normal text, as in
// "L'n,w + uprog" ("L'" with "n,w", " + u" with "prog").
#pragma once

#include <string>
#include <vector>

namespace phonikon {

struct Formelteil {
    std::string index;   // set lower and smaller; a prime ending the text before stands above it
    std::string danach;  // normal text after the subscript

    bool operator==(const Formelteil&) const = default;
};

struct Formelsatz {
    std::string text;
    std::vector<Formelteil> teile;

    // As read aloud: "L'n,w + uprog".
    std::string Ganz() const {
        std::string ganz = text;
        for (const Formelteil& t : teile) ganz += t.index + t.danach;
        return ganz;
    }
    bool empty() const { return text.empty() && teile.empty(); }

    bool operator==(const Formelsatz&) const = default;
};

}  // namespace phonikon
