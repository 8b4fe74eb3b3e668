// Moving dragged rows within a list: where each lands, the payload that carries the texts, texts
// that name nothing, and the stored order written afterwards, on a real file.

#include "app/common/drag_reorder.h"
#include "app/common/drag_payload.h"
#include "kestrin/core/sort_orders.h"

#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "support/files/scenes_test_file.h"

#include <gtest/gtest.h>
#include <QMimeData>
#include <QStandardItemModel>
#include <memory>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

// Moving down loses one place, because taking the row out shifts those below it up: from row 0 to
// before row 3 gives 2.
TEST(DragReorder, TargetsAndTexts) {
    // First of five dropped before the fourth (row 3) lands third; the fifth before the second.
    EXPECT_EQ(dragTargetIndex(0, 3, 0), 2);
    // Moving up needs no such correction, as the rows above the dragged one stay put.
    EXPECT_EQ(dragTargetIndex(4, 1, 0), 1);
    EXPECT_EQ(dragTextForRecord(QStringLiteral("Note"), QStringLiteral("n1")),
              QStringLiteral("Note:n1"));
    EXPECT_EQ(keyOfDragText(QStringLiteral("SceneShot:abc")), QStringLiteral("abc"));
    EXPECT_EQ(keyOfDragText(QStringLiteral("no colon")), QString());
}

TEST(DragReorder, ThePayloadCarriesTheRowsWithATextOneALine) {
    QStandardItemModel model(4, 1);
    const QStringList texts{QStringLiteral("Scene:a"), QString(), QStringLiteral("Scene:c"),
                            QString()};
    const auto dragText = [&texts](int row) { return texts[row]; };
    // The payload comes back as a raw pointer that the caller owns. The indexes are passed bottom
    // up, and the text keeps that order; row 1 has no text and leaves no blank line.
    std::unique_ptr<QMimeData> data(
        newDragTextPayload({model.index(2, 0), model.index(1, 0), model.index(0, 0)}, dragText));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("Scene:c\nScene:a"));
    // With no text to carry the result is null, not an empty payload, so callers must check for
    // it.
    EXPECT_EQ(newDragTextPayload({model.index(1, 0), model.index(3, 0)}, dragText), nullptr);
    EXPECT_EQ(newDragTextPayload(QStringList()), nullptr);
}

TEST(DragReorder, FirstOfFiveBeforeTheFourthStoresOneToFive) {
    test::ScenesTestFile data;
    const QString episode = data.firstEpisode();
    test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
    // Orders start as 10, 20 up to 50, so the stored 1 to 5 can only come from the renumbering.
    for (int number = 1; number <= 5; ++number) {
        data.addScene(QStringLiteral("s%1").arg(number), QStringLiteral("rev"),
                      QString::number(number), number * 10);
    }
    kestrin::RetainedRecords<Scene> scenes(data.production());
    kestrin::retainScenesCurrentForEpisodeUUID(data.production(), scenes.list(), episode);

    // Only s1 names a scene in the list. The other two texts are passed over and add no entry to
    // the moves.
    const auto moves = moveDraggedRecords(
        scenes.list(), {QStringLiteral("Scene:s1"), QStringLiteral("Scene:unknown"), "junk"}, 3);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), (RowMove{0, 2}));
    {
        // The scope ends the unit of work before the table is read back. The commit is reached
        // only if renumbering succeeded.
        kestrin::UnitOfWork work(data.production());
        ASSERT_TRUE(kestrin::renumberSortOrders(scenes.list(), work) && work.commit());
    }
    for (const auto& [key, order] : {std::pair{"s2", 1}, std::pair{"s3", 2}, std::pair{"s1", 3},
                                     std::pair{"s4", 4}, std::pair{"s5", 5}}) {
        EXPECT_EQ(data.integer("SELECT SortOrder FROM tblScene WHERE SceneUUID = ?",
                               {QString::fromLatin1(key)}),
                  order)
            << key;
    }
    // Dropping a row onto its own place changes nothing.
    EXPECT_TRUE(moveDraggedRecords(scenes.list(), {QStringLiteral("Scene:s2")}, 0).empty());
}

