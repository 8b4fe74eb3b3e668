// The production report editor on a real file: its number fields, the date check, when Save is
// offered and what tells why not, saving, and the versions it adds and deletes.

#include "app/callsheet_output/call_sheet_version_rules.h"
#include "app/production_reports/edit_production_report_view_controller.h"
#include "app/production_reports/production_report_editor_rules.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"
#include "production_reports_fixture.h"
#include "support/app/number_refusal.h"
#include "support/app/temporary_home.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace tarvo::test {
namespace {

// Drives the production report editor through its own widgets and checks both sides of it: what
// the fields, buttons and alerts show, and what the production's file holds afterwards. A test
// stores a report with addReport or builds one in memory, opens it through editorOf, then edits
// with type, chooseDate or a button's click. Save starts off and follows the end of an edit, so a
// test that saves edits first. The editor reports its outcome by signals and by currentAlert, and
// an alert is closed through its numbered buttons before the test goes on.
class EditProductionReportTest : public ProductionReportsFixture {
protected:
    // Looks the report up in the production by its key, both to give the editor a stored record
    // and to look at the record again after a save.
    kestrin::ProductionReportPtr report(const QString& key) {
        return kestrin::getRecordForUUID<kestrin::ProductionReport>(production(), key);
    }
    // Pass adding as true for a report that has no row yet. The editor is shown at once because Qt
    // calls no child of a hidden window visible, and the tests ask isVisible of buttons and of the
    // hint line. The caller owns the editor.
    std::unique_ptr<EditProductionReportViewController> editorOf(
        const kestrin::ProductionReportPtr& edited, bool adding = false) {
        auto editor =
            std::make_unique<EditProductionReportViewController>(production(), edited, adding);
        editor->show();
        return editor;
    }
    // Setting a line edit's text from code does not end its editing, so the signal that Return or
    // leaving the field would send is sent by hand; the editor takes up the number only then.
    void type(EditProductionReportViewController& editor, const char* field, const QString& text) {
        editor.field(field)->setText(text);
        Q_EMIT editor.field(field)->editingFinished();
    }

    TemporaryHome home;
    // The dates expected in the field, such as 3/4/25, are short US dates, so the locale is fixed
    // rather than taken from the machine that runs the tests.
    LocaleGuard locale{"en_US"};
};

// Text after the leading digits is dropped, and text without any gives 0. A page is eight eighths:
// 17 is 2 pages and 1 eighth, shown as "2 1/8"; 5 has no whole page and shows as "5/8"; 16 keeps
// its empty fraction, "2 0/8".
TEST_F(EditProductionReportTest, NumberFieldsTakeTheirLeadingNumberAndShowPages) {
    auto editor = editorOf(report(addReport(QStringLiteral("03/04/2025"))));
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        // pagesField is null for the scene counts, which have no field in pages beside them.
        const char* pagesField;
        const char* pages;
    };
    const Case cases[] = {
        {"tfAddedEighths", "17", "17", "tfAddedPages", "2 1/8"},
        {"tfCutEighths", "5", "5", "tfCutPages", "5/8"},
        {"tfScriptedEighths", "16 pages", "16", "tfScriptedPages", "2 0/8"},
        {"tfAddedScenes", "abc", "0", nullptr, nullptr},
        {"tfCutScenes", "12 scenes", "12", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        type(*editor, c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->field(c.field)->text(), QString::fromLatin1(c.shown)) << c.field;
        if (c.pagesField) {
            EXPECT_EQ(editor->field(c.pagesField)->text(), QString::fromLatin1(c.pages)) << c.field;
        }
    }
    // Nothing has been saved in between: the ended edits alone turned on the button that was off
    // when the editor opened.
    EXPECT_TRUE(editor->button("cmdSave")->isEnabled());
}

// A number longer than any count the report can hold, typed and left, is refused beside its field,
// which shows its number again, rather than taken as 0 without a word; Return refuses it too.
TEST_F(EditProductionReportTest, ATwentyDigitNumberIsRefusedWithAMessageAndTheFieldKeepsItsNumber) {
    const auto edited = report(addReport(QStringLiteral("03/04/2025")));
    // The 3 is stored before the editor opens, so that the field has a number other than 0 to go
    // back to. A field that fell back to 0 would otherwise pass unnoticed.
    edited->setAddedScenes(3);
    ASSERT_TRUE(edited->save());
    auto editor = editorOf(edited);
    editor->activateWindow();
    // Key presses move the focus, and leaving a field ends its editing, only in the active window;
    // without this wait the Tab pass could fail for reasons of the desktop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // Both passes use the same editor, so the second also shows that the field still works after a
    // refusal.
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn ? "Return" : "Tab");
        QLineEdit* added = editor->field("tfAddedScenes");
        added->setFocus();
        // The typed digits must replace the 3 rather than join it. Twenty nines are beyond a
        // signed 64-bit integer, whose largest value has nineteen digits.
        added->selectAll();
        QTest::keyClicks(added, QStringLiteral("99999999999999999999"));
        QTest::keyClick(added, byReturn ? Qt::Key_Return : Qt::Key_Tab);
        EXPECT_EQ(added->text(), QStringLiteral("3"));
        // Closing the message is part of the check, and it also clears the way for the next pass
        // to type.
        EXPECT_TRUE(closeNumberRefusal());
    }
    editor->button("cmdSave")->click();
    // The refused number must not reach the record by way of Save either.
    EXPECT_EQ(report(edited->key())->addedScenes(), 3);
}

