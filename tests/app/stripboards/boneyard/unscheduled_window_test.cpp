// Tests of the boneyard window offscreen on real production files: a board with a scene style
// sizes the window for its face and draws styled rows (screenshot), an unscheduled banner's colour
// button stores the colour picked, a strip following the defaults is drawn in them while its
// record keeps its own colours until one is picked, a strip row's buttons open the strip and pick a
// non-scene strip's colours and a selected row is drawn red, a drag from one of three selected
// strips carries all three, a standard banner is dragged from the row pressed but never selected,
// and "Yes" deletes the strips the question named even when the selection changed meanwhile.

#include "app/common/schedule_colors.h"
#include "app/common/strip_window_route.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/skinny_strip_layout.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/boneyard/boneyard_model.h"
#include "app/stripboards/boneyard/boneyard_row_delegate.h"
#include "app/stripboards/boneyard/unscheduled_view_controller.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/strips/banner_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/type_lists/type_list_changes.h"
#include "support/app/model_checking.h"
#include "support/app/pixels_other_than.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/default_color_strips.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QDrag>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvo {
namespace {

using Table = BoneyardLists::Table;

class UnscheduledWindowTest : public ::testing::Test {
protected:
    // A scene style of the board with a title field and a scene field, 1,000 points wide.
    void styleBoard(const QString& boardUUID) {
        kestrin::StripStyle style;
        style.setTitle(QStringLiteral("Wide"));
        style.setStripStyleType(1);
        ASSERT_TRUE(style.insertIntoDatabase(f.production(), true));
        const struct {
            qint64 type, left, top, width;
        } fields[] = {{1, 4, 4, 120}, {3, 130, 4, 866}};
        for (const auto& field : fields) {
            kestrin::StripStyleField record;
            record.setStripStyleUUID(style.key());
            record.setFieldType(field.type);
            record.setPositionLeft(field.left);
            record.setPositionTop(field.top);
            record.setWidth(field.width);
            ASSERT_TRUE(record.insertIntoDatabase(f.production(), true));
        }
        auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), boardUUID);
        board->setSceneBasedStripStyleUUID(style.key());
        ASSERT_TRUE(board->save());
    }
    void open(UnscheduledViewController& window) {
        window.setRouteArguments({{kBoneyardRouteStripBoardUUIDKey, f.boardA}});
        window.show();
    }
    // Opens the window and waits until its first strip row is laid out; answers its place.
    QRect openOnFirstStrip(UnscheduledViewController& window) {
        open(window);
        QListView* strips = window.view(Table::Strips);
        const QModelIndex index = strips->model()->index(0, 0);
        EXPECT_TRUE(test::waitFor([&] { return strips->visualRect(index).isValid(); }));
        return strips->visualRect(index);
    }
    // Opens the window and waits until its first unscheduled banner's row is laid out.
    QModelIndex openOnFirstBanner(UnscheduledViewController& window) {
        open(window);
        QListView* banners = window.view(Table::Banners);
        const QModelIndex row = window.model(Table::Banners)->index(0);
        EXPECT_TRUE(test::waitFor([&] { return banners->visualRect(row).isValid(); }));
        return row;
    }
    void select(UnscheduledViewController& window, std::initializer_list<int> rows) {
        QListView* view = window.view(Table::Strips);
        view->clearSelection();
        for (int row : rows) {
            view->selectionModel()->select(window.model(Table::Strips)->index(row),
                                           QItemSelectionModel::Select);
        }
    }

    test::TemporaryHome home;
    test::StripsFixture f;
};

TEST_F(UnscheduledWindowTest, AStyledBoardSizesTheWindowAndDrawsItsFaces) {
    styleBoard(f.boardA);
    f.addStrip(QStringLiteral("1"));
    // The to-do and the banner follow the production's default colours; the to-do's notes run
    // over many lines.
    for (const auto& strip :
         {f.addStrip(QStringLiteral("2"), 3), f.addStrip(QStringLiteral("Lunch"), 2)}) {
        strip->setUsingDefaultColorsFlag(1);
        strip->setDescription(QStringLiteral("Described at length. ").repeated(40));
        ASSERT_TRUE(strip->save());
    }
    UnscheduledViewController window(f.production());
    open(window);
    EXPECT_EQ(window.lists().windowWidth(), 1000 + 159);
    EXPECT_EQ(window.width(), 1159);
    EXPECT_EQ(window.model(Table::Strips)->rowCount(), 2);
    EXPECT_EQ(window.model(Table::Banners)->rowCount(), 1);
    // The styled scene strip is its face + 2 high; the plain to-do 36, however long its notes.
    EXPECT_EQ(window.lists().rowHeight(0), 42);
    EXPECT_EQ(window.lists().rowHeight(1), BoneyardLists::kPlainStripRowHeight);
    QListView* strips = window.view(Table::Strips);
    EXPECT_TRUE(
        test::waitFor([&] { return strips->visualRect(strips->model()->index(1, 0)).isValid(); }));
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_styled_strips"));
    EXPECT_EQ(shot.size.width(), 1159);
}

