// The cast actor editor's widgets: Save with an unreadable time shows the "Time" alert and writes
// nothing, the bump question stands beside the selected row and removes the bump it was asked
// about, a pay rate typed as a plain number keeps its amount, and the window's segue opens
// the editor as a sheet, answering a pane that takes its answers or else closing its own sheet,
// and Edit › Cut and Paste change no read-only field of a user without the right; each under a
// 12-hour and a 24-hour locale.

#include "actor_editor_locales.h"
#include "app/callsheet_editor/call_sheet_actor_pickers.h"
#include "app/callsheet_editor/call_sheet_cast_actor_view_controller.h"
#include "app/callsheet_editor/call_sheet_extra_actor_view_controller.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_extras_view_controller.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/edit_commands.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

namespace tarvo {
namespace {

// Counts the editor's answers without closing it, so one editor can be saved several times in a
// test. Most tests build an editor over a scheduled actor, type into its fields and call save()
// directly; a refusal appears as an alert in the editor's popover, an accepted save as a count
// here and as new values on the record. The segue and extras pane tests instead open the editor as
// a sheet and follow who dismisses it.
struct Recorder : CallSheetCastActorViewDelegate {
    void callSheetCastActorViewWantsToCancel(CallSheetCastActorViewController*) override {
        ++cancels;
    }
    void callSheetCastActorViewWantsToSave(CallSheetCastActorViewController*) override { ++saves; }
    int cancels = 0;
    int saves = 0;
};

// Null when there is no popover or when it holds something other than an alert, so a null result
// also serves as the check that nothing was asked.
AlertViewController* alertOf(CallSheetCastActorViewController& editor) {
    return editor.popover() ? qobject_cast<AlertViewController*>(editor.popover()->contentWidget())
                            : nullptr;
}

// Ann, cast on a new day as a cast member.
kestrin::ScheduledActorPtr scheduleAnn(test::CallSheetEditorFixture& fixture) {
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute("INSERT INTO tblActor (ActorUUID, FirstName) VALUES ('ann', 'Ann')");
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('sa', ?, 'ann', 1)",
        {day->key()});
    return kestrin::getRecordForUUID<kestrin::ScheduledActor>(fixture.production(),
                                                              QStringLiteral("sa"));
}

// Two empty suites over one locale base: they take the same parameters but need an instantiation
// each, found at the end.
class CallSheetCastActorEditorTest : public test::ActorEditorLocaleTest {};
class CallSheetExtraActorEditorTest : public test::ActorEditorLocaleTest {};

TEST_P(CallSheetCastActorEditorTest, AnUnreadableTimeStopsSaveAndTheBumpQuestionKeepsItsBump) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute("INSERT INTO tblActor (ActorUUID, FirstName) VALUES ('ann', 'Ann')");
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, OnSetTime) VALUES ('sa', ?, 'ann', 1, '1970-01-01 09:00:00')",
        {day->key()});
    fixture.file().execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount) VALUES "
        "('night', 'Night', 2, 10), ('car', 'Car', 3, 20)");
    const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledActor>(fixture.production(),
                                                                              QStringLiteral("sa"));
    QWidget window;
    // The window is the editor's parent and deletes it. The window is declared after the fixture,
    // so the editor is gone before the production it refers to.
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    window.resize(900, 800);
    // Shown because the popover's position is measured later, and hidden widgets have no useful
    // place on the screen.
    window.show();
    Recorder recorder;
    editor->setDelegate(&recorder);

    editor->timeField(CallSheetActorTimes::Time::OnSet)->setText(QStringLiteral("noonish"));
    editor->save();
    ASSERT_NE(alertOf(*editor), nullptr);
    EXPECT_EQ(alertOf(*editor)->title(), QStringLiteral("Time"));
    EXPECT_EQ(recorder.saves, 0);
    // The refused text never reached the record, which keeps the time it was stored with.
    EXPECT_EQ(scheduled->onSetTime(), QStringLiteral("09:00:00"));
    alertOf(*editor)->alertPanelButtonClicked(1);

    // A pick-up time without its place: the RPT/PU alert, then the place box has the focus.
    editor->timeField(CallSheetActorTimes::Time::OnSet)->setText(QStringLiteral("09:00"));
    // With the on-set time readable again, the missing place is the one thing left to refuse. Both
    // typed times are in 24-hour form and are taken under the 12-hour locale too.
    editor->tfPUTime()->setText(QStringLiteral("06:00"));
    editor->cmbActorPU()->setCurrentIndex(-1);
    editor->save();
    ASSERT_NE(alertOf(*editor), nullptr);
    EXPECT_EQ(alertOf(*editor)->title(), QStringLiteral("Save Actor Times"));
    alertOf(*editor)->alertPanelButtonClicked(1);
    // The window's focusWidget() is the child that last took the focus inside it, so this check
    // does not need the window to be active on the desktop.
    EXPECT_EQ(window.focusWidget(), editor->cmbActorPU());
    EXPECT_EQ(recorder.saves, 0);
    // Cleared so that the missing place does not stop the successful save further down.
    editor->tfPUTime()->clear();

    // The bump picker's answer is given directly, without opening the picker.
    editor->selectBumpsWantsToSelectBumps(
        {kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("night")),
         kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("car"))});
    ASSERT_EQ(editor->tvBumps()->count(), 2);
    // The key is noted before the question is asked, because after the removal the index would
    // point at another bump or at none.
    const QString asked = editor->times().bumps()[1]->entityBumpUUID();
    editor->tvBumps()->setCurrentRow(1);
    editor->deleteBump();
    // The question stands to the right of the selected row, at its middle.
    ASSERT_NE(editor->popover(), nullptr);
    const QRect row = editor->tvBumps()->visualItemRect(editor->tvBumps()->item(1));
    // Item rectangles are in viewport coordinates while the popover's geometry is on the screen,
    // so the point is mapped before the two are compared.
    const QPoint middle =
        editor->tvBumps()->viewport()->mapToGlobal(QPoint(row.right(), row.center().y()));
    EXPECT_GE(editor->popover()->geometry().left(), middle.x());
    // One pixel is allowed for the rounding of the two centres.
    EXPECT_LE(std::abs(editor->popover()->geometry().center().y() - middle.y()), 1);
    // The selection moves while the question is open. The answer has to remove the bump that was
    // asked about, so the editor must not look up the selected row again when the button is
    // pressed.
    editor->tvBumps()->setCurrentRow(0);
    ASSERT_NE(alertOf(*editor), nullptr);
    // Button 2 is the one that confirms the removal.
    alertOf(*editor)->alertPanelButtonClicked(2);
    ASSERT_EQ(editor->times().bumps().size(), 1u);
    EXPECT_NE(editor->times().bumps()[0]->entityBumpUUID(), asked);
    // The bump leaves the editor's data at once, but its row stays in the list for a while, so the
    // list has to be waited for.
    EXPECT_TRUE(test::waitFor([&] { return editor->tvBumps()->count() == 1; }));

    // The locale's name is part of the picture's name, so the runs do not overwrite one another.
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("callsheet_editor/cast_actor_editor_%1")
                                          .arg(QLatin1String(GetParam().name)));
    EXPECT_TRUE(shot.shows(QStringLiteral("Night")));

    editor->tfPayHours()->setText(QStringLiteral("7.5"));
    // setText() does not emit editingFinished, so the signal is sent by hand; the reformatting
    // from "7.5" to "7.50" hangs on it.
    Q_EMIT editor->tfPayHours()->editingFinished();
    EXPECT_EQ(editor->tfPayHours()->text(), QStringLiteral("7.50"));
    editor->timeField(CallSheetActorTimes::Time::OnSet)->setText(QStringLiteral("10:00"));
    editor->save();
    // One save in all: the two refused attempts did not reach the delegate.
    EXPECT_EQ(recorder.saves, 1);
    EXPECT_EQ(scheduled->onSetTime(), QStringLiteral("10:00:00"));
    EXPECT_FLOAT_EQ(scheduled->payRatePerHours(), 7.5f);
    EXPECT_TRUE(CallSheetSegueRegistry::contains(QStringLiteral("editCastActor")));
}

