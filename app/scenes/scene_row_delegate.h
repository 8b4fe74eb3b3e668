// The row of the scenes list: the scene number (red when a search matched the scene), its
// heading wrapped onto as many lines as the list's width asks, and its script revision (red when
// it is the episode's latest and not its first); an omitted scene's row is filled orange. Its
// height is the one the list's row heights give it.

#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

namespace tarvo {

class SceneRowHeights;

// Main thread only. Reads the roles of ScenesListModel.
class SceneRowDelegate : public QStyledItemDelegate {
public:
    SceneRowDelegate(const SceneRowHeights& heights, QObject* parent)
        : QStyledItemDelegate(parent), m_heights(heights) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The height of a row whose heading wraps at the list's width; one line for an empty heading.
    static int rowHeight(const QFontMetrics& metrics, int listWidth, const QString& heading);

private:
    const SceneRowHeights& m_heights;
};

}  // namespace tarvo
