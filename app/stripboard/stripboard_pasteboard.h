// What is dragged onto, off or within a stripboard: one item per dragged row, a kind and its
// fields. The drag data carries the items as their own type (StripboardPasteboard::kMimeType) and,
// for any other drop target, as text/plain, one line per item in the items' text form (the kind
// word and its fields joined by ":"); the relocation list keeps its entries in that text form.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace tarvo {

// One item, read from its text form by parse() and written back by text() (the only reader and
// writer of the form). Kind words are compared exactly: "StripboardDay" is an existing day
// dragged within its board, "StripBoardDay" a new day from the palette.
struct StripboardItem {
    enum class Kind {
        Other,              // a kind of another list (cover strips, strip fields): see word()
        ScheduledDay,       // "StripboardDay": board, day, row
        ScheduledStrip,     // "ScheduledStrip": board, strip, row
        ScheduledBanner,    // "ScheduledBanner": board, strip, row
        NewDay,             // "StripBoardDay": board, palette word
        UnscheduledBanner,  // "UnscheduledStripBoardBanner": board, strip or palette word
        UnscheduledStrip,   // "UnscheduledStripBoardStrip": board, strip or palette word
        StandardBanner,     // "StandardBanner": board, banner template
        ReceivedStrip,      // "ReceivedStrip": source board, strip, the kind it was dragged as
    };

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

    // The item of `kind` with its fields after the kind word.
    StripboardItem(Kind kind, const QStringList& fields);

    // A string without ":" is no item at all (the empty string of a palette without a type).
    static bool isItem(const QString& text) { return text.contains(QLatin1Char(':')); }
    static StripboardItem parse(const QString& text);
    // The text form: the kind word, then the fields, joined by ":".
    QString text() const;

    Kind kind() const { return m_kind; }
    // The kind word as written ("ScheduledStrip", "CoverStrip", ...).
    const QString& word() const { return m_word; }
    // Field 1: the stripboard the item belongs to.
    QString stripBoardUUID() const { return field(1); }
    // Field 2: the record (day, strip, banner template) or the palette's word.
    QString recordUUID() const { return field(2); }
    // Field 3 of a scheduled day, strip or banner: its row.
    qint64 row() const { return field(3).toLongLong(); }
    // Field 3 of a received strip: the kind word it was dragged off its source board as.
    QString receivedKind() const { return field(3); }
    // Field `index` counted with the kind word as 0, for kinds of other lists; empty past the end.
    QString field(int index) const;
    // How many fields the item has, the kind word counted.
    qsizetype fieldCount() const { return m_fields.size() + 1; }
    // Whether the item has the fields its kind is written with; a known kind with fewer is refused.
    bool isComplete() const;

private:
    friend class StripboardPasteboard;
    StripboardItem(const QString& word, const QStringList& fields);

    Kind m_kind = Kind::Other;
    QString m_word;
    QStringList m_fields;  // after the kind word
};

class StripboardPasteboard {
public:
    // The drag data type that carries the items themselves.
    static inline const QString kMimeType = QStringLiteral("application/x-tarvo-stripboard-items");

    static QString scheduledDay(const QString& stripBoardUUID, const QString& dayUUID, qint64 row);
    // "ScheduledBanner" for a banner (strip type 2), "ScheduledStrip" otherwise.
    static QString scheduledStrip(const QString& stripBoardUUID, const QString& stripUUID,
                                  qint64 stripType, qint64 row);
    static QString receivedStrip(const QString& sourceStripBoardUUID, const QString& stripUUID,
                                 const QString& kind);
    // The palette's string for its object type (1 new day, 2 new banner, 3 new scene strip, 4 new
    // non-scene strip); the empty string for any other type.
    static QString paletteString(int objectType, const QString& stripBoardUUID);
    // A boneyard row: an unscheduled strip or banner of the board, or a standard banner template.
    static QString unscheduledStrip(const QString& stripBoardUUID, const QString& stripUUID);
    static QString unscheduledBanner(const QString& stripBoardUUID, const QString& stripUUID);
    static QString standardBanner(const QString& stripBoardUUID, const QString& bannerUUID);

    // The drag data of the strings: the items as kMimeType and the strings as text/plain, one line
    // each; null for none.
    static QMimeData* mimeData(const QStringList& strings);
    // Whether the drag data can be read as strings (the items' own type, or text).
    static bool containsStrings(const QMimeData* data);
    // The dragged items, read from kMimeType, else from the text's lines; empty lines are passed
    // over.
    static QList<StripboardItem> items(const QMimeData* data);
    // The dragged items' text forms, in order.
    static QStringList strings(const QMimeData* data);
};

}  // namespace tarvo
