// A table that never takes the keyboard focus, so that of two tables scrolled as one the focus
// stays where the user put it.

#pragma once

#include <QTableView>

namespace brannock {

// Main thread only.
class DualTableView : public QTableView {
    Q_OBJECT

public:
    explicit DualTableView(QWidget* parent = nullptr);
};

}  // namespace brannock
