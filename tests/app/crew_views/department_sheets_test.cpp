// The department and department title sheets on a real production file and master list: what
// Save refuses and writes, how the sheets open, and their pictures offscreen.

#include "app/crew_views/add_edit_department_title_view_controller.h"
#include "app/crew_views/add_edit_department_title_view_delegate.h"
#include "app/crew_views/add_edit_department_view_controller.h"
#include "app/crew_views/add_edit_department_view_delegate.h"
#include "app/crew_views/department_editor_form.h"
#include "app/crew_views/department_title_editor_form.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvo {
namespace {

// Builds a crew file with two departments and two titles in the first, then runs the department
// and title sheets against it. Most tests go through the form objects: take the opening values,
// change a few, save, then compare the result and read the row back by SQL. The last test works
// the view controllers through their widgets, with a delegate that counts what they report.
// GoogleTest makes a new fixture for each test, so rows don't carry over between tests. Within a
// test they do, and several checks depend on what an earlier save left in the file.
class DepartmentSheetsTest : public ::testing::Test {
protected:
    // The keys of the rows are kept for later lookups, except that of "Loader": it is there as the
    // title that a rename of "Operator" can collide with.
    DepartmentSheetsTest() {
        camera = crew.addDepartment(QStringLiteral("Camera Crew"), 1);
        sound = crew.addDepartment(QStringLiteral("Sound Crew"), 2);
        operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
        crew.addTitle(camera, QStringLiteral("Loader"), 2);
    }

    // The lookup happens at the call, so a test that changes the row by SQL does that first and
    // then calls this, to have the form open on the changed values.
    kestrin::DepartmentPtr department(const QString& key) {
        return kestrin::getRecordForUUID<kestrin::Department>(crew.production(), key);
    }
    kestrin::DepartmentParticipantTitlePtr title(const QString& key) {
        return kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(crew.production(),
                                                                              key);
    }

