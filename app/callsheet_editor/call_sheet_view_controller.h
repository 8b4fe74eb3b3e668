// The call-sheet window's content: the heading of one shoot day, its four call times, its
// versions and the tab strip whose tabs load the panes that edit the call sheet. It decides who
// may manage the call sheet, runs "Refresh Call Sheet" after the user confirmed it, and opens
// the editors the panes ask for.

#pragma once

#include "app/callsheet_editor/call_sheet_call_times.h"
#include "app/callsheet_editor/call_sheet_day_state.h"
#include "app/callsheet_editor/call_sheet_notify.h"
#include "app/callsheet_editor/call_sheet_version_cell_view.h"
#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/cast_crew_view_controller.h"
#include "app/callsheet_panels/copy_call_sheet_day_view_controller.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace tarvo {

struct CallSheetTab;
class CallSheetVersionsModel;

class CallSheetViewController : public QWidget,
                                public CallSheetPaneHost,
                                public SelectTimeViewDelegate,
                                public CopyFromCallSheetDayViewDelegate,
                                public CallSheetVersionCellDelegate,
                                public UnitSelectParticipantsViewDelegate {
    Q_OBJECT

public:
    // Storyboard of the editors the window itself opens.
    static inline const QString kStoryboard = QStringLiteral("CallSheet");

    // The production outlives the window; `document` may be null (tests).
    CallSheetViewController(kestrin::Production& production, Document* document,
                            QWidget* parent = nullptr);
    ~CallSheetViewController() override;

    // Shows the day (regenerating its rows only after a confirmed refresh); null only stores it.
    void setStripBoardDay(const kestrin::StripBoardDayPtr& day);
    // Opens on the "Production" tab with its production times.
    void selectProductionTab();
    // The shown tab's panes give back their records, and so does the window; the panes stay
    // until another tab is chosen or the window goes.
    void cleanHouse();

    // --- CallSheetPaneHost ----------------------------------------------------------------
    bool canManageCallSheet() const override;
    kestrin::StripBoardDayPtr stripBoardDay() const override { return m_state.day(); }
    kestrin::StripBoardPtr stripBoard() const override { return m_state.stripBoard(); }
    kestrin::Production* production() const override { return &m_production; }
    Document* document() const override;
    bool performSegue(const QString& identifier, CallSheetPane* pane,
                      const QVariant& sender) override;
    QWidget* callSheetWidget() override { return this; }

    // --- tabs -----------------------------------------------------------------------------
    void tabSegmentChanged(int segment);
    void notesTabChanged(int segment);
    int selectedSegment() const { return m_shownSegment; }
    int selectedNotesSegment() const { return m_shownNotesSegment; }
    // The panes of the shown tab in the order they got the day, then the notes pane.
    std::vector<CallSheetPane*> shownPanes() const;
    // The cast-and-crew container of the shown tab, or null.
    CastCrewViewController* container() const;

    // --- call times -----------------------------------------------------------------------
    void selectTime(QLineEdit* field);
    void timeFieldEditingEnded(QLineEdit* field);
    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    // --- refresh, versions, alerts ---------------------------------------------------------
    void refreshCallSheet();
    void addVersion();
    void editVersion(int row);
    // Asks whether to delete the selected version; the answer acts on that version.
    void deleteVersion();
    void configureCallSheetButtons();
    void callSheetVersionCellWantsToEditVersion(CallSheetVersionCellView* cell) override;
    // The row widget of a version, or null.
    CallSheetVersionCellView* versionCell(int row) const;
    // The version sheet's alerts, viewer and printing; the application's when not set (tests).
    void setVersionSheetHooks(CallSheetVersionViewController::Hooks hooks) {
        m_versionSheetHooks = std::move(hooks);
        m_hasVersionSheetHooks = true;
    }
    // The open version sheet, or null.
    CallSheetVersionViewController* versionSheet() const { return m_versionSheet; }

    // --- notifications ----------------------------------------------------------------------
    // Shows the notify button while someone of the day shares data.
    void refreshNotifyAll();
    // The whole crew as the crew pane lists it (nobody when it is not shown).
    void notifyAll();
    void sendNotificationToScheduledDepartmentUUID(
        const QString& scheduledDepartmentUUID,
        const std::vector<kestrin::RecordPtr>& rows) override;
    void callSheetParticipantCellWantsToNotifyScheduledDepartmentParticipant(
        const kestrin::ScheduledDepartmentParticipant& row) override;
    // The actor of a cast row or of an extras placement, by its scheduled actor; nothing opens
    // when the scheduled actor or its actor is gone.
    void callSheetActorCellWantsToNotifyScheduledActorUUID(
        const QString& scheduledActorUUID) override;
    void sendNotificationToActor(const kestrin::Actor& actor);
    // Where requests go; without one the user is told the window is not available yet.
    void setSendNotification(std::function<void(const NotificationRequest&)> sendNotification) {
        m_sendNotification = std::move(sendNotification);
    }

    // --- additional crew --------------------------------------------------------------------
    // Opens the crew picker in additional-crew mode for a department's title on the day; its
    // Save puts the picked people under the title.
    void callSheetParticipantsWantsToAddParticipants(
        const QString& departmentParticipantTitleUUID,
        const QString& scheduledDepartmentUUID) override;
    // The picker's Save: the picked people go under the title on the day, in one transaction;
    // then the picker closes and the first is brought into view in the crew pane.
    void unitSelectParticipantsDidSave(UnitSelectParticipantsViewController* sheet) override;
    UnitSelectParticipantsViewController* additionalCrewPicker() const {
        return m_additionalCrewPicker;
    }
    // The rows the last additional-crew Save made, in pick order.
    const std::vector<kestrin::ScheduledDepartmentParticipantPtr>& addedAdditionalCrew() const {
        return m_addedAdditionalCrew;
    }
    // Where saved participants come from; the application's when not set (tests).
    void setMasterData(kestrin::MasterData* masterData) { m_masterData = masterData; }

    // --- copy from the day before ------------------------------------------------------------
    // Opens the choice sheet; without a day before the user is told and nothing opens.
    void copyCallSheet();
    void copyFromCallSheetDayViewWantsToCancel(CopyFromCallSheetDayViewController* sheet) override;
    void copyFromCallSheetDayViewWantsToProceed(CopyFromCallSheetDayViewController* sheet) override;
    CopyFromCallSheetDayViewController* copySheet() const { return m_copySheet; }

    // --- what tests read ------------------------------------------------------------------
    const CallSheetDayState& state() const { return m_state; }
    CallSheetDayState& state() { return m_state; }
    CallSheetVersionsModel& versionsModel() { return *m_versionsModel; }
    QListView* tvVersions() const { return m_tvVersions; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QLabel* label(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QLineEdit* tfCrewCallTime() const { return m_tfCrewCallTime; }
    QLineEdit* tfShootingCallTime() const { return m_tfShootingCallTime; }
    QLineEdit* tfRehearsalTime() const { return m_tfRehearsalTime; }
    QLineEdit* tf2ndCallTime() const { return m_tf2ndCallTime; }
    QTabBar* segTab() const { return m_segTab; }
    QTabBar* segNotesTab() const { return m_segNotesTab; }
    Popover* popover() const { return m_popover; }

Q_SIGNALS:
    // The window's title changed with the day.
    void titleChanged(const QString& title);

private:
    void buildView();
    QLineEdit* addTimeField(QGridLayout* grid, int column, const QString& caption, const char* name,
                            QPushButton** picker);
    void showDay();
    // Shows the day and its shown panes again as the file holds them.
    void reloadShownDay();
    // Observes the day's call and rehearsal times for the cast.
    void followDayTimes();
    // The shown panes give back their records.
    void giveBackShownRecords();
    // Tears down what the shown tab holds: its panes give back their records, and they, their
    // container and the notes pane go.
    void leaveTab();
    void leaveNotesPane();
    // Makes the tab's container and panes anew, in m_tabPanes in the order they get the day.
    void loadTab(const CallSheetTab& tab);
    // Gives the pane the window's stripboard and then its day, which loads its rows.
    void giveDay(CallSheetPane* pane);
    CallSheetPane* loadPane(const QString& identifier, int usingViewFor, const QString& title);
    CallSheetTimeSlot slotOf(const QLineEdit* field) const;
    // A call time the file refused: the field shows the stored time and the user is told.
    void timeNotSaved(QLineEdit* field);
    void closePopover();
    // A question's answer: a click closes the alert and empties the slot; "Yes" (button 2) then
    // calls `onYes`, while the view lives.
    AlertViewController::Answer answerOnYes(AlertViewController* alert,
                                            std::function<void()> onYes);
    void refreshConfirmed();
    void deleteVersionConfirmed(const QString& callSheetUUID);
    void showNotAvailable(const QString& identifier);
    void showMessage(const QString& title, const QString& message, QWidget* anchor);
    void openSendNotification(const NotificationRequest& request);
    // The crew pane, when shown, reads its rows again and brings the member's row into view.
    void showCrewMember(const QString& scheduledDepartmentParticipantUUID);
    QString unitUUID() const;
    // Shows the version sheet over the window; false when there is nothing to give it hooks. A new
    // version comes with its place `numberInList` (from 1), under which the sheet remembers a
    // colour picked for it for the next version added there; an existing one with 0, so that no
    // new version takes a colour picked in it.
    bool openVersionEditor(const kestrin::CallSheetPtr& callSheet, bool addingNew,
                           qint64 numberInList);
    // A sheet dismissed but not yet deleted no longer counts.
    bool versionSheetOpen() const;
    void versionEditorCancelledAdding(const kestrin::CallSheetPtr& callSheet);
    int selectedVersionRow() const;
    // Gives every version row its cell after the list changed.
    void refreshVersionRows();

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    CallSheetDayState m_state;
    bool m_refreshCallSheet = false;
    QPointer<Popover> m_popover;
    std::unique_ptr<CallSheetVersionsModel> m_versionsModel;

    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfCrewCallTime = nullptr;
    QLineEdit* m_tfShootingCallTime = nullptr;
    QLineEdit* m_tfRehearsalTime = nullptr;
    QLineEdit* m_tf2ndCallTime = nullptr;
    QListView* m_tvVersions = nullptr;
    QTabBar* m_segTab = nullptr;
    QStackedWidget* m_tbTab = nullptr;
    QTabBar* m_segNotesTab = nullptr;
    QStackedWidget* m_tbTabProduction = nullptr;

    int m_shownSegment = -1;
    int m_shownNotesSegment = -1;
    // Every pane and container made and not yet deleted.
    std::vector<QPointer<QWidget>> m_paneViews;
    // The shown tab's views (its container, or its panes), torn down when another tab is chosen.
    std::vector<QPointer<QWidget>> m_tabViews;
    QPointer<CastCrewViewController> m_container;
    QPointer<CallSheetPane> m_notesView;
    // The shown panes that hold the day's records: in the order they got the day.
    std::vector<QPointer<CallSheetPane>> m_tabPanes;
    QPointer<CallSheetPane> m_notesPane;
    QPointer<CopyFromCallSheetDayViewController> m_copySheet;
    QPointer<CallSheetVersionViewController> m_versionSheet;
    QPointer<UnitSelectParticipantsViewController> m_additionalCrewPicker;
    // The day the picker was opened for.
    kestrin::StripBoardDayPtr m_additionalCrewDay;
    std::vector<kestrin::ScheduledDepartmentParticipantPtr> m_addedAdditionalCrew;
    kestrin::MasterData* m_masterData = nullptr;
    CallSheetVersionViewController::Hooks m_versionSheetHooks;
    bool m_hasVersionSheetHooks = false;
    std::function<void(const NotificationRequest&)> m_sendNotification;
};

}  // namespace tarvo
