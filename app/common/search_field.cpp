#include "app/common/search_field.h"

#include "kestrin/core/search_text.h"

#include <QLineEdit>

namespace tarvo {

QLineEdit* newSearchField(QWidget* parent, const QString& placeholder) {
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setMaxLength(static_cast<int>(kestrin::kSearchTextMaxLength));
    return field;
}

}  // namespace tarvo
