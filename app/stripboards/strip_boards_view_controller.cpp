/*
 * Runs the Stripboards window: it connects the list, its model and the view's buttons, and opens,
 * adds, copies, reorders, deletes and reports on boards. User actions and change signals alter the
 * StripBoardsList first, then the model, then the buttons, and that order has to hold because the
 * model reads its rows straight from the list. Deleting is the one action that runs as a queued
 * operation: startDelete blocks changes and shows a sheet, and finishDelete undoes both before it
 * touches the rows. Closing the window cuts the change signals and empties the list.
 */
#include "app/stripboards/strip_boards_view_controller.h"

#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/list_window_chrome.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/report_names.h"
#include "app/shell/document.h"
#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"
#include "app/stripboards/add_strip_board_view_controller.h"
#include "app/stripboards/strip_board_cell_view.h"
#include "app/stripboards/strip_boards_list_model.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/connection.h"
#include "kestrin/stripboards/strip_board_changes.h"

#include <sqlite3.h>
#include <QCloseEvent>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace tarvo {

using namespace kestrin;

namespace {

const QString kDeleteStripBoardAlert = QStringLiteral("DeleteStripBoard");
constexpr std::chrono::milliseconds kLoadingSheetLinger{2000};

}  // namespace

StripBoardsViewController::StripBoardsViewController(Production& production, Document* document,
                                                     QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_list(production) {
    m_deleteJob.setDocument(document);
    m_model = new StripBoardsListModel(m_list, this);
    m_chrome = new ListWindowChrome(
        this, tr("%1 - Stripboards").arg(document ? document->baseFileName() : QString()), m_model,
        new StripBoardCellView(this));
    m_tvStripBoards = m_chrome->list();
    // Several boards can be selected for a drag or the DOOD report, while copy and delete act on
    // the single row that selectedRow picks.
    m_tvStripBoards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tvStripBoards->setDragEnabled(true);
    m_tvStripBoards->setAcceptDrops(true);
    m_tvStripBoards->setDropIndicatorShown(true);
    m_tvStripBoards->setDragDropMode(QAbstractItemView::DragDrop);
    m_tvStripBoards->setDefaultDropAction(Qt::MoveAction);
    m_cmdAdd = m_chrome->cmdAdd();
    m_cmdCopy = m_chrome->cmdCopy();
    m_cmdDelete = m_chrome->cmdDelete();

    // Its frame is kept by the document under kFrameDefault.
    resize(kLeastKeptFrame);

    connect(m_tvStripBoards->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { configureButtons(); });
    connect(m_tvStripBoards, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const StripBoardPtr board = m_list.boardAtRow(index.row())) {
            board->setUserCount(board->userCount() + 1);
            openStripBoardAtRow(index.row());
        }
    });
    // The button area is tested by row, so a section or unit row can turn up here and is ignored.
    m_chrome->openRowsByButton(&StripBoardCellView::openButtonRect, [this](int row) {
        if (m_list.boardAtRow(row)) {
            openStripBoardAtRow(row);
        }
    });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { addStripBoard(); });
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] { copyStripBoard(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { deleteStripBoard(); });
    // The model was reset just before this signal, which cleared the selection without a
    // selectionChanged, so the buttons are updated by hand.
    connect(m_model, &StripBoardsListModel::dropWritten, this, [this](bool written) {
        if (!written) {
            showMessage(tr("Stripboards"), tr("The new order of the stripboards was not saved."));
        }
        configureButtons();
    });

    auto& boards = m_production.changes<StripBoardChanges>();
    // A key that isn't listed changes nothing here. One row is redrawn in place, which keeps the
    // selection and avoids the loading sheet.
    m_changes.add(connect(&boards, &StripBoardChanges::stripBoardsChanged, this,
                          [this](const QString& stripBoardUUID) {
                              for (const auto& entity : m_list.entities()) {
                                  if (entity.isBoard() &&
                                      entity.board->stripBoardUUID() == stripBoardUUID) {
                                      m_model->refreshStripBoard(stripBoardUUID);
                                      return;
                                  }
                              }
                          }));
    // A changed active flag can put the board in another section, so the rows are built again
    // rather than one being redrawn.
    m_changes.add(connect(&boards, &StripBoardChanges::stripBoardActiveChanged, this,
                          [this] { refreshView(); }));
    m_changes.add(
        connect(&boards, &StripBoardChanges::stripboardCopied, this, [this] { refreshView(); }));
    m_changes.add(
        connect(&m_production.changes<CalendarChanges>(), &CalendarChanges::calendarChanged, this,
                [this](const QString& calendarUUID) {
                    // Several boards can use the same calendar, so the loop doesn't stop at the
                    // first match. Refreshing a board replaces only its texts and leaves the
                    // list's rows alone, so the loop can go on over them.
                    for (const auto& entity : m_list.entities()) {
                        if (entity.isBoard() && entity.board->calendarUUID() == calendarUUID) {
                            m_model->refreshStripBoard(entity.board->stripBoardUUID());
                        }
                    }
                }));
    configureButtons();
}