// A plain row keeps 36 points: a to-do's notes longer than two lines show the lines that fit
// whole, the last one elided, and nothing of a third line shows under them.
TEST_F(UnscheduledWindowTest, APlainRowsLongNotesShowOnlyTheLinesThatFitWhole) {
    const kestrin::StripPtr toDo = f.addStrip(QStringLiteral("2"), 3);
    toDo->setUsingDefaultColorsFlag(1);
    const QString notes = QStringLiteral("Described at length. ").repeated(40);
    toDo->setDescription(notes);
    ASSERT_TRUE(toDo->save());
    UnscheduledViewController window(f.production());
    const QRect row = openOnFirstStrip(window);
    QListView* strips = window.view(Table::Strips);
    ASSERT_EQ(row.height(), BoneyardLists::kPlainStripRowHeight);

    // The notes' place: 68 points into the body (which starts after the 14-point selection
    // margin), from 3 points down, two lines of 380 points.
    const QFont font = SkinnyStripLayout::font(false);
    const QString shown = SkinnyStripLayout::wholeLines(notes, font, QSizeF(380, 32));
    const QStringList lines = shown.split(QChar::LineSeparator);
    EXPECT_GE(lines.size(), 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(lines.size() * QFontMetricsF(font).lineSpacing(), 32.0);

    const ColorScheme scheme = ScheduleColors::rowScheme(f.production(), *toDo);
    const QImage image = strips->viewport()->grab().toImage();
    const int below = row.top() + 1 + 3 +
                      static_cast<int>(std::ceil(lines.size() * QFontMetricsF(font).lineSpacing()));
    const QRect under(row.left() + 14 + 70, below, 370, row.bottom() - below + 1);
    EXPECT_EQ(
        test::pixelsOtherThan(image, under, {scheme.fill, scheme.border, QColor(211, 211, 211)}), 0)
        << "pixels of a third line between " << below << " and " << row.bottom();
    test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_plain_row_long_notes"));
}

// A plain row is narrower than its texts' places: "No Time Set" is cut short before the colour
// button at the row's right-hand end, and nothing of a text shows under the buttons.
TEST_F(UnscheduledWindowTest, APlainRowsTextsEndShortOfItsButtons) {
    const kestrin::StripPtr toDo = f.addStrip(QStringLiteral("2"), 3);
    toDo->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(toDo->save());
    UnscheduledViewController window(f.production());
    const QRect row = openOnFirstStrip(window);
    QListView* strips = window.view(Table::Strips);
    ASSERT_EQ(window.lists().stripRowLook(*toDo).skinny->scheduledTime,
              QStringLiteral("No Time Set"));
    // The start time's place, 452 points into the body (after the 14-point selection margin),
    // reaches the colour button in this list.
    const QRect button = ScheduleRowDelegate::colorButtonRect(row);
    const int timeLeft = row.left() + 14 + 452;
    ASSERT_GT(timeLeft + QFontMetrics(SkinnyStripLayout::font(false))
                             .horizontalAdvance(QStringLiteral("No Time Set")),
              button.left());

    const ColorScheme scheme = ScheduleColors::rowScheme(f.production(), *toDo);
    const QImage image = strips->viewport()->grab().toImage();
    // The few points before the button, on the time's line.
    const QRect before(button.left() - 6, row.top() + 3, 6, 17);
    EXPECT_EQ(
        test::pixelsOtherThan(image, before, {scheme.fill, scheme.border, QColor(211, 211, 211)}),
        0);
    // Some of the text still shows where its place starts.
    EXPECT_GT(test::pixelsOtherThan(image, QRect(timeLeft, row.top() + 3, 20, 17),
                                    {scheme.fill, scheme.border, QColor(211, 211, 211)}),
              0);
    test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_plain_row_buttons"));
}

TEST_F(UnscheduledWindowTest, AnUnscheduledBannersColourButtonStoresThePickedColour) {
    const auto banner = f.addStrip(QStringLiteral("Lunch"), 2);
    banner->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(banner->save());
    UnscheduledViewController window(f.production());
    const QModelIndex row = openOnFirstBanner(window);
    QListView* banners = window.view(Table::Banners);
    QTest::mouseClick(banners->viewport(), Qt::LeftButton, Qt::NoModifier,
                      BoneyardRowDelegate::colorButtonRect(banners->visualRect(row)).center());
    auto* selector = window.findChild<StripColorSelectorViewController*>();
    ASSERT_TRUE(selector);
    selector->changeColor(StripColorSelectorViewController::kStripColorTag, QColor(10, 20, 30));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ? AND StripColorRed = 10 "
                      "AND StripColorGreen = 20 AND StripColorBlue = 30 AND "
                      "UsingDefaultColorsFlag = 0",
                      {banner->stripUUID()}),
              1);
}

