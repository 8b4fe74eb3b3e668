// The participants window (the production's people and the saved participants) and the units
// window offscreen on real files: rows, search (apostrophes of either kind, a long typed text kept
// whole), the typed department filter, and buttons as the user's rights give them, and their
// pictures in the build folder.

#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/select_master_participant_view_controller.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/crew_views/units_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/records/participant.h"
#include "support/app/model_checking.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"
#include "support/files/refusing_connection.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvo {
namespace {

// Types the search text and ends its editing with Return, as the search applies then.
void search(ParticipantsWindow& window, const QString& text) {
    window.searchField()->setText(text);
    QTest::keyClick(window.searchField(), Qt::Key_Return);
}

class CrewWindowsTest : public ::testing::Test {
protected:
    CrewWindowsTest() {
        camera = crew.addDepartment(QStringLiteral("Camera Crew"), 1);
        const QString operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
        const QString producer = crew.addTitle(camera, QStringLiteral("Producer"), 2, true);
        for (const auto& [first, last] :
             {std::pair{"Anna", "Smith"}, std::pair{"Bo", "Berg"}, std::pair{"Cleo", "Aalto"}}) {
            const QString person =
                crew.addParticipant(QString::fromUtf8(first), QString::fromUtf8(last));
            const QString membership =
                crew.addMembership(person, crew.mainUnitUUID(), camera, operatorTitle);
            people.append(person);
            memberships.append(membership);
        }
        crew.file().execute(
            "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = "
            "?",
            {producer, people[2]});
        crew.addRole(memberships[1], kestrin::kUnitRoleCallSheetReviewer);
        signIn(crew.ownerUUID());
    }

    void signIn(const QString& participantUUID) {
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), participantUUID));
    }

    test::CrewFile crew;
    QString camera;
    QStringList people;
    QStringList memberships;
};

TEST_F(CrewWindowsTest, ParticipantsWindowsOffscreen) {
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.show();
    ASSERT_GE(window.list().rowCount(), 5);
    EXPECT_TRUE(window.cmdAdd()->isVisible());
    EXPECT_TRUE(window.cmdInvite()->isVisible());
    window.listView()->setCurrentIndex(
        window.listView()->model()->index(window.list().rowOfParticipantUUID(people[0]), 0));
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("crew_views/participants_window"));
    EXPECT_TRUE(shot.shows(window.listView()->currentIndex().data().toString()));
    search(window, QStringLiteral("SMI"));
    EXPECT_EQ(window.listView()->model()->rowCount(), 2);

    // Someone without file ownership or role 1 or 4 gets no add button.
    signIn(people[1]);
    window.refresh();
    EXPECT_FALSE(window.cmdAdd()->isVisible());

    // A person nothing names yet may be deleted, after "Yes".
    signIn(crew.ownerUUID());
    const QString loner = crew.addParticipant(QStringLiteral("Lone"), QStringLiteral("Ranger"));
    search(window, QStringLiteral("ranger"));
    window.listView()->setCurrentIndex(
        window.listView()->model()->index(window.list().rowOfParticipantUUID(loner), 0));
    ASSERT_TRUE(window.cmdDelete()->isVisible());
    window.cmdDelete()->click();
    ASSERT_TRUE(window.popover());
    auto* question = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
    ASSERT_TRUE(question);
    question->button(2)->click();
    EXPECT_EQ(
        crew.count("SELECT DeletedFlag FROM tblParticipant WHERE ParticipantUUID = ?", {loner}), 1);
    EXPECT_EQ(window.list().rowOfParticipantUUID(loner), -1);
    // Its heading, 30 high, stays until the list is built again.
    ASSERT_EQ(window.listView()->model()->rowCount(), 1);
    const QModelIndex heading = window.listView()->model()->index(0, 0);
    EXPECT_TRUE(heading.data(ParticipantsListModel::kHeadingRole).toBool());
    EXPECT_EQ(window.listView()->visualRect(heading).height(), 30);
    window.refresh();
    EXPECT_EQ(window.listView()->model()->rowCount(), 0);

    test::MasterFile master;
    auto saved = kestrin::newMasterParticipant();
    saved->setFirstName(QStringLiteral("Dana"));
    saved->setLastName(QStringLiteral("Nieminen"));
    ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    // Add offers the saved participants; picking one brings it in and opens it in the editor.
    ParticipantsWindow withSaved(&crew.production(), &master.masterData(), false);
    withSaved.show();
    withSaved.cmdAdd()->click();
    SelectMasterParticipantViewController* picker = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        picker = picker ? picker : top->findChild<SelectMasterParticipantViewController*>();
    }
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->shown().size(), 1u);
    withSaved.selectMasterParticipantViewWantsToSelectMasterParticipant(picker,
                                                                        picker->shown().front());
    EXPECT_GE(withSaved.list().rowOfParticipantUUID(saved->masterParticipantUUID()), 0);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID = ?",
                         {saved->masterParticipantUUID()}),
              1);

    ParticipantsWindow savedWindow(nullptr, &master.masterData(), true);
    savedWindow.show();
    EXPECT_EQ(savedWindow.listView()->model()->rowCount(), 1);
    EXPECT_TRUE(savedWindow.cmdAdd()->isVisible());
    EXPECT_FALSE(savedWindow.cmdInvite()->isVisible());
    EXPECT_TRUE(savedWindow.cmdUpdateContactInfo()->isVisible());
    const test::Screenshot savedShot =
        test::saveScreenshot(&savedWindow, QStringLiteral("crew_views/saved_participants_window"));
    EXPECT_TRUE(savedShot.shows(savedWindow.listView()->model()->index(0, 0).data().toString()));
}

