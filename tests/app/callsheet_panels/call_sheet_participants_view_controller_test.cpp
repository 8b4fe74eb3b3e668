// The crew pane on a real file: its rows and totals, the calls the chain gives each row and what
// they store, the printed sheet agreeing, edits through the table's model, a link dropped on a
// member, the rights that lock the call fields, a removal that takes its department with it, note
// reordering, the times editor behind the rows' buttons, and a picture of every row kind.

#include "app/callsheet_panels/call_sheet_participants_view_controller.h"
#include "app/callsheet_editor/call_sheet_set_call_time_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_participant_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/scheduled_transportation.h"
#include "support/files/crew_call_day.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tarvo {
namespace {

using Kind = CrewRow::Kind;
using test::insertRow;

// Camera (crew call less 60 by its record) with Ann (crew call less 15) and Ben (as above), a
// Loader line of 3 filled by Dan and Eve with a note, and three department notes; Grip with Cat.
class CrewPane {
public:
    // The members this uses are built in declaration order, so `day` already holds an open file
    // when `host` takes it. The body then stores the whole crew day, but nothing is displayed
    // until show(), so a test can still add rows or change rights first.
    CrewPane() : host(day.file()) {
        // The tests start as the file's owner, which is what leaves the call fields editable.
        // Tests about missing rights replace this user through setCurrentUser later.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The day's crew call is 07:00, as the expected times show. Rule 2 counts minutes from it,
        // so Camera's -60 gives 06:00. This rule sits on the department record; the block added
        // next has rule 10 and passes the question on to it.
        camera = day.addCodedDepartment("Camera", 1, 2, -60);
        cameraBlock = day.addBlock(camera, 10);
        // Rule 1 is on call: no time is computed, and whoever follows Grip shows "O/C".
        grip = day.addCodedDepartment("Grip", 2, 1);
        gripBlock = day.addBlock(grip, 10);
        focus = day.addTitle("Focus Puller", 1);
        loader = day.addTitle("Loader", 2);
        // The rule numbers are the ones the call type column takes: 1 on call, 2 crew call plus
        // minutes, 4 own time, 6 linked to a member, 10 as the department. Ann's rule 2 with -15
        // gives 07:00 - 0:15 = 06:45, whatever Camera's own rule says.
        annCall = day.addCall(day.addParticipant("Ann", "Archer"), 2, -15);
        benCall = day.addCall(day.addParticipant("Ben", "Baker"), 10);
        catCall = day.addCall(day.addParticipant("Cat", "Cole"), 10);
        danCall = day.addCall(day.addParticipant("Dan", "Dean"), 10);
        eveCall = day.addCall(day.addParticipant("Eve", "East"), 10);
        annIn = day.assign(cameraBlock, annCall, focus);
        benIn = day.assign(cameraBlock, benCall, focus);
        catIn = day.assign(gripBlock, catCall, focus);
        // The line has its own rule, crew call plus 30, so 07:30, and asks for 3 people. Dan and
        // Eve share its block and title, and the final `true` in their assign() calls puts them
        // under the line instead of among the regular crew.
        loaderLine = day.addLine(cameraBlock, loader, 2, 30, 3);
        danIn = day.assign(cameraBlock, danCall, loader, true);
        eveIn = day.assign(cameraBlock, eveCall, loader, true);
        // The host gets the day's record only now, once the crew is stored. CallTimeRules is later
        // built from this same record.
        host.day = kestrin::getStripBoardDayForUUID(production(), day.day);
    }
    kestrin::Production& production() { return day.production(); }
    // Call this before show(), or refresh afterwards, because it only writes to the file. The
    // first note belongs to the Loader line and the other three to Camera's block; `notes[0]` is
    // "Camera note 1" with sort order 1, and so on.
    void addNotes() {
        lineNote = day.addNote(loaderLine, "Loaders bring the carts", 1);
        for (int number = 1; number <= 3; ++number) {
            notes << day.addNote(cameraBlock, QStringLiteral("Camera note %1").arg(number), number);
        }
    }
    // The model tester stays attached for the rest of the test and checks the model's consistency
    // whenever it signals a change, so a wrong insert or remove signal shows up even in tests that
    // look at something else. The pane is its parent and deletes it.
    void show() {
        host.show(pane);
        new QAbstractItemModelTester(pane.model(), &pane);
    }
    // Takes an assignment key such as `annIn`, not the call key `annCall`. The answer is -1 when
    // the member has no row. Look it up again after a change that adds or removes rows, since row
    // numbers shift.
    int rowOf(const QString& assignment) const { return pane.rows()->rowOfMember(assignment); }
    QString text(int row, int column) const {
        return pane.model()->index(row, column).data().toString();
    }
    // Turns the row list into the numbers of its kinds, so that one comparison checks the whole
    // layout and its order. The expected lists therefore depend on the numeric values of
    // CrewRow::Kind.
    QStringList kinds() const {
        QStringList kinds;
        for (const CrewRow& row : pane.rows()->rows()) {
            kinds << QString::number(static_cast<int>(row.kind));
        }
        return kinds;
    }
    // Reads the stored call record, so a test can compare what the file holds with what the cell
    // shows; the two differ for calls that are computed but not written. It takes a call key such
    // as `annCall`.
    kestrin::ScheduledParticipantPtr call(const QString& key) {
        return day.stored<kestrin::ScheduledParticipant>(key);
    }
    // A drag is carried as plain text that names the dragged thing by its keys, so a drop can be
    // tried without a real drag by building that text by hand.
    static std::unique_ptr<QMimeData> dragged(const QString& text) {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    }
    // Finds a note by key, because its row moves when notes are added, removed or reordered. Rows
    // that carry no note have a null pointer there, hence the test before the key is read. The
    // answer is -1 when the note isn't listed.
    int rowOfNote(const QString& key) const {
        for (int row = 0; row < pane.rows()->count(); ++row) {
            if (pane.rows()->at(row)->note && pane.rows()->at(row)->note->key() == key) {
                return row;
            }
        }
        return -1;
    }
    // Clicks the row's button of that name where a user would, inside the shown table; false
    // when the row shows no such button.
    bool clickRowButton(int row, const QString& name) {
        QTableView* view = pane.tvParticipants();
        // The search area runs from the row's first column to its buttons column, so a button is
        // found wherever in the row it is drawn, including a note's buttons.
        const QRect rect =
            view->visualRect(pane.model()->index(row, 0))
                .united(view->visualRect(pane.model()->index(row, CrewRowsModel::ButtonsColumn)));
        // The scan goes from right to left along the row's middle in steps of 2 pixels and asks
        // the pane's own hit test what lies at each point. No button position is written down
        // here, so a changed layout doesn't break the callers.
        for (int x = rect.right(); x > rect.left(); x -= 2) {
            const QPoint point(x, rect.center().y());
            QModelIndex at;
            // A point outside the viewport doesn't count, since a user couldn't click there. That
            // is why callers give the pane a size and show it first. The row is compared as well,
            // so that a neighbour's button of the same name isn't taken.
            if (view->viewport()->rect().contains(point) &&
                pane.rowClicks()->buttonAtPoint(point, &at) == name && at.row() == row) {
                // The click goes to the viewport, which is the widget that receives an item view's
                // mouse events; visualRect() gives its coordinates in the viewport's system too.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                return true;
            }
        }
        return false;
    }
    // The colour list's one entry, "Early" (position 1).
    void addEarlyColorCode() {
        // With a single code in the list, the value 1 written to a colour column picks "Early".
        // Call this before the edit that uses it.
        insertRow<kestrin::CallSheetCrewColorCode>(production(),
                                                   [](kestrin::CallSheetCrewColorCode& row) {
                                                       row.setTitle("Early");
                                                       row.setSortOrder(1);
                                                   });
    }
    // Ann keeps her own time, 05:10, then "soon" is typed into it: refused, shown as typed.
    void typeSoonIntoAnnsOwnCall() {
        CrewRowsModel* model = pane.model();
        const int ann = rowOf(annIn);
        // Rule 4 must come first: while the call is computed the cell is only a label, and a typed
        // time belongs to a member with their own time.
        ASSERT_TRUE(
            model->setData(model->index(ann, CrewRowsModel::CallTypeColumn), 4, Qt::EditRole));
        // A valid time is stored before the bad one, so a test can tell the file's 05:10 from the
        // "soon" left in the cell.
        ASSERT_TRUE(
            model->setData(model->index(ann, CrewRowsModel::CallColumn), "05:10", Qt::EditRole));
        EXPECT_FALSE(
            model->setData(model->index(ann, CrewRowsModel::CallColumn), "soon", Qt::EditRole));
        // An ASSERT here only leaves this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_EQ(text(ann, CrewRowsModel::CallColumn), "soon");
    }
    // Hangs a transport line with the time 06:15 on a member through the assignment key, which is
    // also what places its row under that member. Returns the new line's key. Like the other
    // inserts it writes to the file only.
    QString addTransportation(const QString& assignment, const QString& description) {
        return insertRow<kestrin::ScheduledTransportation>(
                   production(),
                   [&](kestrin::ScheduledTransportation& row) {
                       row.setEntityUUID(assignment);
                       row.setStripBoardDayUUID(day.day);
                       row.setTime("06:15:00");
                       row.setDescription(description);
                   })
            ->key();
    }
    // Returns the first row of that kind at or after `from`, or -1. Camera's department row is row
    // 0, so a search for a department from row 1 finds Grip, or nothing once Grip is gone.
    int rowOfKind(Kind kind, int from = 0) const {
        for (int row = from; row < pane.rows()->count(); ++row) {
            if (pane.rows()->at(row)->kind == kind) {
                return row;
            }
        }
        return -1;
    }

