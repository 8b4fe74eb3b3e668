// The strip window's breakdown and shots panes as widgets over a real production file, hosted by
// a small host that records what the panes ask of the strip editor; with screenshots.

#include "app/breakdown/strip_breakdown_delegate.h"
#include "app/breakdown/strip_breakdown_model.h"
#include "app/breakdown/strip_breakdown_pane.h"
#include "app/breakdown/strip_shots_pane.h"
#include "app/common/reorder_list_view.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/strip_editor/add_edit_scene_shot_sheet.h"
#include "app/strip_editor/edit_element_sheet.h"
#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_extra.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/model_checking.h"
#include "support/app/widget_waiting.h"
#include "support/files/breakdown_test_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <utility>

namespace tarvo {
namespace {

using Kind = StripBreakdownRow::Kind;

// Each sheet request is reduced to a word appended to `asked`, so a test sees which requests a
// pane made, and in what order, without a sheet opening. Apart from the cast count in
// selectCharacters the arguments are dropped: a check on `asked` proves which call was made, not
// which record it was made for.
class RecordingHost : public StripEditorHost {
public:
    // Keeps a reference to the production and must not outlive it. The tests pass the one of the
    // fixture's `file`, which is destroyed after the locals of the test body.
    RecordingHost(kestrin::Production& production, kestrin::StripPtr strip)
        : m_production(production), m_strip(std::move(strip)) {}
    kestrin::Production& production() override { return m_production; }
    kestrin::StripPtr strip() const override { return m_strip; }
    // Read from the public `manage` at each call, so a test can take the right away from a pane
    // that is already built.
    bool canManageStrip() override { return manage; }
    QWidget* sheetParent() override { return nullptr; }
    void editStripDepartmentElement(const kestrin::StripDepartmentElementPtr&) override {
        asked.append("editElement");
    }
    void addElementForStripDepartment(const kestrin::StripDepartmentPtr&) override {
        asked.append("addElement");
    }
    void addAdditionalCrewForStripDepartment(const kestrin::StripDepartmentPtr&) override {
        asked.append("addCrew");
    }
    void editStripDepartmentAdditionalCrew(
        const kestrin::StripDepartmentAdditionalCrewPtr&) override {
        asked.append("editCrew");
    }
    void addSpecialEquipmentForStripDepartment(const kestrin::StripDepartmentPtr&) override {
        asked.append("addEquipment");
    }
    void editStripDepartmentSpecialEquipment(
        const kestrin::StripDepartmentSpecialEquipmentPtr&) override {
        asked.append("editEquipment");
    }
    void selectDepartmentsForDepartmentElements() override { asked.append("selectDepartments"); }
    void selectStripToCopyDepartmentElementsFrom() override { asked.append("selectStrip"); }
    void selectScriptTextForStripDepartmentElement(
        const kestrin::StripDepartmentElementPtr&) override {
        asked.append("selectScript");
    }
    // Records how many cast members the pane passed along, "selectCharacters 1" for the fixture's
    // strip, so the checks also prove that the pane hands over the strip's current cast and not an
    // empty list.
    void selectCharacters(const kestrin::RecordList<kestrin::StripCharacter>& current) override {
        asked.append(QStringLiteral("selectCharacters %1").arg(current.size()));
    }
    void editCharacter(const kestrin::StripCharacterPtr&) override {
        asked.append("editCharacter");
    }
    void addExtra(const kestrin::RecordList<kestrin::StripExtra>&) override {
        asked.append("addExtra");
    }
    void editExtra(const kestrin::StripExtraPtr&) override { asked.append("editExtra"); }
    void saveStripExtra(const kestrin::StripExtraPtr&) override { asked.append("saveExtra"); }

