// The colour picker of a strip or banner row: a heading and three colour wells (strip, border,
// text). Each change is reported to the opener, which stores it; the picker keeps nothing.

#pragma once

#include "app/common/schedule_colors.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace tarvo {

class StripColorSelectorViewController : public QWidget {
    Q_OBJECT

public:
    // The wells' tags.
    static constexpr int kStripColorTag = 1;
    static constexpr int kBorderColorTag = 2;
    static constexpr int kTextColorTag = 3;

    explicit StripColorSelectorViewController(QWidget* parent = nullptr);

    void setHeading(const QString& heading);
    void setColors(const QColor& strip, const QColor& border, const QColor& text);
    QColor wellColor(int tag) const;
    // A well of that tag now shows the colour; tags other than 1 to 3 change nothing.
    void changeColor(int tag, const QColor& color);
    // Each colour picked goes to `store` with the part it colours, while `context` lives.
    using Store = std::function<void(ScheduleColors::Part part, const QColor& color)>;
    void storePicksWith(QObject* context, const Store& store);

Q_SIGNALS:
    void didChangeStripColor(const QColor& color);
    void didChangeBorderColor(const QColor& color);
    void didChangeTextColor(const QColor& color);

private:
    void paintWell(int tag);

    QLabel* m_heading = nullptr;
    std::array<QPushButton*, 3> m_wells{};
    std::array<QColor, 3> m_colors{};
};

}  // namespace tarvo
