// A phase that turns each row of one old table into one record of the new production, field by
// field, by a table of fields: which column of the SELECT gives each field and how it is read.
// The record keeps its old key's ID text.

#pragma once

#include "kestrin/conversion/conversion_run.h"
#include "kestrin/core/table_def.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace kestrin {

enum class From {
    Id,          // the ID text of the column
    IdOrEmpty,   // the ID text, "" for 0
    Text,        // the text as it is
    Trimmed,     // the text trimmed of white space and line ends
    Integer,     // the integer, read as 32 bits
    Real,        // the real
    DateTime,    // "yyyy-MM-dd HH:mm:ss" as "MM/dd/yyyy HH:mm:ss"; "" for none or an unreadable one
    Date,        // the same as "MM/dd/yyyy"
    Production,  // the new production's UUID (no column)
    Episode,     // the new production's first episode (no column)
};

struct MappedField {
    const char* field;
    From from;
    int column = -1;
};

struct MappedPhase {
    const TableDef& target;
    const char* table;  // the old table, which names the phase
    const char* sql;
    std::vector<MappedField> fields;
};

// The project's date text in a new date pattern; "" for the empty text and the null date, none
// for a text that reads as no date.
std::optional<QString> convertedProjectDate(const QString& text, const QString& pattern);

// Sets a column of the record by name.
void setField(Record& record, const char* field, const QString& value);
void setField(Record& record, const char* field, qint64 value);

// Sets what the table of fields does not: fields from look-ups or from several columns.
using MoreFields = std::function<void(Record& record, const ProjectRow& row)>;

// Runs the phase over the old tables its SELECT reads (none named: the phase's table alone);
// `more` runs after the mapped fields of each row.
void runMappedPhase(ConversionRun& run, const MappedPhase& phase,
                    std::initializer_list<const char*> tables = {}, const MoreFields& more = {});

}  // namespace kestrin
