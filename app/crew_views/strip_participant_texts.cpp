#include "app/crew_views/strip_participant_cell_view.h"

#include "app/crew_views/tr.h"
#include "app/shell/dialogs/bold_label.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

QString notifyMethodText(qint64 dataMethod) {
    switch (dataMethod) {
        case kestrin::kDataMethodPaper:
            return crew_views::Tr::tr("Paper");
        case kestrin::kDataMethodEmail:
            return crew_views::Tr::tr("Email");
        case kestrin::kDataMethodSchedulingApp:
            return crew_views::Tr::tr("Scheduling App");
        default:
            return QString();
    }
}

StripParticipantTexts stripParticipantTexts(
    kestrin::Production& production, const kestrin::StripBoardStripDepartmentParticipant& row,
    const kestrin::StripBoard& board, const kestrin::StripDepartment& section) {
    StripParticipantTexts texts;
    const auto person =
        kestrin::getRecordForUUID<kestrin::Participant>(production, row.participantUUID());
    if (!person) {
        return texts;
    }
    texts.nameTitle = kestrin::fullName(*person);
    const auto membership =
        kestrin::getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
            production, row.participantUUID(), board.unitUUID(), section.departmentUUID());
    const auto title = membership ? kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                                        production, membership->departmentParticipantTitleUUID())
                                  : nullptr;
    if (title) {
        texts.nameTitle = QStringLiteral("%1 - %2").arg(texts.nameTitle, title->title());
    }
    texts.email = person->emailAddress();
    texts.phone = person->phone();
    texts.method = notifyMethodText(person->dataMethod());
    return texts;
}

StripParticipantCellView::StripParticipantCellView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("ParticipantCell"));
    m_lblNameTitle = newBoldLabel(QString(), this);
    m_lblEmail = new QLabel(this);
    m_lblPhone = new QLabel(this);
    m_lblMethod = new QLabel(this);
    m_cmdEdit = new QPushButton(tr("Edit"), this);
    m_cmdNotify = new QPushButton(tr("Notify"), this);
    m_cmdNotify->hide();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_lblNameTitle, 0, 0, 1, 3);
    layout->addWidget(m_lblEmail, 1, 0);
    layout->addWidget(m_lblPhone, 1, 1);
    layout->addWidget(m_lblMethod, 1, 2);
    layout->addWidget(m_cmdNotify, 0, 3);
    layout->addWidget(m_cmdEdit, 1, 3);
    connect(m_cmdEdit, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->stripParticipantCellWantsToEditParticipant(this);
        }
    });
}

StripParticipantCellView::~StripParticipantCellView() {
    stopObserving();
}

void StripParticipantCellView::stopObserving() {
    m_changes.clear();
}

void StripParticipantCellView::setStripBoardStripDepartmentParticipant(
    kestrin::StripBoardStripDepartmentParticipantPtr row) {
    if (!row) {
        return;
    }
    m_row = std::move(row);
    stopObserving();
    // Any participant's new name may be this row's.
    m_changes.add(connect(&m_production.changes<kestrin::CrewChanges>(),
                          &kestrin::CrewChanges::participantNameChanged, this, [this] { fill(); }));
    fill();
}

void StripParticipantCellView::fill() {
    if (!m_row || !m_board || !m_section) {
        return;
    }
    const StripParticipantTexts texts =
        stripParticipantTexts(m_production, *m_row, *m_board, *m_section);
    m_lblNameTitle->setText(texts.nameTitle);
    m_lblEmail->setText(texts.email);
    m_lblPhone->setText(texts.phone);
    m_lblMethod->setText(texts.method);
}

}  // namespace tarvo
