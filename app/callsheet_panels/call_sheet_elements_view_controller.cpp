// The call sheet's elements pane.

#include "app/callsheet_panels/call_sheet_elements_view_controller.h"

#include "app/callsheet_panels/call_sheet_element_row_delegate.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/common/strip_window_route.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/document.h"

#include <QListView>
#include <QVBoxLayout>

namespace tarvo {

// Shows the day's element rows in a list view and opens the strip window from a strip row. The
// constructor only builds the view; the rows and their model are made when the first day arrives
// with a production, and later days refill the same pair. Button clicks and double-clicks both end
// in openElementStrip, which asks the rows whether the clicked one can be opened.
CallSheetElementsViewController::CallSheetElementsViewController(QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetElementsViewController"));
    m_tvElements = new QListView(this);
    m_tvElements->setObjectName(QStringLiteral("tvElements"));
    m_tvElements->setItemDelegate(new CallSheetElementRowDelegate(m_tvElements));
    m_tvElements->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvElements->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tvElements);
    m_clicks = new RowButtonClicks(m_tvElements, &CallSheetElementRowDelegate::buttonAt);
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { openElementStrip(index.row()); });
    connect(m_tvElements, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openElementStrip(index.row()); });
}

CallSheetElementsViewController::~CallSheetElementsViewController() {
    // The model goes before the rows it reads.
    m_tvElements->setModel(nullptr);
    m_model.reset();
}

void CallSheetElementsViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    // The two are created together, so elsewhere a check of m_rows covers m_model as well.
    if (!m_rows) {
        m_rows = std::make_unique<CallSheetElementRows>(*production);
        m_model = std::make_unique<CallSheetElementsModel>(*m_rows);
        m_tvElements->setModel(m_model.get());
    }
    refreshElements();
}

void CallSheetElementsViewController::refreshElements() {
    if (!m_rows || !stripBoardDay()) {
        return;
    }
    // load replaces the rows, then reload resets the model, which makes the view drop its old
    // indexes and ask for the data again.
    m_rows->load(stripBoardDay()->stripBoardDayUUID());
    m_model->reload();
}

// Empties the rows but keeps the objects and the view's model, so the next setStripBoardDay can
// fill them again.
void CallSheetElementsViewController::cleanHouse() {
    if (m_rows) {
        m_rows->clear();
        m_model->reload();
    }
}

bool CallSheetElementsViewController::openElementStrip(int row) {
    CallSheetElementStripList list;
    Document* document =
        callSheetViewController() ? callSheetViewController()->document() : nullptr;
    // Double-clicks arrive from headings and element rows too; stripList turns those down, so they
    // do nothing.
    if (!m_rows || !m_rows->stripList(row, &list) || !document) {
        return false;
    }
    document->openWindow(boardStripWindowRoute(list.stripUUID, list.sceneStrip, list.stripUUIDs,
                                               list.title, stripBoardDay()->stripBoardUUID()));
    return true;
}

}  // namespace tarvo

// The name registered here is the same string the constructor sets as the object name.
TARVO_CALL_SHEET_PANE("callSheetElementsViewController",
                      [] { return new tarvo::CallSheetElementsViewController; })
