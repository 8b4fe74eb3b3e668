// The calendar drag texts: "CalendarDay:<cell index>" for a whole date cell, and
// "CalendarStrip:<board>:<placement>:<row>:<date>" / "CalendarBanner:..." for one placed strip or
// banner of a day pane, one text per dragged item. Texts may come from anywhere, so reading one
// never trusts it: a field that is missing or unreadable reads as empty or -1.

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class QMimeData;

namespace tarvo {

// Immutable; any thread.
class CalendarDragItem {
public:
    enum class Kind { Day, Strip, Banner, Other };

    static constexpr char kDayKind[] = "CalendarDay";
    static constexpr char kStripKind[] = "CalendarStrip";
    static constexpr char kBannerKind[] = "CalendarBanner";

    // The text of a dragged cell and of a dragged placement (a banner when `isBanner`).
    static QString dayText(qint64 cellIndex);
    static QString placementText(bool isBanner, const QString& stripBoardUUID,
                                 const QString& stripBoardDayStripUUID, qint64 row,
                                 const QDate& paneDate);

    // The items of a drag: one per line of the plain text, only those with a colon.
    static QList<CalendarDragItem> itemsOf(const QMimeData* data);
    static QList<CalendarDragItem> itemsOf(const QString& text);
    // Reads one text; a text without a colon is of kind Other with no fields.
    explicit CalendarDragItem(const QString& text);

    Kind kind() const { return m_kind; }
    bool isPlacement() const { return m_kind == Kind::Strip || m_kind == Kind::Banner; }
    // Field n (1 the first after the kind); empty when absent.
    QString field(int number) const;
    // Field 1 of a day text as a cell index; -1 when it is no whole number.
    qint64 cellIndex() const;
    // Fields 1, 2 and 4 of a placement text.
    QString stripBoardUUID() const { return field(1); }
    QString stripBoardDayStripUUID() const { return field(2); }
    // Field 4 as it was written ("MM/dd/yyyy").
    QString paneDateText() const { return field(4); }

private:
    Kind m_kind = Kind::Other;
    QStringList m_fields;
};

}  // namespace tarvo
