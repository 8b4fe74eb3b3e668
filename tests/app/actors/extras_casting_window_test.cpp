// The extras casting window on a real production, through its boxes, row buttons, questions,
// picker and drags: each day's types in the order of their earliest strip with their heights;
// the day's name, date and SAG totals; the filters; a pick booked on the day and type it was
// opened for even after a rebuild renumbered the rows; "Remove All Actors" and "Remove Actor"
// with their links; a drag linking two types of a day while a drag text from elsewhere changes
// nothing; a SAG change rebuilding the totals.

#include "app/actors/actors_view_controller.h"
#include "app/actors/casting_row_delegate.h"
#include "app/actors/extras_casting_view_controller.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_extra.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/typed_title.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>

namespace tarvo {
namespace {

using Entry = ExtrasCastingEntry;
using test::insertRow;

class ExtrasCastingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        day1 = fixture.addDay(fixture.boardA, 1);
        day2 = fixture.addDay(fixture.boardA, 2);
        fixture.file().execute(
            "UPDATE tblStripBoardDay SET AccountingDayNumber = 4 WHERE StripBoardDayUUID = ?",
            {day1});
        crowd = addType(QStringLiteral("CROWD"));
        diners = addType(QStringLiteral("DINERS"));
        // The crowd on three strips from sort order 3, the diners on one at sort order 1.
        for (const qint64 order : {3, 4, 5}) {
            carry(crowd, day1, order);
        }
        carry(diners, day1, 1);
        carry(diners, day2, 1);
        ada = addActor(QStringLiteral("Ada"), QStringLiteral("Byron"));
        ben = addActor(QStringLiteral("Ben"), QStringLiteral("Cole"));
        window = std::make_unique<ExtrasCastingViewController>(fixture.production(),
                                                               &master.masterData());
        window->resize(1100, 800);
        window->refreshStripBoards();
    }
    QString addType(const QString& title) {
        return insertRow<kestrin::ExtraType>(
                   fixture.production(), [&](kestrin::ExtraType& type) { type.setTitle(title); })
            ->extraTypeUUID();
    }
    void carry(const QString& type, const QString& day, qint64 sortOrder) {
        const auto strip = fixture.addStrip(QStringLiteral("Strip %1").arg(sortOrder));
        insertRow<kestrin::StripExtra>(fixture.production(), [&](kestrin::StripExtra& extra) {
            extra.setStripUUID(strip->stripUUID());
            extra.setExtraTypeUUID(type);
            extra.setQuantityRequired(4);
        });
        fixture.place(strip->stripUUID(), day, sortOrder);
    }
    kestrin::ActorPtr addActor(const QString& first, const QString& last) {
        return insertRow<kestrin::Actor>(fixture.production(), [&](kestrin::Actor& actor) {
            actor.setFirstName(first);
            actor.setLastName(last);
            actor.setActorType(2);
        });
    }
    void book(const QString& type, const QString& actorUUID, const QString& day) {
        fixture.file().execute(
            "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
            "StripBoardDayUUID, ExtraTypeUUID, ActorUUID, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {type + actorUUID + day, day, type, actorUUID});
    }
    qint64 bookings(const QString& type, const QString& actorUUID, const QString& day) {
        return fixture.count(
            "SELECT COUNT(*) FROM tblStripBoardDayExtraTypeActor WHERE StripBoardDayUUID = ? AND "
            "ExtraTypeUUID = ? AND ActorUUID = ? AND DeletedFlag = 0",
            {day, type, actorUUID});
    }
    // The cast row of the kind for the day and type (and key), -1 when none.
    int castRow(Entry::Kind kind, const QString& day, const QString& type = QString(),
                const QString& key = QString()) const {
        const auto& rows = window->castRows();
        for (size_t at = 0; at < rows.size(); ++at) {
            if (rows[at].kind == kind && rows[at].stripBoardDayUUID == day &&
                (type.isEmpty() || rows[at].extraTypeUUID == type) &&
                (key.isEmpty() || rows[at].key == key)) {
                return static_cast<int>(at);
            }
        }
        return -1;
    }
    // Clicks the drawn button of the cast row, as RowButtonClicks reports it.
    void clickCast(int row, const char* button) {
        ASSERT_GE(row, 0);
        Q_EMIT window->castClicks()->clicked(window->tvCast()->model()->index(row, 0),
                                             QString::fromLatin1(button));
    }
    int castHeight(int row) const {
        return window->tvCast()
            ->sizeHintForIndex(window->tvCast()->model()->index(row, 0))
            .height();
    }

    test::StripsFixture fixture;
    test::MasterFile master;
    QString day1;
    QString day2;
    QString crowd;
    QString diners;
    kestrin::ActorPtr ada;
    kestrin::ActorPtr ben;
    std::unique_ptr<ExtrasCastingViewController> window;
};

TEST_F(ExtrasCastingWindow, EachDayListsItsTypesByTheirEarliestStripWithTheirHeights) {
    ASSERT_TRUE(window->selectedStripBoard());
    EXPECT_FALSE(window->bxDetails()->isHidden());
    const auto& rows = window->castRows();
    ASSERT_GE(rows.size(), 4U);
    EXPECT_EQ(rows[0].kind, Entry::Kind::Day);
    EXPECT_EQ(rows[1].kind, Entry::Kind::CrewHeader);
    // Earliest strips at sort orders 3 (crowd) and 1 (diners): the diners first.
    EXPECT_EQ(rows[2].extraTypeUUID, diners);
    EXPECT_EQ(rows[3].extraTypeUUID, crowd);
    EXPECT_EQ(castHeight(0), 24);
    EXPECT_EQ(castHeight(2), 73);
    EXPECT_EQ(castHeight(3), 115);
    // The day's name on a board with a calendar, and its date.
    EXPECT_EQ(window->shownCastRow(0).title, QStringLiteral("Production Day 4"));
    EXPECT_EQ(window->shownCastRow(static_cast<size_t>(castRow(Entry::Kind::Day, day2))).title,
              QStringLiteral("Non-Production Day"));
    EXPECT_EQ(window->shownCastRow(0).scheduled, QStringLiteral("SAG: 0   Non-SAG: 0"));
    // The full weekday name and the short date, apart, in the list's own colour.
    const QString own = window->shownCastRow(0).ownColorText;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day   "
                                                  "\\d+/\\d+/\\d+$"))
                    .match(own)
                    .hasMatch())
        << own.toStdString();

    // The day filter keeps one day's section; the needed list stays.
    const size_t needed = window->neededRows().size();
    window->cmbFilterByDay()->setCurrentIndex(2);
    EXPECT_EQ(castRow(Entry::Kind::Day, day1), -1);
    EXPECT_EQ(castRow(Entry::Kind::Day, day2), 0);
    EXPECT_EQ(window->neededRows().size(), needed);
    // The type filter keeps one type in the needed list.
    window->cmbFilterByType()->setCurrentIndex(
        window->cmbFilterByType()->findText(QStringLiteral("CROWD")));
    ASSERT_EQ(window->neededRows().size(), 1U);
    EXPECT_EQ(window->neededRows().front().extraTypeUUID, crowd);
    EXPECT_EQ(window->shownNeededRow(0).needed, 4);
}

