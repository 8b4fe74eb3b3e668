// The background job that writes a parsed script into the production file: it opens its own
// connection and production on the file, runs the import and, after a first import of the
// episode, lays out its main stripboard, all in one transaction that is committed only when every
// write succeeded, every scene of the script (as the preview showed them) is a current scene
// after it, and nobody cancelled; anything else leaves the file as it was.
//
// Thread and ownership: made on the main thread from values read there (it never touches the
// document's production), run once on the revisions window's serial queue, its result read after
// its finish. The delegate is held weakly and called on the job's thread.

#pragma once

#include "brannock/import/overlong_text.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/platform/operation_queue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestrin {
class Production;
}

namespace brannock {

// What the job needs of the open document.
struct ScriptImportRequest {
    QString productionFilePath;
    QString episodeUUID;
    // The episode's revisions in import order; the last one is imported now.
    QStringList scriptRevisionUUIDs;
    // The current user: the account (the job's production's current user) and the participant
    // (owner of the new strips).
    QString tarvoSystemUserUUID;
    QString participantUUID;
};

struct ScriptImportResult {
    // ScenesLost: everything was written, yet fewer of the script's scenes are current scenes
    // than the preview showed; the import was undone. Overlong: a text of the script is past its
    // limit (overlongText); nothing was written.
    enum class Outcome { Imported, Failed, Cancelled, ScenesLost, Overlong };
    Outcome outcome = Outcome::Failed;
    std::optional<OverlongText> overlongText;
    // Failed: why the file could not be opened or written (SQLite's message), "" when it gave none.
    QString failureCause;
    qint64 productionType = 0;
    bool firstImport = false;
    // The script's scenes as the preview showed them, how many of them are current scenes after
    // the run, and the ones that are not (numbers, an unnumbered one by its heading); kept with
    // the ScenesLost outcome too.
    qsizetype previewedScenes = 0;
    qsizetype currentScenesFromScript = 0;
    QStringList lostScenes;
    QStringList scenesNotInScript;  // scene numbers (an unnumbered scene's heading), sort order
    QStringList skippedScenes;      // scene numbers
    QStringList allCharacterUUIDs;  // by prominence
    QStringList startedWithCharacterUUIDs;
};

class ImportParsedScript;

class ImportParsedScriptDelegate {
public:
    virtual ~ImportParsedScriptDelegate() = default;
    // Before each scene is written and before each scene's pages are counted.
    virtual void importParsedScriptSendsStatusMessage(ImportParsedScript& operation,
                                                      const QString& message) = 0;
    // Once, as the job's last act, committed or not.
    virtual void importParsedScriptDidFinish(ImportParsedScript& operation,
                                             const ScriptImportResult& result) = 0;
};

class ImportParsedScript : public kestrin::Operation {
public:
    static constexpr char kOperationName[] = "ImportParsedScript";

    ImportParsedScript(std::shared_ptr<const brannock::PDFParsedScript> parsedScript,
                       ScriptImportRequest request);

    void setDelegate(std::weak_ptr<ImportParsedScriptDelegate> delegate) {
        m_delegate = std::move(delegate);
    }
    const ScriptImportRequest& request() const { return m_request; }
    // Valid once the job has finished.
    const ScriptImportResult& result() const { return m_result; }

    void main() override;

private:
    // The import in its transaction; the outcome, and the result's lists when committed.
    ScriptImportResult::Outcome importIntoFile();
    ScriptImportResult::Outcome importInto(kestrin::Production& production);
    void sendStatusMessage(const QString& message);

    std::shared_ptr<const brannock::PDFParsedScript> m_parsedScript;
    const ScriptImportRequest m_request;
    std::weak_ptr<ImportParsedScriptDelegate> m_delegate;
    ScriptImportResult m_result;
};

}  // namespace brannock
