// The registration flag of a production file that is not open, such as a new episode file just
// built beside the open series.

#pragma once

#include <QString>

namespace kestrin {

// Opens the file at `path`, stores `registered` as its production's FileCreatorRegisteredFlag and
// closes it again; false (logged) when the file could not be opened or the row was not written.
bool recordFileCreatorRegistrationInFile(const QString& path, bool registered);

}  // namespace kestrin
