// The extra-type editor's strips list on a real production: a scene strip without colour records
// is white with a grey border and black text, a non-scene strip following the defaults takes the
// production's and keeps its own components, one with its own colours keeps them; a change of the
// non-scene defaults redraws only the row that follows them; a changed strip's title reaches its
// row alone; a strip on two approved days shows "*"; and a double click opens the strip with the
// strips of its kind.

#include "app/actors/casting_rows_model.h"
#include "app/actors/extra_type_strips_pane.h"
#include "app/actors/extra_type_view_controller.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "support/app/row_clicks.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace tarvo {
namespace {

// Runs each test against an editor opened on one extra type carried by three strips: one scene and
// two strips made with the same second argument. Rows 0, 1 and 2 of the list stand for the scene,
// the strip following the defaults and the strip with its own colours, and the tests rely on that
// order. A test changes a record or setting, emits the matching change signal itself, then reads
// the model.
class ExtraTypeStrips : public ::testing::Test {
protected:
    void SetUp() override {
        auto& production = fixture.production();
        fixture.file().execute(
            "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('x1', 'CROWD', "
            "0)");
        scene = fixture.addStrip(QStringLiteral("A scene"));
        scene->setDescription(QStringLiteral("Market"));
        // This key matches no colour record, so the scene's row has to fall back to the plain
        // colours checked in the first test.
        scene->setIntExtUUID(QStringLiteral("no-such-pair"));
        // A fatal failure in SetUp keeps the test body from running, so no test reaches the still
        // null pane.
        ASSERT_TRUE(scene->save());
        following = fixture.addStrip(QStringLiteral("B lunch"), 3);
        following->setUsingDefaultColorsFlag(1);
        ASSERT_TRUE(following->save());
        own = fixture.addStrip(QStringLiteral("C move"), 3);
        own->setUsingDefaultColorsFlag(0);
        // Red and the three alphas are the only components set. Green and blue stay 0, which gives
        // the fill (255, 0, 0, 255) that the tests expect.
        own->setStripColorRed(255);
        own->setStripColorAlpha(255);
        own->setBorderColorAlpha(255);
        own->setTextColorAlpha(255);
        ASSERT_TRUE(own->save());
        // Each strip needs such a row to be listed under the type, and its notes become the
        // description shown in the list.
        for (const auto& strip : {scene, following, own}) {
            test::insertRow<kestrin::StripExtra>(production, [&strip](kestrin::StripExtra& row) {
                row.setStripUUID(strip->key());
                row.setExtraTypeUUID(QStringLiteral("x1"));
                row.setNotes(QStringLiteral("Ten in coats"));
            });
        }
        // The same strip is placed on one day of each board, which is what puts the "*" after its
        // scheduled text.
        fixture.place(scene->key(), fixture.addDay(fixture.boardA, 1), 1);
        fixture.place(scene->key(), fixture.addDay(fixture.boardB, 2), 1);
        // The editor is built once all records are stored, so its first reading already finds the
        // three strips.
        editor = std::make_unique<ExtraTypeViewController>(production, QStringLiteral("Film"));
        editor->setExtraTypeUUID(QStringLiteral("x1"));
        pane = editor->stripsPane();
    }
    // Looks the row up anew at each call, so a test sees the state after the last signal. An index
    // past the end throws instead of reading beyond the rows.
    const CastingRow& row(int at) const { return pane->model().rows().at(static_cast<size_t>(at)); }

