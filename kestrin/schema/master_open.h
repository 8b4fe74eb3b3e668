// Opening the user's master preferences database: finding its file (asking for a local folder
// when the default one lies in cloud storage), creating and seeding a new one, and bringing an
// existing one up to date, all of the open's writes in one transaction.

#pragma once

#include "kestrin/core/master_data.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

// How the open asks the user for a local folder when the default one lies in cloud storage.
// Gives the chosen folder, or nothing when the user cancelled (the open then asks again).
using LocalFolderQuestion = std::function<std::optional<QString>()>;
// Whether a folder lies in cloud-synchronised storage; this platform has none by default.
using CloudFolderTest = std::function<bool(const QString& folder)>;

// Where the user's settings keep the file: the open starts from `stored` and hands every location
// it settles on to `remember`, for the caller to store (under MasterData::locationDefaultsKey).
struct MasterFileLocation {
    QString stored;  // empty: none stored, the default location
    std::function<void(const QString& location)> remember;
    // The stamp an earlier open reported (MasterOpenReport::checkedStamp), as the caller kept it:
    // a file that still has it (SQLite has committed nothing to it since and no journal lies
    // beside it) is the one that passed SQLite's checks then, and is opened without them.
    QString checkedStamp;
};

// What the open found that the user must be told.
struct MasterOpenReport {
    // The path a damaged file was moved to before a new file was made in its place; empty when
    // the file was sound (or new).
    QString damagedFileKeptAs;
    // SQLite's words for the damage.
    QString damage;
    // The file was moved aside for SQL of its own in its schema (foreignSchemaObjects), a trigger
    // or a view that no master file holds; `damage` names it.
    bool holdsForeignSchema = false;
    // The stamp (databaseFileStamp) of an existing file that passed the checks, as the open's
    // steps left it; empty when there is none (a new file, or the steps did not commit).
    QString checkedStamp;
};

// Finds the file at the stored location or the default one (creating and seeding it when missing),
// opens it, brings schema and settings up to date and loads tblMasterData. A file that fails the
// integrity check (run unless it still has its checked stamp) or whose schema holds SQL of its own
// (looked at on every open) is never written to: it is renamed beside itself and a new file is
// made (told in `report`). Null when the file can't be opened or created, a damaged file can't be
// moved aside, or the default folder lies in cloud storage and there is no question to ask.
std::unique_ptr<MasterData> openMasterData(const QString& tarvoSystemUserUUID,
                                           const MasterFileLocation& fileLocation,
                                           const LocalFolderQuestion& askForFolder = {},
                                           const CloudFolderTest& isCloudFolder = {},
                                           MasterOpenReport* report = nullptr);

}  // namespace kestrin
