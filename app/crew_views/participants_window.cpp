#include "app/crew_views/participants_window.h"

#include "app/crew_views/participants_list_model.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

ParticipantsWindow::ParticipantsWindow(kestrin::Production* production,
                                       kestrin::MasterData* masterData,
                                       bool managingMasterParticipants, QWidget* parent)
    : QWidget(parent), m_list(production, masterData, managingMasterParticipants) {
    setObjectName(QStringLiteral("ParticipantsWindow"));
    setWindowTitle(managingMasterParticipants ? tr("Saved Participants") : tr("Participants"));
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_model = new ParticipantsListModel(m_list, this);
    m_view = new QListView(this);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setUniformItemSizes(true);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    m_cmdInvite = new QPushButton(tr("Invite"), this);
    m_cmdCheckAccepted = new QPushButton(tr("Check Accepted"), this);
    m_cmdUpdateContactInfo = new QPushButton(tr("Update Contact Info"), this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {m_cmdAdd, m_cmdDelete, m_cmdInvite, m_cmdCheckAccepted, m_cmdUpdateContactInfo}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(420, 520);

    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateButtons(); });
    refresh();
}

ParticipantsWindow::~ParticipantsWindow() = default;

void ParticipantsWindow::closeEvent(QCloseEvent* event) {
    m_model->cleanHouse();
    QWidget::closeEvent(event);
}

void ParticipantsWindow::refresh() {
    m_model->refresh(m_search->text());
    updateButtons();
}

int ParticipantsWindow::selectedRow() const {
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ParticipantsWindow::updateButtons() {
    const ParticipantsButtons buttons = m_list.buttons(selectedRow());
    m_cmdAdd->setVisible(buttons.addShown);
    m_cmdDelete->setVisible(buttons.deleteShown);
    m_cmdInvite->setVisible(buttons.inviteShown);
    m_cmdInvite->setEnabled(buttons.inviteEnabled);
    m_cmdCheckAccepted->setVisible(buttons.checkAcceptedShown);
    m_cmdCheckAccepted->setEnabled(buttons.checkAcceptedEnabled);
    m_cmdUpdateContactInfo->setVisible(buttons.updateContactInfoShown ||
                                       !m_list.managingMasterParticipants());
}

}  // namespace tarvo
