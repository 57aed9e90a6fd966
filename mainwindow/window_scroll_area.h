// The main window's blocks in a scroll area, for screens lower than the window. On a screen with
// room the area is as large as its blocks and shows no scroll bars, so that the window looks and
// sizes as without it; on a lower screen (a floor's impact group makes the window about 840 px
// tall) the window may be as low as the screen and the blocks scroll.
#pragma once

#include <QScrollArea>

namespace phonikon {

class Rollbereich : public QScrollArea {
  public:
    explicit Rollbereich(QWidget* inhalt, QWidget* eltern);

    // The blocks' minimum size, but no higher than fits on the window's screen below the menu
    // bar, the tool bar and a title bar, and wider by the scroll bar while it shows. Until
    // `BildschirmBeachten()` the whole minimum, so that the window opens at the size the blocks
    // need.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    void BildschirmBeachten();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    bool bildschirmBeachten_ = false;
};

}  // namespace phonikon
