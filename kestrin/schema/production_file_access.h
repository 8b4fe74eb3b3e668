// What a look at a production file on a read-only connection finds, before anything may write to
// it: whether it is a sound production file, and whether one of the given online users is a live
// participant of it. Nothing here changes the file but SQLite's rollback of a write a crash cut
// off (see checkDatabaseFile).

#pragma once

#include "kestrin/core/database_file_check.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kestrin {

struct ProductionFileAccess {
    // Sound: a database that passes SQLite's check (see checkDatabaseFile), whose schema holds
    // nothing of its own, whose stored tables name the columns of its version, and that holds a
    // production row. Unreadable also for a
    // file that is no SQLite database at all, or one without a production row; Damaged for a
    // database whose pages or indexes fail the check (a file cut short, a broken b-tree, an index
    // that disagrees with its table) or whose stored table texts no longer match the catalogue.
    // Interrupted: see DatabaseFileState.
    DatabaseFileState state = DatabaseFileState::Unreadable;
    // Damaged for SQL of the file's own in its schema (foreignSchemaObjects), looked at before its
    // stored tables: a trigger or view no production file holds, which nothing may run.
    bool holdsForeignSchema = false;
    bool participant = false;  // one of the users is an undeleted participant
    // A sound file too large for the full check at once (kFullCheckSizeLimit), looked at with
    // FullCheck::BeforeFirstWrite: it passed SQLite's quick check, and nothing may write to it
    // before the full check (checkDatabaseFile with IntegrityCheck::Full) has passed too.
    bool fullCheckPending = false;
    // The version ladder has steps to run on the file when it opens for writing.
    bool upgradePending = false;
    // Looked at with FullCheck::QuickBeside: the quick check of a larger file, still running on a
    // thread of its own; `state` and `participant` hold only if awaitQuickCheck answers Sound.
    std::unique_ptr<BackgroundFileCheck> quickCheck;
};

// When the full check runs on a file above kFullCheckSizeLimit.
enum class FullCheck {
    Now,               // here, before the answer
    BeforeFirstWrite,  // by the caller, before anything writes to the file (fullCheckPending)
    // As BeforeFirstWrite, and the quick check of a larger file runs beside the look and the
    // caller's reading of the file (quickCheck): the caller awaits it before anything writes to
    // the file, and takes back what it showed of a file that fails it. A file with a journal or log
    // beside it is checked first, as SQLite's rollback of a cut-off write must come before anything
    // reads it.
    QuickBeside,
};

// The users are online user UUIDs, compared without regard to case; empty ones are passed over.
ProductionFileAccess inspectProductionFile(const QString& path, const QStringList& userUUIDs,
                                           FullCheck fullCheck = FullCheck::Now);

// Waits for the quick check of `path` run beside its look and answers the file's state as the
// look would have with the check run first: Sound when it passed.
DatabaseFileState awaitQuickCheck(BackgroundFileCheck& check, const QString& path);

}  // namespace kestrin
