// What one run of a script import works on and builds up: its production, the parsed script, the
// episode and the revision being imported, the lists of the run (current scenes and which parsed
// scene claimed each, skipped scenes, characters, processed scenes, the scenes written new and
// new strips), and whether a write has failed or the run was cancelled, after which nothing more
// is written.

#pragma once

#include "brannock/import/current_scene_match.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace brannock {

// Lives on the import's thread for one run; the record lists count their uses on `production`.
struct ImportRunState {
    ImportRunState(kestrin::Production& importProduction, const brannock::PDFParsedScript& parsed)
        : production(importProduction), script(parsed) {}

    kestrin::Production& production;
    const brannock::PDFParsedScript& script;
    QString episodeUUID;
    qint64 productionType = 1;
    QString participantUUID;  // the current user's: new strips' owner
    kestrin::ScriptRevisionPtr targetRevision;
    bool firstImport = false;  // the episode has only the revision being imported
    QStringList acts;

    kestrin::RecordList<kestrin::Scene> currentScenes;  // one use each, in sort order
    CurrentSceneMatch currentMatch;                     // of the current scenes
    QStringList skippedScenes;
    kestrin::RecordList<kestrin::Character> startedWithCharacters;  // one use each
    kestrin::RecordList<kestrin::Character> allCharacters;          // one use each
    kestrin::RecordList<kestrin::Scene> processedScenes;            // written or kept, in order
    QSet<QString> newSceneUUIDs;  // the scenes written as new scenes, not as new versions
    QHash<QString, kestrin::StripPtr> newStripOfScene;  // the new strips, by their scene's key
    // The paragraphs of new scenes, cached as they are inserted (one use each), so that the
    // pagination finds them without reading them back.
    kestrin::RecordList<kestrin::ScriptPart> insertedParts;
    qint64 sortOrderCounter = 0;

    // The parsed paragraphs of each scene, by sceneID, in script order.
    QHash<qint64, std::vector<const brannock::ScriptImportScriptPart*>> partsOfScene;

    std::function<bool()> isCancelled;
    std::function<void(const QString&)> sendStatusMessage;
    bool writeFailed = false;

    // Notes a write's outcome; gives it back.
    bool check(bool written) {
        if (!written) {
            writeFailed = true;
        }
        return written;
    }
    // Whether the run is to stop: a write failed or the run was cancelled.
    bool stopped() const { return writeFailed || (isCancelled && isCancelled()); }
};

}  // namespace brannock
