// The character type's part of the title sheet: its starting number and its suffix.

#pragma once

#include "app/list_editors/payload_editor.h"

class QLineEdit;

namespace tarvo {

// Main thread only.
class CharacterTypePayloadEditor : public PayloadEditor {
    Q_OBJECT

public:
    explicit CharacterTypePayloadEditor(QWidget* parent = nullptr);

    // "FirstNumber" and "Suffix".
    void setPayload(const QVariantMap& payload) override;
    // The whole number the number field starts with (0 when none) and the suffix as typed.
    QVariantMap payload() const override;
    QWidget* refusalAnchor() override;

    QLineEdit* tfNumber() const { return m_tfNumber; }
    QLineEdit* tfSuffix() const { return m_tfSuffix; }

private:
    QLineEdit* m_tfNumber = nullptr;
    QLineEdit* m_tfSuffix = nullptr;
};

}  // namespace tarvo
