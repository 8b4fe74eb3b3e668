#include "kestrin/cast/extra_type_repository.h"

#include "kestrin/calendar/single_value_query.h"

namespace kestrin {

namespace {

const FinderText kNeededOnDay(
    "SELECT MAX(QuantityRequired) FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE ExtraTypeUUID = ? AND "
    "StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripExtra.DeletedFlag = 0");
const FinderText kNeededOnAnyDay(
    "SELECT MAX(QuantityRequired) FROM tblStripExtra INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE ExtraTypeUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripExtra.DeletedFlag = 0");

}  // namespace

qint64 numberNeededForExtraTypeUUIDForStripBoardDayUUID(Production& production,
                                                        const QString& extraTypeUUID,
                                                        const QString& stripBoardDayUUID) {
    const std::optional<qint64> needed =
        stripBoardDayUUID.isEmpty()
            ? integerForQuery(production, kNeededOnAnyDay, {extraTypeUUID})
            : integerForQuery(production, kNeededOnDay, {extraTypeUUID, stripBoardDayUUID});
    return needed.value_or(0);
}

int sortByTitle(const ExtraType& receiver, const ExtraType& other) {
    const int order = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace kestrin