TEST_F(CrewWindowsTest, TheProductionListSearchesWhenEditingEndsAndFollowsItsNotices) {
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.resize(420, 300);
    window.move(50, 200);
    window.show();
    QAbstractItemModel* rows = window.listView()->model();
    const int everyone = rows->rowCount();
    // Typing alone filters nothing; Return applies the text; clearing lists everyone again.
    QTest::keyClicks(window.searchField(), QStringLiteral("smi"));
    EXPECT_EQ(rows->rowCount(), everyone);
    QTest::keyClick(window.searchField(), Qt::Key_Return);
    EXPECT_EQ(rows->rowCount(), 2);
    window.searchField()->clear();
    EXPECT_EQ(rows->rowCount(), everyone);
    // The contact update is the saved list's.
    EXPECT_FALSE(window.cmdUpdateContactInfo()->isVisible());

    // A person added elsewhere is listed on the notice.
    auto& changes = crew.production().changes<kestrin::CrewChanges>();
    const QString loner = crew.addParticipant(QStringLiteral("Lone"), QStringLiteral("Ranger"));
    EXPECT_EQ(window.list().rowOfParticipantUUID(loner), -1);
    Q_EMIT changes.participantAdded();
    const int row = window.list().rowOfParticipantUUID(loner);
    ASSERT_GE(row, 0);
    window.listView()->setCurrentIndex(rows->index(row, 0));
    ASSERT_TRUE(window.cmdDelete()->isVisible());

    // The delete question shows beside the row it is about.
    window.cmdDelete()->click();
    ASSERT_TRUE(window.popover());
    const QPoint rowCentre = window.listView()->viewport()->mapToGlobal(
        window.listView()->visualRect(rows->index(row, 0)).center());
    EXPECT_NEAR(window.popover()->geometry().center().y(), rowCentre.y(), 1);
    auto* question = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
    ASSERT_TRUE(question);
    question->button(1)->click();  // "No"

    // Joining a unit takes the delete button away once the notice names the selected person.
    crew.addMembership(loner, crew.mainUnitUUID(), camera);
    const auto joined = [&](const QString& participantUUID) {
        Q_EMIT changes.unitParticipantAddedRemoved(participantUUID);
    };
    joined(people[0]);
    EXPECT_TRUE(window.cmdDelete()->isVisible());
    joined(loner);
    EXPECT_FALSE(window.cmdDelete()->isVisible());
}

// The delete is one unit of work: a write the file refuses keeps the person's row and says so at
// Delete, where a silent refusal would look like a delete that was made.
TEST_F(CrewWindowsTest, ADeleteTheFileRefusesKeepsTheRowAndSaysSo) {
    const QString loner = crew.addParticipant(QStringLiteral("Lone"), QStringLiteral("Ranger"));
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.show();
    const QByteArray removal =
        QStringLiteral("DELETE FROM tblParticipant WHERE ParticipantUUID = '%1'")
            .arg(loner)
            .toUtf8();
    test::forEachRefusingConnection(
        crew.production().database(), crew.file().path(), removal.constData(),
        [&](const QString&) {
            const int row = window.list().rowOfParticipantUUID(loner);
            ASSERT_GE(row, 0);
            window.listView()->setCurrentIndex(window.listView()->model()->index(row, 0));
            window.cmdDelete()->click();
            ASSERT_TRUE(window.popover());
            auto* question = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
            ASSERT_TRUE(question);
            question->button(2)->click();  // "Yes"
            EXPECT_EQ(window.lastMessage(),
                      QStringLiteral("Delete: The crew member could not be deleted."));
            EXPECT_GE(window.list().rowOfParticipantUUID(loner), 0);
        },
        [&] {
            EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID = ? "
                                 "AND DeletedFlag = 0",
                                 {loner}),
                      1);
        });
}