TEST_F(ExtrasCastingWindow, ATypedTitlePicksItsExactItemAndATextNamingNoneClearsTheChoice) {
    // The day box: "2" is day 2 alone; "12" names no day, so every day shows again.
    test::typeInto(window->cmbFilterByDay(), QStringLiteral("2"));
    EXPECT_EQ(castRow(Entry::Kind::Day, day1), -1);
    EXPECT_EQ(castRow(Entry::Kind::Day, day2), 0);
    test::typeInto(window->cmbFilterByDay(), QStringLiteral("12"));
    EXPECT_EQ(window->cmbFilterByDay()->currentIndex(), -1);
    EXPECT_EQ(window->cmbFilterByDay()->currentText(), QStringLiteral("12"));
    EXPECT_NE(castRow(Entry::Kind::Day, day1), -1);
    EXPECT_NE(castRow(Entry::Kind::Day, day2), -1);
    test::saveScreenshot(window.get(), QStringLiteral("actors/extras_casting_typed_day"));

    // The type box matches letter case exactly: "crowd" names no type, every type is needed.
    test::typeInto(window->cmbFilterByType(), QStringLiteral("CROWD"));
    ASSERT_EQ(window->neededRows().size(), 1U);
    EXPECT_EQ(window->neededRows().front().extraTypeUUID, crowd);
    test::typeInto(window->cmbFilterByType(), QStringLiteral("crowd"));
    EXPECT_EQ(window->cmbFilterByType()->currentIndex(), -1);
    EXPECT_EQ(window->neededRows().size(), 2U);

    // The stripboard box: a text naming no board leaves none and hides the details; the
    // board's title shows it again.
    const QString title = window->cmbStripBoard()->itemText(0);
    test::typeInto(window->cmbStripBoard(), title + QStringLiteral(" copy"));
    EXPECT_FALSE(window->selectedStripBoard());
    EXPECT_TRUE(window->bxDetails()->isHidden());
    test::typeInto(window->cmbStripBoard(), title);
    ASSERT_TRUE(window->selectedStripBoard());
    EXPECT_EQ(window->selectedStripBoard()->title(), title);
    EXPECT_FALSE(window->bxDetails()->isHidden());
}

