// A plain container that carries three colours for its owner; it paints none of them itself.
// The proportional resizer lays it out like any view but leaves its other settings alone.

#pragma once

#include <QColor>
#include <QWidget>

namespace brannock {

// Main thread only.
class ViewWithLineAtBottom : public QWidget {
    Q_OBJECT

public:
    explicit ViewWithLineAtBottom(QWidget* parent = nullptr);

    QColor underlineColor() const { return m_underlineColor; }
    void setUnderlineColor(const QColor& color) { m_underlineColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }

private:
    QColor m_underlineColor;
    QColor m_backgroundColor;
    QColor m_textColor;
};

}  // namespace brannock
