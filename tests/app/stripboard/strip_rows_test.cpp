// The stripboard's own rows of scene strips and non-scene strips, on a real file: the texts each
// shows (the episode of a series, the mark of several scenes, the location and its address, the
// time range or "No Time Set", notes after the description) and the height and places that follow
// from them; the buttons of the schedule's rows that open a strip, edit a banner and pick
// colours, and a row that follows a change of its strip's length; and a strip following the
// default colours, drawn in them while its record keeps its own until a colour is picked.

#include "app/stripboard/compact_strip_look.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/skinny_strip_layout.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_changes.h"
#include "schedule_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/default_color_strips.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QTest>
#include <algorithm>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class StripRowsTest : public ::testing::Test {
protected:
    // A scene of the script revision of the episode.
    QString sceneIn(const QString& number, qint64 sortOrder, const QString& revisionUUID) {
        const QString key = f.addScene(number, sortOrder);
        f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                         {revisionUUID, key});
        return key;
    }
    // An episode with a script revision; answers the revision.
    QString episode(const char* number) {
        kestrin::Episode made;
        made.setEpisodeNumber(QString::fromLatin1(number));
        EXPECT_TRUE(made.insertIntoDatabase(f.production(), true));
        kestrin::ScriptRevision revision;
        revision.setTitle(QStringLiteral("White"));
        EXPECT_TRUE(revision.insertIntoDatabase(f.production(), true));
        f.file().execute(
            "UPDATE tblScriptRevision SET EpisodeUUID = ? WHERE ScriptRevisionUUID = ?",
            {made.key(), revision.key()});
        return revision.key();
    }
    QString location(const char* name) {
        kestrin::Location made;
        made.setLocationName(QString::fromLatin1(name));
        made.setAddress1(QStringLiteral("1 Quay Road"));
        made.setCity(QStringLiteral("Hanko"));
        EXPECT_TRUE(made.insertIntoDatabase(f.production(), true));
        return made.key();
    }
    static const SkinnyStripField* fieldWith(const std::vector<SkinnyStripField>& fields,
                                             const QString& text) {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const SkinnyStripField& f) { return f.text == text; });
        return found == fields.end() ? nullptr : &*found;
    }

    ScheduleFixture f;
};

TEST_F(StripRowsTest, ASceneStripShowsItsEpisodeAndMarksSeveralScenes) {
    const kestrin::StripPtr strip = f.strip(QStringLiteral("12"));
    const QString third = episode("3");
    f.linkScene(strip->stripUUID(), sceneIn(QStringLiteral("12"), 1, third), 1);
    EXPECT_EQ(sceneStripTexts(f.production(), *strip).title, QStringLiteral("12"));
    // In a series that names episodes, the title carries the first scene's episode.
    f.production().setProductionType(2);
    const QString setting = QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries);
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("Y"), setting);
    SkinnyStripTexts texts = sceneStripTexts(f.production(), *strip);
    EXPECT_EQ(texts.title, QStringLiteral("12 (3)"));
    EXPECT_FALSE(texts.heading.endsWith(QStringLiteral(" *")));
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("N"), setting);
    EXPECT_EQ(sceneStripTexts(f.production(), *strip).title, QStringLiteral("12"));
    // A second scene marks the heading.
    f.linkScene(strip->stripUUID(), sceneIn(QStringLiteral("12A"), 2, third), 2);
    texts = sceneStripTexts(f.production(), *strip);
    EXPECT_TRUE(texts.heading.endsWith(QStringLiteral(" *")));
    // The location, its address on a line of its own, and the length.
    strip->setLocationUUID(location("Harbour"));
    strip->setStripEighths(12);
    ASSERT_TRUE(strip->save());
    texts = sceneStripTexts(f.production(), *strip);
    EXPECT_EQ(texts.location, QStringLiteral("Harbour"));
    EXPECT_TRUE(texts.address.contains(QStringLiteral("Hanko")));
    EXPECT_EQ(texts.pages, QStringLiteral("1 4/8"));
}

