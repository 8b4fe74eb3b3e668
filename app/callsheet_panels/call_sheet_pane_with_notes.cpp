// A pane with the notes pane beside it.

#include "app/callsheet_panels/call_sheet_pane_with_notes.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace tarvo {

CallSheetPaneWithNotes::CallSheetPaneWithNotes(Qt::Orientation orientation,
                                               const QString& notesTitle, int notesKind,
                                               QWidget* parent)
    : CallSheetPane(parent), m_notesTitle(notesTitle), m_notesKind(notesKind) {
    m_splitter = new QSplitter(orientation, this);
    m_splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}

void CallSheetPaneWithNotes::setCallSheetViewController(CallSheetPaneHost* host) {
    CallSheetPane::setCallSheetViewController(host);
    if (!m_notes) {
        m_notes = CallSheetPaneRegistry::instantiate(
            QStringLiteral("callSheetTransportationViewController"), m_notesTitle);
        m_splitter->addWidget(m_notes);
        m_splitter->setStretchFactor(0, 3);
        m_splitter->setStretchFactor(1, 1);
    }
    m_notes->setCallSheetViewController(host);
    m_notes->setUsingViewFor(m_notesKind);
}

void CallSheetPaneWithNotes::setStripBoard(const kestrin::StripBoardPtr& stripBoard) {
    CallSheetPane::setStripBoard(stripBoard);
    if (m_notes) {
        m_notes->setStripBoard(stripBoard);
    }
}

void CallSheetPaneWithNotes::showNotesDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    if (m_notes) {
        m_notes->setStripBoardDay(stripBoardDay);
    }
}

void CallSheetPaneWithNotes::cleanHouseNotes() {
    if (m_notes) {
        m_notes->cleanHouse();
    }
}

}  // namespace tarvo