    // The order of these members matters. The locale is set before anything formats a time, `host`
    // is built from `day`, and the pane, declared after both, is destroyed before them.
    test::LocaleGuard english{"en_US"};
    test::CrewCallDay day;
    test::PaneTestHost host;
    CallSheetParticipantsViewController pane;
    // `camera` and `grip` are department records, while `cameraBlock` and `gripBlock` are those
    // departments on this day. Notes, lines and assignments hang on the block; titles belong to
    // the department record.
    QString camera, cameraBlock, grip, gripBlock, focus, loader;
    // Keys of the members' call records for the day, which hold call times, times in and out,
    // colour code and asterisk.
    QString annCall, benCall, catCall, danCall, eveCall;
    // The names ending in `In` are keys of the assignments that put a member in a block. Rows,
    // drags and transport lines go by these and not by the call keys; mixing the two finds
    // nothing.
    QString annIn, benIn, catIn, danIn, eveIn, loaderLine, lineNote;
    QStringList notes;
};

TEST(CallSheetCrewPane, ListsDepartmentsWithTheirCrewLinesAndNotesAndCountsThem) {
    CrewPane crew;
    crew.addNotes();
    crew.show();
    // Camera: department, Ann, Ben, header, line, Dan, Eve, notes header, line note, notes header,
    // three notes; Grip: department, Cat.
    EXPECT_EQ(crew.kinds(), QStringList({"0", "1", "1", "3", "4", "1", "1", "5", "6", "5", "6", "6",
                                         "6", "0", "1"}));
    // The 2 is Ann and Ben. The 3 is the number the Loader line asks for, not the number of people
    // found, since only Dan and Eve fill it.
    EXPECT_EQ(crew.text(0, CrewRowsModel::NameColumn), "Camera (2 + 3 A.C.)");
    EXPECT_EQ(crew.text(crew.rowOfKind(Kind::Department, 1), CrewRowsModel::NameColumn),
              "Grip (1)");
    EXPECT_EQ(crew.text(crew.rowOf(crew.annIn), CrewRowsModel::NameColumn),
              "Ann Archer, Focus Puller");
    EXPECT_EQ(crew.text(crew.rowOfKind(Kind::AdditionalCrewHeader), CrewRowsModel::NameColumn),
              "Camera - Additional Crew");
    // Ann, Ben and Cat make 3. Dan and Eve are left out because they fill a line.
    EXPECT_EQ(crew.pane.lblTotalCrew()->text(), "3");
    EXPECT_EQ(crew.pane.lblTotalAdditionalCrew()->text(), "3");
    // The line's crew carry their line.
    EXPECT_EQ(crew.pane.rows()->at(crew.rowOf(crew.danIn))->line->key(), crew.loaderLine);
}

TEST(CallSheetCrewPane, EachRowShowsTheChainsCallAndTheFileAndThePrintedSheetAgree) {
    CrewPane crew;
    crew.show();
    const int ann = crew.rowOf(crew.annIn);
    const int ben = crew.rowOf(crew.benIn);
    const int dan = crew.rowOf(crew.danIn);
    const int cat = crew.rowOf(crew.catIn);
    // shownTime() turns the stored form into the one the cells use, so these comparisons test the
    // computed time rather than the format. For Ann it is 07:00 less 15 minutes.
    EXPECT_EQ(crew.text(ann, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("06:45:00"));
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), "06:45:00");
    // Ben follows the department record's rule: shown, written nowhere.
    EXPECT_EQ(crew.text(ben, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("06:00:00"));
    EXPECT_EQ(crew.call(crew.benCall)->callTime(), "");
    // Dan follows his line: the line stores 07:30, Dan's own call stays empty.
    EXPECT_EQ(crew.text(dan, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("07:30:00"));
    EXPECT_EQ(
        crew.day.stored<kestrin::ScheduledDepartmentAdditionalCrew>(crew.loaderLine)->callTime(),
        "07:30:00");
    EXPECT_EQ(crew.call(crew.danCall)->callTime(), "");
    EXPECT_EQ(crew.text(cat, CrewRowsModel::CallColumn), "O/C");
    // The label role marks a call that comes from a rule and so isn't typed into the cell. Ben's
    // is one, because he follows his department.
    EXPECT_TRUE(crew.pane.model()
                    ->index(ben, CrewRowsModel::CallColumn)
                    .data(CrewRowsModel::LabelRole)
                    .toBool());

    // The printed sheet's rules are run on the same file without going through the pane, so the
    // two computations check each other. Ben's stored call is empty, so his "6:00A" can only come
    // from the rule of the department, reached through the block passed in.
    const CallTimeRules printed(crew.production(), *crew.host.day);
    const auto camera = crew.day.stored<kestrin::ScheduledDepartment>(crew.cameraBlock);
    EXPECT_EQ(printed.callTimeForScheduledParticipant(*crew.call(crew.annCall), camera.get()),
              "6:45A");
    EXPECT_EQ(printed.callTimeForScheduledParticipant(*crew.call(crew.benCall), camera.get()),
              "6:00A");
    EXPECT_EQ(printed.callTimeForAdditionalCrew(
                  *crew.day.stored<kestrin::ScheduledDepartmentAdditionalCrew>(crew.loaderLine),
                  camera.get()),
              "7:30A");
    EXPECT_EQ(printed.callTimeForScheduledParticipant(
                  *crew.call(crew.catCall),
                  crew.day.stored<kestrin::ScheduledDepartment>(crew.gripBlock).get()),
              "O/C");
}

TEST(CallSheetCrewPane, EditsThroughTheTableReachTheFileAndTheRowsThatFollow) {
    CrewPane crew;
    crew.show();
    CrewRowsModel* model = crew.pane.model();
    const int ann = crew.rowOf(crew.annIn);
    const int ben = crew.rowOf(crew.benIn);
    // Counts the model's complaints about unreadable times, so that the test can require exactly
    // one for one bad text.
    int invalid = 0;
    QObject::connect(model, &CrewRowsModel::invalidTime, [&] { ++invalid; });

    // The department's own rule: crew call plus 30 on the block; Ben follows it at once.
    ASSERT_TRUE(model->setData(model->index(0, CrewRowsModel::CallTypeColumn), 2, Qt::EditRole));
    ASSERT_TRUE(model->setData(model->index(0, CrewRowsModel::MinutesColumn), "30", Qt::EditRole));
    EXPECT_EQ(crew.text(ben, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("07:30:00"));
    EXPECT_EQ(crew.call(crew.benCall)->callTime(), "07:30:00");

    // Ann's own time, typed in another form; a text that is no time is refused and stays shown
    // as typed, the stored call unchanged.
    ASSERT_TRUE(model->setData(model->index(ann, CrewRowsModel::CallTypeColumn), 4, Qt::EditRole));
    // Read after the change to rule 4, so that the later comparison covers the refused text alone
    // and not what the change of rule may have stored.
    const QString before = crew.call(crew.annCall)->callTime();
    EXPECT_FALSE(
        model->setData(model->index(ann, CrewRowsModel::CallColumn), "soon", Qt::EditRole));
    EXPECT_EQ(invalid, 1);
    EXPECT_EQ(crew.text(ann, CrewRowsModel::CallColumn), "soon");
    test::saveScreenshot(&crew.pane, QStringLiteral("callsheet_panels/crew_pane_typed_call"));
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), before);
    ASSERT_TRUE(
        model->setData(model->index(ann, CrewRowsModel::CallColumn), "05:10", Qt::EditRole));
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), "05:10:00");
    EXPECT_EQ(crew.text(ann, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("05:10:00"));
    // "Linked to Crew Member" is never chosen from the list.
    EXPECT_FALSE(model->setData(model->index(ann, CrewRowsModel::CallTypeColumn), 6, Qt::EditRole));
    EXPECT_EQ(crew.call(crew.annCall)->callSheetTimeType(), 4);

    // A second time 30 minutes before Ann's call.
    ASSERT_TRUE(
        model->setData(model->index(ann, CrewRowsModel::SecondTimeColumn), "04:40", Qt::EditRole));
    // The second time is kept as a distance from the call, not as a clock time: 04:40 less 05:10
    // is -30. The minutes column shows the same number.
    EXPECT_EQ(crew.call(crew.annCall)->secondTimePlusMinus(), -30);
    EXPECT_EQ(crew.text(ann, CrewRowsModel::SecondMinutesColumn), "-30");
}