// An unscheduled banner and to-do that follow the default colours are drawn in their kind's
// defaults, while the strip records every window shares keep their own colours: a save of either
// for a title change stores no colours nobody picked. A colour picked on the row starts from the
// colours shown and stores the picked one with the other two as they were shown.
TEST_F(UnscheduledWindowTest, AStripFollowingTheDefaultsKeepsItsOwnColoursUntilOneIsPicked) {
    test::setDefaultStripColors(f.production());
    using Pick = StripColorSelectorViewController* (UnscheduledViewController::*)(int);
    const struct {
        kestrin::StripPtr strip;
        test::StripColors defaults;
        Table table;
        Pick pick;
    } rows[] = {{f.addStrip(QStringLiteral("Lunch"), 2), test::kBannerDefaults, Table::Banners,
                 &UnscheduledViewController::selectColors},
                {f.addStrip(QStringLiteral("Travel"), 3), test::kNonSceneDefaults, Table::Strips,
                 &UnscheduledViewController::selectStripColors}};
    for (const auto& row : rows) {
        test::followTheDefaults(*row.strip);
    }
    UnscheduledViewController window(f.production());
    open(window);
    for (const auto& row : rows) {
        QListView* list = window.view(row.table);
        ASSERT_TRUE(test::waitFor(
            [&] { return list->visualRect(window.model(row.table)->index(0)).isValid(); }));
    }
    test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_default_colour_strips"));
    for (const auto& [strip, defaults, table, pick] : rows) {
        SCOPED_TRACE(strip->title().toStdString());
        // The record every window shares, saved as the strip editor saves a new title.
        const auto shared = kestrin::getRecordForUUID<kestrin::Strip>(f.production(), strip->key());
        ASSERT_TRUE(shared);
        shared->setTitle(strip->title() + QStringLiteral(" again"));
        ASSERT_TRUE(shared->save());
        EXPECT_EQ(test::storedColors(f.file(), strip->key()), test::kOwnColors);

        std::unique_ptr<StripColorSelectorViewController> selector((window.*pick)(0));
        ASSERT_TRUE(selector);
        EXPECT_EQ(selector->wellColor(StripColorSelectorViewController::kStripColorTag),
                  test::colorOf(defaults, kestrin::ColorPart::Strip));
        selector->changeColor(StripColorSelectorViewController::kBorderColorTag, QColor(0, 255, 0));
        EXPECT_EQ(test::storedColors(f.file(), strip->key()),
                  test::withColor(defaults, kestrin::ColorPart::Border, {0, 255, 0, 255}));
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ? AND "
                          "UsingDefaultColorsFlag = 0",
                          {strip->key()}),
                  1);
    }
}

// An unscheduled banner strip made from a saved banner keeps in step with it: the banner's new
// colours and title are taken and saved; a colour picked for the strip itself ends that.
TEST_F(UnscheduledWindowTest, ABannerStripFollowsItsSavedBannerUntilItsOwnColourIsPicked) {
    kestrin::Banner lunch;
    lunch.setTitle(QStringLiteral("Lunch"));
    lunch.setSortOrder(1);
    ASSERT_TRUE(lunch.insertIntoDatabase(f.production(), true));
    const auto strip = f.addStrip(QStringLiteral("Lunch"), 2);
    strip->setBannerUUID(lunch.key());
    strip->setUsingDefaultColorsFlag(0);
    ASSERT_TRUE(strip->save());
    UnscheduledViewController window(f.production());
    const QModelIndex row = openOnFirstBanner(window);
    const auto stored = [&](const char* column) {
        const QByteArray sql =
            QByteArray("SELECT ") + column + " FROM tblStrip WHERE StripUUID = ?";
        return f.file().queryText(sql.constData(), {strip->stripUUID()});
    };
    auto& banners = f.production().changes<kestrin::BannerChanges>();
    const auto saved = kestrin::getRecordForUUID<kestrin::Banner>(f.production(), lunch.key());
    ASSERT_TRUE(saved);
    saved->setStripColorRed(40);
    saved->setTitle(QStringLiteral("Late lunch"));
    ASSERT_TRUE(saved->save());
    Q_EMIT banners.bannerOrNonSceneStripColorChanged(lunch.key());
    EXPECT_EQ(stored("StripColorRed"), QStringLiteral("40"));
    Q_EMIT banners.bannerTitleChanged(lunch.key());
    EXPECT_EQ(stored("Title"), QStringLiteral("Late lunch"));

    QListView* list = window.view(Table::Banners);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      BoneyardRowDelegate::colorButtonRect(list->visualRect(row)).center());
    auto* selector = window.findChild<StripColorSelectorViewController*>();
    ASSERT_TRUE(selector);
    selector->changeColor(StripColorSelectorViewController::kStripColorTag, QColor(90, 80, 70));
    EXPECT_EQ(stored("BannerUUID"), QString());
    EXPECT_EQ(stored("StripColorRed"), QStringLiteral("90"));
}

