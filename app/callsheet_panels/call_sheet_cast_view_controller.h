// The cast pane of the call-sheet window's Cast/Crew tab: the day's cast with each actor's chain
// of times (typed entries carried down to the actors below that held the old value), their
// transport lines and substitute groups, the characters without an actor, and the cast notes
// below. A double-click opens the cast-actor editor for managers; actor rows drag as
// "ScheduledActor:<key>" for the file owner and the board unit's schedule owners.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/cast_row_delegate.h"
#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/cast_rows_model.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <memory>

class QTableView;
class QSplitter;

namespace tarvo {

// Main thread only.
class CallSheetCastViewController : public CallSheetPane {
    Q_OBJECT

public:
    explicit CallSheetCastViewController(QWidget* parent = nullptr);
    ~CallSheetCastViewController() override;

    void setCallSheetViewController(CallSheetPaneHost* host) override;
    void setStripBoard(const kestrin::StripBoardPtr& stripBoard) override;
    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // Reads the day's rows again.
    void refreshCast();
    // The double action: the cast-actor editor for the row's actor, for managers only.
    void editCastActor(int row);

    QTableView* tvCast() const { return m_tvCast; }
    CastRows* rows() const { return m_rows.get(); }
    CastRowsModel* model() const { return m_model.get(); }
    CallSheetPane* notesPane() const { return m_notes; }
    Popover* popover() const { return m_popover; }

private:
    // The file owner, or a schedule owner of the board's unit.
    bool mayDrag() const;
    void spanGroupRows();
    void sizeColumns();

    QSplitter* m_splitter = nullptr;
    QTableView* m_tvCast = nullptr;
    QPointer<CallSheetPane> m_notes;
    std::unique_ptr<CastRows> m_rows;
    std::unique_ptr<CastRowsModel> m_model;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
