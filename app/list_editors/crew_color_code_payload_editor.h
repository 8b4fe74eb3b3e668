// The crew colour code's part of the title sheet: its fill and text colours, each a button that
// shows the colour and opens the colour panel.

#pragma once

#include "app/list_editors/payload_editor.h"

#include <QColor>

class QPushButton;

namespace tarvo {

// A colour as stored: "red|green|blue|alpha", each 0 to 255; the colour is made RGB first.
QString colorText(const QColor& color);
// The stored text's colour; black for a text of fewer than four numbers.
QColor colorOfText(const QString& text);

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
