// The extras pane of the call-sheet window's Extras tab: per extra type its header (with the
// type's call-time editor, a new time group and a new note for managers), its notes, its time
// groups edited in place and the extra actors booked into each, with the extras notes beside.
// Extra actors drag between the groups of their type and notes within their type, for the file
// owner and the board unit's schedule owners. A double-click opens an extra actor's editor or a
// note's editor for managers.

#pragma once

#include "app/callsheet_panels/call_sheet_extra_actor_view_delegate.h"
#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_delegate.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_note_view_delegate.h"
#include "app/callsheet_panels/call_sheet_pane_with_notes.h"
#include "app/callsheet_panels/extras_rows.h"
#include "app/callsheet_panels/extras_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/shown_alert.h"

#include <QPointer>
#include <memory>

class QTableView;

namespace tarvo {

class RowButtonClicks;

// Main thread only.
class CallSheetExtrasViewController : public CallSheetPaneWithNotes,
                                      public CallSheetExtraActorViewDelegate,
                                      public CallSheetExtraTypeSetCallTimeViewDelegate,
                                      public CallSheetNoteViewDelegate {
    Q_OBJECT

public:
    explicit CallSheetExtrasViewController(QWidget* parent = nullptr);
    ~CallSheetExtrasViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // Reads the day's rows again.
    void refreshExtras();
    // The double action, for managers: an extra actor's editor or a note's editor.
    void editExtraType(int row);
    // A row button's click, by the delegate's button names.
    void rowButtonClicked(int row, const QString& button);

    // The extra actor editor opened from a row: dismissed; after a save the rows of its actor
    // show what was stored.
    void callSheetExtraActorViewWantsToCancel(QWidget* editor) override;
    void callSheetExtraActorViewWantsToSave(QWidget* editor) override;
    void callSheetExtraTypeSetCallTimeViewWantsToCancel(
        CallSheetExtraTypeSetCallTimeViewController* editor) override;
    void callSheetExtraTypeSetCallTimeViewWantsToSave(
        CallSheetExtraTypeSetCallTimeViewController* editor) override;
    void callSheetNoteViewWantsToSave(CallSheetNoteViewController* editor) override;
    void callSheetNoteViewWantsToCancel(CallSheetNoteViewController* editor) override;

    QTableView* tvExtras() const { return m_tvExtras; }
    ExtrasRows* rows() const { return m_rows.get(); }
    ExtrasRowsModel* model() const { return m_model.get(); }
    RowButtonClicks* rowClicks() const { return m_clicks; }
    // The alert shown last, while it shows; the invalid-time alert's popover, while it shows.
    AlertViewController* alert() const { return m_alert.alert(); }
    Popover* timePopover() const { return m_timePopover; }
    // The note editor while it shows.
    CallSheetNoteViewController* noteEditor() const { return m_noteEditor; }

private:
    void spanRows();
    // The rows as the pane changed them in place, recounted.
    void showRowsInPlace();
    void addTimeGroup(const ExtrasRow& header);
    // Notify on an extra actor row whose actor shares data: the window notifies the actor of the
    // row's placement. Nothing without a window or a placement.
    void notifyExtraActor(const ExtrasRow& row);
    void askToRemoveTimeGroup(int row);
    void openNoteEditor(const kestrin::NotePtr& note);
    void addNote(const ExtrasRow& header);
    void askToDeleteNote(int row);
    // A question about a row, anchored to the strip 1 point high at `y` within it.
    void ask(const QString& name, const QString& title, const QString& message,
             const QString& button1, const QString& button2, int row, bool middle,
             std::function<void(AlertAnswer button)> answer);
    void showMessage(const QString& title, const QString& message, const QModelIndex& index);

    QTableView* m_tvExtras = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    std::unique_ptr<ExtrasRows> m_rows;
    std::unique_ptr<ExtrasRowsModel> m_model;
    ShownAlert m_alert;
    QPointer<Popover> m_timePopover;
    QPointer<CallSheetNoteViewController> m_noteEditor;
    // The scheduled actor whose editor the pane opened last.
    QString m_editedScheduledActorUUID;
};

}  // namespace tarvo
