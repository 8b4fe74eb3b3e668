// The schedule tab of a stripboard window: the palette (new day, banner, scene strip, to-do), the
// day filters, the sort, find and add-strips controls, and the table of the board's rows with its
// drag and drop. It owns the board's schedule and hands every decision to the plain classes
// around it; it only carries events and redraws.

#pragma once

#include "app/calendar_views/edit_day_view_delegate.h"
#include "app/common/edit_interceptor_view.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/window_route.h"
#include "app/stripboard/schedule_host.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QToolButton;

namespace tarvo {

class AlertViewController;
class DragDropImageView;
class EditDayViewController;
class ProgressViewController;
class DropButton;
class ScheduleDragSession;
class ScheduleModel;
class ScheduleRowDelegate;
class ScheduleRowLooks;
struct ScheduleRowLook;
class ScheduleTableView;
class StripBoardSchedule;
class StripColorSelectorViewController;
class StripSortViewController;

class StripBoardScheduleViewController : public QWidget,
                                         public ScheduleHost,
                                         public EditInterceptorDelegate,
                                         public EditDayViewDelegate {
    Q_OBJECT

public:
    explicit StripBoardScheduleViewController(kestrin::Production& production,
                                              QWidget* parent = nullptr);
    ~StripBoardScheduleViewController() override;

    StripBoardSchedule& schedule() const { return *m_schedule; }
    ScheduleTableView* tableView() const { return m_table; }
    ScheduleModel* model() const { return m_model.get(); }
    ScheduleDragSession& dragSession() const { return *m_session; }
    // What the row is painted with: its texts, colours and height.
    const ScheduleRowLook& rowLook(int row) const;

    // Shows the board (null detaches); reads its styles, sets the filter buttons and rebuilds.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    const kestrin::StripBoardPtr& stripBoard() const;
    void refreshScheduledItems();
    // Gives back the styles and the rows and stops following notifications (before another board
    // is shown).
    void cleanHouse();
    void calendarChanged();
    int minimumWindowWidth() const;

    // The two filter buttons' actions.
    void filterDays();
    void showHideNonWorkingDays();
    // The sort button: the sort sheet, or first the question whether to keep a copy of a board
    // that has more than one day (its banners and day breaks go before a sort).
    void sortStrips();
    // Answers the sort question: 1 keeps a copy, then clears the board and sorts; 2 clears and
    // sorts; 3 does nothing.
    void sortQuestionAnswered(AlertAnswer button);
    // Opens the sort sheet on the present levels; Sort applies its choice and rebuilds.
    StripSortViewController* openSortSheet();
    // The alert shown last (the sort question, the Move Day message); null when none.
    AlertViewController* alert() const;
    // Applies the selection rules to the table's selection.
    void applySelectionRules();
    // Selects the scene strip whose whole title is the text; clears the selection otherwise.
    void findStrip(const QString& text);

    // The Day Breaks button: asks first whether to clear the board's days (when it has more than
    // one), estimates the days from the strips' durations when every strip has one, or offers a
    // run of empty days ahead of the strips; the answers do it.
    void insertDayBreaks();
    QToolButton* insertDayBreaksButton() const { return m_insertDayBreaks; }

    // The schedule's menu items (their outlets: "mnuSSInsertDayBreak" ...), run on the selection.
    bool validateMenuItem(const QString& outlet);
    void insertDayBreak();
    void insertBlankBanner();
    // A scene strip (type 1) or a to-do (type 3) below the selected row; refused with a message
    // outside a day.
    void insertStrip(qint64 stripType);
    void duplicateStrip();
    void removeToBoneyard();
    // The Delete button: asks whether to move the selected strips and banners to the boneyard or
    // delete them; a selection holding a day asks nothing.
    void askToDeleteStrips();
    // The Copy button: asks whether to duplicate the selected strip or banner.
    void askToCopyStrip();
    QToolButton* deleteStripsButton() const { return m_deleteStrips; }
    // The Strip Styles button: the window around the schedule lets the user choose the board's
    // two styles (stripStylesRequested).
    void stripStyles();
    QToolButton* stripStylesButton() const { return m_stripStyles; }
    QToolButton* copyStripButton() const { return m_copyStrip; }
    // The window route of the board's boneyard (its unscheduled strips); empty without a board.
    WindowRoute boneyardRoute() const;
    // How the schedule opens another window of its production (the document's routing).
    using RouteOpener = std::function<void(const WindowRoute&)>;
    void setRouteOpener(RouteOpener opener) { m_routeOpener = std::move(opener); }
    void openRoute(const WindowRoute& route) const {
        if (m_routeOpener) {
            m_routeOpener(route);
        }
    }
    // Shows a day's cover sets over the schedule. The stripboards views own the sheet and set
    // the presenter once; without one the day's cover-sets button only takes drops.
    using CoverSetsPresenter = std::function<void(StripBoardScheduleViewController& schedule,
                                                  const kestrin::StripBoardDayPtr& day)>;
    static void setCoverSetsPresenter(CoverSetsPresenter presenter);
    void showCoverSets(const kestrin::StripBoardDayPtr& day);
    // The add-strips button: opens the board's boneyard.
    void addStrips();
    // The call sheet of a listed day, opened by its row's button.
    void openCallSheet(int row);
    // The strip window's route for a listed strip: it steps through the board's strips of the
    // same type in row order, titled after the board.
    WindowRoute stripRoute(const QString& stripUUID) const;
    // The colour picker of a banner or non-scene strip row; a picked colour is stored at once.
    StripColorSelectorViewController* selectColors(int row);
    // Asks whether to remove the day break of the day; "Yes" moves its strips to the day above.
    void deleteDayBreakForStripBoardDayUUID(const QString& stripBoardDayUUID);
    // Relocation: the selected rows are listed (Cut), then moved to the selected row (Paste),
    // which empties the list; a strip pasted outside a day is refused with a message.
    void relocateSelectedItems();
    void cancelRelocation() { m_cutAndPasteItems.clear(); }
    bool insertSelectedItems();
    const QStringList& cutAndPasteItems() const { return m_cutAndPasteItems; }
    EditInterceptorView* editInterceptor() const { return m_interceptor; }

    // EditInterceptorDelegate
    bool editInterceptorAnyThingToCut(EditInterceptorView* view) override;
    void editInterceptorWantsToCut(EditInterceptorView* view) override;
    bool editInterceptorAnythingToPaste(EditInterceptorView* view) override;
    void editInterceptorWantsToPaste(EditInterceptorView* view) override;

    // Opens the shoot-day sheet on the day (its title, and its non-shooting mark on a board with a
    // calendar); a saved day's rows are drawn again. Null for no day.
    EditDayViewController* editDay(const kestrin::StripBoardDayPtr& day);
    // Shows the strip row's availability conflicts in a popover at its caution button; null when
    // the row has none.
    AlertViewController* showCautions(int row);
    // A double-click on a row: a day opens its sheet, a banner its editor, a scene strip or a
    // to-do its strip window.
    void rowDoubleClicked(int row);

    // EditDayViewDelegate
    void editDayViewWantsToCancel(EditDayViewController* sheet) override;
    void editDayViewDidChangeTitle(EditDayViewController* sheet, bool titleChanged,
                                   bool nonShootingDayChanged) override;

    // How the schedule finds an open strip window of its production that shows a strip and
    // brings it to the front: false when none shows it. Set by the stripboard views.
    using StripWindowRaiser = std::function<bool(const QString& stripUUID)>;
    void setStripWindowRaiser(StripWindowRaiser raiser) { m_stripWindowRaiser = std::move(raiser); }

    // ScheduleHost
    // Opens the strip window of a listed strip through the production's routing.
    void openStrip(const QString& stripUUID) override;
    bool bringStripWindowForward(const QString& stripUUID) override;
    // Opens the banner editor on the banner strip; a saved banner's row is drawn again.
    void editBanner(const kestrin::StripPtr& banner) override;
    void refreshDayBreaksLater(const kestrin::RecordList<kestrin::StripBoardDay>& days,
                               int delayMs) override;
    void refreshDayBreaks(const kestrin::RecordList<kestrin::StripBoardDay>& days) override;
    void stripboardUpdateStarted() override;
    void stripboardUpdateFinished() override;

Q_SIGNALS:
    // The window should hold at least this width.
    void minimumWindowWidthChanged(int width);
    // A day was dragged while non-working days are hidden.
    void moveDayAlertRequested();
    // The user was told that a drop could not be saved (its alert is shown).
    void dropRefusalShown();
    // The user asked to choose the board's strip styles.
    void stripStylesRequested();

private:
    void buildView();
    void observe();
    void stopObserving();
    void updateFilterButtons();
    void stripChanged(const QString& stripUUID);
    void redrawAll();
    // Every day row's totals are read again.
    void recountDays();
    void showMoveDayAlert();
    // "The change could not be saved. Nothing was changed." (or why the production is read-only)
    // over the table, once the drag is over.
    void tellDropNotSaved();
    void showMessageAtRow(const QString& title, const QString& message, int row);
    void takeDownUpdatingSheet();
    // "The day break has been removed and ..." at the table.
    void showDayBreakRemoved();
    // The answer to the Day Breaks offer of a run of `days` empty days: First inserts them.
    void insertDayBreaksAnswered(qint64 days, AlertAnswer button);
    // First keeps a copy of the board, then clears its day breaks; Second asks once more, then
    // clears.
    void clearDayBreaksAnswered(AlertAnswer button);
    void showDayBreaksFailed();
    int selectedRow() const;

    kestrin::Production& m_production;
    std::unique_ptr<StripBoardSchedule> m_schedule;
    std::unique_ptr<ScheduleRowLooks> m_looks;
    std::unique_ptr<ScheduleModel> m_model;
    std::unique_ptr<ScheduleDragSession> m_session;
    ScheduleRowDelegate* m_delegate = nullptr;
    ScheduleTableView* m_table = nullptr;
    QToolButton* m_filterDays = nullptr;
    QToolButton* m_showHideNonWorkingDays = nullptr;
    QToolButton* m_sortStrips = nullptr;
    QToolButton* m_insertDayBreaks = nullptr;
    QToolButton* m_deleteStrips = nullptr;
    QToolButton* m_copyStrip = nullptr;
    QToolButton* m_stripStyles = nullptr;
    QLineEdit* m_findAStrip = nullptr;
    DropButton* m_addStrips = nullptr;
    DragDropImageView* m_addDayBreak = nullptr;
    DragDropImageView* m_addBanner = nullptr;
    DragDropImageView* m_addSceneStrip = nullptr;
    DragDropImageView* m_addNonSceneStrip = nullptr;
    kestrin::ChangeConnections m_connections;
    EditInterceptorView* m_interceptor = nullptr;
    QStringList m_cutAndPasteItems;
    QString m_stripBoardDayUUIDToDelete;
    QPointer<AlertViewController> m_alert;
    // The "Updating Stripboard" sheet of a move by drag, while it shows.
    QPointer<ProgressViewController> m_updating;
    RouteOpener m_routeOpener;
    StripWindowRaiser m_stripWindowRaiser;
    bool m_skipSelection = false;
    // The selected rows the selection rules mark.
    QList<QPersistentModelIndex> m_markedRows;
};

}  // namespace tarvo