// Three dates are tried on the report of 4 March: the 5th, which another report has, its own 4th,
// and the free 6th.
TEST_F(EditProductionReportTest, AnotherReportsDateIsRefusedAndItsOwnAccepted) {
    addReport(QStringLiteral("03/05/2025"));
    auto editor = editorOf(report(addReport(QStringLiteral("03/04/2025"))));
    editor->chooseDate(QDate(2025, 3, 5));
    ASSERT_NE(editor->currentAlert(), nullptr);
    EXPECT_EQ(editor->currentAlert()->alertName(), QStringLiteral("messageOnly"));
    EXPECT_EQ(editor->currentAlert()->title(), QStringLiteral("Production Report Date"));
    EXPECT_EQ(editor->currentAlert()->message(),
              QStringLiteral("You already have a production report for this date."));
    // The refusal leaves the chosen date, the field and Save as they were. The chosen date is kept
    // as 03/04/2025, while the field shows the same day as 3/4/25.
    EXPECT_EQ(editor->selectedDate(), QStringLiteral("03/04/2025"));
    EXPECT_EQ(editor->field("tfReportDate")->text(), QStringLiteral("3/4/25"));
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    editor->currentAlert()->button(1)->click();

    // The report being edited does not count as a clash with itself, and choosing a date turns
    // Save on even when the day is the same.
    editor->chooseDate(QDate(2025, 3, 4));
    EXPECT_TRUE(editor->button("cmdSave")->isEnabled());
    editor->chooseDate(QDate(2025, 3, 6));
    EXPECT_EQ(editor->selectedDate(), QStringLiteral("03/06/2025"));
    EXPECT_EQ(editor->field("tfReportDate")->text(), QStringLiteral("3/6/25"));
}

// Santiago's clocks went from midnight to one on 5 September 2021: that day is chosen all the same.
TEST_F(EditProductionReportTest, ADayWhoseMidnightWasSkippedIsChosen) {
    // The zone is set before the editor is made. A day carried as its local midnight would have no
    // such moment here and could come out invalid or shifted; the day has to pass through
    // unchanged.
    const ZoneGuard zone("America/Santiago");
    auto editor = editorOf(report(addReport(QStringLiteral("03/04/2025"))));
    editor->chooseDate(QDate(2021, 9, 5));
    EXPECT_EQ(editor->selectedDate(), QStringLiteral("09/05/2021"));
    EXPECT_EQ(editor->field("tfReportDate")->text(), QStringLiteral("9/5/21"));
}