TEST_F(ExtrasCastingWindow, ReadingTheBoardsLogsTheProduction) {
    test::LogCapture log;
    window->refreshStripBoards();
    EXPECT_TRUE(
        log.contains(QStringLiteral("production %1").arg(fixture.production().productionUUID())));
}

TEST_F(ExtrasCastingWindow, AnActorOpensAloneFromItsButtonAndWithItsGroupOnADoubleClick) {
    book(crowd, ada->actorUUID(), day1);
    book(crowd, ben->actorUUID(), day1);
    window->refreshCast();
    window->refreshNeeded();
    std::vector<std::pair<QString, QStringList>> opened;
    ExtrasCastingViewController::Openers openers;
    openers.actor = [&opened](const QString& actor, const QStringList& actors) {
        opened.emplace_back(actor, actors);
    };
    window->setOpeners(std::move(openers));
    const int booking = castRow(Entry::Kind::Booking, day1, crowd);
    ASSERT_GE(booking, 0);
    clickCast(booking, CastingRowDelegate::kOpenButton);
    Q_EMIT window->tvCast()->doubleClicked(window->tvCast()->model()->index(booking, 0));
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_TRUE(opened[0].second.isEmpty());
    EXPECT_EQ(opened[1].second.size(), 2);
    EXPECT_EQ(opened[1].first, opened[0].first);
}

TEST_F(ExtrasCastingWindow, APickBooksTheDayAndTypeItWasOpenedForAfterARebuild) {
    book(diners, ada->actorUUID(), day1);
    window->refreshCast();
    clickCast(castRow(Entry::Kind::ExtraType, day1, diners), CastingRowDelegate::kAddActorsButton);
    ActorsViewController* picker = window->picker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->use(), ActorsListUse::PickBackgroundActors);
    // A booking elsewhere renumbers the rows while the picker is open.
    book(crowd, ben->actorUUID(), day1);
    book(diners, ben->actorUUID(), day2);
    window->refreshCast();
    picker->tvActors()->selectAll();
    picker->cmdSaveMultiSelect()->click();
    EXPECT_FALSE(window->picker());
    // Ada was booked already: only Ben is added, as a diner of day 1.
    EXPECT_EQ(bookings(diners, ben->actorUUID(), day1), 1);
    EXPECT_EQ(bookings(diners, ada->actorUUID(), day1), 1);
    EXPECT_EQ(bookings(crowd, ada->actorUUID(), day1), 0);
    EXPECT_EQ(castRow(Entry::Kind::Booking, day1, diners),
              castRow(Entry::Kind::ExtraType, day1, diners) + 1);
}

TEST_F(ExtrasCastingWindow, RemoveAllActorsEmptiesTheReceivingTypeAndKeepsTheLink) {
    book(diners, ada->actorUUID(), day1);
    book(diners, ben->actorUUID(), day1);
    window->refreshCast();
    // Dragging the crowd (below) onto the diners links them: the diners share with the crowd.
    const int crowdRow = castRow(Entry::Kind::ExtraType, day1, crowd);
    const int dinersRow = castRow(Entry::Kind::ExtraType, day1, diners);
    std::unique_ptr<QMimeData> drag(window->dragDataForRow(crowdRow));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->text(), QStringLiteral("ExtraTypeAtIndex:%1").arg(crowdRow));
    // Upwards only: the target's row must stand above the dragged one.
    std::unique_ptr<QMimeData> upward(window->dragDataForRow(dinersRow));
    EXPECT_FALSE(window->canLink(upward.get(), window->tvCast(), crowdRow));
    drag.reset(window->dragDataForRow(crowdRow));
    ASSERT_TRUE(window->canLink(drag.get(), window->tvCast(), dinersRow));
    ASSERT_TRUE(window->dropOnRow(drag.get(), window->tvCast(), dinersRow));
    EXPECT_EQ(bookings(crowd, ada->actorUUID(), day1), 1);
    EXPECT_EQ(bookings(crowd, ben->actorUUID(), day1), 1);
    const int shared = castRow(Entry::Kind::ExtraType, day1, diners);
    EXPECT_TRUE(window->shownCastRow(static_cast<size_t>(shared)).showsClearLinks);

    clickCast(shared, CastingRowDelegate::kDeleteAllActorsButton);
    ASSERT_TRUE(window->popoverAlert());
    EXPECT_EQ(window->popoverAlert()->alertName(),
              ExtrasCastingViewController::kRemoveAllActorsAlert);
    window->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(bookings(diners, ada->actorUUID(), day1), 0);
    EXPECT_EQ(bookings(crowd, ada->actorUUID(), day1), 0);
    EXPECT_EQ(bookings(crowd, ben->actorUUID(), day1), 0);
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblStripBoardDaySharedExtraType WHERE "
                            "DeletedFlag = 0"),
              1);
}