// The search field takes what a user types as the search text: an apostrophe finds a name
// written with the other kind, and a long text is kept and looked for whole.
TEST_F(CrewWindowsTest, ParticipantsSearchFoldsApostrophesAndKeepsALongText) {
    const QString curly = crew.addParticipant(QStringLiteral("Pat"), QStringLiteral("O\u2019Neil"));
    const QString straight = crew.addParticipant(QStringLiteral("Sam"), QStringLiteral("O'Neil"));
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.show();
    QLineEdit* field = window.searchField();
    field->setFocus();
    for (const QString& typed : {QStringLiteral("o'neil"), QStringLiteral("O\u2019NEIL")}) {
        field->clear();
        field->insert(typed);  // as pasted: the key events of a test know ASCII only
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_GE(window.list().rowOfParticipantUUID(curly), 0) << typed.toStdString();
        EXPECT_GE(window.list().rowOfParticipantUUID(straight), 0);
        EXPECT_EQ(window.list().rowOfParticipantUUID(people[0]), -1);
    }
    field->clear();
    QTest::keyClicks(field, QString(1001, QLatin1Char('x')));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QString(1001, QLatin1Char('x')));
    EXPECT_EQ(window.listView()->model()->rowCount(), 0);
    search(window, QStringLiteral("sm") + QChar(0) + QStringLiteral("ith"));
    EXPECT_EQ(window.listView()->model()->rowCount(), 2);  // its heading and Anna Smith
    EXPECT_GE(window.list().rowOfParticipantUUID(people[0]), 0);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE LastName = ?",
                         {QStringLiteral("O\u2019Neil")}),
              1);  // the stored name keeps its apostrophe
}

TEST_F(CrewWindowsTest, UnitsWindowOffscreen) {
    UnitsWindow window(crew.production());
    window.show();
    int main = -1;
    for (int i = 0; i < window.editor().unitCount(); ++i) {
        if (window.editor().units()[static_cast<size_t>(i)]->unitUUID() == crew.mainUnitUUID()) {
            main = i;
        }
    }
    ASSERT_GE(main, 0);
    window.selectUnit(main);
    ASSERT_TRUE(window.editor().selectedUnit());
    window.departmentFilter()->setCurrentIndex(
        window.departmentFilter()->findText(QStringLiteral("Camera Crew")));
    EXPECT_EQ(window.crewView()->model()->rowCount(), 4);
    EXPECT_EQ(window.crewView()->model()->data(window.crewView()->model()->index(1, 0)).toString(),
              QStringLiteral("Cleo Aalto"));
    EXPECT_TRUE(window.cmdAddUnit()->isVisible());
    EXPECT_TRUE(window.cmdAddCrew()->isVisible());
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("crew_views/units_window"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Camera Crew")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Cleo Aalto")));
    window.roleFilterButton(CrewRoleFilter::CallSheetReviewers)->click();
    EXPECT_EQ(window.crewView()->model()->rowCount(), 2);
    window.roleFilterButton(CrewRoleFilter::All)->click();
    // The name search applies when its editing ends, not at each key.
    window.searchField()->setText(QStringLiteral("anna s"));
    EXPECT_EQ(window.crewView()->model()->rowCount(), 4);
    Q_EMIT window.searchField()->editingFinished();
    EXPECT_EQ(window.crewView()->model()->rowCount(), 1);
    window.searchField()->clear();
    EXPECT_EQ(window.crewView()->model()->rowCount(), 4);
    window.searchField()->setText(QStringLiteral("anna s"));
    Q_EMIT window.searchField()->editingFinished();

    // Add Crew opens the crew selection for the unit without a department, whatever the filter.
    window.cmdAddCrew()->click();
    auto* sheet = window.window()->findChild<UnitSelectParticipantsViewController*>();
    if (!sheet) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            sheet = sheet ? sheet : top->findChild<UnitSelectParticipantsViewController*>();
        }
    }
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->selection().unitUUID(), crew.mainUnitUUID());
    ASSERT_FALSE(sheet->selection().participants().empty());
    EXPECT_TRUE(sheet->selection().participants().front()->departmentUUID.isEmpty());

    // A new unit is selected; a name the main unit has, in other case, is refused.
    const int before = window.unitsView()->model()->rowCount();
    window.cmdAddUnit()->click();
    ASSERT_EQ(window.unitsView()->model()->rowCount(), before + 1);
    ASSERT_TRUE(window.editor().selectedUnit());
    const QString added = window.editor().selectedUnit()->unitUUID();
    EXPECT_NE(added, crew.mainUnitUUID());
    window.titleField()->setText(QStringLiteral("MAIN UNIT"));
    Q_EMIT window.titleField()->editingFinished();
    EXPECT_NE(window.titleField()->text(), QStringLiteral("MAIN UNIT"));
    window.titleField()->setText(QStringLiteral("Splinter Unit"));
    Q_EMIT window.titleField()->editingFinished();
    EXPECT_EQ(crew.file().queryText("SELECT Title FROM tblUnit WHERE UnitUUID = ?", {added}),
              QStringLiteral("Splinter Unit"));
}

