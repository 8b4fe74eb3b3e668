/*
 * Turns one approval record into the texts of its row and decides what the current user may do
 * with it. Both methods look records up in the production by UUID and keep no state, so a row has
 * to be filled again after the approval changes.
 */
#include "app/stripboard/strip_board_approval_row.h"

#include "app/stripboard/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboard::Tr;

// A participant the production doesn't find gives an empty name instead of an error.
QString nameOf(kestrin::Production& production, const QString& participantUUID) {
    const auto participant =
        kestrin::getRecordForUUID<kestrin::Participant>(production, participantUUID);
    return participant ? kestrin::fullName(*participant) : QString();
}

}  // namespace

StripBoardApprovalRowText StripBoardApprovalRow::fill(kestrin::Production& production,
                                                      const kestrin::StripBoardApproval& approval) {
    StripBoardApprovalRowText text;
    text.approverName = nameOf(production, approval.participantUUID());
    // The approver's UUID alone marks an approval as given. This branch returns early, so
    // approveShown keeps its default of false.
    if (!approval.approvedByUUID().isEmpty()) {
        text.approvedByName = nameOf(production, approval.approvedByUUID());
        text.approvedDate =
            kestrin::localizedShortDateTimeStringForDateTime(approval.approvedDateTime());
        // Any other method value leaves the method text empty.
        if (approval.approvalMethod() == 1) {
            text.approvedMethod = Tr::tr("Digital");
        } else if (approval.approvalMethod() == 2) {
            text.approvedMethod = Tr::tr("Manual");
        }
        return text;
    }
    const kestrin::ParticipantPtr user = production.currentUser();
    text.approveShown = user && (user->fileOwnerFlag() == 1 ||
                                 user->participantUUID() == approval.participantUUID());
    return text;
}

bool StripBoardApprovalRow::canManageStripBoard(kestrin::Production& production,
                                                const kestrin::StripBoardApproval& approval) {
    const kestrin::ParticipantPtr user = production.currentUser();
    if (!user) {
        return false;
    }
    // Tested before the board is looked up, so the file owner may manage even when the board
    // record isn't found.
    if (user->fileOwnerFlag() == 1) {
        return true;
    }
    const auto board =
        kestrin::getRecordForUUID<kestrin::StripBoard>(production, approval.stripBoardUUID());
    if (!board) {
        return false;
    }
    // One of the three roles in the board's unit is enough; the loop stops at the first the user
    // holds.
    for (const qint64 role : {qint64{1}, qint64{4}, qint64{2}}) {
        if (kestrin::participantUUIDHasRoleInUnitUUID(production, user->participantUUID(),
                                                      board->unitUUID(), role)) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvo
