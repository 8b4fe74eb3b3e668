// The crew colour code's fill and text colours in the title sheet.

#include "app/list_editors/crew_color_code_payload_editor.h"

#include "app/list_editors/crew_color_codes_kind.h"
#include "brannock/views/color_text.h"
#include "kestrin/core/stored_text_forms.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvo {

// Edits a crew colour code's fill and text colours through two buttons that open the colour
// dialog. The two QColor members hold the state: setPayload decodes them from stored texts,
// payload() encodes them again, and both buttons are restyled after each change. A picked colour
// goes through changeColor, which emits edited, while setPayload changes the colours silently.
CrewColorCodePayloadEditor::CrewColorCodePayloadEditor(QWidget* parent) : PayloadEditor(parent) {
    setObjectName(QStringLiteral("crewColorCodePayloadEditor"));
    m_cmdFill = new QPushButton(tr("Fill Color"), this);
    m_cmdText = new QPushButton(tr("Text Color"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cmdFill);
    layout->addWidget(m_cmdText);
    for (const Well well : {Well::Fill, Well::Text}) {
        // The well is captured by value, since the loop variable is gone by the time of the click.
        // The current colour is read at the click, so the dialog opens on the latest one.
        connect(wellButton(well), &QPushButton::clicked, this, [this, well] {
            const QColor current = well == Well::Fill ? m_fill : m_text;
            const QColor picked =
                QColorDialog::getColor(current, this, QString(), QColorDialog::ShowAlphaChannel);
            // A cancelled dialog returns an invalid colour, which leaves the well as it was.
            if (picked.isValid()) {
                changeColor(well, picked);
            }
        });
    }
}

void CrewColorCodePayloadEditor::setPayload(const QVariantMap& payload) {
    // The stored texts as the file's colour texts read (an empty one is white).
    m_fill = brannock::colorFromColorString(
        payload.value(QString::fromLatin1(kFillColorColumn)).toString());
    m_text = brannock::colorFromColorString(
        payload.value(QString::fromLatin1(kTextColorColumn)).toString());
    showColors();
}

QVariantMap CrewColorCodePayloadEditor::payload() const {
    return {{QString::fromLatin1(kFillColorColumn), kestrin::stringFromColor(m_fill)},
            {QString::fromLatin1(kTextColorColumn), kestrin::stringFromColor(m_text)}};
}

QWidget* CrewColorCodePayloadEditor::refusalAnchor() {
    return m_cmdFill;
}

void CrewColorCodePayloadEditor::changeColor(Well well, const QColor& color) {
    (well == Well::Fill ? m_fill : m_text) = color.toRgb();
    showColors();
    // Emitted after the member is set, so a listener that calls payload() gets the new colour.
    Q_EMIT edited();
}

QPushButton* CrewColorCodePayloadEditor::wellButton(Well well) const {
    return well == Well::Fill ? m_cmdFill : m_cmdText;
}

// HexArgb keeps the alpha that the dialog lets the user choose: an opaque red is written
// "#ffff0000".
void CrewColorCodePayloadEditor::showColors() {
    // Both buttons show the code as a row shows it: the text colour on the fill.
    const QString style = QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                              .arg(m_fill.name(QColor::HexArgb), m_text.name(QColor::HexArgb));
    m_cmdFill->setStyleSheet(style);
    m_cmdText->setStyleSheet(style);
}

}  // namespace tarvo