// "Yes" takes the bump's row out of the list at once: while it fades it is no longer selected,
// Delete hides, a click does not choose it again, and a second Delete removes no other bump.
TEST_P(CallSheetCastActorEditorTest, AFadingBumpRowIsOutOfTheSelectionAtOnce) {
    test::CallSheetEditorFixture fixture;
    const kestrin::ScheduledActorPtr scheduled = scheduleAnn(fixture);
    fixture.file().execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount) VALUES "
        "('night', 'Night', 2, 10), ('car', 'Car', 3, 20)");
    QWidget window;
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    window.resize(900, 800);
    window.show();
    editor->selectBumpsWantsToSelectBumps(
        {kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("night")),
         kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("car"))});
    QListWidget* list = editor->tvBumps();
    ASSERT_EQ(list->count(), 2);
    // Gives the key of the bump definition, such as "night", and not of the row added for the
    // actor. A row without a bump cell gives an empty string.
    const auto bumpOfRow = [list](int row) {
        auto* cell = qobject_cast<CallSheetExtraBumpCellView*>(list->itemWidget(list->item(row)));
        return cell && cell->entityBump() ? cell->entityBump()->bumpUUID() : QString();
    };
    // The order of the rows is not assumed; the night bump's row is looked up.
    const int nightRow = bumpOfRow(0) == QStringLiteral("night") ? 0 : 1;

    list->setCurrentRow(nightRow);
    ASSERT_TRUE(editor->cmdDeleteBump()->isVisible());
    editor->cmdDeleteBump()->click();
    ASSERT_NE(alertOf(*editor), nullptr);
    alertOf(*editor)->alertPanelButtonClicked(2);
    // Fatal because the next steps need the fading row to be there still; if it had gone already,
    // they would be clicking on something else.
    ASSERT_EQ(list->count(), 2);  // still fading
    EXPECT_EQ(list->currentRow(), -1);
    // Checked apart from the current row, because a list widget keeps its current item and its
    // selection separately.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(editor->cmdDeleteBump()->isVisible());

    // The fading row cannot be chosen again, and Delete over it asks nothing.
    const QRect fading = list->visualItemRect(list->item(nightRow));
    // The click goes to the viewport, since that is the widget whose coordinates visualItemRect()
    // uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fading.center());
    EXPECT_NE(list->currentRow(), nightRow);
    test::saveScreenshot(&window, QStringLiteral("callsheet_editor/cast_actor_bump_fading"));
    // Called directly, because the hidden button could not be clicked; the method itself has to
    // refuse when no row is chosen.
    editor->deleteBump();
    EXPECT_EQ(alertOf(*editor), nullptr);
    // The check above does not end the test. Should an alert be there after all, it is confirmed,
    // so that the checks below show whether a second bump would be lost.
    if (AlertViewController* again = alertOf(*editor)) {
        again->alertPanelButtonClicked(2);
    }
    // The night bump went and the car bump stayed, first in the data and then, once the fade has
    // ended, in the list.
    ASSERT_EQ(editor->times().bumps().size(), 1u);
    EXPECT_EQ(editor->times().bumps()[0]->bumpUUID(), QStringLiteral("car"));
    EXPECT_TRUE(test::waitFor([&] { return list->count() == 1; }));
    EXPECT_EQ(bumpOfRow(0), QStringLiteral("car"));
}

