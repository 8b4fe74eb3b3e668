// The scheduled transportation pane and the transportation row on a real file: the day's general
// lines by time, a new line at the time of adding for managers only, a changed time that moves
// its row, a refused time, types found ignoring case or added on request, and a delete that acts
// on the line it asked about.

#include "app/callsheet_editor/panes/call_sheet_scheduled_transportation_pane.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/transportation_row_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "pane_test_host.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QTableView>

namespace tarvo {
namespace {

// Stores a line through the record class instead of SQL, so the time goes through the same
// conversion as in the program. An empty `entity` makes a general line of the day, a filled one a
// line of that person. A failed ASSERT in here leaves only this helper, not the test that called
// it.
void addLine(test::ProductionFile& file, const QString& key, const QString& time,
             const QString& entity = QString()) {
    auto line = std::make_shared<kestrin::ScheduledTransportation>();
    line->setScheduledTransportationUUID(key);
    line->setStripBoardDayUUID(QStringLiteral("d1"));
    line->setEntityUUID(entity);
    line->setTime(time);
    ASSERT_TRUE(line->insertIntoDatabase(file.production(), false));
}

// Lists the keys in the model's row order, so one comparison checks both which lines are shown and
// how they are sorted.
QStringList keysOf(const ScheduledTransportationModel& model) {
    QStringList keys;
    for (const auto& line : model.lines()) {
        keys.append(line->scheduledTransportationUUID());
    }
    return keys;
}

// A day with three general lines and one person's line, with the file's owner as current user. The
// pane is not part of it: each test shows its own and has to call cleanHouse before the fixture
// goes.
struct TransportationFixture {
    TransportationFixture() : host(file) {
        // The owner is needed for the delete tests, since mayDelete refuses when there is no
        // current user. EXPECT is used because GoogleTest's ASSERT macros can't be used in a
        // constructor.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        host.addDay();
        // The lines are added out of time order, so a list that merely kept the order of insertion
        // would fail.
        addLine(file, QStringLiteral("nine"), QStringLiteral("09:00:00"));
        addLine(file, QStringLiteral("seven"), QStringLiteral("07:00:00"));
        addLine(file, QStringLiteral("eight"), QStringLiteral("08:00:00"));
        // The earliest time of all, so this line would stand in row 0 if the pane did not leave
        // out lines that belong to a person.
        addLine(file, QStringLiteral("actor"), QStringLiteral("06:00:00"), QStringLiteral("a1"));
    }
    // Declared before the host because members are built in this order and the host takes the file
    // in its constructor.
    test::ProductionFile file;
    test::PaneTestHost host;
};

TEST(CallSheetScheduledTransportationPane, ListsTheDaysGeneralLinesByTimeAndAddsForAnyone) {
    for (bool mayManage : {true, false}) {
        TransportationFixture f;
        f.host.mayManage = mayManage;
        std::unique_ptr<CallSheetPane> pane(CallSheetPaneRegistry::instantiate(
            QStringLiteral("callSheetScheduledTransportation"), QString()));
        auto& transport = dynamic_cast<CallSheetScheduledTransportationPane&>(*pane);
        f.host.show(transport);
        EXPECT_EQ(keysOf(*transport.model()), QStringList({"seven", "eight", "nine"}));
        // The pane makes no permission test of its own.
        EXPECT_TRUE(transport.cmdAdd()->isVisibleTo(&transport));
        // 08:30:15.400 falls between 08:00 and 09:00, so the new line must appear in row 2, and
        // its milliseconds are dropped when it is stored.
        transport.add(QTime(8, 30, 15, 400));
        ASSERT_EQ(transport.model()->rowCount(), 4);
        const auto added = transport.model()->lineAt(2);
        EXPECT_EQ(added->time(), QStringLiteral("08:30:15"));
        // Without an entity the new line counts as a general one, which is why the pane lists it.
        EXPECT_TRUE(added->entityUUID().isEmpty());
        if (mayManage) {
            const test::Screenshot shot = test::saveScreenshot(
                &transport, QStringLiteral("callsheet_panes/scheduled_transportation_pane"));
            EXPECT_TRUE(shot.shows(CallSheetTimeField::shownTime(QStringLiteral("08:30:15"))));
        }
        transport.cleanHouse();
    }
}

TEST(CallSheetScheduledTransportationPane, AChangedTimeMovesItsRowAndAnUnreadableOneIsRefused) {
    for (const char* locale : {"en_US", "fi_FI"}) {
        test::LocaleGuard guard(locale);
        TransportationFixture f;
        CallSheetScheduledTransportationPane pane;
        f.host.show(pane);
        auto* model = pane.model();
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // "nine" is in row 2 for now. The index is not persistent, so once the edit below has
        // moved the line it no longer points at it, and later steps build a new index for row 0.
        const QModelIndex nineTime = model->index(2, TransportationRowDelegate::TimeColumn);
        EXPECT_EQ(model->data(nineTime, Qt::DisplayRole).toString(),
                  CallSheetTimeField::shownTime(QStringLiteral("09:00:00")));
        // Both locales must read "06:00", although Finnish times are usually written with a dot.
        // At 06:00 the line comes before "seven" and moves from row 2 to row 0.
        EXPECT_TRUE(model->setData(nineTime, QStringLiteral("06:00"), Qt::EditRole));
        EXPECT_EQ(keysOf(*model), QStringList({"nine", "seven", "eight"}));
        EXPECT_EQ(model->lineAt(0)->time(), QStringLiteral("06:00:00"));
        // An empty or unreadable time keeps the stored one and says so.
        for (const char* text : {"", "soon"}) {
            EXPECT_FALSE(model->setData(model->index(0, TransportationRowDelegate::TimeColumn),
                                        QLatin1String(text), Qt::EditRole));
            EXPECT_TRUE(pane.popover());
        }
        // Reads the line back from the file, so the check covers what was stored and not just what
        // the model shows.
        EXPECT_EQ(kestrin::loadRecord<kestrin::ScheduledTransportation>(f.file.production(),
                                                                        QStringLiteral("nine"))
                      ->time(),
                  QStringLiteral("06:00:00"));
        pane.cleanHouse();
    }
    // A person's line is stored but its table is not told to move it.
    TransportationFixture f;
    const auto actor = kestrin::getRecordForUUID<kestrin::ScheduledTransportation>(
        f.file.production(), QStringLiteral("actor"));
    // The edit helper works without any pane or model; its return value tells the caller what
    // happened to the line.
    TransportationRowEdits edits(f.file.production());
    EXPECT_EQ(edits.edit(*actor, TransportationRowEdits::Field::Time, QStringLiteral("5:15 AM")),
              TransportationRowEdits::Edit::Stored);
    // The column holds the time with the fixed date 1970-01-01 in front, while the record's time()
    // gives the time alone, so a raw query has to expect the longer text.
    EXPECT_EQ(f.file.queryText("SELECT Time FROM tblScheduledTransportation WHERE "
                               "ScheduledTransportationUUID = 'actor'"),
              QStringLiteral("1970-01-01 05:15:00"));
}

TEST(CallSheetScheduledTransportationPane, ATypeIsFoundIgnoringCaseOrAddedWhenTheUserSaysYes) {
    TransportationFixture f;
    CallSheetScheduledTransportationPane pane;
    f.host.show(pane);
    auto* model = pane.model();
    const QModelIndex type = model->index(0, TransportationRowDelegate::TypeColumn);
    // False here means that nothing is stored yet: there is no type called "Bus", so the edit
    // waits for the answer to the question.
    EXPECT_FALSE(model->setData(type, QStringLiteral("Bus"), Qt::EditRole));
    ASSERT_TRUE(pane.popover());
    auto* alert = qobject_cast<AlertViewController*>(pane.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("newType"));
    // Button 1 is "Yes". It does two things, as the next checks show: it adds the type, which as
    // the first one gets sort order 1, and it sets that type on the line that was being edited.
    alert->button(1)->click();
    EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblTransportationType WHERE Title = "
                                  "'Bus'"),
              1);
    EXPECT_EQ(model->data(type, Qt::DisplayRole).toString(), QStringLiteral("Bus"));
    // "bus" on another line finds "Bus" and asks nothing.
    const QModelIndex other = model->index(1, TransportationRowDelegate::TypeColumn);
    EXPECT_TRUE(model->setData(other, QStringLiteral("bus"), Qt::EditRole));
    EXPECT_EQ(model->lineAt(1)->transportationTypeUUID(),
              model->lineAt(0)->transportationTypeUUID());
    // Still one type, so "bus" did not become a second one beside "Bus".
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblTransportationType"), 1);
    pane.cleanHouse();
}

