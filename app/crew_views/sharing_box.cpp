/*
 * Decides the sharing box in two steps. sharingBoxClicked either changes the status at once or
 * leaves it alone and names a question; sharingQuestionAnswered then turns the answer into a
 * removal option or a status change. Nothing is remembered between the calls, so the caller keeps
 * the question and the status and passes them back in.
 */
#include "app/crew_views/sharing_box.h"

#include "kestrin/crew/participant_record.h"

namespace tarvo {

// `status` changes only when the result is Applied, and `question` is written only when it is Ask;
// otherwise both keep the values they came in with.
EditorClick sharingBoxClicked(qint64& status, bool acceptedAsksRemoval, EditorQuestion& question) {
    switch (status) {
        case kestrin::kDataSharingNone:
            status = kestrin::kDataSharingInvitationPending;
            return EditorClick::Applied;
        case kestrin::kDataSharingInvitationPending:
            status = kestrin::kDataSharingNone;
            return EditorClick::Applied;
        // Takes back a re-invite mark. A revoked person whose IncludeAgain question got the first
        // answer is at ReinvitationPending, and the next click returns them to Revoked, not to
        // None.
        case kestrin::kDataSharingReinvitationPending:
            status = kestrin::kDataSharingRevoked;
            return EditorClick::Applied;
        case kestrin::kDataSharingInvited:
            question = EditorQuestion::CancelInvitation;
            return EditorClick::Ask;
        case kestrin::kDataSharingAccepted:
            if (!acceptedAsksRemoval) {
                return EditorClick::Ignored;
            }
            // From here an accepted person is handled exactly like one who is sharing.
            [[fallthrough]];
        case kestrin::kDataSharingSharing:
            question = EditorQuestion::RemoveSharing;
            return EditorClick::Ask;
        case kestrin::kDataSharingRevoked:
            question = EditorQuestion::IncludeAgain;
            return EditorClick::Ask;
        default:
            return EditorClick::Ignored;
    }
}

// An empty result means there is no option to send, which is not the same as no change: the first
// answer to IncludeAgain also returns none and shows only in `status`.
std::optional<QString> sharingQuestionAnswered(EditorQuestion question, AlertAnswer button,
                                               qint64& status) {
    switch (question) {
        case EditorQuestion::CancelInvitation:
            return button == AlertAnswer::First ? std::optional<QString>(QStringLiteral("0"))
                                                : std::nullopt;
        case EditorQuestion::RemoveSharing:
            if (button == AlertAnswer::First) {
                return QStringLiteral("6");
            }
            // Any answer besides the first two, a closed window included, sends nothing.
            return button == AlertAnswer::Second ? std::optional<QString>(QStringLiteral("7"))
                                                 : std::nullopt;
        case EditorQuestion::IncludeAgain:
            if (button == AlertAnswer::First) {
                status = kestrin::kDataSharingReinvitationPending;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace tarvo