    bool manage = true;
    QStringList asked;

private:
    kestrin::Production& m_production;
    kestrin::StripPtr m_strip;
};

// One strip whose ten breakdown rows the tests address by number: 0 the cast heading, 1 Anna, 2
// the extras heading, 3 Props, 4 Sword, 5 Camera, 6 and 7 the crew label and the Focus Puller, 8
// and 9 the equipment label and the Crane. Anything added to this setup can shift these numbers
// and break the tests that use them.
class StripPanesTest : public ::testing::Test {
protected:
    // The order of the calls matters: each takes ids returned by earlier ones, so departments,
    // strip and character come before the sections, and the sections before the rows in them.
    StripPanesTest() {
        props = file.addDepartment(QStringLiteral("Props"), 1);
        camera = file.addDepartment(QStringLiteral("Camera"), 2);
        strip = file.addStrip(QStringLiteral("12"));
        const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
        file.addStripCharacter(strip->stripUUID(), anna);
        // Orders 1 and 2 put Props above Camera, the reverse of the alphabet, so rows 3 and 5
        // follow the stored order and not the titles.
        propsSection = file.addStripDepartmentWithOrder(strip->stripUUID(), props, 1);
        cameraSection = file.addStripDepartmentWithOrder(strip->stripUUID(), camera, 2);
        const QString sword = file.addElement(QStringLiteral("Sword"));
        file.file().execute("UPDATE tblElement SET Description = ? WHERE ElementUUID = ?",
                            {QStringLiteral("A long curved sword with a worn leather grip, carried "
                                            "on the left hip in every scene of the chase"),
                             sword});
        file.addElementRow(propsSection, sword, anna);
        file.addCrew(cameraSection, QStringLiteral("Focus Puller"), 2);
        file.addEquipment(cameraSection, QStringLiteral("Crane"), 1);
    }

