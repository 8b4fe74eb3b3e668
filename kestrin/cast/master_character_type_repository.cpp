/*
 * Looks up master character types in the master database, partly by a counting query and partly by
 * loading the types and walking through them. The two walks load the whole list on each call and
 * keep nothing afterwards.
 */
#include "kestrin/cast/master_character_type_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>

namespace kestrin {

namespace {

// The second value leaves one type out of the count, so a type being renamed doesn't clash with
// its own row.
const FinderText kMasterTypesWithTitle(
    "SELECT COUNT(MasterCharacterTypeUUID) FROM tblMasterCharacterType WHERE Title = ? AND "
    "MasterCharacterTypeUUID <> ?",
    DatabaseKind::Master);

}  // namespace

MasterCharacterTypePtr newMasterCharacterType() {
    // FirstNumber 1 is the record's own starting value (the catalogue's init mark).
    return std::make_shared<MasterCharacterType>();
}

int sortBySortOrder(const MasterCharacterType& receiver, const MasterCharacterType& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

bool masterCharacterTypeExistsWithTitleExceptUUID(MasterData& masterData, const QString& title,
                                                  const QString& exceptUUID) {
    const std::optional<qint64> count =
        integerForQuery(masterData, kMasterTypesWithTitle, {title, exceptUUID});
    // A failed count is logged and then answers false, the same as a free title.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(masterData.database()));
        return false;
    }
    return *count > 0;
}

qint64 maxMasterCharacterTypeSortOrder(MasterData& masterData) {
    RetainedRecords<MasterCharacterType> types(masterData);
    types.retainAll();
    // Starting from 0 makes an empty table give 0, and the result is never negative; orders 10, 30
    // and 20 give 30.
    qint64 highest = 0;
    for (const auto& type : types) {
        highest = std::max(highest, type->sortOrder());
    }
    return highest;
}

MasterCharacterTypePtr masterCharacterTypeForTitle(MasterData& masterData, const QString& title) {
    RetainedRecords<MasterCharacterType> types(masterData);
    types.retainAll();
    for (const auto& type : types) {
        if (QString::compare(type->title(), title, Qt::CaseInsensitive) == 0) {
            // The first match in list order wins; the shared pointer keeps the record alive after
            // the list is gone.
            return type;
        }
    }
    return nullptr;
}

}  // namespace kestrin
