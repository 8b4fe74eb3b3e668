/*
 * Turns window rectangles into text and back, and computes where a window goes on its screen. The
 * placing functions gather a wanted rectangle, a screen, the frame margins and the smallest size,
 * and leave the arithmetic to fittedGeometry, which touches no window. Before a window is shown
 * its own frame is unknown, so margins are borrowed from another shown window; refitShownWindow
 * repeats the fit afterwards with the real ones. keepWindowFrame stores what restoreWindowFrame
 * reads under the same key.
 */
#include "app/shell/window_frames.h"

#include "kestrin/platform/user_defaults.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace tarvo {

namespace {

QMargins marginsOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    // QRect's right() and bottom() lie one pixel inside the true edge; subtracting like from like
    // cancels that out.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize smallestSizeOf(const QWidget& window) {
    // A widget without a layout or hint reports (-1, -1) as its hint; expanding minimumSize() by
    // it keeps the explicit minimum.
    return window.minimumSize().expandedTo(window.minimumSizeHint());
}

// The margins the window system puts around windows, as a shown window has them; none before any
// window was shown (a window system without frames has none either).
QMargins frameMargins() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        // A shown window without a frame, such as a popup, is passed over, or it would answer with
        // zero margins for framed windows.
        if (window->frameGeometry() != window->geometry()) {
            return marginsOf(*window);
        }
    }
    return {};
}

