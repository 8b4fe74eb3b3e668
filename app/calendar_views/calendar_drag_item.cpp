/*
 * Writes and reads the colon-separated texts that calendar drags carry. The text builders and the
 * constructor share the kind words and the field order, so a change to one needs the same change
 * in the other. A whole drag is split into lines first, and each line with a colon becomes one
 * item.
 */
#include "app/calendar_views/calendar_drag_item.h"

#include "kestrin/calendar/working_day_calendar.h"

#include <QMimeData>

namespace tarvo {

QString CalendarDragItem::dayText(qint64 cellIndex) {
    return QStringLiteral("%1:%2").arg(QLatin1String(kDayKind)).arg(cellIndex);
}

QString CalendarDragItem::placementText(bool isBanner, const QString& stripBoardUUID,
                                        const QString& stripBoardDayStripUUID, qint64 row,
                                        const QDate& paneDate) {
    // The three texts fill %1 to %3 in one pass, then the row takes %4 and the date %5.
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(QLatin1String(isBanner ? kBannerKind : kStripKind), stripBoardUUID,
             stripBoardDayStripUUID)
        .arg(row)
        .arg(kestrin::stringFromCalendarDay(paneDate));
}

QList<CalendarDragItem> CalendarDragItem::itemsOf(const QMimeData* data) {
    if (!data || !data->hasText()) {
        return {};
    }
    return itemsOf(data->text());
}

QList<CalendarDragItem> CalendarDragItem::itemsOf(const QString& text) {
    QList<CalendarDragItem> items;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Trimming also drops the carriage return that a line break from another program may
        // leave.
        const QString trimmed = line.trimmed();
        if (trimmed.contains(QLatin1Char(':'))) {
            items.append(CalendarDragItem(trimmed));
        }
    }
    return items;
}

CalendarDragItem::CalendarDragItem(const QString& text) {
    if (!text.contains(QLatin1Char(':'))) {
        return;
    }
    // Empty parts are kept, so a blank field does not shift the later ones. An unknown kind word
    // stays Other but keeps its fields.
    m_fields = text.split(QLatin1Char(':'));
    const QString kind = m_fields.takeFirst();
    if (kind == QLatin1String(kDayKind)) {
        m_kind = Kind::Day;
    } else if (kind == QLatin1String(kStripKind)) {
        m_kind = Kind::Strip;
    } else if (kind == QLatin1String(kBannerKind)) {
        m_kind = Kind::Banner;
    }
}

QString CalendarDragItem::field(int number) const {
    return number >= 1 && number <= m_fields.size() ? m_fields.at(number - 1) : QString();
}

qint64 CalendarDragItem::cellIndex() const {
    bool ok = false;
    // "CalendarDay:12" gives 12; "CalendarDay:x" and a missing field 1 give -1.
    const qint64 index = field(1).toLongLong(&ok);
    return ok ? index : -1;
}

}  // namespace tarvo
