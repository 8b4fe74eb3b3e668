// Row sizes measured once per text.

#include "app/common/text_sized_row_delegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

namespace tarvo {

namespace {

// The texts remembered at most; past them every size is measured again as it is asked.
constexpr qsizetype kRememberedTexts = 20000;

bool hasOwnLook(const QModelIndex& index) {
    return index.data(Qt::SizeHintRole).isValid() || index.data(Qt::FontRole).isValid() ||
           index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid();
}

}  // namespace

QSize TextSizedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    if (hasOwnLook(index) || option.features.testFlag(QStyleOptionViewItem::WrapText)) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (style != m_style || option.font != m_font || m_sizes.size() >= kRememberedTexts) {
        m_sizes.clear();
        m_style = style;
        m_font = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    auto found = m_sizes.constFind(text);
    if (found == m_sizes.cend()) {
        found = m_sizes.insert(text, QStyledItemDelegate::sizeHint(option, index));
    }
    return *found;
}

}  // namespace tarvo
