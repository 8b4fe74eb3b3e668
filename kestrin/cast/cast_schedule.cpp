#include "kestrin/cast/cast_schedule.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <initializer_list>

namespace kestrin {

namespace {

const FinderText kPlacementsOnBoard(
    "SELECT sc.CharacterUUID, d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
    "s.DepartmentGroupUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber, ds.SortOrder");
const FinderText kPlacementsOfActor(
    "SELECT sc.CharacterUUID, d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
    "s.DepartmentGroupUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ? AND c.ActorUUID = ? AND d.DeletedFlag = 0 AND "
    "ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber, ds.SortOrder");

void logError(Production& production) {
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
}

std::vector<CastPlacement> placements(Production& production, const FinderText& finder,
                                      std::initializer_list<QString> values) {
    std::vector<CastPlacement> found;
    Statement statement;
    if (!statement.prepare(production.database(), finder.sql())) {
        logError(production);
        return found;
    }
    int parameter = 1;
    for (const QString& value : values) {
        statement.bindText(parameter++, value);
    }
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        found.push_back({statement.columnText(0), statement.columnText(1),
                         statement.columnInteger(2), statement.columnText(3),
                         statement.columnInteger(4), statement.columnText(5)});
    }
    if (result != SQLITE_DONE) {
        logError(production);
        found.clear();
    }
    return found;
}

}  // namespace

std::vector<CastPlacement> castPlacementsForStripBoardUUID(Production& production,
                                                           const QString& stripBoardUUID) {
    return placements(production, kPlacementsOnBoard, {stripBoardUUID});
}

std::vector<CastPlacement> castPlacementsForActorUUIDForStripBoardUUID(
    Production& production, const QString& actorUUID, const QString& stripBoardUUID) {
    return placements(production, kPlacementsOfActor, {stripBoardUUID, actorUUID});
}

CastStripTypes CastStripTypes::fromSettings(Production& production) {
    return {settingValueForKey(production, QString::fromLatin1(TRTravelStripType)),
            settingValueForKey(production, QString::fromLatin1(TRFittingStripType))};
}

}  // namespace kestrin
