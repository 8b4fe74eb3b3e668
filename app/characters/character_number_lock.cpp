// Locking and unlocking character numbers.

#include "app/characters/character_number_lock.h"

#include <QCoreApplication>
#include "app/characters/tr.h"

namespace tarvo {

QString CharacterNumberLock::menuTitle(bool locked) {
    return locked ? characters::Tr::tr("Unlock Character Numbers")
                  : characters::Tr::tr("Lock Character Numbers");
}

}  // namespace tarvo