// After a normal close the list is already empty and this releases nothing. It matters when the
// window is destroyed without a close event.
StripBoardsViewController::~StripBoardsViewController() {
    m_list.cleanHouse();
}

void StripBoardsViewController::setRouteArguments(const QVariantMap&) {}

void StripBoardsViewController::refreshView() {
    // A sheet still shown from an earlier refresh gives way to this one's.
    dismissLoading();
    m_loading = std::make_unique<ProgressViewController>(
        AlertViewController::kMessageOnly, tr("Stripboards"), tr("Loading Stripboards..."));
    // The sheet goes up before the read, which runs on this thread and holds up the window until
    // the rows are built.
    m_loading->startProgress();
    m_loading->presentAsSheet(this);
    m_list.refreshView();
    m_model->reload();
    // The model's reset dropped the selection without a signal, so copy and delete would otherwise
    // stay visible with no row selected.
    configureButtons();
    // The sheet stays a moment after the rows are built.
    QTimer::singleShot(kLoadingSheetLinger, this,
                       [this, shown = QPointer<ProgressViewController>(m_loading.get())] {
                           // Only the sheet this refresh put up is closed. If a second refresh
                           // comes 1.5 seconds after the first, the first timer finds its own
                           // sheet gone and leaves the new one, which closes 2 seconds after its
                           // own start. The guarded pointer turns null when its sheet is
                           // destroyed, so a new sheet at the same address isn't mistaken for it.
                           if (shown && shown == m_loading.get()) {
                               dismissLoading();
                           }
                       });
}

void StripBoardsViewController::dismissLoading() {
    if (m_loading) {
        m_loading->stopProgress();
        m_loading->dismiss();
        m_loading.reset();
    }
}

// The list is emptied first, so that the reload finds no rows and the model drops its texts as
// well.
void StripBoardsViewController::cleanHouse() {
    m_list.cleanHouse();
    m_model->reload();
}

void StripBoardsViewController::closeEvent(QCloseEvent* event) {
    // The connections go first; a change signal arriving after the list is emptied could otherwise
    // fill it again and take new uses for a closed window.
    m_changes.clear();
    cleanHouse();
    QWidget::closeEvent(event);
}

// Gives the one row that copy, delete and the buttons act on, or -1 without a selection. The
// current row wins only while it is selected, since the two can differ: with rows 3 and 5
// selected, a Ctrl-click on 5 deselects it but leaves it current, and the answer is 3.
int StripBoardsViewController::selectedRow() const {
    const QModelIndexList rows = m_tvStripBoards->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1
           : m_tvStripBoards->currentIndex().isValid() &&
                   rows.contains(m_tvStripBoards->currentIndex())
               ? m_tvStripBoards->currentIndex().row()
               : rows.front().row();
}

void StripBoardsViewController::selectRow(int row) {
    m_tvStripBoards->setCurrentIndex(m_model->index(row, 0));
    // Called directly because choosing a row that is already selected sends no selectionChanged.
    configureButtons();
}

// Buttons the user may not use are hidden rather than disabled. This has to run after each change
// of selection or rows, since the answer depends on the board in the selected row.
void StripBoardsViewController::configureButtons() {
    const StripBoardsListButtons shown = m_list.configureButtons(selectedRow());
    m_cmdAdd->setVisible(shown.add);
    m_cmdCopy->setVisible(shown.copy);
    m_cmdDelete->setVisible(shown.remove);
}

void StripBoardsViewController::openStripBoardAtRow(int row) {
    const StripBoardPtr board = m_list.boardAtRow(row);
    if (!board || !m_document) {
        return;
    }
    m_document->openWindow(stripBoardRoute(board->stripBoardUUID()));
    // Closing comes last because closeEvent empties the list, after which the row number means
    // nothing. Without a document no window can be opened, so this one stays.
    close();
}

