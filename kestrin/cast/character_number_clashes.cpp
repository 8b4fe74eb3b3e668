// Character numbers shared within a type and episode.

#include "kestrin/cast/character_number_clashes.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Two live characters numbered 12 with the same type and episode give one row; the same number in
// another episode forms its own group.
const FinderText kSharedNumbers(
    "SELECT CharacterTypeUUID, EpisodeUUID, CharacterNumber FROM tblCharacter WHERE "
    "DeletedFlag = 0 GROUP BY CharacterTypeUUID, EpisodeUUID, CharacterNumber "
    "HAVING COUNT(*) > 1");

}  // namespace

std::optional<QSet<QString>> sharedCharacterNumbers(Production& production) {
    const auto rows = rowsForQuery(production, kSharedNumbers, {});
    if (!rows) {
        return std::nullopt;
    }
    QSet<QString> shared;
    for (const QStringList& row : *rows) {
        // The parts follow the SELECT's column order, and the line break keeps neighbouring values
        // from running together.
        shared.insert(row.join(QLatin1Char('\n')));
    }
    return shared;
}

}  // namespace kestrin