// The pay rate is shown as currency once typed, whether typed as currency text or as a plain
// number, and Save stores that amount; text that reads as neither is 0.
TEST_P(CallSheetCastActorEditorTest, APayRateTypedAsAPlainNumberKeepsItsAmount) {
    test::CallSheetEditorFixture fixture;
    const kestrin::ScheduledActorPtr scheduled = scheduleAnn(fixture);
    // Neither shown nor given a parent: the signal is sent by hand, so the test needs no window or
    // focus.
    CallSheetCastActorViewController editor(fixture.production(), scheduled);
    Recorder recorder;
    editor.setDelegate(&recorder);
    const struct {
        QString typed;
        float amount;
    } cases[] = {{QStringLiteral("150"), 150.0f},
                 {QStringLiteral("150.5"), 150.5f},
                 {QString::fromUtf8(GetParam().fifty), 50.0f},
                 {QStringLiteral("abc"), 0.0f}};
    // All cases run on one editor and one record, so the last has to replace the 50 before it with
    // 0, not merely leave a fresh record empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        editor.tfPayRate()->setText(c.typed);
        Q_EMIT editor.tfPayRate()->editingFinished();
        // The field is rewritten as currency before Save reads it, so the amount survives two
        // readings: "150.5" becomes the locale's currency text for 150.5, and that text is read
        // back as 150.5.
        EXPECT_EQ(editor.tfPayRate()->text(), kestrin::currencyStringFromFloat(c.amount));
        editor.save();
        EXPECT_FLOAT_EQ(scheduled->payRate(), c.amount);
    }
    // Four cases, four saves: a pay rate that cannot be read becomes 0 and does not stop Save,
    // unlike a time that cannot be read.
    EXPECT_EQ(recorder.saves, 4);
}

