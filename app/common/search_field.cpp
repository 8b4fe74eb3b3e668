/*
 * Makes a line edit that shows its placeholder while empty and belongs to `parent`.
 */
#include "app/common/search_field.h"

#include <QLineEdit>

namespace tarvo {

QLineEdit* newSearchField(QWidget* parent, const QString& placeholder) {
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    return field;
}

}  // namespace tarvo
