#include "kestrin/conversion/mapped_phase.h"

#include "kestrin/core/record.h"
#include "kestrin/core/stored_text_forms.h"

namespace kestrin {

std::optional<QString> convertedProjectDate(const QString& text, const QString& pattern) {
    return dateStringForDisplayWithFormat(text, pattern);
}

void setField(Record& record, const char* field, const QString& value) {
    record.setTextAt(
        static_cast<int>(record.table().columnNumberForColumnName(std::string_view(field))), value);
}

void setField(Record& record, const char* field, qint64 value) {
    record.setIntegerAt(
        static_cast<int>(record.table().columnNumberForColumnName(std::string_view(field))), value);
}

void setMappedField(Record& record, const MappedField& field, const ProjectRow& row,
                    const ConversionRun& run) {
    const int number =
        static_cast<int>(record.table().columnNumberForColumnName(std::string_view(field.field)));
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
            record.setTextAt(number, run.production().productionUUID());
            break;
        case From::Episode:
            record.setTextAt(number, run.episodeUUID());
            break;
    }
}

void runMappedPhase(ConversionRun& run, const MappedPhase& phase,
                    std::initializer_list<const char*> tables, const MoreFields& more) {
    const std::initializer_list<const char*> ownTable = {phase.table};
    runPhase(run, QString::fromLatin1(phase.table), tables.size() == 0 ? ownTable : tables,
             phase.sql, [&](const ProjectRow& row) {
                 const RecordPtr record = phase.target.create();
                 for (const MappedField& field : phase.fields) {
                     setMappedField(*record, field, row, run);
                 }
                 if (more && !run.failed()) {
                     more(*record, row);
                 }
                 if (!run.failed()) {
                     run.insert(record, false, row.where());
                 }
             });
}

}  // namespace kestrin