TEST_P(CallSheetCastActorEditorTest, CallsAndTheStandInBoxShowOnlyWhereTheyApply) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, HasStandInFlag) VALUES ('ann', 'Ann', 1), "
        "('bo', 'Bo', 0)");
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('cast', ?, 'ann', 1), ('plain', ?, 'bo', 1), "
        "('extra', ?, 'ann', 2)",
        {day->key(), day->key(), day->key()});
    struct Case {
        const char* scheduledActor;
        bool callsShown, standInShown;
    };
    for (const Case& shown :
         {Case{"cast", true, true}, Case{"plain", true, false}, Case{"extra", false, false}}) {
        SCOPED_TRACE(shown.scheduledActor);
        CallSheetCastActorViewController editor(
            fixture.production(), kestrin::getRecordForUUID<kestrin::ScheduledActor>(
                                      fixture.production(), QLatin1String(shown.scheduledActor)));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 editor.timeField(CallSheetActorTimes::Time::HairMakeup),
                 editor.timeField(CallSheetActorTimes::Time::Ready)}) {
            // The editor is never shown, so isVisible() would be false for everything.
            // isVisibleTo() tells whether the control would appear if the editor did.
            EXPECT_EQ(control->isVisibleTo(&editor), shown.callsShown);
            // The caption has to follow its control, or a label would be left standing beside
            // nothing.
            EXPECT_EQ(editor.captionOf(control)->isVisibleTo(&editor), shown.callsShown);
        }
        // The list's type is spelled out because it mixes a combo box with a line edit, and no
        // common pointer type would be deduced.
        for (QWidget* control :
             std::initializer_list<QWidget*>{editor.cmbStandInPU(), editor.tfStandInReadyTime()}) {
            EXPECT_EQ(control->isVisibleTo(&editor), shown.standInShown);
            EXPECT_EQ(editor.captionOf(control)->isVisibleTo(&editor), shown.standInShown);
        }
        EXPECT_EQ(editor.timeButton(editor.tfStandInReadyTime())->isVisibleTo(&editor),
                  shown.standInShown);
        EXPECT_EQ(editor.cmbActorPU()->isEnabled(), shown.callsShown);
    }
}

