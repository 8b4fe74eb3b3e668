// Laying out a list whose rows are measured only once they come into view: the rows not shown yet
// stand at an estimated height, the rows in view at their own.

#pragma once

#include <functional>

class QListView;

namespace tarvo {

// Works out the heights of the rows in view, first to last, before they are painted; answers
// whether a row's height is now another than the one it was laid out with.
using ShownRowsMeasure = std::function<bool(int first, int last)>;

// Measures the rows in view and lays the view's rows out again while a measured row's height
// changed; a view scrolled to the end stays there.
void layOutShownRows(QListView& view, const ShownRowsMeasure& measure);

}  // namespace tarvo
