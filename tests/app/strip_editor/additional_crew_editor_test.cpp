// The additional-crew editor over a real production file: the strip kinds' lists, refusals and
// writes, the offers of a new title or equipment item, the override question of a derived
// call-sheet line, and the sheet handing a saved line to its opener.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/strip_editor/additional_crew_editor_sheet.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department.h"
#include "support/app/widget_waiting.h"
#include "support/files/refused_writes.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

using test::StripsFixture;

// Gives each test a new production with Camera and Props departments, one strip and three Camera
// titles, then drives the editor through its form or through the sheet's widgets. A test fills one
// member of Records, and the form takes its kind and its lists from that. save() answers a
// refusal, or nothing once the line is written, so EXPECT_FALSE on it means success. The form
// works on the record the test also holds, which is why both the stored row and the shared record
// are checked. The two delegate classes keep what the sheet hands over.
class AdditionalCrewEditorTest : public ::testing::Test {
protected:
    AdditionalCrewEditorTest() {
        camera = fixture.addDepartment(QStringLiteral("Camera"), 1);
        props = fixture.addDepartment(QStringLiteral("Props"), 2);
        strip = fixture.addStrip(QStringLiteral("1"));
        stripCamera = fixture.addStripDepartment(strip->stripUUID(), camera);
        for (const char* title : {"Operator", "Focus Puller", "Loader"}) {
            addTitle(camera, QString::fromLatin1(title));
        }
    }

    // Sort orders follow the order of the calls, so the constructor's titles get 1, 2 and 3 and
    // are listed in that order. The insert is checked with EXPECT because a fatal assertion cannot
    // be used in a function that returns a value.
    QString addTitle(const QString& department, const QString& title) {
        auto record = std::make_shared<kestrin::DepartmentParticipantTitle>();
        record->setDepartmentUUID(department);
        record->setTitle(title);
        record->setSortOrder(++titles);
        EXPECT_TRUE(record->insertIntoDatabase(fixture.production(), true));
        return record->key();
    }

    // The record names its strip department but is not inserted; the form's first save does that.
    AdditionalCrewEditorForm::Records newStripCrew() {
        AdditionalCrewEditorForm::Records records;
        records.stripDepartmentAdditionalCrew =
            std::make_shared<kestrin::StripDepartmentAdditionalCrew>();
        records.stripDepartmentAdditionalCrew->setStripDepartmentUUID(stripCamera);
        return records;
    }

    // A call-sheet line of two that the day's regeneration made, not overridden.
    kestrin::ScheduledDepartmentAdditionalCrewPtr derivedCallSheetLine() {
        // The line refers to this record by its key, so the parent is inserted first.
        auto scheduled = std::make_shared<kestrin::ScheduledDepartment>();
        scheduled->setDepartmentUUID(camera);
        EXPECT_TRUE(scheduled->insertIntoDatabase(fixture.production(), true));
        auto line = std::make_shared<kestrin::ScheduledDepartmentAdditionalCrew>();
        line->setScheduledDepartmentUUID(scheduled->key());
        // Source 1 makes the line a derived one; a later test sets 2 to make it count as added by
        // hand. Quantity and maximum start equal, so a change to either shows in the stored row.
        line->setSource(1);
        line->setQuantity(2);
        line->setMaximumQuantity(2);
        EXPECT_TRUE(line->insertIntoDatabase(fixture.production(), true));
        return line;
    }

    AdditionalCrewEditorForm::Records newStripEquipment() {
        AdditionalCrewEditorForm::Records records;
        // Filling this member instead of the crew one is what turns the form into an equipment
        // editor.
        records.stripDepartmentSpecialEquipment =
            std::make_shared<kestrin::StripDepartmentSpecialEquipment>();
        records.stripDepartmentSpecialEquipment->setStripDepartmentUUID(stripCamera);
        return records;
    }

