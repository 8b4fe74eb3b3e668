// The strip type's role boxes.

#include "app/list_editors/strip_type_roles_editor.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace tarvo {

// Shows a strip type's roles as five boxes plus Participant and turns them into the payload map
// and back. A box's code is its array index plus one, so the order of the captions fixes which
// code each caption stands for. participantChanged keeps Participant and the five apart, and it
// runs after a click on Participant as well as after a payload is loaded. Clicks emit edited;
// loading a payload does not, since setChecked raises no clicked signal.
StripTypeRolesEditor::StripTypeRolesEditor(QWidget* parent) : PayloadEditor(parent) {
    setObjectName(QStringLiteral("stripTypeRolesEditor"));
    const std::array<QString, 5> captions{tr("Schedule Owner"), tr("Stripboard Approver"),
                                          tr("Call Sheet Approver"), tr("Paperwork"),
                                          tr("Department Head")};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < m_roles.size(); ++i) {
        m_roles[i] = new QCheckBox(captions[i], this);
        layout->addWidget(m_roles[i]);
        connect(m_roles[i], &QCheckBox::clicked, this, &PayloadEditor::edited);
    }
    m_chkParticipant = new QCheckBox(tr("Participant"), this);
    layout->addWidget(m_chkParticipant);
    connect(m_chkParticipant, &QCheckBox::clicked, this, [this] {
        participantChanged();
        Q_EMIT edited();
    });
}

QCheckBox* StripTypeRolesEditor::roleBox(qint64 code) const {
    // Code 1 is index 0 and code 5 is index 4; any other code gives null.
    return code >= 1 && code <= 5 ? m_roles[static_cast<size_t>(code - 1)] : nullptr;
}

void StripTypeRolesEditor::participantChanged() {
    const bool participant = m_chkParticipant->isChecked();
    for (QCheckBox* box : m_roles) {
        if (participant) {
            box->setChecked(false);
        }
        // Unticking Participant only enables the boxes again; the ticks it cleared do not come
        // back.
        box->setEnabled(!participant);
    }
}

void StripTypeRolesEditor::setPayload(const QVariantMap& payload) {
    const QVariantList codes = payload.value(QLatin1String(kStripTypeRolesKey)).toList();
    for (qint64 code = 1; code <= 5; ++code) {
        roleBox(code)->setChecked(codes.contains(code));
    }
    m_chkParticipant->setChecked(payload.value(QLatin1String(kStripTypeParticipantKey)).toBool());
    // Called by hand because setChecked raises no click. If a payload holds codes and the
    // participant flag together, the flag wins and the codes are unticked.
    participantChanged();
}

QVariantMap StripTypeRolesEditor::payload() const {
    // Codes are collected in ascending order, whatever order setPayload was given.
    QVariantList codes;
    for (qint64 code = 1; code <= 5; ++code) {
        if (roleBox(code)->isChecked()) {
            codes.append(code);
        }
    }
    return {{QLatin1String(kStripTypeRolesKey), codes},
            {QLatin1String(kStripTypeParticipantKey), m_chkParticipant->isChecked()}};
}

QWidget* StripTypeRolesEditor::refusalAnchor() {
    return m_chkParticipant;
}

}  // namespace tarvo