// Samoa skipped 30 December 2011 at its midnight: that day is not the next day's report's date.
TEST_F(EditProductionReportTest, ADaySkippedWholeIsNotTheNextDaysDate) {
    const ZoneGuard zone("Pacific/Apia");
    addReport(QStringLiteral("12/31/2011"));
    // The edited report has a date far from both cases, so that neither is accepted merely for
    // being its own.
    const auto own = report(addReport(QStringLiteral("03/04/2025")));
    using State = ProductionReportEditorRules::SaveState;
    // Turned into moments, the start of the skipped 30th can fall together with that of the 31st,
    // so the two must be told apart as calendar days. The second case shows that a true clash is
    // still found in this zone.
    const std::pair<const char*, State> cases[] = {{"12/30/2011", State::Ready},
                                                   {"12/31/2011", State::DateTaken}};
    for (const auto& [selected, state] : cases) {
        EXPECT_EQ(ProductionReportEditorRules::saveState(production(), *own, false,
                                                         QString::fromLatin1(selected), false),
                  state)
            << selected;
    }
}

// The date is typed in the form the field shows it (a four-digit year too) and counts as a chosen
// one; a text that is no date is told and the field shows its date again. The picker opens on the
// field's date, not on today's.
TEST_F(EditProductionReportTest, TheDateIsTypedAndThePickerOpensOnTheFieldsDate) {
    addReport(QStringLiteral("03/05/2025"));
    auto editor = editorOf(report(addReport(QStringLiteral("03/04/2025"))));
    struct Case {
        const char* typed;
        const char* selected;
        const char* shown;
        const char* told;  // the alert's message; none when the date was taken
    };
    // The cases run in order on one editor, each starting from the date the last one left. That is
    // why the refused texts all keep 04/02/2025, taken in the second case, and why the message
    // gives 4/2/25 as its example.
    const Case cases[] = {
        {"4/1/25", "04/01/2025", "4/1/25", nullptr},
        {" 4/2/2025 ", "04/02/2025", "4/2/25", nullptr},
        {"April", "04/02/2025", "4/2/25", "Type the date as 4/2/25."},
        {"", "04/02/2025", "4/2/25", "Type the date as 4/2/25."},
        {"3/6/20255", "04/02/2025", "4/2/25", "Type the date as 4/2/25."},
        // Another report's date is refused as a chosen one is: the stored date shows again.
        {"3/5/25", "04/02/2025", "3/4/25", "You already have a production report for this date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* date = editor->field("tfReportDate");
        date->setText(QString::fromLatin1(c.typed));
        // setText clears the line edit's modified mark, which real typing would set, so it is set
        // again before the editing ends.
        date->setModified(true);
        Q_EMIT date->editingFinished();
        EXPECT_EQ(editor->selectedDate(), QString::fromLatin1(c.selected));
        EXPECT_EQ(date->text(), QString::fromLatin1(c.shown));
        if (c.told) {
            ASSERT_NE(editor->currentAlert(), nullptr);
            EXPECT_EQ(editor->currentAlert()->message(), QString::fromLatin1(c.told));
            // The alert is closed so that the next case starts without one.
            editor->currentAlert()->button(1)->click();
        } else {
            EXPECT_TRUE(editor->button("cmdSave")->isEnabled());
        }
    }
    editor->selectDate();
    const auto* picker = editor->findChild<brannock::SelectDateViewController*>();
    ASSERT_NE(picker, nullptr);
    // After the last case the field shows 3/4/25 while the chosen date is still 04/02/2025; the
    // picker opens on the chosen one.
    EXPECT_EQ(picker->dpDatePicker()->selectedDate(), QDate(2025, 4, 2));
}

// Save is off as the editor opens, for a new report as for a stored one, and comes on once a
// field's editing ends or a date is chosen; a new report whose date another report has keeps it
// off, and a line under the fields says to choose another date (only a date another report has is
// told).
TEST_F(EditProductionReportTest, SaveIsOfferedWhenThereIsSomethingToStoreAndTheLineSaysWhyNot) {
    // Gives an empty text both when the label is absent and when it is hidden, so an empty result
    // means that the user sees no hint.
    const auto hint = [](EditProductionReportViewController& editor) {
        const auto* label = editor.findChild<QLabel*>(QStringLiteral("lblSaveHint"));
        return label && label->isVisible() ? label->text() : QString();
    };
    const QString dateTaken = QStringLiteral(
        "You already have a production report for this date. Choose another date to save this "
        "report.");
    const QString stored = addReport(QStringLiteral("03/04/2025"));

    // A report built in memory has no row in the file; its date, the 5th, is free, unlike the
    // stored report's 4th.
    auto fresh = std::make_shared<kestrin::ProductionReport>();
    fresh->setProductionReportDate(QStringLiteral("03/05/2025"));
    auto editor = editorOf(fresh, true);
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    EXPECT_EQ(hint(*editor), QString());
    saveScreenshot(editor.get(), QStringLiteral("production_report_editor_new"));
    // Even a 0 counts: Save waits for an edit to end, not for a particular number.
    type(*editor, "tfAddedScenes", QStringLiteral("0"));
    EXPECT_TRUE(editor->button("cmdSave")->isEnabled());

    auto clash = std::make_shared<kestrin::ProductionReport>();
    clash->setProductionReportDate(QStringLiteral("03/04/2025"));
    // The new editor is made and shown before the assignment destroys the previous one.
    editor = editorOf(clash, true);
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    // The clash is told as soon as the editor opens, before any edit.
    EXPECT_EQ(hint(*editor), dateTaken);
    // An edit alone is not enough while the date is taken. Once the 6th is chosen, Save comes on
    // and the hint goes.
    type(*editor, "tfAddedScenes", QStringLiteral("3"));
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    editor->chooseDate(QDate(2025, 3, 6));
    EXPECT_TRUE(editor->button("cmdSave")->isEnabled());
    EXPECT_EQ(hint(*editor), QString());

    editor = editorOf(report(stored));
    EXPECT_FALSE(editor->button("cmdSave")->isEnabled());
    // The stored report has the same date the clash had, but it is its own, so there is no hint.
    EXPECT_EQ(hint(*editor), QString());
    type(*editor, "tfCutScenes", QStringLiteral("1"));
    EXPECT_TRUE(editor->button("cmdSave")->isEnabled());
    EXPECT_EQ(hint(*editor), QString());
}

// One Save writes to two tables: the added scenes go to the report's row, the scripted scenes to
// the production's.
TEST_F(EditProductionReportTest, SavingANewReportStoresItWithTheProductionsTotals) {
    auto fresh = std::make_shared<kestrin::ProductionReport>();
    fresh->setProductionReportDate(QStringLiteral("03/07/2025"));
    auto editor = editorOf(fresh, true);
    // Versions cannot be added while the report is still new.
    EXPECT_FALSE(editor->button("cmdAddVersion")->isVisible());
    type(*editor, "tfScriptedScenes", QStringLiteral("100"));
    type(*editor, "tfAddedScenes", QStringLiteral("2"));
    // Left empty until the signal comes, so that no signal at all can be told from one that
    // carries false.
    std::optional<bool> saved;
    QObject::connect(editor.get(),
                     &EditProductionReportViewController::editProductionReportViewWantsToSave,
                     [&saved](bool adding) { saved = adding; });
    editor->button("cmdSave")->click();
    ASSERT_EQ(saved, std::optional<bool>(true));
    // The key is given by the save, and the queries below depend on it.
    ASSERT_FALSE(fresh->productionReportUUID().isEmpty());
    EXPECT_EQ(f.file().queryInteger("SELECT AddedScenes FROM tblProductionReport WHERE "
                                    "ProductionReportUUID = ?",
                                    {fresh->productionReportUUID()}),
              2);
    EXPECT_EQ(f.file().queryInteger("SELECT ScriptedSceneCount FROM tblProduction"), 100);
    const QString key = fresh->productionReportUUID();
    // A second Save in the same editor must update the row it has just made: the key stays and
    // there is still one report, although the editor was opened for adding.
    editor->button("cmdSave")->click();
    EXPECT_EQ(fresh->productionReportUUID(), key);
    EXPECT_EQ(liveCount("tblProductionReport"), 1);
}

TEST_F(EditProductionReportTest, AFailedSaveKeepsTheEditorOpenAndSaysSo) {
    const QString key = addReport(QStringLiteral("03/04/2025"));
    // The trigger stops updates only, and it is made after the report's row is in place, so the
    // save is the first thing to meet it.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblProductionReport BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    auto editor = editorOf(report(key));
    // The edits touch the production as well as the report, so a failure of the report's row could
    // leave the production's total half changed.
    type(*editor, "tfScriptedScenes", QStringLiteral("100"));
    type(*editor, "tfAddedScenes", QStringLiteral("2"));
    bool saved = false;
    QObject::connect(editor.get(),
                     &EditProductionReportViewController::editProductionReportViewWantsToSave,
                     [&saved] { saved = true; });
    editor->button("cmdSave")->click();
    EXPECT_FALSE(saved);
    ASSERT_NE(editor->currentAlert(), nullptr);
    EXPECT_EQ(editor->currentAlert()->title(), QStringLiteral("Production Report"));
    EXPECT_EQ(editor->currentAlert()->message(),
              QStringLiteral("The production report could not be saved."));
    EXPECT_EQ(f.file().queryInteger("SELECT AddedScenes FROM tblProductionReport WHERE "
                                    "ProductionReportUUID = ?",
                                    {key}),
              0);
    // The record in memory and the file must agree on the total after the failure; a count of 100
    // left in memory alone would show up here.
    EXPECT_EQ(production().scriptedSceneCount(),
              f.file().queryInteger("SELECT ScriptedSceneCount FROM tblProduction"));
    // The typed number stays in the field, so the user can try again without typing it anew.
    EXPECT_EQ(editor->field("tfAddedScenes")->text(), QStringLiteral("2"));
}

TEST_F(EditProductionReportTest, ASecondVersionTakesTheColourOfItsPlace) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    // Only the first place is given a colour here; the second is left without one to show what the
    // editor falls back on.
    defaults.setString(CallSheetVersionRules::colorDefaultsKey(true, 1),
                       QStringLiteral("10|20|30|255"));
    auto editor = editorOf(report(addReport(QStringLiteral("03/04/2025"))));
    ASSERT_TRUE(editor->button("cmdAddVersion")->isVisible());
    QList<qint64> opened;
    // The signal carries the version and its place in the list, counted from 1; only the place is
    // recorded.
    QObject::connect(
        editor.get(),
        &EditProductionReportViewController::editProductionReportViewWantsToOpenVersion,
        [&opened](const auto&, qint64 numberInList) { opened << numberInList; });
    editor->button("cmdAddVersion")->click();
    editor->button("cmdAddVersion")->click();
    ASSERT_EQ(editor->versions().size(), 2u);
    EXPECT_EQ(opened, (QList<qint64>{1, 2}));
    EXPECT_EQ(editor->versions()[0]->versionColor(), QStringLiteral("10|20|30|255"));
    EXPECT_EQ(editor->versions()[1]->versionColor(), QStringLiteral("255|255|255|255"));
    // The colour used for a place that had none is also written to the defaults, under the key
    // that ends in the place's number.
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("TRProductionReportVersionColor2")),
              QStringLiteral("255|255|255|255"));
    EXPECT_EQ(liveCount("tblProductionReportVersion"), 2);

    // A version opened from its row is opened without a place.
    editor->versionsTable()->doubleClicked(editor->versionsTable()->model()->index(1, 0));
    EXPECT_EQ(opened.size(), 3);
    // Opening an existing row sends 0 where a newly added version sends its place.
    EXPECT_EQ(opened.last(), 0);
    const Screenshot shot =
        saveScreenshot(editor.get(), QStringLiteral("production_report_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Add Version")));
}

TEST_F(EditProductionReportTest, OnlyTheOwnerAndTheScheduleAndPaperworkRolesManageVersions) {
    const QString reportKey = addReport(QStringLiteral("03/04/2025"));
    const QString crew = f.addParticipant(QStringLiteral("Pat"), QStringLiteral("Grip"));
    f.signInAs(crew);
    struct Case {
        qint64 role;
        bool manages;
    };
    // The memberships add up, since each pass gives the same person a further role. The roles that
    // must not manage versions therefore come first; after a managing role they could no longer be
    // tried. Role 0 stands for no membership.
    for (const Case c :
         {Case{0, false}, Case{kestrin::kUnitRoleCallSheetApprover, false},
          Case{kestrin::kUnitRolePaperworkPA, true}, Case{kestrin::kUnitRoleScheduleOwner, true}}) {
        if (c.role != 0) {
            f.addMembership(crew, secondUnit, QString(), c.role);
        }
        // A new editor is opened after each membership is added, so its buttons are set for the
        // roles held by then.
        auto editor = editorOf(report(reportKey));
        editor->configureVersionButtons();
        EXPECT_EQ(editor->button("cmdAddVersion")->isVisible(), c.manages) << c.role;
        EXPECT_EQ(ProductionReportEditorRules::canManageProductionReports(production()), c.manages)
            << c.role;
        // Delete stays hidden whatever the role, as the report has no version to select.
        EXPECT_FALSE(editor->button("cmdDeleteVersion")->isVisible());
    }
}