TEST_F(ExtrasCastingWindow, ADragTextFromElsewhereChangesNothing) {
    window->refreshCast();
    const int dinersRow = castRow(Entry::Kind::ExtraType, day1, diners);
    QMimeData foreign;
    foreign.setText(QStringLiteral("ExtraTypeAtIndex:9"));
    QListView other;
    EXPECT_FALSE(window->canLink(&foreign, &other, dinersRow));
    EXPECT_FALSE(window->dropOnRow(&foreign, &other, dinersRow));
    // The same text from this table, naming no drag it started, counts no more.
    EXPECT_FALSE(window->dropOnRow(&foreign, window->tvCast(), dinersRow));
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblStripBoardDaySharedExtraType"), 0);
}

TEST_F(ExtrasCastingWindow, RemoveActorWithLinkedExtrasTakesTheReceivingBookingToo) {
    for (const qint64 button : {2, 3}) {
        SCOPED_TRACE(button);
        fixture.file().execute("DELETE FROM tblStripBoardDayExtraTypeActor");
        fixture.file().execute("DELETE FROM tblStripBoardDaySharedExtraType");
        fixture.file().execute(
            "INSERT INTO tblStripBoardDaySharedExtraType (StripBoardDaySharedExtraTypeUUID, "
            "StripBoardDayUUID, SharingExtraTypeUUID, SharedWithExtraTypeUUID, DeletedFlag) "
            "VALUES ('link', ?, ?, ?, 0)",
            {day1, diners, crowd});
        book(diners, ada->actorUUID(), day1);
        book(crowd, ada->actorUUID(), day1);
        window->refreshCast();
        clickCast(castRow(Entry::Kind::Booking, day1, diners), CastingRowDelegate::kRemoveButton);
        ASSERT_TRUE(window->popoverAlert());
        EXPECT_EQ(window->popoverAlert()->alertName(),
                  ExtrasCastingViewController::kRemoveActorAlert);
        window->popoverAlert()->alertPanelButtonClicked(button);
        EXPECT_EQ(bookings(diners, ada->actorUUID(), day1), 0);
        EXPECT_EQ(bookings(crowd, ada->actorUUID(), day1), button == 3 ? 0 : 1);
    }
}

TEST_F(ExtrasCastingWindow, ASAGChangeOfABookedActorRebuildsTheDayTotals) {
    book(diners, ada->actorUUID(), day1);
    book(crowd, ada->actorUUID(), day1);
    window->refreshCast();
    EXPECT_TRUE(
        window->shownCastRow(0).scheduled.startsWith(QStringLiteral("SAG: 0   Non-SAG: 1")));
    // The actor editor changes the actor the rows show.
    const auto shown =
        kestrin::getRecordForUUID<kestrin::Actor>(fixture.production(), ada->actorUUID());
    ASSERT_TRUE(shown);
    shown->setSAGFlag(1);
    ASSERT_TRUE(shown->save());
    Q_EMIT fixture.production().changes<kestrin::ActorChanges>().actorSAGChanged(ada->actorUUID());
    // Booked as two types, the actor counts once.
    EXPECT_TRUE(
        window->shownCastRow(0).scheduled.startsWith(QStringLiteral("SAG: 1   Non-SAG: 0")));
}

// A booked actor's row follows the actor's new name and phone as they are announced.
TEST_F(ExtrasCastingWindow, ABookedActorsRowFollowsTheActor) {
    book(crowd, ada->actorUUID(), day1);
    window->refreshCast();
    const auto shown =
        kestrin::getRecordForUUID<kestrin::Actor>(fixture.production(), ada->actorUUID());
    ASSERT_TRUE(shown);
    shown->setFirstName(QStringLiteral("Augusta"));
    shown->setPhone(QStringLiteral("555 0199"));
    ASSERT_TRUE(shown->save());
    Q_EMIT fixture.production().changes<kestrin::ActorChanges>().actorChanged(ada->actorUUID());
    const int booking = castRow(Entry::Kind::Booking, day1, crowd);
    ASSERT_GE(booking, 0);
    EXPECT_EQ(window->shownCastRow(static_cast<size_t>(booking)).title,
              QStringLiteral("Augusta Byron"));
    EXPECT_EQ(window->shownCastRow(static_cast<size_t>(booking)).phone, QStringLiteral("555 0199"));
}