    // Declared first, so it is destroyed last, after the strip record that came from it.
    StripsFixture fixture;
    QString camera;
    QString props;
    kestrin::StripPtr strip;
    QString stripCamera;
    // The last sort order given out by addTitle, counted over all departments. It is initialised
    // before the constructor's body runs, so the first title gets 1.
    qint64 titles = 0;
};

TEST_F(AdditionalCrewEditorTest, NewStripCrewIsRefusedUntilATitleAndANumberAreGiven) {
    AdditionalCrewEditorForm form(fixture.production(), newStripCrew());
    EXPECT_EQ(form.kind(), AdditionalCrewEditorForm::Kind::StripCrew);
    // The strip department already fixes the department, so only the title and the number are left
    // to choose.
    EXPECT_FALSE(form.departmentListEnabled());
    // Stops the test at -1, which the cast to size_t would turn into a huge index.
    ASSERT_GE(form.selectedDepartment(), 0);
    EXPECT_EQ(form.departments()[size_t(form.selectedDepartment())]->title(), "Camera");
    EXPECT_EQ(form.titleListTitles(), QStringList({"Operator", "Focus Puller", "Loader"}));
    EXPECT_EQ(form.initialNeeded(), 0);

    // The number is valid here, so the refusal is about the missing title. Once a title is chosen,
    // a number of 0 is refused in turn, and neither attempt leaves a row.
    auto refusal = form.save(2, nullptr);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Please select the Department and Title.");
    form.selectTitle(1);
    refusal = form.save(0, nullptr);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Please enter the number needed.");
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblStripDepartmentAdditionalCrew"), 0);

    // The flag tells an insert from an update: the first save sets it to true, the second sets it
    // back to false and keeps the same row.
    bool addedNew = false;
    EXPECT_FALSE(form.save(2, &addedNew));
    EXPECT_TRUE(addedNew);
    EXPECT_EQ(fixture.count("SELECT Quantity FROM tblStripDepartmentAdditionalCrew WHERE "
                            "StripDepartmentUUID = ?",
                            {stripCamera}),
              2);
    // Saving the stored line again updates it.
    EXPECT_FALSE(form.save(3, &addedNew));
    EXPECT_FALSE(addedNew);
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblStripDepartmentAdditionalCrew"), 1);
}

TEST_F(AdditionalCrewEditorTest, ANewTitleIsOfferedOnlyForAnUnlistedTextAndNumberedLast) {
    AdditionalCrewEditorForm form(fixture.production(), newStripCrew());
    EXPECT_TRUE(form.titleListEditable());  // the file owner
    // The comparison ignores case, so "loader" counts as the listed Loader. An empty text is never
    // offered as a title.
    EXPECT_FALSE(form.offersNewTitle(QStringLiteral("loader")));
    EXPECT_FALSE(form.offersNewTitle(QString()));
    EXPECT_TRUE(form.offersNewTitle(QStringLiteral("Grip")));
    ASSERT_TRUE(form.addTitle(QStringLiteral("Grip")));
    EXPECT_EQ(form.titleListTitles().last(), "Grip");
    // The added title is selected at once, at index 3 behind the three at 0 to 2. Its sort order
    // is one past the highest in use, 3 + 1 = 4.
    EXPECT_EQ(form.selectedTitle(), 3);
    EXPECT_EQ(fixture.count("SELECT SortOrder FROM tblDepartmentParticipantTitle WHERE Title = "
                            "'Grip'"),
              4);
}

