// A list delegate that measures each row text once. A list asks a row's size on every layout of
// its rows and again for every row it paints; rows that differ in their text alone (no size, font,
// icon or check box of their own, and not wrapped) then share one measure per text for the view's
// font and style.
// The sizes are the ones QStyledItemDelegate answers.

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

class QStyle;

namespace tarvo {

// Main thread only.
class TextSizedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TextSizedRowDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable const QStyle* m_style = nullptr;
    mutable QFont m_font;
    mutable QHash<QString, QSize> m_sizes;
};

}  // namespace tarvo