    // Declared first, so it is built before the strip taken from it and destroyed after it.
    test::BreakdownTestFile file;
    QString props, camera, propsSection, cameraSection;
    kestrin::StripPtr strip;
};

TEST_F(StripPanesTest, TheBreakdownPaneShowsItsRowsAndAsksTheHostForSheets) {
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.resize(520, 420);
    pane.setStrip(strip);
    pane.show();
    ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
    const auto& rows = pane.breakdown().rows();
    ASSERT_EQ(rows.size(), 10u);
    const int elementRow = pane.breakdown().rowOf(Kind::Element, rows[4].key());
    ASSERT_EQ(elementRow, 4);
    // The element row is measured once and then answered from what was kept.
    const int measured = pane.delegate()->measuredRows();
    const QModelIndex element = pane.tvDepartmentElements()->model()->index(elementRow, 0);
    // The count was taken after the pane was shown, so even the first of these two size hints has
    // to come from the kept height. Measuring the row again here would raise measuredRows() and
    // fail the check below.
    const int height = pane.tvDepartmentElements()->sizeHintForIndex(element).height();
    EXPECT_GT(height, 25);
    EXPECT_EQ(pane.tvDepartmentElements()->sizeHintForIndex(element).height(), height);
    EXPECT_EQ(pane.delegate()->measuredRows(), measured);
    // The view may lay out its rows later than it answers a size hint, so the height on screen is
    // waited for and not read at once.
    EXPECT_TRUE(test::waitFor(
        [&] { return pane.tvDepartmentElements()->visualRect(element).height() == height; }));
    const test::Screenshot shot =
        test::saveScreenshot(&pane, QStringLiteral("breakdown/breakdown_pane"));
    EXPECT_EQ(shot.size, QSize(520, 420));
    EXPECT_TRUE(shot.shows(QStringLiteral("Props")));

    EXPECT_EQ(pane.buttonsForRow(0), QStringList({"Add"}));
    // Both ways to the host are covered: rows 0 and 3 go through their Add button, rows 4 and 7
    // through editRow, the path of a double-click. `asked` keeps the order of these four calls.
    pane.rowButtonClicked(0, QStringLiteral("Add"));
    pane.rowButtonClicked(3, QStringLiteral("Add"));  // the Props heading
    pane.editRow(4);
    pane.editRow(7);
    EXPECT_EQ(host.asked,
              QStringList({"selectCharacters 1", "addElement", "editElement", "editCrew"}));

    // A user who may not manage the strip sees a character's buttons, and a click on them asks
    // nothing and does nothing.
    host.manage = false;
    // The pane is not refreshed after `manage` changes, so the right has to be looked up when a
    // row is edited or its button clicked. The buttons stay; it is the handling of the click that
    // refuses.
    EXPECT_EQ(pane.buttonsForRow(1), QStringList({"Delete", "Edit"}));
    EXPECT_EQ(pane.buttonsForRow(0), QStringList({"Add"}));
    host.asked.clear();
    pane.editRow(1);
    pane.rowButtonClicked(1, QStringLiteral("Edit"));
    pane.rowButtonClicked(1, QStringLiteral("Delete"));
    EXPECT_TRUE(host.asked.isEmpty());
    // An empty `asked` is not enough for Delete, which puts its question in an alert of the pane
    // and not through the host.
    EXPECT_FALSE(pane.currentAlert());
}

// A paperwork PA of the unit of the strip's board sees Edit on an element row the file owner
// placed (the cell's rule), and its click opens the sheet; the double-click keeps its own rule
// (the row's placer or the file owner) and asks nothing.
TEST_F(StripPanesTest, AnElementRowsEditButtonOpensTheSheetWhereverItShows) {
    // Placing the strip on a day of board A ties it to a board, and so to the unit in which the
    // participant gets a membership below. The sign-in comes before the buttons are asked for,
    // since they depend on the user.
    file.place(strip->stripUUID(), file.addDay(file.boardA, 1), 1);
    const QString pa = file.addParticipant(QStringLiteral("Pat"), QStringLiteral("PA"));
    file.addMembership(pa, file.mainUnitUUID, props, 4);
    file.signInAs(pa);
    RecordingHost host(file.production(), strip);
    // With the host refusing, the Edit button cannot come from managing the strip, which leaves
    // the membership as its reason.
    host.manage = false;
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    const int row = 4;
    ASSERT_EQ(pane.breakdown().rows()[row].kind, Kind::Element);
    ASSERT_TRUE(pane.buttonsForRow(row).contains(QStringLiteral("Edit")));
    // Tried before the button, so that the empty `asked` speaks for editRow alone and the single
    // entry afterwards for the button.
    pane.editRow(row);
    EXPECT_TRUE(host.asked.isEmpty());
    pane.rowButtonClicked(row, QStringLiteral("Edit"));
    EXPECT_EQ(host.asked, QStringList{"editElement"});
}

// The element row's call-sheet box: any user may tick it off and on; a refused write keeps what
// is stored and says so.
TEST_F(StripPanesTest, AnyUserPutsAnElementRowOnTheCallSheetOrTakesItOff) {
    // Reads the database and not the pane, so the checks see what was really written. The query
    // names no element because the fixture has one live element row; with a second one the answer
    // would be ambiguous.
    const auto stored = [&] {
        return file.file().queryInteger(
            "SELECT IncludeOnCallSheetFlag FROM tblStripDepartmentElement WHERE DeletedFlag = 0");
    };
    ASSERT_EQ(stored(), 1);
    file.signInAsMemberOf(camera);  // neither placed the row nor manages the strip
    RecordingHost host(file.production(), strip);
    host.manage = false;
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    const int row = 4;
    ASSERT_EQ(pane.breakdown().rows()[row].kind, Kind::Element);
    EXPECT_EQ(pane.buttonsForRow(row), QStringList({"CallSheet"}));
    // The same index serves all three clicks, which flip a flag and neither move nor remove the
    // row.
    const QModelIndex index = pane.tvDepartmentElements()->model()->index(row, 0);

    // The flag goes from 1 to 0 and back to 1, which proves both directions and sets up the
    // refused click: had that write gone through, the stored flag would be 0.
    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(index.data(StripBreakdownModel::OnCallSheetRole).toBool());
    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 1);

