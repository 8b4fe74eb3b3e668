// Widget tests of a stripboard's schedule tab, offscreen on real files: a banner saved in its
// editor shows its description and duration on its row at once and counts in its day's time
// (saved as a picture in the build folder, the texts measured and found painted), an overrun
// day's title alone is red and a day's cover sets mark its button, and the buttons of a day row
// say what they open.

#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "schedule_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class BannerRowAndDayButtonsTest : public ::testing::Test {
protected:
    // Day 1 (a worked Monday) with a scene strip and a banner, day 2 with a scene strip.
    void SetUp() override {
        f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        f.setEndOfDayRows(false);
    }
    std::unique_ptr<StripBoardScheduleViewController> open(const QString& board) {
        day1 = f.day(board, 1, 1);
        day2 = f.day(board, 2, 2);
        f.place(f.strip("12", 1, 45), day1, 1);
        banner = f.strip("Company Move", 2);
        banner->setUsingDefaultColorsFlag(1);
        EXPECT_TRUE(banner->save());
        f.place(banner, day1, 2);
        f.place(f.strip("14"), day2, 1);
        auto view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 300);
        view->setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), board));
        view->show();
        ScheduleTableView& table = *view->tableView();
        test::waitFor([&] { return table.visualRect(view->model()->index(3)).height() > 0; });
        return view;
    }
    static QRect rowRect(StripBoardScheduleViewController& view, int row) {
        return view.tableView()->visualRect(view.model()->index(row));
    }
    // Pixels of the picture inside `rect` that differ from its most common colour (the fill).
    static int markedPixels(const QImage& picture, const QRect& rect) {
        QHash<QRgb, int> counts;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                ++counts[picture.pixel(x, y)];
            }
        }
        int most = 0;
        for (int count : counts) {
            most = std::max(most, count);
        }
        return rect.width() * rect.height() - most;
    }

    ScheduleFixture f;
    QString day1;
    QString day2;
    kestrin::StripPtr banner;
};

TEST_F(BannerRowAndDayButtonsTest, ASavedBannerShowsItsDescriptionAndDurationAndCountsInItsDay) {
    const auto view = open(f.boardA);
    EXPECT_EQ(ScheduleFixture::listing(view->schedule()),
              (QStringList{"day 1", "12", "Company Move", "day 2", "14"}));
    EXPECT_TRUE(view->rowLook(0).trailing.contains(QStringLiteral("Time: 0:45")));
    // The day counts its departments, crew, cast and extras too.
    EXPECT_TRUE(view->rowLook(0).trailing.endsWith(
        QStringLiteral("Depts: 0   Crew: 0   Cast: 0   Extras: 0")))
        << view->rowLook(0).trailing.toStdString();
    ScheduleTableView& table = *view->tableView();

    // The user opens the banner from its row, describes and times it, and saves.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                       rowRect(*view, 2).center());
    auto* sheet = view->findChild<EditBannerViewController*>();
    ASSERT_TRUE(sheet);
    sheet->descriptionField()->setText(QStringLiteral("Crew travels by bus"));
    sheet->hoursField()->setText(QStringLiteral("1"));
    sheet->minutesField()->setText(QStringLiteral("30"));
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save")) {
            button->click();
        }
    }
    test::waitFor([&] { return !view->findChild<EditBannerViewController*>(); });

    // The day counts the banner's 90 minutes at once, without laying the board out again.
    EXPECT_TRUE(view->rowLook(0).trailing.contains(QStringLiteral("Time: 2:15")))
        << view->rowLook(0).trailing.toStdString();
    const ScheduleRowLook& look = view->rowLook(2);
    EXPECT_EQ(look.title, QStringLiteral("Company Move"));
    EXPECT_EQ(look.detail, QStringLiteral("Crew travels by bus"));
    EXPECT_EQ(look.trailing, QStringLiteral("Duration: 1:30"));

    const test::Screenshot shot =
        test::saveScreenshot(view.get(), QStringLiteral("stripboard/banner_row"));
    EXPECT_FALSE(shot.path.isEmpty());
    EXPECT_TRUE(shot.shows(QStringLiteral("Company Move")));
    // Measured with the table's font: the three texts fit the row whole, side by side.
    const QRect row = rowRect(*view, 2);
    const ScheduleRowDelegate::BannerLayout layout =
        ScheduleRowDelegate::bannerLayout(row, look, table.font());
    EXPECT_EQ(layout.descriptionText, look.detail);
    for (const QRect& part : {layout.title, layout.description, layout.duration}) {
        EXPECT_TRUE(row.contains(part)) << part.x() << "," << part.width();
    }
    EXPECT_LT(layout.title.right(), layout.description.left());
    EXPECT_LT(layout.description.right(), layout.duration.left());
    const QFontMetrics metrics(table.font());
    EXPECT_GE(layout.description.width(), metrics.horizontalAdvance(look.detail));
    EXPECT_GE(layout.duration.width(), metrics.horizontalAdvance(look.trailing));
    // And they are painted there.
    const QImage picture = table.viewport()->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const auto scaled = [scale](const QRect& rect) {
        return QRect((rect.topLeft().toPointF() * scale).toPoint(),
                     (QSizeF(rect.size()) * scale).toSize());
    };
    EXPECT_GT(markedPixels(picture, scaled(layout.description)), 20);
    EXPECT_GT(markedPixels(picture, scaled(layout.duration)), 20);

    // The title's line stands 7 points down with a description, 4 without.
    EXPECT_EQ(layout.title.top() - row.top(), 7);
    ScheduleRowLook plain = look;
    plain.detail.clear();
    EXPECT_EQ(ScheduleRowDelegate::bannerLayout(row, plain, table.font()).title.top() - row.top(),
              4);
    // Selected, the body turns red and the border keeps the banner's colour.
    plain.scheme = ColorScheme{Qt::yellow, Qt::blue, Qt::black};
    QImage selected(600, 30, QImage::Format_ARGB32);
    selected.fill(Qt::white);
    {
        QPainter painter(&selected);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600, 30);
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        ScheduleRowDelegate::paintRow(painter, option, plain, ScheduledEntity::Kind::Strip);
    }
    // The body starts 14 points in (the marker's margin) and 1 down; its border is 2 wide.
    EXPECT_EQ(selected.pixelColor(15, 15), QColor(Qt::blue));
    EXPECT_EQ(selected.pixelColor(300, 2), QColor(Qt::blue));
    EXPECT_EQ(selected.pixelColor(590, 15), QColor(Qt::red));
}

