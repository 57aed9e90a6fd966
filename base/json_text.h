// The pieces of the program's JSON lines, written straight into a string: the batch output
// ("phonikon-cli json") builds one line per file this way, which is far faster than a document
// object per file.
#pragma once

#include <string>

namespace phonikon {

// A JSON string; bytes that are no UTF-8 become U+FFFD.
void JsonText(std::string& out, const std::string& s);
// A result: 17 significant digits of the double, which keep every bit a JSON reader can hold;
// null for what is no finite double.
void JsonZahl(std::string& out, long double x);
// A value kept to tenths (a requirement, a reserve): the shortest text that reads back as the
// same double ("55.2", "50").
void JsonKurz(std::string& out, double x);

}  // namespace phonikon
