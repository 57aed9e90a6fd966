#include "base/input_memo.h"

#include <QMimeData>

namespace phonikon {

void Eingabememo::insertFromMimeData(const QMimeData* quelle) {
    if (!quelle || quelle->formats().isEmpty()) return;
    QPlainTextEdit::insertFromMimeData(quelle);
}

}  // namespace phonikon
