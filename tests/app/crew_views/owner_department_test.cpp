// The new production's owner sheet's rules and the writing of its entries, on a real production
// file and master list: default department and title, titles by title, typed titles, Done's
// checks in order, and the names, departments and titles written.

#include "app/crew_views/owner_department_form.h"
#include "app/crew_views/owner_department_sheet.h"
#include "app/crew_views/owner_department_step.h"
#include "app/crew_views/owner_department_update.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tarvo {
namespace {

// Checks the sheet that asks a new production's owner for name, department and title, from its
// rules up to the finished dialog. The form holds the choices and checks them, the update function
// writes them to the production and the master list, and the sheet joins both behind its widgets.
// The fixture supplies two departments, with titles in one of them, and sets the current user.
// That user matters throughout: the form takes the name from it and the update writes to its rows.
class OwnerDepartmentTest : public ::testing::Test {
protected:
    // Sound is added before Art and "Mixer" before "Boom Operator", the reverse of the alphabet,
    // so a list in order of adding can be told from one sorted by title.
    OwnerDepartmentTest() {
        sound = crew.addDepartment(QStringLiteral("Sound"), 1);
        art = crew.addDepartment(QStringLiteral("Art"), 2);
        mixer = crew.addTitle(sound, QStringLiteral("Mixer"), 1);
        boom = crew.addTitle(sound, QStringLiteral("Boom Operator"), 2, /*aboveTheLine=*/true);
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    }

    // The settings hold keys, not names. The form picks its first selection from them, so this has
    // to be called before the form is made.
    void setDefaults(const QString& department, const QString& title) {
        kestrin::setSettingValueForKey(
            crew.production(), department,
            QString::fromLatin1(kestrin::TRDefaultNewProductionUserDepartment));
        kestrin::setSettingValueForKey(
            crew.production(), title,
            QString::fromLatin1(kestrin::TRDefaultNewProductionUserTitle));
    }

