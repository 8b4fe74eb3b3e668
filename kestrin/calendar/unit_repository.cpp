#include "kestrin/calendar/unit_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/unit.h"

namespace kestrin {

QString mainUnitUUID(Production& production) {
    RecordList<Unit> units;
    retainRecordsAll(production, units);
    QString mainUnit;
    for (const auto& unit : units) {
        if (unit->mainUnitFlag() == 1) {
            mainUnit = unit->unitUUID();
        }
    }
    releaseRecords(production, units, false);
    return mainUnit;
}

}  // namespace kestrin