// A text typed into a member's own call time that is no time stays in the cell until the member's
// row is shown again after an edit that stores its call (its call type, its colour code, a link,
// its department's call); the cell then shows the call the file holds. Edits after which the row
// is not shown again (the asterisk, the second times, the department's second time and colour
// code) store the call yet keep the typed text.
TEST(CallSheetCrewPane, ATypedCallTimeThatIsNoTimeGivesWayWhenItsRowIsShownAgain) {
    // Each case makes one edit after "soon" was typed over Ann's 05:10. `stored` is what the file
    // must hold then. Back on rule 2 she gets 07:00 - 0:15 = 06:45, since her -15 outlived the own
    // time. Linked to Ben, who stands at 07:30, she gets 07:15 by the same -15.
    const struct {
        const char* edit;
        bool department;  // edited on the department's row, else on Ann's
        int column;       // -1: Ann is dropped on Ben instead
        QVariant value;
        const char* stored;
        const char* shown;  // null: the stored call
    } cases[] = {
        {"crew call plus minutes", false, CrewRowsModel::CallTypeColumn, 2, "06:45:00", nullptr},
        // On call hides the call time; the stored one stays.
        {"on call", false, CrewRowsModel::CallTypeColumn, 1, "05:10:00", ""},
        {"colour code", false, CrewRowsModel::ColorCodeColumn, 1, "05:10:00", nullptr},
        {"department minutes", true, CrewRowsModel::MinutesColumn, QStringLiteral("45"), "05:10:00",
         nullptr},
        {"linked to Ben", false, -1, {}, "07:15:00", nullptr},
        {"asterisk", false, CrewRowsModel::AsteriskColumn, QStringLiteral("*"), "05:10:00", "soon"},
        {"second minutes", false, CrewRowsModel::SecondMinutesColumn, QStringLiteral("20"),
         "05:10:00", "soon"},
        {"second time", false, CrewRowsModel::SecondTimeColumn, QStringLiteral("05:40"), "05:10:00",
         "soon"},
        {"department second minutes", true, CrewRowsModel::SecondMinutesColumn,
         QStringLiteral("45"), "05:10:00", "soon"},
        {"department colour code", true, CrewRowsModel::ColorCodeColumn, 1, "05:10:00", "soon"},
    };
    // Every case builds its own file and pane, because each edit changes stored calls and would
    // otherwise alter the next case's starting point.
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.edit);
        CrewPane crew;
        crew.addEarlyColorCode();
        crew.show();
        CrewRowsModel* model = crew.pane.model();
        const int ann = crew.rowOf(crew.annIn);
        const int ben = crew.rowOf(crew.benIn);
        // Ben follows his department at crew call plus 30.
        ASSERT_TRUE(
            model->setData(model->index(0, CrewRowsModel::CallTypeColumn), 2, Qt::EditRole));
        ASSERT_TRUE(
            model->setData(model->index(0, CrewRowsModel::MinutesColumn), "30", Qt::EditRole));
        ASSERT_NO_FATAL_FAILURE(crew.typeSoonIntoAnnsOwnCall());
        if (edit.column >= 0) {
            ASSERT_TRUE(model->setData(model->index(edit.department ? 0 : ann, edit.column),
                                       edit.value, Qt::EditRole));
        } else {
            // mimeData() hands the object to its caller, so the smart pointer frees it at the end
            // of the block.
            const std::unique_ptr<QMimeData> annDrag(model->mimeData({model->index(ann, 0)}));
            // Row and column -1 with a valid parent is Qt's way of saying that the drop landed on
            // the item itself, not between rows. The dragged member follows the one dropped on, so
            // here Ann follows Ben.
            ASSERT_TRUE(model->dropMimeData(annDrag.get(), Qt::CopyAction, -1, -1,
                                            model->index(ben, CrewRowsModel::NameColumn)));
        }
        EXPECT_EQ(crew.call(crew.annCall)->callTime(), edit.stored);
        // A null `shown` means the cell must agree with the file. An empty string is a real
        // expectation, the blank cell of someone on call, so the two must not be merged.
        EXPECT_EQ(crew.text(ann, CrewRowsModel::CallColumn),
                  edit.shown ? QString::fromLatin1(edit.shown)
                             : CallSheetTimeField::shownTime(edit.stored));
        // Two cases edit the call type column; the value keeps the picture to the one that goes
        // back to the crew call.
        if (edit.column == CrewRowsModel::CallTypeColumn && edit.value == 2) {
            test::saveScreenshot(&crew.pane,
                                 QStringLiteral("callsheet_panels/crew_pane_typed_call_given_way"));
        } else if (edit.column == CrewRowsModel::AsteriskColumn) {
            // Shows that the edit did reach the file, so the kept "soon" isn't just the result of
            // an edit that was turned down.
            EXPECT_EQ(crew.call(crew.annCall)->asterisk(), "*");
            test::saveScreenshot(&crew.pane,
                                 QStringLiteral("callsheet_panels/crew_pane_typed_call_kept"));
        }
    }
}

