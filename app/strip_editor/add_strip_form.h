// The rules of the new-strip sheet of a scene, apart from its widgets: the title it proposes (the
// next part of the scene for the file owner), the time fields put into hours and minutes with
// their total, the eighths with their page text, the "Applies To" choices of a strip type, and the
// checks of Save.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace tarvo {

// The title of a new strip of the scene: for the file owner, "<number> pt<n+1>" when the scene has
// n main strips already (n of 1 or more), else the scene number.
QString proposedStripTitle(kestrin::Production& production, const kestrin::Scene& scene,
                           const kestrin::Participant& user);

// Minutes of an hours field and a minutes field, each read as its leading integer.
qint64 minutesOfFields(const QString& hours, const QString& minutes);
struct TimeFields {
    QString hours;
    QString minutes;
    bool operator==(const TimeFields&) const = default;
};
// The fields for a number of minutes: whole hours, and the minutes within the hour as two digits.
TimeFields timeFieldsForMinutes(qint64 minutes);
// The eighths field's leading integer and the page text of it.
TimeFields eighthsFields(const QString& eighthsText);

// The file owner and every schedule owner may apply a strip to everyone.
bool userMayApplyToEveryone(kestrin::Production& production, const kestrin::Participant& user);
// The "Applies To" choices of a strip type: "Everyone" (a new department without a key) first
// when the user may, then the type's departments by their sort order.
kestrin::RecordList<kestrin::Department> appliesToChoices(kestrin::Production& production,
                                                          const QString& departmentGroupUUID,
                                                          bool everyone);

enum class AddStripRefusal { None, Title, StripType, AppliesTo, Phase };
AddStripRefusal checkNewStrip(const QString& title, bool stripTypeChosen, bool appliesToChosen,
                              bool phaseChosen);

}  // namespace tarvo
