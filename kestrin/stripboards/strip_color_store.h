// A chosen colour of the strips of one INT/EXT and DAY/NIGHT pair: fill, border or text, in the
// production or in the user's master file. The pair's record is inserted when it has none, then
// the colour's 0 to 255 components are stored, in the caller's unit of work; a production's change
// is announced once the unit commits.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QColor>
#include <QString>

namespace kestrin {

enum class StripColorPart { Background, Border, Text };

bool storeStripColor(Production& production, StripColorPart part, const QString& intExtUUID,
                     const QString& dayNightUUID, const QColor& color, UnitOfWork& work);
bool storeMasterStripColor(MasterData& masterData, StripColorPart part,
                           const QString& masterIntExtUUID, const QString& masterDayNightUUID,
                           const QColor& color, UnitOfWork& work);

}  // namespace kestrin
