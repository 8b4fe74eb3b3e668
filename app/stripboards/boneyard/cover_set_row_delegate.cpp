/*
 * Draws the cover-set rows by building a look for each row's strip and handing it to the
 * stripboard's own row painting. The look is cached under the strip's key, while its colours are
 * fetched anew on each call. Painting and size hints both go through rowLook, so a row's height
 * and its content come from the same look.
 */
#include "app/stripboards/boneyard/cover_set_row_delegate.h"

#include "app/common/schedule_colors.h"
#include "app/stripboard/compact_strip_look.h"
#include "app/stripboard/schedule_row_delegate.h"

#include <QPainter>

namespace tarvo {

namespace {

// A lower limit only: a look 28 high is raised to 36, one of 50 keeps its height.
constexpr int kCoverSetRowHeight = 36;

// A paper clip: a narrow loop inside a wider one.
void paintPaperClip(QPainter& painter, const QRect& rect) {
    // The painter is also used for the rows that follow, so the pen, brush and antialiasing set
    // here must not outlast this call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(80, 80, 80), 1.5));
    painter.setBrush(Qt::NoBrush);
    // For the 8 by 16 rectangle of paperClipRect the outer loop is 7 by 15 and the inner one 3 by
    // 8. Half the width as the corner radius makes the ends fully round.
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(outer, outer.width() / 2, outer.width() / 2);
    const QRectF inner = outer.adjusted(2, 2, -2, -5);
    painter.drawRoundedRect(inner, inner.width() / 2, inner.width() / 2);
    painter.restore();
}

}  // namespace

CoverSetRowDelegate::CoverSetRowDelegate(CoverSetList& list, QObject* parent)
    : QStyledItemDelegate(parent), m_list(list) {}

// Keying by strip and not by row keeps the cache valid when rows are reordered. Changed strip
// texts show only after forget().
ScheduleRowLook CoverSetRowDelegate::rowLook(int row) const {
    const kestrin::StripPtr strip = m_list.stripAt(row);
    if (!strip) {
        // A row without a strip gets a default look, which is not cached, so the strip is looked
        // for again next time.
        return ScheduleRowLook();
    }
    auto found = m_looks.constFind(strip->stripUUID());
    if (found == m_looks.constEnd()) {
        // A cover set has no date of its own, so no caution.
        ScheduleRowLook look = compactStripLook(m_list.production(), m_list.stripBoard().get(),
                                                *strip, ColorScheme(), QString());
        look.openButton = true;
        look.height = std::max(look.height, kCoverSetRowHeight);
        found = m_looks.insert(strip->stripUUID(), look);
    }
    ScheduleRowLook look = found.value();
    // Set on the returned copy, not on the cached look, so a colour change shows without forget().
    look.scheme = ScheduleColors::rowScheme(m_list.production(), *strip);
    return look;
}

QRect CoverSetRowDelegate::openButtonRect(const QRect& row) {
    return ScheduleRowDelegate::openStripButtonRect(row);
}

QRect CoverSetRowDelegate::paperClipRect(const QRect& row) {
    // For a row at the origin that is 36 high, the centre is at 17, so the clip starts at 9 and
    // takes x 3 to 10.
    return QRect(row.left() + 3, row.center().y() - 8, 8, 16);
}

QSize CoverSetRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(option.rect.width(), rowLook(index.row()).height);
}

void CoverSetRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem unselected = option;
    // Only the copy loses the selected state; the original option still decides below whether the
    // clip is drawn, over the finished row.
    unselected.state &= ~QStyle::State_Selected;
    ScheduleRowDelegate::paintRow(*painter, unselected, rowLook(index.row()),
                                  ScheduledEntity::Kind::Strip);
    if (option.state.testFlag(QStyle::State_Selected)) {
        paintPaperClip(*painter, paperClipRect(option.rect));
    }
}

}  // namespace tarvo
