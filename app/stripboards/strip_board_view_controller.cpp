/*
 * Runs the window of one stripboard: a header to choose, rename, activate and copy the board, and
 * tabs for its schedule, notes and approvals. Everything passes through setStripBoard, which lets
 * go of the board shown before and fills each part from the new one; most other methods do nothing
 * without a board. Edits are saved first and shown afterwards, and a failed save puts the control
 * back and shows a message there. m_skipIt is raised while code fills the two selectors, so that
 * their signals aren't taken for a user's choice. Calendar changes and copies ask first and carry
 * on in the answer's handler.
 */
#include "app/stripboards/strip_board_view_controller.h"
#include "app/common/column_text_limit.h"
#include "app/common/typed_title_box.h"

#include "app/calendar_views/calendar_requests.h"
#include "app/calendar_views/calendar_routes.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/title_text.h"
#include "app/stripboard/schedule_insert_commands.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/select_strip_styles_view_controller.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "app/stripboards/received_strip_observer.h"
#include "app/stripboards/strip_board_header.h"
#include "app/stripboards/strip_board_notes_approvals_view.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_text_export.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_window_writes.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/strips/strip_board_copy.h"

#include <sqlite3.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

using namespace kestrin;

namespace {

// The names tell apart the questions that share m_popover. calendarChosen compares the open
// alert's name with the first, so a copy question that is still open isn't withdrawn as an old
// calendar question.
const QString kChangeCalendarAlert = QStringLiteral("changeCalendar");
const QString kCopyStripboardAlert = QStringLiteral("copyStripboard");

}  // namespace

