// The writes of the locations views, each one unit of work: a new production or saved location,
// one field of either stored at once with its change announced after commit, the delete of a
// location asked again whether strips or the production company use it, and the copy of a new
// production location with its attached files into the user's saved locations.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <QVariant>
#include <string_view>

namespace kestrin {

// A new location owned by the user, kept to the user's permissions department unless the user is
// the file owner; inserted with a new key and joined to the cache with one use for the caller.
// Null when the insert failed.
LocationPtr addLocationForParticipant(Production& production, const Participant& user);
// A new saved location of the online-service user, inserted and cached the same way.
MasterLocationPtr addMasterLocationForUser(MasterData& masterData,
                                           const QString& tarvoSystemUserUUID);

// Sets one column of a production or saved location (by its catalogue name: "LocationName",
// "PermitRequiredFlag", "SundayFlag" ...) and saves it in a unit of work of its own. A stored
// text or country announces locationChanged (masterLocationChanged, on the master data) with
// the record's key; a weekday flag of a production location announces
// CalendarChanges::availabilityChanged; the permit flag announces nothing. False, with the record
// as the file holds it and nothing announced, when the column is not the record's or the write
// failed.
bool changeLocationColumn(const RecordPtr& location, std::string_view column,
                          const QVariant& value);

enum class LocationDeletion { Deleted, InUse, Failed };
// Deletes the location (deleteLocationWithUUID) unless a live strip names it, it can't be told
// whether one does, or it is the production company's location: asked at the moment of the
// delete, not when the question was shown.
LocationDeletion deleteUnusedLocation(Production& production, const QString& locationUUID);

enum class SavedCopy { Copied, NameTaken, Failed };
// Copies a new production location into the user's saved locations in one unit of work of the
// master database: the saved location under the location's key, owned by the online-service
// user, and each attachment under its own key on it with its stored file (not its private flag or
// thumbnail). NameTaken, with nothing written, when a saved location (deleted ones too) has the
// name apart from case; Failed, with nothing written, when a row could not be inserted (a key
// held already) or a file not stored. A file is only stored on a row this copy inserted.
SavedCopy copyLocationToSavedLocations(MasterData& masterData, const Location& location,
                                       const RecordList<Attachment>& attachments,
                                       const QString& tarvoSystemUserUUID);

}  // namespace kestrin
