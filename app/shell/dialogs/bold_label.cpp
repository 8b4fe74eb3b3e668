// A label in the bold form of its parent's font.

#include "app/shell/dialogs/bold_label.h"

#include <QFont>
#include <QLabel>

namespace tarvo {

QLabel* newBoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace tarvo