// Builds the window without a board; setStripBoard or setRouteArguments supplies one later. The
// window deletes itself when it is closed, so a plain pointer to it is not valid after that.
StripBoardViewController::StripBoardViewController(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("stripBoardWindowController"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(layout);
    m_tabs = new QTabWidget(this);
    m_schedule = new StripBoardScheduleViewController(production, m_tabs);
    m_tabs->addTab(m_schedule, tr("Schedule"));
    // One object supplies two tabs. It belongs to the window, while its two pages are handed to
    // the tab widget.
    m_notesApprovals = new StripBoardNotesApprovalsView(production, this);
    m_tabs->addTab(m_notesApprovals->notesPage(), tr("Notes"));
    m_tabs->addTab(m_notesApprovals->approvalsPage(), tr("Approvals"));
    // The discussion of a board has no behaviour of its own; its notes carry what is said.
    auto* discussion = new QWidget(m_tabs);
    discussion->setObjectName(QStringLiteral("tbTabDiscussion"));
    auto* discussionLayout = new QVBoxLayout(discussion);
    auto* discussionNote =
        new QLabel(tr("What is said about this stripboard is kept in its notes."), discussion);
    discussionNote->setAlignment(Qt::AlignCenter);
    discussionNote->setWordWrap(true);
    discussionLayout->addWidget(discussionNote);
    m_tabs->addTab(discussion, tr("Discussion"));
    layout->addWidget(m_tabs, 1);
    // Works on the schedule's own data, so it is made after the schedule and is released in the
    // destructor while the schedule still exists.
    m_receivedStrips = std::make_unique<ReceivedStripObserver>(m_schedule->schedule());
    connect(m_schedule, &StripBoardScheduleViewController::minimumWindowWidthChanged, this,
            &StripBoardViewController::setMinimumWindowWidth);
    connect(m_schedule, &StripBoardScheduleViewController::stripStylesRequested, this,
            [this] { selectStripStyles(); });
    resize(m_minimumWindowWidth, 760);

    auto& calendars = m_production.changes<CalendarChanges>();
    // A new calendar only has to appear in the selector. Before a board is set there is nothing to
    // refresh, since setStripBoard fills the list itself.
    m_changes.add(connect(&calendars, &CalendarChanges::calendarAdded, this, [this] {
        if (m_board) {
            refreshCalendars();
        }
    }));
    // Only a change to this board's own calendar can move its days. Changes to other calendars are
    // ignored, and so is any change while the board has no calendar.
    m_changes.add(connect(&calendars, &CalendarChanges::calendarChanged, this,
                          [this](const QString& calendarUUID) {
                              if (m_board && !m_board->calendarUUID().isEmpty() &&
                                  calendarUUID == m_board->calendarUUID()) {
                                  m_schedule->refreshScheduledItems();
                              }
                          }));
}

// The change connections go first, so that no calendar signal reaches a window that is being taken
// apart. setStripBoard(nullptr) then gives back the records the window holds. It uses the schedule
// and the notes view, which are child widgets and so still exist until the QWidget destructor
// runs.
StripBoardViewController::~StripBoardViewController() {
    m_changes.clear();
    m_receivedStrips.reset();
    setStripBoard(nullptr);
}

// Creates the widgets, lays them out and only then connects them, so nothing done while building
// runs a handler.
void StripBoardViewController::buildHeader(QVBoxLayout* layout) {
    m_cmbSelectedStripboard = new QComboBox(this);
    m_cmbSelectedStripboard->setMinimumWidth(220);
    // A typed title shows the first offered board with exactly that title; any other text keeps
    // the board shown.
    takeTypedTitles(m_cmbSelectedStripboard, UnknownTitle::KeepsTheChoice);
    m_lblHeading = new QLabel(this);
    QFont heading = m_lblHeading->font();
    heading.setPointSize(heading.pointSize() + 6);
    heading.setBold(true);
    m_lblHeading->setFont(heading);
    m_cmdCopyStripboard = new QPushButton(tr("Copy"), this);
    m_tfTitle = new QLineEdit(this);
    m_tfUnit = new QLineEdit(this);
    m_tfUnit->setReadOnly(true);
    m_tfPhase = new QLineEdit(this);
    m_tfPhase->setReadOnly(true);
    m_chkActive = new QCheckBox(tr("Active"), this);
    m_cmbCalendar = new QComboBox(this);
    m_cmbCalendar->setMinimumWidth(200);
    // The empty text chooses the first row (no calendar), a title the first calendar with exactly
    // that title; any other text keeps the board's calendar.
    takeTypedTitles(m_cmbCalendar, UnknownTitle::KeepsTheChoice);
    m_cmdViewCalendar = new QPushButton(tr("View Calendar"), this);

    // The heading, 26 points high, stands at the centre of the view between two side columns as
    // wide as each other: the selector's on the left, the copy button's on the right, 40 points
    // after the heading and 5 points lower.
    m_lblHeading->setFixedHeight(26);
    auto* top = new QGridLayout;
    top->setContentsMargins(10, 8, 10, 0);
    top->setHorizontalSpacing(0);
    top->addWidget(m_cmbSelectedStripboard, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(m_lblHeading, 0, 1, Qt::AlignTop);
    auto* copy = new QHBoxLayout;
    copy->setContentsMargins(40, 5, 0, 0);
    copy->addWidget(m_cmdCopyStripboard);
    copy->addStretch();
    top->addLayout(copy, 0, 2, Qt::AlignTop);
    // Both side columns get the wider of the two needs as their minimum, along with equal stretch
    // below, and that keeps the heading centred. With a selector hint of 150 and a button hint of
    // 80, the widths compared are 150 and 40 + 80 = 120, so each side gets at least 150.
    const int side = std::max(m_cmbSelectedStripboard->minimumSizeHint().width(),
                              40 + m_cmdCopyStripboard->sizeHint().width());
    for (const int column : {0, 2}) {
        top->setColumnStretch(column, 1);
        top->setColumnMinimumWidth(column, side);
    }
    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(10, 0, 10, 4);
    fields->addWidget(new QLabel(tr("Title:"), this));
    fields->addWidget(m_tfTitle, 2);
    fields->addWidget(new QLabel(tr("Unit:"), this));
    fields->addWidget(m_tfUnit, 1);
    fields->addWidget(new QLabel(tr("Phase:"), this));
    fields->addWidget(m_tfPhase, 1);
    fields->addWidget(m_chkActive);
    fields->addWidget(new QLabel(tr("Calendar:"), this));
    fields->addWidget(m_cmbCalendar, 1);
    fields->addWidget(m_cmdViewCalendar);
    layout->addLayout(top);
    layout->addLayout(fields);

    // currentIndexChanged also fires when code fills the list or sets its row. Without the flag,
    // setStripBoard would call itself again through selectStripBoardRow.
    connect(m_cmbSelectedStripboard, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!m_skipIt) {
            selectStripBoardRow(row);
        }
    });
    // editingFinished comes on Return and on loss of focus, so it can arrive without any change to
    // the text. titleEditingEnded has to cope with that.
    connect(m_tfTitle, &QLineEdit::editingFinished, this, [this] { titleEditingEnded(); });
    // The limit comes from the Title column's definition, and a text that is refused is explained
    // at the field.
    ColumnTextLimit::apply(
        m_tfTitle, kestrin::StripBoard::tableDef(), "Title", [this](qsizetype limit) {
            showMessage(tr("Stripboard Title"), ColumnTextLimit::refusalMessage(limit), m_tfTitle);
        });
    // clicked is sent for the user's clicks but not for setChecked, so filling the header or
    // putting the box back after a failure doesn't save anything.
    connect(m_chkActive, &QCheckBox::clicked, this, [this](bool on) { activeChanged(on); });
    connect(m_cmbCalendar, &QComboBox::currentIndexChanged, this, [this](int row) {
        // Row -1 means that nothing is selected, as after clearing the list, and is no choice of
        // the user's. Row 0 is one: it stands for no calendar.
        if (!m_skipIt && row >= 0) {
            calendarChosen(row);
        }
    });
    connect(m_cmdViewCalendar, &QPushButton::clicked, this, [this] { viewCalendar(); });
    connect(m_cmdCopyStripboard, &QPushButton::clicked, this, [this] { copyStripBoard(); });
}