// The version has one PDF and two approvals, so deleting it has to take four rows together.
TEST_F(EditProductionReportTest, DeletingAVersionTakesItsApprovalsAndPDFInOneGroup) {
    const QString reportKey = addReport(QStringLiteral("03/04/2025"));
    const auto version = insertRow<kestrin::ProductionReportVersion>(production(), [&](auto& row) {
        row.setProductionReportUUID(reportKey);
        row.setVersion(QStringLiteral("A"));
    });
    const auto attachment = insertRow<kestrin::Attachment>(production(), [&](auto& row) {
        row.setEntityUUID(version->key());
        row.setFileName(QStringLiteral("ProductionReport.pdf"));
    });
    // The link runs both ways: the attachment names the version and the version names the
    // attachment. The version is saved a second time because the attachment's key exists only once
    // its row is inserted.
    version->setAttachmentUUID(attachment->key());
    ASSERT_TRUE(version->save());
    for (int i = 0; i < 2; ++i) {
        insertRow<kestrin::ProductionReportVersionApproval>(
            production(), [&](auto& row) { row.setProductionReportVersionUUID(version->key()); });
    }
    f.publish();
    auto editor = editorOf(report(reportKey));
    // Delete Version appears once a row is selected, so the selection is made as a click on the
    // row would make it.
    editor->versionsTable()->selectionModel()->select(
        editor->versionsTable()->model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(editor->button("cmdDeleteVersion")->isVisible());

    editor->button("cmdDeleteVersion")->click();
    ASSERT_NE(editor->currentAlert(), nullptr);
    EXPECT_EQ(editor->currentAlert()->alertName(), QStringLiteral("deleteVersion"));
    EXPECT_EQ(editor->currentAlert()->buttonCaption(1), QStringLiteral("No"));
    // Button 1 is No: the question comes before anything is deleted, and the version must still be
    // there.
    editor->currentAlert()->button(1)->click();
    EXPECT_EQ(liveCount("tblProductionReportVersion"), 1);

    editor->button("cmdDeleteVersion")->click();
    editor->currentAlert()->button(2)->click();
    EXPECT_EQ(liveCount("tblProductionReportVersion"), 0);
    EXPECT_EQ(liveCount("tblProductionReportVersionApproval"), 0);
    EXPECT_EQ(liveCount("tblAttachment"), 0);
    EXPECT_EQ(editor->versions().size(), 0u);
    // One version, one attachment and two approvals make four deletions in the change log.
    EXPECT_EQ(f.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"),
              4);
    // The deletions share one group key, which marks them in the log as a single act.
    EXPECT_EQ(f.file().queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM "
                                    "tblDataChangeLog WHERE ChangeType = 'D' AND "
                                    "DeleteGroupUUID <> ''"),
              1);
}

}  // namespace
}  // namespace tarvo::test
