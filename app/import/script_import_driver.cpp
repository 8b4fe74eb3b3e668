// The import flow. Readers are made to build scripts without scene numbers too, and their outcome
// is decided by their finish code; a result without scenes ends with a message, never in the
// preview or an import. A job's report reaches the driver in two steps, both queued to the main
// thread in order: its finish code (through the relay), then the queue's note that it ended, after
// which its results are read.

#include "app/import/script_import_driver.h"

#include "app/import/import_refusal_text.h"
#include "app/import/production_backup.h"
#include "app/import/tr.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "brannock/import/production_reload.h"
#include "brannock/parsers/mmxml_parsed_script.h"
#include "brannock/parsers/pdf_document.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/script_file.h"
#include "brannock/parsers/text_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "brannock/toolkit/toolkit.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/database_copy.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/participant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <QTimer>

namespace tarvo {

namespace {

// The pause before the PDF reader starts after its sheet, and before the sheet opens again after
// a wrong password.
constexpr int kPDFStartDelayMs = 100;
constexpr int kPDFSheetAgainDelayMs = 200;

// Used by the free functions and by the driver alike, so that the flow's texts are looked up in
// one place, import::Tr.
QString text(const char* source) {
    return import::Tr::tr(source);
}

// The XML readers' alert for a file past their element or attribute caps.
QString tooLargeXMLMessage() {
    return text(
               "The file holds more than a script can (over %1 elements, or over %2 attributes "
               "on one element), so it was not read.")
        .arg(brannock::kXMLMaxElements)
        .arg(brannock::kXMLMaxAttributesPerElement);
}

// The production's INT/EXT or DAY/NIGHT titles, for a reader on its own thread.
template <class Entry>
QStringList titlesOf(kestrin::Production& production) {
    // Copies the titles into a list of strings on the calling thread, so the reader's thread does
    // not touch the production's cache. The cast is unchecked and relies on the cache of
    // Entry::tableDef() holding records of type Entry.
    QStringList titles;
    for (const auto& record : production.cache(Entry::tableDef()).records()) {
        titles.append(static_cast<const Entry&>(*record).title());
    }
    return titles;
}

QStringList intExtTitles(kestrin::Production& production) {
    return titlesOf<kestrin::IntExt>(production);
}

// Why a PDF without scene numbers gave no scene, when its text stands away from a screenplay's
// action column; empty otherwise.
QString noScenesReason(const brannock::PDFParsedScript& script) {
    // A margin of 0 or less means there is nothing to explain, and the caller then shows its plain
    // message alone.
    const float margin = script.marginOutsideActionColumn();
    if (margin <= 0) {
        return QString();
    }
    // The margin is in points, 72 to the inch: 144 becomes "2.0".
    return text(
               "Tarvo finds the scene headings of a pdf without scene numbers at a screenplay's "
               "action margin, 1.4 to 1.7 inches from the left edge of the page, and most of "
               "the text of this pdf starts %1 inches from it, as a word processor sets it. "
               "Print the script to pdf from a screenwriting program, or import its Final "
               "Draft (fdx) or Fountain file.")
        .arg(QString::number(static_cast<double>(margin) / 72.0, 'f', 1));
}

}  // namespace

// The readers' and the import's delegate: what they report on their threads is queued to the
// driver on the main thread. Detached by the driver before it goes, after which reports are
// dropped.
class ImportProgressRelay : public brannock::XMLParsedScriptDelegate,
                            public brannock::MMXMLParsedScriptDelegate,
                            public brannock::PDFParsedScriptDelegate,
                            public brannock::ImportParsedScriptDelegate {
public:
    explicit ImportProgressRelay(ScriptImportDriver* driver) : m_driver(driver) {}

    // Waits for a post that is under way on another thread. Once it returns, no further report can
    // be queued to the driver.
    void detach() {
        QMutexLocker lock(&m_mutex);
        m_driver = nullptr;
    }

    void xmlParsedScriptIsReadingTheFile(brannock::XMLParsedScript&) override { willRead(); }
    void xmlParsedScriptWillParseScene(brannock::XMLParsedScript&, const QString& scene) override {
        willParseScene(scene);
    }
    // The code is kept under the reader's address until the queue tells that the same job has
    // ended; nothing is decided here.
    void xmlParsedScriptDidFinish(brannock::XMLParsedScript& reader, qint64 code) override {
        reportCode(&reader, code);
    }
    void mmxmlParsedScriptIsReadingTheFile(brannock::MMXMLParsedScript&) override { willRead(); }
    void mmxmlParsedScriptWillParseScene(brannock::MMXMLParsedScript&,
                                         const QString& scene) override {
        willParseScene(scene);
    }
    void mmxmlParsedScriptDidFinish(brannock::MMXMLParsedScript& reader, qint64 code) override {
        reportCode(&reader, code);
    }
    // The numbers are captured by value, because the step runs later on the main thread, when the
    // reader has moved on.
    void pdfParsedScriptWillParsePage(brannock::PDFParsedScript&, qint64 page,
                                      qint64 pages) override {
        post(
            [page, pages](ScriptImportDriver& driver) { driver.readerWillParsePage(page, pages); });
    }
    void pdfParsedScriptDidFinish(brannock::PDFParsedScript& reader, qint64 code) override {
        reportCode(&reader, code);
    }
    void oskelarEncryptedWillReadFile(brannock::PDFParsedScript&) override { willRead(); }
    void oskelarEncryptedWillParseScene(brannock::PDFParsedScript&, const QString& scene) override {
        willParseScene(scene);
    }
    void oskelarEncryptedWillParseScriptParagraphs(brannock::PDFParsedScript&) override {
        post([](ScriptImportDriver& driver) { driver.readerWillParseParagraphs(); });
    }
    // The job sends these from its own thread, so the text is copied into the step and shown when
    // the main thread gets to it.
    void importParsedScriptSendsStatusMessage(brannock::ImportParsedScript&,
                                              const QString& message) override {
        post([message](ScriptImportDriver& driver) { driver.importSentStatusMessage(message); });
    }
    // The import's outcome is read from the job once it has ended.
    void importParsedScriptDidFinish(brannock::ImportParsedScript&,
                                     const brannock::ScriptImportResult&) override {}

private:
    void willRead() {
        post([](ScriptImportDriver& driver) { driver.readerWillRead(); });
    }
    void willParseScene(const QString& scene) {
        post([scene](ScriptImportDriver& driver) { driver.readerWillParseScene(scene); });
    }
    // The pointer serves as a key and is not followed. It matches the one operationEnded looks up
    // because both are pointers to the kestrin::Operation base.
    void reportCode(const kestrin::Operation* reader, qint64 code) {
        post([reader, code](ScriptImportDriver& driver) {
            driver.readerReportedCode(reader, code);
        });
    }
    template <class Step>
    void post(Step step) {
        // Held until the step is queued. Otherwise the driver could be destroyed between the test
        // of m_driver and the use of the pointer.
        QMutexLocker lock(&m_mutex);
        if (ScriptImportDriver* driver = m_driver) {
            // Queued even when the caller is on the main thread, so reports keep their order. The
            // driver is also the receiver of the event, and Qt drops events still waiting for an
            // object that is destroyed.
            QMetaObject::invokeMethod(
                driver, [driver, step] { step(*driver); }, Qt::QueuedConnection);
        }
    }

    // Guards m_driver between the threads that report and the driver's destructor.
    QMutex m_mutex;
    ScriptImportDriver* m_driver;  // guarded by m_mutex
};

// One relay serves the driver's jobs one after the other. Its constructor just stores the pointer
// to this driver, and nothing is sent through it until a job is started.
ScriptImportDriver::ScriptImportDriver(
    kestrin::Production& production, QString episodeUUID,
    const kestrin::RecordList<kestrin::ScriptRevision>& scriptRevisions, ScriptImportHost& host,
    QObject* parent)
    : QObject(parent),
      m_production(production),
      m_episodeUUID(std::move(episodeUUID)),
      m_scriptRevisions(scriptRevisions),
      m_host(host),
      m_relay(std::make_shared<ImportProgressRelay>(this)) {}

// The members are destroyed after this body has run, so a job still at work finds the relay
// detached by then.
ScriptImportDriver::~ScriptImportDriver() {
    // First, so the job that the queue now cancels and waits for reports to nobody.
    m_relay->detach();
}

// Joins with commas, then strips commas from both ends, which also removes the gaps that empty
// numbers leave there: "1" and "2A" give "1,2A"; "", "5", "" give ",5,," and then "5". Empty
// numbers alone give "", which callers take as nothing to report. A gap in the middle stays, as in
// "1,,3".
QString ScriptImportDriver::joinedSceneNumbers(const QStringList& numbers) {
    QString joined;
    for (const QString& number : numbers) {
        joined += number + QLatin1Char(',');
    }
    qsizetype start = 0;
    qsizetype end = joined.size();
    while (start < end && joined.at(start) == QLatin1Char(',')) {
        ++start;
    }
    while (end > start && joined.at(end - 1) == QLatin1Char(',')) {
        --end;
    }
    return joined.mid(start, end - start);
}

// Type 2 leads to the review of characters on every import, the first or a later one. Type 1 opens
// the characters window on the first import and shows the success alert on later ones. Any other
// type gets the alert.
ScriptImportDriver::ClosingStep ScriptImportDriver::closingStepFor(bool firstImport,
                                                                   qint64 productionType) {
    if (productionType == 2) {
        return ClosingStep::ReviewEpisodeCharacters;
    }
    return firstImport && productionType == 1 ? ClosingStep::OpenCharactersWindow
                                              : ClosingStep::SuccessAlert;
}

// The first step of the flow: the backup is written before the user is even asked for a file, so
// no script can be imported without one. True means just that the file chooser was asked for; the
// flow goes on in scriptFileChosen. False means there was no revision or the backup failed, and
// only the failure is shown to the user.
bool ScriptImportDriver::importRevision() {
    if (m_scriptRevisions.empty()) {
        return false;
    }
    const QString productionPath = kestrin::databaseFilePath(m_production.database());
    // The backup is named after the last revision of the list, which is why an empty list has to
    // be turned away above.
    const QString backupPath =
        ProductionBackup::backupPathFor(productionPath, m_scriptRevisions.back()->title());
    QString error;
    if (!kestrin::writeDatabaseCopy(m_production.database(), backupPath, &error)) {
        qCWarning(lcTarvo).noquote() << QStringLiteral("Error: %1").arg(error);
        m_host.showImportAlert(
            text("Import Script"),
            text("The backup copy of the production file could not be written, so the import "
                 "has not started: %1")
                .arg(error),
            text("OK"), ScriptImportHost::AlertAnchor::ImportButton);
        return false;
    }
    const QString lastFolder = kestrin::UserDefaults::standard().stringForKey(
        QString::fromLatin1(TRLastScriptSelectionPath));
    m_host.chooseScriptFile(lastFolder);
    return true;
}

// Settles which file is read. A zip archive is unpacked and its last extracted file takes the
// archive's place; from there on it is treated like a file chosen directly. The folder is
// remembered before any check, so the next chooser opens there even when this file is refused.
void ScriptImportDriver::scriptFileChosen(const QString& path) {
    m_selectedFileNameForImport = path;
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(TRLastScriptSelectionPath), QFileInfo(path).path());
    defaults.synchronize();

