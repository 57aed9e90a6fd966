// A multi-line text field the user types into. Qt's text control takes the first format of the
// clipboard's data without asking whether there is one; with a clipboard that nobody owns (a fresh
// X session) or one holding no data, Ctrl+V, Shift+Insert or a middle click then ends the program.
// This field lets such a paste do nothing. Every editable multi-line field of the program is one.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace phonikon {

class Eingabememo : public QPlainTextEdit {
    Q_OBJECT
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    // Every paste and drop ends here.
    void insertFromMimeData(const QMimeData* quelle) override;
};

}  // namespace phonikon
