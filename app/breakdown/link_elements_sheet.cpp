// The link elements sheet.

#include "app/breakdown/link_elements_sheet.h"

#include "app/breakdown/elements_list.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

// Copies the list's link candidates once, on construction, and gives each a row in the same order,
// so a row number is also an index into the held records. Save and cancel only report to the
// delegate: neither links anything nor closes the sheet, which takes a separate dismiss. The
// candidates are released on destruction, not when the sheet is dismissed.
LinkElementsSheet::LinkElementsSheet(kestrin::Production& production, ElementsList& list,
                                     QWidget* parent)
    : QWidget(parent), m_production(production), m_candidates(list.linkCandidates()) {
    setObjectName(QStringLiteral("linkElementsViewController"));
    auto* layout = new QVBoxLayout(this);
    const auto& element = list.editingElement();
    m_lblTitle =
        new QLabel(tr("Link elements to %1").arg(element ? element->title() : QString()), this);
    layout->addWidget(m_lblTitle);
    m_model = new QStandardItemModel(this);
    for (const auto& candidate : m_candidates) {
        auto* item = new QStandardItem(candidate->title());
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_tvElements = new QListView(this);
    m_tvElements->setObjectName(QStringLiteral("tvElements"));
    m_tvElements->setModel(m_model);
    m_tvElements->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_tvElements, 1);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &LinkElementsSheet::cancel, &LinkElementsSheet::save);
    resize(320, 360);
}

LinkElementsSheet::~LinkElementsSheet() {
    kestrin::releaseRecords(m_production, m_candidates, false);
}

QDialog* LinkElementsSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void LinkElementsSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

kestrin::RecordList<kestrin::Element> LinkElementsSheet::selectedElements() const {
    QModelIndexList rows = m_tvElements->selectionModel()->selectedRows();
    // The selection model promises no row order, so the rows are sorted: picking row 4 and then
    // row 1 yields candidates 1 and 4.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& first, const QModelIndex& second) {
        return first.row() < second.row();
    });
    kestrin::RecordList<kestrin::Element> chosen;
    for (const QModelIndex& row : rows) {
        // Holds only while the view shows the model's rows unsorted and unfiltered; a reordered
        // model would pick the wrong records.
        chosen.push_back(m_candidates[static_cast<size_t>(row.row())]);
    }
    return chosen;
}

void LinkElementsSheet::save() {
    if (m_delegate) {
        // With nothing selected the delegate still gets the call, with an empty list. Without a
        // delegate nothing happens and the sheet stays as it is.
        m_delegate->linkElementsViewWantsToLinkSelectedElements(this, selectedElements());
    }
}

void LinkElementsSheet::cancel() {
    if (m_delegate) {
        m_delegate->linkElementsViewWantsToCancel(this);
    }
}

}  // namespace tarvo
