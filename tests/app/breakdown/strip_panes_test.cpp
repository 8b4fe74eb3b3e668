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
#include "kestrin/core/text_measuring.h"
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
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

namespace tarvo {
namespace {

using Kind = StripBreakdownRow::Kind;

class RecordingHost : public StripEditorHost {
public:
    RecordingHost(kestrin::Production& production, kestrin::StripPtr strip)
        : m_production(production), m_strip(std::move(strip)) {}
    kestrin::Production& production() override { return m_production; }
    kestrin::StripPtr strip() const override { return m_strip; }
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

class StripPanesTest : public ::testing::Test {
protected:
    StripPanesTest() {
        props = file.addDepartment(QStringLiteral("Props"), 1);
        camera = file.addDepartment(QStringLiteral("Camera"), 2);
        strip = file.addStrip(QStringLiteral("12"));
        const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
        file.addStripCharacter(strip->stripUUID(), anna);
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
    const int height = pane.tvDepartmentElements()->sizeHintForIndex(element).height();
    EXPECT_GT(height, 25);
    EXPECT_EQ(pane.tvDepartmentElements()->sizeHintForIndex(element).height(), height);
    EXPECT_EQ(pane.delegate()->measuredRows(), measured);
    EXPECT_TRUE(test::waitFor(
        [&] { return pane.tvDepartmentElements()->visualRect(element).height() == height; }));
    const test::Screenshot shot =
        test::saveScreenshot(&pane, QStringLiteral("breakdown/breakdown_pane"));
    EXPECT_EQ(shot.size, QSize(520, 420));
    EXPECT_TRUE(shot.shows(QStringLiteral("Props")));

    EXPECT_EQ(pane.buttonsForRow(0), QStringList({"Add"}));
    pane.rowButtonClicked(0, QStringLiteral("Add"));
    pane.rowButtonClicked(3, QStringLiteral("Add"));  // the Props heading
    pane.editRow(4);
    pane.editRow(7);
    EXPECT_EQ(host.asked,
              QStringList({"selectCharacters 1", "addElement", "editElement", "editCrew"}));

    host.manage = false;
    EXPECT_EQ(pane.buttonsForRow(1), QStringList());
    EXPECT_EQ(pane.buttonsForRow(0), QStringList({"Add"}));
    host.asked.clear();
    pane.editRow(1);
    EXPECT_TRUE(host.asked.isEmpty());
}

// The element row's call-sheet box: any user may tick it off and on; a refused write keeps what
// is stored and says so.
TEST_F(StripPanesTest, AnyUserPutsAnElementRowOnTheCallSheetOrTakesItOff) {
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
    const QModelIndex index = pane.tvDepartmentElements()->model()->index(row, 0);

    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(index.data(StripBreakdownModel::OnCallSheetRole).toBool());
    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 1);