// A day past the phase's planned length shows only its title in red, its date and totals in the
// row's text colour; the cover-sets button of a day with cover sets stands on a light grey mark,
// and a day without any shows the plain button.
TEST_F(BannerRowAndDayButtonsTest, AnOverrunDayRedsOnlyItsTitleAndCoverSetsMarkTheButton) {
    ScheduleRowLook day;
    day.title = QStringLiteral("Day 21");
    day.detail = QStringLiteral("Mon 3/31/25");
    day.trailing = QStringLiteral("Pages: 1   Time: 0:45");
    day.scheme = ColorScheme{Qt::white, Qt::black, Qt::black};
    day.overrun = true;
    day.coverSets = true;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 1000, 30);
    option.state = QStyle::State_Enabled;
    option.font = QApplication::font();
    const auto paint = [&](const ScheduleRowLook& look) {
        QImage picture(1000, 30, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        ScheduleRowDelegate::paintRow(painter, option, look, ScheduledEntity::Kind::Day,
                                      ScheduleModel::DayButton::CoverSets);
        return picture;
    };
    const auto redPixels = [](const QImage& picture, int fromX, int toX) {
        int red = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                const QColor colour = picture.pixelColor(x, y);
                red += colour.red() > 150 && colour.green() < 100 && colour.blue() < 100 ? 1 : 0;
            }
        }
        return red;
    };
    const QImage overrun = paint(day);
    const int titleEnd = 14 + QFontMetrics(option.font).horizontalAdvance(day.title) * 2;
    EXPECT_GT(redPixels(overrun, 0, titleEnd), 0);
    EXPECT_EQ(redPixels(overrun, titleEnd, overrun.width()), 0);
    const QRect button = ScheduleRowDelegate::dayButtonRect(option.rect);
    EXPECT_EQ(overrun.pixelColor(button.left() + 3, button.top() + 3), QColor(Qt::lightGray));
    day.coverSets = false;
    EXPECT_EQ(paint(day).pixelColor(button.left() + 3, button.top() + 3), QColor(Qt::white));
}

TEST_F(BannerRowAndDayButtonsTest, TheButtonsOfADayRowSayWhatTheyOpen) {
    const auto tipAt = [](ScheduleTableView& table, const QPoint& point) {
        QHelpEvent event(QEvent::ToolTip, point, table.viewport()->mapToGlobal(point));
        QApplication::sendEvent(table.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    {
        const auto view = open(f.boardA);
        ScheduleTableView& table = *view->tableView();
        const QRect day = rowRect(*view, 0);
        ASSERT_TRUE(view->rowLook(0).callSheet);
        EXPECT_EQ(tipAt(table, ScheduleRowDelegate::dayCallSheetButtonRect(day).center()),
                  QStringLiteral("Open the day's call sheet"));
        EXPECT_EQ(tipAt(table, ScheduleRowDelegate::dayEditButtonRect(day).center()),
                  QStringLiteral("Edit the shoot day"));
        EXPECT_EQ(tipAt(table, ScheduleRowDelegate::dayButtonRect(day).center()),
                  QStringLiteral("Show the day's cover sets (drop strips here to add them)"));
        // Elsewhere on the row there is no button, so no tip.
        EXPECT_EQ(table.rowButtonAt(day.center()), ScheduleTableView::RowButton::None);
    }
    // Without a calendar the day's other button removes its day break.
    const auto view = open(f.boardWithoutCalendar());
    ScheduleTableView& table = *view->tableView();
    EXPECT_EQ(tipAt(table, ScheduleRowDelegate::dayButtonRect(rowRect(*view, 3)).center()),
              QStringLiteral("Remove this day break"));
}

}  // namespace
}  // namespace tarvo
