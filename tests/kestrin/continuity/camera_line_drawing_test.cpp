// A camera line as drawn: its parts cleaned of duplicates and in drawing order, and undo and redo
// of its parts in the file, which change nothing when their history is empty or a write fails.

#include "kestrin/continuity/camera_line_drawing.h"

#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/files/refused_writes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Tests how a camera line's parts are loaded, sorted, undone and copied, comparing the parts in
// memory with the rows in the file. SetUp stores one line with a pair of equal parts, and building
// a drawing on it removes one of the pair and sorts the rest. A test then takes a snapshot with
// addToUndo, drops a part from file and drawing, and steps through undo and redo. liveYStarts
// reads the file and yStarts reads the objects; after each step both must agree.
class CameraLineDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        file.execute(
            "INSERT INTO tblCameraLine (CameraLineUUID, CameraUUID) VALUES ('line', 'cam')");
        file.execute(
            "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES "
            "('early', 'scene', 1), ('late', 'scene', 2)");
        // "high" and "twin" differ only in key, so they count as duplicates. "low" is stored first
        // to show the sorting, and "other" belongs to another line and must never appear.
        file.execute(
            "INSERT INTO tblCameraLinePart (CameraLinePartUUID, CameraLineUUID, YStart, "
            "ScriptPartUUIDStart, ScriptPartPercentage, LineType) VALUES "
            "('low', 'line', 30, 'late', 0.5, 1), ('high', 'line', 10, 'late', 0.5, 1), "
            "('twin', 'line', 10, 'late', 0.5, 1), ('other', 'elsewhere', 5, 'late', 0, 0)");
        line = getRecordForUUID<CameraLine>(file.production(), QStringLiteral("line"));
        ASSERT_TRUE(line);
    }

    // The YStart of the line's live rows, smallest first.
    QList<qint64> liveYStarts() {
        QList<qint64> starts;
        // Sorted in the inner query, so the joined text is in order whatever order the rows were
        // stored in.
        const QString joined = file.queryText(
            "SELECT group_concat(YStart, ',') FROM (SELECT YStart FROM tblCameraLinePart WHERE "
            "CameraLineUUID = 'line' AND DeletedFlag = 0 ORDER BY YStart)");
        // Without live rows the joined text is empty; skipping empty pieces gives an empty list
        // instead of a single 0.
        for (const QString& start : joined.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            starts.append(start.toLongLong());
        }
        return starts;
    }

    static QList<qint64> yStarts(const CameraLineDrawing::Parts& parts) {
        QList<qint64> starts;
        for (const auto& part : parts) {
            starts.append(part->yStart());
        }
        return starts;
    }

    // Declared before the line, so it is destroyed after it and outlives the record loaded from
    // it.
    tarvo::test::ProductionFile file;
    CameraLinePtr line;
};

TEST_F(CameraLineDrawingTest, LoadingKeepsTheFirstOfDuplicatePartsInDrawingOrder) {
    // Building the drawing already writes to the file: the duplicate is soft-deleted here, with no
    // further call.
    CameraLineDrawing drawing(file.production(), line);
    EXPECT_EQ(yStarts(drawing.parts()), (QList<qint64>{10, 30}));
    // One of the two equal parts is kept, the other soft-deleted.
    EXPECT_EQ(file.queryInteger("SELECT SUM(DeletedFlag) FROM tblCameraLinePart WHERE "
                                "CameraLinePartUUID IN ('high', 'twin')"),
              1);
    EXPECT_EQ(liveYStarts(), (QList<qint64>{10, 30}));
}

