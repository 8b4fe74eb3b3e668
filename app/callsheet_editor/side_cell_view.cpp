// The sides log row. A person is named with their title in the stripboard's unit when they are
// a member of it.

#include "app/callsheet_editor/side_cell_view.h"

#include "app/callsheet_editor/call_sheet_permission.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/single_save.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace tarvo {

SideCellView::SideCellView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* grid = new QGridLayout(this);
    m_lblRecipient = new QLabel(this);
    m_lblGeneratedBy = new QLabel(this);
    m_lblGeneratedDateTime = new QLabel(this);
    m_lblVia = new QLabel(this);
    m_chkReturned = new QCheckBox(tr("Returned"), this);
    grid->addWidget(m_lblRecipient, 0, 0);
    grid->addWidget(m_lblVia, 0, 1);
    grid->addWidget(m_chkReturned, 0, 2);
    grid->addWidget(m_lblGeneratedBy, 1, 0);
    grid->addWidget(m_lblGeneratedDateTime, 1, 1);
    connect(m_chkReturned, &QCheckBox::toggled, this, [this] {
        if (!m_filling) {
            returnedChanged();
        }
    });
}

bool SideCellView::canManageCallSheet() const {
    return m_sidesLog && canManageCallSheetForUnitUUID(
                             m_production, m_stripBoard ? m_stripBoard->unitUUID() : QString());
}

QString SideCellView::personLine(const QString& participantUUID) const {
    const auto person = participantUUID.isEmpty() ? nullptr
                                                  : kestrin::getRecordForUUID<kestrin::Participant>(
                                                        m_production, participantUUID);
    const QString name = person ? kestrin::fullName(*person) : QString();
    const auto membership = m_stripBoard
                                ? kestrin::getUnitParticipantForParticipantUUIDForUnitUUID(
                                      m_production, participantUUID, m_stripBoard->unitUUID())
                                : nullptr;
    if (!membership) {
        return name;
    }
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        m_production, membership->departmentParticipantTitleUUID());
    return tr("%1, %2").arg(name, title ? title->title() : QString());
}

void SideCellView::setSidesLog(const kestrin::SidesLogPtr& sidesLog) {
    m_sidesLog = sidesLog;
    m_filling = true;
    if (sidesLog) {
        m_lblGeneratedBy->setText(personLine(sidesLog->generatedByParticipantUUID()));
        m_lblGeneratedDateTime->setText(
            sidesLog->generatedDateTime().isEmpty()
                ? QString()
                : kestrin::localizedShortDateTimeStringForDateTime(sidesLog->generatedDateTime()));
        switch (sidesLog->recipientType()) {
            case 3:
                m_lblRecipient->setText(
                    tr("Stand-In - Character #%1").arg(sidesLog->characterNumber()));
                break;
            case 2: {
                const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(
                    m_production, sidesLog->receipientUUID());
                m_lblRecipient->setText(actor ? kestrin::fullName(*actor) : QString());
                break;
            }
            case 1:
                m_lblRecipient->setText(sidesLog->receipientUUID().isEmpty()
                                            ? tr("One Off")
                                            : personLine(sidesLog->receipientUUID()));
                break;
            default:
                break;
        }
        if (sidesLog->deliveryMethod() == 1) {
            m_lblVia->setText(tr("Printed"));
        } else if (sidesLog->deliveryMethod() == 2) {
            m_lblVia->setText(tr("Email"));
        }
        if (sidesLog->returnedFlag() == 0 || sidesLog->returnedFlag() == 1) {
            m_chkReturned->setChecked(sidesLog->returnedFlag() == 1);
        }
    }
    m_filling = false;
    m_chkReturned->setEnabled(canManageCallSheet());
}

void SideCellView::returnedChanged() {
    if (!m_sidesLog) {
        return;
    }
    m_sidesLog->setReturnedFlag(m_chkReturned->isChecked() ? 1 : 0);
    if (!kestrin::saveAlone(m_production, m_sidesLog)) {
        const QSignalBlocker blocker(m_chkReturned);
        m_chkReturned->setChecked(m_sidesLog->returnedFlag() != 0);
        AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, tr("Call Sheet"),
            changeNotSavedMessage(m_chkReturned), nullptr, m_chkReturned);
    }
}

}  // namespace tarvo
