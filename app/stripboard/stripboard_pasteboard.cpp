/*
 * Writes and reads the items dragged around a stripboard. The builder functions turn a kind and
 * its fields into the text form, mimeData packs a list of such texts into drag data, and items
 * unpacks them, preferring the stripboard's own format over plain text. StripboardItem sits in the
 * middle: parse and text convert between the text form and a word with its fields, and the kind is
 * looked up from the word in one table. Unknown words are kept as they are, so items of other
 * lists survive the trip.
 */
#include "app/stripboard/stripboard_pasteboard.h"

#include "app/common/drag_reorder.h"
#include "kestrin/strips/strip_repository.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <array>
#include <utility>

namespace tarvo {

namespace {

using Kind = StripboardItem::Kind;

// The kind words of the kinds the stripboard knows.
const std::array<std::pair<Kind, const QString*>, 8> kKindWords{{
    {Kind::ScheduledDay, &StripboardItem::kStripboardDay},
    {Kind::ScheduledStrip, &StripboardItem::kScheduledStrip},
    {Kind::ScheduledBanner, &StripboardItem::kScheduledBanner},
    {Kind::NewDay, &StripboardItem::kNewStripBoardDay},
    {Kind::UnscheduledBanner, &StripboardItem::kUnscheduledBanner},
    {Kind::UnscheduledStrip, &StripboardItem::kUnscheduledStrip},
    {Kind::StandardBanner, &StripboardItem::kStandardBanner},
    {Kind::ReceivedStrip, &StripboardItem::kReceivedStrip},
}};

// Other has no entry in the table, so an item built from that kind gets a null word.
QString wordOfKind(Kind kind) {
    for (const auto& [known, word] : kKindWords) {
        if (known == kind) {
            return *word;
        }
    }
    return QString();
}

// The comparison is case-sensitive, which matters here: "StripboardDay" and "StripBoardDay" are
// two different kinds.
Kind kindOfWord(const QString& word) {
    for (const auto& [kind, known] : kKindWords) {
        if (*known == word) {
            return kind;
        }
    }
    return Kind::Other;
}

}  // namespace

StripboardItem::StripboardItem(Kind kind, const QStringList& fields)
    : m_kind(kind), m_word(wordOfKind(kind)), m_fields(fields) {}

// The word is stored as given even when its kind comes out as Other, so text() can write it back
// unchanged.
StripboardItem::StripboardItem(const QString& word, const QStringList& fields)
    : m_kind(kindOfWord(word)), m_word(word), m_fields(fields) {}

// Nothing is escaped, so a field must not contain ":" itself. "ScheduledStrip:B:S:4" gives the
// word and the fields B, S, 4.
StripboardItem StripboardItem::parse(const QString& text) {
    QStringList fields = text.split(QLatin1Char(':'));
    // Splitting yields at least one part even for an empty text, so there is a first part to take.
    const QString word = fields.takeFirst();
    return StripboardItem(word, fields);
}

QString StripboardItem::text() const {
    // An item without fields is written without a colon, so "X" comes back as "X", while "X:"
    // holds one empty field and comes back as "X:".
    return m_fields.isEmpty() ? m_word
                              : m_word + QLatin1Char(':') + m_fields.join(QLatin1Char(':'));
}

QString StripboardItem::field(int index) const {
    if (index == 0) {
        return m_word;
    }
    // Field 1 is the first entry of m_fields, because the kind word is kept apart from them.
    // `index` must not be negative.
    return index - 1 < m_fields.size() ? m_fields[index - 1] : QString();
}

// A caller that reads row() should ask this first: a missing row field reads as empty and turns
// into row 0, which looks like a real row.
bool StripboardItem::isComplete() const {
    const qsizetype count = fieldCount();
    switch (m_kind) {
        case Kind::ScheduledDay:
        case Kind::ScheduledStrip:
        case Kind::ScheduledBanner:
        case Kind::ReceivedStrip:
            // The count includes the kind word: "ScheduledDay" kinds need board, record and row
            // after it, so 4. Further fields are accepted.
            return count >= 4;
        case Kind::NewDay:
        case Kind::UnscheduledBanner:
        case Kind::UnscheduledStrip:
        case Kind::StandardBanner:
            return count >= 3;
        case Kind::Other:
            break;
    }
    return count >= 2;
}

QString StripboardPasteboard::scheduledDay(const QString& stripBoardUUID, const QString& dayUUID,
                                           qint64 row) {
    return StripboardItem(Kind::ScheduledDay, {stripBoardUUID, dayUUID, QString::number(row)})
        .text();
}

QString StripboardPasteboard::scheduledStrip(const QString& stripBoardUUID,
                                             const QString& stripUUID, qint64 stripType,
                                             qint64 row) {
    const Kind kind =
        stripType == kestrin::kBannerStrip ? Kind::ScheduledBanner : Kind::ScheduledStrip;
    return StripboardItem(kind, {stripBoardUUID, stripUUID, QString::number(row)}).text();
}

QString StripboardPasteboard::receivedStrip(const QString& sourceStripBoardUUID,
                                            const QString& stripUUID, const QString& kind) {
    return StripboardItem(Kind::ReceivedStrip, {sourceStripBoardUUID, stripUUID, kind}).text();
}

QString StripboardPasteboard::paletteString(int objectType, const QString& stripBoardUUID) {
    // Palette entries have no record yet, so a fixed word stands where the record's id would be;
    // type 1 gives "StripBoardDay:<board>:NewStripBoardDay".
    switch (objectType) {
        case 1:
            return StripboardItem(Kind::NewDay, {stripBoardUUID, StripboardItem::kNewDayWord})
                .text();
        case 2:
            return unscheduledBanner(stripBoardUUID, StripboardItem::kNewEmptyBannerWord);
        case 3:
            return unscheduledStrip(stripBoardUUID, StripboardItem::kNewSceneStripWord);
        case 4:
            return unscheduledStrip(stripBoardUUID, StripboardItem::kNewNonSceneStripWord);
        default:
            return QString();
    }
}

QString StripboardPasteboard::unscheduledStrip(const QString& stripBoardUUID,
                                               const QString& stripUUID) {
    return StripboardItem(Kind::UnscheduledStrip, {stripBoardUUID, stripUUID}).text();
}

QString StripboardPasteboard::unscheduledBanner(const QString& stripBoardUUID,
                                                const QString& stripUUID) {
    return StripboardItem(Kind::UnscheduledBanner, {stripBoardUUID, stripUUID}).text();
}

QString StripboardPasteboard::standardBanner(const QString& stripBoardUUID,
                                             const QString& bannerUUID) {
    return StripboardItem(Kind::StandardBanner, {stripBoardUUID, bannerUUID}).text();
}

QMimeData* StripboardPasteboard::mimeData(const QStringList& strings) {
    QMimeData* data = newDragTextPayload(strings);
    if (!data) {
        return nullptr;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that writer and reader agree on the encoding whichever Qt 6
    // release each runs with; items() must set the same one.
    out.setVersion(QDataStream::Qt_6_0);
    // No item count is written, so the reader goes on until the bytes end. Empty strings, such as
    // paletteString gives for an unknown type, add nothing.
    for (const QString& text : strings) {
        if (!text.isEmpty()) {
            const StripboardItem item = StripboardItem::parse(text);
            out << item.m_word << item.m_fields;
        }
    }
    data->setData(kMimeType, bytes);
    return data;
}

bool StripboardPasteboard::containsStrings(const QMimeData* data) {
    return data && (data->hasFormat(kMimeType) || data->hasText());
}

QList<StripboardItem> StripboardPasteboard::items(const QMimeData* data) {
    QList<StripboardItem> items;
    // Once the own format is present the text is not consulted, even if no item can be read from
    // the bytes.
    if (data && data->hasFormat(kMimeType)) {
        QDataStream in(data->data(kMimeType));
        in.setVersion(QDataStream::Qt_6_0);
        while (!in.atEnd()) {
            QString word;
            QStringList fields;
            in >> word >> fields;
            // A cut-off or damaged entry ends the reading; the items read before it are kept.
            if (in.status() != QDataStream::Ok) {
                break;
            }
            items.append(StripboardItem(word, fields));
        }
        return items;
    }
    for (const QString& text : draggedTexts(data)) {
        items.append(StripboardItem::parse(text));
    }
    return items;
}

// Going through items() makes both drag formats come out in the same text form.
QStringList StripboardPasteboard::strings(const QMimeData* data) {
    QStringList strings;
    for (const StripboardItem& item : items(data)) {
        strings.append(item.text());
    }
    return strings;
}

}  // namespace tarvo