// The sheet is modal to this window but doesn't block the caller, so saving comes back through the
// handler. It deletes itself on closing, so the returned pointer is good only while it is open.
AddStripBoardViewController* StripBoardsViewController::addStripBoard() {
    auto* sheet = new AddStripBoardViewController(m_production, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setSaveHandler([this](AddStripBoardViewController& done) { saveStripBoard(done); });
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    return sheet;
}

StripBoardPtr StripBoardsViewController::saveStripBoard(AddStripBoardViewController& sheet) {
    const StripBoardPtr board = NewStripBoard::save(
        m_production, sheet.entries(), [&sheet](const QString& text) { sheet.setStatus(text); });
    // On failure the sheet isn't accepted, so it stays open with what was entered.
    if (!board) {
        showMessage(tr("Save Stripboard"), tr("The stripboard could not be saved."));
        return nullptr;
    }
    // The new board has to be read into the list before it can be looked up below. If it isn't
    // found in one of the three sections, no window opens, but the board is still returned.
    refreshView();
    sheet.accept();
    const StripBoardPtr listed = m_list.listedStripBoard(board->stripBoardUUID());
    if (listed && m_document) {
        m_document->openWindow(stripBoardRoute(listed->stripBoardUUID()));
    }
    return board;
}

void StripBoardsViewController::copyStripBoard() {
    const StripBoardPtr copy = m_list.copyStripBoard(selectedRow());
    // The list gives none both for a failed write and when the selected row is no board, so the
    // message also appears with nothing selected.
    if (!copy) {
        showMessage(tr("Copy Stripboard"), tr("The stripboard could not be copied."));
        return;
    }
    // The list has already read its rows again, so only the model has to follow; a full
    // refreshView would read them twice.
    m_model->reload();
    configureButtons();
    if (m_document) {
        m_document->openWindow(stripBoardRoute(copy->stripBoardUUID()));
    }
}

void StripBoardsViewController::deleteStripBoard() {
    const int row = selectedRow();
    // The answer acts on this board, whatever is selected by then.
    const StripBoardPtr board = m_list.boardAtRow(row);
    if (!board) {
        return;
    }
    auto* alert =
        new AlertViewController(kDeleteStripBoardAlert, tr("Delete Stripboard"),
                                tr("Are you sure you want to delete the selected Stripboard?"),
                                tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer comes later, so the handler holds the board itself and not its row, which a
    // refresh in the meantime could change.
    alert->setAnswer(answerWhileAlive(this, [this, board](AlertAnswer button) {
        if (m_popover) {
            m_popover->close();
        }
        answerDelete(button, board);
    }));
    const QRect cell = m_tvStripBoards->visualRect(m_model->index(row, 0));
    m_popover = alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell),
                                                   m_tvStripBoards->viewport());
}

// The second button is Yes. The board is looked up again because it may have left the list while
// the question was open; in that case nothing is deleted.
void StripBoardsViewController::answerDelete(AlertAnswer button, const StripBoardPtr& board) {
    if (button == AlertAnswer::Second && m_list.rowOfStripBoardUUID(board->stripBoardUUID()) >= 0) {
        startDelete(board);
    }
}

AlertViewController* StripBoardsViewController::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void StripBoardsViewController::startDelete(const StripBoardPtr& board) {
    // One delete runs at a time: a second request is dropped without a message while the first is
    // in progress.
    if (m_pendingOperations.isInProgress(QString::fromLatin1(DeleteStripBoard::kOperationName))) {
        return;
    }
    // The board's own window is closed before the operation starts, so it doesn't go on showing a
    // board that is being deleted.
    if (m_document) {
        m_document->closeWindow(QStringLiteral("StripBoardWindowController"),
                                board->stripBoardUUID());
    }
    m_progress = std::make_unique<ProgressViewController>(
        AlertViewController::kMessageOnly, tr("Deleting Stripboard"), tr("Deleting Stripboard..."));
    m_progress->startProgress();
    m_progress->presentAsSheet(this);
    // The file the production's connection has open, with or without a document.
    const QString fileName =
        m_document ? m_document->filePath() : kestrin::databaseFilePath(m_production.database());
    auto operation = std::make_shared<DeleteStripBoard>(board, fileName, QString());
    operation->setDelegate(this);
    // Begun before the operation is queued, so there is no gap in which the production could still
    // be changed. finishDelete holds the matching end.
    m_deleteJob.begin(
        tr("A stripboard is being deleted, so this production can't be changed "
           "until the deletion has ended."));
    // The handler keeps the operation alive until finishDelete has read its result, board and
    // error text. The flag it receives isn't used, as the result says more.
    m_pendingOperations.startOperation(operation,
                                       [this, operation](bool) { finishDelete(operation); });
}

