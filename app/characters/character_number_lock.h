// Locking and unlocking every character number of a production: the setting that says the
// numbers are locked, each character's lock flag, and the title of the menu item that names the
// next action. The setting and the flags are written in one transaction.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace tarvo {

class CharacterNumberLock {
public:
    // Whether the production's setting says the numbers are locked ("Y"; a missing key is "").
    static bool isLocked(kestrin::Production& production);
    // Writes the setting ("Y" or "N") and every live character's NumberLockedFlag (1 or 0), all or
    // nothing. On failure the cached records read their stored values again; gives whether it was
    // written.
    static bool setLocked(kestrin::Production& production, bool locked);
    // The title of the menu item after the numbers were locked (or unlocked): the next action.
    static QString menuTitle(bool locked);
};

}  // namespace tarvo
