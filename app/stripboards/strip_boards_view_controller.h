// The production's Stripboards window: the boards the user may see in three status sections
// broken into units, the add, copy and delete buttons the user is given, the add-stripboard
// sheet, the reorder by drag, and opening a board in its window. The delete runs in the
// background on the window's own queue behind a progress sheet.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "app/shell/writing_job_mark.h"
#include "app/stripboards/strip_boards_list.h"
#include "brannock/operations/pending_operations.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/stripboards/delete_strip_board.h"

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>
#include <vector>

class QListView;
class QPushButton;

namespace tarvo {

class AddStripBoardViewController;
class AlertViewController;
class ApplicationServices;
class Document;
class ListWindowChrome;
class Popover;
class ProgressViewController;
class StripBoardsListModel;

// Main thread only, except the delete's progress texts. The production outlives the window.
class StripBoardsViewController : public QWidget,
                                  public RoutedWindow,
                                  public kestrin::DeleteStripBoardDelegate {
    Q_OBJECT

public:
    // The user default that keeps the window's frame (its route names it to the document).
    static inline const QString kFrameDefault = QStringLiteral("StripBoardsList");
    // A kept frame smaller than this, or none, gives the window this size at its own place.
    static constexpr QSize kLeastKeptFrame{838, 360};

    StripBoardsViewController(kestrin::Production& production, Document* document,
                              QWidget* parent = nullptr);
    ~StripBoardsViewController() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;
    // The loading sheet of the last refresh while it is shown, else null.
    ProgressViewController* loadingSheet() const { return m_loading.get(); }
    void cleanHouse();
    void configureButtons();

    StripBoardsList& list() { return m_list; }
    StripBoardsListModel* model() const { return m_model; }
    QListView* tvStripBoards() const { return m_tvStripBoards; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdCopy() const { return m_cmdCopy; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    int selectedRow() const;
    void selectRow(int row);

    // Opens the row's board through the document and closes this window.
    void openStripBoardAtRow(int row);
    AddStripBoardViewController* addStripBoard();
    // Makes the board the sheet describes, reloads, closes the sheet and opens the board.
    kestrin::StripBoardPtr saveStripBoard(AddStripBoardViewController& sheet);
    void copyStripBoard();
    // Asks about the selected board; "Yes" deletes that board in the background.
    void deleteStripBoard();
    // The question shown in a popover, or null.
    AlertViewController* popoverAlert() const;
    brannock::PendingOperations& pendingOperations() { return m_pendingOperations; }

    // The services the multi-board Day-Out-of-Days prints through.
    void setServices(ApplicationServices* services) { m_services = services; }
    // The selected boards, in row order.
    kestrin::RecordList<kestrin::StripBoard> selectedStripBoards() const;
    // Whether the menu item is enabled, asked as its menu opens: not without a selected board;
    // while a selected board has no calendar it is not either, and says so application-modally
    // ("DOOD") at each opening.
    bool canReportDOODMultipleStripBoards() const;
    // Prints the cast Day-Out-of-Days over the selected boards. The PDF's path, empty when
    // nothing was printed (nothing selected, or a selected board without a calendar, which the
    // disabled item keeps from being chosen).
    QString reportDOODMultipleStripBoards();

    // On the operation's thread.
    void deleteStripBoardSendsStatusMessage(kestrin::DeleteStripBoard& operation,
                                            const QString& text) override;
    void deleteStripBoardDidFinishDeleting(const kestrin::StripBoardPtr& board,
                                           kestrin::DeleteStripBoard& operation) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void answerDelete(AlertAnswer button, const kestrin::StripBoardPtr& board);
    void startDelete(const kestrin::StripBoardPtr& board);
    void finishDelete(const std::shared_ptr<kestrin::DeleteStripBoard>& operation);
    void showMessage(const QString& title, const QString& message);
    void dismissProgress();
    void dismissLoading();

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    WritingJobMark m_deleteJob;
    StripBoardsList m_list;
    StripBoardsListModel* m_model = nullptr;
    ListWindowChrome* m_chrome = nullptr;
    kestrin::ChangeConnections m_changes;
    QListView* m_tvStripBoards = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPointer<Popover> m_popover;
    ApplicationServices* m_services = nullptr;
    std::unique_ptr<ProgressViewController> m_progress;
    // "Loading Stripboards...", shown from a refresh until 2 seconds after its rows are built.
    std::unique_ptr<ProgressViewController> m_loading;
    // Declared after the progress sheet so its worker has stopped before the sheet goes.
    brannock::PendingOperations m_pendingOperations;
};

}  // namespace tarvo