// The copy job needs the document as well, so both are set together. Without a document,
// selectStripBoardRow still changes the board but leaves the window's key alone.
void StripBoardViewController::setDocument(Document* document) {
    m_document = document;
    m_copyJob.setDocument(document);
}

// Shows another board, or none for null. The old board must be let go while m_board still points
// to it. The new one is then set up in an order that matters: selector, hold on the record,
// calendars, header, schedule, notes, and the user's rights last.
void StripBoardViewController::setStripBoard(const kestrin::StripBoardPtr& board) {
    if (m_board) {
        releaseRecords(m_production, m_calendars, false);
        m_calendars.clear();
        m_schedule->cleanHouse();
        m_notesApprovals->setStripBoard(nullptr);
        // Released only when this window took a use of the record. Releasing without one would
        // take away a use that belongs to somebody else.
        if (m_heldBoard) {
            releaseRecords(m_production, RecordList<StripBoard>{m_board}, false);
        }
        m_heldBoard = false;
    }
    m_board = board;
    if (!board) {
        return;
    }
    // The window stays usable: the sheet goes with its controller whatever happens below, and its
    // queued stop dies with it rather than holding the window for its final frame.
    auto progress = std::make_unique<ProgressViewController>(
        AlertViewController::kMessageOnly, tr("Open Stripboard"), tr("Preparing Stripboard..."));
    progress->startProgress();
    progress->presentAsSheet(this);
    // The list of boards is kept from one board to the next. It is built again when it is empty or
    // when the new board is inactive.
    if (m_stripboards.empty() || board->activeFlag() == 0) {
        bool enabled = true;
        m_stripboards = StripBoardHeader::selectorBoards(m_production, board, &enabled);
        m_skipIt = true;
        m_cmbSelectedStripboard->clear();
        for (const auto& offered : m_stripboards) {
            m_cmbSelectedStripboard->addItem(offered->title());
        }
        m_skipIt = false;
        m_cmbSelectedStripboard->setEnabled(enabled);
    }
    m_skipIt = true;
    // Starting from no selection leaves the selector blank when the board isn't among those
    // offered, instead of showing another board's title.
    m_cmbSelectedStripboard->setCurrentIndex(-1);
    for (size_t row = 0; row < m_stripboards.size(); ++row) {
        if (m_stripboards[row]->stripBoardUUID() == board->stripBoardUUID()) {
            m_cmbSelectedStripboard->setCurrentIndex(static_cast<int>(row));
            break;
        }
    }
    m_skipIt = false;
    // The window holds a use of its board while it shows it, so that every view of the board
    // (its boneyard, its lists) finds this same record in the cache.
    const StripBoardPtr cached = recordForUUID<StripBoard>(m_production, board->stripBoardUUID());
    // There are three cases. A board that isn't cached is added and held; if the cache has this
    // same record, one more use of it is taken; if it has a different record under the same UUID,
    // nothing is taken and m_heldBoard stays false, so nothing is released later.
    if (!cached) {
        addInsertedRecord(m_production, board);
        m_heldBoard = true;
    } else if (cached == board) {
        m_heldBoard =
            retainRecordForUUID<StripBoard>(m_production, board->stripBoardUUID()) != nullptr;
    }
    // Comes before fillHeader because it can make the board forget a calendar that no longer
    // exists, and fillHeader shows or hides the View Calendar button by the board's calendar.
    refreshCalendars();
    fillHeader();
    m_schedule->setStripBoard(board);
    m_notesApprovals->setStripBoard(board);
    configureForCurrentUser();
    progress->stopProgress();
    progress->dismiss();
}

void StripBoardViewController::setReportChoice(const QString& departmentUUID,
                                               const QStringList& characterUUIDs) {
    m_printingDepartmentUUID = departmentUUID;
    m_charactersForDOOD = characterUUIDs;
}

// Returns the day-range sheet, or null in two different situations: when the report can't be
// started, and when a department or characters must be picked first. In the second, the flow goes
// on in stripPickListWantsToSave, which opens the day sheet.
ReportsSelectDaysViewController* StripBoardViewController::startReport(int report) {
    if (!m_board || !StripBoardReportsMenu::isDayRangeReport(report)) {
        return nullptr;
    }
    m_printingWhichReport = report;
    if (report == StripBoardReportsMenu::kDepartmentDayOutOfDays ||
        report == StripBoardReportsMenu::kCharactersDayOutOfDays) {
        StripPickList::Inputs inputs;
        inputs.stripBoard = m_board;
        StripPickListSheet::openSheet(m_reportPicker, m_production,
                                      report == StripBoardReportsMenu::kDepartmentDayOutOfDays
                                          ? StripPickList::DoodDepartment
                                          : StripPickList::DoodCharacters,
                                      std::move(inputs), this, this);
        return nullptr;
    }
    return askDayRange(report);
}

void StripBoardViewController::stripPickListWantsToCancel(StripPickListSheet* sheet) {
    SheetHost::dismissSheet(sheet);
}

