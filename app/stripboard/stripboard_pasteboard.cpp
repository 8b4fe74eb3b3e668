#include "app/stripboard/stripboard_pasteboard.h"

#include "app/common/drag_reorder.h"

#include <QMimeData>

namespace tarvo {

StripboardItem StripboardItem::parse(const QString& text) {
    StripboardItem item;
    item.fields = text.split(QLatin1Char(':'));
    return item;
}

bool StripboardItem::isComplete() const {
    const QString k = kind();
    if (k == kStripboardDay || k == kScheduledStrip || k == kScheduledBanner ||
        k == kReceivedStrip) {
        return fields.size() >= 4;
    }
    if (k == kNewStripBoardDay || k == kUnscheduledBanner || k == kUnscheduledStrip ||
        k == kStandardBanner) {
        return fields.size() >= 3;
    }
    return fields.size() >= 2;
}

QString StripboardPasteboard::scheduledDay(const QString& stripBoardUUID, const QString& dayUUID,
                                           qint64 row) {
    return QStringLiteral("StripboardDay:%1:%2:%3").arg(stripBoardUUID, dayUUID).arg(row);
}

QString StripboardPasteboard::scheduledStrip(const QString& stripBoardUUID,
                                             const QString& stripUUID, qint64 stripType,
                                             qint64 row) {
    const QString& kind =
        stripType == 2 ? StripboardItem::kScheduledBanner : StripboardItem::kScheduledStrip;
    return QStringLiteral("%1:%2:%3:%4").arg(kind, stripBoardUUID, stripUUID).arg(row);
}

QString StripboardPasteboard::receivedStrip(const QString& sourceStripBoardUUID,
                                            const QString& stripUUID, const QString& kind) {
    return QStringLiteral("ReceivedStrip:%1:%2:%3").arg(sourceStripBoardUUID, stripUUID, kind);
}

QString StripboardPasteboard::paletteString(int objectType, const QString& stripBoardUUID) {
    switch (objectType) {
        case 1:
            return QStringLiteral("StripBoardDay:%1:NewStripBoardDay").arg(stripBoardUUID);
        case 2:
            return QStringLiteral("UnscheduledStripBoardBanner:%1:NewEmptyStripBoardBanner")
                .arg(stripBoardUUID);
        case 3:
            return QStringLiteral("UnscheduledStripBoardStrip:%1:NewSceneBasedStrip")
                .arg(stripBoardUUID);
        case 4:
            return QStringLiteral("UnscheduledStripBoardStrip:%1:NewNonSceneBasedStrip")
                .arg(stripBoardUUID);
        default:
            return QString();
    }
}

QMimeData* StripboardPasteboard::mimeData(const QStringList& strings) {
    return newDragTextPayload(strings);
}

bool StripboardPasteboard::containsStrings(const QMimeData* data) {
    return data && data->hasText();
}

QStringList StripboardPasteboard::strings(const QMimeData* data) {
    return draggedTexts(data);
}

}  // namespace tarvo
