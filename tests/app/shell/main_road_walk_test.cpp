// The main road walked as a new user walks it, offscreen through the real windows, their buttons
// and their menu bars, on one production: a new production, a fixture script imported, its scenes
// listed, the stripboard opened, a calendar added and chosen for the board, a strip edited in the
// strip editor (its description, a department and an element), crew added to the main unit, the
// call sheet of the board's first day; then every report of the Reports menu printed from the
// stripboard window, the call sheet window and the script window alike (the Day-Out-of-Days of
// chosen boards, the stripboards list's own, from that list); last, the production closed and
// opened again with all of it there.

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/calendar_views/calendars_window.h"
#include "app/callsheet_editor/call_sheet_window_controller.h"
#include "app/common/reorder_list_view.h"
#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/crew_selection_model.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/select_master_participant_view_controller.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/crew_views/units_window.h"
#include "app/scenes/scenes_list_model.h"
#include "app/scenes/scenes_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/strip_boards_view_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/printed_reports.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/pdf_text_boxes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <map>

namespace tarvo::test {
namespace {

const QString kDescription = QStringLiteral("Walked through the main road");
const QString kCalendar = QStringLiteral("Walk Shoot");
const QString kElement = QStringLiteral("Old Microphone");
const QString kCrewFirstName = QStringLiteral("Ilmari");
const QString kCrewLastName = QStringLiteral("Koski");
// The Day-Out-of-Days of the boards chosen in the stripboards list: that list's own item.
constexpr char kBoardsReport[] = "mnuRDOODMultipleStripBoards";

struct PrintedReport {
    QString fileName;
    QString shows;  // a text the walk put in the production, as the report prints it
};

// The file each report of the Reports menu writes and a text of the walk it shows. A report the
// walk does not know fails it, so a new item of the menu joins the walk.
const std::map<QString, PrintedReport>& reportsOfTheMenu() {
    const QString characters = QStringLiteral("1 - DJ");
    static const std::map<QString, PrintedReport> reports = {
        {QStringLiteral("menuCastList"), {QStringLiteral("Cast List.pdf"), characters}},
        // The crew list shares the cast list's file.
        {QStringLiteral("mnuRCrewList"), {QStringLiteral("Cast List.pdf"), kCrewLastName}},
        {QStringLiteral("menuScenesSchedule"),
         {QStringLiteral("ScenesSchedule.pdf"), QStringLiteral("Production Day 1")}},
        {QStringLiteral("mnuRStripboardColor"), {QStringLiteral("Stripboard.pdf"), kDescription}},
        {QStringLiteral("mnuRStripboardBW"), {QStringLiteral("Stripboard.pdf"), kDescription}},
        {QStringLiteral("mnuRSelectedStripsColor"),
         {QStringLiteral("StripboardForSelectedStrips.pdf"), kDescription}},
        {QStringLiteral("mnuRSelectedStripsBW"),
         {QStringLiteral("StripboardForSelectedStrips.pdf"), kDescription}},
        {QStringLiteral("mnuRShotList"), {QStringLiteral("ShotList.pdf"), kDescription}},
        {QStringLiteral("mnuRSchedule"), {QStringLiteral("Schedule.pdf"), kDescription}},
        {QStringLiteral("mnuRShootingSchedule"),
         {QStringLiteral("ShootingSchedule.pdf"), kElement}},
        {QStringLiteral("mnuRDOOD"), {QStringLiteral("DooD.pdf"), characters}},
        {QStringLiteral("mnuRDOODSelectedCharacters"), {QStringLiteral("DooD.pdf"), characters}},
        {QStringLiteral("mnuRDOODDepartmental"), {QStringLiteral("GreensDooD.pdf"), kElement}},
        // The walk gives no strip special equipment: the report has its heading only.
        {QStringLiteral("mnuRDOODSpecialEquipment"),
         {QStringLiteral("SpecialEquipmentDooD.pdf"),
          QStringLiteral("Special Equipment Day Out of Days")}},
        {QStringLiteral("mnuRDOODLocationsSets"),
         {QStringLiteral("LocationsSetsDOOD.pdf"), QStringLiteral("RADIO STUDIO")}},
        {QStringLiteral("mnuRExtrasBreakdown"),
         {QStringLiteral("ExtrasBreakdown.pdf"), kDescription}},
        {QLatin1String(kBoardsReport), {QStringLiteral("MultiStripBoardDooD.pdf"), characters}},
    };
    return reports;
}

class MainRoadWalkTest : public ::testing::Test {
protected:
    QString firstText(const char* sql) {
        kestrin::Statement query(document->currentProduction()->database(), sql);
        return query.step() == SQLITE_ROW ? query.columnText(0) : QString();
    }
    qint64 count(const char* sql) {
        kestrin::Statement query(document->currentProduction()->database(), sql);
        return query.step() == SQLITE_ROW ? query.columnInteger(0) : -1;
    }
    // The walk's crew member's places on units.
    qint64 crewOnUnits() {
        return count(
            "SELECT COUNT(*) FROM tblUnitParticipant AS member JOIN tblParticipant AS person ON "
            "person.ParticipantUUID = member.ParticipantUUID WHERE person.LastName = 'Koski' AND "
            "member.DeletedFlag = 0");
    }
    template <class W>
    W* lastOpen() {
        const auto windows = openWindowsOf<W>(*document);
        return windows.empty() ? nullptr : windows.back();
    }
    template <class W>
    W* openFromMenu(QWidget* window, const char* outlet) {
        EXPECT_TRUE(chooseFromMenuBar(window, kProductionMenu, QString::fromLatin1(outlet)))
            << outlet;
        waitFor([this] { return lastOpen<W>() && lastOpen<W>()->isVisible(); });
        return lastOpen<W>();
    }
    // The board's window, from the window's Production › Open Active Stripboards.
    StripBoardViewController* openActiveBoard(QWidget* window) {
        EXPECT_TRUE(
            chooseFromMenuBar(window, kProductionMenu, QStringLiteral("menuActiveStripboards")));
        StripBoardViewController* opened = nullptr;
        waitFor([&] {
            opened = lastOpen<StripBoardViewController>();
            return opened && opened->isVisible() && opened->stripBoard();
        });
        return opened && opened->stripBoard() ? opened : nullptr;
    }
    // The sheet of class W shown over any window, once it shows.
    template <class W>
    static W* shownSheet() {
        W* sheet = nullptr;
        waitFor([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                for (W* found : top->findChildren<W*>()) {
                    sheet = found->isVisible() ? found : sheet;
                }
            }
            return sheet != nullptr;
        });
        return sheet;
    }
    static void clickButton(QWidget* parent, const QString& text) {
        for (QPushButton* button : parent->findChildren<QPushButton*>()) {
            if (button->text() == text && button->isVisible()) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // Selects the list's row whose text is `text`, as a click on it does.
    static void selectRowTitled(QAbstractItemView* view, const QString& text) {
        QAbstractItemModel* rows = view->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data().toString().contains(text)) {
                view->selectionModel()->select(
                    rows->index(row, 0),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return;
            }
        }
        ADD_FAILURE() << "no row " << text.toStdString();
    }

    void addCalendarAndChooseItForTheBoard();
    void editAStripInTheStripEditor();
    void addCrewToTheMainUnit();
    // Answers what the board asks once a report of it is chosen (the department or characters,
    // then the days), and checks the file printed: the report's own, a PDF of one page at least.
    void expectPrinted(const QString& outlet, qsizetype before);
    void printEveryReportFrom(QWidget* window);

    ShellFixture shell;
    Document* document = nullptr;
    ScenesWindow* scenes = nullptr;
    StripBoardViewController* board = nullptr;
    StripBoardsViewController* boards = nullptr;
    UnitsWindow* units = nullptr;
    CallSheetWindowController* callSheet = nullptr;
    QString stripUUID;
    PrintedReports printed;
};

void MainRoadWalkTest::addCalendarAndChooseItForTheBoard() {
    auto* calendars = openFromMenu<CalendarsWindow>(board, "menuCalendars");
    ASSERT_NE(calendars, nullptr);
    calendars->cmdAdd()->click();
    QDialog* sheet = nullptr;
    ASSERT_TRUE(waitFor([&] {
        sheet = calendars->findChild<QDialog*>();
        return sheet && sheet->isVisible();
    }));
    const auto fields = sheet->findChildren<QLineEdit*>();
    ASSERT_FALSE(fields.isEmpty());
    QTest::keyClicks(fields.front(), kCalendar);
    clickButton(sheet, QStringLiteral("Save"));
    ASSERT_TRUE(waitFor([&] { return count("SELECT COUNT(*) FROM tblCalendar") == 1; }));

    // The board's calendar box lists it; choosing it asks first.
    QComboBox* box = board->cmbCalendar();
    ASSERT_TRUE(waitFor([&] { return box->findText(kCalendar) > 0; }));
    // As a click on the board's window would: the question is a popup of the active window.
    ASSERT_TRUE(bringInFront(board->window()));
    box->setCurrentIndex(box->findText(kCalendar));
    ASSERT_TRUE(waitFor([&] { return board->popoverAlert() != nullptr; }));
    board->popoverAlert()->button(2)->click();
    ASSERT_TRUE(
        waitFor([&] { return !firstText("SELECT CalendarUUID FROM tblStripBoard").isEmpty(); }));
    EXPECT_TRUE(board->cmdViewCalendar()->isVisible());
}

void MainRoadWalkTest::editAStripInTheStripEditor() {
    // A double-click on the board's first strip opens it in the strip editor.
    StripBoardScheduleViewController& schedule = *board->scheduleViewController();
    int row = -1;
    for (int i = 0; i < schedule.model()->rowCount() && row < 0; ++i) {
        row = schedule.schedule().entities().isStrip(i) ? i : -1;
    }
    ASSERT_GE(row, 0);
    stripUUID = schedule.schedule().entities().stripAt(row)->stripUUID();
    QListView* table = schedule.tableView();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                       table->visualRect(schedule.model()->index(row, 0)).center());
    StripWindow* strip = nullptr;
    ASSERT_TRUE(waitFor([&] {
        strip = lastOpen<StripWindow>();
        return strip && strip->isVisible();
    }));
    EXPECT_EQ(strip->stripUUID(), stripUUID);

