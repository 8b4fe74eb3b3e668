// An import that cannot finish leaves the production file exactly as it was: a write refused
// mid-run by a trigger, and a run cancelled mid-way, each undo every row (change-log rows
// included), report no success, and never keep the document's own connection from reading.

#include "app/import/import_parsed_script.h"
#include "driver_session.h"
#include "kestrin/core/statement.h"
#include "support/app/widget_waiting.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

const char kFeature[] = "fdx_vikings-scrambled_v4_dual-dialogue.fdx";

// Reads through the document's connection; false when SQLite refused (a lock, say).
bool documentReads(ImportTestFile& file, qint64* scenes) {
    kestrin::Statement statement(file.file.database(), "SELECT COUNT(*) FROM tblScene");
    if (!statement.isPrepared() || statement.step() != SQLITE_ROW) {
        return false;
    }
    *scenes = statement.columnInteger(0);
    return true;
}

// Cancels the job at its n-th status message, reading the file through the document's
// connection at every message.
class CancellingDelegate : public ImportParsedScriptDelegate {
public:
    CancellingDelegate(ImportTestFile& file, int cancelAt) : m_file(file), m_cancelAt(cancelAt) {}

    void importParsedScriptSendsStatusMessage(ImportParsedScript& operation,
                                              const QString&) override {
        qint64 scenes = -1;
        if (!documentReads(m_file, &scenes)) {
            ++failedReads;
        }
        maxScenesSeen = std::max(maxScenesSeen, scenes);
        if (++messages == m_cancelAt) {
            operation.cancel();
        }
    }
    void importParsedScriptDidFinish(ImportParsedScript&,
                                     const ScriptImportResult& result) override {
        finished = true;
        outcome = result.outcome;
    }

    int messages = 0;
    int failedReads = 0;
    qint64 maxScenesSeen = -1;
    bool finished = false;
    ScriptImportResult::Outcome outcome = ScriptImportResult::Outcome::Imported;

private:
    ImportTestFile& m_file;
    const int m_cancelAt;
};

}  // namespace

TEST(ImportRollback, AWriteRefusedMidRunLeavesEveryTableAsItWas) {
    DriverSession session;
    session.addRevision();
    ImportTestFile& file = session.file;
    // The twentieth paragraph can't be written.
    file.file.execute(
        "CREATE TRIGGER refuse_paragraph BEFORE INSERT ON tblScriptPart WHEN (SELECT COUNT(*) "
        "FROM tblScriptPart) >= 19 BEGIN SELECT RAISE(ABORT, 'paragraph refused'); END");
    const QString before = file.snapshot();

    ASSERT_TRUE(session.importFile(scriptFixturePath(QString::fromLatin1(kFeature))));
    EXPECT_EQ(file.snapshot(), before);
    EXPECT_EQ(session.finishedImports, 0);
    EXPECT_EQ(session.host.refreshes, 0);
    EXPECT_FALSE(session.host.charactersWindowOpened);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import Script");
    EXPECT_NE(session.host.alerts[0].message, "The script has imported successfully.");
    qint64 scenes = -1;
    EXPECT_TRUE(documentReads(file, &scenes));
    EXPECT_EQ(scenes, 0);
}

TEST(ImportRollback, ACancelMidRunLeavesEveryTableAsItWasAndTheDocumentReads) {
    ImportTestFile file;
    file.addRevision();
    const QString before = file.snapshot();

    auto job = std::make_shared<ImportParsedScript>(
        parsedFinalDraft(scriptFixture(QString::fromLatin1(kFeature))), file.importRequest());
    auto delegate = std::make_shared<CancellingDelegate>(file, 60);
    job->setDelegate(delegate);
    job->main();

    EXPECT_TRUE(delegate->finished);
    EXPECT_EQ(delegate->outcome, ScriptImportResult::Outcome::Cancelled);
    EXPECT_EQ(job->result().outcome, ScriptImportResult::Outcome::Cancelled);
    EXPECT_TRUE(job->result().allCharacterUUIDs.isEmpty());
    EXPECT_GE(delegate->messages, 60);
    // The document read the file at every message and saw none of the import's rows.
    EXPECT_EQ(delegate->failedReads, 0);
    EXPECT_EQ(delegate->maxScenesSeen, 0);
    EXPECT_EQ(file.snapshot(), before);
}

TEST(ImportRollback, ClosingTheWindowMidRunUndoesTheImport) {
    DriverSession session;
    session.addRevision();
    ImportTestFile& file = session.file;
    // Every paragraph takes a while to write, so the window closes while the import runs.
    file.file.execute(
        "CREATE TRIGGER slow_paragraph BEFORE INSERT ON tblScriptPart WHEN (WITH RECURSIVE "
        "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) SELECT COUNT(*) FROM "
        "n) < 0 BEGIN SELECT RAISE(ABORT, 'never'); END");
    const QString before = file.snapshot();
    bool closed = false;
    session.host.afterPreview = [&] {
        QTimer::singleShot(100, [&] {
            session.driver.reset();  // as the window does when it closes
            closed = true;
        });
    };
    session.host.fileToChoose = scriptFixturePath(QString::fromLatin1(kFeature));
    ASSERT_TRUE(session.driver->importRevision());
    ASSERT_TRUE(waitFor([&] { return closed; }, 60000));
    EXPECT_EQ(session.host.previews, 1);
    // The import was under way when the window closed.
    EXPECT_FALSE(session.host.statuses.filter(QStringLiteral("Importing Scene")).isEmpty());
    EXPECT_EQ(session.finishedImports, 0);
    EXPECT_EQ(session.host.refreshes, 0);
    EXPECT_TRUE(session.host.alerts.isEmpty());
    EXPECT_EQ(file.snapshot(), before);
}

}  // namespace tarvo::test
