// A run cancelled mid-way undoes every row (change-log rows included), reports no success, and
// never keeps the document's own connection from reading; a run the file can't hold (a full disk)
// is undone too and says why.

#include "brannock/import/import_parsed_script.h"
#include "import_test_file.h"
#include "support/page_limit.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

const char kFeature[] = "fdx_vikings-scrambled_v4_dual-dialogue.fdx";

// Cancels the job at its n-th status message, reading the file through the document's
// connection at every message.
class CancellingDelegate : public brannock::ImportParsedScriptDelegate {
public:
    CancellingDelegate(ImportTestFile& file, int cancelAt) : m_file(file), m_cancelAt(cancelAt) {}

    void importParsedScriptSendsStatusMessage(brannock::ImportParsedScript& operation,
                                              const QString&) override {
        qint64 scenes = -1;
        if (!m_file.documentReads(&scenes)) {
            ++failedReads;
        }
        maxScenesSeen = std::max(maxScenesSeen, scenes);
        if (++messages == m_cancelAt) {
            operation.cancel();
        }
    }
    void importParsedScriptDidFinish(brannock::ImportParsedScript&,
                                     const brannock::ScriptImportResult& result) override {
        finished = true;
        outcome = result.outcome;
    }

    int messages = 0;
    int failedReads = 0;
    qint64 maxScenesSeen = -1;
    bool finished = false;
    brannock::ScriptImportResult::Outcome outcome = brannock::ScriptImportResult::Outcome::Imported;

private:
    ImportTestFile& m_file;
    const int m_cancelAt;
};

}  // namespace

TEST(ImportRollback, ACancelMidRunLeavesEveryTableAsItWasAndTheDocumentReads) {
    ImportTestFile file;
    file.addRevision();
    const QString before = file.snapshot();

    auto job = std::make_shared<brannock::ImportParsedScript>(
        parsedFinalDraft(scriptFixture(QString::fromLatin1(kFeature))), file.importRequest());
    auto delegate = std::make_shared<CancellingDelegate>(file, 60);
    job->setDelegate(delegate);
    job->main();

    EXPECT_TRUE(delegate->finished);
    EXPECT_EQ(delegate->outcome, brannock::ScriptImportResult::Outcome::Cancelled);
    EXPECT_EQ(job->result().outcome, brannock::ScriptImportResult::Outcome::Cancelled);
    EXPECT_TRUE(job->result().allCharacterUUIDs.isEmpty());
    EXPECT_GE(delegate->messages, 60);
    // The document read the file at every message and saw none of the import's rows.
    EXPECT_EQ(delegate->failedReads, 0);
    EXPECT_EQ(delegate->maxScenesSeen, 0);
    EXPECT_EQ(file.snapshot(), before);
}

TEST(ImportRollback, AFileThatCantGrowLeavesEveryTableAsItWasAndTheCauseIsGiven) {
    ImportTestFile file;
    file.addRevision();
    const QString before = file.snapshot();
    brannock::ScriptImportResult result;
    {
        // The job's own connection can't grow the file: a full disk.
        NewConnectionsCantGrow full(file.integer("PRAGMA page_count"));
        result = file.runImport(parsedFinalDraft(scriptFixture(QString::fromLatin1(kFeature))));
    }

    EXPECT_EQ(result.outcome, brannock::ScriptImportResult::Outcome::Failed);
    EXPECT_EQ(result.failureCause, QStringLiteral("database or disk is full"));
    EXPECT_TRUE(result.allCharacterUUIDs.isEmpty());
    EXPECT_EQ(file.snapshot(), before);
}

}  // namespace tarvo::test
