// The strip departments of an element and their strips' row values in one query.

#include "kestrin/breakdown/element_strip_departments.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"

#include <QHash>
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

namespace kestrin {

namespace {

// One row per live booking of the element in a live section and per live placement of the
// section's strip (one with none when it has none), in no order: sorting or grouping in SQLite
// would copy every wide row through a temporary B-tree, so each section's rows are met and ordered
// in memory. Each row carries its booking's and its placement's rowid.
const FinderText kStripDepartmentsOfElement(
    "SELECT d.StripDepartmentUUID, d.DepartmentUUID, d.StripUUID, s.StripUUID, s.Title, "
    "s.Description, s.PhaseUUID, s.IntExtUUID, s.DayNightUUID, s.StripType, "
    "s.UsingDefaultColorsFlag, s.StripColorRed, s.StripColorGreen, s.StripColorBlue, "
    "s.StripColorAlpha, s.BorderColorRed, s.BorderColorGreen, s.BorderColorBlue, "
    "s.BorderColorAlpha, s.TextColorRed, s.TextColorGreen, s.TextColorBlue, s.TextColorAlpha, "
    "e.Notes, e.rowid, p.StripBoardDayUUID, p.SortOrder, p.rowid FROM tblStripDepartmentElement "
    "e JOIN tblStripDepartment d ON d.StripDepartmentUUID = e.StripDepartmentUUID AND "
    "d.DeletedFlag = 0 LEFT JOIN tblStrip s ON s.StripUUID = d.StripUUID AND s.DeletedFlag = 0 "
    "LEFT JOIN tblStripBoardDayStrip p ON p.StripUUID = d.StripUUID AND p.DeletedFlag = 0 WHERE "
    "e.ElementUUID = ? AND e.DeletedFlag = 0");

std::array<qint64, 4> components(const Statement& row, int first) {
    return {row.columnInteger(first), row.columnInteger(first + 1), row.columnInteger(first + 2),
            row.columnInteger(first + 3)};
}

ElementStripValuesPtr stripValues(const Statement& row) {
    auto strip = std::make_shared<ElementStripValues>();
    strip->stripUUID = row.columnText(3);
    strip->title = row.columnText(4);
    strip->description = row.columnText(5);
    strip->phaseUUID = row.columnText(6);
    strip->intExtUUID = row.columnText(7);
    strip->dayNightUUID = row.columnText(8);
    strip->stripType = row.columnInteger(9);
    strip->usingDefaultColorsFlag = row.columnInteger(10);
    strip->stripColor = components(row, 11);
    strip->borderColor = components(row, 15);
    strip->textColor = components(row, 19);
    return strip;
}

}  // namespace

ElementStripValues elementStripValues(const Strip& strip) {
    ElementStripValues values;
    values.stripUUID = strip.stripUUID();
    values.title = strip.title();
    values.description = strip.description();
    values.phaseUUID = strip.phaseUUID();
    values.intExtUUID = strip.intExtUUID();
    values.dayNightUUID = strip.dayNightUUID();
    values.stripType = strip.stripType();
    values.usingDefaultColorsFlag = strip.usingDefaultColorsFlag();
    values.stripColor = {strip.stripColorRed(), strip.stripColorGreen(), strip.stripColorBlue(),
                         strip.stripColorAlpha()};
    values.borderColor = {strip.borderColorRed(), strip.borderColorGreen(), strip.borderColorBlue(),
                          strip.borderColorAlpha()};
    values.textColor = {strip.textColorRed(), strip.textColorGreen(), strip.textColorBlue(),
                        strip.textColorAlpha()};
    return values;
}

ElementStripDepartmentsPlaced placedElementStripDepartmentsForElementUUID(
    Production& production, const QString& elementUUID) {
    ElementStripDepartmentsPlaced read;
    std::vector<ElementStripDepartment>& sections = read.sections;
    // Of each section met: where it stands in `sections` and the rowid of the booking whose notes
    // it holds.
    QHash<QString, std::pair<std::size_t, qint64>> met;
    QHash<QString, ElementStripValuesPtr> strips;
    // Each live strip's placements by their rowids, met once for every booking of the strip.
    QHash<QString, std::vector<std::pair<qint64, StripDayPlacement>>> placements;
    forEachRowOfQuery(
        production, kStripDepartmentsOfElement, {elementUUID}, [&](const Statement& row) {
            const qint64 booking = row.columnInteger(24);
            const QString stripDepartmentUUID = row.columnText(0);
            const bool live = !row.columnText(3).isEmpty();
            if (live && !row.columnIsNull(27)) {
                placements[row.columnText(2)].push_back(
                    {row.columnInteger(27), {row.columnText(25), row.columnInteger(26)}});
            }
            const auto found = met.constFind(stripDepartmentUUID);
            if (found != met.cend()) {
                if (booking > found->second) {
                    sections[found->first].notes = row.columnText(23);
                    met[stripDepartmentUUID].second = booking;
                }
                return;
            }
            met.insert(stripDepartmentUUID, {sections.size(), booking});
            ElementStripDepartment section{stripDepartmentUUID, row.columnText(1),
                                           row.columnText(2), nullptr, row.columnText(23)};
            if (live) {
                auto& strip = strips[section.stripUUID];
                if (!strip) {
                    strip = stripValues(row);
                }
                section.strip = strip;
            }
            sections.push_back(std::move(section));
        });
    std::sort(sections.begin(), sections.end(), [](const auto& first, const auto& second) {
        return std::tie(first.departmentUUID, first.stripDepartmentUUID) <
               std::tie(second.departmentUUID, second.stripDepartmentUUID);
    });
    for (auto placed = placements.begin(); placed != placements.end(); ++placed) {
        auto& rows = placed.value();
        std::sort(rows.begin(), rows.end(),
                  [](const auto& first, const auto& second) { return first.first < second.first; });
        auto& ordered = read.placements[placed.key()];
        ordered.reserve(rows.size());
        qint64 previous = 0;
        for (auto& [rowid, placement] : rows) {
            if (ordered.empty() || rowid != previous) {
                ordered.push_back(std::move(placement));
                previous = rowid;
            }
        }
    }
    return read;
}

}  // namespace kestrin