// The screen a window opens on: the one under `point` when there is one, else the one of the
// window the user is in, else the primary one.
QScreen* screenFor(const QPoint* point) {
    if (point) {
        // No screen lies under the point when, for example, a kept frame was on a monitor that is
        // gone; the choice then falls through to the active window's screen.
        if (QScreen* screen = QGuiApplication::screenAt(*point)) {
            return screen;
        }
    }
    if (const QWidget* active = QApplication::activeWindow()) {
        return active->screen();
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

QString textForFrame(const QRect& frame) {
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Reads "{{100, 80}, {900, 600}}" as x 100, y 80, width 900, height 600. Braces and commas are not
// checked, numbers after the fourth are ignored, and decimals are cut toward zero (12.7 becomes
// 12).
QRect frameFromText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.\\d+)?"));
    QList<int> values;
    for (auto match = number.globalMatch(text); match.hasNext() && values.size() < 4;) {
        values.append(static_cast<int>(match.next().captured().toDouble()));
    }
    return values.size() == 4 ? QRect(values[0], values[1], values[2], values[3]) : QRect();
}

QString windowFrameKey(const QString& kind) {
    return QStringLiteral("tarvoWindowFrame ") + kind;
}

QRect fittedGeometry(const QRect& wanted, const QMargins& margins, const QSize& minimum,
                     const QRect& room) {
    // The room the geometry itself has, inside the frame's margins.
    const QRect inner = room.marginsRemoved(margins);
    // The minimum is applied last, so it wins over both the wanted size and the room.
    const QSize size(std::max(minimum.width(), std::min(wanted.width(), inner.width())),
                     std::max(minimum.height(), std::min(wanted.height(), inner.height())));
    // Moved in from the right and bottom first, so a window too big for the room overhangs there.
    const int x = std::max(inner.left(), std::min(wanted.x(), inner.right() + 1 - size.width()));
    // In a room of 1000 x 800 at (0, 0) with a top margin of 30, a 400 x 300 window wanted at
    // (900, 700) lands at (600, 500). The +1 makes up for right() and bottom() being inclusive.
    // The outer max keeps the top-left corner, and so the title bar, in the room.
    const int y = std::max(inner.top(), std::min(wanted.y(), inner.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

// A wanted corner that is already free comes back unchanged, without being fitted. With corners
// taken at (100, 100) and (128, 128), a window wanted at (100, 100) goes to (156, 156) if the room
// allows. The result can still lie on a taken corner when the steps run out or the room stops
// them.
QRect cascadedGeometry(const QRect& wanted, const QList<QPoint>& taken, const QMargins& margins,
                       const QSize& minimum, const QRect& room) {
    constexpr int kStep = 28;
    constexpr int kNear = 8;
    constexpr int kMostSteps = 40;
    const auto isTaken = [&taken](const QPoint& corner) {
        return std::any_of(taken.begin(), taken.end(), [&corner](const QPoint& other) {
            return std::abs(other.x() - corner.x()) <= kNear &&
                   std::abs(other.y() - corner.y()) <= kNear;
        });
    };
    QRect placed = wanted;
    for (int step = 0; step < kMostSteps && isTaken(placed.topLeft()); ++step) {
        const QRect next = fittedGeometry(placed.translated(kStep, kStep), margins, minimum, room);
        // Held in both directions by the room's edges, every further step would give the same
        // corner. While only one direction is held, the other still moves and the search goes on.
        if (next.topLeft() == placed.topLeft()) {
            break;
        }
        placed = next;
    }
    return placed;
}

// Starts from the geometry the window already has, so its size and place must be set before this
// call.
void placeOffWindowsOfItsKind(QWidget& window) {
    QList<QPoint> taken;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // The class must be exactly the same; a window of a derived class with its own meta-object
        // does not count.
        if (other != &window && other->isVisible() &&
            qstrcmp(other->metaObject()->className(), window.metaObject()->className()) == 0) {
            taken.append(other->geometry().topLeft());
        }
    }
    if (taken.isEmpty()) {
        return;
    }
    const QPoint centre = window.geometry().center();
    const QScreen* screen = screenFor(&centre);
    if (!screen) {
        return;
    }
    window.setGeometry(cascadedGeometry(window.geometry(), taken, frameMargins(),
                                        smallestSizeOf(window), screen->availableGeometry()));
}

void restoreWindowFrame(QWidget& window, const QString& key, int leastWidth,
                        kestrin::UserDefaults& defaults, const QSize& leastKeptFrame) {
    const QSize minimum = smallestSizeOf(window);
    const QRect kept = frameFromText(defaults.stringForKey(key));
    // Here the window is only resized, neither moved nor fitted to a screen. With a least frame of
    // 900 x 600, a kept one of 800 x 700 is dropped as too narrow.
    if (leastKeptFrame.isValid() && (!kept.isValid() || kept.width() < leastKeptFrame.width() ||
                                     kept.height() < leastKeptFrame.height())) {
        window.resize(leastKeptFrame);
        return;
    }
    QRect wanted;
    QScreen* screen = nullptr;
    if (kept.isValid() && !kept.isEmpty()) {
        const QPoint centre = kept.center();
        // The centre picks the screen, so a frame spanning two monitors goes to the one holding
        // its middle.
        screen = screenFor(&centre);
        wanted = kept;
    } else {
        screen = screenFor(nullptr);
        // `leastWidth` applies only without a kept frame; a narrower width the user left is
        // restored as it was.
        const QSize size(std::max(window.width(), leastWidth), window.height());
        wanted = QRect(QPoint(), size);
        if (screen) {
            wanted.moveCenter(screen->availableGeometry().center());
        }
    }
    if (!screen) {
        window.setGeometry(wanted);
        return;
    }
    window.setGeometry(
        fittedGeometry(wanted, frameMargins(), minimum, screen->availableGeometry()));
}

void centreWindowOnScreen(QWidget& window, int leastWidth) {
    // A window nobody sized still has Qt's default size, not its layout's, so it is adjusted
    // before its width and height are read.
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
    }
    QScreen* screen = screenFor(nullptr);
    if (!screen) {
        return;
    }
    QRect wanted(QPoint(), QSize(std::max(window.width(), leastWidth), window.height()));
    wanted.moveCenter(screen->availableGeometry().center());
    window.setGeometry(fittedGeometry(wanted, frameMargins(), smallestSizeOf(window),
                                      screen->availableGeometry()));
}

void refitShownWindow(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || !window.isVisible()) {
        return;
    }
    const QRect room = screen->availableGeometry();
    if (room.contains(window.frameGeometry())) {
        return;
    }
    const QRect fitted =
        fittedGeometry(window.geometry(), marginsOf(window), smallestSizeOf(window), room);
    // A window whose minimum exceeds the room can still reach outside after fitting; nothing is
    // set when it is already at its best place.
    if (fitted != window.geometry()) {
        window.setGeometry(fitted);
    }
}

void keepWindowFrame(const QWidget& window, const QString& key, kestrin::UserDefaults& defaults) {
    // Call this while the window is still on screen: once hidden, it no longer updates the kept
    // frame.
    if (!window.isVisible() || window.isMinimized() || window.isMaximized() ||
        window.isFullScreen()) {
        return;
    }
    // Stores the geometry without the window system's frame, matching the setGeometry() of the
    // restore; the outer rectangle would make the window grow and shift at each reopening.
    defaults.setString(key, textForFrame(window.geometry()));
}

}  // namespace tarvo
