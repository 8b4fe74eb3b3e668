// What the current user of a production may do in the scenes window, apart from the widgets: the
// menu items the window enables, and the interval of the update timer of a published production.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <optional>

namespace tarvo {

// The facts the menu rules read.
struct ScenesMenuFacts {
    qint64 fileOwnerFlag = 0;
    qint64 fileCreatorFlag = 0;
    qint64 scriptManagerFlag = 0;
    qint64 productionType = 0;
    bool published = false;
    bool sceneShown = false;
    qint64 totalEpisodes = 0;
    bool uninvitedParticipants = false;
    bool invitedNotAcceptedParticipants = false;
};

// The facts of the production's current user (nothing set without one).
ScenesMenuFacts scenesMenuFacts(kestrin::Production& production, bool sceneShown);
// Whether the window enables the item of the outlet; none for an item the window does not decide.
std::optional<bool> scenesMenuItemEnabled(const QString& outlet, const ScenesMenuFacts& facts);
// The update timer's interval in seconds for the master publish frequency ("0" 60, "1" 600, "2"
// 1800); none without a timer (an unpublished production, any other value).
std::optional<int> updateTimerInterval(const QString& publishFrequency, bool published);

}  // namespace tarvo
