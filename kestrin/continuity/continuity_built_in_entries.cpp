// The built-in continuity entries with their fixed keys.

#include "kestrin/continuity/continuity_built_in_entries.h"

#include "kestrin/settings/production_setting_keys.h"

namespace kestrin::continuity_data {

namespace {

// Titles are text, not numbers: ramp stands beside 180. The rows leave out the zone, which then
// takes its default of 0. A camera setting names its entry by key, so changing a key here would
// leave settings that hold the old one without a match in a newly written list, and the pick-list
// sort would put their rows after those whose entry is found.
const BuiltInPickListEntry kShutterAngleTypes[] = {
    {"OSKELAR0-0000-0060-94c3-4d5f896b19e9", "180", 1},
    {"OSKELAR0-0000-0061-94c3-4d5f896b19e9", "90", 2},
    {"OSKELAR0-0000-0062-94c3-4d5f896b19e9", "45", 3},
    {"OSKELAR0-0000-0063-94c3-4d5f896b19e9", "ramp", 4},
};

// The sort order is a place in the list, not a speed: 30 fps has 3 and 24 fps has 5, so with these
// values a sort by frame rate puts 30 fps rows first. The titles have no common format either, as
// some end in fps, one in df and 23.976 in neither.
const BuiltInPickListEntry kFrameRateTypes[] = {
    {"OSKELAR0-0000-0095-94c3-4d5f896b19e9", "23.976", 1},
    {"OSKELAR0-0000-0096-94c3-4d5f896b19e9", "23.97 df", 2},
    {"OSKELAR0-0000-0097-94c3-4d5f896b19e9", "30 fps", 3},
    {"OSKELAR0-0000-0098-94c3-4d5f896b19e9", "25 fps", 4},
    {"OSKELAR0-0000-0099-94c3-4d5f896b19e9", "24 fps", 5},
};

// Sorting clip rows by select type follows these numbers: an NG clip, at 3, comes before an OK
// clip, at 4, and a clip that names no select type comes after both.
const BuiltInPickListEntry kSelectTypes[] = {
    {"OSKELAR0-0000-0050-94c3-4d5f896b19e9", "BSF", 1},
    {"OSKELAR0-0000-0051-94c3-4d5f896b19e9", "FAV", 2},
    {"OSKELAR0-0000-0052-94c3-4d5f896b19e9", "NG", 3},
    {"OSKELAR0-0000-0053-94c3-4d5f896b19e9", "OK", 4},
};

// The keys are the settings' own constants, so the default take type settings and these entries
// cannot drift apart. A literal here would still compile, but a default could then name a take
// type the list does not have.
const BuiltInPickListEntry kTakeTypes[] = {
    {kRegularTakeTypeUUID, "Regular", 1},
    {kPickupTakeTypeUUID, "Pick Up", 2},
};

// The fourth value is the zone and has to be written in every row: left out, it would silently
// become 0. With these sort orders, rows sorted by shot look run from xwide to xecu, for example
// wide (2) before cu (9).
const BuiltInPickListEntry kShotLookTypes[] = {
    {"OSKELAR0-0000-0080-94c3-4d5f896b19e9", "xwide", 1, 1},
    {"OSKELAR0-0000-0081-94c3-4d5f896b19e9", "wide", 2, 1},
    {"OSKELAR0-0000-0082-94c3-4d5f896b19e9", "xlong", 3, 1},
    {"OSKELAR0-0000-0083-94c3-4d5f896b19e9", "long", 4, 1},
    {"OSKELAR0-0000-0084-94c3-4d5f896b19e9", "full", 5, 1},
    {"OSKELAR0-0000-0085-94c3-4d5f896b19e9", "cowboy", 6, 1},
    {"OSKELAR0-0000-0086-94c3-4d5f896b19e9", "med", 7, 1},
    {"OSKELAR0-0000-0087-94c3-4d5f896b19e9", "mcu", 8, 1},
    {"OSKELAR0-0000-0088-94c3-4d5f896b19e9", "cu", 9, 1},
    {"OSKELAR0-0000-0089-94c3-4d5f896b19e9", "head cu", 10, 1},
    {"OSKELAR0-0000-0090-94c3-4d5f896b19e9", "ecu", 11, 1},
    {"OSKELAR0-0000-0091-94c3-4d5f896b19e9", "xecu", 12, 1},
};

// Key, report title, user title, section, report type, sort order, layout class.
const BuiltInReport kOskelarReports[] = {
    {"OSKELAR0-0000-0110-94c3-4d5f896b19e9", "Short Form Breakdown", "Short Form Breakdown", 1, 2,
     1, 1},
    {"OSKELAR0-0000-0111-94c3-4d5f896b19e9", "Long Form Breakdown", "Long Form Breakdown", 1, 2, 2,
     1},
    {"OSKELAR0-0000-0112-94c3-4d5f896b19e9", "Breakdown Questions", "Breakdown Questions", 1, 2, 3,
     0},
    {"OSKELAR0-0000-0113-94c3-4d5f896b19e9", "Characters Breakdown", "Characters Breakdown", 1, 2,
     4, 0},
    {"OSKELAR0-0000-0114-94c3-4d5f896b19e9", "Departmental Breakdown", "Departmental Breakdown", 1,
     2, 5, 0},
    {"OSKELAR0-0000-0214-94c3-4d5f896b19e9", "Facing and Lined for Scene",
     "Facing and Lined Script", 1, 2, 6, 2},
    {"OSKELAR0-0000-0215-94c3-4d5f896b19e9", "Script for Scene", "Script", 1, 2, 7, 0},
    {"OSKELAR0-0000-0216-94c3-4d5f896b19e9", "Editor's Log for Scene", "Editor's Log", 1, 2, 8, 2},
    {"OSKELAR0-0000-0217-94c3-4d5f896b19e9", "Coverage for Scene", "Coverage", 1, 2, 9, 0},
    {"OSKELAR0-0000-0103-94c3-4d5f896b19e9", "Short Form Breakdown", "Short Form Breakdown", 1, 3,
     1, 0},
    {"OSKELAR0-0000-0104-94c3-4d5f896b19e9", "Long Form Breakdown", "Long Form Breakdown", 1, 3, 2,
     0},
    {"OSKELAR0-0000-0100-94c3-4d5f896b19e9", "First Shot Notification", "First Shot", 2, 1, 1, 0},
    {"OSKELAR0-0000-0101-94c3-4d5f896b19e9", "First Shot After Lunch Notification",
     "First Shot After Lunch", 2, 1, 2, 0},
    {"OSKELAR0-0000-0102-94c3-4d5f896b19e9", "Camera Wrap Notification", "Camera Wrap", 2, 1, 3, 0},
    {"OSKELAR0-0000-0115-94c3-4d5f896b19e9", "Partial Progress Report", "Partial Progress Report",
     2, 2, 1, 0},
    {"OSKELAR0-0000-0116-94c3-4d5f896b19e9", "Progress Report", "Progress Report", 2, 2, 2, 0},
    {"OSKELAR0-0000-0117-94c3-4d5f896b19e9", "Editor Log - Order Shot", "Editor Log", 2, 2, 3, 2},
    {"OSKELAR0-0000-0118-94c3-4d5f896b19e9", "Editor Log - Camera Roll", "Editor Log", 2, 2, 4, 2},
    {"OSKELAR0-0000-0119-94c3-4d5f896b19e9", "Editor Log Red - Order Shot", "Editor Log Red", 2, 2,
     5, 2},
    {"OSKELAR0-0000-0120-94c3-4d5f896b19e9", "Editor Log Red - Camera Roll", "Editor Log Red", 2, 2,
     6, 2},
    {"OSKELAR0-0000-0121-94c3-4d5f896b19e9", "Detailed Editor Log", "Detailed Editor Log", 2, 2, 7,
     2},
    {"OSKELAR0-0000-0122-94c3-4d5f896b19e9", "Editor's Report", "Editor's Report", 2, 2, 8, 0},
    {"OSKELAR0-0000-0123-94c3-4d5f896b19e9", "TC Log - Order Shot", "TC Log - Order Shot", 2, 2, 9,
     2},
    {"OSKELAR0-0000-0124-94c3-4d5f896b19e9", "TC Log - Camera Roll", "TC Log - Camera Roll", 2, 2,
     10, 2},
    {"OSKELAR0-0000-0125-94c3-4d5f896b19e9", "TC Log w/Photos - Order Shot",
     "TC Log w/Photos - Order Shot", 2, 2, 11, 2},
    {"OSKELAR0-0000-0126-94c3-4d5f896b19e9", "TC Log w/Photos - Camera Roll",
     "TC Log w/Photos - Camera Roll", 2, 2, 12, 2},
    {"OSKELAR0-0000-0127-94c3-4d5f896b19e9", "Facing and Lined Script", "Facing and Lined Script",
     2, 2, 13, 2},
    {"OSKELAR0-0000-0128-94c3-4d5f896b19e9", "Facing Pages", "Facing Pages", 2, 2, 14, 2},
    {"OSKELAR0-0000-0129-94c3-4d5f896b19e9", "Lined Script", "Lined Script", 2, 2, 15, 0},
    {"OSKELAR0-0000-0130-94c3-4d5f896b19e9", "Photo Coverage", "Photo Coverage", 2, 2, 16, 0},
    {"OSKELAR0-0000-0131-94c3-4d5f896b19e9", "VFX Shots", "VFX Shots", 2, 2, 17, 2},
    {"OSKELAR0-0000-0105-94c3-4d5f896b19e9", "Clip Bin File", "Clip Bin File", 2, 3, 3, 0},
    {"OSKELAR0-0000-0106-94c3-4d5f896b19e9", "Editor Log", "Editor Log", 2, 3, 4, 0},
    {"OSKELAR0-0000-0107-94c3-4d5f896b19e9", "SIM Metabanq XML", "SIM Metabanq XML", 2, 3, 5, 0},
    {"OSKELAR0-0000-0108-94c3-4d5f896b19e9", "Technicolor XML", "Technicolor XML", 2, 3, 6, 0},
    {"OSKELAR0-0000-0109-94c3-4d5f896b19e9", "5th Kind XML", "5th Kind XML", 2, 3, 7, 0},
    {"OSKELAR0-0000-0137-94c3-4d5f896b19e9", "Owed Scenes", "Owed Scenes", 3, 2, 1, 1},
    {"OSKELAR0-0000-0138-94c3-4d5f896b19e9", "Checked Owed Scenes", "Checked Owed Scenes", 3, 2, 2,
     1},
    {"OSKELAR0-0000-0136-94c3-4d5f896b19e9", "Character Owed Scenes", "Character Owed Scenes", 3, 2,
     3, 1},
    {"OSKELAR0-0000-0139-94c3-4d5f896b19e9", "Final Facing and Lined Script",
     "Final Facing and Lined Script", 3, 2, 4, 2},
    {"OSKELAR0-0000-0140-94c3-4d5f896b19e9", "Final Facing Pages", "Final Facing Pages", 3, 2, 5,
     2},
    {"OSKELAR0-0000-0141-94c3-4d5f896b19e9", "Final Lined Script", "Final Lined Script", 3, 2, 6,
     0},
    {"OSKELAR0-0000-0142-94c3-4d5f896b19e9", "Final Script Only", "Final Script Only", 3, 2, 7, 0},
    {"OSKELAR0-0000-0143-94c3-4d5f896b19e9", "Final Script as Text", "Final Script", 3, 2, 8, 0},
    {"OSKELAR0-0000-0144-94c3-4d5f896b19e9", "Editor's Log by Scene", "Editor's Log by Scene", 3, 2,
     9, 2},
    {"OSKELAR0-0000-0145-94c3-4d5f896b19e9", "Final Coverage", "Final Coverage", 3, 2, 10, 0},
    {"OSKELAR0-0000-0146-94c3-4d5f896b19e9", "Final Editor's Report", "Final Editor's Report", 3, 2,
     11, 0},
    {"OSKELAR0-0000-0147-94c3-4d5f896b19e9", "Final VFX Shots", "Final VFX Shots", 3, 2, 12, 2},
    {"OSKELAR0-0000-0132-94c3-4d5f896b19e9", "Timing Report", "Timing", 4, 2, 1, 0},
    {"OSKELAR0-0000-0133-94c3-4d5f896b19e9", "Camera Rolls", "Camera Rolls", 4, 2, 2, 0},
    {"OSKELAR0-0000-0134-94c3-4d5f896b19e9", "Sound Rolls", "Sound Rolls", 4, 2, 3, 0},
    {"OSKELAR0-0000-0135-94c3-4d5f896b19e9", "Wild Tracks", "Wild Tracks", 4, 2, 4, 0},
};

// The group type, third, equals the report type of the definitions linked to the group: 1 for the
// three notifications, 2 for the other two. The section, fourth, does not follow the links in the
// same way: End of Day Reports has 2, yet it links Wild Tracks, which is in section 4.
const BuiltInReportGroup kOskelarReportGroups[] = {
    {"OSKELAR0-0000-1000-0000-4d5f896b19e9", "First Shot Notification", 1, 2},
    {"OSKELAR0-0000-1001-0000-4d5f896b19e9", "First Shot After Lunch Notification", 1, 2},
    {"OSKELAR0-0000-1002-0000-4d5f896b19e9", "Camera Wrap Notification", 1, 2},
    {"OSKELAR0-0000-1003-0000-4d5f896b19e9", "Lunch Progress Report", 2, 2},
    {"OSKELAR0-0000-1004-0000-4d5f896b19e9", "End of Day Reports", 2, 2},
};

// Each row holds the link's key, the group's key and the report's key. The compiler sees only
// strings, so a mistyped key still builds and gives a link that leads nowhere; the last two must
// match rows of the tables above exactly. A link has no sort order, so the order within a group
// shows only in the sequence of rows and in the fourth part of the link's key, which runs from
// 0001 to 0006 for End of Day Reports.
const BuiltInReportGroupReport kOskelarReportGroupReports[] = {
    {"OSKELAR0-0000-1000-0001-4d5f896b19e9", "OSKELAR0-0000-1000-0000-4d5f896b19e9",
     "OSKELAR0-0000-0100-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1001-0001-4d5f896b19e9", "OSKELAR0-0000-1001-0000-4d5f896b19e9",
     "OSKELAR0-0000-0101-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1002-0001-4d5f896b19e9", "OSKELAR0-0000-1002-0000-4d5f896b19e9",
     "OSKELAR0-0000-0102-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1003-0001-4d5f896b19e9", "OSKELAR0-0000-1003-0000-4d5f896b19e9",
     "OSKELAR0-0000-0115-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0001-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0116-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0002-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0117-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0003-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0130-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0004-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0127-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0005-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0131-94c3-4d5f896b19e9"},
    {"OSKELAR0-0000-1004-0006-4d5f896b19e9", "OSKELAR0-0000-1004-0000-4d5f896b19e9",
     "OSKELAR0-0000-0135-94c3-4d5f896b19e9"},
};

}  // namespace

// The span takes its length from the array's type, so an added row is counted without a number to
// update. The array lasts for the whole run, and a caller may keep the span.
std::span<const BuiltInPickListEntry> shutterAngleTypes() {
    return kShutterAngleTypes;
}

std::span<const BuiltInPickListEntry> frameRateTypes() {
    return kFrameRateTypes;
}

std::span<const BuiltInPickListEntry> selectTypes() {
    return kSelectTypes;
}

std::span<const BuiltInPickListEntry> takeTypes() {
    return kTakeTypes;
}

std::span<const BuiltInPickListEntry> shotLookTypes() {
    return kShotLookTypes;
}

// Sort orders are unique only within one section and report type. In section 1, type 2 runs from 1
// to 9 and type 3 starts again at 1; type 3 then goes on in section 2 with 3 to 7. Titles do not
// identify a report: Short Form Breakdown appears under both types, and Editor Log is the user
// title of three definitions. Look reports up by key.
std::span<const BuiltInReport> oskelarReports() {
    return kOskelarReports;
}

std::span<const BuiltInReportGroup> oskelarReportGroups() {
    return kOskelarReportGroups;
}

// To follow a link, match its keys against those of oskelarReportGroups and oskelarReports: the
// one link of Lunch Progress Report leads to Partial Progress Report. Compare the text, since ==
// on two const char pointers compares addresses.
std::span<const BuiltInReportGroupReport> oskelarReportGroupReports() {
    return kOskelarReportGroupReports;
}

}  // namespace kestrin::continuity_data
