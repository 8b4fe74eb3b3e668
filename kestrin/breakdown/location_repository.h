// The finders of shooting locations (tblLocation) beyond the repository template: whether a strip
// names a location, whether a location is available on a date's weekday, the locations of a shoot
// day, the locations and sets of a stripboard, the recurring locations, the production's currency;
// and the delete of a location with its attachments, notes and availability dates.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/location.h"

#include <QString>
#include <vector>

namespace kestrin {

// Whether a live strip names the location. It guards the location's delete, so when it can't be
// asked it is logged and answers yes.
bool locationInUseInStripForLocationUUID(Production& production, const QString& locationUUID);
// No, with the line "Not available on <weekday>" added to the message (after a line feed when
// the message holds text), when the live location's flag of the date's weekday is 0; yes
// otherwise, also for an empty or unreadable date ("MM/dd/yyyy") or no live location.
bool dateIsAvailableForLocationUUID(Production& production, const QString& date,
                                    const QString& locationUUID, QString& resultMessage);
// The same for a location already read (none: yes).
bool dateIsAvailableForLocation(const Location* location, const QString& date,
                                QString& resultMessage);
// Under one new delete group, one transaction: the attachments, notes and availability dates whose
// entity is the location, then the live location, all leaving their caches. What names the
// location stays. Gives whether everything was written (a failed write undoes it all, logged).
bool deleteLocationWithUUID(Production& production, const QString& locationUUID);
// The live locations of the strips placed on the shoot day, each once with one use, in the order
// the day's strips (by their placements' SortOrder) first name them.
void retainLocationsForStripBoardDayUUID(Production& production, RecordList<Location>& list,
                                         const QString& stripBoardDayUUID);
// For the strips placed on the stripboard's days (placements by SortOrder): their locations, and
// the sets of the strips without a location, each once with one use. The list mixes Location and
// SceneLocation records; give them back with releaseRecords.
void retainLocationSetsForStripBoardUUID(Production& production, RecordList<Record>& list,
                                         const QString& stripBoardUUID);
// A live placement of a live strip on a day of a board, as the board's read gives them.
struct LocationSetPlacement {
    qint64 sortOrder = 0;  // the placement's
    QString locationUUID;
    QString sceneLocationUUID;
};
// The same for the board's placements read already, in the order the board's read gives them
// (DoodBoard::locationSetPlacements).
void retainLocationSetsForPlacements(Production& production, RecordList<Record>& list,
                                     std::vector<LocationSetPlacement> placed);
// The live locations a participant of the permissions department may see: those no department
// keeps to itself and those of that department (the file owner is not exempt), read with their
// rows in one query, one use each, unordered.
void retainLocationsSeenByDepartment(Production& production, RecordList<Location>& list,
                                     const QString& permissionsDepartmentUUID);
// The live locations with RecurringFlag 1, one use each, unordered.
void retainRecurringLocations(Production& production, RecordList<Location>& list);
// The production's currency, as it stores none of its own: the ISO 4217 code of the currency of
// the country that most live locations name, among the built-in countries with a currency (a tie
// goes to the first by name); empty when no location names one, or when it can't be asked (logged).
QString currencyCodeOfLocations(Production& production);

}  // namespace kestrin