TEST_F(AdditionalCrewEditorTest, EquipmentAddedByADepartmentHeadBelongsToTheirDepartment) {
    const QString head = fixture.addParticipant(QStringLiteral("Pia"), QStringLiteral("Head"));
    // The head gets a membership in Props and the crew member gets none; this is the difference
    // the two cases turn on.
    fixture.addMembership(head, fixture.mainUnitUUID, props, 5);
    const QString crew = fixture.addParticipant(QStringLiteral("Kai"), QStringLiteral("Crew"));
    struct Case {
        QString user;
        QString title;
        QString owner;
    };
    for (const Case& item : {Case{head, QStringLiteral("Crane"), props},
                             Case{crew, QStringLiteral("Dolly"), QString()}}) {
        fixture.signInAs(item.user);
        // Set on the user just signed in, so the sign-in has to come first. Both users get Props
        // here, so this field alone does not decide who owns the new item.
        fixture.production().currentUser()->setPermissionsDepartmentUUID(props);
        AdditionalCrewEditorForm form(fixture.production(), newStripEquipment());
        EXPECT_TRUE(form.isEquipment());
        EXPECT_FALSE(form.offersNewEquipment(QString()));
        ASSERT_TRUE(form.offersNewEquipment(item.title));
        ASSERT_TRUE(form.addSpecialEquipment(item.title));
        EXPECT_EQ(form.specialEquipment()[size_t(form.selectedEquipment())]->title(), item.title);
        // Owner and department are separate columns. The owner depends on the user, Props for the
        // head and empty for the crew member, while the department is the Camera of the strip line
        // in both cases.
        EXPECT_EQ(fixture.file().queryText(
                      "SELECT OwnerDepartmentUUID FROM tblSpecialEquipment WHERE Title = ?",
                      {item.title}),
                  item.owner);
        EXPECT_EQ(
            fixture.file().queryText(
                "SELECT DepartmentUUID FROM tblSpecialEquipment WHERE Title = ?", {item.title}),
            camera);
        // Adding the item also selected it, so the refusal is about the quantity and not about a
        // missing choice.
        auto refusal = form.save(0, nullptr);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, "Please enter the quantity needed.");
    }
}

TEST_F(AdditionalCrewEditorTest, ADerivedCallSheetLineAsksOnceBeforeItsNumberIsOverridden) {
    const auto line = derivedCallSheetLine();
    AdditionalCrewEditorForm::Records records;
    records.scheduledDepartmentAdditionalCrew = line;
    AdditionalCrewEditorForm form(fixture.production(), records);
    EXPECT_EQ(form.kind(), AdditionalCrewEditorForm::Kind::CallSheetCrew);
    EXPECT_EQ(form.firstListTitles(), QStringList({"Camera"}));
    // The line was stored without a title, so a title must be selected below before the save can
    // succeed.
    EXPECT_EQ(form.selectedTitle(), -1);
    // The stored number 2 is no change and raises no question, while 5 differs from it. After the
    // acceptance another number, 6, is not questioned again.
    EXPECT_FALSE(form.asksOverride(2));
    EXPECT_TRUE(form.asksOverride(5));
    form.acceptOverride();
    EXPECT_FALSE(form.asksOverride(6));
    form.selectTitle(0);
    EXPECT_FALSE(form.save(5, nullptr));
    // One number checks three columns: 5 * 100 + 5 * 10 + 1 = 551 means that quantity and maximum
    // both became 5 and the override flag was set.
    EXPECT_EQ(fixture.count("SELECT Quantity * 100 + MaximumQuantity * 10 + CallSheetOverrideFlag "
                            "FROM tblScheduledDepartmentAdditionalCrew"),
              551);
}

