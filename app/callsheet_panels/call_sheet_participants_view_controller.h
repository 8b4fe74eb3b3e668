// The crew pane of the call-sheet window's Cast/Crew tab: the day's scheduled departments in
// call-sheet order with their crew (and transport lines), additional-crew lines (with the crew
// filling them and their notes) and notes; the crew and additional-crew totals; the day's second
// time column and its title. Managers open the editors by double-click or the rows' buttons; crew
// and lines drag onto crew or cast rows to link calls, notes drag between rows to reorder.

#pragma once

#include "app/callsheet_panels/call_sheet_note_view_delegate.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_participant_view_delegate.h"
#include "app/callsheet_panels/call_sheet_set_call_time_view_delegate.h"
#include "app/callsheet_panels/crew_row_delegate.h"
#include "app/callsheet_panels/crew_rows.h"
#include "app/callsheet_panels/crew_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "app/shell/dialogs/shown_alert.h"
#include "app/strip_editor/additional_crew_editor_sheet.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/daily_schedule/crew_pane_row_deletes.h"

#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace tarvo {

class RowButtonClicks;

// Main thread only.
class CallSheetParticipantsViewController : public CallSheetPane,
                                            public CallSheetParticipantViewDelegate,
                                            public CallSheetSetCallTimeViewDelegate,
                                            public AddEditAdditionalCrewViewDelegate,
                                            public CallSheetNoteViewDelegate,
                                            public SelectTimeViewDelegate {
    Q_OBJECT

public:
    // The layout of the crew rows: the call-time layout.
    static constexpr int kViewMode = 2;

    explicit CallSheetParticipantsViewController(QWidget* parent = nullptr);
    ~CallSheetParticipantsViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;
    std::vector<kestrin::RecordPtr> participantEntities() const override;

    // Reads the day's departments and rows again and counts the totals.
    void refreshParticipants();
    // After crew were picked for a line: the rows again, scrolled to that member's row.
    void refreshParticipantsForScheduledDepartmentParticipant(
        const QString& scheduledDepartmentParticipantUUID);
    // The double action: a member's times editor, a line's editor, a note's editor.
    void editCallSheetParticipant(int row);
    // A row's button, by its name.
    void rowButtonClicked(int row, const QString& button);

    void callSheetParticipantViewWantsToCancel(CallSheetParticipantViewController* editor) override;
    void callSheetParticipantViewWantsToSave(CallSheetParticipantViewController* editor) override;
    void callSheetParticipantViewWantsToSaveForScheduledDepartment(
        CallSheetParticipantViewController* editor) override;
    // The department call-time sheet: its answer goes to everyone under the department asked for.
    void callSheetSetCallTimeViewWantsToCancel(QWidget* sheet) override;
    void callSheetSetCallTimeViewWantsToSave(QWidget* sheet, bool ownCall,
                                             const QString& selectedTime) override;
    void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet* sheet) override;
    void addEditAdditionalCrewViewWantsToSaveScheduledDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet,
        const kestrin::ScheduledDepartmentAdditionalCrewPtr& crew, bool addedNew) override;
    void callSheetNoteViewWantsToSave(CallSheetNoteViewController* editor) override;
    void callSheetNoteViewWantsToCancel(CallSheetNoteViewController* editor) override;
    // The picker of a crew member's own call time: a picked time is stored as if typed.
    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QTableView* tvParticipants() const { return m_tvParticipants; }
    CrewRows* rows() const { return m_rows.get(); }
    CrewRowsModel* model() const { return m_model.get(); }
    RowButtonClicks* rowClicks() const { return m_clicks; }
    QComboBox* cmbSecondCallTime() const { return m_cmbSecondCallTime; }
    QLineEdit* tfSecondCallTimeTitle() const { return m_tfSecondCallTimeTitle; }
    QLabel* lblTotalCrew() const { return m_lblTotalCrew; }
    QLabel* lblTotalAdditionalCrew() const { return m_lblTotalAdditionalCrew; }
    AlertViewController* currentAlert() const { return m_alert.alert(); }
    // The time picker's popover while it is open.
    Popover* popover() const { return m_popover; }

private:
    void calculateTotalCrew();
    void spanRows();
    void sizeColumns();
    void secondTimeColumnChosen(int index);
    void secondTimeTitleEdited();
    // Shows a confirmation beside the row, at its middle or its bottom edge; `answer` gets the
    // clicked button.
    void confirm(const QString& name, const QString& title, const QString& message,
                 const QString& button1, const QString& button2, int row,
                 qint64 noButtonClickedAction, bool atBottom,
                 std::function<void(AlertAnswer button)> answer);
    void confirmRemoval(int row);
    // An additional-crew line's delete asks first; "Yes" deletes the line.
    void confirmLineDelete(int row);
    void confirmNoteDelete(int row);
    void confirmTransportationDelete(int row);
    // Offers to add the typed transportation type of a transport line; the answer acts on it.
    void offerTransportationType(const QModelIndex& index, const QString& title);
    void rowDeleteAnswered(kestrin::CrewPaneRowDelete result);
    void removalAnswered(const QString& scheduledDepartmentParticipantUUID, AlertAnswer button);
    void openNoteEditor(const kestrin::NotePtr& note, bool additionalCrewNote);
    void newNote(const QString& entityUUID, bool additionalCrewNote);
    void openAdditionalCrewEditor(const kestrin::ScheduledDepartmentAdditionalCrewPtr& line);
    void addTransportation(int row);
    // Opens the time picker beside a member's call cell, at the time it shows.
    void selectCallTime(int row);

    QTableView* m_tvParticipants = nullptr;
    QComboBox* m_cmbSecondCallTime = nullptr;
    QLineEdit* m_tfSecondCallTimeTitle = nullptr;
    QLabel* m_lblTotalCrew = nullptr;
    QLabel* m_lblTotalAdditionalCrew = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    std::unique_ptr<CrewRows> m_rows;
    std::unique_ptr<CrewRowsModel> m_model;
    kestrin::ScheduledDepartmentPtr m_selectingTimeForScheduledDepartment;
    kestrin::ScheduledDepartmentParticipantPtr m_editingScheduledDepartmentParticipant;
    kestrin::ScheduledDepartmentAdditionalCrewPtr m_editingScheduledDepartmentAdditionalCrew;
    ShownAlert m_alert;
    QPointer<Popover> m_popover;
    // The field the picker writes, the place it shows beside and the member it is for.
    QLineEdit* m_pickedCallTime = nullptr;
    QWidget* m_pickAnchor = nullptr;
    QString m_pickingMember;
    bool m_skipIt = false;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
