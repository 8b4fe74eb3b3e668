// A frameless popup anchored beside a control: the transient popover of the shared dialogs.

#include "app/shell/dialogs/popover.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

namespace tarvo {

namespace {

constexpr int kGap = 6;  // space between the anchor and the popover
constexpr int kCornerRadius = 8;
constexpr int kContentMargin = 10;

// Hands a press that closed a popover to the window under it, as though no popover had been
// there. Sent to the window rather than to the widget, so the window routes it as it routes every
// press: to the widget under it (which then gets the release too), past a window blocked by a
// modal dialog never, and into a popover still open beneath.
void pressBeneath(const QMouseEvent& press) {
    const QPoint global = press.globalPosition().toPoint();
    QWidget* beneath = QApplication::widgetAt(global);
    QWidget* popup = QApplication::activePopupWidget();
    if (!beneath || (popup && beneath->window() != popup)) {
        return;
    }
    QWindow* window = beneath->window()->windowHandle();
    if (!window) {
        return;
    }
    const QPointF local = window->mapFromGlobal(press.globalPosition());
    QMouseEvent replayed(press.type(), local, local, press.globalPosition(), press.button(),
                         press.buttons(), press.modifiers(), press.pointingDevice());
    replayed.setTimestamp(press.timestamp());
    QCoreApplication::sendEvent(window, &replayed);
}

}  // namespace

Popover::Popover(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt passes on the press that closes a popup only on some platforms (not under X11, nor
    // offscreen), so the popover does it itself, everywhere, and Qt never does it twice.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
}

Popover::~Popover() = default;

void Popover::setContentWidget(QWidget* content) {
    if (m_content == content) {
        return;
    }
    if (m_content) {
        delete m_content;
    }
    m_content = content;
    if (content) {
        content->setParent(this);
        layout()->addWidget(content);
        content->show();
    }
    adjustSize();
}

QPoint Popover::positionBeside(const QRect& anchor, const QSize& size, Edge edge) {
    // Centred along the edge, exactly (QRect::center() rounds its odd sizes down).
    const int centredY = anchor.top() + (anchor.height() - size.height()) / 2;
    const int centredX = anchor.left() + (anchor.width() - size.width()) / 2;
    switch (edge) {
        case Edge::MaxX:
            return {anchor.right() + 1 + kGap, centredY};
        case Edge::MinX:
            return {anchor.left() - kGap - size.width(), centredY};
        case Edge::MaxY:
            return {centredX, anchor.bottom() + 1 + kGap};
        case Edge::MinY:
            return {centredX, anchor.top() - kGap - size.height()};
    }
    return anchor.topLeft();
}

void Popover::showRelativeToRect(const QRect& rect, QWidget* ofView, Edge preferredEdge) {
    adjustSize();
    const QRect anchor = ofView ? QRect(ofView->mapToGlobal(rect.topLeft()), rect.size()) : rect;
    m_anchorRect = anchor;
    QScreen* screen = ofView ? ofView->screen() : QGuiApplication::primaryScreen();
    const QRect onScreen = screen ? screen->availableGeometry() : QRect();
    move(placement(anchor, windowBounds(ofView, onScreen), onScreen, preferredEdge));
    show();
    raise();
    activateWindow();
}

QPoint Popover::placement(const QRect& anchor, const QRect& window, const QRect& screen,
                          Edge preferredEdge) const {
    static constexpr Edge kOpposite[] = {Edge::MaxX, Edge::MinX, Edge::MaxY, Edge::MinY};
    const bool sideways = preferredEdge == Edge::MinX || preferredEdge == Edge::MaxX;
    const std::array<Edge, 2> sides{preferredEdge, kOpposite[static_cast<int>(preferredEdge)]};
    const std::array<Edge, 2> across{sideways ? Edge::MaxY : Edge::MaxX,
                                     sideways ? Edge::MinY : Edge::MinX};
    const auto movedInside = [this](QPoint position, const QRect& bounds) {
        position.setX(std::clamp(position.x(), bounds.left(),
                                 std::max(bounds.left(), bounds.right() - width())));
        position.setY(std::clamp(position.y(), bounds.top(),
                                 std::max(bounds.top(), bounds.bottom() - height())));
        return position;
    };
    // Whether the popover on `edge` fits inside `bounds` across that edge.
    const auto fits = [&](Edge edge, const QRect& bounds) {
        const QRect placed(positionBeside(anchor, size(), edge), size());
        return bounds.isValid() &&
               (edge == Edge::MinX || edge == Edge::MaxX
                    ? placed.left() >= bounds.left() && placed.right() <= bounds.right()
                    : placed.top() >= bounds.top() && placed.bottom() <= bounds.bottom());
    };
    // Beside the anchor on the preferred side or its opposite, inside the window if it can be,
    // else on the screen; only then on one of the two others, which point at it less plainly.
    // Along the edge chosen the popover is moved inside, so that it never covers its anchor.
    for (const std::array<Edge, 2>& edges : {sides, across}) {
        for (const QRect& bounds : {window, screen}) {
            for (const Edge edge : edges) {
                if (fits(edge, bounds)) {
                    return movedInside(positionBeside(anchor, size(), edge), bounds);
                }
            }
        }
    }
    const QPoint preferred = positionBeside(anchor, size(), preferredEdge);
    return screen.isValid() ? movedInside(preferred, screen) : preferred;
}

QRect Popover::windowBounds(const QWidget* ofView, const QRect& screen) const {
    if (!ofView) {
        return {};
    }
    QRect window = ofView->window()->frameGeometry();
    if (screen.isValid()) {
        window = window.intersected(screen);
    }
    return window.width() >= width() && window.height() >= height() ? window : QRect();
}

void Popover::showRelativeToWidget(QWidget* anchor, Edge preferredEdge) {
    if (!anchor) {
        return;
    }
    QWidget* superview = anchor->parentWidget();
    if (superview) {
        showRelativeToRect(anchor->geometry(), superview, preferredEdge);
    } else {
        showRelativeToRect(anchor->rect(), anchor, preferredEdge);
    }
}

void Popover::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && !m_closedEmitted) {
        m_closedEmitted = true;
        Q_EMIT closed();
    }
}

void Popover::mousePressEvent(QMouseEvent* event) {
    const bool outside = !rect().contains(event->position().toPoint());
    // Closes the popover (and any opened above it) on a press outside it.
    QWidget::mousePressEvent(event);
    if (outside && !isVisible()) {
        pressBeneath(*event);
    }
}

void Popover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                        kCornerRadius);
    painter.fillPath(path, palette().color(QPalette::Window));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    painter.drawPath(path);
}

QRect stripThroughRowMiddle(const QRect& row) {
    return {row.left(), row.center().y(), row.width(), 1};
}

}  // namespace tarvo
