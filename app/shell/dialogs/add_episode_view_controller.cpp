// The add-episode sheet's widgets: the number field, the unit combo box (the units' titles, a
// typed title naming a unit too) and the Save and Cancel buttons.

#include "app/shell/dialogs/add_episode_view_controller.h"

#include "app/shell/dialogs/add_episode_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

AddEpisodeViewController::AddEpisodeViewController(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("AddEpisodeViewController"));
    setWindowTitle(tr("Add Episode"));

    auto* title = new QLabel(tr("Add Episode"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);

    m_tfNumber = new QLineEdit(this);
    m_tfNumber->setObjectName(QStringLiteral("tfNumber"));
    m_tfNumber->setPlaceholderText(tr("e.g. 101"));
    m_cmbUnit = new QComboBox(this);
    m_cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    m_cmbUnit->setEditable(true);
    m_cmbUnit->setInsertPolicy(QComboBox::NoInsert);
    m_cmbUnit->setMinimumWidth(220);

    auto* hint = new QLabel(
        tr("The main unit sets up the episode's first stripboard when its script is imported."),
        this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #666;"));

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setAutoDefault(false);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setDefault(true);
    m_cmdSave->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(tr("Episode number:"), m_tfNumber);
    form->addRow(tr("Main unit:"), m_cmbUnit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // The units, with the only one chosen for the user (which doesn't count as a change).
    m_units = AddEpisodeForm::retainUnits(m_production);
    m_skipIt = true;
    for (const auto& unit : m_units) {
        m_cmbUnit->addItem(unit->title());
    }
    m_cmbUnit->setCurrentIndex(m_units.size() == 1 ? 0 : -1);
    if (m_units.size() != 1) {
        m_cmbUnit->setEditText(QString());
    }
    m_skipIt = false;

    // Typing a number or choosing a unit enables Save; nothing disables it again.
    connect(m_tfNumber, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_cmbUnit, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_skipIt) {
            m_cmdSave->setEnabled(true);
        }
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &AddEpisodeViewController::save);
    connect(cancelButton, &QPushButton::clicked, this, &AddEpisodeViewController::cancel);
}

AddEpisodeViewController::~AddEpisodeViewController() {
    if (m_popover) {
        m_popover->close();
    }
    AddEpisodeForm::releaseUnits(m_production, m_units);
}

void AddEpisodeViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
    m_tfNumber->setFocus(Qt::OtherFocusReason);
}

void AddEpisodeViewController::dismiss() {
    SheetHost::dismissSheet(this);
}

kestrin::UnitPtr AddEpisodeViewController::selectedUnit() const {
    const int index = AddEpisodeForm::indexOfUnitWithTitle(m_units, m_cmbUnit->currentText());
    return index >= 0 ? m_units[static_cast<size_t>(index)] : nullptr;
}

void AddEpisodeViewController::save() {
    const QString number = m_tfNumber->text();
    const kestrin::UnitPtr unit = selectedUnit();
    const auto refusal = AddEpisodeForm::check(m_production, number, unit != nullptr);
    if (refusal != AddEpisodeForm::Refusal::None) {
        QWidget* anchor = refusal == AddEpisodeForm::Refusal::NoUnit
                              ? static_cast<QWidget*>(m_cmbUnit)
                              : static_cast<QWidget*>(m_tfNumber);
        showRefusal(AddEpisodeForm::titleForRefusal(refusal),
                    AddEpisodeForm::messageForRefusal(refusal), anchor);
        return;
    }
    const kestrin::EpisodePtr episode =
        AddEpisodeForm::insertEpisode(m_production, number, unit->unitUUID());
    if (!episode) {
        showRefusal(tr("Episode Number"), tr("The episode could not be saved."), m_tfNumber);
        return;
    }
    if (m_delegate) {
        m_delegate->addEpisodeViewWantsToSaveEpisode(this, episode);
    }
}

void AddEpisodeViewController::showRefusal(const QString& title, const QString& message,
                                           QWidget* anchor) {
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          tr("OK"), QString(), QString(), 1, 0);
    alert->setAnswer(answerWhileAlive(this, [this, alert](AlertAnswer) {
        alert->dismiss();
        m_popover = nullptr;
    }));
    if (m_popover) {
        m_popover->close();
    }
    m_popover = alert->showInPopover(anchor);
}

void AddEpisodeViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEpisodeViewWantsToCancel(this);
    }
}

}  // namespace tarvo