    // Created after the two accepted clicks, because from here on the trigger refuses every update
    // of the table. RAISE(ABORT) undoes the statement and returns 'refused' as the error text,
    // which the alert has to carry.
    file.file().execute(
        "CREATE TRIGGER refuseRows BEFORE UPDATE ON tblStripDepartmentElement BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 1);
    // Checked beside the stored flag because the two can part: a record in memory could keep the 0
    // that the database refused, and the box would then show something that is not stored.
    EXPECT_TRUE(index.data(StripBreakdownModel::OnCallSheetRole).toBool());
    ASSERT_TRUE(pane.currentAlert());
    EXPECT_EQ(pane.currentAlert()->message(), test::changeNotSavedText(QStringLiteral("refused")));
}

// The cast and extras headings: their titles and add-button tips, their adds asking the host, the
// light cyan they are drawn in and the alternating bands of the departments; extras rows named by
// their type (with the number from two on) and drawn again, like department rows, when their type
// or department is retitled.
TEST_F(StripPanesTest, HeadingsBandsAndRetitledRows) {
    // Stores an extra type, then an extra of the strip that points to it; the type goes first
    // because the extra needs its id. The checks are EXPECTs because a failing ASSERT returns
    // without a value, which a lambda returning a string cannot do.
    const auto addExtra = [&](const QString& title, qint64 quantity) {
        auto type = std::make_shared<kestrin::ExtraType>();
        type->setProductionUUID(file.production().productionUUID());
        type->setTitle(title);
        EXPECT_TRUE(type->insertIntoDatabase(file.production(), true));
        auto extra = std::make_shared<kestrin::StripExtra>();
        extra->setStripUUID(strip->stripUUID());
        extra->setExtraTypeUUID(type->extraTypeUUID());
        extra->setQuantityRequired(quantity);
        EXPECT_TRUE(extra->insertIntoDatabase(file.production(), true));
        return type->extraTypeUUID();
    };
    // Walker is stored before Crowd but expected after it in the list, so the extras do not simply
    // follow the order of insertion.
    const QString walker = addExtra(QStringLiteral("Walker"), 1);
    addExtra(QStringLiteral("Crowd"), 2);
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.resize(520, 480);
    pane.setStrip(strip);
    pane.show();
    ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
    auto* view = pane.tvDepartmentElements();
    auto* model = view->model();
    std::vector<int> extras, departments;
    // The rows are found by kind because the two extras push the departments down: Props goes from
    // row 3 to 5 and Camera from 5 to 7. A heading that is not found stays at -1, which is no row,
    // and its title check fails.
    int castHeader = -1, extrasHeader = -1;
    const auto& rows = pane.breakdown().rows();
    for (size_t row = 0; row < rows.size(); ++row) {
        const int at = static_cast<int>(row);
        switch (rows[row].kind) {
            case Kind::CastHeader:
                castHeader = at;
                break;
            case Kind::ExtrasHeader:
                extrasHeader = at;
                break;
            case Kind::Extra:
                extras.push_back(at);
                break;
            case Kind::Department:
                departments.push_back(at);
                break;
            default:
                break;
        }
    }
    ASSERT_EQ(extras.size(), 2u);
    ASSERT_EQ(departments.size(), 2u);
    const auto text = [&](int row, int role = Qt::DisplayRole) {
        return model->index(row, 0).data(role).toString();
    };
    EXPECT_EQ(text(castHeader), "Cast");
    EXPECT_EQ(text(castHeader, Qt::ToolTipRole), "Add a cast member to the strip.");
    EXPECT_EQ(text(extrasHeader), "Extras");
    EXPECT_EQ(text(extrasHeader, Qt::ToolTipRole), "Add an extra to the strip.");
    EXPECT_EQ(text(extras[0]), "Crowd (2)");
    EXPECT_EQ(text(extras[1]), "Walker");

    // One picture serves all the colour checks. It is taken of the viewport because visualRect()
    // answers in viewport coordinates, so its points can be used on the picture as they are.
    const QImage picture = view->viewport()->grab().toImage();
    // Returns the whole colour of a pixel, not its red part. The pixel lies two in from the row's
    // top left corner, to meet the background and not the text.
    const auto red = [&](int row) {
        const QRect rect = view->visualRect(model->index(row, 0));
        return picture.pixelColor(rect.left() + 2, rect.top() + 2);
    };
    EXPECT_EQ(red(castHeader), QColor(190, 255, 255));
    EXPECT_EQ(red(extrasHeader), QColor(190, 255, 255));
    // The bands start with the first department, which shares the headings' colour; the second is
    // the lighter one.
    EXPECT_EQ(red(departments[0]), QColor(190, 255, 255));
    EXPECT_EQ(red(departments[1]), QColor(225, 255, 255));

    // The tip shows over the heading's add button only.
    const QRect heading = view->visualRect(model->index(castHeader, 0));
    const QPoint onTitle(heading.left() + 10, heading.center().y());
    // sendEvent() delivers before it returns, so the tip's text can be read on the next line. The
    // title is tried first, while no tip is up, since a tip left from the add button would spoil
    // the check for an empty text.
    QHelpEvent overTitle(QEvent::ToolTip, onTitle, view->viewport()->mapToGlobal(onTitle));
    QCoreApplication::sendEvent(view->viewport(), &overTitle);
    EXPECT_EQ(QToolTip::text(), "");
    const QPoint onAdd = rowButtonRect(heading, 0, 44).center();
    QHelpEvent overAdd(QEvent::ToolTip, onAdd, view->viewport()->mapToGlobal(onAdd));
    QCoreApplication::sendEvent(view->viewport(), &overAdd);
    EXPECT_EQ(QToolTip::text(), "Add a cast member to the strip.");
    // The tool tip is shared by the whole application, so it is taken down here and not left for
    // the next test.
    QToolTip::hideText();

    pane.rowButtonClicked(extrasHeader, QStringLiteral("Add"));
    pane.rowButtonClicked(castHeader, QStringLiteral("Add"));
    EXPECT_EQ(host.asked, QStringList({"addExtra", "selectCharacters 1"}));

    // Each signal's range is unrolled into single rows, so a redraw that is wider than needed or
    // sent twice shows up as extra entries. Connecting this late keeps the first load out of the
    // list.
    std::vector<int> redrawn;
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex& last) {
                         for (int row = first.row(); row <= last.row(); ++row) {
                             redrawn.push_back(row);
                         }
                     });
    const auto type = kestrin::getRecordForUUID<kestrin::ExtraType>(file.production(), walker);
    type->setTitle(QStringLiteral("Passer-by"));
    ASSERT_TRUE(type->save());
    // The test announces the change itself. The list must then hold exactly one entry, so the save
    // above may not cause a redraw of its own, and the new title must be what the row answers
    // afterwards.
    Q_EMIT file.production().changes<kestrin::ExtraTypeChanges>().extraTypeChanged(walker);
    EXPECT_EQ(redrawn, std::vector<int>{extras[1]});
    EXPECT_EQ(text(extras[1]), "Passer-by");
    redrawn.clear();
    // No title was changed here: the announcement alone has to redraw Camera's heading and leave
    // Props and the extras untouched.
    Q_EMIT file.production().changes<kestrin::DepartmentChanges>().departmentNameChanged(camera);
    EXPECT_EQ(redrawn, std::vector<int>{departments[1]});
}