    if (QFileInfo(path).suffix().toLower() == QLatin1String("zip")) {
        // Each archive gets a folder of its own, removed with the next one or the driver.
        m_unpackFolder = std::make_unique<QTemporaryDir>();
        const brannock::ZipExtractionResult unpacked =
            m_unpackFolder->isValid()
                ? brannock::ZipExtraction::extractArchive(path, m_unpackFolder->path(), m_zipLimits)
                : brannock::ZipExtractionResult();
        // An archive that passed a cap is refused whole, naming the cap: which of its entries
        // would have been read is no longer the archive's to say.
        const QString cap = zipCapMessage(path, unpacked, m_zipLimits);
        // Two cases end here: nothing was extracted, or a cap was passed although something was.
        // When both hold, the message for an archive without a file is the one shown, since it
        // also lists the refused entries.
        if (unpacked.lastExtractedPath.isEmpty() || !cap.isEmpty()) {
            m_host.showImportAlert(text("Import Zipped Script"),
                                   unpacked.lastExtractedPath.isEmpty()
                                       ? zipRefusalMessage(path, unpacked, m_zipLimits)
                                       : cap,
                                   QStringLiteral("Ok"),
                                   ScriptImportHost::AlertAnchor::ImportButton);
            return;
        }
        // Later steps read this member for the file name in their alerts and for the PDF to open,
        // so from here on they mean the unpacked script and not the archive.
        m_selectedFileNameForImport = unpacked.lastExtractedPath;
    }
    const QString chosen = m_selectedFileNameForImport;
    const QString extension = QFileInfo(chosen).suffix().toLower();
    // Has to agree with the branches of startReader: an extension listed here but missing there
    // would end the flow without a word. Suffixes are compared in lower case, so "SCRIPT.FDX"
    // passes.
    static const QStringList kReadable{QStringLiteral("mmx"), QStringLiteral("fdx"),
                                       QStringLiteral("pdf"), QStringLiteral("oskelares"),
                                       QStringLiteral("txt"), QStringLiteral("fountain")};
    // The folder test comes along because a folder can be named like a script, for example
    // "draft.fdx".
    if (QFileInfo(chosen).isDir() || !kReadable.contains(extension)) {
        showUnknownFileTypeAlert();
        return;
    }
    // Started from the event loop, so the code that reported the chosen file returns first. The
    // path is copied into the step, and the step is dropped if the driver is destroyed before it
    // runs.
    QTimer::singleShot(0, this, [this, chosen] { startReader(chosen); });
}