void StripBoardsViewController::deleteStripBoardSendsStatusMessage(DeleteStripBoard&,
                                                                   const QString& text) {
    // A status text can come when no sheet is up, and is then dropped.
    if (m_progress) {
        m_progress->updateMessage(text);
    }
}

void StripBoardsViewController::deleteStripBoardDidFinishDeleting(const StripBoardPtr&,
                                                                  DeleteStripBoard&) {
    // The queue's report on the window's thread finishes the delete (finishDelete).
}

void StripBoardsViewController::dismissProgress() {
    if (m_progress) {
        m_progress->stopProgress();
        m_progress->dismiss();
        m_progress.reset();
    }
}

void StripBoardsViewController::finishDelete(const std::shared_ptr<DeleteStripBoard>& operation) {
    // The block and the sheet are lifted before the result is looked at, so a failed delete
    // doesn't leave the production locked.
    m_deleteJob.end();
    dismissProgress();
    const StripBoardPtr board = operation->deletingStripBoard();
    if (operation->result() != StripBoardJobResult::Finished) {
        // The board is still in the file: its row stays.
        showMessage(
            tr("Delete Stripboard"),
            operation->errorText().isEmpty()
                ? tr("The stripboard could not be deleted.")
                : tr("The stripboard could not be deleted: %1").arg(operation->errorText()));
        return;
    }
    // The inner call runs first and takes the row out of the list, as rowRemoved expects. If the
    // board was at row 4 the model drops its row 4; if it is no longer listed, -1 is passed and
    // nothing happens.
    m_model->rowRemoved(m_list.removeDeletedStripBoard(board));
    configureButtons();
    // The empty key names no particular board. It tells other listeners that the set of boards has
    // changed, while this window has already updated its row.
    Q_EMIT m_production.changes<StripBoardChanges>().stripBoardsChanged(QString());
}

RecordList<StripBoard> StripBoardsViewController::selectedStripBoards() const {
    QModelIndexList rows = m_tvStripBoards->selectionModel()->selectedRows();
    // Qt doesn't promise an order for selected rows. Sorting the indexes puts the boards in list
    // order, top to bottom, whatever order they were clicked in.
    std::sort(rows.begin(), rows.end());
    RecordList<StripBoard> boards;
    for (const QModelIndex& index : rows) {
        if (const StripBoardPtr board = m_list.boardAtRow(index.row())) {
            boards.push_back(board);
        }
    }
    return boards;
}

namespace {

// An empty list gives true, so both callers test for that first.
bool everyBoardHasACalendar(const RecordList<StripBoard>& boards) {
    return std::all_of(boards.begin(), boards.end(),
                       [](const StripBoardPtr& board) { return !board->calendarUUID().isEmpty(); });
}

}  // namespace

// More than a query: with a calendar missing it shows a modal alert and waits for the answer, so
// it belongs to a user's request and not to routine checks such as enabling a menu item. An empty
// selection gives false without a message.
bool StripBoardsViewController::canReportDOODMultipleStripBoards() const {
    const RecordList<StripBoard> boards = selectedStripBoards();
    if (boards.empty()) {
        return false;
    }
    if (!everyBoardHasACalendar(boards)) {
        AlertViewController alert(AlertViewController::kMessageOnly, tr("DOOD"),
                                  tr("All the selected stripboards must have a calendar selected."),
                                  tr("OK"), QString(), QString(), 1, 0);
        if (m_services) {
            m_services->showModalAlert(&alert);
        } else {
            alert.runModal(window());
        }
        return false;
    }
    return true;
}

QString StripBoardsViewController::reportDOODMultipleStripBoards() {
    const RecordList<StripBoard> boards = selectedStripBoards();
    // The selection is read again and the same conditions are tested, this time without an alert.
    // An empty string means that no report was run.
    if (boards.empty() || !everyBoardHasACalendar(boards) || !m_services) {
        return QString();
    }
    return ReportPipeline::run(*m_services,
                               ReportRun{QString::fromLatin1(TRReportDooD),
                                         QStringLiteral("MultiStripBoardDooD.pdf"), QString()},
                               [&](const MasterReportSettingPtr& settings) {
                                   return std::make_unique<ReportDOODMultipleStripBoards>(
                                       boards, m_production, settings);
                               });
}

void StripBoardsViewController::showMessage(const QString& title, const QString& message) {
    AlertViewController::showMessageInPopover(
        AlertViewController::kMessageOnly, title, message, nullptr,
        m_cmdAdd->isVisible() ? static_cast<QWidget*>(m_cmdAdd) : m_tvStripBoards);
}

}  // namespace tarvo