// Carries on a department or characters report after the pick list. The mode is read before the
// sheet is dismissed, because the sheet isn't used after that.
void StripBoardViewController::stripPickListWantsToSave(StripPickListSheet* sheet,
                                                        const RecordList<Record>& chosen) {
    const int mode = sheet->mode();
    SheetHost::dismissSheet(sheet);
    QStringList keys;
    for (const auto& record : chosen) {
        keys.append(record->key());
    }
    // Saving with nothing chosen ends the report here: no day sheet opens and the earlier choices
    // stay as they were.
    if (keys.isEmpty()) {
        return;
    }
    if (mode == StripPickList::DoodDepartment) {
        // A department report covers one department, so just the first key is used.
        // setReportChoice sets both choices, which is why the characters are passed back
        // unchanged; the other branch does the same for the department.
        setReportChoice(keys.front(), m_charactersForDOOD);
        askDayRange(StripBoardReportsMenu::kDepartmentDayOutOfDays);
    } else if (mode == StripPickList::DoodCharacters) {
        setReportChoice(m_printingDepartmentUUID, keys);
        askDayRange(StripBoardReportsMenu::kCharactersDayOutOfDays);
    }
}

// Opens the sheet and returns at once; the printing happens later in the proceed handler. The
// board and the report number are copied into that handler, so the print uses the board whose days
// the sheet offered. The department and the characters are read only when the handler runs.
ReportsSelectDaysViewController* StripBoardViewController::askDayRange(int report) {
    if (!m_board || !StripBoardReportsMenu::isDayRangeReport(report)) {
        return nullptr;
    }
    m_printingWhichReport = report;
    auto* sheet = new ReportsSelectDaysViewController(
        m_production, m_board, StripBoardReportsMenu::zoomPreset(m_production, report),
        QDate::currentDate(), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    const StripBoardPtr board = m_board;
    sheet->setProceedHandler([this, board, report](ReportsSelectDaysViewController& shown,
                                                   const StripBoardDayPtr& first,
                                                   const StripBoardDayPtr& last, qint64 zoom) {
        // The sheet is closed before the print starts. Both days must be set, since they are
        // dereferenced below. Without services the sheet still closes, but nothing is printed.
        shown.accept();
        if (m_services) {
            StripBoardReportsMenu::print(*m_services, m_production, board, report, *first, *last,
                                         zoom, m_printingDepartmentUUID, m_charactersForDOOD);
        }
    });
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    m_dayRangeSheet = sheet;
    return sheet;
}

void StripBoardViewController::printExtrasBreakdown() {
    if (m_board && m_services) {
        StripBoardReportsMenu::printExtrasBreakdown(*m_services, m_production, m_board);
    }
}

void StripBoardViewController::printStripboardForSelectedStrips(bool useColor) {
    if (!m_board || !m_services) {
        return;
    }
    QModelIndexList selected = m_schedule->tableView()->selectionModel()->selectedRows();
    // A selection lists its rows in the order they were picked, while the report needs the
    // schedule's order. Indexes sort by row first, so rows picked as 7, 2, 5 are printed as 2, 5,
    // 7.
    std::sort(selected.begin(), selected.end());
    std::vector<ScheduledEntity> rows;
    const auto& entities = m_schedule->schedule().entities();
    for (const QModelIndex& index : selected) {
        // Table rows and schedule entities share their numbering. The check keeps a row that the
        // schedule doesn't have from reading past the end of its list.
        if (entities.contains(index.row())) {
            rows.push_back(entities.rows()[static_cast<size_t>(index.row())]);
        }
    }
    StripBoardReportsMenu::printStripboardForSelectedStrips(*m_services, m_production, m_board,
                                                            useColor, rows);
}

void StripBoardViewController::setAccountVerifier(std::function<bool()> verifier) {
    m_notesApprovals->setAccountVerifier(std::move(verifier));
}

// Needs a board: m_board is dereferenced without a check. It doesn't touch the two selectors,
// which setStripBoard and refreshCalendars fill.
void StripBoardViewController::fillHeader() {
    m_cmdViewCalendar->setVisible(!m_board->calendarUUID().isEmpty());
    m_lblHeading->setText(headingForBoard());
    setWindowTitle(windowTitleForBoard());
    m_tfTitle->setText(m_board->title());
    // With a flag other than 0 or 1 the box keeps the state it had.
    if (m_board->activeFlag() == 1 || m_board->activeFlag() == 0) {
        m_chkActive->setChecked(m_board->activeFlag() == 1);
    }
    m_tfUnit->setText(m_board->unitUUID().isEmpty()
                          ? QString()
                          : titleForUnitUUID(m_production, m_board->unitUUID()));
    m_tfPhase->setText(m_board->phaseUUID().isEmpty()
                           ? QString()
                           : titleForPhaseUUID(m_production, m_board->phaseUUID()));
}

// Applies the rights to the controls. It runs for each new board and again after a change of
// calendar. The handlers for the title and the copy don't rely on the look alone:
// titleEditingEnded, for one, asks for the right again.
void StripBoardViewController::configureForCurrentUser() {
    if (!m_board) {
        return;
    }
    const StripBoardHeaderRights rights =
        StripBoardHeader::rights(m_production, *m_board, false, QString());
    m_tfTitle->setReadOnly(!rights.manage);
    // A read-only field can still take the focus and would then report the end of an editing when
    // it loses it, so without the right to manage it takes no focus at all.
    m_tfTitle->setFocusPolicy(rights.manage ? Qt::StrongFocus : Qt::NoFocus);
    m_cmbCalendar->setEnabled(rights.manage);
    m_chkActive->setEnabled(rights.manage);
    m_cmdCopyStripboard->setVisible(rights.copy);
    m_notesApprovals->configureForCurrentUser();
}

// Gives back the calendars held so far, takes all of them afresh and fills the selector again. The
// first row is empty, so the calendar at index i stands in row i + 1: index 2 is row 3. m_skipIt
// is false on return whatever it was before, so a caller that needs it raised afterwards must
// raise it again.
void StripBoardViewController::refreshCalendars() {
    releaseRecords(m_production, m_calendars, false);
    m_calendars.clear();
    retainRecordsAll(m_production, m_calendars);
    sortWithComparison(m_calendars, &sortByActiveThenTitle);
    m_skipIt = true;
    m_cmbCalendar->clear();
    m_cmbCalendar->addItem(QString());
    for (const auto& calendar : m_calendars) {
        m_cmbCalendar->addItem(calendar->title());
    }
    // For a board without a calendar the selection stays at -1, not at the empty row 0.
    m_cmbCalendar->setCurrentIndex(-1);
    if (m_board && !m_board->calendarUUID().isEmpty()) {
        int found = -1;
        for (size_t row = 0; row < m_calendars.size(); ++row) {
            if (m_calendars[row]->calendarUUID() == m_board->calendarUUID()) {
                found = static_cast<int>(row);
                break;
            }
        }
        if (found >= 0) {
            m_cmbCalendar->setCurrentIndex(found + 1);
        } else {
            // The calendar is gone: the board keeps none.
            kestrin::UnitOfWork work(m_production);
            if (!kestrin::forgetStripBoardCalendar(work, m_board) || !work.commit()) {
                work.rollback();
                showMessage(tr("Select Calendar"),
                            tr("The calendar of the stripboard was not changed."), m_cmbCalendar);
            }
        }
    }
    m_skipIt = false;
}

void StripBoardViewController::selectStripBoardRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_stripboards.size()) || !m_board) {
        return;
    }
    // A copy of the pointer, not a reference: setStripBoard may replace m_stripboards when the
    // chosen board is inactive, and a reference into the old list would then dangle.
    const StripBoardPtr chosen = m_stripboards[static_cast<size_t>(row)];
    // Choosing the board already shown does nothing, so the schedule isn't loaded again.
    if (chosen->stripBoardUUID() != m_board->stripBoardUUID()) {
        setStripBoard(chosen);
        // Opening the board shown now brings this window forward; the board shown before gets a
        // window of its own.
        if (m_document) {
            m_document->setWindowKey(this, chosen->stripBoardUUID());
        }
    }
}

