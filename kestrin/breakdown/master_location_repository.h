// The saved locations of the user's master database (tblMasterLocation) beyond the repository
// template: the name test the location editor asks before saving a location to the library, and
// the delete of a saved location with its master notes and attachments.

#pragma once

#include "kestrin/core/master_data.h"

#include <QString>

namespace kestrin {

// Whether a saved location, soft-deleted ones included, has the name apart from the case of its
// ASCII letters; no when the count can't be taken.
bool masterLocationExistsWithLocationName(MasterData& masterData, const QString& locationName);

// Soft-deletes (empty delete group) the master attachments and notes whose entity is the UUID,
// then the saved location itself, each leaving its cache; one transaction, rolled back and
// logged when a write fails. Gives whether everything was written.
bool deleteMasterLocationWithUUID(MasterData& masterData, const QString& masterLocationUUID);

}  // namespace kestrin
