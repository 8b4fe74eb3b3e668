// The steps of one script import on the import's own production, in order: the characters and
// current scenes it starts from (and which current scene each parsed scene stands for), the
// paragraph formats measured in the file, the target revision's watermark, every parsed scene,
// the pagination of the written text, each written scene's eighths and running time (carried to
// its strip), the numbering or order of the characters, the revision's import date, and the
// check that every parsed scene left a current scene. It stops at the first write that fails or
// when the run is cancelled; the caller's transaction then undoes everything.

#pragma once

#include "brannock/import/import_run_state.h"
#include "kestrin/records/script_part.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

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

    // What the run found, for the user: the current scenes the script lacks (in sort order, by
    // number, an unnumbered one by its heading) and the numbers of the scenes skipped for their
    // camera lines; the characters at the end (sorted by prominence) and at the start, by key.
    const QStringList& scenesNotInScriptNumbers() const { return m_scenesNotInScript; }
    const QStringList& skippedScenes() const { return m_state.skippedScenes; }
    const QStringList& allCharacterUUIDs() const { return m_allCharacterUUIDs; }
    const QStringList& startedWithCharacterUUIDs() const { return m_startedWithCharacterUUIDs; }
    // After a run that wrote everything: the parsed scenes that left no current scene (by number,
    // an unnumbered one by its heading), and how many did. Any such scene makes the import unfit
    // to keep.
    const QStringList& scenesLost() const { return m_scenesLost; }
    qsizetype scenesLeftCurrent() const { return m_scenesLeftCurrent; }

    // Eighths of a scene of `lines` lines: at least 1, else rounded half up.
    static qint64 eighthsForLines(qint64 lines, double linesPerEighth);
    // The running time in seconds a new scene of that many eighths is estimated at (7.5 s an
    // eighth; a half second rounds up below a minute).
    static qint64 runningTimeForEighths(qint64 eighths);

private:
    bool setUp();
    void matchCurrentScenes();
    void findLostScenes();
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
    QStringList m_scenesNotInScript;
    // The keys of the scenes each parsed scene left, in script order.
    std::vector<QStringList> m_sceneUUIDsOfParsed;
    QStringList m_scenesLost;
    qsizetype m_scenesLeftCurrent = 0;
};

}  // namespace brannock
