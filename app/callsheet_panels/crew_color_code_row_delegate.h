// The row of one crew colour code ("ColorCodeCell"): its title beside a swatch of its fill colour
// and one of its text colour, each white with a black border 1 point wide until a colour text
// names another colour, and an edit button. It only paints: the list that owns it answers the
// click on the button, which RowButtonClicks reports by name.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the title) and the two colour-text roles below
// ("r|g|b|a", as production and master codes store them).
class CrewColorCodeRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        FillColorRole = Qt::UserRole + 60,
        TextColorRole,
    };
    static constexpr char kEditButton[] = "editColorCode";
    static constexpr int kRowHeight = 26;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The colour a swatch shows for a colour text: white for the empty text.
    static QColor swatchColor(const QString& colorText);
    // Where the fill (0) and the text (1) swatch stand in a row.
    static QRect swatchRect(const QRect& row, int swatch);
    // The edit button under the point, "" for none.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
