// The stripboard window: one board of the production with its schedule in the first tab, under a
// header with the board selector, the title (renamed in place), unit and phase, the active box,
// the calendar (a change lays the days out again after a question) and the copy command. It hands
// the board to the schedule (giving back the earlier one's records first), holds the window at
// the width the board's strip styles need, forwards the strip editor's requests to the schedule,
// takes a strip off its board when another board has received it, copies the board in the
// background on its own queue, exports the board as text and prints its reports from its report
// button.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "app/shell/window_route.h"
#include "app/shell/writing_job_mark.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "brannock/operations/pending_operations.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/stripboards/copy_strip_board.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace tarvo {

class Document;

class ApplicationServices;
class EditDayViewController;
class AlertViewController;
class Popover;
class ProgressViewController;
class ReceivedStripObserver;
class StripBoardNotesApprovalsView;
class SelectStripStylesViewController;
class StripBoardScheduleViewController;

class StripBoardViewController : public QWidget,
                                 public RoutedWindow,
                                 public StripPickListDelegate,
                                 public kestrin::CopyStripBoardDelegate {
    Q_OBJECT

public:
    // The route argument naming the board.
    static inline const QString kStripBoardUUIDArgument = QStringLiteral("stripBoardUUID");

    explicit StripBoardViewController(kestrin::Production& production, QWidget* parent = nullptr);
    ~StripBoardViewController() override;

    StripBoardScheduleViewController* scheduleViewController() const { return m_schedule; }
    const kestrin::StripBoardPtr& stripBoard() const { return m_board; }
    // Shows the board; null detaches the window from its board.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    int minimumWindowWidth() const { return m_minimumWindowWidth; }
    void setMinimumWindowWidth(int width);

    // Lets the user choose the board's two strip styles; the choice is saved on the board and
    // announced (StripStyleChanges::stripStyleSelectedForStripBoard with the board's key).
    SelectStripStylesViewController* selectStripStyles();

    // The shoot-day sheet and the banner editor, with the schedule as their delegate.
    EditDayViewController* editDay(const kestrin::StripBoardDayPtr& day);
    void editBanner(const kestrin::StripPtr& banner);

    // The strip editor's requests, done by the schedule. A copy stands right after each row of
    // its original; false when the board shows no such strip.
    bool copyStripWithUUID(const QString& stripUUID);
    bool insertStripAfterStripUUID(const QString& stripUUID);
    bool insertToDoAfterStripUUID(const QString& stripUUID);
    bool moveStripToBoneyard(const QString& stripUUID);

    // Opens other windows of the production (the copy's, the calendar) through the document.
    void setRouteOpener(std::function<void(const WindowRoute&)> opener) {
        m_routeOpener = std::move(opener);
    }

    // The document's file name, which leads the window's title.
    void setDocumentName(const QString& name) { m_documentName = name; }
    // The document a copy job marks read-only while it writes, and whose window list finds this
    // window by the board it shows.
    void setDocument(Document* document);

    // The application's services the reports print through.
    void setServices(ApplicationServices* services) { m_services = services; }
    // A report over a day range (StripBoardReportsMenu's numbers): the day-range sheet, whose
    // answer prints it. The department and character reports first open the pick-list sheet of
    // the board's departments or characters (none is returned then); its Save asks for the days.
    ReportsSelectDaysViewController* startReport(int report);
    // The report the next answer of the day-range sheet prints (0 before the first).
    int printingWhichReport() const { return m_printingWhichReport; }
    // The day-range sheet of the report, whose answer prints it.
    ReportsSelectDaysViewController* askDayRange(int report);
    // The choice of the department or characters, as the user made it.
    void setReportChoice(const QString& departmentUUID, const QStringList& characterUUIDs);
    const QString& printingDepartmentUUID() const { return m_printingDepartmentUUID; }
    const QStringList& charactersForDOOD() const { return m_charactersForDOOD; }
    StripPickListSheet* reportPicker() const { return m_reportPicker; }
    ReportsSelectDaysViewController* dayRangeSheet() const { return m_dayRangeSheet; }
    void stripPickListWantsToCancel(StripPickListSheet* sheet) override;
    void stripPickListWantsToSave(StripPickListSheet* sheet,
                                  const kestrin::RecordList<kestrin::Record>& chosen) override;
    void printExtrasBreakdown();
    // The rows selected in the schedule, printed at once.
    void printStripboardForSelectedStrips(bool useColor);

    // Proves the online account again before a digital approval.
    void setAccountVerifier(std::function<bool()> verifier);
    StripBoardNotesApprovalsView* notesApprovals() const { return m_notesApprovals; }

    // The header.
    void configureForCurrentUser();
    void refreshCalendars();
    const kestrin::RecordList<kestrin::StripBoard>& selectorBoards() const { return m_stripboards; }
    // A selector row of another board shows that board here.
    void selectStripBoardRow(int row);
    // The title field's edit ended.
    void titleEditingEnded();
    void activeChanged(bool active);
    // Asks before the board moves to the calendar of the row (0: none), once the selector's list
    // has closed (on the next pass of the event loop); see answerCalendar. A question closed
    // without an answer counts as "No".
    void calendarChosen(int row);
    void viewCalendar();
    // Asks before the copy; "Yes" copies in the background.
    void copyStripBoard();
    // The copy's end, on the window's thread.
    void finishCopy(const std::shared_ptr<kestrin::CopyStripBoard>& operation,
                    const kestrin::StripBoardPtr& target);
    brannock::PendingOperations& pendingOperations() { return m_pendingOperations; }
    // Asks for a file and writes the text export into it.
    void exportStripBoardToTextFile();
    bool exportStripBoardToPath(const QString& path);

    QComboBox* cmbSelectedStripboard() const { return m_cmbSelectedStripboard; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfUnit() const { return m_tfUnit; }
    QLineEdit* tfPhase() const { return m_tfPhase; }
    QCheckBox* chkActive() const { return m_chkActive; }
    QComboBox* cmbCalendar() const { return m_cmbCalendar; }
    QPushButton* cmdViewCalendar() const { return m_cmdViewCalendar; }
    QPushButton* cmdCopyStripboard() const { return m_cmdCopyStripboard; }
    QTabWidget* tabs() const { return m_tabs; }
    // The question shown in a popover, or null.
    AlertViewController* popoverAlert() const;

    // On the operation's thread.
    void copyStripBoardSendsStatusMessage(kestrin::CopyStripBoard& operation,
                                          const QString& text) override;
    void copyStripBoardDidFinishCopy(const kestrin::StripBoardPtr& target,
                                     kestrin::CopyStripBoard& operation) override;

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

private:
    void buildHeader(QVBoxLayout* layout);
    void fillHeader();
    // "<file> - <board title> Stripboard", as the window's controller titles it.
    QString windowTitleForBoard() const;
    // "<title> Stripboard", the kind said once; the board's own title as it is.
    QString headingForBoard() const;
    void closePopover();
    void askCalendarQuestion();
    void answerCalendar(AlertAnswer button);
    void answerCopy(AlertAnswer button);
    void putCalendarBack();
    void showMessage(const QString& title, const QString& message, QWidget* control);
    void dismissProgress();

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    // The use of its board the window holds.
    bool m_heldBoard = false;
    std::function<void(const WindowRoute&)> m_routeOpener;
    QString m_documentName;
    QPointer<Document> m_document;
    WritingJobMark m_copyJob;
    ApplicationServices* m_services = nullptr;
    int m_printingWhichReport = 0;
    QString m_printingDepartmentUUID;
    QStringList m_charactersForDOOD;
    kestrin::RecordList<kestrin::StripBoard> m_stripboards;
    kestrin::RecordList<kestrin::Calendar> m_calendars;
    bool m_skipIt = false;
    int m_chosenCalendarRow = -1;
    QComboBox* m_cmbSelectedStripboard = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfUnit = nullptr;
    QLineEdit* m_tfPhase = nullptr;
    QCheckBox* m_chkActive = nullptr;
    QComboBox* m_cmbCalendar = nullptr;
    QPushButton* m_cmdViewCalendar = nullptr;
    QPushButton* m_cmdCopyStripboard = nullptr;
    QPointer<Popover> m_popover;
    QPointer<StripPickListSheet> m_reportPicker;
    QPointer<ReportsSelectDaysViewController> m_dayRangeSheet;
    kestrin::ChangeConnections m_changes;
    QTabWidget* m_tabs = nullptr;
    StripBoardNotesApprovalsView* m_notesApprovals = nullptr;
    StripBoardScheduleViewController* m_schedule = nullptr;
    std::unique_ptr<ReceivedStripObserver> m_receivedStrips;
    int m_minimumWindowWidth = 1189;
    std::unique_ptr<ProgressViewController> m_progress;
    // Declared after the progress sheet so its worker has stopped before the sheet goes.
    brannock::PendingOperations m_pendingOperations;
};

}  // namespace tarvo