TEST(CallSheetCrewPane, TheTimeAlertStandsBesideTheCellTypedInto) {
    CrewPane crew;
    // Inserted before show(), so the first reading of the file already lists the line and the row
    // lookup below finds it.
    const QString annCar = crew.addTransportation(crew.annIn, "PU - Ann Archer");
    crew.show();
    // The cells need real positions, because the alert's place is compared with the cell's
    // rectangle on the screen.
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const struct {
        int row;
        int column;
    } cells[] = {
        {crew.rowOf(crew.annIn), CrewRowsModel::SecondTimeColumn},
        {crew.pane.rows()->rowOfNoteOrTransportation(annCar), CrewRowsModel::CallColumn},
    };
    QTableView* view = crew.pane.tvParticipants();
    // The same pane is used for both cells, so the second round fails if the alert stays beside
    // the first one. The row numbers can be taken up front because a refused text adds and removes
    // no rows.
    for (const auto& at : cells) {
        const QModelIndex cell = crew.pane.model()->index(at.row, at.column);
        ASSERT_TRUE(cell.flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(crew.pane.model()->setData(cell, QStringLiteral("xx"), Qt::EditRole));
        ASSERT_TRUE(crew.pane.popover());
        const QRect rect = view->visualRect(cell);
        // visualRect() is relative to the viewport and the alert's anchor is in screen
        // coordinates, so the corner is mapped while the size stays as it is.
        EXPECT_EQ(crew.pane.popover()->anchorRect(),
                  QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
    }
}

TEST(CallSheetCrewPane, AMemberDroppedOnAnotherFollowsTheirCallAndNamesThem) {
    CrewPane crew;
    crew.show();
    CrewRowsModel* model = crew.pane.model();
    const QModelIndex onAnn = model->index(crew.rowOf(crew.annIn), CrewRowsModel::NameColumn);
    // The caller owns what mimeData() returns; both drags are deleted at the end of the test.
    const auto benDrag = model->mimeData({model->index(crew.rowOf(crew.benIn), 0)});
    ASSERT_TRUE(benDrag);
    // The dragged text names the record type, the assignment, the day and the call, in that order.
    // A change to this format affects whatever reads a member drag.
    EXPECT_EQ(benDrag->text(), QStringLiteral("ScheduledDepartmentParticipant:%1:%2:%3")
                                   .arg(crew.benIn, crew.day.day, crew.benCall));
    const auto annDrag = model->mimeData({onAnn});
    // Ann dropped on her own row is refused, since she can't follow herself.
    EXPECT_FALSE(model->canDropMimeData(annDrag, Qt::CopyAction, -1, -1, onAnn));
    // Text that names no member passes this check, so a true answer doesn't by itself show that
    // the drop would link anyone.
    EXPECT_TRUE(
        model->canDropMimeData(CrewPane::dragged("hello").get(), Qt::CopyAction, -1, -1, onAnn));
    ASSERT_TRUE(model->dropMimeData(benDrag, Qt::CopyAction, -1, -1, onAnn));
    const int ben = crew.rowOf(crew.benIn);
    // For a linked member the call type cell shows whom they follow instead of a rule's name. The
    // call is Ann's 06:45 unchanged, because Ben has no minutes of his own to add.
    EXPECT_EQ(crew.text(ben, CrewRowsModel::CallTypeColumn), "Ann Archer");
    EXPECT_EQ(crew.text(ben, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("06:45:00"));
    EXPECT_EQ(crew.call(crew.benCall)->callTime(), "06:45:00");
    // The link back to Ben would close a cycle.
    EXPECT_FALSE(model->canDropMimeData(annDrag, Qt::CopyAction, -1, -1,
                                        model->index(ben, CrewRowsModel::NameColumn)));
    delete benDrag;
    delete annDrag;
}

TEST(CallSheetCrewPane, WithoutRightsTheCallFieldsStayLockedAfterEveryChange) {
    CrewPane crew;
    crew.show();
    // Another user, who owns no unit's schedule.
    crew.production().setCurrentUser(insertRow<kestrin::Participant>(
        crew.production(), [](kestrin::Participant& person) { person.setFirstName("Guest"); }));
    crew.pane.refreshParticipants();
    CrewRowsModel* model = crew.pane.model();
    // True only when all three call fields refuse editing and the colour code and asterisk still
    // accept it. A row locked completely would therefore fail as well: the missing right concerns
    // the call, not everything about the member.
    const auto locked = [&](int row) {
        for (int column : {CrewRowsModel::CallTypeColumn, CrewRowsModel::MinutesColumn,
                           CrewRowsModel::CallColumn}) {
            if (model->flags(model->index(row, column)) & Qt::ItemIsEditable) {
                return false;
            }
        }
        return (model->flags(model->index(row, CrewRowsModel::ColorCodeColumn)) &
                Qt::ItemIsEditable) &&
               (model->flags(model->index(row, CrewRowsModel::AsteriskColumn)) &
                Qt::ItemIsEditable);
    };
    const int ann = crew.rowOf(crew.annIn);
    EXPECT_TRUE(locked(ann));
    EXPECT_FALSE(model->flags(model->index(0, CrewRowsModel::CallTypeColumn)) & Qt::ItemIsEditable);
    // Dropping a member on another changes a call too, so without the right the row doesn't even
    // yield a drag.
    EXPECT_FALSE(model->mimeData({model->index(ann, 0)}));
    // A change the window stores (the day's crew call moves) redisplays the rows: still locked.
    crew.day.setCalls("08:00:00", "09:00:00");
    // Storing the new calls is what reaches the pane here; the test doesn't refresh it. Ann's rule
    // gives 08:00 - 0:15 = 07:45. The point is that this redisplay must not bring the editable
    // call fields back.
    ASSERT_EQ(kestrin::storeCrewCallsOfDay(crew.production(), crew.day.day),
              kestrin::CrewCallEdit::Stored);
    EXPECT_EQ(crew.text(ann, CrewRowsModel::CallColumn), CallSheetTimeField::shownTime("07:45:00"));
    EXPECT_TRUE(locked(ann));
}

TEST(CallSheetCrewPane, ARemovalThatTakesItsDepartmentLeavesNoRowToAddUnder) {
    CrewPane crew;
    crew.show();
    const int cat = crew.rowOf(crew.catIn);
    // Pressing the button by name runs the pane's handler without needing the row to be visible,
    // so no size is set in this test.
    crew.pane.rowButtonClicked(cat, QLatin1String(CrewRowsModel::kDeleteButton));
    AlertViewController* alert = crew.pane.currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Remove Participant");
    // In this question button 1 is No and button 2 is Yes. The transportation question has them
    // the other way round, so the numbers can't be carried from one to the other.
    alert->alertPanelButtonClicked(1);  // No
    EXPECT_EQ(crew.pane.lblTotalCrew()->text(), "3");
    crew.pane.rowButtonClicked(cat, QLatin1String(CrewRowsModel::kDeleteButton));
    crew.pane.currentAlert()->alertPanelButtonClicked(2);
    // One less than the 3 of before, because Cat was regular crew.
    EXPECT_EQ(crew.pane.lblTotalCrew()->text(), "2");
    // Cat was all of Grip: its block went with him, and so did its row.
    EXPECT_EQ(crew.pane.rows()->rowOfMember(crew.catIn), -1);
    // Starting at row 1 skips Camera, so -1 means that no second department is left.
    EXPECT_EQ(crew.rowOfKind(Kind::Department, 1), -1);
}

TEST(CallSheetCrewPane, ALineMembersDeleteButtonAsksAndRemovesOnlyThem) {
    CrewPane crew;
    crew.show();
    const int dan = crew.rowOf(crew.danIn);
    const QRect cell = crew.pane.tvParticipants()->visualRect(
        crew.pane.model()->index(dan, CrewRowsModel::ButtonsColumn));
    // The first button in the list is also the one drawn furthest right: the point 10 pixels
    // inside the cell's right edge, checked next, must hit the delete button.
    ASSERT_EQ(crew.pane.model()->buttons(dan).first(), CrewRowsModel::kDeleteButton);
    QModelIndex clicked;
    EXPECT_EQ(crew.pane.rowClicks()->buttonAtPoint(QPoint(cell.right() - 10, cell.center().y()),
                                                   &clicked),
              CrewRowsModel::kDeleteButton);
    crew.pane.rowButtonClicked(dan, QLatin1String(CrewRowsModel::kDeleteButton));
    crew.pane.currentAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(crew.pane.rows()->rowOfMember(crew.danIn), -1);
    EXPECT_NE(crew.pane.rows()->rowOfMember(crew.eveIn), -1);
    // Crew filling a line count in neither total; the line still asks for 3.
    EXPECT_EQ(crew.pane.lblTotalCrew()->text(), "3");
    EXPECT_EQ(crew.pane.lblTotalAdditionalCrew()->text(), "3");
}

TEST(CallSheetCrewPane, ALinesDeleteButtonAsksAndDeletesTheLineOnlyOnYes) {
    CrewPane crew;
    crew.show();
    // Deletion sets a flag and leaves the row in the table, so the flag is read directly: 0 after
    // No, 1 after Yes.
    const char* deleted =
        "SELECT DeletedFlag FROM tblScheduledDepartmentAdditionalCrew WHERE "
        "ScheduledDepartmentAdditionalCrewUUID = ?";
    const int line = crew.rowOfKind(Kind::AdditionalCrew);
    crew.pane.rowButtonClicked(line, QLatin1String(CrewRowsModel::kDeleteButton));
    ASSERT_TRUE(crew.pane.currentAlert());
    EXPECT_EQ(crew.pane.currentAlert()->title(), "Delete Additional Crew");
    EXPECT_EQ(crew.pane.currentAlert()->message(),
              "Are you sure you want to delete this additional crew?");
    crew.pane.currentAlert()->alertPanelButtonClicked(1);
    EXPECT_EQ(crew.day.file().queryInteger(deleted, {crew.loaderLine}), 0);
    EXPECT_NE(crew.rowOfKind(Kind::AdditionalCrew), -1);

    // The first answer closed that question, so the button is pressed again for a new one. The
    // line's row is looked up afresh as well.
    crew.pane.rowButtonClicked(crew.rowOfKind(Kind::AdditionalCrew),
                               QLatin1String(CrewRowsModel::kDeleteButton));
    crew.pane.currentAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(crew.day.file().queryInteger(deleted, {crew.loaderLine}), 1);
    EXPECT_EQ(crew.rowOfKind(Kind::AdditionalCrew), -1);
}

TEST(CallSheetCrewPane, ANotesDeleteButtonAsksAndDeletesTheNoteItAskedAbout) {
    CrewPane crew;
    crew.addNotes();
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const QString deleteNote = QLatin1String(CallSheetNoteRowDelegate::kDeleteButton);
    ASSERT_TRUE(crew.clickRowButton(crew.rowOfNote(crew.notes[1]), deleteNote));
    AlertViewController* alert = crew.pane.currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), "deleteNote");
    EXPECT_EQ(alert->title(), "Delete Note");
    EXPECT_EQ(alert->message(), "Are you sure you want to delete this note?");
    EXPECT_EQ(alert->button(1)->text(), "No");
    EXPECT_EQ(alert->button(2)->text(), "Yes");
    // The default is No, so confirming the question without choosing keeps the note.
    EXPECT_EQ(alert->defaultButton(), 1);
    alert->button(1)->click();
    EXPECT_EQ(crew.day.stored<kestrin::Note>(crew.notes[1])->deletedFlagValue(), 0);
    EXPECT_GE(crew.rowOfNote(crew.notes[1]), 0);

    ASSERT_TRUE(crew.clickRowButton(crew.rowOfNote(crew.notes[1]), deleteNote));
    // While the question stands a note lands above: the rows shift, the answer still names note 2.
    crew.day.addNote(crew.cameraBlock, QStringLiteral("Camera note 0"), 0);
    crew.pane.refreshParticipants();
    crew.pane.currentAlert()->button(2)->click();
    EXPECT_NE(crew.day.stored<kestrin::Note>(crew.notes[1])->deletedFlagValue(), 0);
    EXPECT_EQ(crew.day.stored<kestrin::Note>(crew.notes[0])->deletedFlagValue(), 0);
    EXPECT_EQ(crew.day.stored<kestrin::Note>(crew.notes[2])->deletedFlagValue(), 0);
    EXPECT_EQ(crew.rowOfNote(crew.notes[1]), -1);
    EXPECT_GE(crew.rowOfNote(crew.notes[2]), 0);

    // Without the right to manage the call sheet a note shows no delete button.
    crew.host.mayManage = false;
    crew.pane.refreshParticipants();
    EXPECT_FALSE(crew.clickRowButton(crew.rowOfNote(crew.notes[2]), deleteNote));
}

TEST(CallSheetCrewPane, ADepartmentsNewNoteIsWrittenAtSaveAndListedUnderIt) {
    CrewPane crew;
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const int camera = crew.rowOfKind(Kind::Department, 0);
    ASSERT_GE(camera, 0);
    ASSERT_TRUE(crew.clickRowButton(camera, QLatin1String(CrewRowsModel::kAddNoteButton)));
    CallSheetNoteViewController* editor = nullptr;
    // The editor is looked for among all of the application's widgets, so the test doesn't depend
    // on which window or popover holds it.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<CallSheetNoteViewController*>(widget)) {
            editor = found;
        }
    }
    ASSERT_TRUE(editor);
    editor->txtNote()->setPlainText(QStringLiteral("Parking at the mill gate"));
    editor->cmdSave()->click();
    // Asking for the text with the deleted flag at 0 finds the key of the note written at save,
    // which the test had no way to know before.
    const QString key = crew.day.file().queryText(
        "SELECT NoteUUID FROM tblNote WHERE Note = 'Parking at the mill gate' AND DeletedFlag = 0");
    ASSERT_FALSE(key.isEmpty());
    // The note hangs on the day's block and not on the department record, so it belongs to this
    // day alone.
    EXPECT_EQ(crew.day.file().queryText(
                  "SELECT EntityUUID FROM tblNote WHERE Note = 'Parking at the mill gate'"),
              crew.cameraBlock);
    // Black on white within a black border.
    EXPECT_EQ(crew.day.file().queryText("SELECT BorderColor || '/' || TextColor || '/' || "
                                        "BackgroundColor FROM tblNote WHERE NoteUUID = ?",
                                        {key}),
              QStringLiteral("0|0|0|255/0|0|0|255/255|255|255|255"));
    EXPECT_GT(crew.rowOfNote(key), camera);
}

