#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace quil::window {

// Some window managers map a window elsewhere than the place it asked for (i3 puts it 2 px right
// and 18 px lower), so a window that reopens where it was closed would creep on every start.
// Once the window is first shown on the screen, this moves it to the asked place if it is not
// there, once, and goes away.
class PlaceCorrection : public QObject {
    Q_OBJECT

  public:
    // The window has asked for the place (moved there before it is shown).
    static void keepAskedPlace(QWidget& window, QPoint asked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PlaceCorrection(QWidget& window, QPoint asked);
    void correct() const;

    QWidget& window_;
    QPoint asked_;
};

}  // namespace quil::window
