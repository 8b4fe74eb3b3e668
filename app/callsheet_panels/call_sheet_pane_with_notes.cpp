// A pane with the notes pane beside it.

#include "app/callsheet_panels/call_sheet_pane_with_notes.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"

#include <QList>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace tarvo {

CallSheetPaneWithNotes::CallSheetPaneWithNotes(Qt::Orientation orientation,
                                               const QString& notesTitle, int notesKind,
                                               QWidget* parent)
    : CallSheetPane(parent), m_notesTitle(notesTitle), m_notesKind(notesKind) {
    m_splitter = new QSplitter(orientation, this);
    m_splitter->setChildrenCollapsible(false);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_userSplit = true; });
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
        if (m_splitter->orientation() == Qt::Vertical) {
            // The divider stays clear of either end; neither section collapses.
            m_splitter->widget(0)->setMinimumHeight(kMinimumSection);
            m_notes->setMinimumHeight(kMinimumSection);
        }
    }
    m_notes->setCallSheetViewController(host);
    m_notes->setUsingViewFor(m_notesKind);
}

void CallSheetPaneWithNotes::resizeEvent(QResizeEvent* event) {
    CallSheetPane::resizeEvent(event);
    // Notes beside a list (the extras pane) take their width from their own size asks.
    if (m_userSplit || !m_notes || m_splitter->count() != 2 ||
        m_splitter->orientation() != Qt::Vertical) {
        return;
    }
    // The split's new height: its children may not be laid out in it yet.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    const QList<int> sizes = m_splitter->sizes();
    const int shown = sizes[0] + sizes[1];
    // The notes' own size asks can take the better part of a short pane: the list comes first.
    if (total > 0 && (shown <= 0 || sizes[1] * 4 > shown)) {
        m_splitter->setSizes({total - total / 4, total / 4});
    }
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