TEST_P(CallSheetCastActorEditorTest, APlaceBoxSavesThePlaceItsTextNamesAndEmptiedNone) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, HasStandInFlag) VALUES ('ann', 'Ann', 1)");
    fixture.file().execute(
        "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES "
        "('hotel', 'Hotel', 2), ('base', 'Base Camp', 1)");
    struct Case {
        const char* actorText;
        const char* standInText;
        const char* actorPlace;
        const char* standInPlace;
    };
    // An emptied box stores no place. "base camp" finds "Base Camp", so letter case does not
    // matter. "Nowhere" names no place and is stored as none, and neither the old place nor an
    // alert results.
    for (const Case& typed : {Case{"", "", "", ""}, Case{"base camp", "Hotel", "base", "hotel"},
                              Case{"Nowhere", "", "", ""}}) {
        SCOPED_TRACE(typed.actorText);
        // The row is made anew for each case, so none starts from the places that the one before
        // it saved.
        fixture.file().execute("DELETE FROM tblScheduledActor");
        fixture.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, ReportPickupLeaveUUID, StandInReportPickupUUID) VALUES "
            "('sa', ?, 'ann', 1, 'hotel', 'base')",
            {day->key()});
        const auto scheduled = kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(),
                                                                            QStringLiteral("sa"));
        CallSheetCastActorViewController editor(fixture.production(), scheduled);
        EXPECT_EQ(editor.cmbActorPU()->currentText(), QStringLiteral("Hotel"));
        // setEditText() changes the text but not the box's current index, which still points at
        // the old place. A save that went by the index would store "hotel" again.
        editor.cmbActorPU()->setEditText(QLatin1String(typed.actorText));
        editor.cmbStandInPU()->setEditText(QLatin1String(typed.standInText));
        editor.save();
        // The stored places are hotel and base, and the second case swaps them, so neither box can
        // pass by leaving its value alone. No times are typed: a place without a time is accepted,
        // though a time without a place is not.
        EXPECT_EQ(scheduled->reportPickupLeaveUUID(), QLatin1String(typed.actorPlace));
        EXPECT_EQ(scheduled->standInReportPickupUUID(), QLatin1String(typed.standInPlace));
    }
}

// A window whose content is a real widget, so editors open as sheets over it.
struct SheetWindow : test::TestPaneHost {
    using TestPaneHost::TestPaneHost;
    QWidget* callSheetWidget() override { return &window; }
    QWidget window;
};

// A pane that takes the cast editor's answers, as the cast pane does.
struct AnsweringPane : CallSheetPane, CallSheetCastActorViewDelegate {
    void cleanHouse() override {}
    void callSheetCastActorViewWantsToCancel(CallSheetCastActorViewController* editor) override {
        ++cancels;
        // The pane closes the sheet itself, since an editor that has a delegate leaves the closing
        // to it.
        SheetHost::dismissSheet(editor);
    }
    void callSheetCastActorViewWantsToSave(CallSheetCastActorViewController*) override {}
    int cancels = 0;
};

// A pane that does not.
struct SilentPane : CallSheetPane {
    void cleanHouse() override {}
};

TEST_P(CallSheetCastActorEditorTest, TheSegueAnswersAPaneThatTakesAnswersAndElseClosesItsSheet) {
    test::CallSheetEditorFixture fixture;
    const kestrin::ScheduledActorPtr scheduled = scheduleAnn(fixture);
    SheetWindow host(&fixture.production());
    host.window.show();
    // The segue takes the scheduled actor through a QVariant; an empty one, as at the end of the
    // test, makes perform() return false.
    const QVariant sender = QVariant::fromValue(scheduled);

    AnsweringPane answering;
    ASSERT_TRUE(
        CallSheetSegueRegistry::perform(QStringLiteral("editCastActor"), host, &answering, sender));
    auto* editor = host.window.findChild<CallSheetCastActorViewController*>();
    ASSERT_NE(editor, nullptr);
    // A QPointer, because dismissing the sheet may delete it. The checks below accept a sheet that
    // is gone as well as one that is merely hidden.
    QPointer<QDialog> sheet = SheetHost::sheetOf(editor);
    ASSERT_NE(sheet, nullptr);
    editor->cancel();
    EXPECT_EQ(answering.cancels, 1);
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    // A sheet that was only hidden would still be a child of the window, and the search below
    // could find its editor instead of the new one. If it is already gone, this deletes null,
    // which does nothing.
    delete sheet.data();

    SilentPane silent;
    ASSERT_TRUE(
        CallSheetSegueRegistry::perform(QStringLiteral("editCastActor"), host, &silent, sender));
    editor = host.window.findChild<CallSheetCastActorViewController*>();
    ASSERT_NE(editor, nullptr);
    sheet = SheetHost::sheetOf(editor);
    ASSERT_TRUE(sheet && sheet->isVisible());
    // This pane does not implement the delegate, so nothing here dismisses the sheet; that it
    // closes shows that the segue or the editor has seen to it.
    editor->cancel();
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_FALSE(CallSheetSegueRegistry::perform(QStringLiteral("editCastActor"), host, &silent,
                                                 QVariant()));
}