TEST(DragReorder, KeysLandInTextOrderAndEveryLandingIsGiven) {
    struct Case {
        QStringList texts;
        int row;
        QStringList order;
        // Each landing is a from row and a to row, counted in the list as the earlier moves left
        // it. In the first case a goes from 0 to 3, which brings b to row 0, so b's landing is
        // also 0 to 3.
        std::vector<RowMove> landings;
    };
    const Case cases[] = {
        // Two from above the drop: each lands just above it.
        {{"K:a", "K:b"}, 4, {"c", "d", "a", "b"}, {{0, 3}, {0, 3}}},
        // Two from below: the second lands after the first.
        {{"K:c", "K:d"}, 0, {"c", "d", "a", "b"}, {{2, 0}, {3, 1}}},
        // A text without a colon or naming no key is skipped but keeps its place in the count.
        {{"plain", "K:gone", "K:c"}, 0, {"a", "b", "c", "d"}, {{2, 2}}},
        // A landing that would fall above the list stays at its top.
        {{"K:a", "K:a"}, 0, {"a", "b", "c", "d"}, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, because landDraggedKeys reorders the one it is given.
        QStringList keys{"a", "b", "c", "d"};
        EXPECT_EQ(landDraggedKeys(keys, c.texts, c.row), c.landings)
            << c.texts.join(',').toStdString();
        EXPECT_EQ(keys, c.order) << c.texts.join(',').toStdString();
    }
    // An entry that lands where it started, such as 2 to 2, is left out.
    EXPECT_EQ(rowsMoved({{0, 3}, {2, 2}, {3, 1}}), (std::vector<RowMove>{{0, 3}, {3, 1}}));
}

TEST(DragReorder, DraggedRangesAndDropsOutsideThem) {
    // A range is the first row and the number of rows spanned, whatever order they come in: rows 3
    // and 2 give first 2, length 2.
    EXPECT_EQ(dragRangeOf({3, 2}), (DragRange{2, 2}));
    EXPECT_EQ(dragRangeOf({}), DragRange{});
    const DragRange range{2, 2};
    // With rows 2 and 3 dragged in a list of five, a drop at 2 or 4 would leave them in place. 5
    // is the end of the list and allowed; 6 lies past it.
    for (const auto& [row, allowed] :
         {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}, std::pair{4, false},
          std::pair{5, true}, std::pair{6, false}}) {
        EXPECT_EQ(dropOutsideDraggedRows(range, row, 5), allowed) << row;
    }
    EXPECT_EQ(dragTextField(QStringLiteral("Kind:dept:item"), 2), QStringLiteral("item"));
    // Without a colon there are no fields at all, so even field 0 is empty.
    EXPECT_EQ(dragTextField(QStringLiteral("Kind"), 0), QString());
}

TEST(DragPayload, CarriesEachDraggableRowOnceInRowOrderAndKnowsItsOwnDrag) {
    QStandardItemModel model(4, 1);
    DragPayload payload;
    const auto text = [](int row) { return QStringLiteral("K:%1").arg(row); };
    EXPECT_EQ(payload.make(
                  {model.index(1, 0)}, [](int) { return false; }, text),
              nullptr);
    // Row 3 is given twice and row 2 is refused, which leaves 1 and 3, sorted.
    QMimeData* data = payload.make(
        {model.index(3, 0), model.index(1, 0), model.index(3, 0), model.index(2, 0)},
        [](int row) { return row != 2; }, text);
    std::unique_ptr<QMimeData> owned(data);
    ASSERT_TRUE(data);
    EXPECT_EQ(draggedTexts(data), (QStringList{"K:1", "K:3"}));
    EXPECT_EQ(payload.rows(), (std::vector<int>{1, 3}));
    // The range runs from row 1 to row 3 and so counts three rows, including row 2, which is not
    // carried.
    EXPECT_EQ(payload.range(), (DragRange{1, 3}));

    // Equal text is not enough: a drag is recognised as the payload's own by the data object
    // itself.
    QMimeData sameText;
    sameText.setText(data->text());
    EXPECT_TRUE(payload.isOwnMove(data, Qt::MoveAction, {}));
    EXPECT_FALSE(payload.isOwnMove(&sameText, Qt::MoveAction, {}));
    EXPECT_FALSE(payload.isOwnMove(data, Qt::CopyAction, {}));
    EXPECT_FALSE(payload.isOwnMove(data, Qt::MoveAction, model.index(0, 0)));

    // Says yes only to the exact texts, row and range expected, so a true from canDrop also proves
    // what was handed on.
    const auto accepts = [](const QStringList& texts, int row, const DragRange& range) {
        return texts.size() == 2 && row == 0 && range == DragRange{1, 3};
    };
    EXPECT_TRUE(payload.canDrop(data, 0, {}, accepts));
    EXPECT_FALSE(payload.canDrop(data, -1, {}, accepts));
    // Only the parent differs from the accepted drop, so the refusal comes from canDrop and not
    // from accepts.
    EXPECT_FALSE(payload.canDrop(data, 0, model.index(0, 0), accepts));
    payload.clear();
    // The data object is still alive here; clearing makes the payload forget it.
    EXPECT_FALSE(payload.isOwn(data));
    EXPECT_FALSE(payload.canDrop(data, 0, {}, accepts));
}

}  // namespace
}  // namespace tarvo