// Picks the reader by extension alone; whether the content fits is for the reader to find out and
// for its finishing method to report. PDF is the one branch that asks the user something before it
// reads.
void ScriptImportDriver::startReader(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("mmx")) {
        importFromScreenwriterXML(path);
    } else if (extension == QLatin1String("fdx")) {
        importFromFinalDraftXML(path);
    } else if (extension == QLatin1String("pdf")) {
        importFromPDF(path);
    } else if (extension == QLatin1String("oskelares")) {
        importOskelares(path);
    } else if (extension == QLatin1String("txt") || extension == QLatin1String("fountain")) {
        importFromPlainText(path, extension == QLatin1String("fountain"));
    }
}

void ScriptImportDriver::showUnknownFileTypeAlert() {
    m_host.showImportAlert(text("Import Zipped Script"),
                           text("The zip file doesn't seem to contain a known script file type: "
                                "fdx, mmx, pdf, txt, fountain, oskelares."),
                           QStringLiteral("Ok"), ScriptImportHost::AlertAnchor::ImportButton);
}

// Readers and the import both start here and all end in operationEnded. The callback holds the
// operation, which keeps it alive until its results are read and keeps its address from being
// reused while a finish code is stored under it.
void ScriptImportDriver::startOperation(const std::shared_ptr<kestrin::Operation>& operation) {
    m_pendingOperations.startOperation(
        operation, [this, operation](bool ran) { operationEnded(operation, ran); });
}

