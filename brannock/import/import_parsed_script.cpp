// The import job: its own connection (with the busy timeout every connection has), its own
// production with the kept lists and the current user, and one transaction around the whole run
// (change-log rows included), so a failed write, a cancel or a commit that can't be made leaves
// the file as it was and the document's connection reads it unchanged meanwhile.

#include "brannock/import/import_parsed_script.h"

#include "brannock/import/import_run.h"
#include "brannock/import/main_strip_board.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/write_failure.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_setup.h"

namespace brannock {

ImportParsedScript::ImportParsedScript(
    std::shared_ptr<const brannock::PDFParsedScript> parsedScript, ScriptImportRequest request)
    : kestrin::Operation(QString::fromLatin1(kOperationName)),
      m_parsedScript(std::move(parsedScript)),
      m_request(std::move(request)) {}

void ImportParsedScript::sendStatusMessage(const QString& message) {
    if (const auto delegate = m_delegate.lock()) {
        delegate->importParsedScriptSendsStatusMessage(*this, message);
    }
}

void ImportParsedScript::main() {
    m_result = ScriptImportResult();
    m_result.outcome = importIntoFile();
    if (m_result.outcome != ScriptImportResult::Outcome::Imported) {
        // Nothing of a run that was undone is reported as found but the scenes it lost.
        ScriptImportResult undone;
        undone.outcome = m_result.outcome;
        undone.productionType = m_result.productionType;
        undone.previewedScenes = m_result.previewedScenes;
        undone.currentScenesFromScript = m_result.currentScenesFromScript;
        undone.lostScenes = m_result.lostScenes;
        undone.overlongText = m_result.overlongText;
        undone.failureCause = m_result.failureCause;
        m_result = std::move(undone);
    }
    if (const auto delegate = m_delegate.lock()) {
        delegate->importParsedScriptDidFinish(*this, m_result);
    }
}

ScriptImportResult::Outcome ImportParsedScript::importIntoFile() {
    if (!m_parsedScript) {
        return ScriptImportResult::Outcome::Failed;
    }
    // Refused before the file is opened, whichever way the script came.
    m_result.overlongText = firstOverlongText(*m_parsedScript);
    if (m_result.overlongText) {
        return ScriptImportResult::Outcome::Overlong;
    }
    kestrin::Connection connection;
    QString error;
    if (!connection.open(m_request.productionFilePath, kestrin::Connection::Mode::ReadWrite,
                         &error)) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error: %1").arg(error);
        m_result.failureCause = error;
        return ScriptImportResult::Outcome::Failed;
    }
    // The whole script is written in one transaction: a page cache that holds it keeps SQLite
    // from spilling pages to the file before the commit (reading them back again, and taking the
    // file's exclusive lock early, which holds up the windows' reads). The size a production's
    // connection takes follows the file, which a first import outgrows many times over. The
    // connection is the import's alone and closes with it. Its failure costs time only.
    kestrin::setProductionPageCache(connection.handle());
    kestrin::setWholeWritePageCache(connection.handle());
    const std::unique_ptr<kestrin::Production> production =
        kestrin::Production::openWithDatabase(connection.release());
    // A cause left on this worker thread by an earlier run is none of this one's.
    kestrin::forgetWriteFailure();
    const ScriptImportResult::Outcome outcome = importInto(*production);
    if (outcome == ScriptImportResult::Outcome::Failed) {
        m_result.failureCause = kestrin::writeFailureCause();
    }
    production->closeDatabase();
    return outcome;
}

ScriptImportResult::Outcome ImportParsedScript::importInto(kestrin::Production& production) {
    using Outcome = ScriptImportResult::Outcome;
    if (production.productionUUID().isEmpty()) {
        return Outcome::Failed;
    }
    m_result.productionType = production.productionType();
    kestrin::keepProductionLists(production);
    kestrin::setCurrentUserForTarvoSystemUserUUID(production, m_request.tarvoSystemUserUUID);

    kestrin::Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        return Outcome::Failed;
    }
    bool imported = false;
    {
        ImportRunState state(production, *m_parsedScript);
        state.episodeUUID = m_request.episodeUUID;
        state.productionType = production.productionType();
        state.participantUUID = m_request.participantUUID;
        state.isCancelled = [this] { return isCancelled(); };
        state.sendStatusMessage = [this](const QString& message) { sendStatusMessage(message); };
        ImportRun run(state, m_request.scriptRevisionUUIDs);
        imported = run.run();
        if (imported && state.firstImport) {
            imported = MainStripBoard(production, state.productionType, state.episodeUUID).make();
        }
        m_result.previewedScenes = static_cast<qsizetype>(m_parsedScript->scenes().size());
        m_result.currentScenesFromScript = run.scenesLeftCurrent();
        m_result.lostScenes = run.scenesLost();
        if (imported) {
            m_result.firstImport = state.firstImport;
            m_result.scenesNotInScript = run.scenesNotInScriptNumbers();
            m_result.skippedScenes = run.skippedScenes();
            m_result.allCharacterUUIDs = run.allCharacterUUIDs();
            m_result.startedWithCharacterUUIDs = run.startedWithCharacterUUIDs();
        }
    }
    if (isCancelled()) {
        transaction.rollback();
        return Outcome::Cancelled;
    }
    if (!imported) {
        transaction.rollback();
        return Outcome::Failed;
    }
    if (!m_result.lostScenes.isEmpty()) {
        transaction.rollback();
        return Outcome::ScenesLost;
    }
    return transaction.commit() ? Outcome::Imported : Outcome::Failed;
}

}  // namespace brannock
