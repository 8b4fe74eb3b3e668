// The pick-list sheet's widgets over the mode's rows.

#include "app/strip_editor/strip_pick_list_sheet.h"

#include "kestrin/cast/cast_notifications.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace tarvo {

StripPickListSheet::StripPickListSheet(kestrin::Production& production, int mode,
                                       StripPickList::Inputs inputs, QWidget* parent)
    : QWidget(parent),
      m_list(std::make_unique<StripPickList>(production, mode, std::move(inputs))) {
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(m_list->heading(), this);
    QFont bold = m_lblHeading->font();
    bold.setBold(true);
    m_lblHeading->setFont(bold);
    layout->addWidget(m_lblHeading);
    m_model = new QStringListModel(this);
    m_tvParticipants = new QListView(this);
    m_tvParticipants->setModel(m_model);
    m_tvParticipants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvParticipants->setSelectionMode(m_list->singleChoice()
                                           ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_tvParticipants, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdAddCharacter = new QPushButton(QStringLiteral("+"), this);
    m_cmdAddCharacter->setToolTip(tr("Add a new character."));
    m_cmdAddCharacter->setVisible(mode == StripPickList::Characters);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    buttons->addWidget(m_cmdAddCharacter);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);
    setWindowTitle(m_list->heading());
    resize(420, 460);

    connect(m_cmdSave, &QPushButton::clicked, this, &StripPickListSheet::save);
    connect(cancelButton, &QPushButton::clicked, this, &StripPickListSheet::cancel);
    connect(m_cmdAddCharacter, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->stripPickListWantsToAddCharacter(this);
        }
    });
    if (mode == StripPickList::Characters) {
        m_token = kestrin::NotificationCenter::defaultCenter().addObserver(
            QString::fromLatin1(kestrin::TRCharacterAddedNotification), nullptr,
            [this](const kestrin::Notification&) {
                m_list->refresh();
                reload();
            },
            this);
    }
    reload();
}

StripPickListSheet::~StripPickListSheet() {
    if (m_token != 0) {
        kestrin::NotificationCenter::defaultCenter().removeObserver(m_token);
    }
}

void StripPickListSheet::reload() {
    QStringList rows;
    for (int row = 0; row < static_cast<int>(m_list->items().size()); ++row) {
        rows.append(m_list->rowText(row));
    }
    m_model->setStringList(rows);
    connect(m_tvParticipants->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StripPickListSheet::selectionChanged, Qt::UniqueConnection);
    selectionChanged();
}

void StripPickListSheet::selectionChanged() {
    // Also in the single-choice modes Save waits for a row.
    m_cmdSave->setEnabled(StripPickList::saveEnabled(chosenRows()));
}

std::vector<int> StripPickListSheet::chosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_tvParticipants->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    return rows;
}

void StripPickListSheet::chooseRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (int row : rows) {
        selection.select(m_model->index(row), m_model->index(row));
    }
    m_tvParticipants->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void StripPickListSheet::save() {
    const std::vector<int> rows = chosenRows();
    if (!StripPickList::saveEnabled(rows)) {
        return;
    }
    if (m_list->removesEveryScene(rows)) {
        if (m_message) {
            m_message->dismiss();
        }
        m_message =
            new AlertViewController(AlertViewController::kMessageOnly, tr("Save Removed Scenes"),
                                    tr("You must have at least one scene linked to this strip."),
                                    tr("Ok"), QString(), QString(), 1, 0, this);
        m_message->setDelegate(this);
        m_message->showInPopover(m_cmdSave);
        return;
    }
    if (m_delegate) {
        m_delegate->stripPickListWantsToSave(this, m_list->chosen(rows));
    }
}

void StripPickListSheet::cancel() {
    if (m_delegate) {
        m_delegate->stripPickListWantsToCancel(this);
    }
}

void StripPickListSheet::alertViewControllerDidClickButton(AlertViewController* alert,
                                                           qint64 button) {
    Q_UNUSED(button);
    alert->dismiss();
}

}  // namespace tarvo