// A selected unscheduled banner is drawn red with white texts (it kept its colours under a blue
// frame, its title left out); deselected, its own colours come back.
// Both kinds of banner row, a template's and an unscheduled banner strip's, draw their border 2
// points wide in the border colour, inside the row.
TEST_F(UnscheduledWindowTest, BothKindsOfBannerRowHaveABorderTwoPointsWide) {
    const QColor fill(255, 255, 0);
    const QColor border(0, 0, 255);
    // A template and a banner strip carry their colours alike.
    const auto paint = [](auto& record) {
        record.setStripColorRed(255);
        record.setStripColorGreen(255);
        record.setStripColorBlue(0);
        record.setStripColorAlpha(255);
        record.setBorderColorRed(0);
        record.setBorderColorGreen(0);
        record.setBorderColorBlue(255);
        record.setBorderColorAlpha(255);
        record.setTextColorAlpha(255);
    };
    kestrin::Banner lunch;
    lunch.setTitle(QStringLiteral("Lunch"));
    lunch.setSortOrder(1);
    paint(lunch);
    const auto strip = f.addStrip(QStringLiteral("Move"), 2);
    strip->setUsingDefaultColorsFlag(0);
    paint(*strip);
    ASSERT_TRUE(lunch.insertIntoDatabase(f.production(), true));
    ASSERT_TRUE(strip->save());
    UnscheduledViewController window(f.production());
    window.resize(900, 420);
    openOnFirstBanner(window);
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_banner_borders"));
    EXPECT_EQ(shot.size, window.size());
    for (const Table table : {Table::StandardBanners, Table::Banners}) {
        SCOPED_TRACE(static_cast<int>(table));
        QListView* list = window.view(table);
        const QModelIndex index = window.model(table)->index(0);
        ASSERT_TRUE(test::waitFor([&] { return list->visualRect(index).isValid(); }));
        const QRect rect = list->visualRect(index);
        const QImage image = list->viewport()->grab().toImage();
        // Down the top edge, away from the texts, and across the left edge above the button.
        const int x = std::min(rect.right(), image.width() - 1) - 3;
        const int y = rect.top() + 3;
        EXPECT_EQ(image.pixelColor(x, rect.top()), border);
        EXPECT_EQ(image.pixelColor(x, rect.top() + 1), border);
        EXPECT_EQ(image.pixelColor(x, rect.top() + 2), fill);
        EXPECT_EQ(image.pixelColor(rect.left(), y), border);
        EXPECT_EQ(image.pixelColor(rect.left() + 1, y), border);
        EXPECT_EQ(image.pixelColor(rect.left() + 2, y), fill);
    }
}

TEST_F(UnscheduledWindowTest, ASelectedBannerIsDrawnRedWithWhiteTexts) {
    const auto banner = f.addStrip(QStringLiteral("Lunch"), 2);
    banner->setUsingDefaultColorsFlag(0);
    banner->setStripColorRed(255);
    banner->setStripColorGreen(255);
    banner->setStripColorBlue(0);
    banner->setStripColorAlpha(255);
    banner->setTextColorRed(0);
    banner->setTextColorGreen(0);
    banner->setTextColorBlue(0);
    banner->setTextColorAlpha(255);
    ASSERT_TRUE(banner->save());
    UnscheduledViewController window(f.production());
    const QModelIndex row = openOnFirstBanner(window);
    QListView* banners = window.view(Table::Banners);
    const auto look = [&] {
        const QRect rect = banners->visualRect(row);
        const QImage image = banners->viewport()->grab().toImage();
        bool whiteText = false;
        const QRect title(BoneyardRowDelegate::colorButtonRect(rect).right() + 4, rect.top() + 2,
                          60, rect.height() - 4);
        for (int x = title.left(); x <= title.right(); ++x) {
            for (int y = title.top(); y <= title.bottom(); ++y) {
                whiteText = whiteText || image.pixelColor(x, y) == QColor(Qt::white);
            }
        }
        const int right = std::min(rect.right(), image.width() - 1) - 4;
        return std::pair{image.pixelColor(right, rect.center().y()), whiteText};
    };
    EXPECT_EQ(look(), std::pair(QColor(255, 255, 0), false));
    banners->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(look(), std::pair(QColor(Qt::red), true));
    banners->clearSelection();
    EXPECT_EQ(look(), std::pair(QColor(255, 255, 0), false));
}

