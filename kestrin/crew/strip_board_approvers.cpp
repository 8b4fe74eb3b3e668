/*
 * Looks up both approvers by key and leaves the ordering to sortParticipantByLastNameFirstName,
 * deciding by itself only when one of them is not found.
 */
#include "kestrin/crew/strip_board_approvers.h"

#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

namespace kestrin {

int sortByApproverName(Production& production, const StripBoardApproval& receiver,
                       const StripBoardApproval& other) {
    const auto receiverApprover =
        getRecordForUUID<Participant>(production, receiver.participantUUID());
    if (!receiverApprover) {
        return 0;
    }
    const auto otherApprover = getRecordForUUID<Participant>(production, other.participantUUID());
    if (!otherApprover) {
        // With no second name to compare, the flag alone decides: 1 gives -1, another value a tie.
        return receiverApprover->fileCreatorFlag() == 1 ? -1 : 0;
    }
    return sortParticipantByLastNameFirstName(*receiverApprover, *otherApprover);
}

}  // namespace kestrin