// The department filter takes a typed title, letter case counting ("All Departments" too; another
// text lists every department), and a new unit lists the departments afresh with all chosen.
TEST_F(CrewWindowsTest, TheDepartmentFilterTakesATypedTitleAndANewUnitResetsIt) {
    const QString lighting = crew.addDepartment(QStringLiteral("Lighting"), 2);
    crew.addMembership(people[0], crew.mainUnitUUID(), lighting);
    UnitsWindow window(crew.production());
    window.show();
    for (int i = 0; i < window.editor().unitCount(); ++i) {
        if (window.editor().units()[static_cast<size_t>(i)]->unitUUID() == crew.mainUnitUUID()) {
            window.selectUnit(i);
        }
    }
    QComboBox* filter = window.departmentFilter();
    ASSERT_TRUE(filter->isEditable());
    const int everyDepartment = window.crewView()->model()->rowCount();
    struct Case {
        const char* typed;
        int item;  // -1 for none
        int rows;  // department rows and crew rows listed
    };
    // Departments of one sort order are offered in no set order among themselves.
    const int cameraItem = filter->findText(QStringLiteral("Camera Crew"));
    const int lightingItem = filter->findText(QStringLiteral("Lighting"));
    ASSERT_GT(cameraItem, 0);
    ASSERT_GT(lightingItem, 1);
    for (const Case& c :
         {Case{"Camera Crew", cameraItem, 4}, Case{"lighting", -1, everyDepartment},
          Case{"Lighting", lightingItem, 2}, Case{"All Departments", 0, everyDepartment}}) {
        SCOPED_TRACE(c.typed);
        filter->lineEdit()->selectAll();
        QTest::keyClicks(filter->lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(filter->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(filter->currentIndex(), c.item);
        EXPECT_EQ(window.crewView()->model()->rowCount(), c.rows);
    }

    filter->setCurrentIndex(filter->findText(QStringLiteral("Camera Crew")));
    crew.addDepartment(QStringLiteral("Grip"), 3);
    window.cmdAddUnit()->click();
    EXPECT_EQ(filter->currentIndex(), 0);
    EXPECT_EQ(filter->currentText(), QStringLiteral("All Departments"));
    EXPECT_EQ(window.editor().departmentFilter(), 0);
    EXPECT_EQ(filter->findText(QStringLiteral("Grip")), filter->count() - 1);
}

TEST_F(CrewWindowsTest, TheParticipantsAndUnitCrewModelsHoldThroughSearchesAndRefreshes) {
    ParticipantsWindow participants(&crew.production(), nullptr, false);
    QAbstractItemModel* listed = participants.listView()->model();
    const int everyone = listed->rowCount();
    ASSERT_GE(everyone, 3);
    test::checkModelThrough(listed, [&] {
        search(participants, QStringLiteral("SMI"));
        EXPECT_LT(listed->rowCount(), everyone);
        participants.searchField()->clear();
        crew.addParticipant(QStringLiteral("Dina"), QStringLiteral("Dahl"));
        participants.refreshView();
    });
    EXPECT_EQ(listed->rowCount(), everyone + 1);

    UnitsWindow units(crew.production());
    ASSERT_GT(units.unitsView()->model()->rowCount(), 0);
    test::checkModelThrough(units.unitsView()->model(), [&] { units.refreshView(); });
    QAbstractItemModel* members = units.crewView()->model();
    test::checkModelThrough(members, [&] {
        for (int i = 0; i < units.editor().unitCount(); ++i) {
            if (units.editor().units()[static_cast<size_t>(i)]->unitUUID() == crew.mainUnitUUID()) {
                units.selectUnit(i);
            }
        }
        EXPECT_GT(members->rowCount(), 0);
        units.departmentFilter()->setCurrentIndex(
            units.departmentFilter()->findText(QStringLiteral("Camera Crew")));
        units.refreshView();
    });
    EXPECT_EQ(members->rowCount(), 4);
}

}  // namespace
}  // namespace tarvo
