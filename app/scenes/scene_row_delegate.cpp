// Drawing a row of the scenes list.

#include "app/scenes/scene_row_delegate.h"

#include "app/scenes/scene_row_heights.h"
#include "app/scenes/scenes_list_model.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tarvo {

namespace {

// Width of the number column in pixels. Measuring and painting both go through it, so a heading
// wraps the same way in each.
constexpr int kNumberWidth = 64;
constexpr int kMinimumHeight = 38;

// Where the row's texts go: inside its margins, the heading and revision right of the number.
QRect areaOf(const QRect& row) {
    return row.adjusted(6, 2, -6, -2);
}

// A 300 pixel row leaves an area of 288 and a heading width of 224. The floor of 1 keeps the width
// positive in a list narrower than the number column.
int headingWidthOf(const QRect& area) {
    return std::max(1, area.width() - kNumberWidth);
}

// The 100000 pixel height stands for no limit, so only the width decides how many lines the text
// takes.
int wrappedHeight(const QFontMetrics& metrics, int width, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::TextWordWrap, text)
        .height();
}

}  // namespace

void SceneRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    // Selection wins over the orange of an omitted scene, and further down over the red texts,
    // which would be hard to read on the highlight.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected) {
        painter->fillRect(option.rect, option.palette.highlight());
    } else if (index.data(ScenesListModel::OmittedRole).toBool()) {
        painter->fillRect(option.rect, QColor(255, 165, 0));
    }
    const QColor text = selected ? option.palette.highlightedText().color() : QColor(Qt::black);
    const QRect area = areaOf(option.rect);
    const QFontMetrics metrics(option.font);
    // The heading wraps onto as many lines as it needs; the revision takes the line below it.
    const int lineHeight = metrics.height();
    // An empty heading still takes one line, as in rowHeight, so the revision keeps its place.
    const int headingHeight =
        std::max(lineHeight, wrappedHeight(metrics, headingWidthOf(area),
                                           index.data(ScenesListModel::HeadingRole).toString()));
    // Centres heading and revision as one block: in an area of 56 pixels, a heading of 30 and a
    // line of 15 start 5 pixels down. A row still at its estimated height can be shorter than its
    // texts; they then start at the top edge.
    const int top = area.top() + std::max(0, (area.height() - headingHeight - lineHeight) / 2);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(index.data(ScenesListModel::MatchedRole).toBool() && !selected ? QColor(Qt::red)
                                                                                   : text);
    const QRect number(area.left(), top, kNumberWidth, lineHeight);
    // The painter's metrics are those of the bold font set above; the plain ones would elide at
    // the wrong width.
    painter->drawText(
        number, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, number.width()));
    painter->setFont(option.font);
    painter->setPen(text);
    const QRect heading(area.left() + kNumberWidth, top, headingWidthOf(area), headingHeight);
    painter->drawText(heading, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(ScenesListModel::HeadingRole).toString());
    painter->setPen(index.data(ScenesListModel::LatestRevisionRole).toBool() && !selected
                        ? QColor(Qt::red)
                        : text);
    const QRect revision(area.left() + kNumberWidth, top + headingHeight, headingWidthOf(area),
                         lineHeight);
    painter->drawText(
        revision, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(ScenesListModel::RevisionRole).toString(),
                                          Qt::ElideRight, revision.width()));
    painter->restore();
}

// Only looks the height up, as the list asks for it at each layout. Measuring happens in
// SceneRowHeights::measureRows.
QSize SceneRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    return QSize(option.rect.width(), m_heights.height(index));
}

int SceneRowDelegate::rowHeight(const QFontMetrics& metrics, int listWidth,
                                const QString& heading) {
    // Only the width of this area is read; the height passed in has no effect.
    const QRect area = areaOf(QRect(0, 0, listWidth, kMinimumHeight));
    const int headingHeight =
        heading.isEmpty()
            ? metrics.height()
            : std::max(metrics.height(), wrappedHeight(metrics, headingWidthOf(area), heading));
    // The 4 pixels are the top and bottom margins of areaOf. With 16 pixel lines, a heading of 48
    // gives 68, while a heading of one line gives 36 and is raised to 38.
    return std::max(kMinimumHeight, headingHeight + metrics.height() + 4);
}

}  // namespace tarvo