// The pattern of the readers: give way if a job of the same name is still in progress, make the
// reader, name it, set the relay and start it. Name and delegate have to be set before the start,
// the name because the test at the top asks for it, the delegate because reports begin with the
// run.
void ScriptImportDriver::importFromScreenwriterXML(const QString& path) {
    if (m_pendingOperations.isInProgress(QString::fromLatin1(kParseScreenwriterXML))) {
        return;
    }
    // A file that cannot be read becomes empty data. The alert is then left to
    // screenwriterFinished, which decides by the reader's code.
    QByteArray data = brannock::readScriptFile(path).value_or(QByteArray());
    // A script may come compressed or not. When there is nothing to inflate, the bytes go to the
    // reader as they were read.
    if (auto inflated = brannock::Toolkit::uncompressGZip(data)) {
        data = std::move(*inflated);
    }
    auto reader = brannock::MMXMLParsedScript::withScriptDataOkayWithoutSceneNumbers(data);
    reader->setName(QString::fromLatin1(kParseScreenwriterXML));
    reader->setDelegate(m_relay);
    startOperation(reader);
}

void ScriptImportDriver::importFromFinalDraftXML(const QString& path) {
    if (m_pendingOperations.isInProgress(QString::fromLatin1(kParseFinalDraftXML))) {
        return;
    }
    // As with Screenwriter files, a failed read turns into empty data, and finalDraftFinished
    // chooses the message.
    auto reader = brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(
        brannock::readScriptFile(path).value_or(QByteArray()));
    reader->setName(QString::fromLatin1(kParseFinalDraftXML));
    reader->setDelegate(m_relay);
    startOperation(reader);
}

// Nothing is read yet. The host shows the sheet and the flow resumes in pdfOptionsChosen, or ends
// here if the user cancels.
void ScriptImportDriver::importFromPDF(const QString& path) {
    m_host.askPDFImportOptions(path);
}

void ScriptImportDriver::pdfOptionsChosen(qint64 startingPage, const QString& password) {
    // Copied now, so that the file read after the delay is the one these options were given for.
    const QString path = m_selectedFileNameForImport;
    QTimer::singleShot(kPDFStartDelayMs, this, [this, path, startingPage, password] {
        continueWithPDFImport(path, startingPage, password);
    });
}

void ScriptImportDriver::continueWithPDFImport(const QString& path, qint64 startingPage,
                                               const QString& password) {
    // Started here because the page reports that follow change just the status text and do not
    // turn the progress indicator on.
    m_host.setImportProgressRunning(true);
    m_host.setImportStatus(text("Reading File..."));
    if (m_pendingOperations.isInProgress(QString::fromLatin1(kParsePDF))) {
        return;
    }
    auto reader = std::make_shared<brannock::PDFParsedScript>(path, startingPage, password);
    reader->setName(QString::fromLatin1(kParsePDF));
    // The production's own titles are handed over as copies, read here on the main thread before
    // the reader starts on its own.
    reader->setIntExtTitles(intExtTitles(m_production));
    reader->setDayNightTitles(titlesOf<kestrin::DayNight>(m_production));
    reader->setDelegate(m_relay);
    startOperation(reader);
}

