#include "app/notes_views/row_button_delegate.h"

#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QListWidgetItem>
#include <QPainter>

namespace tarvo {

namespace {

constexpr int kButtonWidth = 48;

}  // namespace

RowButtonDelegate::RowButtonDelegate(QString caption, QObject* parent)
    : QStyledItemDelegate(parent), m_caption(std::move(caption)) {}

RowButtonDelegate::RowButtonDelegate(QString caption, int keyRole, QObject* parent)
    : QStyledItemDelegate(parent), m_caption(std::move(caption)), m_keyRole(keyRole) {}

void boxInStripColors(QListWidgetItem& item, const ColorScheme& scheme) {
    item.setBackground(scheme.fill);
    item.setForeground(scheme.text);
    item.setData(kRowBorderRole, scheme.border);
}

QRect RowButtonDelegate::buttonRect(const QRect& cell) {
    return rowButtonRect(cell, 0, kButtonWidth);
}

void RowButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant border = index.data(kRowBorderRole);
    if (border.isValid()) {
        painter->save();
        painter->setPen(QPen(border.value<QColor>(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    if (m_keyRole >= 0 && index.data(m_keyRole).toString().isEmpty()) {
        return;
    }
    // A boxed row's button stands on the row's fill.
    if (border.isValid()) {
        paintRowButton(painter, option, buttonRect(option.rect), m_caption,
                       index.data(Qt::BackgroundRole).value<QBrush>().color());
    } else {
        paintRowButton(painter, option, buttonRect(option.rect), m_caption);
    }
}

QSize RowButtonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return QSize(kButtonWidth + 8, std::max(base.height(), 24));
}

void openRowsByButton(QAbstractItemView* view, const QString& caption, int keyRole,
                      std::function<void(const QString& key)> open) {
    view->setItemDelegate(new RowButtonDelegate(caption, keyRole, view));
    auto* clicks =
        new RowButtonClicks(view, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return RowButtonDelegate::buttonRect(row).contains(point) ? QStringLiteral("open")
                                                                      : QString();
        });
    const auto openRow = [keyRole, open](const QModelIndex& index) {
        const QString key = index.data(keyRole).toString();
        if (!key.isEmpty()) {
            open(key);
        }
    };
    QObject::connect(clicks, &RowButtonClicks::clicked, view, openRow);
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, openRow);
}

}  // namespace tarvo
