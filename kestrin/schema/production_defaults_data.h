// The built-in rows a new production starts with, as data: the phases, and the fixed-key lists
// written when no master database is at hand (the same rows, with the same keys, that a new master
// database holds and from which productions are otherwise seeded).

#pragma once

#include <span>

namespace kestrin::defaults {

struct PhaseRow {
    const char* title;  // English; the stored title is its translation
    int sortOrder;
    int productionPhaseFlag;
};

// One built-in row: its table, fixed key, and column/value pairs (values as text, converted by the
// column's type). A title marked `localized` passes through the application's strings.
struct BuiltInRow {
    const char* table;
    const char* key;
    bool localized;
    const char* values[14];  // column, value, column, value, ...; nullptr ends the list
};

std::span<const PhaseRow> defaultPhases();
std::span<const BuiltInRow> builtInListRows();

}  // namespace kestrin::defaults