// An element row is 24 high, plus its notes' height (the whole part of their height in the row's
// text width, plus 4) and 2, plus its description's the same way, plus 19 for its character's
// name; its texts are painted within the row.
TEST_F(StripPanesTest, AnElementRowIsAsHighAsItsNotesDescriptionAndCharacter) {
    const QString notes = QStringLiteral(
        "Sharpened for the close-ups; a spare one in the truck for the stunt double");
    const QString description = QStringLiteral(
        "A long curved sword with a worn leather grip, carried on the left hip in "
        "every scene of the chase");
    const struct {
        const char* name;
        bool notes, description, character;
    } cases[] = {
        {"nothing", false, false, false},    {"notes", true, false, false},
        {"description", false, true, false}, {"character", false, false, true},
        {"all three", true, true, true},
    };
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    pane.show();
    ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
    auto* view = pane.tvDepartmentElements();
    const int row = 4;
    ASSERT_EQ(pane.breakdown().rows()[row].kind, Kind::Element);
    // A copy of the row's pointer, so the refreshes in the loop, which may rebuild the rows, do
    // not change which record is edited and saved.
    const auto element = pane.breakdown().rows()[row].element;
    const QString anna = element->characterUUID();
    const auto sword =
        kestrin::getRecordForUUID<kestrin::Element>(file.production(), element->elementUUID());
    // The last entry repeats "all three" in a narrower pane, where the long texts need more lines,
    // so the sum is checked at a second width.
    for (const auto& [c, width] :
         {std::pair{cases[0], 420}, std::pair{cases[1], 420}, std::pair{cases[2], 420},
          std::pair{cases[3], 420}, std::pair{cases[4], 420}, std::pair{cases[4], 300}}) {
        SCOPED_TRACE(c.name);
        pane.resize(width, 420);
        // Lets pending layout work finish, so that the viewport has its new width before that
        // width is read below.
        QCoreApplication::processEvents();
        sword->setDescription(c.description ? description : QString());
        ASSERT_TRUE(sword->save());
        element->setNotes(c.notes ? notes : QString());
        element->setCharacterUUID(c.character ? anna : QString());
        ASSERT_TRUE(element->save());
        // Makes the pane take up the two records just saved. A height kept from the previous case
        // must not survive this, or sizeHint() would answer for the old texts.
        pane.refreshDepartmentElements();
        const QModelIndex index = view->model()->index(row, 0);
        // Only the width of this rectangle is used below, so the height of 100 has no bearing on
        // the result.
        const QRect text = StripBreakdownDelegate::textRect(
            QRect(0, 0, view->viewport()->width(), 100),
            static_cast<int>(pane.buttonsForRow(row).size()), true);
        // Wrapped on the screen as the row paints it.
        const auto height = [&](const QString& words) {
            // Four is added before rounding down and two after it: a text measured at 30.6 gives
            // floor(34.6) + 2 = 36. The very tall rectangle leaves the wrapped text free to take
            // as many lines as it needs.
            return static_cast<int>(std::floor(
                       QFontMetricsF(StripBreakdownDelegate::detailFont())
                           .boundingRect(QRectF(0, 0, text.width(), 1.0e6), Qt::TextWordWrap, words)
                           .height() +
                       4.0)) +
                   2;
        };
        // With no texts the row is 24 high, with the character alone 24 + 19 = 43; notes and
        // description each add their own measured height.
        const int expected = 24 + (c.notes ? height(notes) : 0) +
                             (c.description ? height(description) : 0) + (c.character ? 19 : 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.widget = view;
        EXPECT_EQ(pane.delegate()->sizeHint(option, index).height(), expected);
        const auto layout = StripBreakdownDelegate::elementRowLayout(
            QRect(0, 0, view->viewport()->width(), expected),
            StripBreakdownDelegate::elementTexts(index),
            static_cast<int>(pane.buttonsForRow(row).size()));
        // QRect::bottom() is the last pixel inside the rectangle, so a part ending at pixel 42
        // still fits a row 43 high and the comparison has to be strict. Empty rectangles stand for
        // texts the row does not have and pass without a position.
        for (const QRect& part :
             {layout.title, layout.character, layout.description, layout.notes}) {
            EXPECT_TRUE(part.isEmpty() || (part.top() >= 0 && part.bottom() < expected));
        }
        EXPECT_EQ(layout.character.isEmpty(), !c.character);
        if (c.character) {
            EXPECT_EQ(layout.character.left(), 20);
        }
    }
}

TEST_F(StripPanesTest, ARemovalWaitsForYes) {
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.resize(520, 420);
    pane.setStrip(strip);
    pane.show();
    const int crewRow = 7;
    ASSERT_EQ(pane.breakdown().rows()[crewRow].kind, Kind::Crew);
    pane.rowButtonClicked(crewRow, QStringLiteral("Delete"));
    ASSERT_TRUE(pane.currentAlert());
    EXPECT_EQ(pane.currentAlert()->message(),
              "Are you sure you want to delete this additional crew?");
    // Button 1 declines and leaves all ten rows; button 2, after a second click on Delete,
    // confirms.
    pane.currentAlert()->button(1)->click();
    EXPECT_EQ(pane.breakdown().rows().size(), 10u);
    pane.rowButtonClicked(crewRow, QStringLiteral("Delete"));
    pane.currentAlert()->button(2)->click();
    EXPECT_EQ(pane.breakdown().rows().size(), 8u);  // the crew and its label
    // The removal is a mark: the record stays in its table with DeletedFlag 1 while its row leaves
    // the list.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentAdditionalCrew WHERE "
                         "DeletedFlag = 1"),
              1);
}

