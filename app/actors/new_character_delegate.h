// The row of the new-characters list: the character's name and its two choices, the whole series
// or the imported episode, drawn as radio buttons; a click on either is a row button click.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role and NewCharactersModel's series-wide role.
class NewCharacterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kSeriesButton[] = "series";
    static constexpr char kEpisodeButton[] = "episode";
    static constexpr int kRowHeight = 26;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The choice under the point of a row, "" for none.
    static QString buttonAt(const QRect& row, const QPoint& point);
    // Where the choice stands in a row: the series one left of the episode one.
    static QRect choiceRect(const QRect& row, bool series);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
