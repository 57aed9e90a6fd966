// The situation sketch on screen: renders a `Skizze` and copies the visible picture to the
// clipboard from its context menu.
#pragma once

#include <QImage>
#include <QWidget>

#include "pictures/sketch_picture.h"

namespace phonikon {

class SketchView : public QWidget {
    Q_OBJECT
  public:
    explicit SketchView(QWidget* parent = nullptr);

    void setSkizze(const Skizze& s);
    const Skizze& skizze() const { return skizze_; }

    // The visible picture at device pixel ratio 1, as it goes to the clipboard.
    QImage bild() const;

    QSize sizeHint() const override;

  public slots:
    void GrafikinZwschenablagekopieren1Click();

  signals:
    void geklickt();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QColor knopfFarbe() const;

    Skizze skizze_;
    QImage zwischenbild_;  // rendered at the screen's pixel ratio, redrawn after each change
    bool veraltet_ = true;
    bool gedrueckt_ = false;
};

}  // namespace phonikon
