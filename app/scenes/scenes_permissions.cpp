// Menu rules and the update timer's interval.

#include "app/scenes/scenes_permissions.h"

#include "kestrin/crew/participant_invitations.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/episode_repository.h"

namespace tarvo {

ScenesMenuFacts scenesMenuFacts(kestrin::Production& production, bool sceneShown) {
    ScenesMenuFacts facts;
    facts.productionType = production.productionType();
    facts.published = !production.publishedDate().isEmpty();
    facts.sceneShown = sceneShown;
    const auto user = production.currentUser();
    // Without a user the production's own facts are still returned, but every flag and count stays
    // 0 or false, and with those values each item decided in scenesMenuItemEnabled comes out
    // disabled.
    if (!user) {
        return facts;
    }
    facts.fileOwnerFlag = user->fileOwnerFlag();
    facts.fileCreatorFlag = user->fileCreatorFlag();
    facts.scriptManagerFlag = user->scriptManagerFlag();
    facts.totalEpisodes = kestrin::totalEpisodes(production);
    facts.uninvitedParticipants = kestrin::anyUninvitedParticipants(production);
    facts.invitedNotAcceptedParticipants = kestrin::anyInvitedNotAcceptedParticipants(production);
    return facts;
}

std::optional<bool> scenesMenuItemEnabled(const QString& outlet, const ScenesMenuFacts& facts) {
    const auto is = [&outlet](const char* name) { return outlet == QLatin1String(name); };
    // A creator flag of 0 refuses, 1 needs a published production, and any other value passes
    // either way. So flag 1 on an unpublished production gives false, while flag 2 there gives
    // true.
    const bool creatorRule =
        facts.fileCreatorFlag != 0 && (facts.fileCreatorFlag != 1 || facts.published);
    if (is("menuNewEpisode")) {
        return facts.fileOwnerFlag == 1;
    }
    if (is("menuScenesForCommercial")) {
        return facts.fileOwnerFlag == 1 || facts.scriptManagerFlag == 1;
    }
    if (is("menuModifyScene")) {
        return facts.scriptManagerFlag == 1 && facts.sceneShown;
    }
    if (is("menuParticipantsCancelDataSharing") || is("mnuPResetForPublication")) {
        return creatorRule;
    }
    if (is("menuSendDataSharingInvitations")) {
        return facts.fileCreatorFlag != 0 &&
               (facts.uninvitedParticipants || facts.invitedNotAcceptedParticipants);
    }
    if (is("menuCheckForAcceptedInvitations")) {
        return facts.fileCreatorFlag != 0 && facts.invitedNotAcceptedParticipants;
    }
    if (is("mnuEDeleteEpisode")) {
        // The count must be above 1, so the item is off for the last episode that remains.
        return facts.productionType != 1 && facts.totalEpisodes > 1 && facts.fileOwnerFlag != 0;
    }
    // No answer is different from false: the caller then falls back on the document's own
    // validation of the item.
    return std::nullopt;
}

std::optional<int> updateTimerInterval(const QString& publishFrequency, bool published) {
    // Publication is tested first, so an unpublished production gets no interval even with a
    // frequency of "0", "1" or "2".
    if (!published) {
        return std::nullopt;
    }
    if (publishFrequency == QLatin1String("0")) {
        return 60;
    }
    if (publishFrequency == QLatin1String("1")) {
        return 600;
    }
    if (publishFrequency == QLatin1String("2")) {
        return 1800;
    }
    return std::nullopt;
}

}  // namespace tarvo
