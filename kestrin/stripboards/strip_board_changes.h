// The typed change events of stripboards, one object per open production
// (production.changes<StripBoardChanges>()); emitted after commit by the unit of work that made
// the change, never on rollback. Each names the board by its key.

#pragma once

#include <QObject>
#include <QString>

namespace kestrin {

class StripBoardChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoStripBoardScheduleChangedNotification": strips or days of the board moved, were
    // placed or taken off. Schedules of the board read it again.
    void stripBoardScheduleChanged(const QString& stripBoardUUID);
    // "tarvoStripBoardDoneReceivingItemsNotification": the board took strips from the palette or
    // the boneyard (or deleted some); its boneyard removes the rows now on the board.
    void stripBoardDoneReceivingItems(const QString& stripBoardUUID);
    // "tarvoStripBoardDoneReceivingBannersNotification": the same for banners.
    void stripBoardDoneReceivingBanners(const QString& stripBoardUUID);
    // "tarvoStripBoardsChangedNotification": the board's own values (title, calendar, days, crew)
    // changed; no key when boards were added or went. Lists of boards and the stripboard
    // calendar show them again.
    void stripBoardsChanged(const QString& stripBoardUUID);
    // "tarvoStripBoardActiveChangedNotification": the board became active or inactive, or its
    // approvals changed; no key when boards were added or went.
    void stripBoardActiveChanged(const QString& stripBoardUUID);
    // "tarvoStripboardCopiedNotification": the stripboard window copied its board into this new
    // one; lists of boards are read again.
    void stripboardCopied(const QString& stripBoardUUID);
    // "tarvoStripBoardDoneReceivingStripNotification": a board scheduled a strip dragged from
    // another board; `receivedStrip` is "ReceivedStrip:<source board>:<strip>:<kind>", on which
    // the source board takes the strip off.
    void stripBoardDoneReceivingStrip(const QString& receivedStrip);
    // "tarvoAllCoverSetsDeletedNotification": the last cover set of the board's day was deleted.
    void allCoverSetsDeleted(const QString& stripBoardDayUUID);
    // Cover sets of the board's day were added or deleted; the day's schedule reads them again.
    void coverSetsChanged(const QString& stripBoardDayUUID);
};

}  // namespace kestrin
