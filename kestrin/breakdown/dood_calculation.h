// The Day-Out-of-Days of one item on one stripboard: for each shoot day of the caller's list, the
// code of the item's day there ("SW", "W", "TR", "FT", a last code with "F", "/" for a blocked
// working day between the first and last worked day that holds nothing else), the counts of travel,
// work, blocked and total days, and the first and last worked day's dates. One calculation for
// locations, sets, elements and special equipment; each kind has its own source of worked days:
// - a location or a set works on the listed days that hold a placed strip of it;
// - an element or an item of special equipment works on every day of the board that holds a placed
//   strip carrying it in a strip department (days outside the list count for the first and last
//   day, the one-day case and the dates, but get no code).
//
// Before the call the item's doodCodes hold one text per listed day (the reports put ""); the
// calculation replaces the codes of the days it codes and sets the other results. An item with no
// worked day keeps its codes and counts 0. Everything it retains is given back before it returns.

#pragma once

#include "kestrin/breakdown/location_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

// What the calculation reads of a board once for all its items: the start of the board's calendar
// phase, the unit's calendars of that phase (FromDate order) with their blocked dates, and the
// travel and fitting strip types; at the first location or set, the days of the board on which
// every location and set has a placed strip, with the placements themselves; at the first element
// or item of special equipment, where the board places each strip; asked for a department's
// elements, their bookings. Made for one run of items over an unchanged file.
class DoodBoard {
public:
    // A day with placed strips of an item: whether one of them is a travel or a fitting strip.
    struct PlacedDay {
        bool travel = false;
        bool fitting = false;
    };
    using PlacedDays = QHash<QString, PlacedDay>;  // by StripBoardDayUUID
    // A live placement of a strip on a live day of the board.
    struct StripPlacement {
        QString stripBoardDayUUID;
        qsizetype dayIndex = 0;  // the day's, among the days of the board's placements
        qint64 phaseDayNumber = 0;
        QString stripType;  // the strip's DepartmentGroupUUID
        bool stripDeleted = false;
    };

    static DoodBoard forStripBoard(Production& production, const StripBoard& stripBoard);

    const StripBoard& stripBoard() const { return *m_stripBoard; }
    bool hasCalendar() const { return m_hasCalendar; }
    const QString& phaseStart() const { return m_phaseStart; }
    // The start read as a calendar day (invalid when unreadable), read at the first item that asks.
    const QDate& phaseStartDay() const;
    const QString& travelStripType() const { return m_travelStripType; }
    const QString& fittingStripType() const { return m_fittingStripType; }
    // Whether the date is a working weekday of the first unit calendar covering it and a blocked
    // date of that calendar.
    bool isBlockedWorkingDate(const QDate& date) const;
    // The days of the board holding a live placement of a live strip at the location, or of the
    // set (none: an empty list).
    const PlacedDays& daysOfLocationUUID(Production& production, const QString& locationUUID) const;
    const PlacedDays& daysOfSceneLocationUUID(Production& production,
                                              const QString& sceneLocationUUID) const;
    // The same placements with their SortOrder, locations and sets, as
    // retainLocationSetsForStripBoardUUID reads them.
    const std::vector<LocationSetPlacement>& locationSetPlacements(Production& production) const;
    // The strip's placements on the board (none: an empty list).
    const std::vector<StripPlacement>& placementsOfStripUUID(Production& production,
                                                             const QString& stripUUID) const;
    // How many days the board's placements are on (StripPlacement::dayIndex is below it).
    qsizetype placedDayCount(Production& production) const;
    using StripPlacements = std::vector<StripPlacement>;
    // The elements booked in a live section of the department on a strip with a live placement on
    // a live day of the board, each once, in the order their bookings are found. The strips
    // carrying each of them in any live section are read with them, for their calculation.
    QStringList elementUUIDsOfDepartmentUUID(Production& production,
                                             const QString& departmentUUID) const;
    // The placements of the strips carrying the element in a live section (a strip once per such
    // section, strips without placements left out), in the order of its bookings; null for an
    // element the board has not read.
    const std::vector<const StripPlacements*>* knownPlacementsOfElementUUID(
        const QString& elementUUID) const;

private:
    void readPlaces(Production& production) const;
    void readPlacements(Production& production) const;

    struct UnitCalendarDays {
        WorkingDayCalendar::Period period;
        QSet<QString> blockedDates;
    };

    const StripBoard* m_stripBoard = nullptr;
    bool m_hasCalendar = false;
    QString m_phaseStart;
    mutable bool m_phaseStartRead = false;
    mutable QDate m_phaseStartDay;
    std::vector<UnitCalendarDays> m_unitCalendars;
    QString m_travelStripType;
    QString m_fittingStripType;
    mutable QHash<QDate, bool> m_blockedWorkingDates;
    mutable bool m_placesRead = false;
    mutable QHash<QString, PlacedDays> m_daysOfLocation;
    mutable QHash<QString, PlacedDays> m_daysOfSceneLocation;
    mutable std::vector<LocationSetPlacement> m_locationSetPlacements;
    mutable bool m_placementsRead = false;
    mutable QHash<QString, std::vector<StripPlacement>> m_placementsOfStrip;
    mutable qsizetype m_placedDayCount = 0;
    mutable QSet<QString> m_placedStripsWithoutRow;  // placed, with no row in tblStrip
    mutable QHash<QString, std::vector<const StripPlacements*>> m_placementsOfElement;
};

// The live elements of DoodBoard::elementUUIDsOfDepartmentUUID, retained into the list in its
// order.
void retainElementsForDoodBoardForDepartmentUUID(Production& production, RecordList<Element>& list,
                                                 const DoodBoard& board,
                                                 const QString& departmentUUID);

// retainLocationSetsForStripBoardUUID from the board's read of its placements.
void retainLocationSetsForDoodBoard(Production& production, RecordList<Record>& list,
                                    const DoodBoard& board);

// Each form reads the board for the one item; the forms with a DoodBoard share its reads.
void calculateDOODForStripBoard(Production& production, Location& location,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, Element& element,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, Location& location, const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, Element& element, const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const DoodBoard& board,
                                const RecordList<StripBoardDay>& stripBoardDays);

}  // namespace kestrin