TEST(CallSheetCrewPane, ATransportDeleteButtonAsksAndDeletesTheLineItAskedAbout) {
    CrewPane crew;
    const QString annCar = crew.addTransportation(crew.annIn, "PU - Ann Archer");
    const QString benCar = crew.addTransportation(crew.benIn, "PU - Ben Baker");
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const QString deleteButton = QLatin1String(CrewRowsModel::kDeleteButton);
    const int annCarRow = crew.pane.rows()->rowOfNoteOrTransportation(annCar);
    // A member's transport line comes directly below the member's own row.
    ASSERT_EQ(annCarRow, crew.rowOf(crew.annIn) + 1);
    ASSERT_TRUE(crew.clickRowButton(annCarRow, deleteButton));
    AlertViewController* alert = crew.pane.currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), "deleteScheduledTransportation");
    EXPECT_EQ(alert->title(), "Delete Transportation");
    EXPECT_EQ(alert->message(), "Are you sure you want to delete this transportation?");
    // Here Yes is button 1 and No is button 2, the reverse of the question about a note.
    EXPECT_EQ(alert->button(1)->text(), "Yes");
    EXPECT_EQ(alert->button(2)->text(), "No");
    // The picture needs the popover around the question; if there is none, the test goes on
    // without one.
    if (QWidget* popover = alert->parentPopover()) {
        const test::Screenshot shot = test::saveScreenshot(
            popover, QStringLiteral("callsheet_panels/crew_pane_delete_transportation.png"));
        EXPECT_TRUE(shot.shows("Delete Transportation"));
    }
    alert->button(2)->click();
    EXPECT_EQ(crew.day.stored<kestrin::ScheduledTransportation>(annCar)->deletedFlagValue(), 0);

    // The row number from before still holds, since answering No changed nothing in the list.
    ASSERT_TRUE(crew.clickRowButton(annCarRow, deleteButton));
    crew.pane.currentAlert()->button(1)->click();
    EXPECT_NE(crew.day.stored<kestrin::ScheduledTransportation>(annCar)->deletedFlagValue(), 0);
    EXPECT_EQ(crew.day.stored<kestrin::ScheduledTransportation>(benCar)->deletedFlagValue(), 0);
    EXPECT_EQ(crew.pane.rows()->rowOfNoteOrTransportation(annCar), -1);
    // Ann stays, without her line.
    ASSERT_GE(crew.rowOf(crew.annIn), 0);
    // The row after Ann is now Ben's. His own transport line is left alone, which shows that the
    // deletion goes by the line and not by the kind of row.
    EXPECT_NE(crew.pane.rows()->at(crew.rowOf(crew.annIn) + 1)->kind, Kind::Transportation);
    EXPECT_GE(crew.pane.rows()->rowOfNoteOrTransportation(benCar), 0);

    // A user who owns no unit's schedule sees no delete button on a transport line.
    crew.production().setCurrentUser(insertRow<kestrin::Participant>(
        crew.production(), [](kestrin::Participant& person) { person.setFirstName("Guest"); }));
    crew.pane.refreshParticipants();
    EXPECT_FALSE(
        crew.clickRowButton(crew.pane.rows()->rowOfNoteOrTransportation(benCar), deleteButton));
}

TEST(CallSheetCrewPane, EveryUserEditsAMembersTransportLineAndATypedNewTypeIsOffered) {
    test::LocaleGuard english("en_US");
    CrewPane crew;
    // A known type must exist before the edits: typing "BUS" has to find it and not create a
    // second one. Its sort order 1 also decides where the type added later goes.
    crew.day.file().execute(
        "INSERT INTO tblTransportationType (TransportationTypeUUID, Title, SortOrder, "
        "DeletedFlag) VALUES ('bus', 'Bus', 1, 0)");
    const QString annCar = crew.addTransportation(crew.annIn, "PU - Ann Archer");
    // Another user, who owns no unit's schedule.
    crew.production().setCurrentUser(insertRow<kestrin::Participant>(
        crew.production(), [](kestrin::Participant& person) { person.setFirstName("Guest"); }));
    crew.show();
    CrewRowsModel* model = crew.pane.model();
    const int line = crew.pane.rows()->rowOfNoteOrTransportation(annCar);
    // Typed and shown text differ on purpose: the type is matched whatever its case and shown by
    // its own title, the time is put in the locale's form, and the name cell puts "Transportation:
    // " before the description.
    const struct {
        int column;
        QString typed;
        QString shown;
    } edits[] = {
        {CrewRowsModel::kTransportationTypeFirstColumn, "BUS", "Bus"},
        {CrewRowsModel::CallColumn, "6:40", CallSheetTimeField::shownTime("06:40:00")},
        {CrewRowsModel::NameColumn, "PU - Ann at home", "Transportation: PU - Ann at home"},
        {CrewRowsModel::kTransportationNotesFirstColumn, "Ring twice", "Ring twice"},
    };
    for (const auto& edit : edits) {
        const QModelIndex cell = model->index(line, edit.column);
        ASSERT_TRUE(cell.flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(model->setData(cell, edit.typed, Qt::EditRole));
        EXPECT_EQ(cell.data().toString(), edit.shown);
    }
    // The file holds the type's key and not its title, the description without the prefix shown in
    // the cell, and the time with a fixed 1970-01-01 before it. The record's time() gives 06:40:00
    // without the date, as checked below.
    EXPECT_EQ(crew.day.file().queryText(
                  "SELECT TransportationTypeUUID || '/' || Time || '/' || Description || '/' || "
                  "Notes FROM tblScheduledTransportation WHERE ScheduledTransportationUUID = ?",
                  {annCar}),
              QStringLiteral("bus/1970-01-01 06:40:00/PU - Ann at home/Ring twice"));
    // A time can't be cleared.
    EXPECT_FALSE(
        model->setData(model->index(line, CrewRowsModel::CallColumn), QString(), Qt::EditRole));
    EXPECT_EQ(crew.day.stored<kestrin::ScheduledTransportation>(annCar)->time(), "06:40:00");

    const QModelIndex type = model->index(line, CrewRowsModel::kTransportationTypeFirstColumn);
    // An unknown type isn't stored at once, so setData() returns false, but the pane asks whether
    // to add it. Only the answer creates the type and gives it to the line.
    EXPECT_FALSE(model->setData(type, QStringLiteral("Minibus"), Qt::EditRole));
    AlertViewController* offer = crew.pane.currentAlert();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->alertName(), QStringLiteral("newType"));
    offer->button(1)->click();
    EXPECT_EQ(type.data().toString(), QStringLiteral("Minibus"));
    // The join shows that the line points to the new type. Its sort order is 2, one after Bus with
    // 1, so new types go to the end of the list.
    EXPECT_EQ(crew.day.file().queryText(
                  "SELECT t.Title || ':' || t.SortOrder FROM tblScheduledTransportation l JOIN "
                  "tblTransportationType t ON t.TransportationTypeUUID = l.TransportationTypeUUID "
                  "WHERE l.ScheduledTransportationUUID = ?",
                  {annCar}),
              QStringLiteral("Minibus:2"));
}

TEST(CallSheetCrewPane, PickUpOnAMembersRowAddsTheirOwnLineUnderThem) {
    CrewPane crew;
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    ASSERT_TRUE(crew.clickRowButton(crew.rowOf(crew.catIn),
                                    QLatin1String(CrewRowsModel::kAddTransportationButton)));
    // Cat is the last row before the click, so a missing line would leave nothing below and give a
    // null pointer. The assertion has to come before the first use.
    const CrewRow* line = crew.pane.rows()->at(crew.rowOf(crew.catIn) + 1);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->kind, Kind::Transportation);
    // The new line's description is made from the member's name, and its entity is the assignment,
    // so it belongs to Cat in Grip on this day.
    EXPECT_EQ(line->transportation->description(), QStringLiteral("PU - Cat Cole"));
    EXPECT_EQ(line->transportation->entityUUID(), crew.catIn);
}

TEST(CallSheetCrewPane, EveryLineOfAMemberShowsUnderThemTheNewestFirst) {
    // Ann, of the regular crew, has a line already; Dan fills the Loader line and has none.
    for (const bool lineMember : {false, true}) {
        SCOPED_TRACE(lineMember);
        CrewPane crew;
        const QString member = lineMember ? crew.danIn : crew.annIn;
        QStringList older;
        if (!lineMember) {
            older << crew.addTransportation(crew.annIn, "PU - Ann Archer");
        }
        crew.show();
        crew.pane.resize(1300, 560);
        crew.pane.show();
        ASSERT_TRUE(crew.clickRowButton(crew.rowOf(member),
                                        QLatin1String(CrewRowsModel::kAddTransportationButton)));
        // The new line's key isn't returned by the button, so it is read from the file. The
        // highest rowid picks the row just inserted, also when Ann's older line is there.
        const QString added = crew.day.file().queryText(
            "SELECT ScheduledTransportationUUID FROM tblScheduledTransportation WHERE EntityUUID "
            "= ? AND DeletedFlag = 0 ORDER BY rowid DESC LIMIT 1",
            {member});
        ASSERT_FALSE(added.isEmpty());
        // Collects the keys of the transport rows directly below the member and stops at the first
        // row of another kind. at() gives null past the last row, which ends the loop at the end
        // of the list.
        const auto linesUnder = [&] {
            QStringList keys;
            for (int row = crew.rowOf(member) + 1;
                 crew.pane.rows()->at(row) &&
                 crew.pane.rows()->at(row)->kind == Kind::Transportation;
                 ++row) {
                keys << crew.pane.rows()->at(row)->transportation->key();
            }
            return keys;
        };
        EXPECT_EQ(linesUnder(), QStringList{added} + older);
        // Read again from the file, the lines keep their places.
        crew.pane.refreshParticipants();
        EXPECT_EQ(linesUnder(), QStringList{added} + older);
    }
}

