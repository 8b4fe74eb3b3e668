// A pane beside a list editor's list that shows more of the selected entry (a strip type's
// departments); the list tells it which entry is selected.

#pragma once

#include <QWidget>

namespace tarvo {

// Main thread only.
class ListSidePane : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the entry of the key; "" when no entry is selected.
    virtual void showEntry(const QString& key) = 0;
    // Gives back what it holds.
    virtual void cleanHouse() = 0;

Q_SIGNALS:
    // Another window changed what the pane lists: the list and the pane are read again, the
    // selected entry kept.
    void refreshWanted();
};

}  // namespace tarvo
