/*
 * Produces text for the production row by two routes: one column goes through the shared
 * columnValueFor lookup, while a full record is assembled here from the Production object's
 * properties, with markers made from the caller's token.
 */
#include "kestrin/schema/production_row_text.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/record_text.h"
#include "kestrin/core/text_scrambler.h"

#include <QStringList>

namespace kestrin {

std::optional<QString> columnValueForProduction(Production& production, const QString& columnName) {
    return columnValueFor(production, tables::tblProduction, columnName,
                          production.productionUUID());
}

QString initialProductionDataSharingRecords(const Production& production, const QString& token) {
    const QString fieldEnd = fieldEndMarker(token);
    const QString valueStart = valueStartMarker(token);
    const QString columnEnd = columnEndMarker(token);
    // The recipient has downloaded nothing yet, so column 6 travels as 0.
    const QStringList values = {production.title(),
                                production.subtitle(),
                                production.publishedDate(),
                                production.productionCompanyLocationUUID(),
                                QString::number(production.fileCreatorRegisteredFlag()),
                                QStringLiteral("0"),
                                QString::number(production.scriptedSceneCount()),
                                QString::number(production.scriptedEighths()),
                                QString::number(production.productionType())};
    QString record = QString::number(tables::tblProduction.number) + fieldEnd +
                     production.productionUUID() + fieldEnd;
    for (int i = 0; i < values.size(); ++i) {
        // The list position is the column number: i = 0 writes 1 for the title, i = 8 writes 9 for
        // the production type, so moving or inserting a value renumbers others.
        record += QString::number(i + 1) + valueStart + values[i];
        // Nine values get eight column ends; the last runs up to the record end.
        if (i + 1 < values.size()) {
            record += columnEnd;
        }
    }
    // Record and end marker are scrambled in separate calls, then joined.
    return stringWithEncryption(record) + stringWithEncryption(recordEndMarker(token));
}

}  // namespace kestrin
