// Elements added to a breakdown in one action: chosen elements booked and typed names made into
// new elements, on a strip (for chosen characters, with a passage of script text), on a character
// or on a set (then on each strip that carries the character or set). Runs in the caller's unit of
// work; the notifications follow its commit.

#pragma once

#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element_script_part.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

struct ElementsToAdd {
    // The target: a strip; else a character; else a set.
    QString stripUUID;
    const ElementScriptPart* scriptPart = nullptr;  // unsaved; strip target only
    QString characterUUID;
    QString sceneLocationUUID;

    std::vector<QString> elementUUIDs;  // existing elements chosen
    QStringList newTitles;              // names of new elements (blank ones are skipped)
    QString description;                // of the new elements
    QString notes;                      // of the rows booked on strips
    std::vector<QString> departmentUUIDs;
    std::vector<QString> characterUUIDs;  // characters chosen on a strip target
    BookingStamps stamps;
};

// Books the chosen elements and makes the new ones. An existing element is tested against what
// the target and each section hold already, travels with its live linked elements on a strip,
// and the character's or set's rows it gains on strips are announced.
bool addElementsToBreakdown(Production& production, const ElementsToAdd& request, UnitOfWork& work);

}  // namespace kestrin
