#include "app/stripboard/strip_color_selector_view_controller.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

StripColorSelectorViewController::StripColorSelectorViewController(QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    m_heading = new QLabel(this);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    const std::array<QString, 3> captions{tr("Strip"), tr("Border"), tr("Text")};
    for (int tag = kStripColorTag; tag <= kTextColorTag; ++tag) {
        auto* well = new QPushButton(this);
        well->setFixedSize(44, 22);
        m_wells[static_cast<size_t>(tag - 1)] = well;
        grid->addWidget(new QLabel(captions[static_cast<size_t>(tag - 1)], this), tag, 0);
        grid->addWidget(well, tag, 1);
        connect(well, &QPushButton::clicked, this, [this, tag] {
            const QColor picked = QColorDialog::getColor(wellColor(tag), this, QString(),
                                                         QColorDialog::ShowAlphaChannel);
            if (picked.isValid()) {
                changeColor(tag, picked);
            }
        });
    }
}

void StripColorSelectorViewController::setHeading(const QString& heading) {
    m_heading->setText(heading);
}

void StripColorSelectorViewController::setColors(const QColor& strip, const QColor& border,
                                                 const QColor& text) {
    m_colors = {strip, border, text};
    for (int tag = kStripColorTag; tag <= kTextColorTag; ++tag) {
        paintWell(tag);
    }
}

QColor StripColorSelectorViewController::wellColor(int tag) const {
    return tag >= kStripColorTag && tag <= kTextColorTag ? m_colors[static_cast<size_t>(tag - 1)]
                                                         : QColor();
}

void StripColorSelectorViewController::paintWell(int tag) {
    m_wells[static_cast<size_t>(tag - 1)]->setStyleSheet(
        QStringLiteral("background-color: %1").arg(wellColor(tag).name(QColor::HexArgb)));
}

void StripColorSelectorViewController::storePicksWith(QObject* context, const Store& store) {
    connect(this, &StripColorSelectorViewController::didChangeStripColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Strip, color); });
    connect(this, &StripColorSelectorViewController::didChangeBorderColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Border, color); });
    connect(this, &StripColorSelectorViewController::didChangeTextColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Text, color); });
}

void StripColorSelectorViewController::changeColor(int tag, const QColor& color) {
    if (tag < kStripColorTag || tag > kTextColorTag) {
        return;
    }
    m_colors[static_cast<size_t>(tag - 1)] = color;
    paintWell(tag);
    if (tag == kStripColorTag) {
        Q_EMIT didChangeStripColor(color);
    } else if (tag == kBorderColorTag) {
        Q_EMIT didChangeBorderColor(color);
    } else {
        Q_EMIT didChangeTextColor(color);
    }
}

}  // namespace tarvo
