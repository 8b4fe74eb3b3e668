// Creating a production file and opening an existing one, as the application and the tests do it:
// the schema steps, the production row, the default records and the set-up for use, in order.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <QString>
#include <memory>

namespace kestrin {

class MasterData;
class Production;

struct NewProductionOptions {
    QString title;  // usually the file name without its extension
    qint64 productionType = 1;
    CreatorIdentity creator;
    MasterData* masterData = nullptr;  // null: the built-in lists are written instead
    // The caller's decision (after asking the user): an existing file is removed first. Without
    // it, an existing file is refused.
    bool replaceExistingFile = false;
};

// Creates, verifies, upgrades and seeds a new production file. All of it runs in one
// transaction, so a file cut off half-way holds no production row and never opens as complete.
// Gives the open production (which owns the connection: close it with closeDatabase()), or null
// with a message in `error`.
std::unique_ptr<Production> createNewProductionFile(const QString& path,
                                                    const NewProductionOptions& options,
                                                    QString* error = nullptr);

// Fills a new episode's file: `episode` is a placeholder production over a new, empty file. The
// schema, a production row titled `title` (made safe as a file name) with the series' type and
// production company, then the series' recurring records (setupNewEpisode), all in the unit, which
// is the episode's. False when a step failed.
bool seedNewEpisodeFile(Production& episode, Production& series, const QString& title,
                        UnitOfWork& work);

// Gives a connection of its own to a production file (a background job's) the page cache that
// every production's connection has.
void setProductionPageCache(sqlite3* database);

// Gives a connection that writes a whole script in one transaction a page cache that keeps every
// page the transaction touches, up to the most a production's connection has (256 MB): SQLite
// spills none to the file before the commit. It fills only as far as the writes go.
void setWholeWritePageCache(sqlite3* database);

// Opens an existing file: verification (which only adds what is missing), the version ladder,
// then the production row and, unless justLooking, the set-up for use. Null with a message in
// `error` when the file can't be opened, holds no production row, holds SQL of its own
// (foreignSchemaObjects) or its stored tables no longer name their columns
// (storedSchemaMismatches); for the last two nothing is written.
std::unique_ptr<Production> openProductionFile(const QString& path, bool justLooking,
                                               SchemaUpdateResult* schemaResult = nullptr,
                                               QString* error = nullptr);

// The open of a file at the current version that may not be written yet (its full check has
// still to pass): the production row is read and the kept lists filled, and nothing is verified,
// upgraded, set up or written. The caller keeps writes refused until
// finishOpeningProductionFile has run. Null with a message in `error` as openProductionFile.
std::unique_ptr<Production> openProductionFileBeforeCheck(const QString& path,
                                                          QString* error = nullptr);
// What openProductionFile does beyond the look, on a production opened by the above once its file
// may be written: the verification, the version ladder and the set-up for use.
SchemaUpdateResult finishOpeningProductionFile(Production& production);

}  // namespace kestrin
