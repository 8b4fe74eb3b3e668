// Buttons drawn inside list rows (open, link, edit): where a row's buttons stand, how they are
// drawn, and the clicks on them, which the list's owner receives by the button's name and row.
// Delegates draw the buttons, the row marks beside them (private marker, generic user image) and
// the selected row's highlight; nothing in a row is a widget of its own.

#pragma once

#include <QModelIndex>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAbstractItemView;
class QColor;
class QFont;
class QPainter;
class QStyleOptionViewItem;

namespace tarvo {

// The rectangle of the row's `position`-th button from the right edge (0 is the rightmost).
QRect rowButtonRect(const QRect& row, int position, int width = 44, int height = 20);
// The width of row buttons that hold each of `captions` whole in `font`, as the application's style
// pads a push button's text; never less than `least`.
int rowButtonWidth(const QStringList& captions, const QFont& font, int least = 44);
// Draws a push button with the text in the rectangle.
void paintRowButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                    const QString& text);
// The same on the background colour (a strip row's button takes the strip's fill).
void paintRowButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                    const QString& text, const QColor& background);

// A selected row: fills it with the highlight and sets the pen to the highlighted text's colour.
void paintRowSelection(QPainter* painter, const QStyleOptionViewItem& option);

// Draws the private marker of a note or attachment row, a small padlock-like square whose
// top-left corner is at `topLeft`.
void paintPrivateMarker(QPainter* painter, const QPoint& topLeft);

// Draws the generic user image (a head and shoulders) in place of a missing photo.
void paintGenericUserImage(QPainter* painter, const QRect& rect,
                           const QStyleOptionViewItem& option);

// Main thread only. Watches the view's clicks: a left-button release on a button of a row (as
// `buttonAt` names it from the row's index and rectangle and the point) emits clicked().
class RowButtonClicks : public QObject {
    Q_OBJECT

public:
    using ButtonAt =
        std::function<QString(const QModelIndex& index, const QRect& row, const QPoint& point)>;

    // The tool tip of a row's button, "" for none.
    using ButtonToolTip = std::function<QString(const QModelIndex& index, const QString& button)>;

    RowButtonClicks(QAbstractItemView* view, ButtonAt buttonAt);
    // The button under the point, "" for none (also for tests).
    QString buttonAtPoint(const QPoint& point, QModelIndex* index = nullptr) const;
    // Hovering a button shows its tool tip; elsewhere the view shows its own.
    void setToolTips(ButtonToolTip toolTipOf) { m_toolTipOf = std::move(toolTipOf); }
    // The tool tip of the button under the point, "" for none (also for tests).
    QString toolTipAtPoint(const QPoint& point) const;

Q_SIGNALS:
    void clicked(const QModelIndex& index, const QString& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
    ButtonAt m_buttonAt;
    ButtonToolTip m_toolTipOf;
};

}  // namespace tarvo