QString StripBoardViewController::windowTitleForBoard() const {
    return tr("%1 - %2 Stripboard").arg(m_documentName, m_board->title());
}

QString StripBoardViewController::headingForBoard() const {
    return withTitleKindOnce(tr("%1 Stripboard"), QStringLiteral("%1"), m_board->title());
}

void StripBoardViewController::titleEditingEnded() {
    if (!m_board || !StripBoardHeader::mayManage(m_production, *m_board)) {
        return;
    }
    // Three ways on from here: a failure puts the old title back in the field, a saved title is
    // shown everywhere it appears, and any other result leaves the window as it is.
    const StripBoardHeader::Rename renamed =
        StripBoardHeader::rename(m_production, m_board, m_tfTitle->text());
    if (renamed == StripBoardHeader::Rename::Failed) {
        m_tfTitle->setText(m_board->title());
        showMessage(tr("Stripboard Title"), tr("The title of the stripboard was not changed."),
                    m_tfTitle);
        return;
    }
    if (renamed == StripBoardHeader::Rename::Saved) {
        m_lblHeading->setText(headingForBoard());
        setWindowTitle(windowTitleForBoard());
        m_skipIt = true;
        // Every row's text is written again from its record, which avoids searching for the
        // renamed board. Only the texts change, not the rows or the selection.
        for (size_t row = 0; row < m_stripboards.size(); ++row) {
            m_cmbSelectedStripboard->setItemText(static_cast<int>(row),
                                                 m_stripboards[row]->title());
        }
        m_skipIt = false;
    }
}

void StripBoardViewController::activeChanged(bool active) {
    if (m_board && !StripBoardHeader::setActive(m_production, m_board, active)) {
        // The box has already changed by the time its click arrives, so a failed save has to set
        // it back from the board.
        m_chkActive->setChecked(m_board->activeFlag() == 1);
        showMessage(tr("Active"), tr("The stripboard's active setting was not changed."),
                    m_chkActive);
    }
}