TEST(CallSheetCrewPane, NotesMoveWithinTheirDepartmentAndKeepTheOrderInTheFile) {
    CrewPane crew;
    crew.addNotes();
    crew.show();
    CrewRowsModel* model = crew.pane.model();
    // A note's drag names the note and the entity it belongs to. The entity is what lets the model
    // refuse a place among someone else's notes.
    const auto noteDrag = [&](const QString& key) {
        return QStringLiteral("CallSheetDepartmentNote:%1:%2").arg(key, crew.cameraBlock);
    };
    const int first = crew.rowOfNote(crew.notes[0]);
    const int grip = crew.rowOfKind(Kind::Department, 1);
    // Its own place, the place below itself, above a crew member or another entity's note.
    EXPECT_FALSE(model->noteMayMoveTo(noteDrag(crew.notes[0]), first));
    EXPECT_FALSE(model->noteMayMoveTo(noteDrag(crew.notes[0]), first + 1));
    EXPECT_FALSE(model->noteMayMoveTo(noteDrag(crew.notes[0]), crew.rowOf(crew.benIn)));
    EXPECT_FALSE(model->noteMayMoveTo(noteDrag(crew.notes[0]), crew.rowOfNote(crew.lineNote)));
    // The end of its notes: above the next department row.
    ASSERT_TRUE(model->dropMimeData(CrewPane::dragged(noteDrag(crew.notes[0])).get(),
                                    Qt::MoveAction, grip, 0, QModelIndex()));
    const auto order = [&] {
        return QList<qint64>{crew.day.stored<kestrin::Note>(crew.notes[0])->sortOrder(),
                             crew.day.stored<kestrin::Note>(crew.notes[1])->sortOrder(),
                             crew.day.stored<kestrin::Note>(crew.notes[2])->sortOrder()};
    };
    // Note 1 moves to third place and the others close up, so 1, 2, 3 becomes 3, 1, 2, listed in
    // the order of the notes' keys and not of their places.
    EXPECT_EQ(order(), QList<qint64>({3, 1, 2}));
    crew.pane.refreshParticipants();
    EXPECT_LT(crew.rowOfNote(crew.notes[1]), crew.rowOfNote(crew.notes[2]));
    EXPECT_LT(crew.rowOfNote(crew.notes[2]), crew.rowOfNote(crew.notes[0]));
    // Past the last row: Grip's place, not Camera's, so Camera's notes are refused; nothing reads
    // past the list.
    const int end = model->rowCount();
    EXPECT_FALSE(model->canDropMimeData(CrewPane::dragged(noteDrag(crew.notes[1])).get(),
                                        Qt::MoveAction, end, 0, QModelIndex()));
    EXPECT_FALSE(model->canDropMimeData(CrewPane::dragged(noteDrag(crew.notes[1])).get(),
                                        Qt::MoveAction, -1, 0, QModelIndex()));
}

TEST(CallSheetCrewPane, ANoteOfTheLastDepartmentMovesToTheEndPastTheLastRow) {
    CrewPane crew;
    const QString first = crew.day.addNote(crew.gripBlock, "Grip one", 1);
    const QString second = crew.day.addNote(crew.gripBlock, "Grip two", 2);
    crew.show();
    CrewRowsModel* model = crew.pane.model();
    const QString text = QStringLiteral("CallSheetDepartmentNote:%1:%2").arg(first, crew.gripBlock);
    // Row -1 means past the last row. Grip is the last department, so its own note is accepted
    // there, while a note of Camera's is not.
    ASSERT_TRUE(
        model->dropMimeData(CrewPane::dragged(text).get(), Qt::MoveAction, -1, 0, QModelIndex()));
    // The second note closes up to 1 and the moved one takes 2; with no rows after Grip's notes,
    // it ends up as the last row of the list.
    EXPECT_EQ(crew.day.stored<kestrin::Note>(second)->sortOrder(), 1);
    EXPECT_EQ(crew.day.stored<kestrin::Note>(first)->sortOrder(), 2);
    EXPECT_EQ(crew.rowOfNote(first), model->rowCount() - 1);
}

TEST(CallSheetCrewPane, TheDepartmentTimesEditorFillsItsCrewAndRefusesAnUnreadableTime) {
    CrewPane crew;
    {
        // Ann gets a time in before the editor opens, so the test can show that filling in a
        // department leaves a time already entered alone.
        auto ann = crew.call(crew.annCall);
        ASSERT_TRUE(ann->setTimeIn("06:00:00"));
        ASSERT_TRUE(ann->save());
    }
    crew.show();
    crew.pane.rowButtonClicked(0, QLatin1String(CrewRowsModel::kSetTimesButton));
    // The department's times use the same segue and the same editor as a member's; the editor's
    // mode tells them apart.
    ASSERT_EQ(crew.host.segues, QStringList({"editParticipant"}));
    auto* editor =
        crew.host.callSheetWidget()->window()->findChild<CallSheetParticipantViewController*>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isDepartmentMode());
    EXPECT_EQ(editor->lblTitle()->text(), "Set Times for Camera");
    // isVisibleTo() asks whether the field itself was hidden within the editor, whatever the state
    // of the windows above it.
    EXPECT_FALSE(editor->tfLeaveTime()->isVisibleTo(editor));
    editor->timeField(CallSheetParticipantViewController::TimeIn)->setText("6:30 AM");
    // One unreadable time holds back the whole form: the readable 6:30 isn't stored either, which
    // Ben's empty time in shows below.
    editor->timeField(CallSheetParticipantViewController::TimeOut)->setText("later");
    editor->cmdDone()->click();
    EXPECT_TRUE(editor->popover());
    EXPECT_EQ(crew.call(crew.benCall)->timeIn(), "");
    // An empty field is accepted where "later" wasn't, and it writes no time: Ben's time out is
    // still empty at the end.
    editor->timeField(CallSheetParticipantViewController::TimeOut)->clear();
    editor->cmbMealPenalties()->setCurrentIndex(0);
    editor->cmdDone()->click();
    EXPECT_EQ(crew.call(crew.benCall)->timeIn(), "06:30:00");
    EXPECT_EQ(crew.call(crew.annCall)->timeIn(), "06:00:00");
    // Dan fills the Loader line and still gets the department's time, so the editor covers the
    // line's crew as well as the regular crew.
    EXPECT_EQ(crew.call(crew.danCall)->timeIn(), "06:30:00");
    EXPECT_EQ(crew.call(crew.benCall)->timeOut(), "");
}

TEST(CallSheetCrewPane, TimesTheFileRefusesKeepTheEditorOpenAndAreTold) {
    CrewPane crew;
    crew.show();
    // The trigger makes the database itself turn down each update of a call record. The time typed
    // is valid, so what is tested is a failed save and not a failed reading of the field.
    crew.day.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblScheduledParticipant BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    crew.pane.rowButtonClicked(0, QLatin1String(CrewRowsModel::kSetTimesButton));
    // QPointer becomes null if the editor is deleted, so the assertion after the click can tell a
    // closed editor from one that stayed open without touching freed memory.
    QPointer<CallSheetParticipantViewController> editor =
        crew.host.callSheetWidget()->window()->findChild<CallSheetParticipantViewController*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isVisible());
    editor->timeField(CallSheetParticipantViewController::TimeIn)->setText("6:30 AM");
    editor->cmdDone()->click();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->popover());
    EXPECT_EQ(crew.call(crew.benCall)->timeIn(), "");
}

TEST(CallSheetCrewPane, TheDepartmentCallSheetGivesEveryoneUnderTheDepartmentItsAnswer) {
    CrewPane crew;
    // Ann starts with her own time, so that the sheet's answer is shown to replace a member's own
    // rule and not just reach those who follow the department.
    ASSERT_EQ(kestrin::setCrewCallType(crew.production(),
                                       {kestrin::CrewCallKey::Kind::Member, crew.annIn},
                                       kestrin::kCrewCallOwnTime),
              kestrin::CrewCallEdit::Stored);
    // The first time through the row's button as a user clicks it, then by its name.
    bool clicked = false;
    const auto openSheet = [&crew, &clicked]() -> CallSheetSetCallTimeViewController* {
        const QString name = QLatin1String(CrewRowsModel::kSetCallButton);
        if (clicked) {
            crew.pane.rowButtonClicked(0, name);
        } else if (!crew.clickRowButton(0, name)) {
            return nullptr;
        }
        clicked = true;
        // A sheet closed earlier may still be a child of the window, so the visible one is taken
        // and not the first one found.
        for (auto* sheet : crew.host.callSheetWidget()
                               ->window()
                               ->findChildren<CallSheetSetCallTimeViewController*>()) {
            if (sheet->isVisible()) {
                return sheet;
            }
        }
        return nullptr;
    };
    // Remembered so the test can show that Camera's answer leaves Grip's crew as it was.
    const qint64 catOwnCall = crew.call(crew.catCall)->ownCallFlag();
    crew.host.mayManage = false;
    crew.show();
    crew.pane.resize(1300, 400);
    crew.pane.show();
    EXPECT_FALSE(crew.clickRowButton(0, QLatin1String(CrewRowsModel::kSetCallButton)));
    crew.host.mayManage = true;
    crew.pane.refreshParticipants();
    QPointer<CallSheetSetCallTimeViewController> sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(crew.host.segues, QStringList({"setDepartmentCallTime"}));
    EXPECT_EQ(sheet->lblTitle()->text(), "Camera");
    EXPECT_TRUE(sheet->ownCall());  // the block holds no call of its own

    // The picker wrote 06:15 into the field.
    sheet->ownCallChanged(false);
    sheet->tfTime()->setText(CallSheetTimeField::shownTime(QStringLiteral("06:15:00")));
    // Setting the text isn't enough; this call tells the sheet that a time was picked for the
    // field, as the picker would.
    sheet->selectTimeViewSelectedTimeForTextField(nullptr, sheet->tfTime());
    sheet->setTime();
    // The sheet may be deleted on closing or only hidden. Either will do, and the null test comes
    // first so a deleted sheet isn't asked anything.
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    for (const QString& key : {crew.annCall, crew.benCall, crew.danCall}) {
        EXPECT_EQ(crew.call(key)->ownCallFlag(), 0);
    }
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), "06:15:00");
    EXPECT_EQ(crew.text(crew.rowOf(crew.annIn), CrewRowsModel::CallColumn),
              CallSheetTimeField::shownTime(QStringLiteral("06:15:00")));
    EXPECT_EQ(crew.call(crew.catCall)->ownCallFlag(), catOwnCall);  // Grip's

    // Own call; then a cancelled sheet that changes nobody.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    // Nothing is picked this time, and the result is an own call: the 06:15 stored before is
    // emptied and the flag goes to 1.
    sheet->setTime();
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), "");
    EXPECT_EQ(crew.call(crew.annCall)->ownCallFlag(), 1);
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    // A time is picked exactly as before, so that cancelling has something to drop; Ann's flag and
    // empty call must survive it.
    sheet->ownCallChanged(false);
    sheet->tfTime()->setText(CallSheetTimeField::shownTime(QStringLiteral("05:00:00")));
    sheet->selectTimeViewSelectedTimeForTextField(nullptr, sheet->tfTime());
    sheet->cancel();
    EXPECT_EQ(crew.call(crew.annCall)->ownCallFlag(), 1);
    EXPECT_EQ(crew.call(crew.annCall)->callTime(), "");
}

