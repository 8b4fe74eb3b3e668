// Laying out a list whose rows are measured only once they come into view: the rows not shown yet
// stand at an estimated height, the rows in view at their own.

#pragma once

#include <functional>
#include <utility>

class QAbstractItemModel;
class QListView;

namespace tarvo {

// Works out the heights of the rows in view, first to last, before they are painted; answers
// whether a row's height is now another than the one it was laid out with.
using ShownRowsMeasure = std::function<bool(int first, int last)>;

// A view's measure of its shown rows, and their layout: the rows in view are measured and the
// view's rows laid out again while a measured row's height changed; a view scrolled to the end
// stays there. Laying the rows out again comes back through the view's painting: one at a time.
class ShownRowsLayout {
public:
    void setMeasure(ShownRowsMeasure measure) { m_measure = std::move(measure); }
    void layOut(QListView& view);

private:
    void layOutRounds(QListView& view, QAbstractItemModel* model);

    ShownRowsMeasure m_measure;
    bool m_layingOut = false;
};

}  // namespace tarvo