// Notes the chosen row and asks about it later; the board isn't changed here. A row equal to the
// number of calendars is valid because of the empty first row: with three calendars the rows run
// from 0 to 3.
void StripBoardViewController::calendarChosen(int row) {
    if (!m_board || row > static_cast<int>(m_calendars.size())) {
        return;
    }
    // A question still open about an earlier row gives way to this one.
    if (AlertViewController* earlier = popoverAlert();
        earlier && earlier->alertName() == kChangeCalendarAlert) {
        // Takes away the answer the earlier question would give on closing. Otherwise its closed
        // handler would answer "No" and put the selector back, undoing the choice that was just
        // made.
        earlier->setNoButtonClickedAction(0);
        closePopover();
    }
    // Only another calendar is a new choice: the empty text that the list's opening ends the
    // editing of, on a board without a calendar, names the first row, which is no calendar again.
    const QString chosenUUID =
        row == 0 ? QString() : m_calendars[static_cast<size_t>(row - 1)]->calendarUUID();
    if (chosenUUID == m_board->calendarUUID()) {
        // Going back to the board's own calendar also withdraws a question that is queued but not
        // yet asked, since the queued call compares its row with this member.
        m_chosenCalendarRow = -1;
        return;
    }
    m_chosenCalendarRow = row;
    // Asked once the selector's list has closed: the list's own closing (its last mouse event,
    // its window giving the focus back) must not close the question before it is seen.
    QTimer::singleShot(0, this, [this, row] {
        // The wait lets the choice move on. If row 2 and then row 4 are chosen before the timer
        // fires, the call for row 2 finds 4 here and does nothing, and only the call for row 4
        // asks.
        if (m_board && m_chosenCalendarRow == row) {
            askCalendarQuestion();
        }
    });
}

// Needs a board, which its caller has checked. The longer warning is for a board that already has
// a calendar, where strips on non-shooting days can be moved to the boneyard.
void StripBoardViewController::askCalendarQuestion() {
    const QString message =
        m_board->calendarUUID().isEmpty()
            ? tr("Are you sure you want to change the calendar? This could affect day breaks.")
            : tr("Are you sure you want to change the calendar? This could affect day breaks. "
                 "And, if you have anything scheduled on any non-shooting day other than "
                 "pre-production days, those strips will be moved to the boneyard.");
    // "No" is the first button here and "Yes" the second, so answerCalendar looks for Second. The
    // copy question has them the other way round.
    auto* alert = new AlertViewController(kChangeCalendarAlert, tr("Select Calendar"), message,
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    alert->setAnswer(answerWhileAlive(this, [this](AlertAnswer button) {
        closePopover();
        answerCalendar(button);
    }));
    // The alert is watched through a QPointer because it may already be gone when the popover
    // reports that it closed.
    m_popover = alert->showInPopover(m_cmbCalendar);
    // Closed without a click (a click elsewhere): answered "No", so the selector goes back.
    const QPointer<AlertViewController> asked(alert);
    connect(m_popover, &Popover::closed, this, [this, asked] {
        if (asked && asked->noButtonClickedAnswer() != AlertAnswer::None) {
            const AlertAnswer button = asked->noButtonClickedAnswer();
            asked->setNoButtonClickedAction(0);
            answerCalendar(button);
        }
    });
}

// Takes the pending row and clears it before anything else. A second answer to the same question
// then finds -1 and can only put the selector back; it can't change the calendar again.
void StripBoardViewController::answerCalendar(AlertAnswer button) {
    const int row = m_chosenCalendarRow;
    m_chosenCalendarRow = -1;
    // The row is checked again because the calendars may have been reloaded while the question was
    // open, for example after a calendar was added.
    if (button != AlertAnswer::Second || !m_board || row < 0 ||
        row > static_cast<int>(m_calendars.size())) {
        putCalendarBack();
        return;
    }
    const QString calendarUUID =
        row == 0 ? QString() : m_calendars[static_cast<size_t>(row - 1)]->calendarUUID();
    if (!StripBoardHeader::changeCalendar(m_production, m_board, calendarUUID)) {
        putCalendarBack();
        showMessage(tr("Select Calendar"), tr("The calendar of the stripboard was not changed."),
                    m_cmbCalendar);
        return;
    }
    // Only after the change is saved do the button, the rights and the schedule follow the new
    // calendar.
    m_cmdViewCalendar->setVisible(!calendarUUID.isEmpty());
    configureForCurrentUser();
    m_schedule->calendarChanged();
}

// Filling the selector again also selects the row of the board's calendar, which is how the
// refused choice disappears from view.
void StripBoardViewController::putCalendarBack() {
    m_skipIt = true;
    refreshCalendars();
    m_skipIt = false;
}

void StripBoardViewController::viewCalendar() {
    if (!m_board || m_board->calendarUUID().isEmpty() || !m_routeOpener) {
        return;
    }
    // The route is opened before the requests are sent, because a signal reaches only those
    // connected when it is emitted. A calendar window that opens now would miss requests sent
    // earlier.
    m_routeOpener(calendarRoute(m_board->calendarUUID()));
    auto& requests = m_production.changes<CalendarRequests>();
    Q_EMIT requests.openCalendarToPhase(m_board->phaseUUID());
    Q_EMIT requests.openCalendarForUnit(m_board->unitUUID());
}

void StripBoardViewController::copyStripBoard() {
    if (!m_board) {
        return;
    }
    // "Yes" is the first button here, so answerCopy looks for First. Nothing is connected to the
    // popover's closing, as there is no selector to put back.
    auto* alert = new AlertViewController(kCopyStripboardAlert, tr("Copy Stripboard"),
                                          tr("Are you sure you want to copy this stripboard?"),
                                          tr("Yes"), tr("No"), QString(), 1, 2);
    alert->setAnswer(answerWhileAlive(this, [this](AlertAnswer button) {
        closePopover();
        answerCopy(button);
    }));
    m_popover = alert->showInPopover(m_cmdCopyStripboard);
}

// Closing makes the popover report that it closed, so the handler set in askCalendarQuestion may
// run during this call.
void StripBoardViewController::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
}

