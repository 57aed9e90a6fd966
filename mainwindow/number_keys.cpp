#include "mainwindow/number_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace phonikon {

bool Zahlentaste(QObject* feld, QKeyEvent* taste, char sep) {
    if (sep != '.' && sep != ',') return false;
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = taste->text();
    if (text.size() != 1 || !text[0].isPrint()) return false;
    const QChar z = text[0];
    if ((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || z == QLatin1Char(sep)) return false;
    if (sep == '.' && z == QLatin1Char(',')) {
        QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, taste->modifiers(), ".");
        QCoreApplication::sendEvent(feld, &punkt);
    }
    return true;
}

}  // namespace phonikon
