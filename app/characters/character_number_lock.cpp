// Locking and unlocking character numbers.

#include "app/characters/character_number_lock.h"

#include <QCoreApplication>

namespace tarvo {

QString CharacterNumberLock::menuTitle(bool locked) {
    return locked ? QCoreApplication::translate("tarvo::CharacterNumberLock",
                                                "Unlock Character Numbers")
                  : QCoreApplication::translate("tarvo::CharacterNumberLock",
                                                "Lock Character Numbers");
}

}  // namespace tarvo
