#include "kestrin/cast/cast_schedule.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

const FinderText kPlacementsOfCharacter(
    "SELECT d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
    "s.DepartmentGroupUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "WHERE d.StripBoardUUID = ? AND sc.CharacterUUID = ? AND d.DeletedFlag = 0 AND "
    "ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber, ds.SortOrder");

}  // namespace

std::vector<CastPlacement> castPlacementsForCharacterUUIDForStripBoardUUID(
    Production& production, const QString& characterUUID, const QString& stripBoardUUID) {
    std::vector<CastPlacement> placements;
    Statement statement;
    if (!statement.prepare(production.database(), kPlacementsOfCharacter.sql())) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return placements;
    }
    statement.bindText(1, stripBoardUUID);
    statement.bindText(2, characterUUID);
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        placements.push_back({statement.columnText(0), statement.columnInteger(1),
                              statement.columnText(2), statement.columnInteger(3),
                              statement.columnText(4)});
    }
    if (result != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        placements.clear();
    }
    return placements;
}

CastStripTypes CastStripTypes::fromSettings(Production& production) {
    return {settingValueForKey(production, QString::fromLatin1(TRTravelStripType)),
            settingValueForKey(production, QString::fromLatin1(TRFittingStripType))};
}

}  // namespace kestrin
