// The typed change events of the call sheets, one object per open production
// (production.changes<CallSheetChanges>()); emitted after commit by the call-sheet operations,
// each with the key of the shoot day whose call sheet changed, never on rollback.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class CallSheetChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoCallSheetDayCopiedNotification": parts of another day's call sheet were copied into
    // the day.
    void callSheetDayCopied(const QString& stripBoardDayUUID);
    // "tarvoCallSheetAttachmentsChangedNotification": a file was attached to the day's call
    // sheet, or a call-sheet attachment link removed.
    void callSheetAttachmentsChanged(const QString& stripBoardDayUUID);
    // "tarvoStripBoardDayCallTimesChanged": the day's crew call or shooting call changed.
    void stripBoardDayCallTimesChanged(const QString& stripBoardDayUUID);
    // "tarvoStripBoardDayRehearsalTimeChanged": the day's rehearsal time was stored (also when
    // it did not change).
    void stripBoardDayRehearsalTimeChanged(const QString& stripBoardDayUUID);
    // A text of one of the day's call-sheet versions (its name, notes or colour) was stored.
    void callSheetVersionTextChanged(const QString& stripBoardDayUUID);
};

}  // namespace kestrin