TEST_F(CameraLineDrawingTest, UndoAndRedoPutTheSnapshotsBackUnderNewKeys) {
    CameraLineDrawing drawing(file.production(), line);
    const QString firstKey = drawing.parts().front()->key();
    // The snapshot has to be taken before the change; it holds the parts at 10 and 30.
    drawing.addToUndo();
    // The client drops the first part: it soft-deletes its row and its object.
    ASSERT_TRUE(drawing.parts().front()->deleteFromDatabaseWithGroupUUID(QString()));
    // The row and the object are dropped separately, so leaving out this step would keep a deleted
    // part in the drawing.
    drawing.parts().erase(drawing.parts().begin());
    ASSERT_EQ(liveYStarts(), (QList<qint64>{30}));

    ASSERT_TRUE(drawing.undoCameraLine());
    EXPECT_EQ(liveYStarts(), (QList<qint64>{10, 30}));
    EXPECT_EQ(yStarts(drawing.parts()), (QList<qint64>{10, 30}));
    // The part comes back as a new row, so a key kept from before the undo no longer names a live
    // part.
    EXPECT_NE(drawing.parts().front()->key(), firstKey);
    EXPECT_TRUE(drawing.undoHistory().empty());
    // Undo moves the state it replaces, the lone part at 30, to the redo history; redo moves the
    // other state back the same way.
    ASSERT_EQ(drawing.redoHistory().size(), 1u);

    ASSERT_TRUE(drawing.redoCameraLine());
    EXPECT_EQ(liveYStarts(), (QList<qint64>{30}));
    EXPECT_EQ(yStarts(drawing.parts()), (QList<qint64>{30}));
    EXPECT_TRUE(drawing.redoHistory().empty());
    EXPECT_EQ(drawing.undoHistory().size(), 1u);
}

TEST_F(CameraLineDrawingTest, AnEmptyHistoryChangesNothing) {
    CameraLineDrawing drawing(file.production(), line);
    // Removing the duplicate while loading is not recorded as a step, so there is nothing to undo
    // yet.
    EXPECT_FALSE(drawing.undoCameraLine());
    EXPECT_FALSE(drawing.redoCameraLine());
    EXPECT_EQ(liveYStarts(), (QList<qint64>{10, 30}));
    EXPECT_EQ(drawing.parts().size(), 2u);
    EXPECT_TRUE(drawing.undoHistory().empty());
    EXPECT_TRUE(drawing.redoHistory().empty());
}

TEST_F(CameraLineDrawingTest, ARefusedRestoreLeavesFileAndDrawingAsTheyWere) {
    CameraLineDrawing drawing(file.production(), line);
    drawing.addToUndo();
    ASSERT_TRUE(drawing.parts().front()->deleteFromDatabaseWithGroupUUID(QString()));
    drawing.parts().erase(drawing.parts().begin());
    // The key tells the untouched part from a restored copy, which would have the same height but
    // a new key.
    const QString keptKey = drawing.parts().front()->key();
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE INSERT ON tblCameraLinePart BEGIN SELECT RAISE(ABORT, "
        "'refused'); END",
        [&] {
            EXPECT_FALSE(drawing.undoCameraLine());
            EXPECT_EQ(liveYStarts(), (QList<qint64>{30}));
            EXPECT_EQ(yStarts(drawing.parts()), (QList<qint64>{30}));
            EXPECT_EQ(drawing.parts().front()->key(), keptKey);
            // The live parts give way to the snapshot in an undo, so after a refusal the object
            // must read as live as well as its row.
            EXPECT_EQ(drawing.parts().front()->deletedFlag(), 0);
            // The snapshot stays in the history, so the same undo can be tried again.
            EXPECT_EQ(drawing.undoHistory().size(), 1u);
            EXPECT_TRUE(drawing.redoHistory().empty());
        });
    // With the trigger gone, the kept snapshot restores both parts.
    EXPECT_TRUE(drawing.undoCameraLine());
    EXPECT_EQ(liveYStarts(), (QList<qint64>{10, 30}));
}