AlertViewController* StripBoardViewController::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

// Starts the copy in two stages. An empty board is first added and committed to reserve its UUID,
// then an operation fills a separate record with the same key. The rest happens in finishCopy,
// when the queue reports the end. An answer is ignored while a copy from this window is still in
// progress.
void StripBoardViewController::answerCopy(AlertAnswer button) {
    if (button != AlertAnswer::First || !m_board ||
        m_pendingOperations.isInProgress(QString::fromLatin1(CopyStripBoard::kOperationName))) {
        return;
    }
    m_progress = std::make_unique<ProgressViewController>(
        AlertViewController::kMessageOnly, tr("Copying Stripboard"), tr("Copying Stripboard..."));
    m_progress->startProgress();
    m_progress->presentAsSheet(this);
    kestrin::UnitOfWork reserve(m_production);
    const StripBoardPtr target = kestrin::addBoardForCopy(reserve);
    // The reservation is committed before the operation starts. The operation is given the
    // database's file path, and another connection to that file sees only what has been committed.
    if (!target || !reserve.commit()) {
        reserve.rollback();
        dismissProgress();
        showMessage(tr("Copy Stripboard"), tr("The stripboard could not be copied."),
                    m_cmdCopyStripboard);
        return;
    }
    // The operation fills a record of its own; the window's records stay on this thread.
    auto filled = std::make_shared<StripBoard>();
    filled->setKey(target->stripBoardUUID());
    const QString fileName = kestrin::databaseFilePath(m_production.database());
    auto operation = std::make_shared<CopyStripBoard>(*m_board, filled, fileName);
    operation->setDelegate(this);
    // Begun just before the operation starts and ended first thing in finishCopy, so the
    // production is closed to changes for as long as the copy runs.
    m_copyJob.begin(
        tr("A copy of the stripboard is being written, so this production can't be "
           "changed until the copy has ended."));
    // The handler keeps the operation alive and ignores the bool; finishCopy reads the result from
    // the operation itself.
    m_pendingOperations.startOperation(
        operation, [this, operation, target](bool) { finishCopy(operation, target); });
}

void StripBoardViewController::copyStripBoardSendsStatusMessage(CopyStripBoard&,
                                                                const QString& text) {
    // The sheet is gone once dismissProgress has run, so a message that comes later is dropped.
    if (m_progress) {
        m_progress->updateMessage(text);
    }
}

void StripBoardViewController::copyStripBoardDidFinishCopy(const StripBoardPtr&, CopyStripBoard&) {
    // The queue's report on the window's thread finishes the copy (finishCopy).
}

// Does nothing without a sheet, so it can be called on any path, whether or not the progress was
// shown.
void StripBoardViewController::dismissProgress() {
    if (m_progress) {
        m_progress->stopProgress();
        m_progress->dismiss();
        m_progress.reset();
    }
}

// Ends a copy, whatever its result. The job and the sheet are ended before anything else, so every
// return below leaves the production open to changes and the window usable.
void StripBoardViewController::finishCopy(const std::shared_ptr<CopyStripBoard>& operation,
                                          const StripBoardPtr& target) {
    m_copyJob.end();
    dismissProgress();
    if (operation->result() != StripBoardJobResult::Finished) {
        // The copy wrote nothing; the empty board made for it goes too.
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::removeBoardForCopy(work, target) || !work.commit()) {
            work.rollback();
        }
        showMessage(tr("Copy Stripboard"),
                    operation->errorText().isEmpty()
                        ? tr("The stripboard could not be copied.")
                        : tr("The stripboard could not be copied: %1").arg(operation->errorText()),
                    m_cmdCopyStripboard);
        return;
    }
    // Only now does the reserved board take over what the operation put in its own record, in one
    // unit of work on the window's side.
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::fillBoardFromCopy(work, target, *operation->copyToStripBoard(), tr("%1 Copy")) ||
        !work.commit()) {
        work.rollback();
        showMessage(tr("Copy Stripboard"), tr("The stripboard could not be copied."),
                    m_cmdCopyStripboard);
        return;
    }
    addInsertedRecord(m_production, target);
    if (m_routeOpener) {
        m_routeOpener(stripBoardRoute(target->stripBoardUUID()));
    }
    // Told once the copy is cached and its window open, so the lists find it there.
    Q_EMIT m_production.changes<StripBoardChanges>().stripboardCopied(target->stripBoardUUID());
}

