// The colour picker of a strip or banner row: a heading and three colour wells (strip, border,
// text). Each change is reported to the opener, which stores it; the picker keeps nothing. It
// shows as a transient popover beside the row's button: it stays while the colour dialog of one
// of its wells is open, so the three colours are set in one visit, and closes when the user
// clicks elsewhere or presses Escape.

#pragma once

#include "app/common/schedule_colors.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QColorDialog;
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
    ~StripColorSelectorViewController() override;

    void setHeading(const QString& heading);
    void setColors(const QColor& strip, const QColor& border, const QColor& text);
    QColor wellColor(int tag) const;
    // A well of that tag now shows the colour; tags other than 1 to 3 change nothing.
    void changeColor(int tag, const QColor& color);
    // Each colour picked goes to `store` with the part it colours, while `context` lives.
    using Store = std::function<void(ScheduleColors::Part part, const QColor& color)>;
    void storePicksWith(QObject* context, const Store& store);
    // Shows the picker as a transient popover with its top left at the point (global), deleted
    // once it closes.
    void showAsPopover(const QPoint& topLeft);
    // The well of the tag (1 to 3), which opens the colour dialog on its colour.
    QPushButton* well(int tag) const;
    // The colour dialog of the well clicked last while it is open; null otherwise.
    QColorDialog* colorDialog() const;

Q_SIGNALS:
    void didChangeStripColor(const QColor& color);
    void didChangeBorderColor(const QColor& color);
    void didChangeTextColor(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintWell(int tag);
    void openColorDialog(int tag);

    QLabel* m_heading = nullptr;
    std::array<QPushButton*, 3> m_wells{};
    std::array<QColor, 3> m_colors{};
    QPointer<QColorDialog> m_dialog;
    int m_dialogTag = 0;  // the well the dialog picks for
};

}  // namespace tarvo
