// The crew colour code sheet's Save, for a production's code or one of the user's master codes:
// the title and both colours written into the code, which is saved, or (a new code, without a
// key) inserted after the last code of its list. Each is a unit of work of its own; a failed write
// leaves the code as the file holds it (a new one as it was before, without a key).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/master_call_sheet_crew_color_code.h"

#include <QString>

namespace kestrin {

// The colours as "r|g|b|a" texts.
struct CrewColorCodeValues {
    QString title;
    QString fillColor;
    QString textColor;
};

// A new code belongs to the production.
bool storeCallSheetCrewColorCode(Production& production, const CallSheetCrewColorCodePtr& code,
                                 const CrewColorCodeValues& values);
// A new master code belongs to the user `tarvoSystemUserUUID`.
bool storeMasterCallSheetCrewColorCode(MasterData& masterData,
                                       const MasterCallSheetCrewColorCodePtr& code,
                                       const QString& tarvoSystemUserUUID,
                                       const CrewColorCodeValues& values);

}  // namespace kestrin
