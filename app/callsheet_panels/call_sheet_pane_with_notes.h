// A pane that shows the call-sheet notes pane of one kind beside (or below) its own list, in a
// split view: the notes pane is made once the window is known and follows the pane's board and
// day. The cast pane (cast notes) and the extras pane (extras notes) are such panes. Below a list
// the divider keeps 80 points from either end, and until the user moves it the list keeps at
// least three quarters of the split, so the notes never crowd it out.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"

#include <QPointer>

class QSplitter;

namespace tarvo {

// Main thread only.
class CallSheetPaneWithNotes : public CallSheetPane {
    Q_OBJECT

public:
    // The least height of the list and of the notes below it.
    static constexpr int kMinimumSection = 80;

    // `notesKind` is the notes pane's kind (setUsingViewFor); `notesTitle` heads a placeholder.
    CallSheetPaneWithNotes(Qt::Orientation orientation, const QString& notesTitle, int notesKind,
                           QWidget* parent = nullptr);

    void setCallSheetViewController(CallSheetPaneHost* host) override;
    void setStripBoard(const kestrin::StripBoardPtr& stripBoard) override;

    CallSheetPane* notesPane() const { return m_notes; }

protected:
    void resizeEvent(QResizeEvent* event) override;

    // The split view; the pane adds its own list first.
    QSplitter* splitter() const { return m_splitter; }
    // Hands the notes pane the day (after the pane has loaded its own rows).
    void showNotesDay(const kestrin::StripBoardDayPtr& stripBoardDay);
    void cleanHouseNotes();

private:
    QSplitter* m_splitter = nullptr;
    QString m_notesTitle;
    int m_notesKind = 0;
    QPointer<CallSheetPane> m_notes;
    // The user has moved the divider: the split is theirs.
    bool m_userSplit = false;
};

}  // namespace tarvo
