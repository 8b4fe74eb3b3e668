// Paints a row (or a table's cell) as usual with one button of its own at the right edge, such as
// a calendar row's "Edit" or a scene row's "Open"; the view's RowButtonClicks report the clicks.
// A row given a strip's colours (boxInStripColors) is boxed in them: fill, 2-point border, text
// (but for lines it keeps in the view's colour), and its button stands on the fill.

#pragma once

#include "app/common/schedule_colors.h"

#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;
class QListWidgetItem;

namespace tarvo {

// The border colour of a boxed row.
inline constexpr int kRowBorderRole = Qt::UserRole + 90;
// The last lines of a boxed row's text, after a line break, drawn in the view's own text colour,
// not the strip's.
inline constexpr int kRowOwnColourTailRole = Qt::UserRole + 91;

// The row in a strip's colours: its fill, a 2-point border and its text colour; the lines of
// `ownColourTail` that end its text (a character's notes under the strip's title) keep the
// view's text colour.
void boxInStripColors(QListWidgetItem& item, const ColorScheme& scheme,
                      const QString& ownColourTail = QString());

// Main thread only; paints only.
class RowButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    RowButtonDelegate(QString caption, QObject* parent);
    // Only rows with a text in `keyRole` show the button (a heading row shows none).
    RowButtonDelegate(QString caption, int keyRole, QObject* parent);

    // The button of the row in its cell `cell`.
    static QRect buttonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A boxed row whose lines from `tailStart` on (after a line break) keep the view's text
    // colour while the lines before take the strip's.
    void paintInTwoColours(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index, qsizetype tailStart) const;

    QString m_caption;
    int m_keyRole = -1;
};

// Gives every row of the view with a text in `keyRole` the button `caption`; a click on it, or a
// double-click on the row, runs `open` with that text (a row without one does nothing).
void openRowsByButton(QAbstractItemView* view, const QString& caption, int keyRole,
                      std::function<void(const QString& key)> open);

}  // namespace tarvo