TEST_F(CameraLineDrawingTest, TheRepositoryFinderLeavesOutAndDeletesDuplicatesToo) {
    RetainedRecords<CameraLinePart> parts(file.production());
    // Although it only looks like a read, this call soft-deletes the duplicate in the file, just
    // as building a drawing does.
    retainCameraLinePartsForCameraLineUUID(file.production(), parts.list(), QStringLiteral("line"));
    EXPECT_EQ(yStarts(parts.list()), (QList<qint64>{10, 30}));
    EXPECT_EQ(liveYStarts(), (QList<qint64>{10, 30}));
    for (const auto& part : parts) {
        // Each part is retained exactly once, so one release gives it back.
        EXPECT_EQ(part->userCount(), 1);
    }
}

// Parts as (YStart, paragraph, percentage, LineType), and the order they must sort into.
TEST(CameraLinePartOrder, SortsByHeightThenPageOrderThenPercentageThenLineType) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES "
        "('first', 's', 1), ('second', 's', 2)");
    struct Part {
        const char* name;
        qint64 yStart;
        const char* paragraph;
        float percentage;
        qint64 lineType;
    };
    // Neighbours are set apart by the first key that differs, while a later key often points the
    // other way. "top" leads by height 5 in spite of its later page, and "page-1" precedes
    // "page-2-low" although 0.9 is more than 0.1. "bottom" has the smallest percentage and type
    // but the greatest height, so it comes last.
    const Part inOrder[] = {
        {"top", 5, "second", 0.9f, 9},
        {"page-1", 10, "first", 0.9f, 9},
        {"page-2-low", 10, "second", 0.1f, 9},
        {"page-2-type-1", 10, "second", 0.5f, 1},
        {"page-2-type-2", 10, "second", 0.5f, 2},
        {"bottom", 40, "first", 0.0f, 0},
    };
    RecordList<CameraLinePart> parts;
    // Added back to front, so a sort that did nothing would fail.
    for (auto it = std::rbegin(inOrder); it != std::rend(inOrder); ++it) {
        auto part = std::make_shared<CameraLinePart>();
        part->setCameraLinePartUUID(QString::fromLatin1(it->name));
        part->setYStart(it->yStart);
        part->setScriptPartUUIDStart(QString::fromLatin1(it->paragraph));
        part->setScriptPartPercentage(it->percentage);
        part->setLineType(it->lineType);
        parts.push_back(part);
    }
    // The parts hold only paragraph keys; the production is needed to find the page order, here 1
    // for "first" and 2 for "second".
    sortByYStart(file.production(), parts);
    QStringList names;
    for (const auto& part : parts) {
        names.append(part->key());
    }
    QStringList expected;
    for (const Part& part : inOrder) {
        expected.append(QString::fromLatin1(part.name));
    }
    EXPECT_EQ(names, expected);
}

TEST(CameraLinePartCopy, CopiesTheDrawnColumnsLiveAndOutsideTheProduction) {
    CameraLinePart part;
    part.setCameraLinePartUUID(QStringLiteral("key"));
    part.setDeletedFlag(1);
    part.setSceneUUID(QStringLiteral("scene"));
    part.setYStart(12);
    // A quarter is exact in binary, so the copy can be compared for equality.
    part.setScriptPartPercentage(0.25f);
    part.setLinkAtX(3);
    part.setTakeUUID(QStringLiteral("take"));
    const auto copy = copyCameraLinePart(part);
    EXPECT_EQ(copy->key(), QStringLiteral("key"));
    // The copy is live even when its source is deleted, so a snapshot does not carry the flag
    // along.
    EXPECT_EQ(copy->deletedFlag(), 0);
    EXPECT_EQ(copy->sceneUUID(), QStringLiteral("scene"));
    EXPECT_EQ(copy->yStart(), 12);
    EXPECT_EQ(copy->scriptPartPercentage(), 0.25f);
    EXPECT_EQ(copy->linkAtX(), 3);
    EXPECT_EQ(copy->takeUUID(), QStringLiteral("take"));
    EXPECT_EQ(copy->owner(), nullptr);
}

}  // namespace
}  // namespace kestrin
