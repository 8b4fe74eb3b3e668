// The pickers of the actor times editors: where an empty time's picker starts, the bump picker
// adding bumps, the amount sheet reading a fixed amount as currency in the cast editor and a
// number of every type in the extra editor, the contract
// date carried to Save, and the extra editor's add and delete bump buttons, under a 12-hour and a
// 24-hour locale.

#include "app/callsheet_editor/call_sheet_actor_pickers.h"
#include "actor_editor_locales.h"
#include "app/callsheet_editor/call_sheet_cast_actor_view_controller.h"
#include "app/callsheet_editor/call_sheet_extra_actor_view_controller.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "brannock/views/select_date_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>

namespace tarvo {
namespace {

using Time = CallSheetActorTimes::Time;

// Drives the pickers of the cast and extra actor editors through the editors' own buttons, under
// each locale of the shared table. A picker is the content widget of the popover that
// CallSheetActorPickers holds, so the tests click a button, fetch the content by its type and get
// null when nothing is open or another picker is. Choices land in the editor's times, where the
// tests read them back, and the cast test goes on to save them to the file. Two free-standing
// checks cover the rules for a picker's start and for amounts as text.
template <typename T>
T* contentOf(CallSheetActorPickers* pickers) {
    return pickers->popover() ? qobject_cast<T*>(pickers->popover()->contentWidget()) : nullptr;
}

// Picks every bump the open bump picker lists.
void pickAllBumps(CallSheetActorPickers* pickers) {
    auto* picker = contentOf<SelectBumpsViewController>(pickers);
    // A failed ASSERT leaves this helper only, not the test, so callers look at the bump list
    // themselves before going on.
    ASSERT_NE(picker, nullptr);
    QAbstractItemModel* model = picker->tvBumps()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Select adds the row to the selection without clearing the rows picked before it.
        picker->tvBumps()->selectionModel()->select(model->index(row, 0),
                                                    QItemSelectionModel::Select);
    }
    picker->select();
}

// Types the amount of the fixed-amount bump "car" (the second row) into its amount sheet and saves.
void typeCarAmount(CallSheetActorEditor& editor, const QString& text) {
    auto* carCell = qobject_cast<CallSheetExtraBumpCellView*>(
        editor.tvBumps()->itemWidget(editor.tvBumps()->item(1)));
    ASSERT_NE(carCell, nullptr);
    // Guards the row number: the fixture sorts car second, and typing into the wrong bump would
    // make the later amount check misleading.
    ASSERT_EQ(carCell->entityBump()->bumpUUID(), QStringLiteral("car"));
    carCell->editBump();
    auto* amount = contentOf<BumpAmountViewController>(editor.pickers());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->lblType()->text(), QStringLiteral("Amount"));
    amount->tfAmount()->setText(text);
    // No editingFinished was emitted after setText(), so the amount has to be taken from the text
    // without that signal.
    amount->save();
}

TEST(CallSheetActorPickersTest, AnEmptyTimesPickerStartsFromTheTimeBeforeItInTheDay) {
    EXPECT_EQ(CallSheetActorTimes::pickerPredecessor(Time::OnSet), int(Time::ArriveOnLocation));
    EXPECT_EQ(CallSheetActorTimes::pickerPredecessor(Time::LeaveForLocation),
              int(Time::HairMakeupActual));
    // -1 means no earlier time to start from.
    EXPECT_EQ(CallSheetActorTimes::pickerPredecessor(Time::HairMakeupActual), -1);
    EXPECT_EQ(CallSheetActorTimes::pickerPredecessor(Time::Ready), -1);
    QLineEdit own(QStringLiteral("9:00 AM"));
    QLineEdit empty;
    QLineEdit before(QStringLiteral("7:30 AM"));
    // The field's own text wins over the earlier time, which is used just when the field is empty;
    // with no earlier field the result is empty.
    EXPECT_EQ(CallSheetActorPickers::pickerStartText(&own, &before), QStringLiteral("9:00 AM"));
    EXPECT_EQ(CallSheetActorPickers::pickerStartText(&empty, &before), QStringLiteral("7:30 AM"));
    EXPECT_EQ(CallSheetActorPickers::pickerStartText(&empty, nullptr), QString());
}

