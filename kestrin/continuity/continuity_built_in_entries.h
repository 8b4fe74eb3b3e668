// The built-in entries of the continuity pick lists and report definitions, as data: the master
// entries a continuity host writes into an empty master list, and what a project conversion names
// by key. Every entry has a fixed key, the same in every master file and in every production
// seeded from one.

#pragma once

#include <span>

namespace kestrin::continuity_data {

// A pick-list entry: key, title and sort order; the zone of a shot look type (0 elsewhere).
struct BuiltInPickListEntry {
    const char* key;
    const char* title;
    int sortOrder;
    int zone = 0;
};

// A report definition: every column but the owner and the style, which stay empty.
struct BuiltInReport {
    const char* key;
    const char* reportTitle;
    const char* userTitle;
    int section;
    int reportType;
    int sortOrder;
    int allowLayoutForReportType;
};

// A report group; its description and owner stay empty.
struct BuiltInReportGroup {
    const char* key;
    const char* title;
    int reportGroupType;
    int reportSection;
};

// A link of a group to a report definition, both named by key.
struct BuiltInReportGroupReport {
    const char* key;
    const char* groupKey;
    const char* reportKey;
};

// The pick lists that have built-in entries, each in sort order (ISO values, film stocks, colour
// temperatures, f/T-stops, camera modes and camera types have none).
std::span<const BuiltInPickListEntry> shutterAngleTypes();
std::span<const BuiltInPickListEntry> frameRateTypes();
std::span<const BuiltInPickListEntry> selectTypes();
// "Regular" and "Pick Up", under the keys the default take type settings name
// (kRegularTakeTypeUUID, kPickupTakeTypeUUID).
std::span<const BuiltInPickListEntry> takeTypes();
// Zone 1 each.
std::span<const BuiltInPickListEntry> shotLookTypes();

// The 52 report definitions, section by section.
std::span<const BuiltInReport> oskelarReports();
// The five report groups, in the order they are written.
std::span<const BuiltInReportGroup> oskelarReportGroups();
// The ten links, each group's after one another in the order of the groups.
std::span<const BuiltInReportGroupReport> oskelarReportGroupReports();

}  // namespace kestrin::continuity_data
