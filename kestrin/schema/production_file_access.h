// What a look at a production file on a read-only connection finds, before anything may write to
// it: whether it is a sound production file, and whether one of the given online users is a live
// participant of it. Nothing here changes the file but SQLite's rollback of a write a crash cut
// off (see checkDatabaseFile).

#pragma once

#include "kestrin/core/database_file_check.h"

#include <QString>
#include <QStringList>

namespace kestrin {

struct ProductionFileAccess {
    // Sound: a database that passes SQLite's check (see checkDatabaseFile), whose stored tables
    // name the columns of its version, and that holds a production row. Unreadable also for a
    // file that is no SQLite database at all, or one without a production row; Damaged for a
    // database whose pages or indexes fail the check (a file cut short, a broken b-tree, an index
    // that disagrees with its table) or whose stored table texts no longer match the catalogue.
    // A file too large for the full check by size gets it all the same when the version ladder
    // is about to upgrade it. Interrupted: see DatabaseFileState.
    DatabaseFileState state = DatabaseFileState::Unreadable;
    bool participant = false;  // one of the users is an undeleted participant
};

// The users are online user UUIDs, compared without regard to case; empty ones are passed over.
ProductionFileAccess inspectProductionFile(const QString& path, const QStringList& userUUIDs);

}  // namespace kestrin
