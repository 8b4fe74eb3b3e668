// The steps of one script import on the import's own production, in order: the characters and
// current scenes it starts from, the paragraph formats measured in the file, the target
// revision's watermark, every parsed scene, the pagination of the written text, each written
// scene's eighths and running time (carried to its strip), the numbering or order of the
// characters, and the revision's import date. It stops at the first write that fails or when the
// run is cancelled; the caller's transaction then undoes everything.

#pragma once

#include "brannock/import/import_run_state.h"
#include "kestrin/records/script_part.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace brannock {

// Used on the import's thread; the state's lists are given back before run() returns.
class ImportRun {
public:
    // `scriptRevisionUUIDs`: the episode's revisions in import order, the last one imported now.
    ImportRun(ImportRunState& state, const QStringList& scriptRevisionUUIDs);
    ~ImportRun();
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    // False when a write failed, the run was cancelled, or the revision can't be found.
    bool run();

    // What the run found, for the user: numbers of the current scenes the script lacks (in sort
    // order) and of the scenes skipped for their camera lines; the characters at the end (sorted by
    // prominence) and at the start, by key.
    QStringList scenesNotInScriptNumbers() const;
    const QStringList& skippedScenes() const { return m_state.skippedScenes; }
    const QStringList& allCharacterUUIDs() const { return m_allCharacterUUIDs; }
    const QStringList& startedWithCharacterUUIDs() const { return m_startedWithCharacterUUIDs; }

    // Eighths of a scene of `lines` lines: at least 1, else rounded half up.
    static qint64 eighthsForLines(qint64 lines, double linesPerEighth);
    // The running time in seconds a new scene of that many eighths is estimated at (7.5 s an
    // eighth; a half second rounds up below a minute).
    static qint64 runningTimeForEighths(qint64 eighths);

private:
    bool setUp();
    void findScenesNotInScript();
    bool adaptParagraphFormats();
    bool writeScenes();
    void paginate();
    double linesPerEighth() const;
    bool setEighths();
    bool setNewStripEighths();
    bool orderCharacters();
    void releaseLists();

    ImportRunState& m_state;
    const QStringList m_scriptRevisionUUIDs;
    kestrin::RecordList<kestrin::ScriptRevision> m_revisions;  // one use each
    // The paragraphs of each processed scene as the pagination counted them, by scene key.
    QHash<QString, kestrin::RecordList<kestrin::ScriptPart>> m_countedParts;
    QStringList m_allCharacterUUIDs;
    QStringList m_startedWithCharacterUUIDs;
};

}  // namespace brannock