TEST_F(StripPanesTest, TheDepartmentsDropPlaceFollowsThePointer) {
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.resize(520, 600);
    pane.setStrip(strip);
    pane.show();
    ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
    auto* view = pane.tvDepartmentElements();
    const QRect cameraRect = view->visualRect(view->model()->index(5, 0));
    // The answer pairs a row with whether the drop goes onto it. Just inside Camera's top edge it
    // is (5, false), the gap before row 5; at the centre it is the row itself.
    const auto above = view->dropPlace(QPoint(10, cameraRect.top() + 1));
    EXPECT_EQ(above, std::make_pair(5, false));
    const auto onto = view->dropPlace(cameraRect.center());
    EXPECT_TRUE(onto.second);
    // Near the bottom of the viewport the place is 10, the number of rows, which means after the
    // last one.
    const auto end = view->dropPlace(QPoint(10, view->viewport()->height() - 2));
    EXPECT_EQ(end, std::make_pair(10, false));
}

TEST_F(StripPanesTest, TheShotsPaneListsShotsAndDeletesAfterYes) {
    file.addShot(strip->stripUUID(), QStringLiteral("Wide on the square"), 1);
    file.addShot(strip->stripUUID(), QStringLiteral("Close on the sword as it is drawn"), 2);
    RecordingHost host(file.production(), strip);
    StripShotsPaneWidget pane(host);
    pane.resize(480, 300);
    pane.setStrip(strip);
    pane.show();
    ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
    EXPECT_EQ(pane.tvShots()->model()->rowCount(), 2);
    // Delete stays hidden while no shot is current and appears once row 0 is chosen below.
    EXPECT_FALSE(pane.cmdDelete()->isVisible());
    pane.tvShots()->setCurrentIndex(pane.tvShots()->model()->index(0, 0));
    EXPECT_TRUE(pane.cmdDelete()->isVisible());
    const test::Screenshot shot =
        test::saveScreenshot(&pane, QStringLiteral("breakdown/strip_shots_pane"));
    EXPECT_EQ(shot.size, QSize(480, 300));
    EXPECT_TRUE(shot.shows(QStringLiteral("Wide on the square")));
    // The stored shot opens as an edit, a new one as an addition.
    pane.editShot(0);
    ASSERT_TRUE(pane.currentSheet());
    EXPECT_EQ(pane.currentSheet()->lblHeading()->text(), QStringLiteral("Edit Shot"));
    pane.addEditSceneShotViewWantsToCancel(pane.currentSheet());
    // Runs the events left by the cancelled sheet before the next one is asked for.
    QCoreApplication::processEvents();
    pane.addShot();
    ASSERT_TRUE(pane.currentSheet());
    EXPECT_EQ(pane.currentSheet()->lblHeading()->text(), QStringLiteral("Add Shot"));
    pane.addEditSceneShotViewWantsToCancel(pane.currentSheet());
    QCoreApplication::processEvents();
    // Counts without looking at DeletedFlag, so a cancelled addition that left even a deleted
    // record behind would show as a third.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripShot"), 2);

    // Takes no row, unlike editShot(0): it relies on the current row set earlier in the test.
    pane.deleteShot();
    ASSERT_TRUE(pane.currentAlert());
    EXPECT_EQ(pane.currentAlert()->message(), "Are you sure you want to delete this shot?");
    pane.currentAlert()->button(2)->click();
    EXPECT_EQ(pane.tvShots()->model()->rowCount(), 1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripShot WHERE DeletedFlag = 1"), 1);
}

// Only the element's owner retitles it (anyone else who may open the sheet would retitle it on
// every strip). Saving without touching the character box stores what the box shows: none for a
// row tied to a character no longer on the strip, the row's character when it is on the strip.
TEST_F(StripPanesTest, TheEditElementSheetGuardsTheElementAndStoresTheCharacterItShows) {
    const QString ben = file.addCharacter(QStringLiteral("2"), QStringLiteral("Ben"));
    const QString cape = file.addElement(QStringLiteral("Cape"), props, QStringLiteral("x"));
    file.addElementRow(propsSection, cape, ben);  // Ben is not on the strip
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    const int row = 4;  // Cape sorts before Sword
    ASSERT_EQ(pane.breakdown().rows()[row].kind, Kind::Element);
    EditElementSheet sheet(file.production(), strip, pane.breakdown().rows()[row].element);
    sheet.setDelegate(&pane);
    // -1 is no entry at all, not the blank one, which sits at 0. The save below has to store no
    // character for it rather than leave Ben in the record.
    EXPECT_EQ(sheet.cmbCharacter()->currentIndex(), -1);
    EXPECT_EQ(sheet.cmbCharacter()->count(), 2);  // the blank entry and Anna
    EXPECT_FALSE(sheet.mayEditElement());         // created by someone else
    EXPECT_TRUE(sheet.tfTitle()->isReadOnly());
    sheet.save();
    // Looks the row up by its element, which is enough because each element has one row here.
    const auto characterOf = [&](const QString& element) {
        return file.file().queryText(
            "SELECT CharacterUUID FROM tblStripDepartmentElement WHERE ElementUUID = ?", {element});
    };
    EXPECT_EQ(characterOf(cape), "");

    // Cape takes row 4 and so moves Sword from 4 to 5. The rows are read again from the pane
    // because the first sheet's save may have refreshed them.
    const int swordRow = 5;  // tied to Anna, who is on the strip
    ASSERT_EQ(pane.breakdown().rows()[swordRow].kind, Kind::Element);
    const auto swordElement = pane.breakdown().rows()[swordRow].element;
    const QString anna = swordElement->characterUUID();
    ASSERT_FALSE(anna.isEmpty());
    EditElementSheet untouched(file.production(), strip, swordElement);
    untouched.setDelegate(&pane);
    untouched.save();
    EXPECT_EQ(characterOf(swordElement->elementUUID()), anna);
}

// A name typed into the character box chooses the character of exactly that name; any other text
// chooses none, and Return adds nothing to the box.
TEST_F(StripPanesTest, ATypedCharacterNameChoosesThatCharacterAndAddsNone) {
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    const int row = 4;  // Sword, tied to Anna
    ASSERT_EQ(pane.breakdown().rows()[row].kind, Kind::Element);
    // Read before the loop, since the first case clears the character from the record.
    const QString anna = pane.breakdown().rows()[row].element->characterUUID();
    const struct {
        const char* typed;
        int index;
        QString stored;
    } cases[] = {{"Nobody", -1, QString()}, {"Anna", 1, anna}, {"anna", -1, QString()}};
    // The order of the cases matters. "Nobody" starts from Anna and has to clear her, "Anna" then
    // starts from none and has to store her, and "anna", wrong only in its case, has to clear her
    // again; no result can be a leftover of the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditElementSheet sheet(file.production(), strip, pane.breakdown().rows()[row].element);
        sheet.setDelegate(&pane);
        sheet.show();
        QComboBox* box = sheet.cmbCharacter();
        ASSERT_EQ(box->count(), 2);  // the blank entry and Anna
        // Selected first so that the typed keys replace the name the box opened with and are not
        // added to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        // By default an editable QComboBox inserts unknown text as a new entry on Return, so the
        // count has to be checked after this key.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentIndex(), c.index);
        sheet.save();
        EXPECT_EQ(file.file().queryText(
                      "SELECT CharacterUUID FROM tblStripDepartmentElement WHERE DeletedFlag = 0"),
                  c.stored);
    }
}