TEST(CallSheetScheduledTransportationPane, TheDeleteAnswerActsOnTheLineItAskedAbout) {
    TransportationFixture f;
    CallSheetScheduledTransportationPane pane;
    f.host.show(pane);
    auto* model = pane.model();
    // The delete column carries a yes or no as its display value, and it is true here, where the
    // current user owns the file.
    EXPECT_TRUE(
        model->data(model->index(0, TransportationRowDelegate::DeleteColumn), Qt::DisplayRole)
            .toBool());
    // Row 1 is "eight", between "seven" and "nine".
    pane.askToDelete(1);
    auto* alert = qobject_cast<AlertViewController*>(pane.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Yes"));
    // Button 2 is "No", so all three lines stay.
    alert->button(2)->click();
    EXPECT_EQ(model->rowCount(), 3);
    pane.askToDelete(1);
    alert = qobject_cast<AlertViewController*>(pane.popover()->contentWidget());
    // A line added before the answer shifts the rows; "eight" still goes.
    pane.add(QTime(6, 0));
    alert->button(1)->click();
    // Three lines, plus the one added, minus the one deleted.
    EXPECT_EQ(keysOf(*model).size(), 3);
    EXPECT_FALSE(keysOf(*model).contains(QStringLiteral("eight")));
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblScheduledTransportation WHERE "
                                  "ScheduledTransportationUUID = 'eight'"),
              1);
    pane.cleanHouse();
}

// Takes the same file through three states: no current user, the file's owner, and that same user
// with the owner flag cleared. Only the second may delete.
TEST(TransportationRowEdits, OnlyTheFileOwnerOrAScheduleOwnerMayDelete) {
    test::ProductionFile file;
    EXPECT_FALSE(TransportationRowEdits::mayDelete(file.production()));
    ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
    EXPECT_TRUE(TransportationRowEdits::mayDelete(file.production()));
    // The flag is changed on the current user's record in memory, and mayDelete follows it at the
    // next call, so the answer is not remembered from before.
    file.production().currentUser()->setFileOwnerFlag(0);
    EXPECT_FALSE(TransportationRowEdits::mayDelete(file.production()));
}

}  // namespace
}  // namespace tarvo
