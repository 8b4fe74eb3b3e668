/*
 * Sets a line's edited values inside a lambda and leaves the write to writeRecordChangeAlone,
 * whose result is returned as it is. The four functions differ only in the record type and the
 * fields they set.
 */
#include "kestrin/callsheet/additional_crew_line_writes.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool storeAdditionalCrew(Production& production, const AdditionalCrewPtr& line,
                         const QString& departmentParticipantTitleUUID, qint64 quantity) {
    // The setters belong inside the lambda: values set on the line before the call would be
    // outside the change that a failed write takes back.
    return writeRecordChangeAlone(production, line, [&](AdditionalCrew& record) {
        record.setDepartmentParticipantTitleUUID(departmentParticipantTitleUUID);
        record.setQuantity(quantity);
    });
}

bool storeStripDepartmentAdditionalCrew(Production& production,
                                        const StripDepartmentAdditionalCrewPtr& line,
                                        const QString& departmentParticipantTitleUUID,
                                        qint64 quantity) {
    return writeRecordChangeAlone(production, line, [&](StripDepartmentAdditionalCrew& record) {
        record.setDepartmentParticipantTitleUUID(departmentParticipantTitleUUID);
        record.setQuantity(quantity);
    });
}

bool storeStripDepartmentSpecialEquipment(Production& production,
                                          const StripDepartmentSpecialEquipmentPtr& line,
                                          const QString& specialEquipmentUUID, qint64 quantity) {
    return writeRecordChangeAlone(production, line, [&](StripDepartmentSpecialEquipment& record) {
        record.setSpecialEquipmentUUID(specialEquipmentUUID);
        record.setQuantity(quantity);
    });
}

bool storeScheduledDepartmentAdditionalCrew(Production& production,
                                            const ScheduledDepartmentAdditionalCrewPtr& line,
                                            const QString& departmentParticipantTitleUUID,
                                            qint64 quantity, bool overridden) {
    return writeRecordChangeAlone(production, line, [&](ScheduledDepartmentAdditionalCrew& record) {
        record.setDepartmentParticipantTitleUUID(departmentParticipantTitleUUID);
        record.setQuantity(quantity);
        // The maximum follows the number whatever it was before: a quantity of 3 stores 3 in both
        // fields.
        record.setMaximumQuantity(quantity);
        // The flag is only raised here. Passing false leaves it as it stands, so a line that
        // already holds 1 stays an override.
        if (overridden) {
            record.setCallSheetOverrideFlag(1);
        }
    });
}

}  // namespace kestrin