// A series strip's row names its first scene's episode; after its title is announced alone it
// shows the title plain, until the strip is announced changed and the row filled again.
TEST_F(StripRowsTest, AnAnnouncedTitleShowsPlainUntilTheRowIsFilledAgain) {
    f.production().setProductionType(2);
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("Y"),
                                   QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries));
    const QString day = f.day(f.boardA, 1, 1);
    const kestrin::StripPtr strip = f.strip(QStringLiteral("12"));
    f.linkScene(strip->stripUUID(), sceneIn(QStringLiteral("12"), 1, episode("3")), 1);
    f.place(strip, day, 1);
    StripBoardScheduleViewController view(f.production());
    view.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
    const int row = view.schedule().entities().firstStripRow(strip->stripUUID());
    ASSERT_TRUE(view.rowLook(row).skinny);
    EXPECT_EQ(view.rowLook(row).skinny->title, QStringLiteral("12 (3)"));
    const kestrin::StripPtr shown = view.schedule().entities().stripAt(row);
    shown->setTitle(QStringLiteral("13"));
    ASSERT_TRUE(shown->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTitleChanged(strip->stripUUID());
    EXPECT_EQ(view.rowLook(row).skinny->title, QStringLiteral("13"));
    Q_EMIT f.production().changes<kestrin::DepartmentChanges>().departmentMarkerChanged(QString());
    EXPECT_EQ(view.rowLook(row).skinny->title, QStringLiteral("13"));
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(strip->stripUUID());
    EXPECT_EQ(view.rowLook(row).skinny->title, QStringLiteral("13 (3)"));
}

TEST_F(StripRowsTest, ANonSceneStripShowsItsTimesAndItsNotesAfterItsDescription) {
    const kestrin::StripPtr strip = f.strip(QStringLiteral("Travel"), 3, 120);
    strip->setNotes(QStringLiteral("Bus at the gate"));
    ASSERT_TRUE(strip->save());
    SkinnyStripTexts texts = nonSceneStripTexts(f.production(), *strip);
    EXPECT_EQ(texts.scheduledTime, QStringLiteral("No Time Set"));
    EXPECT_TRUE(texts.endTime.isEmpty());
    EXPECT_EQ(texts.description, QStringLiteral("Bus at the gate"));
    strip->setDescription(QStringLiteral("To the island"));
    strip->setScheduledTime(QStringLiteral("23:00:00"));
    ASSERT_TRUE(strip->save());
    texts = nonSceneStripTexts(f.production(), *strip);
    EXPECT_EQ(texts.description, QStringLiteral("To the island\nBus at the gate"));
    EXPECT_EQ(texts.scheduledTime,
              QStringLiteral("%1 to").arg(kestrin::localizedTimeFromDate("23:00:00")));
    EXPECT_EQ(texts.endTime, kestrin::localizedTimeFromDate("01:00:00"));
}

TEST_F(StripRowsTest, TheLongestWrappingTextSetsTheHeightAndTheLocationMakesWayForMarkers) {
    SkinnyStripTexts scene;
    scene.title = QStringLiteral("12");
    scene.description = QStringLiteral("Aino");
    EXPECT_EQ(SkinnyStripLayout::height(scene), 36);
    scene.description =
        QString(QStringLiteral("Aino meets the harbour master at dawn. ")).repeated(6);
    const int tall = SkinnyStripLayout::height(scene);
    EXPECT_GT(tall, 36);
    const std::vector<SkinnyStripField> sceneFields = SkinnyStripLayout::fields(scene);
    const SkinnyStripField* description = fieldWith(sceneFields, scene.description);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->frame.height(), 17 + (tall - 36));

    SkinnyStripTexts task;
    task.scene = false;
    task.location = QStringLiteral("Harbour, 1 Quay Road, Hanko");
    const std::vector<SkinnyStripField> taskFields = SkinnyStripLayout::fields(task);
    const SkinnyStripField* alone = fieldWith(taskFields, task.location);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->frame.top(), 3);
    EXPECT_EQ(alone->frame.height(), 32);
    task.markers = QStringLiteral("P, W");
    const std::vector<SkinnyStripField> markedFields = SkinnyStripLayout::fields(task);
    const SkinnyStripField* under = fieldWith(markedFields, task.location);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->frame.top(), 17);
    EXPECT_EQ(under->frame.height(), 17);
    EXPECT_EQ(SkinnyStripLayout::height(task), 36);
}

