/*
 * Holds the fixed table of strip field types and answers lookups by type number. Every lookup goes
 * through info, which does the range check, so label, sampleValue and hasLabel accept any number.
 * The table keeps source texts; translation happens on each call, so a change of language needs no
 * rebuilding here.
 */
#include "app/stripboard/strip_field_types.h"

#include <QCoreApplication>
#include <array>
#include "app/stripboard/tr.h"

namespace tarvo {

namespace {

using stripboard::Tr;

// Default and least sizes share one height, so the rows differ in width only.
constexpr QSizeF size(double width) {
    return QSizeF(width, StripFieldTypes::kFieldHeight);
}

// A row's place is its type number: the fourth row, captioned "Description: ", is type 4, 360 wide
// by default and at least 110. Style records refer to these numbers, so inserting or reordering
// rows would change what existing styles show. A new type goes at the end, with the array size and
// kLast raised together; a missing row would leave null texts that label and hasLabel dereference.
// The space that ends a caption is part of its text.
const std::array<StripFieldTypeInfo, 45> kTypes{{
    {"", "Strip Title", size(110), size(72), false},
    {"", "Scene Heading", size(360), size(72), false},
    {"", "Strip Description", size(360), size(72), true},
    {"Description: ", "Strip Description", size(360), size(110), true},
    {"", "Scenes", size(110), size(72), true},
    {"Scenes: ", "Scenes", size(200), size(110), true},
    {"", "Completed Date", size(110), size(72), false},
    {"Completed: ", "Date", size(200), size(110), false},
    {"", "INT/EXT", size(110), size(72), false},
    {"I/E: ", "INT/EXT", size(200), size(110), false},
    {"", "Scene Set", size(360), size(72), false},
    {"Set: ", "Scene Set", size(360), size(110), false},
    {"", "Day/Night", size(110), size(72), false},
    {"D/N: ", "Day/Night", size(200), size(110), false},
    {"", "Continuity Day", size(110), size(72), false},
    {"CD: ", "Continuity Day", size(200), size(110), false},
    {"", "Pages", size(55), size(55), false},
    {"Pages: ", "Eighths", size(110), size(110), false},
    {"", "Cast Numbers", size(110), size(72), true},
    {"Cast: ", "Cast Numbers", size(200), size(110), true},
    {"", "Cast Numbers/Names", size(360), size(72), true},
    {"Cast: ", "Cast Numbers/Names", size(360), size(110), true},
    {"", "Extras/Quantity", size(360), size(72), true},
    {"Extras: ", "Extras/Quantity", size(360), size(110), true},
    {"", "Location Name", size(360), size(72), false},
    {"Location: ", "Location Name", size(360), size(110), false},
    {"", "Departments with Elements (Markers)", size(360), size(72), true},
    {"Has Elements: ", "Departments with Elements (Markers)", size(360), size(110), true},
    {"", "Department Group", size(110), size(72), false},
    {"Departments: ", "Group", size(200), size(110), false},
    {"Setup: ", "Time", size(200), size(100), false},
    {"Duration: ", "Time", size(200), size(110), false},
    {"Breakdown: ", "Time", size(200), size(125), false},
    {"", "Scheduled Time", size(110), size(72), false},
    {"Scheduled: ", "Time", size(200), size(110), false},
    {"Departments: ", "Count", size(200), size(133), false},
    {"Participants: ", "Count", size(200), size(128), false},
    {"Cast: ", "Count", size(200), size(80), false},
    {"Extras: ", "Count", size(200), size(92), false},
    {"", "Elements", size(360), size(72), true},
    {"Elements: ", "Elements", size(360), size(110), true},
    {"", "Notes", size(360), size(72), true},
    {"Notes: ", "Notes", size(360), size(110), true},
    {"", "Crew", size(360), size(72), true},
    {"Crew: ", "Crew", size(360), size(110), true},
}};

}  // namespace

// Type 1 is at index 0 and type 45 at index 44; 0 and 46 give null. The entry is static, so the
// pointer stays good and callers do not free it.
const StripFieldTypeInfo* StripFieldTypes::info(qint64 type) {
    return isKnown(type) ? &kTypes[static_cast<size_t>(type - 1)] : nullptr;
}

QString StripFieldTypes::label(qint64 type) {
    const StripFieldTypeInfo* found = info(type);
    // The first character tells whether there is a caption; an empty one is returned as an empty
    // string without asking for a translation.
    return found && *found->label ? Tr::tr(found->label) : QString();
}

QString StripFieldTypes::sampleValue(qint64 type) {
    const StripFieldTypeInfo* found = info(type);
    return found ? Tr::tr(found->value) : QString();
}

// Tests the source text, not its translation, so the language has no say in which types get a
// caption. StripFace::build and StripField::setStripFieldType both lay out by this answer.
bool StripFieldTypes::hasLabel(qint64 type) {
    const StripFieldTypeInfo* found = info(type);
    return found && *found->label;
}

}  // namespace tarvo