// After the "Time" alert the cast editor gives the focus back to the refused field; the extra
// editor only closes the alert.
TEST_P(CallSheetCastActorEditorTest, TheTimeAlertGivesTheCastEditorsFieldItsFocusBack) {
    test::CallSheetEditorFixture fixture;
    const kestrin::ScheduledActorPtr scheduled = scheduleAnn(fixture);
    QWidget window;
    auto* cast = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    auto* extra = new CallSheetExtraActorViewController(fixture.production(), scheduled, &window);
    auto* layout = new QHBoxLayout(&window);
    // Both editors sit in one window, so a single focusWidget() tells for either of them where the
    // focus went.
    layout->addWidget(cast);
    layout->addWidget(extra);
    window.show();
    struct Case {
        CallSheetActorEditor* editor;
        QLineEdit* field;
        bool focusBack;
    };
    for (const Case& c : {Case{cast, cast->timeField(CallSheetActorTimes::Time::OnSet), true},
                          Case{extra, extra->tfTimeIn(), false}}) {
        SCOPED_TRACE(c.editor->objectName().toStdString());
        c.field->setFocus();
        c.field->setText(QStringLiteral("25:99"));
        // Leaving the field is enough to raise the alert; save() is not called in this test.
        Q_EMIT c.field->editingFinished();
        ASSERT_NE(c.editor->popover(), nullptr);
        auto* alert = qobject_cast<AlertViewController*>(c.editor->popover()->contentWidget());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("Time"));
        // The focus is taken away before the alert is answered. Otherwise the field would still be
        // the window's focus widget, and the extra editor would seem to give it back too.
        c.field->clearFocus();
        window.setFocus();
        alert->alertPanelButtonClicked(1);
        EXPECT_EQ(window.focusWidget() == c.field, c.focusBack);
        // The refused text stays in the field to be corrected.
        EXPECT_EQ(c.field->text(), QStringLiteral("25:99"));
        c.field->clear();
    }
}

// An actor without a stand-in shows no stand-in place or time: a stored stand-in time without
// a place does not stop Save, and the stored stand-in values stay.
TEST_P(CallSheetCastActorEditorTest, AnActorWithoutAStandInSavesWhateverItsStoredStandInHolds) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, HasStandInFlag) VALUES ('ann', 'Ann', 0)");
    // "gone" is the key of no place inserted here, so the box cannot select it and shows nothing.
    // That both stored values come back unchanged means Save did not write the empty controls over
    // them.
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, StandInTime, StandInReportPickupUUID) VALUES ('sa', ?, 'ann', 1, "
        "'1970-01-01 07:00:00', 'gone')",
        {day->key()});
    const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledActor>(fixture.production(),
                                                                              QStringLiteral("sa"));
    QWidget window;
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    window.show();
    Recorder recorder;
    editor->setDelegate(&recorder);
    EXPECT_TRUE(editor->tfStandInReadyTime()->text().isEmpty());
    // No place is selected even though the row holds a key.
    EXPECT_EQ(editor->cmbStandInPU()->currentIndex(), -1);
    editor->save();
    EXPECT_EQ(alertOf(*editor), nullptr);
    EXPECT_EQ(recorder.saves, 1);
    const auto stored =
        kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(), QStringLiteral("sa"));
    EXPECT_EQ(stored->standInTime(), QStringLiteral("07:00:00"));
    EXPECT_EQ(stored->standInReportPickupUUID(), QStringLiteral("gone"));
}