// A row lower than its texts need shows of a wrapping text the lines that fit its place whole,
// the last of them ending in an ellipsis while text is left over; a break of the text's own, or a
// place too low for one line, included.
TEST(SkinnyStripLayoutTest, WholeLinesKeepWhatFitsAndSayThatTheTextGoesOn) {
    const QFont font = SkinnyStripLayout::font(false);
    const QChar next = QChar::LineSeparator;
    const QString ellipsis(QChar(0x2026));
    const QString longText = QString(QStringLiteral("Aino meets the harbour master. ")).repeated(8);
    struct Case {
        const char* label;
        QString text;
        QSizeF frame;
        QString shown;  // empty: checked below
    };
    const Case cases[] = {
        {"fits", QStringLiteral("Bus at the gate"), QSizeF(380, 32),
         QStringLiteral("Bus at the gate")},
        {"own break", QStringLiteral("To the island\nBus\nFerry"), QSizeF(380, 32),
         QStringLiteral("To the island") + next + QStringLiteral("Bus") + ellipsis},
        {"too low", longText, QSizeF(380, 5), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SkinnyStripLayout::wholeLines(c.text, font, c.frame), c.shown);
    }
    const QString shown = SkinnyStripLayout::wholeLines(longText, font, QSizeF(380, 32));
    const QStringList lines = shown.split(next);
    EXPECT_LE(lines.size() * QFontMetricsF(font).lineSpacing(), 32.0);
    EXPECT_TRUE(lines.last().endsWith(ellipsis));
    EXPECT_FALSE(shown.contains(QStringLiteral("  ")));
    for (const QString& line : lines) {
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line.trimmed()), 380.0);
    }
}

TEST_F(StripRowsTest, RowButtonsOpenTheStripEditTheBannerAndPickColours) {
    const QString board = f.boardWithoutCalendar();
    const QString day = f.day(board, 1, 1);
    const kestrin::StripPtr scene = f.strip(QStringLiteral("12"));
    const kestrin::StripPtr banner = f.strip(QStringLiteral("Move"), 2);
    const kestrin::StripPtr task = f.strip(QStringLiteral("Travel"), 3);
    for (const auto& own : {banner, task}) {
        own->setUsingDefaultColorsFlag(1);
        ASSERT_TRUE(own->save());
    }
    f.place(scene, day, 1);
    f.place(banner, day, 2);
    f.place(task, day, 3);
    StripBoardScheduleViewController view(f.production());
    view.resize(1100, 400);
    view.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), board));
    QStringList opened;
    view.setRouteOpener([&opened](const WindowRoute& route) { opened.append(route.identifier); });
    view.show();
    ScheduleTableView& table = *view.tableView();
    const auto rect = [&](int row) { return table.visualRect(view.model()->index(row)); };
    ASSERT_TRUE(test::waitFor([&] { return rect(3).height() > 0; }));
    // Every strip row opens; only banners and to-dos pick colours.
    using Button = ScheduleTableView::RowButton;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table.rowButtonAt(ScheduleRowDelegate::openStripButtonRect(rect(row)).center()),
                  Button::Open)
            << row;
        EXPECT_EQ(table.rowButtonAt(ScheduleRowDelegate::colorButtonRect(rect(row)).center()),
                  row == 1 ? Button::None : Button::SelectColors)
            << row;
    }
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::openStripButtonRect(rect(1)).center());
    EXPECT_EQ(opened.size(), 1);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::colorButtonRect(rect(3)).center());
    auto* selector = view.findChild<StripColorSelectorViewController*>();
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->isVisible());
    const test::Screenshot shot =
        test::saveScreenshot(&view, QStringLiteral("stripboard/row_buttons_and_colour_picker"));
    EXPECT_FALSE(shot.texts.isEmpty());

    // A change of the strip's length alone is shown at once.
    ASSERT_TRUE(view.rowLook(1).skinny);
    EXPECT_EQ(view.rowLook(1).skinny->pages, QStringLiteral("0/8"));
    const kestrin::StripPtr shown = view.schedule().entities().stripAt(1);
    shown->setStripEighths(5);
    ASSERT_TRUE(shown->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripEighthsChanged(scene->stripUUID());
    EXPECT_EQ(view.rowLook(1).skinny->pages, QStringLiteral("5/8"));
}

