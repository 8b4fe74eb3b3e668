// The bump's part of the title sheet: its type (multiplier, percentage or fixed amount) and its
// amount, read in the user's locale.

#pragma once

#include "app/list_editors/payload_editor.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace tarvo {

// Main thread only.
class BumpPayloadEditor : public PayloadEditor {
    Q_OBJECT

public:
    explicit BumpPayloadEditor(QWidget* parent = nullptr);

    // "BumpType" (1 to 3; another code ticks no type) and "BumpAmount".
    void setPayload(const QVariantMap& payload) override;
    // The ticked type's code (1 when none is ticked) and the amount field's number, 0 when it
    // reads as none.
    QVariantMap payload() const override;
    QWidget* refusalAnchor() override;
    void showValuesAsRead() override;

    QRadioButton* typeButton(int bumpType) const;
    QLineEdit* tfAmount() const { return m_tfAmount; }

private:
    QButtonGroup* m_types = nullptr;
    QLineEdit* m_tfAmount = nullptr;
};

}  // namespace tarvo
