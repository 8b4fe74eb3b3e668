// A character type's new suffix carried into its characters' numbers: a number that holds a whole
// number within its letters becomes that number followed by the new suffix ("100X" and "100AX"
// become "100S"); a number of letters only, or none, stays as it is ("EXTRA").

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// "%lld%s" of the whole number that starts the text once its letters are trimmed from both ends,
// and the new suffix; the number itself when nothing is left, or what is left starts with no whole
// number ("#5": no number to keep).
QString characterNumberWithSuffix(const QString& number, const QString& newSuffix);

// When the suffix changed, renumbers the live characters of the type in the unit, each character
// whose number changes saved and announced after commit (CastChanges::characterChanged with its
// key). False when the unit is not whole.
bool carrySuffixIntoCharacterNumbers(Production& production, UnitOfWork& work,
                                     const QString& characterTypeUUID, const QString& oldSuffix,
                                     const QString& newSuffix);

}  // namespace kestrin