TEST_F(UnscheduledWindowTest, AStripRowsButtonsOpenItAndPickANonSceneStripsColours) {
    styleBoard(f.boardA);
    const auto scene = f.addStrip(QStringLiteral("1"));
    const auto toDo = f.addStrip(QStringLiteral("2"), 3);
    toDo->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(toDo->save());
    UnscheduledViewController window(f.production());
    QList<WindowRoute> opened;
    window.setRouteOpener([&opened](const WindowRoute& route) { opened.append(route); });
    open(window);
    // The styled scene strip and the plain to-do both offer their open button; only the to-do
    // picks colours.
    ASSERT_EQ(window.lists().rows().size(), 2u);
    EXPECT_TRUE(window.lists().stripRowLook(*scene).face.has_value());
    EXPECT_TRUE(window.lists().stripRowLook(*scene).openButton);
    EXPECT_FALSE(window.lists().stripRowLook(*scene).colorButton);
    EXPECT_TRUE(window.lists().stripRowLook(*toDo).colorButton);
    QListView* strips = window.view(Table::Strips);
    const auto rowRect = [&](int row) {
        return strips->visualRect(window.model(Table::Strips)->index(row));
    };
    ASSERT_TRUE(test::waitFor([&] { return rowRect(1).isValid(); }));

    QTest::mouseClick(strips->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::openStripButtonRect(rowRect(0)).center());
    ASSERT_EQ(opened.size(), 1);
    const StripWindowOpening opening = stripWindowOpening(opened.front().arguments);
    EXPECT_EQ(opening.stripUUID, scene->stripUUID());
    EXPECT_EQ(opening.stripUUIDs, QStringList{scene->stripUUID()});
    EXPECT_EQ(opening.title, "Unscheduled: " + window.stripBoard()->title());

    QTest::mouseClick(strips->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::colorButtonRect(rowRect(1)).center());
    auto* selector = window.findChild<StripColorSelectorViewController*>();
    ASSERT_TRUE(selector);
    selector->changeColor(StripColorSelectorViewController::kBorderColorTag, QColor(10, 20, 30));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ? AND BorderColorRed = 10 "
                      "AND BorderColorGreen = 20 AND BorderColorBlue = 30 AND "
                      "UsingDefaultColorsFlag = 0",
                      {toDo->stripUUID()}),
              1);
    // A click on neither button selected nothing; a selected row is drawn red.
    EXPECT_FALSE(strips->selectionModel()->hasSelection());
    select(window, {1});
    const QImage picture = strips->viewport()->grab().toImage();
    int red = 0;
    const QRect row = rowRect(1);
    for (int x = row.left(); x < row.right(); ++x) {
        red += picture.pixelColor(x, row.top() + 4) == QColor(Qt::red) ? 1 : 0;
    }
    EXPECT_GT(red, row.width() / 2);
}

TEST_F(UnscheduledWindowTest, DraggingOneOfThreeSelectedStripsCarriesAllThree) {
    for (const char* title : {"A", "B", "C", "D"}) {
        f.addStrip(QString::fromLatin1(title));
    }
    UnscheduledViewController window(f.production());
    open(window);
    select(window, {0, 1, 3});
    const QStringList strings = window.dragStrings(Table::Strips, 1);
    ASSERT_EQ(strings.size(), 3);
    for (const QString& text : strings) {
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("UnscheduledStripBoardStrip:%1:").arg(f.boardA)));
    }
    EXPECT_EQ(window.view(Table::Strips)->selectionModel()->selectedIndexes().size(), 3);
    // An unselected row travels alone and becomes the selection.
    EXPECT_EQ(window.dragStrings(Table::Strips, 2).size(), 1);
    EXPECT_EQ(window.view(Table::Strips)->selectionModel()->selectedIndexes().size(), 1);
}

