// The changes of a copy that were not known to be sent when its data sharing ended with the copy
// to be deleted: written beside it, so that its user's work does not go with the file. A folder
// holds a list of the changes, one line each, tab-separated (time in UTC, change, table, record,
// column, value; a new row gives a line for each column that holds something), and the file of
// each changed attachment under the name its line gives. The list holds what was changed, never a
// copy of the production: nothing of it reads as shared.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <optional>

namespace kestrin {

// The name of the list inside the folder.
inline constexpr char kUnsentChangesListName[] = "Unsent Changes.txt";

struct KeptUnsentChanges {
    qint64 changes = 0;  // lines written: 0 when nothing waited (no folder is made)
    QString error;       // not empty: the changes could not be read or written

    bool ok() const { return error.isEmpty(); }
};

// How many changes of the change log are not known to be sent (its rows of a batch in flight,
// whose answer never came, and its unsent ones); nothing when the log could not be read.
std::optional<qint64> changesNotKnownSent(Production& production);

// Reads the rows not known to be sent (those of a batch in flight, whose answer never came, then
// the unsent ones) with the values their rows hold now, and writes them into `folder`, made for
// them (it must not exist). `productionName` heads the list. Main thread, on the production's
// connection; reads only the production.
KeptUnsentChanges keepUnsentChanges(Production& production, const QString& folder,
                                    const QString& productionName);

}  // namespace kestrin
