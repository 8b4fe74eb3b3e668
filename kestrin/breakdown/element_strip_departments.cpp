// The strip departments of an element with their strips' row values, dates and keys, kept while
// the file is not written.

#include "kestrin/breakdown/element_strip_departments.h"

#include "kestrin/breakdown/strip_schedule_keys.h"
#include "kestrin/core/file_write_stamp.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

namespace kestrin {

namespace {

// The element's live bookings, in no order, each with its rowid: sorting in SQLite would copy
// every row through a temporary B-tree, so each section's bookings are met and ordered in memory.
const FinderText kBookingsOfElement(
    "SELECT StripDepartmentUUID, Notes, rowid FROM tblStripDepartmentElement WHERE ElementUUID = ? "
    "AND DeletedFlag = 0");

// The live sections of those named by a JSON array, with their departments and strips.
const FinderText kLiveNamedSections(
    "SELECT StripDepartmentUUID, DepartmentUUID, StripUUID FROM tblStripDepartment WHERE "
    "StripDepartmentUUID IN (SELECT value FROM json_each(?)) AND DeletedFlag = 0");

// One row per live strip named by a JSON array and per live placement of it (one with none when
// it has none), in no order, each placement with its rowid.
const FinderText kLiveNamedStripsPlaced(
    "SELECT s.StripUUID, s.Title, s.Description, s.PhaseUUID, s.IntExtUUID, s.DayNightUUID, "
    "s.StripType, s.UsingDefaultColorsFlag, s.StripColorRed, s.StripColorGreen, s.StripColorBlue, "
    "s.StripColorAlpha, s.BorderColorRed, s.BorderColorGreen, s.BorderColorBlue, "
    "s.BorderColorAlpha, s.TextColorRed, s.TextColorGreen, s.TextColorBlue, s.TextColorAlpha, "
    "p.StripBoardDayUUID, p.SortOrder, p.rowid FROM tblStrip s LEFT JOIN tblStripBoardDayStrip p "
    "ON p.StripUUID = s.StripUUID AND p.DeletedFlag = 0 WHERE s.StripUUID IN (SELECT value FROM "
    "json_each(?)) AND s.DeletedFlag = 0");

std::array<qint64, 4> components(const Statement& row, int first) {
    return {row.columnInteger(first), row.columnInteger(first + 1), row.columnInteger(first + 2),
            row.columnInteger(first + 3)};
}

std::shared_ptr<ElementStripValues> stripValues(const Statement& row) {
    auto strip = std::make_shared<ElementStripValues>();
    strip->stripUUID = row.columnText(0);
    strip->title = row.columnText(1);
    strip->description = row.columnText(2);
    strip->phaseUUID = row.columnText(3);
    strip->intExtUUID = row.columnText(4);
    strip->dayNightUUID = row.columnText(5);
    strip->stripType = row.columnInteger(6);
    strip->usingDefaultColorsFlag = row.columnInteger(7);
    strip->stripColor = components(row, 8);
    strip->borderColor = components(row, 12);
    strip->textColor = components(row, 16);
    return strip;
}

// The first four UTF-16 units of the text as one number, 0 for each past its end: two texts whose
// numbers differ compare as their numbers do.
quint64 leadingUnits(const QString& text) {
    quint64 units = 0;
    for (qsizetype index = 0; index < 4; ++index) {
        units = (units << 16) | (index < text.size() ? text[index].unicode() : 0u);
    }
    return units;
}

// A live section's department and strip, and the strip once read (null when it is gone).
struct SectionOf {
    QString departmentUUID;
    QString stripUUID;
    ScheduledElementStripPtr strip;
    bool stripRead = false;
};

// What the sections and strips read gave, while the file's write stamp and the day stay: a gone
// section has no value, a gone strip a null one. Each department's UUID is held once, shared by
// its sections.
struct ElementStripsMemo {
    FileWriteStamp stamp;
    QDate today;
    QHash<QString, std::optional<SectionOf>> sections;
    QHash<QString, ScheduledElementStripPtr> strips;
    QSet<QString> departments;
};

// Reads the sections named into the memo; false when the query failed.
bool keepSections(Production& production, ElementStripsMemo& memo, const QStringList& named) {
    const bool read = forEachRowOfQuery(
        production, kLiveNamedSections, {repository_detail::jsonArrayOfTexts(named)},
        [&memo](const Statement& row) {
            auto department = memo.departments.constFind(row.columnText(1));
            if (department == memo.departments.cend()) {
                department = memo.departments.insert(row.columnText(1));
            }
            memo.sections.insert(row.columnText(0),
                                 SectionOf{*department, row.columnText(2), nullptr, false});
        });
    for (const QString& section : named) {
        if (!memo.sections.contains(section)) {
            memo.sections.insert(section, std::nullopt);
        }
    }
    return read;
}

// Reads the strips named into the memo, with their dates and keys; false when the query failed.
bool keepStrips(Production& production, ElementStripsMemo& memo, const QStringList& named) {
    std::vector<ElementStripValuesPtr> values;
    QHash<QString, std::vector<std::pair<qint64, StripDayPlacement>>> byRowid;
    const bool read =
        forEachRowOfQuery(production, kLiveNamedStripsPlaced,
                          {repository_detail::jsonArrayOfTexts(named)}, [&](const Statement& row) {
                              const QString stripUUID = row.columnText(0);
                              auto placed = byRowid.find(stripUUID);
                              if (placed == byRowid.end()) {
                                  placed = byRowid.insert(stripUUID, {});
                                  values.push_back(stripValues(row));
                              }
                              if (!row.columnIsNull(22)) {
                                  placed->push_back({row.columnInteger(22),
                                                     {row.columnText(20), row.columnInteger(21)}});
                              }
                          });
    if (!read) {
        return false;
    }
    // Each strip's placements in the order they were stored.
    QHash<QString, std::vector<StripDayPlacement>> placements;
    QStringList live;
    for (const auto& strip : values) {
        live.append(strip->stripUUID);
        auto& rows = byRowid[strip->stripUUID];
        if (rows.empty()) {
            continue;
        }
        std::sort(rows.begin(), rows.end(),
                  [](const auto& first, const auto& second) { return first.first < second.first; });
        auto& ordered = placements[strip->stripUUID];
        ordered.reserve(rows.size());
        for (auto& row : rows) {
            ordered.push_back(std::move(row.second));
        }
    }
    const auto schedules = placedSchedulesOfPlacements(production, live, placements);
    const auto keys = stripScheduleKeys(production, values, schedules);
    for (const auto& strip : values) {
        memo.strips.insert(strip->stripUUID,
                           std::make_shared<const ScheduledElementStrip>(ScheduledElementStrip{
                               *strip,
                               schedules.value(strip->stripUUID).dateText,
                               keys.value(strip->stripUUID),
                           }));
    }
    for (const QString& stripUUID : named) {
        if (!memo.strips.contains(stripUUID)) {
            memo.strips.insert(stripUUID, nullptr);
        }
    }
    return true;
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

std::vector<ElementStripDepartment> scheduledElementStripDepartmentsForElementUUID(
    Production& production, const QString& elementUUID) {
    ElementStripsMemo& memo = production.memo<ElementStripsMemo>();
    const FileWriteStamp now = fileWriteStamp(production);
    const QDate today = QDate::currentDate();
    if (!(now == memo.stamp) || memo.today != today) {
        memo = ElementStripsMemo();
        memo.stamp = now;
        memo.today = today;
    }
    // The live bookings, with the sections no call has read.
    struct Booked {
        QString stripDepartmentUUID;
        QString notes;
        qint64 booking = 0;
        quint64 leading = 0;  // of the section's UUID
        std::optional<SectionOf>* section = nullptr;
    };
    std::vector<Booked> booked;
    QStringList unknownSections;
    QSet<QString> askedSections;
    const bool read =
        forEachRowOfQuery(production, kBookingsOfElement, {elementUUID}, [&](const Statement& row) {
            const QString section = row.columnText(0);
            const auto found = memo.sections.find(section);
            booked.push_back({section, row.columnText(1), row.columnInteger(2),
                              leadingUnits(section),
                              found == memo.sections.end() ? nullptr : &*found});
            if (found == memo.sections.end() && !askedSections.contains(section)) {
                askedSections.insert(section);
                unknownSections.append(section);
            }
        });
    if (!read || (!unknownSections.isEmpty() && !keepSections(production, memo, unknownSections))) {
        memo = ElementStripsMemo();
        return {};
    }
    if (!unknownSections.isEmpty()) {
        // The sections read moved those found before.
        for (Booked& booking : booked) {
            booking.section = &*memo.sections.find(booking.stripDepartmentUUID);
        }
    }
    // The live sections' strips no call has read.
    QStringList unknownStrips;
    QSet<QString> askedStrips;
    std::vector<Booked*> live;
    live.reserve(booked.size());
    for (Booked& booking : booked) {
        auto& section = *booking.section;
        if (!section) {
            continue;
        }
        live.push_back(&booking);
        if (!section->stripRead && !memo.strips.contains(section->stripUUID) &&
            !askedStrips.contains(section->stripUUID)) {
            askedStrips.insert(section->stripUUID);
            unknownStrips.append(section->stripUUID);
        }
    }
    if (!unknownStrips.isEmpty() && !keepStrips(production, memo, unknownStrips)) {
        memo = ElementStripsMemo();
        return {};
    }
    // By department and section; of a section's bookings the notes of the one stored last (the
    // highest rowid). The sections of one department share its UUID's text.
    std::sort(live.begin(), live.end(), [](const Booked* first, const Booked* second) {
        const QString& firstDepartment = (*first->section)->departmentUUID;
        const QString& secondDepartment = (*second->section)->departmentUUID;
        if (firstDepartment.constData() != secondDepartment.constData() &&
            firstDepartment != secondDepartment) {
            return firstDepartment < secondDepartment;
        }
        if (first->leading != second->leading) {
            return first->leading < second->leading;
        }
        return first->stripDepartmentUUID < second->stripDepartmentUUID;
    });
    std::vector<ElementStripDepartment> sections;
    sections.reserve(live.size());
    for (std::size_t index = 0; index < live.size();) {
        Booked* last = live[index];
        std::size_t next = index + 1;
        while (next < live.size() && live[next]->stripDepartmentUUID == last->stripDepartmentUUID) {
            if (live[next]->booking > last->booking) {
                last = live[next];
            }
            ++next;
        }
        SectionOf& section = **live[index]->section;
        if (!section.stripRead) {
            section.strip = memo.strips.value(section.stripUUID);
            section.stripRead = true;
        }
        sections.push_back({std::move(last->stripDepartmentUUID), section.departmentUUID,
                            section.stripUUID, section.strip, std::move(last->notes)});
        index = next;
    }
    return sections;
}

}  // namespace kestrin