TEST_F(StripPanesTest, TheBreakdownAndShotsModelsHoldThroughAReload) {
    file.addShot(strip->stripUUID(), QStringLiteral("Wide on the square"), 1);
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget breakdown(host);
    breakdown.setStrip(strip);
    // Fetched once and used again after the refresh, so the pane has to keep the same model and
    // change its rows in place.
    QAbstractItemModel* rows = breakdown.tvDepartmentElements()->model();
    ASSERT_EQ(rows->rowCount(), 10);
    test::checkModelThrough(rows, [&] {
        // Shield goes under the Props heading that is already there, so the list grows by one row,
        // from 10 to 11.
        file.addElementRow(propsSection, file.addElement(QStringLiteral("Shield")));
        breakdown.refreshDepartmentElements();
    });
    EXPECT_EQ(rows->rowCount(), 11);

    StripShotsPaneWidget shots(host);
    shots.setStrip(strip);
    QAbstractItemModel* shotRows = shots.tvShots()->model();
    ASSERT_EQ(shotRows->rowCount(), 1);
    // Here setting the same strip again is what reloads the list, so the pane may not skip a strip
    // it already shows.
    test::checkModelThrough(shotRows, [&] {
        file.addShot(strip->stripUUID(), QStringLiteral("Close on the sword"), 2);
        shots.setStrip(strip);
    });
    EXPECT_EQ(shotRows->rowCount(), 2);
}

}  // namespace
}  // namespace tarvo
