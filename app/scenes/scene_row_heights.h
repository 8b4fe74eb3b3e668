// The heights of the scenes list's rows: a row is measured from its wrapped heading once it comes
// into view and keeps that height until its data, the rows or the list's width change; a row not
// shown yet stands at the height of a row whose heading takes one line.

#pragma once

#include <QFont>
#include <QHash>
#include <QObject>

class QListView;
class QModelIndex;

namespace tarvo {

// Main thread only. Follows the model the list has when it is made.
class SceneRowHeights : public QObject {
public:
    explicit SceneRowHeights(QListView& list);

    // The height the list lays the row out with.
    int height(const QModelIndex& index) const;
    // Measures the rows first to last at the list's width; answers whether a row measured now
    // is another height than the one it stood at.
    bool measureRows(int first, int last);

private:
    void forgetAll() { m_heights.clear(); }
    int listWidth() const;
    // The height of a row not measured yet, worked out again only for another width or font:
    // the list asks it of every row at each layout.
    int estimate() const;

    QListView& m_list;
    QHash<int, int> m_heights;  // of the rows measured at m_width
    int m_width = -1;
    mutable int m_estimate = 0;
    mutable int m_estimateWidth = -1;
    mutable QFont m_estimateFont;
};

}  // namespace tarvo
