// An import the driver runs that cannot finish leaves the production file exactly as it was: a
// write refused mid-run by a trigger, and the window closed mid-way, each undo every row
// (change-log rows included), report no success, and never keep the document's own connection from
// reading.

#include "driver_session.h"
#include "support/app/widget_waiting.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tarvo::test {

TEST(ImportRollback, AWriteRefusedMidRunLeavesEveryTableAsItWas) {
    DriverSession session;
    session.addRevision();
    ImportTestFile& file = session.file;
    // The twentieth paragraph can't be written.
    file.file.execute(
        "CREATE TRIGGER refuse_paragraph BEFORE INSERT ON tblScriptPart WHEN (SELECT COUNT(*) "
        "FROM tblScriptPart) >= 19 BEGIN SELECT RAISE(ABORT, 'paragraph refused'); END");
    const QString before = file.snapshot();

    ASSERT_TRUE(session.importFile(lockedFeature(session.file)));
    EXPECT_EQ(file.snapshot(), before);
    EXPECT_EQ(session.finishedImports, 0);
    EXPECT_EQ(session.host.refreshes, 0);
    EXPECT_FALSE(session.host.charactersWindowOpened);
    // A failed job ends the read-only time as a committed one does.
    EXPECT_EQ(session.host.writingAnnouncements, (QList<bool>{true, false}));
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import Script");
    EXPECT_NE(session.host.alerts[0].message, "The script has imported successfully.");
    qint64 scenes = -1;
    EXPECT_TRUE(file.documentReads(&scenes));
    EXPECT_EQ(scenes, 0);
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
    // The window closes as soon as the import shows it is under way, however busy the machine.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!session.host.statuses.filter(QStringLiteral("Importing Scene")).isEmpty()) {
            closer.stop();
            session.driver.reset();  // as the window does when it closes
            closed = true;
        }
    });
    session.host.afterPreview = [&] { closer.start(); };
    session.host.fileToChoose = lockedFeature(session.file);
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