TEST(CallSheetCrewPane, ADoubleClickOpensAMembersTimesForManagersOnly) {
    CrewPane crew;
    crew.host.mayManage = false;
    crew.show();
    const int ann = crew.rowOf(crew.annIn);
    // Calls the pane's method for opening a member's times directly, so the test is about the
    // right and not about mouse events. A refused call leaves no segue behind.
    crew.pane.editCallSheetParticipant(ann);
    EXPECT_TRUE(crew.host.segues.isEmpty());
    crew.host.mayManage = true;
    crew.pane.refreshParticipants();
    crew.pane.editCallSheetParticipant(ann);
    ASSERT_EQ(crew.host.segues, QStringList({"editParticipant"}));
    auto* editor =
        crew.host.callSheetWidget()->window()->findChild<CallSheetParticipantViewController*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblTitle()->text(), "Ann Archer");
    editor->timeField(CallSheetParticipantViewController::DinnerIn)->setText("8:15 PM");
    editor->tfNotes()->setText("Wrapped late");
    editor->cmdDone()->click();
    // The typed "8:15 PM" is stored in 24-hour form, and it goes to the dinner field and not to
    // the plain time in.
    EXPECT_EQ(crew.call(crew.annCall)->timeInDinner(), "20:15:00");
    EXPECT_EQ(crew.call(crew.annCall)->notes(), "Wrapped late");
}

TEST(CallSheetCrewPane, CrewPickedForALineAppearAndANewLineOpensItsEditor) {
    CrewPane crew;
    crew.show();
    // The window's picker put Fay under the Loader line.
    const QString fayCall = crew.day.addCall(crew.day.addParticipant("Fay", "Finch"), 10);
    // Fay gets the Loader title and the `true` of a line's crew, which is all that ties her to the
    // line; no line key is stored with her here.
    const QString fayIn = crew.day.assign(crew.cameraBlock, fayCall, crew.loader, true);
    // The pane is made too low to show all the rows. Fay's row can then be in view only if the
    // refresh brings it there.
    crew.pane.resize(900, 140);
    crew.pane.show();
    crew.pane.refreshParticipantsForScheduledDepartmentParticipant(fayIn);
    const int fay = crew.rowOf(fayIn);
    ASSERT_GE(fay, 0);
    EXPECT_EQ(crew.pane.rows()->at(fay)->line->key(), crew.loaderLine);
    EXPECT_TRUE(crew.pane.tvParticipants()->viewport()->rect().intersects(
        crew.pane.tvParticipants()->visualRect(crew.pane.model()->index(fay, 0))));

    crew.pane.rowButtonClicked(0, QLatin1String(CrewRowsModel::kAddCrewButton));
    auto* sheet = crew.host.callSheetWidget()->window()->findChild<AddEditAdditionalCrewSheet*>();
    ASSERT_TRUE(sheet);
    const auto& line = sheet->form().records().scheduledDepartmentAdditionalCrew;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->scheduledDepartmentUUID(), crew.cameraBlock);
    EXPECT_EQ(line->source(), kestrin::kSourceByHand);
    // An empty key means the new line isn't in the file yet. Cancelling the sheet below therefore
    // has no stored line to undo.
    EXPECT_TRUE(line->key().isEmpty());
    sheet->cancel();
}

TEST(CallSheetCrewPane, ALinesEditButtonOpensItsEditorAndTheSavedNumberShowsAtOnce) {
    CrewPane crew;
    {
        // The editor lists the titles of the line's department.
        const auto loader = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
            crew.production(), crew.loader);
        ASSERT_TRUE(loader->setDepartmentUUID(crew.camera));
        ASSERT_TRUE(loader->save());
    }
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const int line = crew.rowOfKind(Kind::AdditionalCrew);
    ASSERT_TRUE(crew.clickRowButton(line, QLatin1String(CrewRowsModel::kEditButton)));
    auto* sheet = crew.host.callSheetWidget()->window()->findChild<AddEditAdditionalCrewSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->form().records().scheduledDepartmentAdditionalCrew->key(), crew.loaderLine);
    EXPECT_EQ(sheet->cmbTitle()->currentText(), "Loader");
    EXPECT_EQ(sheet->tfNeeded()->text(), "3");
    // Selecting the text makes the typed 5 replace the 3 instead of joining it.
    sheet->tfNeeded()->selectAll();
    QTest::keyClicks(sheet->tfNeeded(), "5");
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (button->text() == "Save") {
            button->click();
            break;
        }
    }
    EXPECT_EQ(
        crew.day.stored<kestrin::ScheduledDepartmentAdditionalCrew>(crew.loaderLine)->quantity(),
        5);
    // The line's row, the total and the department's title all count from the number needed, so
    // all three must change with the one save.
    EXPECT_EQ(crew.text(crew.rowOfKind(Kind::AdditionalCrew), CrewRowsModel::NameColumn),
              "Loader  5");
    EXPECT_EQ(crew.pane.lblTotalAdditionalCrew()->text(), "5");
    EXPECT_EQ(crew.text(0, CrewRowsModel::NameColumn), "Camera (2 + 5 A.C.)");
}

TEST(CallSheetCrewPane, WithoutTheRightToManageALinesAndANotesEditButtonsStillOpenTheirEditors) {
    CrewPane crew;
    crew.addNotes();
    crew.host.mayManage = false;
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const QModelIndex note = crew.pane.model()->index(crew.rowOfNote(crew.notes[0]), 0);
    // Editing and deleting a note are separate rights: without the right to manage, the note keeps
    // its edit button and loses its delete button.
    EXPECT_TRUE(note.data(CallSheetNoteRowDelegate::EditableRole).toBool());
    EXPECT_FALSE(note.data(CallSheetNoteRowDelegate::DeletableRole).toBool());
    QWidget* window = crew.host.callSheetWidget()->window();
    ASSERT_TRUE(
        crew.clickRowButton(note.row(), QLatin1String(CallSheetNoteRowDelegate::kEditButton)));
    auto* editor = window->findChild<CallSheetNoteViewController*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->note()->key(), crew.notes[0]);
    editor->cancel();
    ASSERT_TRUE(crew.clickRowButton(crew.rowOfKind(Kind::AdditionalCrew),
                                    QLatin1String(CrewRowsModel::kEditButton)));
    EXPECT_TRUE(window->findChild<AddEditAdditionalCrewSheet*>());
    // A double-click still opens nothing.
    crew.pane.editCallSheetParticipant(note.row());
    EXPECT_TRUE(crew.host.segues.isEmpty());
}

TEST(CallSheetCrewPane, CrewWhoShareDataAndTheirDepartmentCanBeNotified) {
    CrewPane crew;
    {
        // Data sharing is set on the person's record, which is reached through the call; the call
        // record itself has no part in it.
        auto ann =
            crew.day.stored<kestrin::Participant>(crew.call(crew.annCall)->participantUUID());
        ASSERT_TRUE(ann->setDataSharingStatus(3));
        ASSERT_TRUE(ann->save());
    }
    crew.show();
    const QString notify = QLatin1String(CrewRowsModel::kNotifyButton);
    EXPECT_TRUE(crew.pane.model()->buttons(crew.rowOf(crew.annIn)).contains(notify));
    EXPECT_FALSE(crew.pane.model()->buttons(crew.rowOf(crew.benIn)).contains(notify));
    // One member who shares is enough for the department's own row to offer the button. Grip,
    // where nobody shares, doesn't have it.
    EXPECT_TRUE(crew.pane.model()->buttons(0).contains(notify));
    EXPECT_FALSE(crew.pane.model()->buttons(crew.rowOfKind(Kind::Department, 1)).contains(notify));
}

