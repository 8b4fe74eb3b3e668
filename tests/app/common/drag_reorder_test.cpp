// Moving dragged rows within a list: where each lands, the payload that carries the texts, texts
// that name nothing, and the stored order written afterwards, on a real file.

#include "app/common/drag_reorder.h"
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

TEST(DragReorder, TargetsAndTexts) {
    // First of five dropped before the fourth (row 3) lands third; the fifth before the second.
    EXPECT_EQ(dragTargetIndex(0, 3, 0), 2);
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
    std::unique_ptr<QMimeData> data(
        newDragTextPayload({model.index(2, 0), model.index(1, 0), model.index(0, 0)}, dragText));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("Scene:c\nScene:a"));
    EXPECT_EQ(newDragTextPayload({model.index(1, 0), model.index(3, 0)}, dragText), nullptr);
    EXPECT_EQ(newDragTextPayload(QStringList()), nullptr);
}

TEST(DragReorder, FirstOfFiveBeforeTheFourthStoresOneToFive) {
    test::ScenesTestFile data;
    const QString episode = data.firstEpisode();
    test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
    for (int number = 1; number <= 5; ++number) {
        data.addScene(QStringLiteral("s%1").arg(number), QStringLiteral("rev"),
                      QString::number(number), number * 10);
    }
    kestrin::RetainedRecords<Scene> scenes(data.production());
    kestrin::retainScenesCurrentForEpisodeUUID(data.production(), scenes.list(), episode);

    const auto moves = moveDraggedRecords(
        scenes.list(), {QStringLiteral("Scene:s1"), QStringLiteral("Scene:unknown"), "junk"}, 3);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), (RowMove{0, 2}));
    {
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

}  // namespace
}  // namespace tarvo
