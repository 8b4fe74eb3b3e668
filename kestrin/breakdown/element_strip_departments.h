// The strip departments that hold an element with what the element's strip rows show of their
// strips, their dates and order, and the element's notes there, read without records: what the
// elements list shows under each department and on its strips tab for the selected element.

#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_ordering.h"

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

// A live strip as the element's tabs show, date and order it: its row values, the text of its
// scheduled date (scheduledDateForStripUUID's, "" without one) and its key in the phase, scheduled
// date and title order.
struct ScheduledElementStrip {
    ElementStripValues values;
    QString dateText;
    StripScheduleKey key;
};
using ScheduledElementStripPtr = std::shared_ptr<const ScheduledElementStrip>;

// A live strip department with a live row of the element; `strip` is null when its strip is gone.
// `notes` are those of the element's row in the section stored last (when it holds more than one).
struct ElementStripDepartment {
    QString stripDepartmentUUID;
    QString departmentUUID;
    QString stripUUID;
    ScheduledElementStripPtr strip;
    QString notes;
};

// The element's strip departments once each, ordered by their department's key (so each
// department's come together), then by their own, each strip made once for all its sections.
// What the sections and strips give is kept on the production while its file is not written and
// the day stays the same: a call then reads the element's bookings and only the sections and
// strips no call has read since, and gives a strip read before as the same object.
std::vector<ElementStripDepartment> scheduledElementStripDepartmentsForElementUUID(
    Production& production, const QString& elementUUID);

}  // namespace kestrin
