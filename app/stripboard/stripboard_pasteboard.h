// The plain strings that carry whatever is dragged onto, off or within a stripboard (a kind word
// and its fields joined by ":"), the relocation list's entries in the same form, and the drag data
// that holds them: one string per dragged row, one line each of the text/plain data.

#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace tarvo {

// One parsed string. Kinds are compared exactly: "StripboardDay" is an existing day dragged within
// its board, "StripBoardDay" a new day from the palette.
struct StripboardItem {
    static inline const QString kStripboardDay = QStringLiteral("StripboardDay");
    static inline const QString kScheduledStrip = QStringLiteral("ScheduledStrip");
    static inline const QString kScheduledBanner = QStringLiteral("ScheduledBanner");
    static inline const QString kNewStripBoardDay = QStringLiteral("StripBoardDay");
    static inline const QString kUnscheduledBanner = QStringLiteral("UnscheduledStripBoardBanner");
    static inline const QString kUnscheduledStrip = QStringLiteral("UnscheduledStripBoardStrip");
    static inline const QString kStandardBanner = QStringLiteral("StandardBanner");
    static inline const QString kReceivedStrip = QStringLiteral("ReceivedStrip");
    // The third field of the palette's strings.
    static inline const QString kNewDayWord = QStringLiteral("NewStripBoardDay");
    static inline const QString kNewEmptyBannerWord = QStringLiteral("NewEmptyStripBoardBanner");
    static inline const QString kNewSceneStripWord = QStringLiteral("NewSceneBasedStrip");
    static inline const QString kNewNonSceneStripWord = QStringLiteral("NewNonSceneBasedStrip");

    QStringList fields;

    // A string without ":" is no item at all (the empty string of a palette without a type).
    static bool isItem(const QString& text) { return text.contains(QLatin1Char(':')); }
    static StripboardItem parse(const QString& text);

    QString kind() const { return field(0); }
    // Field 1: the stripboard the item belongs to.
    QString stripBoardUUID() const { return field(1); }
    // Field 2: the record (day, strip, banner template) or the palette's word.
    QString recordUUID() const { return field(2); }
    QString field(int index) const { return index < fields.size() ? fields[index] : QString(); }
    // Whether the item has the fields its kind is written with; a known kind with fewer is refused.
    bool isComplete() const;
};

class StripboardPasteboard {
public:
    static QString scheduledDay(const QString& stripBoardUUID, const QString& dayUUID, qint64 row);
    // "ScheduledBanner" for a banner (strip type 2), "ScheduledStrip" otherwise.
    static QString scheduledStrip(const QString& stripBoardUUID, const QString& stripUUID,
                                  qint64 stripType, qint64 row);
    static QString receivedStrip(const QString& sourceStripBoardUUID, const QString& stripUUID,
                                 const QString& kind);
    // The palette's string for its object type (1 new day, 2 new banner, 3 new scene strip, 4 new
    // non-scene strip); the empty string for any other type.
    static QString paletteString(int objectType, const QString& stripBoardUUID);

    // The drag data of the strings, one line each; null for none.
    static QMimeData* mimeData(const QStringList& strings);
    // Whether the drag data can be read as strings.
    static bool containsStrings(const QMimeData* data);
    // The dragged strings, in order; empty lines are passed over.
    static QStringList strings(const QMimeData* data);
};

}  // namespace tarvo
