// Where a production's window opens: at the size and place a window of its kind had when it last
// closed (a rectangle text kept in the user's defaults under the kind's key), else at its own size
// in the middle of the screen, wide enough for its menu bar; either way moved, then made smaller
// (never below the smallest size its layout allows), until its frame lies within the screen's
// room.

#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace kestrin {
class UserDefaults;
}

namespace tarvo {

// A rectangle as the user defaults keep window frames: "{{x, y}, {width, height}}".
QString textForFrame(const QRect& frame);
// The rectangle of such a text (its first four numbers); a null rectangle when it has fewer.
QRect frameFromText(const QString& text);

// The user-defaults key of the frame of a window kind (a window's lookup class).
QString windowFrameKey(const QString& kind);

// The geometry (inside the frame's `margins`) nearest to `wanted` whose frame lies within `room`:
// moved in first, then narrowed or lowered, but never below `minimum`; a window that can't fit
// keeps its top-left corner in the room.
QRect fittedGeometry(const QRect& wanted, const QMargins& margins, const QSize& minimum,
                     const QRect& room);

// The geometry moved down and to the right, a step at a time, until no corner of `taken` lies
// within a few pixels of its top-left corner, fitted into `room` after each step; it stops where a
// step moves it no further, and after a bounded number of steps.
QRect cascadedGeometry(const QRect& wanted, const QList<QPoint>& taken, const QMargins& margins,
                       const QSize& minimum, const QRect& room);

// Main thread only. Moves a window not yet shown off the places of the shown windows of its kind
// (another production's, say), so that it does not open exactly over one of them.
void placeOffWindowsOfItsKind(QWidget& window);

// Main thread only. Sets the geometry of a window not yet shown from the frame kept under `key`,
// else from its own size (at least `leastWidth` wide) centred on the screen, fitted to the room of
// the screen it will be on. With a valid `leastKeptFrame`, a kept frame narrower or lower than it
// (or none) gives the window that size at its own place instead.
void restoreWindowFrame(QWidget& window, const QString& key, int leastWidth,
                        kestrin::UserDefaults& defaults, const QSize& leastKeptFrame = QSize());
// Main thread only. Gives a window not yet shown its own size (its layout's, unless it was sized;
// at least `leastWidth` wide) centred on the screen, fitted to the screen's room: a window of no
// kind (a master window).
void centreWindowOnScreen(QWidget& window, int leastWidth = 0);
// Once shown, with the window system's frame around it: moves and narrows the window again when
// that frame reaches outside its screen's room.
void refitShownWindow(QWidget& window);
// Keeps the geometry of a shown, normal window under `key`; a hidden, minimized or maximized one
// leaves what was kept.
void keepWindowFrame(const QWidget& window, const QString& key, kestrin::UserDefaults& defaults);

}  // namespace tarvo
