// The built-in rows of the master file other than the crew structure, as data: the pick lists a
// new file starts with, the lists that are refilled whenever they are empty, the shot looks, and
// the rows that upgrade steps add. Every row has a fixed key, the same in every master file.

#pragma once

#include <span>

namespace kestrin::master_data {

// A row of a list of titles: key, title and sort order, with an optional colour.
struct BuiltInListRow {
    const char* uuid;
    const char* title;
    int sortOrder;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

struct BuiltInCharacterType {
    const char* uuid;
    const char* title;
    int firstNumber;
    const char* suffix;
    int sortOrder;
};

// A department that an upgrade step adds, with the kind of non-departmental crew it stands for.
struct BuiltInSpecialDepartment {
    const char* uuid;
    const char* title;
    int sortOrder;
    int specialDepartmentType;
};

// A group link written by key: the group and the department are named by their keys.
struct BuiltInKeyedLink {
    const char* uuid;
    const char* groupUUID;
    const char* departmentUUID;
    int sortOrder;
};

inline constexpr char kDefaultAttachmentUUID[] = "0da0c736-dc14-439f-b520-20dc258fc398";
inline constexpr char kDefaultNoteUUID[] = "3116193e-7d59-4e16-8634-9a6b5290f001";
// The holders the setting-key verification makes when a file has none of type 1.
inline constexpr char kVerifiedDefaultAttachmentUUID[] = "c6b16064-0c8f-445a-8745-cc3ac5909af9";
inline constexpr char kVerifiedDefaultNoteUUID[] = "e1759a80-d683-41cd-86d1-9e04e33c3f69";

// Lists of a new file (titles stored as written).
std::span<const BuiltInListRow> intExts();
std::span<const BuiltInListRow> dayNights();
std::span<const BuiltInListRow> reportPickups();
std::span<const BuiltInListRow> onSiteItems();
// The 21 strip types, with red, green and blue (alpha 0).
std::span<const BuiltInListRow> stripTypes();

// Lists refilled whenever their table has no rows (titles are localized when stored).
std::span<const BuiltInListRow> costTypes();
std::span<const BuiltInListRow> dispositionTypes();
std::span<const BuiltInListRow> noteColorCodes();
// Shot looks, seeded while the list has no live row (titles are localized when stored).
std::span<const BuiltInListRow> shotLooks();

// Rows of upgrade steps: the character types, the two non-departmental departments with their
// group links, and the pick-up place "PU".
std::span<const BuiltInCharacterType> characterTypes();
std::span<const BuiltInSpecialDepartment> specialDepartments();
std::span<const BuiltInKeyedLink> specialDepartmentLinks();
inline constexpr BuiltInListRow kUpgradeReportPickup{"dce44018-0001-49c2-a82f-5a380b05fc12", "PU",
                                                     100};

}  // namespace kestrin::master_data
