// A pane that shows one call-sheet note list of the day.

#include "app/callsheet_editor/panes/call_sheet_notes_pane.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/records/note.h"

#include <QVBoxLayout>

namespace tarvo {

namespace {

// Turns a note kind into one list widget and keeps that widget on the day shown. noteKind() fills
// in what the kinds share, and kindForUsingViewFor() and onSiteKind() supply the rest. The list is
// built by the first setStripBoardDay() that has a day, a production and a known kind; later calls
// only refresh it. The number given to setUsingViewFor must therefore be set before that first
// day. The registrations at the end create the pane once without a fixed kind and once fixed to
// the on-site notes.
const QString kWhiteText = QStringLiteral("255|255|255|255");
// Every kind of this pane answers through one alert name.
const QString kDeleteTransportationAlert = QStringLiteral("deleteTransportation");

// showsOnSiteItems keeps its default of false here, so a kind that names on-site items has to set
// it afterwards.
CallSheetNoteListKind noteKind(qint64 type, const QString& heading, const QString& title,
                               const QString& message) {
    CallSheetNoteListKind kind;
    kind.callSheetNoteType = type;
    kind.dragKind = QStringLiteral("CallSheetNote");
    kind.heading = heading;
    kind.deleteAlertName = kDeleteTransportationAlert;
    kind.deleteTitle = title;
    kind.deleteMessage = message;
    kind.borderColor = kWhiteText;
    kind.includeBoxEnabled = true;
    return kind;
}

}  // namespace

std::optional<CallSheetNoteListKind> CallSheetNotesPane::kindForUsingViewFor(int usingViewFor) {
    switch (usingViewFor) {
        case 1:
            return noteKind(kestrin::kCallSheetNoteTransportation, tr("Transportation Notes"),
                            tr("Delete Transportation Note"),
                            tr("Are you sure you want to delete this transportation note?"));
        case 2:
            return noteKind(kestrin::kCallSheetNoteProduction, tr("Production Notes"),
                            tr("Delete Production Note"),
                            tr("Are you sure you want to delete this production note?"));
        // Type and texts differ in wording: 3 lists the scene type under the heading "Script
        // Notes", while its delete question speaks of a scene note.
        case 3:
            return noteKind(kestrin::kCallSheetNoteScene, tr("Script Notes"),
                            tr("Delete Scene Note"),
                            tr("Are you sure you want to delete this scene note?"));
        case 4:
            return noteKind(kestrin::kCallSheetNoteCast, tr("Cast Notes"), tr("Delete Cast Note"),
                            tr("Are you sure you want to delete this cast note?"));
        case 5:
            // The extras kind asks with the cast kind's message.
            return noteKind(kestrin::kCallSheetNoteExtras, tr("Extras Notes"),
                            tr("Delete Extras Note"),
                            tr("Are you sure you want to delete this cast note?"));
        // Any other number, such as 0 or 6, has no kind, and setStripBoardDay() then builds no
        // list.
        default:
            return std::nullopt;
    }
}

CallSheetNoteListKind CallSheetNotesPane::onSiteKind() {
    CallSheetNoteListKind kind =
        noteKind(kestrin::kCallSheetNoteOnSite, tr("On Site"), tr("Delete On Site Note"),
                 tr("Are you sure you want to delete this on site note?"));
    // Replaces the alert name noteKind() has just set, so the on-site question does not share the
    // one used by the five other kinds.
    kind.deleteAlertName = QStringLiteral("deleteOnSite");
    // Opaque black, the colour a new note's text has.
    kind.borderColor = QString::fromLatin1(kestrin::Note::kInitialTextColor);
    kind.showsOnSiteItems = true;
    return kind;
}

// The layout stays empty at first, because without a fixed kind the kind is not known until a day
// is set.
CallSheetNotesPane::CallSheetNotesPane(std::optional<CallSheetNoteListKind> fixedKind,
                                       QWidget* parent)
    : CallSheetPane(parent), m_fixedKind(std::move(fixedKind)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
}

void CallSheetNotesPane::setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    // Without a day or a production the list is neither built nor refreshed; emptying it is the
    // job of cleanHouse().
    if (!stripBoardDay || !production) {
        return;
    }
    if (!m_view) {
        // A fixed kind wins over usingViewFor. The choice is made only while there is no list, so
        // a number changed later has no effect on a list already built.
        const auto kind = m_fixedKind ? m_fixedKind : kindForUsingViewFor(usingViewFor());
        if (!kind) {
            return;
        }
        // The permission goes in as a function, so the list can ask for the current answer instead
        // of keeping the one from when it was built.
        m_view = new CallSheetNoteListView(
            *production, *kind, [this] { return canManageCallSheet(); }, this);
        layout()->addWidget(m_view);
    }
    m_view->refresh(stripBoardDay->stripBoardDayUUID());
}

void CallSheetNotesPane::cleanHouse() {
    // The call may come before the first day, when there is no list yet. The widget itself stays,
    // ready for the next refresh.
    if (m_view) {
        m_view->cleanHouse();
    }
}

}  // namespace tarvo

// No fixed kind is passed, so this one registered name can show any of the five kinds, depending
// on usingViewFor.
TARVO_CALL_SHEET_PANE("callSheetTransportationViewController",
                      [] { return new tarvo::CallSheetNotesPane; })
TARVO_CALL_SHEET_PANE("callSheetOnSiteViewController", [] {
    return new tarvo::CallSheetNotesPane(tarvo::CallSheetNotesPane::onSiteKind());
})
