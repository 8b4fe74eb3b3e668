// The actors list as a picker.

#include "app/actors/actors_view_controller.h"

#include "app/actors/casting_row_delegate.h"
#include "app/actors/casting_rows.h"
#include "app/common/search_field.h"
#include "app/shell/dialogs/bold_label.h"
#include "kestrin/cast/master_actor_record.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

ActorsViewController::ActorsViewController(kestrin::Production& production,
                                           kestrin::MasterData* masterData, qint64 actorType,
                                           QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_list(production, masterData, actorType) {
    setObjectName(QStringLiteral("actorsViewController"));
    setWindowTitle(tr("Actors"));
    m_lblHeading = newBoldLabel(
        actorType == 2 ? tr("Select Background Actors") : tr("Select Cast Actor"), this);
    m_tfSearch = newSearchField(this, tr("Search"));
    m_tfSearch->setClearButtonEnabled(true);
    m_cmdUnlock = new QPushButton(tr("Include Saved Actors"), this);
    m_cmdUnlock->setCheckable(true);
    m_cmdUnlock->setEnabled(masterData != nullptr);
    m_tvActors = new QListView(this);
    m_tvActors->setModel(&m_model);
    m_tvActors->setItemDelegate(new CastingRowDelegate(m_tvActors));
    m_tvActors->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_tfSearch, 1);
    top->addWidget(m_cmdUnlock);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addLayout(top);
    layout->addWidget(m_tvActors, 1);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    connect(m_tfSearch, &QLineEdit::textChanged, this, &ActorsViewController::refreshView);
    connect(m_cmdUnlock, &QPushButton::clicked, this, &ActorsViewController::lockChanged);
    connect(m_tvActors, &QListView::clicked, this,
            [this](const QModelIndex& index) { selectRow(index.row()); });
    connect(cmdCancel, &QPushButton::clicked, this, &ActorsViewController::tellDelegateToClose);
    resize(420, 520);
    refreshView();
}

ActorsViewController::~ActorsViewController() = default;

void ActorsViewController::refreshView() {
    m_list.refresh(m_tfSearch->text());
    std::vector<CastingRow> rows;
    for (size_t row = 0; row < m_list.rows().size(); ++row) {
        const auto& entry = m_list.rows()[row];
        CastingRow shown =
            std::holds_alternative<kestrin::ActorPtr>(entry)
                ? CastingRows::actorEntryRow(m_production, *std::get<kestrin::ActorPtr>(entry))
                : CastingRows::actorEntryRow(m_masterData,
                                             *std::get<kestrin::MasterActorPtr>(entry));
        shown.title = m_list.rowText(row);
        // A picker's rows are chosen, not opened.
        shown.showsOpen = false;
        rows.push_back(std::move(shown));
    }
    m_model.setRows(std::move(rows));
}

void ActorsViewController::lockChanged() {
    m_list.setIncludeMasterActors(!m_list.includeMasterActors());
    m_cmdUnlock->setChecked(m_list.includeMasterActors());
    refreshView();
}

void ActorsViewController::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_list.rows().size()) || !m_delegate) {
        return;
    }
    m_reported = true;
    // A copy: the client may close the window, which gives the rows back.
    const ActorsPickerList::Row chosen = m_list.rows()[static_cast<size_t>(row)];
    if (const auto* actor = std::get_if<kestrin::ActorPtr>(&chosen)) {
        m_delegate->actorsViewDidSelectProjectActor(this, *actor);
    } else {
        m_delegate->actorsViewDidSelectMasterActor(this, std::get<kestrin::MasterActorPtr>(chosen));
    }
}

void ActorsViewController::tellDelegateToClose() {
    m_reported = true;
    if (m_delegate) {
        m_delegate->actorsViewDidCancelSelection(this);
    }
}

void ActorsViewController::closeEvent(QCloseEvent* event) {
    // Closing the window of a picker that chose nothing is its cancel.
    if (!m_reported && m_delegate) {
        m_reported = true;
        m_delegate->actorsViewDidCancelSelection(this);
    }
    m_list.cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
