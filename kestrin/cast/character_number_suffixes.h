// A character type's new suffix carried into its characters' numbers: a number made of digits
// and the old suffix ("100X") takes the new one ("100S"); any other number ("EXTRA", "5A" while
// the old suffix is "") stays as it is.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// The number with the new suffix, or the number itself when it is not digits followed by the old
// suffix.
QString characterNumberWithSuffix(const QString& number, const QString& oldSuffix,
                                  const QString& newSuffix);

// Renumbers the live characters of the type in the unit, each character whose number changes
// saved and announced after commit (TRCharacterChangedNotification, its key in the user info).
// False when the unit is not whole.
bool carrySuffixIntoCharacterNumbers(Production& production, UnitOfWork& work,
                                     const QString& characterTypeUUID, const QString& oldSuffix,
                                     const QString& newSuffix);

}  // namespace kestrin
