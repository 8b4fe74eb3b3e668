// Where a character stands in the schedule of one stripboard, read in one query for the
// Day-Out-of-Days: each live placement, on a live day of the board, of a live strip that carries
// the character (live strip row), with the strip's kind and strip type. The same days and strips
// as the shoot-day and strip finders give, without one query per day.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <vector>

namespace kestrin {

struct CastPlacement {
    QString stripBoardDayUUID;
    qint64 phaseDayNumber = 0;
    QString stripUUID;
    qint64 stripType = 0;         // 1 scene strip
    QString departmentGroupUUID;  // the strip type of a non-scene strip
};

// By PhaseDayNumber, then by the place on the day; empty when the query fails.
std::vector<CastPlacement> castPlacementsForCharacterUUIDForStripBoardUUID(
    Production& production, const QString& characterUUID, const QString& stripBoardUUID);

// The travel and fitting strip types of the production settings; an empty setting names no
// strip type (scene strips have none).
struct CastStripTypes {
    QString travel;
    QString fitting;

    static CastStripTypes fromSettings(Production& production);
    bool isTravel(const CastPlacement& placement) const {
        return !travel.isEmpty() && placement.departmentGroupUUID == travel;
    }
    bool isFitting(const CastPlacement& placement) const {
        return !fitting.isEmpty() && placement.departmentGroupUUID == fitting;
    }
};

}  // namespace kestrin
