// The strip departments that hold an element with what the element's strip rows show of their
// strips and the element's notes there, read in one query without records: what the elements list
// shows under each department and on its strips tab for the selected element.

#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_schedule_dates.h"

namespace kestrin {

// What a row shows of a strip and what orders it.
struct ElementStripValues {
    QString stripUUID;
    QString title;
    QString description;
    QString phaseUUID;
    QString intExtUUID;
    QString dayNightUUID;
    qint64 stripType = 0;
    qint64 usingDefaultColorsFlag = 0;
    // Red, green, blue and alpha of the strip, its border and its text.
    std::array<qint64, 4> stripColor{};
    std::array<qint64, 4> borderColor{};
    std::array<qint64, 4> textColor{};

    bool operator==(const ElementStripValues&) const = default;
};
using ElementStripValuesPtr = std::shared_ptr<const ElementStripValues>;
// The values of a strip record as it is held.
ElementStripValues elementStripValues(const Strip& strip);

// A live strip department with a live row of the element; `strip` is null when its strip is gone.
// `notes` are those of the element's row in the section stored last (when it holds more than one).
struct ElementStripDepartment {
    QString stripDepartmentUUID;
    QString departmentUUID;
    QString stripUUID;
    ElementStripValuesPtr strip;
    QString notes;
};

// The element's strip departments once each, ordered by their department's key (so each
// department's come together), then by their own, each strip's values made once for all its
// sections; with the live placements of the sections' live strips (each strip's in the order they
// were stored), read in the same query: what the strips' schedules are made of.
struct ElementStripDepartmentsPlaced {
    std::vector<ElementStripDepartment> sections;
    QHash<QString, std::vector<StripDayPlacement>> placements;
};
ElementStripDepartmentsPlaced placedElementStripDepartmentsForElementUUID(
    Production& production, const QString& elementUUID);

}  // namespace kestrin
