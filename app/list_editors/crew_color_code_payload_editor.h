// The crew colour code's part of the title sheet: its fill and text colours, each a button that
// shows the colour and opens the colour panel. The colours are read and stored as the file's
// colour texts ("red|green|blue|alpha", an empty text reading white).

#pragma once

#include "app/list_editors/payload_editor.h"

#include <QColor>

class QPushButton;

namespace tarvo {

// Main thread only.
class CrewColorCodePayloadEditor : public PayloadEditor {
    Q_OBJECT

public:
    enum class Well { Fill, Text };

    explicit CrewColorCodePayloadEditor(QWidget* parent = nullptr);

    // "FillColor" and "TextColor".
    void setPayload(const QVariantMap& payload) override;
    QVariantMap payload() const override;
    QWidget* refusalAnchor() override;

    // What the colour panel does when a colour is picked for the well.
    void changeColor(Well well, const QColor& color);
    QPushButton* wellButton(Well well) const;

private:
    void showColors();

    QColor m_fill;
    QColor m_text;
    QPushButton* m_cmdFill = nullptr;
    QPushButton* m_cmdText = nullptr;
};

}  // namespace tarvo
