// Row sizes measured once per text.

#include "app/common/text_sized_row_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>
#include <cmath>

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

// The row's text laid out whole, or elided to `width` when `width` is not negative; kept in
// `texts`, keyed by font, width, elide mode and text, so each is shaped once, not at every paint.
const QStaticText& laidOutText(QHash<QString, QStaticText>& texts, const QStyleOptionViewItem& row,
                               const QString& fontKey, int width) {
    if (texts.size() >= kRememberedTexts) {
        texts.clear();
    }
    const QString key = fontKey + QChar(0x1f) + QString::number(width) + QChar(0x1f) +
                        QString::number(int(row.textElideMode)) + QChar(0x1f) + row.text;
    auto found = texts.find(key);
    if (found == texts.end()) {
        QStaticText laidOut(
            width < 0 ? row.text
                      : QFontMetricsF(row.font).elidedText(row.text, row.textElideMode, width));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), row.font);
        found = texts.insert(key, laidOut);
    }
    return *found;
}

// Whether the row is one line of text the style would lay out alone: no icon, check box, focus
// frame or editor, not wrapped, aligned to the left of a left-to-right row.
bool isPlainTextRow(const QStyleOptionViewItem& row) {
    constexpr QStyleOptionViewItem::ViewItemFeatures kOwnParts =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
        QStyleOptionViewItem::WrapText;
    return !(row.features & kOwnParts) &&
           !(row.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           row.direction == Qt::LeftToRight &&
           (row.displayAlignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) ==
               Qt::AlignLeft &&
           !row.text.contains(QLatin1Char('\n')) && !row.text.contains(QChar::LineSeparator);
}

}  // namespace

void TextSizedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget* widget = row.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isPlainTextRow(row)) {
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        return;
    }
    painter->save();
    painter->setClipRect(row.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
    if (!row.text.isEmpty()) {
        QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->setFont(row.font);
        // The style's text margins, and its line placed in the row by its alignment.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetricsF metrics(row.font);
        const int lineHeight = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent()));
        const QRect line = QStyle::alignedRect(
            row.direction, (row.displayAlignment & Qt::AlignVertical_Mask) | Qt::AlignLeft,
            QSize(textRect.width(), lineHeight), textRect);
        const QString fontKey = row.font.key();
        const QStaticText* shown = &laidOutText(m_laidOutTexts, row, fontKey, -1);
        if (shown->size().width() > textRect.width()) {
            shown = &laidOutText(m_laidOutTexts, row, fontKey, textRect.width());
        }
        painter->drawStaticText(line.topLeft(), *shown);
    }
    painter->restore();
}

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