    file.file().execute(
        "CREATE TRIGGER refuseRows BEFORE UPDATE ON tblStripDepartmentElement BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    pane.rowButtonClicked(row, QStringLiteral("CallSheet"));
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(index.data(StripBreakdownModel::OnCallSheetRole).toBool());
    ASSERT_TRUE(pane.currentAlert());
    EXPECT_EQ(pane.currentAlert()->message(), test::changeNotSavedText(QStringLiteral("refused")));
}

// The cast and extras headings: their titles and add-button tips, their adds asking the host, the
// light cyan they are drawn in and the alternating bands of the departments; extras rows named by
// their type (with the number from two on) and drawn again, like department rows, when their type
// or department is retitled.
TEST_F(StripPanesTest, HeadingsBandsAndRetitledRows) {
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

    const QImage picture = view->viewport()->grab().toImage();
    const auto red = [&](int row) {
        const QRect rect = view->visualRect(model->index(row, 0));
        return picture.pixelColor(rect.left() + 2, rect.top() + 2);
    };
    EXPECT_EQ(red(castHeader), QColor(190, 255, 255));
    EXPECT_EQ(red(extrasHeader), QColor(190, 255, 255));
    EXPECT_EQ(red(departments[0]), QColor(190, 255, 255));
    EXPECT_EQ(red(departments[1]), QColor(225, 255, 255));

    // The tip shows over the heading's add button only.
    const QRect heading = view->visualRect(model->index(castHeader, 0));
    const QPoint onTitle(heading.left() + 10, heading.center().y());
    QHelpEvent overTitle(QEvent::ToolTip, onTitle, view->viewport()->mapToGlobal(onTitle));
    QCoreApplication::sendEvent(view->viewport(), &overTitle);
    EXPECT_EQ(QToolTip::text(), "");
    const QPoint onAdd = rowButtonRect(heading, 0, 44).center();
    QHelpEvent overAdd(QEvent::ToolTip, onAdd, view->viewport()->mapToGlobal(onAdd));
    QCoreApplication::sendEvent(view->viewport(), &overAdd);
    EXPECT_EQ(QToolTip::text(), "Add a cast member to the strip.");
    QToolTip::hideText();

    pane.rowButtonClicked(extrasHeader, QStringLiteral("Add"));
    pane.rowButtonClicked(castHeader, QStringLiteral("Add"));
    EXPECT_EQ(host.asked, QStringList({"addExtra", "selectCharacters 1"}));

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
    Q_EMIT file.production().changes<kestrin::ExtraTypeChanges>().extraTypeChanged(walker);
    EXPECT_EQ(redrawn, std::vector<int>{extras[1]});
    EXPECT_EQ(text(extras[1]), "Passer-by");
    redrawn.clear();
    Q_EMIT file.production().changes<kestrin::DepartmentChanges>().departmentNameChanged(camera);
    EXPECT_EQ(redrawn, std::vector<int>{departments[1]});
}

// An element row with its description, notes and character is as high as its texts need where
// they are painted, at widths where they wrap differently.
TEST_F(StripPanesTest, AnElementRowHoldsEveryDetailLineItPaints) {
    file.file().execute("UPDATE tblStripDepartmentElement SET Notes = ?",
                        {QStringLiteral("Sharpened for the close-ups; a spare one in the truck "
                                        "for the stunt double")});
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget pane(host);
    pane.setStrip(strip);
    for (const int width : {260, 330, 420, 520}) {
        pane.resize(width, 420);
        pane.show();
        ASSERT_TRUE(test::waitFor([&] { return pane.isVisible(); }));
        auto* view = pane.tvDepartmentElements();
        const QModelIndex element = view->model()->index(4, 0);
        ASSERT_EQ(pane.breakdown().rows()[4].kind, Kind::Element);
        EXPECT_EQ(element.data(StripBreakdownModel::DetailRole).toString().count('\n'), 2);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.widget = view;
        // The list lays the row out again at its new width (a scroll bar coming or going
        // changes that width once more).
        int height = 0;
        EXPECT_TRUE(test::waitFor([&] {
            height = pane.delegate()->sizeHint(option, element).height();
            return view->visualRect(element).height() == height;
        })) << width;
        // What the row's texts need where they are painted, as the painter wraps them.
        const QRect text =
            StripBreakdownDelegate::textRect(QRect(0, 0, view->viewport()->width(), height),
                                             static_cast<int>(pane.buttonsForRow(4).size()), true);
        const auto needed = [&](const QFont& font, const QString& words) {
            return QFontMetrics(font)
                .boundingRect(QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, words)
                .height();
        };
        EXPECT_GE(text.height(),
                  needed(StripBreakdownDelegate::titleFont(), element.data().toString()) +
                      needed(StripBreakdownDelegate::detailFont(),
                             element.data(StripBreakdownModel::DetailRole).toString()))
            << width;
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
    pane.currentAlert()->button(1)->click();
    EXPECT_EQ(pane.breakdown().rows().size(), 10u);
    pane.rowButtonClicked(crewRow, QStringLiteral("Delete"));
    pane.currentAlert()->button(2)->click();
    EXPECT_EQ(pane.breakdown().rows().size(), 8u);  // the crew and its label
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
    const auto above = view->dropPlace(QPoint(10, cameraRect.top() + 1));
    EXPECT_EQ(above, std::make_pair(5, false));
    const auto onto = view->dropPlace(cameraRect.center());
    EXPECT_TRUE(onto.second);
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
    QCoreApplication::processEvents();
    pane.addShot();
    ASSERT_TRUE(pane.currentSheet());
    EXPECT_EQ(pane.currentSheet()->lblHeading()->text(), QStringLiteral("Add Shot"));
    pane.addEditSceneShotViewWantsToCancel(pane.currentSheet());
    QCoreApplication::processEvents();
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripShot"), 2);

    pane.deleteShot();
    ASSERT_TRUE(pane.currentAlert());
    EXPECT_EQ(pane.currentAlert()->message(), "Are you sure you want to delete this shot?");
    pane.currentAlert()->button(2)->click();
    EXPECT_EQ(pane.tvShots()->model()->rowCount(), 1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripShot WHERE DeletedFlag = 1"), 1);
}

TEST_F(StripPanesTest, TheEditElementSheetKeepsAnUntouchedCharacterOffTheStrip) {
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
    EXPECT_EQ(sheet.cmbCharacter()->currentIndex(), -1);
    EXPECT_EQ(sheet.cmbCharacter()->count(), 2);  // the blank entry and Anna
    EXPECT_FALSE(sheet.mayEditElement());         // created by someone else
    EXPECT_TRUE(sheet.tfTitle()->isReadOnly());
    sheet.save();
    EXPECT_EQ(
        file.file().queryText(
            "SELECT CharacterUUID FROM tblStripDepartmentElement WHERE ElementUUID = ?", {cape}),
        ben);
    sheet.cmbCharacter()->setCurrentIndex(0);
    sheet.save();
    EXPECT_EQ(
        file.file().queryText(
            "SELECT CharacterUUID FROM tblStripDepartmentElement WHERE ElementUUID = ?", {cape}),
        "");
}

TEST_F(StripPanesTest, TheBreakdownAndShotsModelsHoldThroughAReload) {
    file.addShot(strip->stripUUID(), QStringLiteral("Wide on the square"), 1);
    RecordingHost host(file.production(), strip);
    StripBreakdownPaneWidget breakdown(host);
    breakdown.setStrip(strip);
    QAbstractItemModel* rows = breakdown.tvDepartmentElements()->model();
    ASSERT_EQ(rows->rowCount(), 10);
    test::checkModelThrough(rows, [&] {
        file.addElementRow(propsSection, file.addElement(QStringLiteral("Shield")));
        breakdown.refreshDepartmentElements();
    });
    EXPECT_EQ(rows->rowCount(), 11);

    StripShotsPaneWidget shots(host);
    shots.setStrip(strip);
    QAbstractItemModel* shotRows = shots.tvShots()->model();
    ASSERT_EQ(shotRows->rowCount(), 1);
    test::checkModelThrough(shotRows, [&] {
        file.addShot(strip->stripUUID(), QStringLiteral("Close on the sword"), 2);
        shots.setStrip(strip);
    });
    EXPECT_EQ(shotRows->rowCount(), 2);
}

}  // namespace
}  // namespace tarvo
