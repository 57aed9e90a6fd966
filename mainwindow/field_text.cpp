#include "mainwindow/field_text.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace phonikon {

void Feldtext(QLineEdit* feld, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (feld->text() == t) return;
    const QSignalBlocker sperre(feld);
    const bool warLeer = feld->text().isEmpty();
    const int cursor = feld->cursorPosition();
    if (const QVariant grenze = feld->property("maxLaenge"); grenze.isValid())
        feld->setMaxLength(std::max(grenze.toInt(), int(t.size())));
    feld->setText(t);
    if (warLeer && feld->hasFocus())
        feld->selectAll();
    else
        feld->setCursorPosition(std::min(cursor, int(t.size())));
}

}  // namespace phonikon
