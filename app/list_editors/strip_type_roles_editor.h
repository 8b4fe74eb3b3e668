// The strip type's role boxes in the title sheet: the five unit roles whose holders are attached
// to the type's strips, and "Participant", which stands for no role (every member) and turns the
// five off.

#pragma once

#include "app/list_editors/payload_editor.h"

#include <array>

class QCheckBox;

namespace tarvo {

// The payload keys: the ticked codes (a list of numbers) and the participant box.
inline constexpr char kStripTypeRolesKey[] = "roles";
inline constexpr char kStripTypeParticipantKey[] = "participant";

// Main thread only.
class StripTypeRolesEditor : public PayloadEditor {
    Q_OBJECT

public:
    explicit StripTypeRolesEditor(QWidget* parent = nullptr);

    void setPayload(const QVariantMap& payload) override;
    QVariantMap payload() const override;
    QWidget* refusalAnchor() override;

    // The box of a code from 1 to 5.
    QCheckBox* roleBox(qint64 code) const;
    QCheckBox* chkParticipant() const { return m_chkParticipant; }

private:
    void participantChanged();

    std::array<QCheckBox*, 5> m_roles{};
    QCheckBox* m_chkParticipant = nullptr;
};

}  // namespace tarvo