// An extra type deleted from the extras list leaves both lists at once.
TEST_F(ExtrasCastingWindow, ADeletedExtraTypeLeavesBothLists) {
    ASSERT_GE(castRow(Entry::Kind::ExtraType, day1, crowd), 0);
    kestrin::UnitOfWork work(fixture.production());
    ASSERT_TRUE(kestrin::deleteExtraType(fixture.production(), crowd, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(castRow(Entry::Kind::ExtraType, day1, crowd), -1);
    for (const auto& row : window->neededRows()) {
        EXPECT_NE(row.extraTypeUUID, crowd);
    }
    EXPECT_GE(castRow(Entry::Kind::ExtraType, day1, diners), 0);
}

TEST_F(ExtrasCastingWindow, TheDaysAdditionalCrewIsAddedEditedAndDeletedThroughItsRows) {
    const QString camera = fixture.addDepartment(QStringLiteral("Camera"), 1);
    auto title = std::make_shared<kestrin::DepartmentParticipantTitle>();
    title->setDepartmentUUID(camera);
    title->setTitle(QStringLiteral("Loader"));
    ASSERT_TRUE(title->insertIntoDatabase(fixture.production(), true));
    window->show();
    clickCast(castRow(Entry::Kind::CrewHeader, day2), CastingRowDelegate::kAddActorsButton);
    AddEditAdditionalCrewSheet* sheet = window->crewSheet();
    ASSERT_TRUE(sheet);
    // Chosen as a user chooses them from the lists.
    const int department = sheet->cmbDepartment()->findText("Camera");
    sheet->cmbDepartment()->setCurrentIndex(department);
    Q_EMIT sheet->cmbDepartment()->activated(department);
    const int crewTitle = sheet->cmbTitle()->findText("Loader");
    sheet->cmbTitle()->setCurrentIndex(crewTitle);
    Q_EMIT sheet->cmbTitle()->activated(crewTitle);
    sheet->tfNeeded()->setText(QStringLiteral("2"));
    sheet->save();
    ASSERT_FALSE(sheet->currentAlert()) << sheet->currentAlert()->message().toStdString();
    const int line = castRow(Entry::Kind::Crew, day2);
    ASSERT_EQ(line, castRow(Entry::Kind::CrewHeader, day2) + 1);
    EXPECT_EQ(window->shownCastRow(static_cast<size_t>(line)).title, QStringLiteral("Loader (2)"));
    EXPECT_EQ(castRow(Entry::Kind::Crew, day1), -1);

    clickCast(line, CastingRowDelegate::kRemoveButton);
    ASSERT_TRUE(window->popoverAlert());
    EXPECT_EQ(window->popoverAlert()->alertName(),
              ExtrasCastingViewController::kDeleteAdditionalCrewAlert);
    window->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(castRow(Entry::Kind::Crew, day2), -1);
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblAdditionalCrew WHERE DeletedFlag = 0"), 0);
}

TEST_F(ExtrasCastingWindow, PictureOfTheExtrasCastingWindow) {
    book(diners, ada->actorUUID(), day1);
    book(crowd, ben->actorUUID(), day1);
    window->refreshStripBoards();
    window->show();
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("actors/extras_casting"));
    EXPECT_TRUE(shot.shows(QStringLiteral("A")));
}

// Production > Extras Casting opens the document's one window, titled by the file and carrying the
// application's menu bar; a second use brings it forward.
TEST(ExtrasCastingMenu, TheItemOpensOneWindowWithTheMenuBar) {
    test::ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Extras.tarvo"));
    ASSERT_NE(document, nullptr);
    QWidget* main = document->mainWindow();
    ASSERT_TRUE(test::chooseFromMenuBar(main, QStringLiteral("Production"),
                                        QStringLiteral("menuExtrasCasting")));
    ASSERT_TRUE(test::waitFor(
        [&] { return test::openWindowCount<ExtrasCastingViewController>(*document) == 1; }));
    auto* window = test::openWindowsOf<ExtrasCastingViewController>(*document).front();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Extras - Extras Casting"));
    EXPECT_NE(MainMenu::menuBarOf(window), nullptr);
    ASSERT_TRUE(test::chooseFromMenuBar(main, QStringLiteral("Production"),
                                        QStringLiteral("menuExtrasCasting")));
    EXPECT_EQ(test::openWindowCount<ExtrasCastingViewController>(*document), 1);
}

}  // namespace
}  // namespace tarvo