    strip->tfDescription()->setFocus();
    strip->tfDescription()->selectAll();
    QTest::keyClicks(strip->tfDescription(), kDescription);
    Q_EMIT strip->tfDescription()->editingFinished();

    // Add Department: Greens, chosen in the pick list (the new strip has the common departments).
    auto* pane = strip->findChild<StripBreakdownPaneWidget*>();
    ASSERT_NE(pane, nullptr);
    pane->cmdAddDepartment()->click();
    StripPickListSheet* departments = strip->openPickList();
    ASSERT_NE(departments, nullptr);
    int greens = -1;
    QStringList offered;
    for (int i = 0; i < departments->tvParticipants()->model()->rowCount(); ++i) {
        offered.append(departments->tvParticipants()->model()->index(i, 0).data().toString());
        greens = offered.back() == QLatin1String("Greens") ? i : greens;
    }
    ASSERT_GE(greens, 0) << offered.join(u'|').toStdString();
    departments->chooseRows({greens});
    departments->cmdSave()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The added department (the last) row's Add: an element.
    int heading = -1;
    for (size_t i = 0; i < pane->breakdown().rows().size(); ++i) {
        if (pane->breakdown().rows()[i].kind == StripBreakdownRow::Kind::Department) {
            heading = static_cast<int>(i);
        }
    }
    ASSERT_GE(heading, 0);
    pane->rowButtonClicked(heading, QStringLiteral("Add"));
    auto* elements = qobject_cast<AddElementsSheet*>(strip->openSheet());
    ASSERT_NE(elements, nullptr);
    QTest::keyClicks(elements->tfElement(), kElement);
    clickButton(elements, QStringLiteral("Save"));
    EXPECT_TRUE(waitFor([&] {
        return count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 0") == 1;
    }));
}

void MainRoadWalkTest::addCrewToTheMainUnit() {
    // A new person of the production: Production › Production/Crew, Add, New Participant.
    auto* people = openFromMenu<ParticipantsWindow>(board, "menuParticipants");
    ASSERT_NE(people, nullptr);
    people->cmdAdd()->click();
    auto* picker = shownSheet<SelectMasterParticipantViewController>();
    ASSERT_NE(picker, nullptr);
    picker->cmdAdd()->click();
    auto* person = shownSheet<ParticipantsAddEditParticipantViewController>();
    ASSERT_NE(person, nullptr);
    auto* contact = person->findChild<ContactFieldsView*>();
    ASSERT_NE(contact, nullptr);
    QTest::keyClicks(contact->field(0), kCrewFirstName);
    QTest::keyClicks(contact->field(1), kCrewLastName);
    Q_EMIT contact->field(1)->editingFinished();
    person->cmdSave()->click();
    ASSERT_TRUE(waitFor([&] {
        return count("SELECT COUNT(*) FROM tblParticipant WHERE LastName = 'Koski'") == 1;
    }));

    // Units › the main unit › Add Crew: the person ticked, a department and a title chosen.
    units = openFromMenu<UnitsWindow>(board, "menuUnits");
    ASSERT_NE(units, nullptr);
    ASSERT_GT(units->editor().unitCount(), 0);
    units->selectUnit(0);
    ASSERT_TRUE(units->crewListReportEnabled());
    units->cmdAddCrew()->click();
    auto* crew = shownSheet<UnitSelectParticipantsViewController>();
    ASSERT_NE(crew, nullptr);
    QAbstractItemModel* rows = crew->tableView()->model();
    int row = -1;
    for (int i = 0; i < rows->rowCount(); ++i) {
        row = rows->index(i, CrewSelectionModel::Name).data().toString().contains(kCrewLastName)
                  ? i
                  : row;
    }
    ASSERT_GE(row, 0);
    ASSERT_TRUE(rows->setData(rows->index(row, CrewSelectionModel::Picked), Qt::Checked,
                              Qt::CheckStateRole));
    // The first department that has titles, and its first title.
    const QModelIndex department = rows->index(row, CrewSelectionModel::Department);
    const QModelIndex title = rows->index(row, CrewSelectionModel::Title);
    const QStringList departments =
        department.data(CrewSelectionModel::ChoiceKeysRole).toStringList();
    for (const QString& key : departments) {
        ASSERT_TRUE(rows->setData(department, key, Qt::EditRole));
        if (!title.data(CrewSelectionModel::ChoiceKeysRole).toStringList().isEmpty()) {
            break;
        }
    }
    const QStringList titles = title.data(CrewSelectionModel::ChoiceKeysRole).toStringList();
    ASSERT_FALSE(titles.isEmpty()) << departments.size() << " departments, none with titles";
    ASSERT_TRUE(rows->setData(title, titles.front(), Qt::EditRole));
    crew->cmdSave()->click();
    ASSERT_TRUE(waitFor([&] { return crewOnUnits() == 1; }));
}

void MainRoadWalkTest::expectPrinted(const QString& outlet, qsizetype before) {
    if (outlet == QLatin1String("mnuRDOODDepartmental") ||
        outlet == QLatin1String("mnuRDOODSelectedCharacters")) {
        // The department (Greens, the only one with elements on the board) or the characters.
        ASSERT_TRUE(waitFor([&] { return board->reportPicker() != nullptr; }));
        board->reportPicker()->chooseRows({0});
        board->reportPicker()->cmdSave()->click();
    }
    const bool askedForDays = waitFor(
        [&] { return board->dayRangeSheet() != nullptr || printed.files().size() > before; });
    ASSERT_TRUE(askedForDays) << "nothing printed, nothing asked";
    if (ReportsSelectDaysViewController* days = board->dayRangeSheet()) {
        days->cmbFrom()->setCurrentIndex(0);
        days->cmbTo()->setCurrentIndex(days->cmbTo()->count() - 1);
        clickButton(days, QStringLiteral("Proceed"));
    }
    ASSERT_TRUE(waitFor([&] { return printed.files().size() > before; })) << "no PDF";
    const QString pdf = printed.files().last();
    const PrintedReport& report = reportsOfTheMenu().at(outlet);
    EXPECT_EQ(QFileInfo(pdf).fileName(), report.fileName);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_EQ(file.read(5), "%PDF-");
    const auto pages = pdfPageWords(pdf);
    ASSERT_TRUE(pages.has_value()) << pdf.toStdString();
    EXPECT_GE(pages->size(), 1u);
    QStringList words;
    for (const PdfPageWords& page : *pages) {
        for (const PdfWord& word : page) {
            words.append(word.text);
        }
    }
    const QString text = words.join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Walk")) && text.contains(report.shows))
        << text.toStdString();
}

void MainRoadWalkTest::printEveryReportFrom(QWidget* window) {
    QMenu* menu = menuOfBar(window, kReportsMenu);
    ASSERT_NE(menu, nullptr);
    int reports = 0;
    // Opening the menu names its items for the window in front: an actor's reports show only
    // while an actors window or actor editor is in front.
    EXPECT_TRUE(bringInFront(window));
    menuItemEnabled(window, kReportsMenu, QString());
    for (const QAction* item : menu->actions()) {
        // Separators, the one-line schedule's options (a choice, not a report) and hidden items.
        if (item->isSeparator() || item->menu() || item->isCheckable() || !item->isVisible()) {
            continue;
        }
        const QString outlet = item->objectName();
        SCOPED_TRACE(outlet.toStdString());
        ASSERT_TRUE(reportsOfTheMenu().contains(outlet)) << "a report the walk does not know";
        EXPECT_TRUE(bringInFront(window));
        // The stripboards list's own item: disabled over every other window.
        if (outlet == QLatin1String(kBoardsReport) &&
            !qobject_cast<StripBoardsViewController*>(window)) {
            EXPECT_FALSE(menuItemEnabled(window, kReportsMenu, outlet));
            ++reports;
            continue;
        }
        const qsizetype before = printed.files().size();
        ASSERT_TRUE(chooseFromMenuBar(window, kReportsMenu, outlet)) << "disabled";
        expectPrinted(outlet, before);
        ++reports;
    }
    EXPECT_EQ(reports, static_cast<int>(reportsOfTheMenu().size()));
}

TEST_F(MainRoadWalkTest, ANewProductionWalkedToEveryReportKeepsWhatTheWalkMade) {
    const QString path = shell.pathFor(QStringLiteral("Walk.tarvo"));
    document = shell.documents().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(importScriptThroughWindows(
        *document,
        QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/txt_radio-studio_numbered.txt"), 2));

    // The scenes, in the script's order.
    scenes = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(scenes, nullptr);
    const QAbstractItemModel* listed = scenes->tvScenes()->model();
    EXPECT_EQ(listed->index(0, 0).data(ScenesListModel::HeadingRole).toString(),
              QStringLiteral("INT. RADIO STUDIO"));
    EXPECT_EQ(listed->index(1, 0).data(ScenesListModel::HeadingRole).toString(),
              QStringLiteral("EXT. OUTSIDE THE FOOD STORE"));

    // The stripboard, from the script window's menu.
    board = openActiveBoard(scenes);
    ASSERT_NE(board, nullptr);
    StripBoardScheduleViewController& schedule = *board->scheduleViewController();
    ASSERT_TRUE(waitFor([&] { return schedule.model()->rowCount() > 0; }));

    addCalendarAndChooseItForTheBoard();
    if (HasFatalFailure()) {
        return;
    }
    editAStripInTheStripEditor();
    if (HasFatalFailure()) {
        return;
    }
    addCrewToTheMainUnit();
    if (HasFatalFailure()) {
        return;
    }

    // The stripboards list with the board chosen, for the Day-Out-of-Days of chosen boards.
    boards = openFromMenu<StripBoardsViewController>(board, "menuStripboards");
    ASSERT_NE(boards, nullptr);
    ASSERT_TRUE(waitFor([&] { return boards->tvStripBoards()->model()->rowCount() > 0; }));
    selectRowTitled(boards->tvStripBoards(), board->stripBoard()->title());
    ASSERT_TRUE(boards->canReportDOODMultipleStripBoards());

    // The call sheet of the board's first day, from the day row's call-sheet button (the board
    // has a calendar and waits for no approval).
    int dayRow = -1;
    for (int row = 0; row < schedule.model()->rowCount() && dayRow < 0; ++row) {
        dayRow = schedule.schedule().entities().isDay(row) ? row : -1;
    }
    ASSERT_GE(dayRow, 0);
    ScheduleTableView* table = schedule.tableView();
    table->scrollTo(schedule.model()->index(dayRow, 0));
    const QPoint button = ScheduleRowDelegate::dayCallSheetButtonRect(
                              table->visualRect(schedule.model()->index(dayRow, 0)))
                              .center();
    ASSERT_EQ(table->rowButtonAt(button), ScheduleTableView::RowButton::CallSheet);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(waitFor([&] {
        callSheet = lastOpen<CallSheetWindowController>();
        return callSheet && callSheet->isVisible();
    }));

    // The selected strips print only while rows of the board are selected: without a selection
    // their items are disabled in every window.
    QWidget* const windows[] = {board, callSheet, scenes};
    schedule.tableView()->clearSelection();
    for (QWidget* window : windows) {
        for (const char* outlet : {"mnuRSelectedStripsColor", "mnuRSelectedStripsBW"}) {
            EXPECT_FALSE(menuItemEnabled(window, kReportsMenu, QString::fromLatin1(outlet)))
                << outlet;
        }
    }
    schedule.tableView()->selectionModel()->select(
        schedule.model()->index(schedule.schedule().entities().firstStripRow(stripUUID), 0),
        QItemSelectionModel::ClearAndSelect);

    for (QWidget* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        printEveryReportFrom(window);
    }
    // The Day-Out-of-Days of the chosen boards, from the stripboards list's own menu.
    EXPECT_TRUE(bringInFront(boards));
    const qsizetype before = printed.files().size();
    ASSERT_TRUE(chooseFromMenuBar(boards, kReportsMenu, QLatin1String(kBoardsReport)));
    expectPrinted(QLatin1String(kBoardsReport), before);

    // Closed and opened again: the scenes, the calendar on the board, the strip's edits, the crew.
    document->close();
    ASSERT_TRUE(waitFor([&] { return !shell.documents().hasOpenDocuments(); }));
    document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    auto* reopened = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(waitFor([&] { return reopened->tvScenes()->model()->rowCount() == 2; }))
        << reopened->tvScenes()->model()->rowCount() << " scenes listed";
    board = openActiveBoard(reopened);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cmbCalendar()->currentText(), kCalendar);
    EXPECT_EQ(firstText("SELECT Description FROM tblStrip WHERE Description <> ''"), kDescription);
    EXPECT_EQ(firstText("SELECT element.Title FROM tblStripDepartmentElement AS placed JOIN "
                        "tblElement AS element ON element.ElementUUID = placed.ElementUUID WHERE "
                        "placed.DeletedFlag = 0"),
              kElement);
    EXPECT_EQ(crewOnUnits(), 1);
    document->close();
}

}  // namespace
}  // namespace tarvo::test
