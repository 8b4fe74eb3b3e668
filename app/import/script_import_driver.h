// The flow of a script file import in the revisions window, from the Import button to the last
// alert: the backup copy, the file choice and a zip archive's unpacking, the reader chosen by the
// file's extension and run on the window's serial queue, the reader's outcome (an alert, or the
// preview), the import job, and after it the reload of the production, the refresh and the closing
// alerts. The window shows what the driver decides through ScriptImportHost.
//
// Main thread only; owned by the revisions window. Readers and the import report on their own
// threads; what they say reaches the driver on the main thread. Destroying the driver (the window
// closing) cancels the running job and waits for it, so a job never outlives the window; the
// readers look at cancellation before each element or page, so the wait is short.

#pragma once

#include "app/import/script_import_host.h"
#include "brannock/import/import_parsed_script.h"
#include "brannock/operations/pending_operations.h"
#include "brannock/parsers/zip_extraction.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_revision.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace brannock {
class MMXMLParsedScript;
class TextParsedScript;
class XMLParsedScript;
class XMLScriptOperation;
}  // namespace brannock

namespace tarvo {

class ImportProgressRelay;

class ScriptImportDriver : public QObject {
    Q_OBJECT

public:
    // Names of the jobs in progress.
    static constexpr char kParseScreenwriterXML[] = "ParseScreenwriterXML";
    static constexpr char kParseFinalDraftXML[] = "ParseFinalDraftXML";
    static constexpr char kParsePDF[] = "ParsePDF";
    static constexpr char kParseOskelarEncrypted[] = "ParseOskelarEncrypted";
    static constexpr char kParsePlainText[] = "ParsePlainText";

    // What the end of an import leads to.
    enum class ClosingStep { OpenCharactersWindow, ReviewEpisodeCharacters, SuccessAlert };

    // `scriptRevisions`: the window's list of the episode's revisions in import order (the last
    // is the one imported); it outlives the driver.
    ScriptImportDriver(kestrin::Production& production, QString episodeUUID,
                       const kestrin::RecordList<kestrin::ScriptRevision>& scriptRevisions,
                       ScriptImportHost& host, QObject* parent = nullptr);
    ~ScriptImportDriver() override;

    brannock::PendingOperations& pendingOperations() { return m_pendingOperations; }
    void setZipLimits(const brannock::ZipLimits& limits) { m_zipLimits = limits; }
    // The file being imported: the one chosen, or the one unpacked from a zip archive.
    const QString& selectedFileNameForImport() const { return m_selectedFileNameForImport; }

    // The Import button: the backup copy, then the open panel. False (with an alert) when the
    // copy could not be written; nothing else happens then.
    bool importRevision();
    // The open panel's answer.
    void scriptFileChosen(const QString& path);
    // The PDF options sheet's answer (a starting page of 1 or more).
    void pdfOptionsChosen(qint64 startingPage, const QString& password);

    // The join of the alerts' lists: "12,14A,15".
    static QString joinedSceneNumbers(const QStringList& numbers);
    static ClosingStep closingStepFor(bool firstImport, qint64 productionType);

    // The steps the relay brings to the main thread.
    void readerWillRead();
    void readerWillParseScene(const QString& scene);
    void readerWillParsePage(qint64 page, qint64 pages);
    void readerWillParseParagraphs();
    void readerReportedCode(const kestrin::Operation* operation, qint64 code);
    void importSentStatusMessage(const QString& message);

Q_SIGNALS:
    // A committed import has been shown to the user (alerts and closing step included).
    void importFinished();

private:
    void startReader(const QString& path);
    void importFromScreenwriterXML(const QString& path);
    void importFromFinalDraftXML(const QString& path);
    void importFromPDF(const QString& path);
    void continueWithPDFImport(const QString& path, qint64 startingPage, const QString& password);
    void importOskelares(const QString& path);
    // A ".fountain" file is read in Fountain's conventions whatever its layout.
    void importFromPlainText(const QString& path, bool fountain);
    // The alert for a file no reader reads, chosen or unpacked from a zip archive.
    void showUnknownFileTypeAlert();
    // Queues a reader or the import under its name unless a job of that name is in progress.
    void startOperation(const std::shared_ptr<kestrin::Operation>& operation);
    void operationEnded(const std::shared_ptr<kestrin::Operation>& operation, bool ran);
    void screenwriterFinished(const brannock::MMXMLParsedScript& reader, qint64 code);
    void finalDraftFinished(const brannock::XMLParsedScript& reader, qint64 code);
    void plainTextFinished(const brannock::TextParsedScript& reader);
    void pdfFinished(const std::shared_ptr<brannock::PDFParsedScript>& reader, qint64 code);
    void finishXMLImport(const brannock::XMLScriptOperation& reader);
    void finishImportFromPDFParsedScript(std::shared_ptr<const brannock::PDFParsedScript> script);
    void importEnded(const brannock::ImportParsedScript& operation);
    void showReaderAlert(const QString& title, const QString& message,
                         ScriptImportHost::AlertAnchor anchor);
    void stopProgress();
    brannock::ScriptImportRequest importRequest() const;

    kestrin::Production& m_production;
    const QString m_episodeUUID;
    const kestrin::RecordList<kestrin::ScriptRevision>& m_scriptRevisions;
    ScriptImportHost& m_host;
    brannock::ZipLimits m_zipLimits;
    QString m_selectedFileNameForImport;
    std::unique_ptr<QTemporaryDir> m_unpackFolder;  // the current zip archive's entries
    QHash<const kestrin::Operation*, qint64> m_finishCodes;
    std::shared_ptr<ImportProgressRelay> m_relay;
    // Declared last so it goes first: its queue's running job has stopped before the rest goes.
    brannock::PendingOperations m_pendingOperations;
};

}  // namespace tarvo