TEST_F(AdditionalCrewEditorTest, AnOverrideCancelledOrRefusedLeavesTheSharedLineAsItWas) {
    const auto line = derivedCallSheetLine();
    AdditionalCrewEditorForm::Records records;
    records.scheduledDepartmentAdditionalCrew = line;
    // Packs the columns as in the test above; the untouched line gives 2 * 100 + 2 * 10 + 0 = 220.
    const char* stored =
        "SELECT Quantity * 100 + MaximumQuantity * 10 + CallSheetOverrideFlag "
        "FROM tblScheduledDepartmentAdditionalCrew";
    {
        // "Yes", then Cancel: the editor goes without a save.
        AdditionalCrewEditorForm form(fixture.production(), records);
        ASSERT_TRUE(form.asksOverride(5));
        // The acceptance stays in the form until a save, so dropping the form leaves the shared
        // record unflagged and not dirty.
        form.acceptOverride();
    }
    EXPECT_EQ(line->callSheetOverrideFlag(), 0);
    EXPECT_FALSE(line->isDirty());
    EXPECT_EQ(fixture.count(stored), 220);

    // The earlier acceptance went with its form, so this one has to accept again.
    AdditionalCrewEditorForm form(fixture.production(), records);
    form.acceptOverride();
    form.selectTitle(0);
    // An accepted override does not lift the check of the number: zero and negative values are
    // still refused.
    for (const qint64 needed : {0, -1}) {
        const auto refusal = form.save(needed, nullptr);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, "Please enter the number needed.");
    }
    // The trigger aborts updates of this table, so the save fails after its own checks have
    // passed. The shared line must then show the stored values again, or other holders of the
    // record would read a number that the file does not have.
    test::forEachRefusedWrite(
        fixture.file(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblScheduledDepartmentAdditionalCrew "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            EXPECT_TRUE(form.save(5, nullptr));
            EXPECT_EQ(line->quantity(), 2);
            EXPECT_EQ(line->callSheetOverrideFlag(), 0);
            EXPECT_FALSE(line->isDirty());
        });
    EXPECT_EQ(fixture.count(stored), 220);
    // The same form succeeds once writes are allowed, so the chosen title and the accepted
    // override outlast the failed attempts.
    EXPECT_FALSE(form.save(5, nullptr));
    EXPECT_EQ(fixture.count(stored), 551);
}

// Keeps the equipment line and the flag from the sheet's call for the test to read afterwards. The
// shared pointer keeps the line alive independently of the sheet.
class SavedLines : public AddEditAdditionalCrewViewDelegate {
public:
    void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet*) override {
        ++cancelled;
    }
    void addEditAdditionalCrewViewWantsToSaveStripDepartmentSpecialEquipment(
        AddEditAdditionalCrewSheet*, const kestrin::StripDepartmentSpecialEquipmentPtr& equipment,
        bool addedNew) override {
        saved = equipment;
        added = addedNew;
    }
    int cancelled = 0;
    kestrin::StripDepartmentSpecialEquipmentPtr saved;
    bool added = false;
};

class SavedCallSheetLines : public AddEditAdditionalCrewViewDelegate {
public:
    void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet*) override {}
    void addEditAdditionalCrewViewWantsToSaveScheduledDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet*, const kestrin::ScheduledDepartmentAdditionalCrewPtr& line,
        bool addedNew) override {
        saved = line;
        added = addedNew;
    }
    kestrin::ScheduledDepartmentAdditionalCrewPtr saved;
    // Starts as true because the test expects false; the value can then only have come from the
    // sheet's call.
    bool added = true;
};

