// Tests of the calendar sheets' date boxes: the typed form of several locales' short formats, and
// a whole date typed into the phase sheet's start box, under a locale set by the test.

#include "app/calendar_views/typed_date_edit.h"
#include "app/calendar_views/calendar_phase_sheet.h"
#include "calendar_views_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "support/app/widget_waiting.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Checks typedDateFormat() against fixed patterns, then types whole dates key by key into the
// phase sheet's start box and into a bare TypedDateEdit. The keyboard tests bring their window to
// the front before focusing the box, and press Return before reading the date. The pattern table
// passes its locales in directly, the sheet depends on the default locale its fixture sets, and
// the bare box is given its locale and format by hand.
TEST(TypedDateEditTest, TheShortFormatKeepsItsOrderWithFullDaysMonthsAndYears) {
    const struct {
        QLocale locale;
        const char* typed;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "MM/dd/yyyy"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "dd.MM.yyyy"},
        {QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "dd/MM/yyyy"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "yyyy/MM/dd"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(typedDateFormat(each.locale), QLatin1String(each.typed))
            << each.locale.name().toStdString() << " "
            << each.locale.dateFormat(QLocale::ShortFormat).toStdString();
    }
}

class TypedDateEditSheetTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so it is the sheet created in the test body that
    // sees the Finnish default.
    TypedDateEditSheetTest() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    // The default locale is shared by the whole process, so it must not stay Finnish for later
    // tests.
    ~TypedDateEditSheetTest() override { QLocale::setDefault(QLocale::system()); }

    test::CalendarViewsFixture f;
};

TEST_F(TypedDateEditSheetTest, AStartDateTypedWholeMovesTheEndOnceTheTypingEnds) {
    CalendarPhaseSheet sheet(
        f.production(),
        kestrin::getRecordForUUID<kestrin::Calendar>(f.production(), f.calendarUUID),
        kestrin::getRecordForUUID<kestrin::CalendarPhase>(f.production(), f.fixturePhaseUUID()));
    sheet.show();
    ASSERT_TRUE(test::bringInFront(&sheet));
    sheet.tfDuration()->setText(QStringLiteral("20"));
    // setText() does not emit editingFinished, so the signal is sent by hand to make the 20 days
    // count as entered.
    Q_EMIT sheet.tfDuration()->editingFinished();
    QDateEdit* start = sheet.dpStartDate();
    EXPECT_EQ(start->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("11.01.2027"));
    // Ten keys have gone in, but nothing may be pending until Return ends the edit.
    EXPECT_FALSE(sheet.recalculation().isActive()) << "counted before the typing ended";
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(start->date(), QDate(2027, 1, 11));
    ASSERT_TRUE(test::waitFor([&] { return !sheet.recalculation().isActive(); }));
    EXPECT_EQ(sheet.form().startDate(), QDate(2027, 1, 11));
    // The start is day one, so 20 days from 11 January end on the 30th: 11 + 19.
    EXPECT_EQ(sheet.form().duration(), 20);
    // The phase has no working-day periods yet: every day counts.
    EXPECT_EQ(sheet.form().endDate(), QDate(2027, 1, 30));
}

TEST(TypedDateEditTest, AWholeDateIsTakenTypedWithOrWithoutLeadingZerosAndSeparators) {
    const struct {
        const char* typed;
        bool selectAll;
    } cases[] = {
        {"01/11/2027", true}, {"01/11/2027", false}, {"1/11/2027", true},
        {"01112027", false},  {"1/11/2027", false},
    };
    for (const auto& each : cases) {
        QWidget window;
        auto* edit = new TypedDateEdit(&window);
        edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // The format is derived from the box's own locale, so setLocale() has to come first.
        edit->setDisplayFormat(typedDateFormat(edit->locale()));
        // Day, month and year all differ from the expected 11 January 2027, so a partly taken
        // entry cannot pass.
        edit->setDate(QDate(2025, 3, 3));
        window.show();
        ASSERT_TRUE(test::bringInFront(&window));
        edit->setFocus();
        if (each.selectAll) {
            edit->selectAll();
        }
        QTest::keyClicks(edit, QLatin1String(each.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->date(), QDate(2027, 1, 11))
            << each.typed << (each.selectAll ? " selected" : "") << " gave "
            << edit->text().toStdString();
    }
}

}  // namespace
}  // namespace tarvo
