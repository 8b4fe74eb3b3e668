// A table row view without fields of its own, for lists that show a strip in a narrow row.

#pragma once

#include <QWidget>

namespace tarvo {

class MiniStripCellView : public QWidget {
    Q_OBJECT

public:
    explicit MiniStripCellView(QWidget* parent = nullptr);
};

}  // namespace tarvo
