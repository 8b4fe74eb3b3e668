/*
 * Lays out the call-time buttons and the caller's minutes controls in one box, while the caller
 * keeps its own pointers to the group, label and field.
 */
#include "app/crew_views/call_time_box.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "app/crew_views/tr.h"

namespace tarvo {

QGroupBox* makeCallTimeBox(QWidget* parent, const std::vector<std::pair<qint64, QString>>& choices,
                           QButtonGroup* group, QLabel* minutesLabel, QLineEdit* minutes) {
    auto* box = new QGroupBox(crew_views::Tr::tr("Call sheet time"), parent);
    auto* layout = new QVBoxLayout(box);
    for (const auto& [code, caption] : choices) {
        auto* button = new QRadioButton(caption, box);
        // Codes must not be -1, which makes Qt assign an id of its own.
        group->addButton(button, static_cast<int>(code));
        layout->addWidget(button);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(minutesLabel);
    row->addWidget(minutes);
    // Joining the box's layout makes the label and the field children of the box.
    layout->addLayout(row);
    return box;
}

}  // namespace tarvo