TEST(CallSheetCrewPane, AMembersRowShowsTheirHeadShotAndForgetsOneWhoseAttachmentWent) {
    CrewPane crew;
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::darkGreen);
    QByteArray png;
    {
        // The buffer writes into `png`. The braces end its life before the bytes are used for the
        // thumbnail.
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(face.save(&buffer, "PNG"));
    }
    const auto photo = insertRow<kestrin::Attachment>(crew.production(),
                                                      [](auto& row) { row.setDescription("Ann"); });
    ASSERT_TRUE(kestrin::saveThumbnail(*photo, png));
    const auto setHeadShot = [&](const QString& call, const QString& attachmentUUID) {
        auto person = crew.day.stored<kestrin::Participant>(crew.call(call)->participantUUID());
        ASSERT_TRUE(person->setHeadShotAttachmentUUID(attachmentUUID));
        ASSERT_TRUE(person->save());
    };
    setHeadShot(crew.annCall, photo->key());
    // No attachment has this key, so Ben's reference leads nowhere.
    setHeadShot(crew.benCall, QStringLiteral("gone"));
    crew.show();
    const auto photoOf = [&](const QString& assignment) {
        return crew.pane.model()
            ->index(crew.rowOf(assignment), CrewRowsModel::NameColumn)
            .data(CrewRowsModel::PhotoRole)
            .value<QImage>();
    };
    // The image is one plain colour and PNG loses nothing, so a pixel near the middle can be
    // compared exactly.
    EXPECT_EQ(photoOf(crew.annIn).pixelColor(4, 4), QColor(Qt::darkGreen));
    // No photo, or one whose attachment went: the generic user image.
    EXPECT_TRUE(photoOf(crew.benIn).isNull());
    EXPECT_TRUE(photoOf(crew.catIn).isNull());
    // Showing Ben's row also emptied the dead reference in the file, so it isn't looked for again
    // the next time.
    EXPECT_EQ(crew.day.file().queryText(
                  "SELECT HeadShotAttachmentUUID FROM tblParticipant WHERE ParticipantUUID = ?",
                  {crew.call(crew.benCall)->participantUUID()}),
              QString());
}

TEST(CallSheetCrewPane, ALinesAddCrewButtonSaysAddCrewAndADepartmentsSaysNothing) {
    CrewPane crew;
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    // Finds the button by the same scan as clickRowButton() but asks for its tool tip. The text
    // "no button" keeps a missing button apart from one with an empty tool tip; otherwise the
    // check on the department's row would pass without any button there.
    const auto toolTipOf = [&](int row, const QString& name) {
        QTableView* view = crew.pane.tvParticipants();
        const QRect rect = view->visualRect(crew.pane.model()->index(row, 0))
                               .united(view->visualRect(
                                   crew.pane.model()->index(row, CrewRowsModel::ButtonsColumn)));
        for (int x = rect.right(); x > rect.left(); x -= 2) {
            const QPoint point(x, rect.center().y());
            QModelIndex at;
            if (crew.pane.rowClicks()->buttonAtPoint(point, &at) == name && at.row() == row) {
                return crew.pane.rowClicks()->toolTipAtPoint(point);
            }
        }
        return QStringLiteral("no button");
    };
    const QString addCrew = QLatin1String(CrewRowsModel::kAddCrewButton);
    EXPECT_EQ(toolTipOf(crew.rowOfKind(Kind::AdditionalCrew), addCrew), "Add crew");
    EXPECT_EQ(toolTipOf(0, addCrew), QString());
}

TEST(CallSheetCrewPane, AMembersOwnCallTimeIsPickedInTheCallCellAndStored) {
    CrewPane crew;
    crew.show();
    crew.pane.resize(1300, 560);
    crew.pane.show();
    const int ben = crew.rowOf(crew.benIn);
    const QModelIndex benCall = crew.pane.model()->index(ben, CrewRowsModel::CallColumn);
    // Measured once and used for both checks. Changing the rule alters what the cell holds, not
    // where it stands.
    const QRect cell = crew.pane.tvParticipants()->visualRect(benCall);
    // A computed call is a label: no picker.
    EXPECT_FALSE(CrewRowDelegate::callTimePickerRect(benCall, cell).isValid());
    ASSERT_TRUE(crew.pane.model()->setData(
        crew.pane.model()->index(ben, CrewRowsModel::CallTypeColumn), 4, Qt::EditRole));
    const QModelIndex ownCall =
        crew.pane.model()->index(crew.rowOf(crew.benIn), CrewRowsModel::CallColumn);
    const QRect picker = CrewRowDelegate::callTimePickerRect(ownCall, cell);
    ASSERT_TRUE(picker.isValid());
    test::saveScreenshot(&crew.pane,
                         QStringLiteral("callsheet_panels/crew_pane_own_call_time.png"));
    // The hit test must report the picker at the place where the delegate draws it, since the two
    // have to agree for a click to work.
    EXPECT_EQ(crew.pane.rowClicks()->buttonAtPoint(picker.center()),
              CrewRowsModel::kSelectCallTimeButton);

    crew.pane.rowButtonClicked(ownCall.row(), QLatin1String(CrewRowsModel::kSelectCallTimeButton));
    ASSERT_TRUE(crew.pane.popover());
    test::saveScreenshot(crew.pane.popover(),
                         QStringLiteral("callsheet_panels/crew_pane_call_time_picker.png"));
    // The time editor is looked for inside the popover, so one opened elsewhere in the window
    // can't be taken for it.
    auto* time = crew.pane.popover()->findChild<SelectTimeViewController*>();
    ASSERT_TRUE(time);
    time->tfTime()->setText(QStringLiteral("7:45 AM"));
    time->save();
    // The picker's popover closes; the time is stored as a typed one.
    EXPECT_TRUE(!crew.pane.popover() || !crew.pane.popover()->isVisible());
    EXPECT_EQ(crew.call(crew.benCall)->callTime(), "07:45:00");
    EXPECT_EQ(crew.text(crew.rowOf(crew.benIn), CrewRowsModel::CallColumn), "7:45 AM");
}

TEST(CallSheetCrewPane, AColourCodeAddedWhileThePaneIsShownIsOfferedByTheRowsColourList) {
    CrewPane crew;
    crew.show();
    insertRow<kestrin::CallSheetCrewColorCode>(crew.production(),
                                               [](kestrin::CallSheetCrewColorCode& row) {
                                                   row.setTitle("Early");
                                                   row.setFillColor("255|255|0|255");
                                                   row.setTextColor("0|0|0|255");
                                                   row.setSortOrder(1);
                                               });
    QTableView* table = crew.pane.tvParticipants();
    const QModelIndex colour =
        crew.pane.model()->index(crew.rowOf(crew.annIn), CrewRowsModel::ColorCodeColumn);
    // The colour list is filled when the cell's editor opens, not when the pane is first shown, so
    // the code inserted after show() has to be in it.
    table->edit(colour);
    auto* box = table->findChild<QComboBox*>(QStringLiteral("cmbColorCode"));
    ASSERT_TRUE(box);
    // The file has a single code, so the other entry, at position 0, isn't a colour code. That is
    // why "Early" is at 1.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "Early");
    box->setCurrentIndex(1);
    // The delegate is told directly to store the choice, so the test doesn't depend on focus
    // changes to commit the editor.
    table->itemDelegateForIndex(colour)->setModelData(box, crew.pane.model(), colour);
    EXPECT_EQ(crew.text(crew.rowOf(crew.annIn), CrewRowsModel::ColorCodeColumn), "Early");
}

TEST(CallSheetCrewPane, APictureShowsEveryRowKind) {
    CrewPane crew;
    crew.addNotes();
    const auto code = insertRow<kestrin::CallSheetCrewColorCode>(
        crew.production(), [](kestrin::CallSheetCrewColorCode& row) {
            row.setTitle("Blue");
            row.setFillColor("60|110|230|255");
            row.setTextColor("255|255|255|255");
            row.setSortOrder(1);
        });
    {
        // Colour and asterisk are set on Ann's stored call before show(), so the first reading of
        // the file already has them and no refresh is needed.
        auto ann = crew.call(crew.annCall);
        ASSERT_TRUE(ann->setCallSheetCrewColorCodeUUID(code->key()));
        ASSERT_TRUE(ann->setAsterisk("*"));
        ASSERT_TRUE(ann->save());
    }
    insertRow<kestrin::ScheduledTransportation>(crew.production(),
                                                [&](kestrin::ScheduledTransportation& row) {
                                                    row.setEntityUUID(crew.annIn);
                                                    row.setStripBoardDayUUID(crew.day.day);
                                                    row.setDescription("PU - Ann Archer");
                                                });
    crew.show();
    // Ann's transport line follows her row.
    EXPECT_EQ(crew.pane.rows()->at(crew.rowOf(crew.annIn) + 1)->kind, Kind::Transportation);
    EXPECT_EQ(crew.text(crew.rowOf(crew.annIn), CrewRowsModel::ColorCodeColumn), "Blue");
    crew.pane.resize(1300, 560);
    // Besides saving the picture, the test looks for the texts in it, so rows that exist in the
    // model but aren't painted would fail here.
    const test::Screenshot shot =
        test::saveScreenshot(&crew.pane, QStringLiteral("callsheet_panels/crew_pane.png"));
    EXPECT_TRUE(shot.shows("Camera (2 + 3 A.C.)"));
    EXPECT_TRUE(shot.shows("Camera - Additional Crew"));
    EXPECT_TRUE(shot.shows("Transportation: PU - Ann Archer"));
}

}  // namespace
}  // namespace tarvo
