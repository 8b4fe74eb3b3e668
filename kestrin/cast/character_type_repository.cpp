/*
 * Answers questions about a production's character types with bound count queries or by loading
 * the records, and makes or copies a type in memory without saving it. A failed count comes back
 * as an empty optional, and each caller picks its own answer for that.
 */
#include "kestrin/cast/character_type_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kCharactersOfType(
    "SELECT COUNT(CharacterUUID) FROM tblCharacter WHERE CharacterTypeUUID = ? AND "
    "DeletedFlag = 0");
// Leaves out the type being edited, which would otherwise clash with its own unchanged title.
const FinderText kTypesWithTitle(
    "SELECT COUNT(CharacterTypeUUID) FROM tblCharacterType WHERE Title = ? AND "
    "CharacterTypeUUID <> ? AND DeletedFlag = 0");
const FinderText kCharacterTypeLiveTypes(
    "SELECT COUNT(CharacterTypeUUID) FROM tblCharacterType WHERE "
    "DeletedFlag = 0");

// Belongs straight after the failed query, as the message is read from the database connection and
// a later call could replace it.
void logRetainError(Production& production) {
    qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainCharacterTypes:'%1'")
                                                  .arg(sqliteMessage(production.database()));
}

}  // namespace

CharacterTypePtr newCharacterType() {
    // FirstNumber 1 is the record's own starting value (the catalogue's init mark).
    return std::make_shared<CharacterType>();
}

// 3 against 3 gives 1 in both directions, so only a result below 0 says anything about the order.
int sortBySortOrder(const CharacterType& receiver, const CharacterType& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

void copyFromMasterCharacterType(CharacterType& target, const MasterCharacterType& source) {
    target.copyFromTwinIntoFields(source, {"Title", "FirstNumber", "Suffix", "SortOrder"});
}

bool characterTypeInUseForCharacterTypeUUID(Production& production,
                                            const QString& characterTypeUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCharactersOfType, {characterTypeUUID});
    // An empty optional is kept apart from a count of 0, which would tell the caller that no
    // character has the type.
    if (!count) {
        logRetainError(production);
        return true;
    }
    return *count > 0;
}

bool characterTypeExistsWithTitleExceptUUID(Production& production, const QString& title,
                                            const QString& exceptUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kTypesWithTitle, {title, exceptUUID});
    if (!count) {
        logRetainError(production);
        return false;
    }
    return *count > 0;
}

qint64 maxCharacterTypeSortOrder(Production& production) {
    RetainedRecords<CharacterType> types(production);
    types.retainAll();
    qint64 highest = 0;
    for (const auto& type : types) {
        // With live types at 2 and 5 the result is 5; starting from 0 means negative sort orders
        // never show.
        highest = std::max(highest, type->sortOrder());
    }
    return highest;
}

qint64 totalCharacterTypeRecords(Production& production) {
    return integerForQuery(production, kCharacterTypeLiveTypes, {}).value_or(0);
}

QString titleForCharacterTypeUUID(Production& production, const QString& characterTypeUUID) {
    const auto type = getRecordForUUID<CharacterType>(production, characterTypeUUID);
    return type ? type->title() : QString();
}

}  // namespace kestrin
