// The title of the menu item that locks or unlocks every character number (the writing is
// kestrin::setCharacterNumbersLocked's).

#pragma once

#include <QString>

namespace tarvo {

class CharacterNumberLock {
public:
    // The title of the menu item after the numbers were locked (or unlocked): the next action.
    static QString menuTitle(bool locked);
};

}  // namespace tarvo
