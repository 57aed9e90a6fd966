#include "mainwindow/sketch_view.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace phonikon {

SketchView::SketchView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(" Rechte Maustaste: Grafik in Zwischenablage kopieren ");
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopieren = new QAction("&Grafik in Zwischenablage kopieren", this);
    kopieren->setObjectName("GrafikinZwschenablagekopieren1");
    connect(kopieren, &QAction::triggered, this, &SketchView::GrafikinZwschenablagekopieren1Click);
    addAction(kopieren);
    setFixedSize(Skizzengroesse(skizze_));
}

void SketchView::setSkizze(const Skizze& s) {
    // Most keystrokes change the results but not the picture: comparing is far cheaper than
    // drawing it again.
    if (s == skizze_) return;
    skizze_ = s;
    veraltet_ = true;
    setFixedSize(Skizzengroesse(skizze_));
    update();
}

QImage SketchView::bild() const {
    return SkizzeRendern(skizze_, knopfFarbe(), font(), 1.0);
}

QSize SketchView::sizeHint() const {
    return Skizzengroesse(skizze_);
}

void SketchView::GrafikinZwschenablagekopieren1Click() {
    QGuiApplication::clipboard()->setImage(bild());
}

QColor SketchView::knopfFarbe() const {
    return palette().color(QPalette::Button);
}

void SketchView::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (veraltet_ || zwischenbild_.devicePixelRatio() != dpr) {
        SkizzeRendern(zwischenbild_, skizze_, knopfFarbe(), font(), dpr);
        veraltet_ = false;
    }
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), zwischenbild_);
}

void SketchView::mousePressEvent(QMouseEvent* event) {
    gedrueckt_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click is a left press and release on the picture.
void SketchView::mouseReleaseEvent(QMouseEvent* event) {
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    if (klick) emit geklickt();
    QWidget::mouseReleaseEvent(event);
}

void SketchView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        veraltet_ = true;
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace phonikon