TEST_F(AdditionalCrewEditorTest, AnExistingCallSheetLineOpensWithItsValuesAndIsChangedInPlace) {
    const auto line = derivedCallSheetLine();
    line->setSource(2);  // added by hand: no override question
    line->setDepartmentParticipantTitleUUID(fixture.file().queryText(
        "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle "
        "WHERE Title = 'Focus Puller'"));
    // Stored before the sheet opens, so the sheet starts from a clean record and its save is an
    // update.
    ASSERT_TRUE(line->save());
    AdditionalCrewEditorForm::Records records;
    records.scheduledDepartmentAdditionalCrew = line;
    AddEditAdditionalCrewSheet sheet(fixture.production(), records);
    SavedCallSheetLines opener;
    sheet.setDelegate(&opener);
    sheet.show();
    EXPECT_EQ(sheet.cmbDepartment()->currentText(), "Camera");
    EXPECT_EQ(sheet.cmbTitle()->currentText(), "Focus Puller");
    EXPECT_EQ(sheet.tfNeeded()->text(), "2");

    // The user picks Loader and types 4, then clicks Save.
    sheet.cmbTitle()->setFocus();
    // Down moves one row in sort order, from Focus Puller to Loader, and changes the list the way
    // a user does.
    QTest::keyClick(sheet.cmbTitle(), Qt::Key_Down);
    EXPECT_EQ(sheet.cmbTitle()->currentText(), "Loader");
    // With the old text selected, the typed 4 replaces the 2 instead of being added to it.
    sheet.tfNeeded()->selectAll();
    QTest::keyClicks(sheet.tfNeeded(), "4");
    QPushButton* save = nullptr;
    for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
        if (button->text() == "Save") {
            save = button;
        }
    }
    ASSERT_TRUE(save);
    save->click();
    EXPECT_FALSE(sheet.currentAlert());
    // Compares the pointers: the opener gets the very record the sheet was opened with, not a
    // copy.
    ASSERT_EQ(opener.saved, line);
    EXPECT_FALSE(opener.added);
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblScheduledDepartmentAdditionalCrew"), 1);
    // The join proves that the key of the new title was stored. The flag stays 0 although the
    // number changed from 2 to 4, because the line counts as added by hand.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT t.Title || ' ' || l.Quantity || ' ' || l.CallSheetOverrideFlag FROM "
                  "tblScheduledDepartmentAdditionalCrew l JOIN tblDepartmentParticipantTitle t "
                  "ON t.DepartmentParticipantTitleUUID = l.DepartmentParticipantTitleUUID"),
              "Loader 4 0");
}

TEST_F(AdditionalCrewEditorTest, TheSheetHandsASavedEquipmentLineToItsOpener) {
    // The last argument asks for equipment instead of crew. The test owns the sheet and deletes it
    // at the end.
    auto* sheet = AddEditAdditionalCrewSheet::forNewStripDepartmentLine(fixture.production(),
                                                                        stripCamera, true);
    SavedLines opener;
    sheet->setDelegate(&opener);
    sheet->show();
    EXPECT_EQ(sheet->lblHeading()->text(), "Special Equipment");
    // Equipment needs a single list, so the title list is hidden and the department list holds the
    // equipment names.
    EXPECT_FALSE(sheet->cmbTitle()->isVisible());
    sheet->save();
    ASSERT_TRUE(sheet->currentAlert());
    EXPECT_EQ(sheet->currentAlert()->message(), "Please select the Special Equipment.");
    sheet->currentAlert()->button(1)->click();

    // Setting the text does not end the editing, so the handler is called directly; it finds the
    // text unlisted and raises the offer.
    sheet->cmbDepartment()->setEditText(QStringLiteral("Steadicam"));
    sheet->firstListEditingEnded();
    ASSERT_TRUE(sheet->currentAlert());
    EXPECT_EQ(sheet->currentAlert()->alertName(), "newSpecialEquipment");
    // Button 2 accepts the offer, after which the item counts as selected and the save below no
    // longer refuses it.
    sheet->currentAlert()->button(2)->click();
    EXPECT_EQ(sheet->cmbDepartment()->currentText(), "Steadicam");
    sheet->tfNeeded()->setText(QStringLiteral("2"));
    const test::Screenshot shot = test::saveScreenshot(
        sheet, QStringLiteral("callsheet_panels/additional_crew_editor_equipment"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Special Equipment")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Steadicam")));
    sheet->save();
    ASSERT_TRUE(opener.saved);
    EXPECT_TRUE(opener.added);
    EXPECT_EQ(opener.saved->quantity(), 2);
    // The opener writes nothing itself, so this row was stored by the sheet.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblStripDepartmentSpecialEquipment WHERE "
                            "StripDepartmentUUID = ?",
                            {stripCamera}),
              1);
    delete sheet;
}

}  // namespace
}  // namespace tarvo
