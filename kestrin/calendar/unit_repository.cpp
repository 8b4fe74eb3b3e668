#include "kestrin/calendar/unit_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/unit.h"

namespace kestrin {

QString mainUnitUUID(Production& production) {
    RetainedRecords<Unit> units(production);
    units.retainAll();
    QString mainUnit;
    for (const auto& unit : units) {
        if (unit->mainUnitFlag() == 1) {
            mainUnit = unit->unitUUID();
        }
    }
    return mainUnit;
}

}  // namespace kestrin