// An unscheduled strip's row follows its title announced alone and the day and night titles.
TEST_F(UnscheduledWindowTest, AStripRowFollowsItsTitleAndTheDayAndNightTitles) {
    kestrin::DayNight night;
    night.setTitle(QStringLiteral("NIGHT"));
    ASSERT_TRUE(night.insertIntoDatabase(f.production(), true));
    const auto strip = f.addStrip(QStringLiteral("1"));
    strip->setDayNightUUID(night.key());
    ASSERT_TRUE(strip->save());
    UnscheduledViewController window(f.production());
    open(window);
    // The strip as the list holds it.
    const kestrin::StripPtr shown = window.stripAtRow(0);
    ASSERT_TRUE(shown && shown->stripUUID() == strip->stripUUID());
    const auto look = [&] { return window.lists().stripRowLook(*shown); };
    ASSERT_TRUE(look().skinny);
    EXPECT_EQ(look().skinny->dayNight, QStringLiteral("NIGHT"));
    shown->setTitle(QStringLiteral("2"));
    ASSERT_TRUE(shown->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTitleChanged(shown->stripUUID());
    EXPECT_EQ(look().skinny->title, QStringLiteral("2"));
    const auto cached = kestrin::getRecordForUUID<kestrin::DayNight>(f.production(), night.key());
    ASSERT_TRUE(cached);
    cached->setTitle(QStringLiteral("DUSK"));
    ASSERT_TRUE(cached->save());
    Q_EMIT f.production().changes<kestrin::TypeListChanges>().dayNightsChanged();
    EXPECT_EQ(look().skinny->dayNight, QStringLiteral("DUSK"));
}

// In a series a strip row names its episode; its title announced alone shows plain, and stays so
// through a change of its cast, which reads only its character numbers again, until the list is
// read again and every row filled anew.
TEST_F(UnscheduledWindowTest, APlainTitleStaysThroughACastChangeUntilTheListIsReadAgain) {
    f.production().setProductionType(2);
    ASSERT_TRUE(f.production().save());
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("Y"),
                                   QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries));
    test::insertEpisode(f.file(), QStringLiteral("ep3"), QStringLiteral("3"), 1);
    f.file().execute("UPDATE tblEpisode SET ShowUnscheduledStripsFlag = 1");
    test::insertScriptRevision(f.file(), QStringLiteral("rev3"), QStringLiteral("ep3"), 1);
    test::insertScene(f.file(), test::SceneRow(QStringLiteral("s12"), QStringLiteral("rev3"),
                                               QStringLiteral("12"), 1));
    test::insertCharacter(f.file(), QStringLiteral("bob"), QStringLiteral("7"),
                          QStringLiteral("BOB"));
    const QString key = f.addStrip(QStringLiteral("12"))->stripUUID();
    f.linkScene(key, QStringLiteral("s12"), 1);
    UnscheduledViewController window(f.production());
    open(window);
    const auto look = [&] {
        const kestrin::StripPtr shown = window.stripAtRow(window.lists().rowOfStrip(key));
        EXPECT_TRUE(shown);
        return shown ? window.lists().stripRowLook(*shown).skinny.value_or(SkinnyStripTexts())
                     : SkinnyStripTexts();
    };
    EXPECT_EQ(look().title, QStringLiteral("12 (3)"));
    const kestrin::StripPtr shown = window.stripAtRow(window.lists().rowOfStrip(key));
    shown->setTitle(QStringLiteral("13"));
    ASSERT_TRUE(shown->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTitleChanged(key);
    EXPECT_EQ(look().title, QStringLiteral("13"));
    f.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('sc', ?, 'bob', 0)",
        {key});
    Q_EMIT f.production().changes<kestrin::CastChanges>().stripCharactersChanged(key);
    EXPECT_EQ(look().title, QStringLiteral("13"));
    EXPECT_EQ(look().characters, QStringLiteral("7"));
    // A strip added elsewhere has the list read again.
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripAddedForScene(QString());
    EXPECT_TRUE(test::waitFor([&] { return look().title == QStringLiteral("13 (3)"); }));
}

// A strip saved for a scene in the scenes window lies on no day of the board: an open boneyard
// lists it.
TEST_F(UnscheduledWindowTest, AStripSavedForASceneJoinsAnOpenBoneyard) {
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
        f.production(), f.addScene(QStringLiteral("12"), 1));
    ASSERT_TRUE(scene);
    UnscheduledViewController window(f.production());
    open(window);
    ASSERT_EQ(window.model(Table::Strips)->rowCount(), 0);
    kestrin::NewStripValues values;
    values.title = QStringLiteral("12");
    values.phaseUUID = f.productionPhaseUUID;
    kestrin::UnitOfWork work(f.production());
    ASSERT_TRUE(kestrin::addSceneStrip(f.production(), *scene, values, {}, *f.owner, work));
    ASSERT_TRUE(work.commit());
    ASSERT_TRUE(test::waitFor([&] { return window.model(Table::Strips)->rowCount() == 1; }));
    EXPECT_EQ(window.stripAtRow(0)->title(), QStringLiteral("12"));
}

