// Row sizes measured once per text.

#include "app/common/text_sized_row_delegate.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

namespace tarvo {

namespace {

// The sizes remembered at most; past them every size is measured again as it is asked.
constexpr qsizetype kRememberedTexts = 20000;

// The sizes measured, shared by every delegate of this kind: a list made again, as a window opened
// again makes it, finds its texts measured. Keyed by the look (style, font, features) and the text.
QHash<QString, QSize>& measuredSizes() {
    static QHash<QString, QSize> sizes;
    return sizes;
}

bool hasOwnLook(const QModelIndex& index) {
    return index.data(Qt::SizeHintRole).isValid() || index.data(Qt::DecorationRole).isValid() ||
           index.data(Qt::CheckStateRole).isValid();
}

}  // namespace

QSize TextSizedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    if (hasOwnLook(index) || option.features.testFlag(QStyleOptionViewItem::WrapText)) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (style != m_style || option.font != m_font || option.features != m_features ||
        option.decorationSize != m_decorationSize) {
        m_style = style;
        m_font = option.font;
        m_features = option.features;
        m_decorationSize = option.decorationSize;
        m_look = QStringLiteral("%1 %2 %3 %4x%5")
                     .arg(reinterpret_cast<quintptr>(style), 0, 16)
                     .arg(m_font.key())
                     .arg(m_features.toInt())
                     .arg(m_decorationSize.width())
                     .arg(m_decorationSize.height()) +
                 QChar(0x1f);
    }
    QHash<QString, QSize>& sizes = measuredSizes();
    if (sizes.size() >= kRememberedTexts) {
        sizes.clear();
    }
    // A row of a font of its own is measured in it, as the style does.
    const QVariant rowFont = index.data(Qt::FontRole);
    const QString key =
        m_look +
        (rowFont.isValid() ? qvariant_cast<QFont>(rowFont).resolve(option.font).key() + QChar(0x1f)
                           : QString()) +
        index.data(Qt::DisplayRole).toString();
    auto found = sizes.constFind(key);
    if (found == sizes.cend()) {
        found = sizes.insert(key, QStyledItemDelegate::sizeHint(option, index));
    }
    return *found;
}

}  // namespace tarvo