// Unlike the XML readers, this one gets text rather than bytes, so the file is checked here first:
// unreadable, empty and not UTF-8 each end with their own alert, and no reader is started.
void ScriptImportDriver::importOskelares(const QString& path) {
    if (m_pendingOperations.isInProgress(QString::fromLatin1(kParseOskelarEncrypted))) {
        return;
    }
    const QString title = text("Import Tarvo Exchange File");
    const QString name = QFileInfo(path).fileName();
    const auto button = ScriptImportHost::AlertAnchor::ImportButton;
    const std::optional<QByteArray> data = brannock::readScriptFile(path);
    if (!data) {
        showReaderAlert(title, text("The file cannot be read."), button);
        return;
    }
    if (data->isEmpty()) {
        showReaderAlert(title,
                        text("\u201c%1\u201d is empty, so there is no script to import.").arg(name),
                        button);
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder does its work when its result is turned into a QString. The type is therefore
    // spelled out here: with auto, hasError would be asked before anything had been decoded.
    const QString contents = decoder(*data);
    if (decoder.hasError()) {
        showReaderAlert(title,
                        text("\u201c%1\u201d is not a Tarvo exchange file: its text is not "
                             "UTF-8.")
                            .arg(name),
                        button);
        return;
    }
    // The reader is a PDFParsedScript like the one for PDFs. The name set next is how pdfFinished
    // tells the two apart.
    auto reader = brannock::PDFParsedScript::withExchangeFile(contents);
    reader->setName(QString::fromLatin1(kParseOskelarEncrypted));
    reader->setDelegate(m_relay);
    startOperation(reader);
}

// Reads both txt and fountain files; the flag tells the reader which of the two it has.
void ScriptImportDriver::importFromPlainText(const QString& path, bool fountain) {
    if (m_pendingOperations.isInProgress(QString::fromLatin1(kParsePlainText))) {
        return;
    }
    std::optional<QByteArray> data = brannock::readScriptFile(path);
    if (!data) {
        // Unreadable or above the size cap: said so, never taken for a script without scenes.
        showReaderAlert(text("Import Plain Text Script"), text("The file cannot be read."),
                        ScriptImportHost::AlertAnchor::ImportButton);
        return;
    }
    // The bytes are moved into the reader, so data must not be used after this line.
    auto reader = std::make_shared<brannock::TextParsedScript>(std::move(*data));
    reader->setIntExtTitles(intExtTitles(m_production));
    reader->setFountainFile(fountain);
    reader->setName(QString::fromLatin1(kParsePlainText));
    // Called directly, since this reader is given no delegate and nothing else would show the
    // progress. For the same reason its finish code is asked of the reader itself in
    // plainTextFinished.
    readerWillRead();
    startOperation(reader);
}

void ScriptImportDriver::readerWillRead() {
    m_host.setImportProgressRunning(true);
    m_host.setImportStatus(text("Reading File..."));
}

void ScriptImportDriver::readerWillParseScene(const QString& scene) {
    m_host.setImportStatus(QStringLiteral("Parsing Scene %1...").arg(scene));
}

void ScriptImportDriver::readerWillParsePage(qint64 page, qint64 pages) {
    m_host.setImportStatus(text("Parsing page %1 of %2").arg(page).arg(pages));
}

void ScriptImportDriver::readerWillParseParagraphs() {
    m_host.setImportStatus(text("Parsing Script Paragraphs..."));
}

// Arrives before the job's end is noted, and is kept until operationEnded takes it out again.
void ScriptImportDriver::readerReportedCode(const kestrin::Operation* operation, qint64 code) {
    m_finishCodes.insert(operation, code);
}

void ScriptImportDriver::importSentStatusMessage(const QString& message) {
    m_host.setImportStatus(message);
}

void ScriptImportDriver::stopProgress() {
    m_host.setImportProgressRunning(false);
    m_host.setImportStatus(QString());
}

// For alerts that end the flow before an import has begun. The progress is cleared first, so the
// alert does not stand beside an indicator that is still running.
void ScriptImportDriver::showReaderAlert(const QString& title, const QString& message,
                                         ScriptImportHost::AlertAnchor anchor) {
    stopProgress();
    m_host.showImportAlert(title, message, text("OK"), anchor);
}

// The one place where jobs end. It clears what the job left behind, drops cancelled jobs and
// passes the others on by their type, each with its own finishing method.
void ScriptImportDriver::operationEnded(const std::shared_ptr<kestrin::Operation>& operation,
                                        bool ran) {
    // Taken before any return below, so a cancelled job leaves no entry behind. A reader that
    // reported no code, such as the plain text one, gives 0 here, and its branch does not use it.
    const qint64 code = m_finishCodes.take(operation.get());
    const auto import = std::dynamic_pointer_cast<brannock::ImportParsedScript>(operation);
    // Done before the test for cancellation, because the mark set when the import was started has
    // to be lifted however the import ended.
    if (import) {
        m_host.setImportWritesProduction(false);
    }
    // A cancelled reader stopped part way and reported nothing: there is nothing to show.
    if (!ran || operation->isCancelled()) {
        stopProgress();
        return;
    }
    if (import) {
        importEnded(*import);
    } else if (const auto reader =
                   std::dynamic_pointer_cast<brannock::MMXMLParsedScript>(operation)) {
        screenwriterFinished(*reader, code);
    } else if (const auto finalDraft =
                   std::dynamic_pointer_cast<brannock::XMLParsedScript>(operation)) {
        finalDraftFinished(*finalDraft, code);
    } else if (const auto pdf = std::dynamic_pointer_cast<brannock::PDFParsedScript>(operation)) {
        pdfFinished(pdf, code);
    } else if (const auto plain =
                   std::dynamic_pointer_cast<brannock::TextParsedScript>(operation)) {
        plainTextFinished(*plain);
    }
}

// The specific causes are tested first. A file that could not be read or was too large would
// otherwise be called a wrong format, which would send the user looking in the wrong place.
void ScriptImportDriver::screenwriterFinished(const brannock::MMXMLParsedScript& reader,
                                              qint64 code) {
    const auto row = ScriptImportHost::AlertAnchor::SelectedRow;
    if (code == brannock::kXMLNotReadable) {
        showReaderAlert(text("Import Screenwriter Script"), text("The file cannot be read."), row);
    } else if (code == brannock::kXMLTooLarge) {
        showReaderAlert(text("Import Screenwriter Script"), tooLargeXMLMessage(), row);
    } else if (!reader.isMovieMagic() || code != brannock::kXMLFinishedOK) {
        showReaderAlert(
            text("Import Screenwriter Script"),
            text("The file does not appear to be a Movie Magic Screenwriter script file."), row);
    } else {
        finishXMLImport(reader);
    }
}

// Both flags are needed: the file must be from Final Draft and must also be a script. Missing page
// offsets come last, since that advice makes sense only for a file already known to be a Final
// Draft script.
void ScriptImportDriver::finalDraftFinished(const brannock::XMLParsedScript& reader, qint64 code) {
    const auto row = ScriptImportHost::AlertAnchor::SelectedRow;
    const QString title = text("Import Final Draft Script");
    if (code == brannock::kXMLNotReadable) {
        showReaderAlert(title, text("Unable to read the file."), row);
    } else if (code == brannock::kXMLTooLarge) {
        showReaderAlert(title, tooLargeXMLMessage(), row);
    } else if (!reader.isFinalDraft() || !reader.isScript()) {
        showReaderAlert(title, text("The file you selected is not in the correct format."), row);
    } else if (reader.pageOffsets().empty()) {
        // With scene numbers or without: the script's pages come from its locked pages.
        showReaderAlert(title,
                        text("The script must have page numbers. Be sure to Lock the Pages under "
                             "the Production menu in Final Draft before importing."),
                        row);
    } else {
        finishXMLImport(reader);
    }
}

// The limit is optional in the reader and is tested before it is used, so the first message
// appears only when there is a limit to name.
void ScriptImportDriver::plainTextFinished(const brannock::TextParsedScript& reader) {
    if (reader.finishCode() == brannock::kTextTooLarge && reader.limitPassed()) {
        showReaderAlert(text("Import Plain Text Script"), scriptLimitMessage(*reader.limitPassed()),
                        ScriptImportHost::AlertAnchor::ImportButton);
        return;
    }
    if (reader.finishCode() != brannock::kTextFinishedOK) {
        showReaderAlert(text("Import Plain Text Script"),
                        text("\u201c%1\u201d does not hold plain text, so it cannot be read as a "
                             "script.")
                            .arg(QFileInfo(m_selectedFileNameForImport).fileName()),
                        ScriptImportHost::AlertAnchor::ImportButton);
        return;
    }
    // The results are put into a PDFParsedScript, the form in which scripts from every reader go
    // through the checks, the preview and the import.
    const brannock::PDFParsedScriptResults& results = reader.results();
    finishImportFromPDFParsedScript(brannock::PDFParsedScript::withResults(
        results.scenes, results.scriptParts, results.elements, results.pageCount,
        results.endOfActPages));
}

// Serves the two jobs that use a PDFParsedScript. The reader is passed on as it is, shared, so the
// preview and the import work on the very object that was read.
void ScriptImportDriver::pdfFinished(const std::shared_ptr<brannock::PDFParsedScript>& reader,
                                     qint64 code) {
    // An exchange file is judged by its outcome and not by the code, so it is dealt with before
    // the switch over the PDF codes.
    if (reader->name() == QLatin1String(kParseOskelarEncrypted)) {
        // A record cut off or a text that does not descramble: what was read before the break
        // is not the script, so none of it is previewed or imported.
        if (reader->exchangeFileOutcome() == brannock::ExchangeFileOutcome::Damaged) {
            showReaderAlert(text("Import Tarvo Exchange File"),
                            text("\u201c%1\u201d is damaged, so nothing was imported.")
                                .arg(QFileInfo(m_selectedFileNameForImport).fileName()),
                            ScriptImportHost::AlertAnchor::ImportButton);
            return;
        }
        finishImportFromPDFParsedScript(reader);
        return;
    }
    const auto button = ScriptImportHost::AlertAnchor::ImportButton;
    const QString title = text("Import PDF");
    switch (code) {
        case brannock::kPDFNotAPDF:
            showReaderAlert(title, text("The selected file does not appear to be a pdf document."),
                            button);
            return;
        case brannock::kPDFLocked:
            showReaderAlert(title, text("The pdf is locked and a password is required."), button);
            return;
        case brannock::kPDFNoPages:
            showReaderAlert(title, text("The pdf is appears to have no pages."), button);
            return;
        // The one failure that leads back to the user's input: after the alert the options sheet
        // is opened again for the same file, so the password can be typed anew without choosing
        // the file again.
        case brannock::kPDFWrongPassword: {
            showReaderAlert(title,
                            text("The pdf is encrypted and the entered password was incorrect."),
                            button);
            const QString path = m_selectedFileNameForImport;
            QTimer::singleShot(kPDFSheetAgainDelayMs, this,
                               [this, path] { m_host.askPDFImportOptions(path); });
            return;
        }
        case brannock::kPDFNoRoomForText:
            showReaderAlert(title, text("No text was able to be extracted from the pdf."), button);
            return;
        case brannock::kPDFTooManyPages:
            showReaderAlert(title,
                            text("The pdf has more than %1 pages, the most Tarvo reads of one "
                                 "file, so nothing was imported.")
                                .arg(brannock::PDFDocument::kMaxPages),
                            button);
            return;
        case brannock::kPDFTooMuchContent:
            // The page named is the one where the sum of the contents passed the cap. The shift by
            // 20 turns bytes into megabytes: 3,145,728 becomes 3.
            showReaderAlert(title,
                            text("The pages of the pdf up to page %1 pass %2 MB of content once "
                                 "uncompressed, the most Tarvo reads of one file, so nothing was "
                                 "imported.")
                                .arg(reader->tooLargePage())
                                .arg(brannock::PDFDocument::kMaxDocumentContentBytes >> 20),
                            button);
            return;
        case brannock::kPDFPageTooLarge:
            showReaderAlert(title,
                            text("Page %1 of the pdf is too large to read: its content passes "
                                 "%2 MB once uncompressed, so nothing was imported.")
                                .arg(reader->tooLargePage())
                                .arg(brannock::PDFDocument::kMaxPageContentBytes >> 20),
                            button);
            return;
        // The codes above all end the flow. Any other goes on to the common checks, where a PDF
        // that was read but gave no scene gets its message.
        default:
            finishImportFromPDFParsedScript(reader);
    }
}

// Both XML readers share this base, so one method turns either one's results into the common form.
void ScriptImportDriver::finishXMLImport(const brannock::XMLScriptOperation& reader) {
    finishImportFromPDFParsedScript(brannock::PDFParsedScript::withResults(
        reader.scenes(), reader.scriptParts(), reader.pdfElements(), reader.originalPagesCount(),
        reader.endOfActPages()));
}

// Where the ways of all the readers meet. The checks go from cheap to costly for the user: no
// scenes, past a limit of every script, a single text too long, and only then the preview. The
// script is held by a shared pointer, which keeps it alive while the preview refers to it and then
// passes to the import.
void ScriptImportDriver::finishImportFromPDFParsedScript(
    std::shared_ptr<const brannock::PDFParsedScript> script) {
    if (script->scenes().empty()) {
        QString message =
            text("No scenes were found in the script, so there is nothing to import.");
        // The reason is added to the general message and does not replace it.
        if (const QString reason = noScenesReason(*script); !reason.isEmpty()) {
            message += u' ' + reason;
        }
        showReaderAlert(text("Import Script"), message, ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    // Every reader's script passes here before the preview: one too large or too long to show
    // is refused.
    if (const auto passed =
            brannock::firstScriptLimitPassed(script->scenes(), script->scriptParts())) {
        showReaderAlert(text("Import Script"), scriptLimitMessage(*passed),
                        ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    if (const auto overlong = brannock::firstOverlongText(*script)) {
        showReaderAlert(text("Import Script"), overlongTextMessage(*overlong),
                        ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    // Returns once the user has answered. A refusal clears the progress and shows no alert, as the
    // user chose it; nothing has been written to the production by then.
    if (!m_host.runImportPreview(*script)) {
        stopProgress();
        return;
    }
    // The script is moved into the import here, so the pointer is empty from this line on and must
    // not be used below.
    auto import =
        std::make_shared<brannock::ImportParsedScript>(std::move(script), importRequest());
    import->setDelegate(m_relay);
    m_host.setImportProgressRunning(true);
    // Set before the start and lifted in operationEnded, so the host knows of the writing for the
    // whole run of the job.
    m_host.setImportWritesProduction(true);
    startOperation(import);
}

// Gathers what the job needs as strings: the path of the database and the identifiers of records.
// The job so gets no reference to the production object, which stays with the main thread.
brannock::ScriptImportRequest ScriptImportDriver::importRequest() const {
    brannock::ScriptImportRequest request;
    request.productionFilePath = kestrin::databaseFilePath(m_production.database());
    request.episodeUUID = m_episodeUUID;
    for (const auto& revision : m_scriptRevisions) {
        request.scriptRevisionUUIDs.append(revision->scriptRevisionUUID());
    }
    // Without a current user both identifiers keep their initial values.
    if (const auto user = m_production.currentUser()) {
        request.tarvoSystemUserUUID = user->tarvoSystemUserUUID();
        request.participantUUID = user->participantUUID();
    }
    return request;
}

// Deals with the outcomes that changed nothing first, each with its own message and return. What
// follows them runs for an imported script only, and in a fixed order: take in the data, refresh,
// report scenes that need attention, then the closing step.
void ScriptImportDriver::importEnded(const brannock::ImportParsedScript& operation) {
    stopProgress();
    const brannock::ScriptImportResult& result = operation.result();
    if (result.outcome == brannock::ScriptImportResult::Outcome::Cancelled) {
        return;
    }
    // The two counts are filled in before the list of scenes, so a "%" in a scene number cannot
    // catch one of them.
    if (result.outcome == brannock::ScriptImportResult::Outcome::ScenesLost) {
        m_host.showImportAlert(
            text("Import Script"),
            text("The script was not imported. The preview showed %1 scenes, but after the import "
                 "only %2 of them would have been in your scenes list; these would have been "
                 "lost: %3. The production was left as it was before the import.")
                .arg(result.previewedScenes)
                .arg(result.currentScenesFromScript)
                .arg(joinedSceneNumbers(result.lostScenes)),
            text("OK"), ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    // The text is optional. If it is not set, the case falls through to the general failure
    // message below instead of reading an empty value.
    if (result.outcome == brannock::ScriptImportResult::Outcome::Overlong && result.overlongText) {
        m_host.showImportAlert(text("Import Script"), overlongTextMessage(*result.overlongText),
                               text("OK"), ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    // Catches every outcome not named above, a new one included, so that nothing but a real import
    // reaches the code below.
    if (result.outcome != brannock::ScriptImportResult::Outcome::Imported) {
        m_host.showImportAlert(
            text("Import Script"),
            withWriteFailureCause(text("The script could not be imported. The production was "
                                       "left as it was before the import."),
                                  result.failureCause),
            text("OK"), ScriptImportHost::AlertAnchor::SelectedRow);
        return;
    }
    // Has to come before the refresh: the import worked on the database file by its path, and the
    // production in memory must take that in before the host shows it again.
    brannock::takeInCommittedImport(m_production);
    m_host.refreshAfterImport();

    // The joined text is tested and not the list, so a list of nothing but empty numbers raises no
    // alert.
    const QString missing = joinedSceneNumbers(result.scenesNotInScript);
    if (!missing.isEmpty()) {
        m_host.showModalImportAlert(
            text("Import Script"),
            QStringLiteral("The following scenes are in your scenes list but were not found in "
                           "the script. You may need to move them into the correct order and/or "
                           "omit them manually: %1")
                .arg(missing),
            text("OK"));
    }
    const QString skipped = joinedSceneNumbers(result.skippedScenes);
    if (!skipped.isEmpty()) {
        m_host.showModalImportAlert(
            text("Skipped Scenes"),
            QStringLiteral("%1:\n%2").arg(text("The following scenes were not imported because "
                                               "they are used in shots with camera lines."),
                                          skipped),
            QStringLiteral("OK"));
    }
    // Comes after the two reports above, so the user has been told of missing and skipped scenes
    // before a window opens or success is announced.
    switch (closingStepFor(result.firstImport, result.productionType)) {
        case ClosingStep::OpenCharactersWindow:
            m_host.openCharactersWindow();
            break;
        case ClosingStep::ReviewEpisodeCharacters:
            m_host.reviewEpisodeCharacters(result.allCharacterUUIDs,
                                           result.startedWithCharacterUUIDs);
            break;
        case ClosingStep::SuccessAlert:
            m_host.showImportAlert(text("Import Script"),
                                   text("The script has imported successfully."), text("OK"),
                                   ScriptImportHost::AlertAnchor::SelectedRow);
            break;
    }
    // Emitted for a successful import alone; the returns above leave without it.
    Q_EMIT importFinished();
}

}  // namespace tarvo
