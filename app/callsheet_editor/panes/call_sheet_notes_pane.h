// A pane that shows one call-sheet note list of the day: the transportation, production, script,
// cast or extras notes (the kind chosen with setUsingViewFor before the day), and the on-site
// notes of the "Locations" tab, whose rows name their on-site item and carry the include box.

#pragma once

#include "app/callsheet_editor/panes/call_sheet_note_list_view.h"
#include "app/callsheet_panels/call_sheet_pane.h"

#include <optional>

namespace tarvo {

// Main thread only.
class CallSheetNotesPane : public CallSheetPane {
    Q_OBJECT

public:
    // The kind of a `usingViewFor` of 1 to 5 (transportation, production, script, cast, extras);
    // none for any other.
    static std::optional<CallSheetNoteListKind> kindForUsingViewFor(int usingViewFor);
    // The on-site notes.
    static CallSheetNoteListKind onSiteKind();

    // Without a fixed kind the pane takes the kind of its usingViewFor.
    explicit CallSheetNotesPane(std::optional<CallSheetNoteListKind> fixedKind = std::nullopt,
                                QWidget* parent = nullptr);

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // The list shown, or null before a day of a known kind was set.
    CallSheetNoteListView* noteList() const { return m_view; }

private:
    std::optional<CallSheetNoteListKind> m_fixedKind;
    CallSheetNoteListView* m_view = nullptr;
};

}  // namespace tarvo
