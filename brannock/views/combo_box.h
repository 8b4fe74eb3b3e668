// A combo box that always takes the keyboard focus, by click and by tab, whatever its style
// would give it.

#pragma once

#include <QComboBox>

namespace brannock {

// Main thread only.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);
};

}  // namespace brannock
