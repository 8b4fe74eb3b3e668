/*
 * Turns the rows of an old table into records as a table of fields directs. runMappedPhase finds
 * the column numbers, then has runPhase hand it each row, for which it creates a record, sets the
 * mapped fields, lets `more` add the rest and inserts the result. The run's failed state is shared
 * by these steps and stops a record before `more` and before the insert. The setField pair serves
 * code that writes single columns by name.
 */
#include "kestrin/conversion/mapped_phase.h"

#include "kestrin/core/record.h"
#include "kestrin/core/stored_text_forms.h"

namespace kestrin {

std::optional<QString> convertedProjectDate(const QString& text, const QString& pattern) {
    return dateStringForDisplayWithFormat(text, pattern);
}

// The name is looked up in the record's table on each call, so a loop over many rows does better
// with column numbers found beforehand, as in runMappedPhase.
void setField(Record& record, const char* field, const QString& value) {
    record.setTextAt(
        static_cast<int>(record.table().columnNumberForColumnName(std::string_view(field))), value);
}

void setField(Record& record, const char* field, qint64 value) {
    record.setIntegerAt(
        static_cast<int>(record.table().columnNumberForColumnName(std::string_view(field))), value);
}

namespace {

// Sets the field, of column `number`, from the row as `from` says.
void setMappedField(Record& record, int number, const MappedField& field, const ProjectRow& row,
                    const ConversionRun& run) {
    // There is no default case: a new From value without a case here would leave its column unset.
    switch (field.from) {
        case From::Id:
            record.setTextAt(number, row.idText(field.column));
            break;
        case From::IdOrEmpty:
            record.setTextAt(number, row.idTextOrEmpty(field.column));
            break;
        case From::Text:
            record.setTextAt(number, row.text(field.column));
            break;
        case From::Trimmed:
            record.setTextAt(number, row.trimmed(field.column));
            break;
        case From::Integer:
            record.setIntegerAt(number, row.integer32(field.column));
            break;
        case From::Real:
            record.setRealAt(number, row.real(field.column));
            break;
        case From::DateTime:
            // A text that reads as no date becomes "" and doesn't fail the run. In the pattern
            // "MM" is the month and "mm" the minutes: "2019-03-04 05:06:07" gives "03/04/2019
            // 05:06:07".
            record.setTextAt(number, convertedProjectDate(row.text(field.column),
                                                          QStringLiteral("MM/dd/yyyy HH:mm:ss"))
                                         .value_or(QString()));
            break;
        case From::Date:
            record.setTextAt(
                number, convertedProjectDate(row.text(field.column), QStringLiteral("MM/dd/yyyy"))
                            .value_or(QString()));
            break;
        case From::Production:
            // Neither this case nor Episode reads field.column, which may therefore keep its
            // default of -1.
            record.setTextAt(number, run.production().productionUUID());
            break;
        case From::Episode:
            record.setTextAt(number, run.episodeUUID());
            break;
    }
}

}  // namespace

void runMappedPhase(ConversionRun& run, const MappedPhase& phase,
                    std::initializer_list<const char*> tables, const MoreFields& more) {
    // The list needs a name of its own, because its array lives as long as this variable and
    // runPhase uses it below.
    const std::initializer_list<const char*> ownTable = {phase.table};
    // The fields' column numbers, found once for all rows.
    std::vector<int> numbers;
    for (const MappedField& field : phase.fields) {
        // numbers[i] belongs to phase.fields[i]; the row loop relies on the two having the same
        // order and length.
        numbers.push_back(static_cast<int>(
            phase.target.columnNumberForColumnName(std::string_view(field.field))));
    }
    runPhase(run, QString::fromLatin1(phase.table), tables.size() == 0 ? ownTable : tables,
             phase.sql, [&](const ProjectRow& row) {
                 const RecordPtr record = phase.target.create();
                 for (std::size_t i = 0; i < numbers.size(); ++i) {
                     setMappedField(*record, numbers[i], phase.fields[i], row, run);
                 }
                 // An empty `more` must not be called, as std::function would throw. The failed
                 // check keeps it from working on a record whose fields couldn't all be read.
                 if (more && !run.failed()) {
                     more(*record, row);
                 }
                 if (!run.failed()) {
                     run.insert(record, false, row);
                 }
             });
}

}  // namespace kestrin