// A standard banner's colour button opens the picker; its wells show no colours, the row having
// no strip, and a colour picked there changes nothing.
TEST_F(UnscheduledWindowTest, AStandardBannersColourButtonOpensAPickerThatChangesNothing) {
    kestrin::Banner lunch;
    lunch.setTitle(QStringLiteral("Lunch"));
    lunch.setSortOrder(1);
    lunch.setStripColorRed(10);
    ASSERT_TRUE(lunch.insertIntoDatabase(f.production(), true));
    UnscheduledViewController window(f.production());
    open(window);
    QListView* standard = window.view(Table::StandardBanners);
    const QModelIndex row = window.model(Table::StandardBanners)->index(0);
    ASSERT_TRUE(test::waitFor([&] { return standard->visualRect(row).isValid(); }));
    const QString before = f.file().queryText(
        "SELECT group_concat(StripColorRed || '/' || StripColorGreen) FROM tblBanner");
    QTest::mouseClick(standard->viewport(), Qt::LeftButton, Qt::NoModifier,
                      BoneyardRowDelegate::colorButtonRect(standard->visualRect(row)).center());
    auto* selector = window.findChild<StripColorSelectorViewController*>();
    ASSERT_TRUE(selector);
    const test::Screenshot shot =
        test::saveScreenshot(selector, QStringLiteral("stripboards/boneyard_template_picker"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Banner Color Selector")));
    for (int tag = StripColorSelectorViewController::kStripColorTag;
         tag <= StripColorSelectorViewController::kTextColorTag; ++tag) {
        EXPECT_FALSE(selector->wellColor(tag).isValid()) << tag;
    }
    selector->changeColor(StripColorSelectorViewController::kStripColorTag, QColor(90, 80, 70));
    EXPECT_EQ(f.file().queryText(
                  "SELECT group_concat(StripColorRed || '/' || StripColorGreen) FROM tblBanner"),
              before);
}

// A series' boneyard: a standard banner and an unscheduled banner each with its colour button,
// the banner with its description and duration, and an episode heading with its number.
TEST_F(UnscheduledWindowTest, TheRowsOfASeriesBoneyardDrawTheirButtonsNumbersAndDurations) {
    f.production().setProductionType(2);
    ASSERT_TRUE(f.production().save());
    kestrin::Episode episode;
    episode.setEpisodeNumber(QStringLiteral("101"));
    episode.setShowUnscheduledStripsFlag(1);
    ASSERT_TRUE(episode.insertIntoDatabase(f.production(), true));
    kestrin::Banner lunch;
    lunch.setTitle(QStringLiteral("Lunch"));
    lunch.setSortOrder(1);
    lunch.setStripColorRed(255);
    lunch.setStripColorGreen(230);
    lunch.setStripColorBlue(160);
    lunch.setStripColorAlpha(255);
    lunch.setBorderColorAlpha(255);
    lunch.setTextColorAlpha(255);
    ASSERT_TRUE(lunch.insertIntoDatabase(f.production(), true));
    const auto move = f.addStrip(QStringLiteral("Company move"), 2);
    move->setDescription(QStringLiteral("To the harbour"));
    move->setDurationMinutes(90);
    move->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(move->save());
    UnscheduledViewController window(f.production());
    window.resize(1000, 420);
    openOnFirstBanner(window);
    ASSERT_GE(window.model(Table::Strips)->rowCount(), 1);
    ASSERT_TRUE(window.lists().rows().front().isEpisode());
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_series_rows"));
    EXPECT_EQ(shot.size, window.size());
}

// An episode heading shows its toggle mark and its number; a banner row its duration in hours
// and minutes, none too.
TEST(BoneyardRowTexts, AnEpisodeShowsItsNumberAndABannerItsDuration) {
    kestrin::Episode episode;
    episode.setEpisodeNumber(QStringLiteral("101"));
    episode.setShowUnscheduledStripsFlag(1);
    EXPECT_EQ(BoneyardRowDelegate::episodeText(episode), QStringLiteral("\u25BC 101"));
    episode.setShowUnscheduledStripsFlag(0);
    EXPECT_EQ(BoneyardRowDelegate::episodeText(episode), QStringLiteral("\u25B6 101"));
    kestrin::Strip banner;
    EXPECT_EQ(BoneyardRowDelegate::durationText(banner), kestrin::stringWithHoursMinutes(0));
    banner.setDurationMinutes(75);
    EXPECT_EQ(BoneyardRowDelegate::durationText(banner), QStringLiteral("1:15"));
}

// A click selects no standard banner; a drag adds the dragged one to the list's selection.
TEST_F(UnscheduledWindowTest, AStandardBannerIsDraggedFromThePressedRowAndSelectedByTheDrag) {
    kestrin::Banner lunch;
    lunch.setTitle(QStringLiteral("Lunch"));
    lunch.setSortOrder(1);
    lunch.setStripColorRed(255);
    lunch.setStripColorGreen(240);
    lunch.setStripColorBlue(180);
    lunch.setStripColorAlpha(255);
    lunch.setBorderColorAlpha(255);
    lunch.setTextColorAlpha(255);
    ASSERT_TRUE(lunch.insertIntoDatabase(f.production(), true));
    UnscheduledViewController window(f.production());
    open(window);
    QListView* standard = window.view(Table::StandardBanners);
    BoneyardModel* rows = window.model(Table::StandardBanners);
    ASSERT_EQ(rows->rowCount(), 1);
    const QModelIndex row = rows->index(0);
    ASSERT_TRUE(test::waitFor([&] { return standard->visualRect(row).isValid(); }));
    QTest::mouseClick(standard->viewport(), Qt::LeftButton, Qt::NoModifier,
                      standard->visualRect(row).center());
    EXPECT_TRUE(standard->selectionModel()->selectedIndexes().isEmpty());

    // Pressed and pulled, the row goes as its own drag.
    QString carried;
    QTimer::singleShot(0, standard, [&] {
        if (auto* drag = standard->findChild<QDrag*>()) {
            carried = drag->mimeData()->text();
            QDrag::cancel();
        }
    });
    const QPoint start = standard->visualRect(row).center();
    QTest::mousePress(standard->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(standard->viewport(), start + QPoint(30, 0));
    QTest::mouseRelease(standard->viewport(), Qt::LeftButton, {}, start + QPoint(30, 0));
    EXPECT_TRUE(test::waitFor([&] { return !carried.isEmpty(); }));
    EXPECT_EQ(carried, StripboardPasteboard::standardBanner(f.boardA, lunch.key()));
    EXPECT_EQ(standard->selectionModel()->selectedIndexes(), QModelIndexList{row});
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/boneyard_dragged_banner"));
    EXPECT_FALSE(shot.path.isEmpty());
}

TEST_F(UnscheduledWindowTest, YesDeletesTheStripsTheQuestionNamed) {
    for (const char* title : {"A", "B", "C"}) {
        f.addStrip(QString::fromLatin1(title));
    }
    UnscheduledViewController window(f.production());
    open(window);
    select(window, {0, 2});
    EXPECT_TRUE(window.deleteStripsButton()->isVisibleTo(&window));
    window.deleteStrips();
    ASSERT_TRUE(window.alert());
    select(window, {1});
    window.alert()->alertPanelButtonClicked(2);
    ASSERT_EQ(window.lists().rows().size(), 1u);
    EXPECT_EQ(window.lists().rows().front().strip->title(), "B");
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 1"), 2);
}

TEST_F(UnscheduledWindowTest, RowsTheBoardTookLeaveAndTheirDeleteButtonGoesWithThem) {
    const auto taken = f.addStrip(QStringLiteral("A"));
    f.addStrip(QStringLiteral("B"));
    UnscheduledViewController window(f.production());
    open(window);
    select(window, {0});
    EXPECT_TRUE(window.deleteStripsButton()->isVisibleTo(&window));
    f.place(taken->stripUUID(), f.addDay(f.boardA, 1), 1);
    Q_EMIT f.production().changes<kestrin::StripBoardChanges>().stripBoardDoneReceivingItems(
        f.boardA);
    ASSERT_EQ(window.lists().rows().size(), 1u);
    EXPECT_EQ(window.lists().rows().front().strip->title(), "B");
    EXPECT_FALSE(window.deleteStripsButton()->isVisibleTo(&window));
}

TEST_F(UnscheduledWindowTest, NoDeletesNothing) {
    f.addStrip(QStringLiteral("A"));
    UnscheduledViewController window(f.production());
    open(window);
    select(window, {0});
    window.deleteStrips();
    ASSERT_TRUE(window.alert());
    window.alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(window.lists().rows().size(), 1u);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 1"), 0);
}

TEST_F(UnscheduledWindowTest, ItsModelsHoldThroughASearchADeleteAndARefresh) {
    for (const char* title : {"A", "B", "C"}) {
        f.addStrip(QString::fromLatin1(title));
    }
    f.addStrip(QStringLiteral("Lunch"), 2);
    UnscheduledViewController window(f.production());
    open(window);
    ASSERT_EQ(window.model(Table::Strips)->rowCount(), 3);
    test::checkModelsThrough(
        {window.model(Table::StandardBanners), window.model(Table::Banners),
         window.model(Table::Strips)},
        [&] {
            window.searchField()->setText(QStringLiteral("B"));
            window.applySearch();
            window.searchField()->clear();
            window.applySearch();
            select(window, {0, 2});
            window.deleteStrips();
            ASSERT_TRUE(window.alert());
            window.alert()->alertPanelButtonClicked(2);
            window.refreshView();
            test::waitFor([&] { return window.model(Table::Strips)->rowCount() == 1; });
        });
    EXPECT_EQ(window.model(Table::Strips)->rowCount(), 1);
}

}  // namespace
}  // namespace tarvo