    test::CrewFile crew;
    QString sound;
    QString art;
    QString mixer;
    QString boom;
};

// The title depends on the department but not the other way round. If the department is missing or
// not found, the valid mixer key is dropped too; if the title is not found, the department still
// stands.
TEST_F(OwnerDepartmentTest, DefaultsApplyOnlyTogether) {
    struct Case {
        const char* name;
        QString department;
        QString title;
        QString expectedDepartment;
        QString expectedTitle;
    };
    const Case cases[] = {
        {"both defaults", sound, mixer, sound, mixer},
        {"a missing department", QStringLiteral("gone"), mixer, QString(), QString()},
        {"no department", QString(), mixer, QString(), QString()},
        {"a title of no listed kind", sound, QStringLiteral("gone"), sound, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDefaults(c.department, c.title);
        OwnerDepartmentForm form(crew.production());
        EXPECT_EQ(form.selectedDepartmentUUID(), c.expectedDepartment);
        EXPECT_EQ(form.selectedTitleUUID(), c.expectedTitle);
        EXPECT_EQ(form.firstName(), QStringLiteral("Aino"));
    }
    OwnerDepartmentForm form(crew.production());
    // The settings are still those of the last case, so the department is chosen here explicitly
    // before its titles are read.
    form.selectDepartment(form.indexOfDepartment(QStringLiteral("Sound")));
    // Titles by title, above and below the line alike.
    ASSERT_EQ(form.titles().size(), 2u);
    EXPECT_EQ(form.titles().front()->title(), QStringLiteral("Boom Operator"));
    // Departments are sorted by title as well: Art was added second but comes first.
    EXPECT_LT(form.indexOfDepartment(QStringLiteral("Art")),
              form.indexOfDepartment(QStringLiteral("Sound")));
    // Finding a department by its title respects letter case, and -1 stands for no match.
    EXPECT_EQ(form.indexOfDepartment(QStringLiteral("sound")), -1);
}

// The names are passed to the check while department and title are read from the form's selection.
// The defaults fill both of those, so the table tests the names alone; the steps after it take the
// title and then the department away.
TEST_F(OwnerDepartmentTest, DoneChecksInOrder) {
    setDefaults(sound, mixer);
    OwnerDepartmentForm form(crew.production());
    struct Case {
        const char* first;
        const char* last;
        const char* alertName;  // "" when Done passes
    };
    const Case cases[] = {
        {"", "", "selectFirstName"},
        {"Aino", "", "selectLastName"},
        {"Aino", "Virtanen", ""},
    };
    for (const Case& c : cases) {
        const auto problem = form.check(QString::fromUtf8(c.first), QString::fromUtf8(c.last));
        // No problem becomes a null text, which Qt treats as equal to the empty one in the table.
        EXPECT_EQ(problem ? problem->alertName : QString(), QString::fromUtf8(c.alertName))
            << c.first << "/" << c.last;
    }
    // Another department empties the title choice.
    form.selectDepartment(form.indexOfDepartment(QStringLiteral("Art")));
    auto problem = form.check(QStringLiteral("A"), QStringLiteral("B"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, QStringLiteral("Please select your department title."));
    EXPECT_TRUE(problem->atTitle);
    // Now both department and title are missing, and the message asks for the department: it is
    // checked before the title.
    form.selectDepartment(-1);
    problem = form.check(QStringLiteral("A"), QStringLiteral("B"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, QStringLiteral("Please select your department."));
}

// One call has to reach three places: the participant's own row, its memberships in the units, and
// the saved participant in the master list that has the same account key.
TEST_F(OwnerDepartmentTest, TheEntriesAreWrittenToTheUserItsMembershipsAndItsSavedRecord) {
    test::MasterFile master;
    crew.file().execute(
        "UPDATE tblParticipant SET TarvoSystemUserUUID = 'acc-owner' WHERE ParticipantUUID = ?",
        {crew.ownerUUID()});
    // The current user was loaded in the fixture, before the SQL above, so the account key is set
    // on the object in memory too.
    crew.production().currentUser()->setTarvoSystemUserUUID(QStringLiteral("acc-owner"));
    // The saved record is tied to the owner by the account key alone; its first name "Old" must
    // give way to "Aila".
    auto saved = kestrin::newMasterParticipant();
    saved->setTarvoSystemUserUUID(QStringLiteral("acc-owner"));
    saved->setFirstName(QStringLiteral("Old"));
    ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    const QString second = crew.addUnit(QStringLiteral("Second"), 2);
    // This membership starts in Art, a different department from the one written below, so the
    // update has real work to do in a second unit.
    const QString membership = crew.addMembership(crew.ownerUUID(), second, art);

    ASSERT_TRUE(updateUserDepartmentAndTitle(crew.production(), &master.masterData(),
                                             QStringLiteral("Aila"), QStringLiteral("Koski"), sound,
                                             mixer));
    EXPECT_EQ(crew.file().queryText("SELECT FirstName || ' ' || LastName || '|' || DepartmentUUID "
                                    "FROM tblParticipant WHERE ParticipantUUID = ?",
                                    {crew.ownerUUID()}),
              QStringLiteral("Aila Koski|") + sound);
    // Counts the undeleted memberships that still have another department or title; zero means
    // that all were moved. The next query confirms it on the one known to have started in Art.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
                         "DeletedFlag = 0 AND (DepartmentUUID <> ? OR "
                         "DepartmentParticipantTitleUUID <> ?)",
                         {crew.ownerUUID(), sound, mixer}),
              0);
    EXPECT_EQ(crew.file().queryText("SELECT DepartmentUUID FROM tblUnitParticipant WHERE "
                                    "UnitParticipantUUID = ?",
                                    {membership}),
              sound);
    EXPECT_EQ(master.queryText("SELECT FirstName FROM tblMasterParticipant WHERE "
                               "TarvoSystemUserUUID = 'acc-owner'"),
              QStringLiteral("Aila"));

    // Without a current user there is nobody to write to, and the function reports that by
    // returning false.
    crew.production().setCurrentUser(nullptr);
    EXPECT_FALSE(updateUserDepartmentAndTitle(crew.production(), nullptr, QStringLiteral("X"),
                                              QStringLiteral("Y"), sound, mixer));
}

// The two boxes take typed text: the whole title, letter case counting, chooses it once the typing
// ends; another text chooses none, and Done asks for it.
TEST_F(OwnerDepartmentTest, ATypedWholeTitleChoosesItAndAnotherTextNothing) {
    OwnerDepartmentSheet sheet(crew.production());
    sheet.show();
    struct Case {
        QComboBox* box;
        const char* typed;
        int chosen;  // in the box, -1 for none
    };
    QComboBox* departments = sheet.cmbDepartment();
    QComboBox* titles = sheet.cmbTitle();
    ASSERT_TRUE(departments->isEditable() && titles->isEditable());
    const int soundRow = departments->findText(QStringLiteral("Sound"));
    ASSERT_GE(soundRow, 0);
    // The order matters, because the cases share one sheet. The title box has entries to match
    // only after "Sound" was chosen, where "Mixer" is at 1 behind "Boom Operator". The last case
    // types "Sounds" and so loses the department again.
    for (const Case& c :
         {Case{departments, "sound", -1}, Case{departments, "Sound", soundRow},
          Case{titles, "mixer", -1}, Case{titles, "Mixer", 1}, Case{departments, "Sounds", -1}}) {
        SCOPED_TRACE(c.typed);
        // Selecting the old text makes the typing replace it instead of adding to it.
        c.box->lineEdit()->selectAll();
        QTest::keyClicks(c.box->lineEdit(), QString::fromLatin1(c.typed));
        // Return ends the typing, and that is when the text is matched against the entries.
        QTest::keyClick(c.box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c.box->currentIndex(), c.chosen);
        // The typed text stays in the box even when it chose nothing.
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.typed));
    }
    EXPECT_EQ(sheet.selectedDepartmentUUID(), QString());
    departments->lineEdit()->selectAll();
    QTest::keyClicks(departments->lineEdit(), QStringLiteral("Sound"));
    QTest::keyClick(departments->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(sheet.selectedDepartmentUUID(), sound);
    // Choosing the department again does not bring back "Mixer" from the earlier case; the title
    // has to be chosen anew.
    EXPECT_EQ(sheet.selectedTitleUUID(), QString());
    titles->lineEdit()->selectAll();
    QTest::keyClicks(titles->lineEdit(), QStringLiteral("Mixer"));
    QTest::keyClick(titles->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(sheet.selectedTitleUUID(), mixer);
}

// Calls Done four times, with one more thing supplied each time: last name, department, title. The
// first three must keep the sheet open and the callback silent.
TEST_F(OwnerDepartmentTest, TheSheetAsksForWhatIsMissingThenWritesAndCloses) {
    // What follows the sheet (the production's registration) runs once, after the save.
    int registrations = 0;
    // The sheet is read after it has closed and is deleted at the end of the test, so closing must
    // not delete it.
    OwnerDepartmentSheet* sheet = OwnerDepartmentStep::makeSheet(
        crew.production(), nullptr, {}, [&registrations] { ++registrations; });
    sheet->show();
    sheet->tfFirstName()->setText(QStringLiteral("Aino"));
    sheet->tfLastName()->clear();
    sheet->done();
    EXPECT_EQ(sheet->lastMessage(), QStringLiteral("selectLastName"));
    sheet->tfLastName()->setText(QStringLiteral("Virta"));
    sheet->done();
    // A missing name has an alert name of its own, while a missing department and a missing title
    // share this one. The two steps look alike here and differ in what is chosen in between.
    EXPECT_EQ(sheet->lastMessage(), QStringLiteral("messageOnly"));
    const int soundRow = sheet->cmbDepartment()->findText(QStringLiteral("Sound"));
    ASSERT_GE(soundRow, 0);
    sheet->cmbDepartment()->setCurrentIndex(soundRow);
    ASSERT_EQ(sheet->cmbTitle()->count(), 2);
    // Choosing the department fills the title box but leaves it without a choice, which is why the
    // next Done is still refused.
    EXPECT_EQ(sheet->cmbTitle()->currentIndex(), -1);
    sheet->done();
    EXPECT_EQ(sheet->lastMessage(), QStringLiteral("messageOnly"));
    EXPECT_EQ(registrations, 0);
    sheet->cmbTitle()->setCurrentIndex(1);  // "Mixer" after "Boom Operator"
    // The picture has to be taken before the last Done, which hides the sheet.
    const test::Screenshot shot =
        test::saveScreenshot(sheet, QStringLiteral("crew_views/owner_department_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Virta")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Sound")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Mixer")));
    sheet->done();
    // An accepted Done clears the message left by the refusals before it.
    EXPECT_TRUE(sheet->lastMessage().isEmpty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(crew.file().queryText("SELECT FirstName || ' ' || LastName || ' ' || DepartmentUUID "
                                    "FROM tblParticipant WHERE ParticipantUUID = ?",
                                    {crew.ownerUUID()}),
              QStringLiteral("Aino Virta ") + sound);
    delete sheet;
}

}  // namespace
}  // namespace tarvo