// For a user without the right every field is read-only, and Edit › Cut and Paste are disabled
// over them and change nothing: Save writes the values as they were.
TEST_P(CallSheetCastActorEditorTest, CutAndPasteChangeNoFieldOfAUserWithoutTheRight) {
    test::CallSheetEditorFixture fixture;
    const auto scheduled = scheduleAnn(fixture);
    scheduled->setPayRatePerHours(8);
    scheduled->setOnSetTime(QStringLiteral("07:00:00"));
    // Stored while the user still has the right; the role changes afterwards, before the editor is
    // built.
    ASSERT_TRUE(scheduled->save());
    fixture.becomeParticipantWithRole(0);
    QWidget window;
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    (new QHBoxLayout(&window))->addWidget(editor);
    window.show();
    // hasFocus() is true only in the active window, and the edit commands are tried on the field
    // that has the focus.
    ASSERT_TRUE(test::bringInFront(&window));
    for (QLineEdit* field :
         {editor->tfPayHours(), editor->timeField(CallSheetActorTimes::Time::OnSet)}) {
        SCOPED_TRACE(field->text().toStdString());
        ASSERT_TRUE(field->isReadOnly());
        field->setFocus();
        // The focus can arrive later than the call that asks for it, so it is waited for.
        ASSERT_TRUE(test::waitFor([field] { return field->hasFocus(); }));
        const QString before = field->text();
        // Cut needs selected text, and Paste would replace it; without a selection, an unchanged
        // field would prove little for Cut.
        field->setSelection(0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        // A null target is how a disabled command shows itself here.
        EXPECT_EQ(editActionTarget(EditAction::Cut), nullptr);
        EXPECT_EQ(editActionTarget(EditAction::Paste), nullptr);
        // Each on its own: a cut followed by a paste would put the text back.
        EXPECT_FALSE(performEditAction(EditAction::Paste));
        EXPECT_EQ(field->text(), before);
        // Selected again, so that Cut starts from a selection whatever the attempt to paste did to
        // it.
        field->setSelection(0, 2);
        EXPECT_FALSE(performEditAction(EditAction::Cut));
        EXPECT_EQ(field->text(), before);
        // The clipboard still holds the text put there, so the refused Cut did not copy the
        // field's text either.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    }
    editor->save();
    const auto stored =
        kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(), QStringLiteral("sa"));
    EXPECT_FLOAT_EQ(stored->payRatePerHours(), 8.0f);
    EXPECT_EQ(stored->onSetTime(), QStringLiteral("07:00:00"));
}

// The extras pane answers the extra actor editor it opened from a row: it dismisses it, and
// after a save the actor's row shows the contract date just stored.
TEST_P(CallSheetExtraActorEditorTest, TheExtrasPaneTakesTheEditorsSaveAndRedrawsTheActorsRow) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('crowd', "
        "'Crowd')");
    fixture.file().execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
        "VALUES ('x', ?, 'crowd')",
        {day->key()});
    // Bo's row hangs on a chain: the extra type, that type scheduled on the day, a time group of
    // it, and a link joining Bo's scheduled actor to both the scheduled extra and the group.
    fixture.file().execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "ReadyTime, Quantity) VALUES ('g1', 'x', '1970-01-01 07:00:00', 5)");
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName) VALUES ('bo', 'Bo', 'Berg')");
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('sb', ?, 'bo', 2)",
        {day->key()});
    fixture.file().execute(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID) VALUES ('l', 'x', "
        "'sb', 'g1')");
    test::PaneTestHost host(fixture.file());
    host.day = day;
    host.callSheetWidget()->show();
    CallSheetExtrasViewController pane;
    host.show(pane);
    // The pane finds an actor's row by the key of the link, "l", and not by the actor or the
    // scheduled actor.
    const int row = pane.rows()->rowOfExtraActor(QStringLiteral("l"));
    ASSERT_GE(row, 0);
    // Empty to begin with, so the date seen after the save can only have come from it.
    EXPECT_TRUE(pane.rows()->at(row)->actor.contractSigned.isEmpty());

    // Opened through the pane and not built by the test, so that the pane is the one answering the
    // editor.
    pane.editExtraType(row);
    auto* editor = host.callSheetWidget()->findChild<CallSheetExtraActorViewController*>();
    ASSERT_NE(editor, nullptr);
    QPointer<QDialog> sheet = SheetHost::sheetOf(editor);
    ASSERT_NE(sheet, nullptr);
    // The date picker's answer is given directly with no picker behind it, hence the null view.
    editor->pickers()->selectDateViewWantsToSelectDate(nullptr,
                                                       QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    // Set up after the pane has filled its rows and just before the save, so it counts only the
    // changes that the save brings.
    QSignalSpy redrawn(pane.model(), &QAbstractItemModel::dataChanged);
    editor->save();
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_EQ(pane.rows()->at(row)->actor.contractSigned,
              QString::fromUtf8(GetParam().contractDate));
    // One change, beginning at the actor's row, and not one for each row of the pane.
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn.front().at(0).toModelIndex().row(), row);
}

