// The conversion of a project database of the older script-supervisor product into a new
// production file beside it, "<project path without its extension>.oskelartr", for the
// continuity applications that host the framework.
//
// All or nothing: the file is built under a temporary name in the target's folder (schema,
// production row, default records, continuity tables, then every phase in one unit of work) and
// renamed onto the target only when complete; any failure removes it. A file at the target ends it
// before anything else. The project is untrusted: it is checked and attached read-only, and it
// ends byte-identical. Runs on the caller's thread and shows nothing: the framework has no
// window, so a failure's alert is the outcome's title and message, for the host to show.

#pragma once

#include "kestrin/schema/scheduling_database_tables.h"

#include <QString>
#include <QStringList>

namespace kestrin {

class MasterData;

enum class ConversionResult {
    Converted,  // the target holds the converted production
    Declined,   // a file stands at the target already: nothing was opened or done
    Failed,     // nothing was written; `title` and `message` say so
};

struct ConversionOutcome {
    ConversionResult result = ConversionResult::Failed;
    QString outputPath;
    // Phases the project lacks a table or column for, by the old table they read.
    QStringList skippedPhases;
    // A failure's alert, for the host to show: "Error Converting", and "Error: " followed by the
    // failure's description.
    QString title;
    QString message;
};

// The target of a project path: its last extension replaced by "oskelartr", or ".oskelartr"
// appended.
QString conversionOutputPath(const QString& projectPath);

// Converts the project. The converting user is the user defaults' "tarvoSystemUserUUID", else
// their "tarvoTempTarvoSystemUserUUID" (both lower-cased), whose participant becomes the current
// user; `masterData` gives the default records, the creator's participant and the scenes'
// departments (null: the built-in lists). A file at the target is never replaced.
ConversionOutcome convertProjectFile(const QString& projectPath, qint64 productionType,
                                     MasterData* masterData);

}  // namespace kestrin