    // Members are destroyed in reverse order, so the editor goes first and the fixture that holds
    // its production goes last.
    test::StripsFixture fixture;
    kestrin::StripPtr scene;
    kestrin::StripPtr following;
    kestrin::StripPtr own;
    std::unique_ptr<ExtraTypeViewController> editor;
    // Belongs to the editor, so it must not be used once the editor is gone.
    ExtraTypeStripsPane* pane = nullptr;
};

TEST_F(ExtraTypeStrips, TheRowsTakeTheStripsColoursWithoutChangingTheStrips) {
    ASSERT_EQ(pane->model().rows().size(), 3u);
    // The title joins the strip's title and description with " - ". Row 1 has no description and
    // shows its title alone.
    EXPECT_EQ(row(0).title, QStringLiteral("A scene - Market"));
    EXPECT_TRUE(row(0).scheduled.endsWith(QLatin1Char('*')));
    EXPECT_EQ(row(0).description, QStringLiteral("Ten in coats"));
    EXPECT_EQ(row(0).fill, QColor(255, 255, 255, 255));
    EXPECT_EQ(row(0).border, QColor(193, 193, 193, 255));
    EXPECT_EQ(row(0).text, QColor(0, 0, 0, 255));
    EXPECT_EQ(row(1).title, QStringLiteral("B lunch"));
    // With no default colour stored yet, the following strip comes out white with a black border.
    EXPECT_EQ(row(1).fill, QColor(255, 255, 255, 255));
    EXPECT_EQ(row(1).border, QColor(0, 0, 0, 255));
    EXPECT_EQ(row(2).fill, QColor(255, 0, 0, 255));
    // The strip that follows the defaults keeps its own components.
    EXPECT_EQ(kestrin::getRecordForUUID<kestrin::Strip>(fixture.production(), following->key())
                  ->stripColorRed(),
              0);
}

TEST_F(ExtraTypeStrips, ADefaultsChangeRedrawsOnlyTheRowThatFollowsThem) {
    ASSERT_TRUE(
        kestrin::setSettingValueForKey(fixture.production(), QStringLiteral("0"),
                                       QString::fromLatin1(kestrin::TRNonSceneBackgroundColorRed)));
    // The spy starts after the setting is stored, so it counts only what the signal below causes.
    QSignalSpy changed(&pane->model(), &QAbstractItemModel::dataChanged);
    Q_EMIT fixture.production()
        .changes<kestrin::SettingsChanges>()
        .productionNonSceneColorChanged();
    // No events are processed in between, so the row must be updated while the signal is being
    // emitted.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    // Only the red default was set to 0, so white (255, 255, 255) becomes (0, 255, 255). The other
    // two rows keep their fills.
    EXPECT_EQ(row(1).fill, QColor(0, 255, 255, 255));
    EXPECT_EQ(row(2).fill, QColor(255, 0, 0, 255));
    EXPECT_EQ(row(0).fill, QColor(255, 255, 255, 255));
}

TEST_F(ExtraTypeStrips, AChangedStripsTitleReachesItsRowAlone) {
    own->setTitle(QStringLiteral("C move out"));
    ASSERT_TRUE(own->save());
    QSignalSpy changed(&pane->model(), &QAbstractItemModel::dataChanged);
    // The signal carries just the strip's key, so the new title is saved first for whoever reads
    // the record on receiving it.
    Q_EMIT fixture.production().changes<kestrin::StripChanges>().stripChanged(own->stripUUID());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 2);
    EXPECT_EQ(row(2).title, QStringLiteral("C move out"));
}

TEST_F(ExtraTypeStrips, ADoubleClickOpensTheStripWithTheStripsOfItsKind) {
    editor->show();
    // The pane's tab is brought forward and pending events are handled first, so the list is on
    // screen when the click arrives.
    editor->tabs()->setCurrentWidget(pane);
    QApplication::processEvents();
    QSignalSpy opened(editor.get(), &ExtraTypeViewController::openStripAsked);
    test::doubleClickRow(pane->tvStrips(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), following->key());
    // The scene is left out because it is of another kind. The extra parentheses keep the macro
    // from splitting the list at its comma.
    EXPECT_EQ(opened.at(0).at(1).toStringList(), (QStringList{following->key(), own->key()}));
    EXPECT_EQ(opened.at(0).at(2).toString(), QStringLiteral("Extra Type: CROWD"));
    const test::Screenshot shot =
        test::saveScreenshot(editor.get(), QStringLiteral("actors/extra_type_strips"));
    EXPECT_TRUE(shot.shows(QStringLiteral("A scene - Market")));
}

}  // namespace
}  // namespace tarvo