// One scheduled actor with two bumps, built anew for each test and locale. The locale guard sits
// in the base class, so it is in force before the members here are built and until after they are
// gone.
class CallSheetActorEditorPickersTest : public test::ActorEditorLocaleTest {
protected:
    void SetUp() override {
        day = fixture.addDay(1, 1);
        fixture.file().execute("INSERT INTO tblActor (ActorUUID, FirstName) VALUES ('ann', 'Ann')");
        fixture.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType) VALUES ('sa', ?, 'ann', 1)",
            {day->key()});
        // SortOrder fixes the rows the tests use: night is row 0 and car is row 1. Night's type 2
        // amount is shown as a plain number, car's type 3 as currency.
        fixture.file().execute(
            "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder) VALUES "
            "('night', 'Night', 2, 10, 1), ('car', 'Car', 3, 20, 2)");
        // Read after the inserts, since the record is looked up by the key 'sa' just written.
        scheduled = kestrin::getRecordForUUID<kestrin::ScheduledActor>(fixture.production(),
                                                                       QStringLiteral("sa"));
    }

    test::CallSheetEditorFixture fixture;
    kestrin::StripBoardDayPtr day;
    kestrin::ScheduledActorPtr scheduled;
};

TEST_P(CallSheetActorEditorPickersTest, CastEditorPicksTimesBumpsAmountsAndTheContractDate) {
    QWidget window;
    // The window is the parent and deletes the editor, so the raw pointer is valid until the test
    // ends.
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    window.resize(900, 800);
    window.show();

    editor->timeField(Time::ArriveOnLocation)->setText(QString::fromUtf8(GetParam().arrival));
    // On set has no text of its own, so its picker falls back to the arrival time: "7:30 AM" or
    // "07:30" both give 7:30.
    editor->timeButton(editor->timeField(Time::OnSet))->click();
    auto* timePicker = contentOf<SelectTimeViewController>(editor->pickers());
    ASSERT_NE(timePicker, nullptr);
    EXPECT_EQ(timePicker->dpDatePicker()->time(), QTime(7, 30));

    editor->cmdAddBump()->click();
    pickAllBumps(editor->pickers());
    ASSERT_EQ(editor->tvBumps()->count(), 2);
    EXPECT_EQ(editor->pickers()->popover(), nullptr);

    // The fixed-amount bump's amount typed as currency.
    typeCarAmount(*editor, QString::fromUtf8(GetParam().fifty));
    // "$50.00" and the German form with a decimal comma must both come out as 50.
    EXPECT_FLOAT_EQ(editor->times().bumps()[1]->amount(), 50.0f);

    editor->cmdPickDate()->click();
    auto* datePicker = contentOf<brannock::SelectDateViewController>(editor->pickers());
    ASSERT_NE(datePicker, nullptr);
    // Hands the date to the pickers directly, as the date picker's choice, instead of clicking a
    // day in it.
    editor->pickers()->selectDateViewWantsToSelectDate(datePicker,
                                                       QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    EXPECT_EQ(editor->tfContractSignedDate()->text(), QString::fromUtf8(GetParam().contractDate));
    editor->save();
    // One date in three forms: the field shows "3/5/25" or "05.03.25", the record holds
    // "03/05/2025" in either locale, and the file stores it year first with a midnight time.
    EXPECT_EQ(editor->times().actor()->contractSignedDate(), QStringLiteral("03/05/2025"));
    EXPECT_EQ(fixture.file().queryText("SELECT ContractSignedDate FROM tblActor"),
              QStringLiteral("2025-03-05 00:00:00"));
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblEntityBump WHERE EntityUUID = 'sa' AND DeletedFlag = 0"),
              2);
}