    // The forms are given the address of this file's production. As a member it outlives the
    // forms, which are locals of the test bodies.
    test::CrewFile crew;
    QString camera;
    QString sound;
    QString operatorTitle;
};

// The cases run in order on one row. The three refusals leave it alone, the fourth renames it to
// "CAMERA CREW" and the fifth to "Camera", which is the title the form after the loop must open
// with. Moving or adding a saving case changes that expectation.
TEST_F(DepartmentSheetsTest, DepartmentSaveRefusesAndWrites) {
    struct Case {
        const char* name;
        DepartmentSheetValues values;
        const char* message;  // "" when saved
    };
    // Fields not set here stay at the struct's defaults, so the cases differ in title, code and
    // phrase alone.
    const auto values = [](const char* title, qint64 code, const char* phrase = "") {
        DepartmentSheetValues v;
        v.title = QString::fromUtf8(title);
        v.callTimeCode = code;
        v.phrase = QString::fromUtf8(phrase);
        return v;
    };
    // The comparison of titles ignores letter case but leaves out the department being edited:
    // "SOUND crew" meets the other department's "Sound Crew" and is refused, while "CAMERA CREW"
    // meets only its own row and is saved. The phrase is demanded with code 5; with code 4 an
    // empty one passes.
    const Case cases[] = {
        {"empty title", values("", 1), "The title cannot be blank."},
        {"phrase missing", values("Camera Crew", 5), "Please enter the substitute phrase."},
        {"another department in other case", values("SOUND crew", 1), "SOUND crew already exists."},
        {"own title in other case", values("CAMERA CREW", 2), ""},
        {"empty phrase with another code", values("Camera", 4), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case opens on the row as the previous case left it. A production
        // form gets the first two arguments and null for the master pair.
        DepartmentEditorForm form(&crew.production(), department(camera), nullptr, nullptr);
        const DepartmentEditorForm::SaveResult result = form.save(c.values);
        // The expected message also says whether the case should save: an empty text has the
        // terminator as its first character. A refusing case therefore must name its message.
        EXPECT_EQ(result.saved, *c.message == '\0');
        EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    }
    DepartmentEditorForm form(&crew.production(), department(camera), nullptr, nullptr);
    DepartmentSheetValues v = form.openingValues();
    EXPECT_EQ(v.title, QStringLiteral("Camera"));
    v.title = QStringLiteral("Camera Dept");
    v.marker = QStringLiteral("C");
    // Code 0 and column -1 are not stored as given. The row read back below holds 1 and 0 in their
    // place: "Camera Dept|1|0|-15".
    v.callTimeCode = 0;
    v.column = -1;
    // The minutes reach the row even beside code 1, as the -15 in the text read back shows,
    // although the form gives no minutes when it opens on that code.
    v.minutes = QStringLiteral("-15");
    const DepartmentEditorForm::SaveResult saved = form.save(v);
    ASSERT_TRUE(saved.saved);
    // Both flags compare with the values before this save: the title went from "Camera" to "Camera
    // Dept" and the marker was set to "C".
    EXPECT_TRUE(saved.titleChanged);
    EXPECT_TRUE(saved.markerChanged);
    // Joining the columns lets one comparison cover four of them. In SQL a NULL operand makes the
    // whole joined text NULL, so a column left without a value fails the check too.
    EXPECT_EQ(crew.file().queryText("SELECT Title || '|' || CallSheetTimeType || '|' || "
                                    "BackOfCallSheetColumn || '|' || CallSheetTimePlusMinus FROM "
                                    "tblDepartment WHERE DepartmentUUID = ?",
                                    {camera}),
              QStringLiteral("Camera Dept|1|0|-15"));
    EXPECT_EQ(form.openingValues().minutes, QString());  // code 1 loads no minutes
}

// A save that succeeds need not write a row or report a change. For a department that is not in
// the file yet the form returns success and leaves the insert to others; for a master department
// it writes the row but keeps both change flags false.
TEST_F(DepartmentSheetsTest, NewAndMasterDepartmentsAreNotWrittenOrReported) {
    // This record exists in memory alone. It has no row in the file, and the form's heading says
    // "Add" for it.
    auto fresh = std::make_shared<kestrin::Department>();
    fresh->setTitle(QStringLiteral("New Department"));
    DepartmentEditorForm form(&crew.production(), fresh, nullptr, nullptr);
    EXPECT_EQ(form.heading(), QStringLiteral("Add Department"));
    // The fixture has already added departments, so the count is compared with its value before
    // the save and not with a fixed number.
    const qint64 before = crew.count("SELECT COUNT(*) FROM tblDepartment");
    ASSERT_TRUE(form.save(form.openingValues()).saved);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDepartment"), before);

    // The master list is a separate file with its own departments, so neither "Camera Crew" nor
    // "Sound Crew" plays a part in the checks that follow.
    test::CrewMasterFile master;
    const QString grip = master.addDepartment(QStringLiteral("Grip"));
    master.addDepartment(QStringLiteral("Electric"));
    const auto stored =
        kestrin::getRecordForUUID<kestrin::MasterDepartment>(master.masterData(), grip);
    // Stops here if the lookup found nothing, before an empty record is handed to the form.
    ASSERT_TRUE(stored);
    // The mirror image of the production form: the first pair is null and the master pair is
    // filled.
    DepartmentEditorForm masterForm(nullptr, nullptr, &master.masterData(), stored);
    EXPECT_EQ(masterForm.heading(), QStringLiteral("Edit Master Department"));
    DepartmentSheetValues v = masterForm.openingValues();
    // The duplicate check holds for the master list as well and again ignores letter case:
    // "ELECTRIC" collides with the "Electric" added above.
    v.title = QStringLiteral("ELECTRIC");
    EXPECT_FALSE(masterForm.save(v).saved);
    v.title = QStringLiteral("Grips");
    v.marker = QStringLiteral("G");
    const DepartmentEditorForm::SaveResult result = masterForm.save(v);
    ASSERT_TRUE(result.saved);
    // The title did change, from "Grip" to "Grips", and a marker was typed. The flags stay false
    // because the record is a master department; the count below shows that the title was written
    // all the same.
    EXPECT_FALSE(result.titleChanged);
    EXPECT_FALSE(result.markerChanged);
    EXPECT_EQ(master.count(
                  QStringLiteral("SELECT COUNT(*) FROM tblMasterDepartment WHERE Title = 'Grips'")),
              1);
}

// The search for duplicates stays inside the title's own department. "LOADER" is refused for the
// operator title because Camera Crew has a "Loader", yet the mixer title of Sound Crew may take
// the name "Loader".
TEST_F(DepartmentSheetsTest, TitleSaveRefusesDuplicatesOfItsDepartmentOnly) {
    const QString soundTitle = crew.addTitle(sound, QStringLiteral("Mixer"), 1);
    struct Case {
        const char* name;
        QString key;
        const char* title;
        bool saved;
    };
    const Case cases[] = {
        {"empty", operatorTitle, "", false},
        {"another title of the department in other case", operatorTitle, "LOADER", false},
        {"a change of case alone", operatorTitle, "OPERATOR", true},
        {"a name of another department", soundTitle, "Loader", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepartmentTitleEditorForm form(&crew.production(), title(c.key), nullptr, nullptr);
        // Starting from the opening values and replacing the title alone ties a refusal to the
        // title and to nothing else in the sheet.
        DepartmentTitleSheetValues v = form.openingValues();
        v.title = QString::fromUtf8(c.title);
        const DepartmentTitleEditorForm::SaveResult result = form.save(v);
        EXPECT_EQ(result.saved, c.saved) << result.message.toStdString();
        // This title belongs to the refusal and is not the department title typed above: it has
        // text when the save was refused and is empty when it went through.
        EXPECT_EQ(result.title.isEmpty(), c.saved);
    }
}

// Follows stored values that the sheet can't show through opening and saving. Time code 7 with 30
// minutes opens as code 0 without minutes and is written back as 10 and 0. The sides flag 2 opens
// as no value and survives the save as 2, while the other flag goes from 0 to 1.
TEST_F(DepartmentSheetsTest, TitleCodesAndFlags) {
    crew.file().execute(
        "UPDATE tblDepartmentParticipantTitle SET CallSheetTimeType = 7, CallSheetTimePlusMinus "
        "= 30, PrintSidesFlag = 2, AboveTheLineFlag = 0 WHERE DepartmentParticipantTitleUUID = ?",
        {operatorTitle});
    DepartmentTitleEditorForm form(&crew.production(), title(operatorTitle), nullptr, nullptr);
    DepartmentTitleSheetValues v = form.openingValues();
    EXPECT_EQ(v.callTimeCode, 0);
    EXPECT_TRUE(v.minutes.isEmpty());
    // No value means that the stored 2 is neither yes nor no. Saving in that state must leave the
    // column alone, or opening and saving the sheet would lose the 2. A stored 0, by contrast,
    // does give a value.
    EXPECT_FALSE(v.printSides.has_value());
    ASSERT_TRUE(v.aboveTheLine.has_value());
    v.aboveTheLine = true;
    ASSERT_TRUE(form.save(v).saved);
    EXPECT_EQ(crew.file().queryText(
                  "SELECT CallSheetTimeType || '|' || CallSheetTimePlusMinus || '|' || "
                  "PrintSidesFlag || '|' || AboveTheLineFlag FROM tblDepartmentParticipantTitle "
                  "WHERE DepartmentParticipantTitleUUID = ?",
                  {operatorTitle}),
              QStringLiteral("10|0|2|1"));
}

// Serves both sheets through the two delegate interfaces, with shared counters. A number read
// after the second sheet was used therefore includes the saves of the first.
class DepartmentSheetsDelegate : public AddEditDepartmentViewDelegate,
                                 public AddEditDepartmentTitleViewDelegate {
public:
    void addEditDepartmentViewWantsToCancel(AddEditDepartmentViewController*) override {
        ++cancelled;
    }
    void addEditDepartmentViewWantsToSave(AddEditDepartmentViewController*, bool titleChanged,
                                          bool) override {
        ++saved;
        lastTitleChanged = titleChanged;
    }
    void addEditDepartmentTitleViewWantsToCancel(AddEditDepartmentTitleViewController*) override {
        ++cancelled;
    }
    void addEditDepartmentTitleViewWantsToSave(AddEditDepartmentTitleViewController*) override {
        ++saved;
    }
    int cancelled = 0;
    int saved = 0;
    bool lastTitleChanged = false;
};

// Drives one sheet through a refused and then an accepted save, and the other through a refused
// one. A refusal shows as an open popover and an unchanged count in the delegate.
TEST_F(DepartmentSheetsTest, SheetsOffscreen) {
    // Gives the sheet a choice to show in both button groups and minutes beside them. It has to
    // run before the record is looked up for the form.
    crew.file().execute(
        "UPDATE tblDepartment SET CallSheetTimeType = 2, CallSheetTimePlusMinus = -15, "
        "BackOfCallSheetColumn = 3 WHERE DepartmentUUID = ?",
        {camera});
    DepartmentSheetsDelegate delegate;
    AddEditDepartmentViewController sheet(
        DepartmentEditorForm(&crew.production(), department(camera), nullptr, nullptr));
    sheet.setDelegate(&delegate);
    // Qt reports a child widget as visible only when its window is shown, so the visibility checks
    // below need this call first.
    sheet.show();
    EXPECT_EQ(sheet.lblHeading()->text(), QStringLiteral("Edit Department"));
    EXPECT_TRUE(sheet.callTimeButton(2)->isChecked());
    EXPECT_TRUE(sheet.columnButton(3)->isChecked());
    EXPECT_TRUE(sheet.tfPlusMinus()->isVisible());
    EXPECT_FALSE(sheet.tfPhrase()->isVisible());
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("crew_views/department_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Edit Department")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Camera Crew")));
    // Choosing code 5 swaps the two boxes: the phrase appears and the minutes go.
    sheet.callTimeButton(5)->click();
    EXPECT_TRUE(sheet.tfPhrase()->isVisible());
    EXPECT_FALSE(sheet.tfPlusMinus()->isVisible());
    sheet.tfTitle()->clear();
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    // The title collides with "Sound Crew", so Save is enabled but the form refuses. The phrase is
    // filled in so that the title is the one thing to refuse.
    sheet.tfTitle()->setText(QStringLiteral("sound crew"));
    sheet.tfPhrase()->setText(QStringLiteral("On request"));
    sheet.cmdSave()->click();
    EXPECT_EQ(delegate.saved, 0);
    // After the refusal the sheet puts the stored title back, which is why the next click on Save
    // succeeds with no further typing. It also explains the false change flag: the title saved is
    // the one the row already had.
    EXPECT_EQ(sheet.tfTitle()->text(), QStringLiteral("Camera Crew"));
    EXPECT_TRUE(sheet.popover());
    sheet.cmdSave()->click();
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_FALSE(delegate.lastTitleChanged);

    AddEditDepartmentTitleViewController titleSheet(
        DepartmentTitleEditorForm(&crew.production(), title(operatorTitle), nullptr, nullptr));
    titleSheet.setDelegate(&delegate);
    titleSheet.show();
    EXPECT_EQ(titleSheet.lblHeading()->text(), QStringLiteral("Edit Department Title"));
    const test::Screenshot titleShot =
        test::saveScreenshot(&titleSheet, QStringLiteral("crew_views/department_title_sheet"));
    EXPECT_TRUE(titleShot.shows(QStringLiteral("Edit Department Title")));
    titleSheet.tfTitle()->clear();
    EXPECT_FALSE(titleSheet.cmdSave()->isEnabled());
    // The title is still empty, but a click on the check box enables the button again. The refusal
    // then has to come from the form during the save: the popover opens and the count stays at the
    // 1 from the first sheet.
    titleSheet.chkAboveTheLine()->click();
    EXPECT_TRUE(titleSheet.cmdSave()->isEnabled());
    titleSheet.cmdSave()->click();
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_TRUE(titleSheet.popover());
}

}  // namespace
}  // namespace tarvo
