// The cast list of extras casting read for a whole stripboard (or one of its days) in a few
// statements: per shoot day, in phase-day order, the day's SAG and non-SAG totals, its additional
// crew, and each extra type its strips carry, ordered by the earliest day position of those
// strips, then by title, with the numbers needed and cast, the titles of the types it is linked
// with, its strips in day order and its bookings by actor name. The read first deletes the stale
// links of the days it reads.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_shared_extra_type.h"
#include "kestrin/strips/color_components.h"

#include <QString>
#include <vector>

namespace kestrin {

// A strip of a day that carries a type, with what its line shows: its title and colours, and
// for a scene strip its record (null when missing), whose scenes give the line its heading.
struct ExtrasCastStrip {
    QString stripBoardDayStripUUID;
    QString stripUUID;
    qint64 sortOrder = 0;
    qint64 stripType = 0;
    QString title;
    QString intExtUUID;
    QString dayNightUUID;
    qint64 usingDefaultColorsFlag = 0;
    ColorComponents fill{};
    ColorComponents border{};
    ColorComponents text{};
    StripPtr sceneStrip;
};

// A booking of the type on the day, with its actor (none when missing or deleted).
struct ExtrasCastBooking {
    QString stripBoardDayExtraTypeActorUUID;
    QString actorUUID;
    ActorPtr actor;
};

struct ExtrasCastType {
    ExtraTypePtr extraType;
    qint64 needed = 0;     // the largest quantity required of the type's strip extras on the day
    qint64 cast = 0;       // the type's live bookings on the day
    QString linkedTitles;  // as sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID gives it
    std::vector<ExtrasCastStrip> strips;
    std::vector<ExtrasCastBooking> bookings;  // by the actors' last, then first names
};

struct ExtrasCastDay {
    StripBoardDayPtr day;
    qint64 sagActors = 0;  // distinct live actors booked on the day, by SAG flag
    qint64 nonSAGActors = 0;
    RecordList<AdditionalCrew> crew;  // in no order (the call sheet's order sorts them)
    std::vector<ExtrasCastType> types;
};

// Main thread only. Holds one use of every record it lists (and of the booked actors and the
// placed scene strips) until it goes; the production outlives it.
class ExtrasCastList {
public:
    // `stripBoardDayUUID` empty reads every day of the board.
    ExtrasCastList(Production& production, const QString& stripBoardUUID,
                   const QString& stripBoardDayUUID = QString());
    ~ExtrasCastList();
    ExtrasCastList(const ExtrasCastList&) = delete;
    ExtrasCastList& operator=(const ExtrasCastList&) = delete;

    const std::vector<ExtrasCastDay>& days() const { return m_days; }

private:
    Production& m_production;
    RecordList<StripBoardDay> m_heldDays;
    RecordList<ExtraType> m_heldTypes;
    RecordList<AdditionalCrew> m_heldCrew;
    RecordList<Actor> m_heldActors;
    RecordList<Strip> m_heldSceneStrips;
    std::vector<ExtrasCastDay> m_days;
};

}  // namespace kestrin
