// Writing the project's text into an input field of the main window or the impact group.
#pragma once

#include <string>

class QLineEdit;

namespace phonikon {

// Sets the text only when it differs, so that typing keeps its cursor. A field that was emptied
// and got its default back has it selected, so that the next key replaces it. A field with a
// length limit (property "maxLaenge") shows a longer text from a file whole; the limit applies
// to typing.
void Feldtext(QLineEdit* feld, const std::string& text);

}  // namespace phonikon
