// The situation sketch as a picture: one drawing routine for the window, the clipboard and the
// printed report.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "calc/sketch_types.h"

class QPainter;

namespace phonikon {

// The size of the shown picture in logical pixels.
QSize Skizzengroesse(const Skizze& s);

// Renders the sketch as it is shown: 371 × 359 for the horizontal situation, the upper
// 359 × 359 of the quarter-turned picture for the vertical one. `dpr` is the device pixel ratio
// of the result (the drawing keeps its logical pixel coordinates). `knopfFarbe` stands for the
// button face colour of undefined elements.
QImage SkizzeRendern(const Skizze& s, const QColor& knopfFarbe, const QFont& schrift,
                     qreal dpr = 1.0);
// The same into `bild`, reusing its memory when size and pixel ratio already fit.
void SkizzeRendern(QImage& bild, const Skizze& s, const QColor& knopfFarbe, const QFont& schrift,
                   qreal dpr);
// Draws the shown picture as vector shapes and text, scaled into `ziel` and clipped to it: for the
// printed report and its PDF, which stay sharp at any zoom.
void SkizzeZeichnen(QPainter& maler, const QRectF& ziel, const Skizze& s, const QColor& knopfFarbe,
                    const QFont& schrift);

}  // namespace phonikon