// A banner and a to-do that follow the default colours are drawn in their kind's defaults on an
// open board, while the strip records every window shares keep their own colours: a save of
// either for a title change stores no colours nobody picked. A colour picked on the row starts
// from the colours shown and stores the picked one with the other two as they were shown.
TEST_F(StripRowsTest, AStripFollowingTheDefaultsKeepsItsOwnColoursUntilOneIsPicked) {
    test::setDefaultStripColors(f.production());
    const QString board = f.boardWithoutCalendar();
    const QString day = f.day(board, 1, 1);
    const struct {
        kestrin::StripPtr strip;
        test::StripColors defaults;
    } rows[] = {{f.strip(QStringLiteral("Move"), 2), test::kBannerDefaults},
                {f.strip(QStringLiteral("Travel"), 3), test::kNonSceneDefaults}};
    for (qint64 at = 0; at < 2; ++at) {
        test::followTheDefaults(*rows[at].strip);
        f.place(rows[at].strip, day, at + 1);
    }
    StripBoardScheduleViewController view(f.production());
    view.resize(1100, 400);
    view.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), board));
    view.show();
    ScheduleTableView& table = *view.tableView();
    ASSERT_TRUE(
        test::waitFor([&] { return table.visualRect(view.model()->index(2)).height() > 0; }));
    test::saveScreenshot(&view, QStringLiteral("stripboard/default_colour_strips"));
    using Part = kestrin::ColorPart;
    for (int row = 1; row <= 2; ++row) {
        const auto& [strip, defaults] = rows[row - 1];
        SCOPED_TRACE(strip->title().toStdString());
        EXPECT_EQ(view.rowLook(row).scheme.fill, test::colorOf(defaults, Part::Strip));
        EXPECT_EQ(view.rowLook(row).scheme.text, test::colorOf(defaults, Part::Text));

        // The record every window shares, saved as the strip editor saves a new title.
        const auto shared = kestrin::getRecordForUUID<kestrin::Strip>(f.production(), strip->key());
        ASSERT_TRUE(shared);
        shared->setTitle(strip->title() + QStringLiteral(" again"));
        ASSERT_TRUE(shared->save());
        EXPECT_EQ(test::storedColors(f.file(), strip->key()), test::kOwnColors);

        std::unique_ptr<StripColorSelectorViewController> selector(view.selectColors(row));
        ASSERT_TRUE(selector);
        EXPECT_EQ(selector->wellColor(StripColorSelectorViewController::kStripColorTag),
                  test::colorOf(defaults, Part::Strip));
        selector->changeColor(StripColorSelectorViewController::kBorderColorTag, QColor(0, 255, 0));
        EXPECT_EQ(test::storedColors(f.file(), strip->key()),
                  test::withColor(defaults, Part::Border, {0, 255, 0, 255}));
        EXPECT_EQ(
            f.file().queryInteger("SELECT UsingDefaultColorsFlag FROM tblStrip WHERE StripUUID = ?",
                                  {strip->key()}),
            0);
        EXPECT_EQ(view.rowLook(row).scheme.border, QColor(0, 255, 0));
    }
}

}  // namespace
}  // namespace tarvo