TEST_P(CallSheetActorEditorPickersTest, ExtraEditorAddsBumpsAndDeletesTheOneItAskedAbout) {
    QWidget window;
    auto* editor = new CallSheetExtraActorViewController(fixture.production(), scheduled, &window);
    window.resize(600, 500);
    window.show();
    EXPECT_TRUE(editor->cmdAddBump()->isVisible());
    // The delete button stays hidden until a bump row is current.
    EXPECT_FALSE(editor->cmdDeleteBump()->isVisible());

    editor->tfTimeIn()->setText(QString::fromUtf8(GetParam().extraIn));
    editor->cmdTimeIn()->click();
    auto* timePicker = contentOf<SelectTimeViewController>(editor->pickers());
    ASSERT_NE(timePicker, nullptr);
    EXPECT_EQ(timePicker->dpDatePicker()->time(), QTime(6, 15));
    editor->pickers()->close();

    editor->cmdAddBump()->click();
    pickAllBumps(editor->pickers());
    ASSERT_EQ(editor->tvBumps()->count(), 2);
    // The extras view's amount sheet takes no type: it shows the amount as a number, does not
    // rewrite it and reads a number for every type.
    auto* carCell = qobject_cast<CallSheetExtraBumpCellView*>(
        editor->tvBumps()->itemWidget(editor->tvBumps()->item(1)));
    ASSERT_NE(carCell, nullptr);
    carCell->editBump();
    auto* amount = contentOf<BumpAmountViewController>(editor->pickers());
    ASSERT_NE(amount, nullptr);
    // Car is a type 3 bump, yet the sheet reports 0 here, which is why its amount is not treated
    // as currency.
    EXPECT_EQ(amount->bumpType(), 0);
    EXPECT_EQ(amount->tfAmount()->text(), QLocale().toString(20.0));
    const QString typed = QLocale().toString(50.5);
    amount->tfAmount()->setText(typed);
    // Leaving the field is where a rewrite would show, so the signal is sent and the text compared
    // with what was typed, "50.5" or "50,5".
    Q_EMIT amount->tfAmount()->editingFinished();
    EXPECT_EQ(amount->tfAmount()->text(), typed);
    test::saveScreenshot(amount, QStringLiteral("callsheet_editor/extra_bump_amount"));
    amount->save();
    EXPECT_FLOAT_EQ(editor->times().bumps()[1]->amount(), 50.5f);

    // Kept before anything changes, because indexes shift once a bump is removed.
    const QString asked = editor->times().bumps()[0]->entityBumpUUID();
    editor->tvBumps()->setCurrentRow(0);
    EXPECT_TRUE(editor->cmdDeleteBump()->isVisible());
    editor->cmdDeleteBump()->click();
    // The current row moves while the question is still open; the answer must delete the bump
    // asked about, not the one now current.
    editor->tvBumps()->setCurrentRow(1);
    auto* alert = editor->popover()
                      ? qobject_cast<AlertViewController*>(editor->popover()->contentWidget())
                      : nullptr;
    ASSERT_NE(alert, nullptr);
    alert->alertPanelButtonClicked(2);
    // The bump leaves the times at once, while its row is still in the list widget.
    ASSERT_EQ(editor->times().bumps().size(), 1u);
    EXPECT_NE(editor->times().bumps()[0]->entityBumpUUID(), asked);
    // Its row fades out of the list; the other stays.
    EXPECT_EQ(editor->tvBumps()->count(), 2);
    EXPECT_TRUE(test::waitFor([&] { return editor->tvBumps()->count() == 1; }));
    // Row 0 is read after the wait, since until then the fading row is still counted in the list.
    auto* kept = qobject_cast<CallSheetExtraBumpCellView*>(
        editor->tvBumps()->itemWidget(editor->tvBumps()->item(0)));
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->entityBump()->entityBumpUUID(), asked);
}

// The amount sheet opens on the applied amount as a number; a fixed amount as currency text,
// since Save reads it as currency and a plain number left as it was would pay nothing.
TEST_P(CallSheetActorEditorPickersTest, TheAmountSheetOpensOnTheAmountAsANumber) {
    struct Case {
        qint64 bumpType;
        float amount;
        const char* shown;  // empty: the locale's currency text of the amount
    };
    const Case cases[] = {{1, 1.5f, "1.5"}, {2, 10.0f, "10"}, {7, 4.25f, "4.25"}, {3, 20.0f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bumpType);
        const QString shown = CallSheetActorPickers::amountAsNumber(c.bumpType, c.amount);
        EXPECT_EQ(shown,
                  *c.shown ? QLatin1String(c.shown) : kestrin::currencyStringFromFloat(c.amount));
        // Reads the shown text back, with -1 as the fallback so an amount that was not read stands
        // out. Type 2 gives "10" and then 10 again; type 7 shows "4.25" but yields the fallback.
        EXPECT_FLOAT_EQ(CallSheetActorTimes::amountFromText(c.bumpType, shown, -1.0f),
                        c.bumpType == 7 ? -1.0f : c.amount);
    }

    QWidget window;
    auto* editor = new CallSheetCastActorViewController(fixture.production(), scheduled, &window);
    window.show();
    editor->cmdAddBump()->click();
    pickAllBumps(editor->pickers());
    auto* nightCell = qobject_cast<CallSheetExtraBumpCellView*>(
        editor->tvBumps()->itemWidget(editor->tvBumps()->item(0)));
    ASSERT_NE(nightCell, nullptr);
    nightCell->editBump();
    auto* amount = contentOf<BumpAmountViewController>(editor->pickers());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->tfAmount()->text(), QStringLiteral("10"));
    // Saved untouched, the amount must stay 10 and not be lost on the way through text.
    amount->save();
    EXPECT_FLOAT_EQ(editor->times().bumps()[0]->amount(), 10.0f);
}

// Runs each TEST_P above once per locale and ends the test's name with the locale's, such as
// en_US, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetActorEditorPickersTest,
                         ::testing::ValuesIn(test::kActorEditorLocales),
                         test::actorEditorLocaleName);

}  // namespace
}  // namespace tarvo