// Exports the rows as the schedule holds them now. Without a board it returns false silently; a
// failed write also shows the reason.
bool StripBoardViewController::exportStripBoardToPath(const QString& path) {
    if (!m_board) {
        return false;
    }
    QString error;
    const QString text = StripBoardTextExport::text(m_production, *m_board,
                                                    m_schedule->schedule().entities().rows());
    if (!StripBoardTextExport::write(path, text, &error)) {
        showMessage(tr("Export Stripboard"), tr("The file could not be written: %1").arg(error),
                    m_tabs);
        return false;
    }
    return true;
}

void StripBoardViewController::exportStripBoardToTextFile() {
    if (!m_board) {
        return;
    }
    // Starts in the folder last saved to, or in the user's documents folder when none is stored.
    // An empty path from the dialog means that it was cancelled.
    QString folder = UserDefaults::standard().stringForKey(QStringLiteral("TRLastSavePath"));
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Select the Location for the File"),
        QDir(folder).filePath(StripBoardTextExport::suggestedFileName(m_board->title())),
        tr("Text (*.txt)"));
    if (!path.isEmpty()) {
        exportStripBoardToPath(path);
    }
}

void StripBoardViewController::showMessage(const QString& title, const QString& message,
                                           QWidget* control) {
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, title, message,
                                              nullptr, control);
}

// Called whenever the schedule reports a new width. setFixedWidth sets the minimum and the maximum
// together, so each call replaces the limits of the one before.
void StripBoardViewController::setMinimumWindowWidth(int width) {
    m_minimumWindowWidth = width;
    // Held at the width the board's strips need: only the height can be changed.
    setFixedWidth(width);
}

// Returns the open sheet, or null without a board. The sheet only reports the choice; the saving
// is done here, after it has closed.
SelectStripStylesViewController* StripBoardViewController::selectStripStyles() {
    if (!m_board) {
        return nullptr;
    }
    auto* sheet = new SelectStripStylesViewController(m_production, m_board, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &SelectStripStylesViewController::wantsToCancel, sheet,
            [](SelectStripStylesViewController* shown) { shown->close(); });
    connect(sheet, &SelectStripStylesViewController::wantsToSave, this,
            [this](SelectStripStylesViewController* shown, const kestrin::StripStylePtr& scene,
                   const kestrin::StripStylePtr& nonScene) {
                shown->close();
                kestrin::UnitOfWork work(m_production);
                // A style that wasn't chosen arrives as null and is passed on as an empty UUID, so
                // scene and non-scene styles can be set independently of each other.
                if (!kestrin::setStripBoardStripStyles(
                        work, m_board, scene ? scene->stripStyleUUID() : QString(),
                        nonScene ? nonScene->stripStyleUUID() : QString()) ||
                    !work.commit()) {
                    work.rollback();
                    showMessage(tr("Strip Styles"),
                                tr("The strip styles of the stripboard were not changed."),
                                m_cmbSelectedStripboard);
                }
            });
    sheet->open();
    return sheet;
}

// This and the following methods pass a request on to the schedule, either to its view or through
// a short-lived ScheduleInsertCommands made for the one call. No command object is kept, so each
// call works on the schedule as it is at that moment.
EditDayViewController* StripBoardViewController::editDay(const kestrin::StripBoardDayPtr& day) {
    return m_schedule->editDay(day);
}

void StripBoardViewController::editBanner(const kestrin::StripPtr& banner) {
    m_schedule->editBanner(banner);
}

bool StripBoardViewController::copyStripWithUUID(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).copyStripWithUUID(stripUUID);
}

bool StripBoardViewController::insertStripAfterStripUUID(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).insertStripAfterStripUUID(stripUUID, 1);
}

// Uses the same command as insertStripAfterStripUUID and differs only in the number it passes, 3
// instead of 1.
bool StripBoardViewController::insertToDoAfterStripUUID(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).insertStripAfterStripUUID(stripUUID, 3);
}

bool StripBoardViewController::moveStripToBoneyard(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).moveStripToBoneyard(stripUUID);
}

// Opens the window on the board named in the route. If no record is found for the UUID,
// setStripBoard gets null and only lets go of the board shown.
void StripBoardViewController::setRouteArguments(const QVariantMap& arguments) {
    setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(
        m_production, arguments.value(kStripBoardUUIDArgument).toString()));
}

void StripBoardViewController::refreshView() {
    m_schedule->refreshScheduledItems();
}

}  // namespace tarvo
