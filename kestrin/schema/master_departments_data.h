// The built-in crew structure of a new master file as data: departments with their titles, the
// department groups and the departments linked into each group. Every row has a fixed key, the
// same in every master file and in every production copied from one.

#pragma once

#include <span>

namespace kestrin::master_data {

// Flags of a built-in title (each sets its column to 1).
enum TitleFlag : int {
    kHeader = 1,         // IncludeInCallSheetHeaderFlag
    kFooter = 2,         // IncludeInCallSheetFooterFlag
    kAboveTheLine = 4,   // AboveTheLineFlag
    kSides = 8,          // PrintSidesFlag
    kReportHeader = 16,  // OskelarIncludeInReportHeaderFlag
};

struct BuiltInDepartment {
    const char* uuid;
    const char* title;
    const char* flag;  // the short code shown as the department's marker
    int systemLocked;
    int sortOrder;
    int callSheetTimeType;
    int defaultWrapTimeType;
    int includeInSceneBreakdown;
};

struct BuiltInTitle {
    int department;  // index into departments()
    const char* uuid;
    const char* title;
    int sortOrder;
    int flags;  // TitleFlag bits
    int callSheetTimeType;
    int defaultWrapTimeType;
};

struct BuiltInGroup {
    const char* uuid;
    const char* title;
};

// One department of a group, named by its title (found ignoring case when the link is stored).
struct BuiltInGroupLink {
    int group;  // index into groups()
    const char* departmentTitle;
    const char* uuid;
};

// The 37 departments in creation order (their sort order).
std::span<const BuiltInDepartment> departments();
// The 189 titles, department by department, in creation order.
std::span<const BuiltInTitle> titles();
// The 19 groups in creation order.
std::span<const BuiltInGroup> groups();
// The 270 links, group by group, in link order.
std::span<const BuiltInGroupLink> groupLinks();

// Fixed keys other code names.
inline constexpr char kDirectorialDepartmentUUID[] = "1ba4c530-a1f5-404b-9284-b946949a060a";
inline constexpr char kFirstADTitleUUID[] = "5e21be6c-3d47-4d89-a96f-ec0f2d9b9aee";
inline constexpr char kKeySecondADTitleUUID[] = "8789d36c-0001-496e-ad32-546ba3a000e0";
inline constexpr char kToShootGroupUUID[] = "545d6357-b764-4bae-88ca-2b30184a4815";
inline constexpr char kTravelGroupUUID[] = "8f8ade81-69f3-41ee-a614-415d55857965";

}  // namespace kestrin::master_data
