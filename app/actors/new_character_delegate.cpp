// Drawing a row of the new-characters list.

#include "app/actors/new_character_delegate.h"

#include "app/actors/new_characters_model.h"
#include "app/actors/tr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionButton>

namespace tarvo {

namespace {

// Paints a row as a name followed by two radio buttons and tells which button a point hits.
// Painting and hit testing both take their rectangles from choiceRect, so a click finds the choice
// drawn under it. Which button is on comes from the model at each paint; nothing is kept here.
constexpr int kChoiceWidth = 90;

QString choiceText(bool series) {
    return series ? actors::Tr::tr("Series") : actors::Tr::tr("Episode");
}

}  // namespace

// Places are counted back from the right edge; QRect::right() is left + width - 1, hence the + 1.
// In a 300 by 26 row at 0,0 right() is 299, so the episode choice covers x 206 to 295, the series
// choice 112 to 201, both from y 3.
QRect NewCharacterDelegate::choiceRect(const QRect& row, bool series) {
    const int right = row.right() - 4 - (series ? kChoiceWidth + 4 : 0);
    return QRect(right - kChoiceWidth + 1, row.top() + (row.height() - 20) / 2, kChoiceWidth, 20);
}

QString NewCharacterDelegate::buttonAt(const QRect& row, const QPoint& point) {
    if (choiceRect(row, true).contains(point)) {
        return QString::fromLatin1(kSeriesButton);
    }
    if (choiceRect(row, false).contains(point)) {
        return QString::fromLatin1(kEpisodeButton);
    }
    return QString();
}

void NewCharacterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    // In that 300 pixel row the name starts at 6 and is 102 wide, ending 4 pixels before the
    // series choice; longer names are elided.
    const QRect name(option.rect.left() + 6, option.rect.top(),
                     choiceRect(option.rect, true).left() - option.rect.left() - 10,
                     option.rect.height());
    painter->drawText(
        name, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, name.width()));
    const bool seriesWide = index.data(NewCharactersModel::SeriesWideRole).toBool();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    for (const bool series : {true, false}) {
        QStyleOptionButton radio;
        radio.rect = choiceRect(option.rect, series);
        radio.text = choiceText(series);
        radio.palette = option.palette;
        radio.fontMetrics = option.fontMetrics;
        // Both buttons are compared with the same flag, so exactly one is drawn on.
        radio.state =
            QStyle::State_Enabled | (series == seriesWide ? QStyle::State_On : QStyle::State_Off);
        style->drawControl(QStyle::CE_RadioButton, &radio, painter, widget);
    }
    painter->restore();
}

QSize NewCharacterDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