TEST_P(CallSheetExtraActorEditorTest, TimeInAndOutAreStoredAndNonsenseWritesNothing) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute("INSERT INTO tblActor (ActorUUID, FirstName) VALUES ('bo', 'Bo')");
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, TimeOut) VALUES ('sb', ?, 'bo', 2, '1970-01-01 18:00:00')",
        {day->key()});
    const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledActor>(fixture.production(),
                                                                              QStringLiteral("sb"));
    QWidget window;
    auto* editor = new CallSheetExtraActorViewController(fixture.production(), scheduled, &window);
    window.show();
    // The time in is good and the time out is not. The time in must not be stored ahead of the
    // refusal, which is why both are checked afterwards.
    editor->tfTimeIn()->setText(QStringLiteral("07:00"));
    editor->tfTimeOut()->setText(QStringLiteral("later"));
    editor->save();
    ASSERT_NE(editor->popover(), nullptr);
    EXPECT_EQ(scheduled->timeOut(), QStringLiteral("18:00:00"));
    // The time in is kept in the record's ready time, which was not set; a null QString equals an
    // empty one.
    EXPECT_EQ(scheduled->readyTime(), QString());
    // Closed without pressing the alert's button, which does not keep the next save from going
    // through.
    editor->popover()->close();
    editor->tfTimeOut()->setText(QStringLiteral("19:15"));
    editor->save();
    const auto stored =
        kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(), QStringLiteral("sb"));
    EXPECT_EQ(stored->readyTime(), QStringLiteral("07:00:00"));
    EXPECT_EQ(stored->timeOut(), QStringLiteral("19:15:00"));
    EXPECT_TRUE(CallSheetSegueRegistry::contains(QStringLiteral("editExtraActor")));

    // A schedule owner may not change bumps but keeps the times.
    fixture.becomeParticipantWithRole(1);
    // A new editor, built after the role has changed. It is not shown, so its controls are asked
    // whether they would be visible in it.
    CallSheetExtraActorViewController viewer(fixture.production(), scheduled);
    EXPECT_FALSE(viewer.cmdAddBump()->isVisibleTo(&viewer));
    EXPECT_FALSE(viewer.tfTimeIn()->isReadOnly());
    EXPECT_TRUE(viewer.cmdTimeIn()->isVisibleTo(&viewer));
}

// A parameterized suite runs no tests until it is instantiated, so a new suite needs an entry of
// its own here.
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetCastActorEditorTest,
                         ::testing::ValuesIn(test::kActorEditorLocales),
                         test::actorEditorLocaleName);
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetExtraActorEditorTest,
                         ::testing::ValuesIn(test::kActorEditorLocales),
                         test::actorEditorLocaleName);

}  // namespace
}  // namespace tarvo
