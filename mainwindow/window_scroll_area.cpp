#include "mainwindow/window_scroll_area.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <algorithm>

namespace phonikon {
namespace {

// Room the window needs above its blocks besides menu and tool bar: the title bar and frame
// drawn by the desktop, which the program cannot ask for before the window is shown.
constexpr int kTitelleiste = 40;

}  // namespace

Rollbereich::Rollbereich(QWidget* inhalt, QWidget* eltern) : QScrollArea(eltern) {
    setObjectName("Rollbereich");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(inhalt);
    verticalScrollBar()->installEventFilter(this);
}

bool Rollbereich::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == verticalScrollBar() &&
        (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide))
        updateGeometry();  // the minimum width changes with the scroll bar
    return QScrollArea::eventFilter(objekt, ereignis);
}

QSize Rollbereich::minimumSizeHint() const {
    QSize s = widget()->minimumSizeHint();
    const QScreen* bildschirm = screen();
    if (!bildschirmBeachten_ || !bildschirm) return s;
    int darueber = kTitelleiste;
    if (const auto* fenster = qobject_cast<const QMainWindow*>(window())) {
        if (fenster->menuBar()) darueber += fenster->menuBar()->sizeHint().height();
        for (const QToolBar* leiste : fenster->findChildren<QToolBar*>())
            if (leiste->isVisible()) darueber += leiste->sizeHint().height();
    }
    const int platz = std::max(200, bildschirm->availableGeometry().height() - darueber);
    if (s.height() <= platz) return s;
    // The blocks are higher than the screen: while they scroll, room for the vertical scroll bar
    // beside them, so that they need no horizontal one.
    s.setHeight(platz);
    if (verticalScrollBar()->isVisible()) s.rwidth() += verticalScrollBar()->sizeHint().width();
    return s;
}

QSize Rollbereich::sizeHint() const {
    return widget()->sizeHint().expandedTo(minimumSizeHint());
}

void Rollbereich::BildschirmBeachten() {
    bildschirmBeachten_ = true;
    updateGeometry();
}

}  // namespace phonikon
