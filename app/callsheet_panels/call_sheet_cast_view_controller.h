// The cast pane of the call-sheet window's Cast/Crew tab: the day's cast with each actor's chain
// of times (typed entries carried down to the actors below that held the old value), their
// transport lines and substitute groups, the characters without an actor, and the cast notes
// below. A double-click or a row's Edit button opens the cast-actor editor for managers; actor
// rows drag as "ScheduledActor:<key>" for the file owner and the board unit's schedule owners,
// who also edit the substitute groups' times; an actor's transport line is added from its row.
// Every user edits a transport line's type, time, description and notes in place; the file owner
// and schedule owners of any unit delete it after a question.

#pragma once

#include "app/callsheet_panels/call_sheet_pane_with_notes.h"
#include "app/callsheet_panels/cast_row_delegate.h"
#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/cast_rows_model.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <memory>

class QTableView;

namespace tarvo {

class RowButtonClicks;

// Main thread only.
class CallSheetCastViewController : public CallSheetPaneWithNotes {
    Q_OBJECT

public:
    explicit CallSheetCastViewController(QWidget* parent = nullptr);
    ~CallSheetCastViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // Reads the day's rows again.
    void refreshCast();
    // The double action: the cast-actor editor for the row's actor, for managers only.
    void editCastActor(int row);
    // Edit on an actor row (shown to managers only): the cast-actor editor for the row's actor.
    void editActor(int row);
    // Notify on a row whose actor shares data: the window notifies that actor. Nothing without
    // a window, a shown Notify or an actor.
    void notifyActor(int row);
    // Delete on a transport line: asks, and "Yes" deletes that line.
    void askToDeleteTransportation(int row);

    QTableView* tvCast() const { return m_tvCast; }
    CastRows* rows() const { return m_rows.get(); }
    CastRowsModel* model() const { return m_model.get(); }
    Popover* popover() const { return m_popover; }
    // The question shown last (adding a typed transportation type, deleting a line).
    AlertViewController* alert() const { return m_alert.alert(); }
    RowButtonClicks* rowClicks() const { return m_clicks; }

private:
    void spanGroupRows();
    void offerTransportationType(const QModelIndex& index, const QString& title);
    void sizeColumns();

    QTableView* m_tvCast = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    std::unique_ptr<CastRows> m_rows;
    std::unique_ptr<CastRowsModel> m_model;
    QPointer<Popover> m_popover;
    ShownAlert m_alert;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
