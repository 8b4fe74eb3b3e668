// The row of the scenes list: the scene number (red when a search matched the scene), its
// heading wrapped onto as many lines as the list's width asks, and its script revision (red when
// it is the episode's latest and not its first); an omitted scene's row is filled orange.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the roles of ScenesListModel.
class SceneRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
