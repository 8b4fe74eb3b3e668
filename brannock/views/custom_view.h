// A container with a background colour and an optional rounded border: the root view of several
// view controllers and the base of the stripboard calendar's day cells.

#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace brannock {

// Main thread only. None of the setters repaints; the owner calls update() when it wants to.
class CustomView : public QWidget {
    Q_OBJECT

public:
    explicit CustomView(QWidget* parent = nullptr);

    // Invalid (none) until the first painting, which makes them white and light grey.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    // Below 1 the view has no border and is filled edge to edge.
    qint64 borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qint64 width) { m_borderWidth = width; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    // Qt's origin is already top-left, so the switch only records what the owner asked for.
    bool flipView() const { return m_flipView; }
    void setFlipView(bool flip) { m_flipView = flip; }

    // Draws the rounded border over `rect` inset by 2 points, then fills its inside, which covers
    // the inner half of the line. Nothing when the view is taller than `rect`.
    void drawBorder(QPainter& painter, const QRectF& rect);

public Q_SLOTS:
    // The standard edit action Cut, which the application's Edit menu (and its Ctrl+X) sends along
    // the focus chain, ends here while the focus is in the view or inside it and nothing before
    // it cuts: it is logged and nothing is cut. A slot, so that the menu finds it; the view has no
    // shortcut of its own, which would make the menu's Ctrl+X ambiguous.
    void cut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // drawBorder over the whole view onto nothing, kept in the pixmap cache by size and look: with
    // square corners and an opaque inside, which covers the line's inner half whole, it gives each
    // pixel drawn over the view what drawBorder gives it there.
    QPixmap borderPixmap(qreal ratio);

    QColor m_backgroundColor;
    QColor m_borderColor;
    qint64 m_borderWidth = 0;
    double m_cornerRadius = 0.0;
    bool m_flipView = false;
};

}  // namespace brannock
