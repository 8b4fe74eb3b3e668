// The table of the characters list: a list view that records the drag it starts (the dragged
// rows, for the drop checks of its model) and clears it when the drag ends, whatever its outcome.

#pragma once

#include <QListView>

namespace tarvo {

class CharactersModel;

// Main thread only.
class CharactersListView : public QListView {
    Q_OBJECT

public:
    explicit CharactersListView(QWidget* parent = nullptr);

    // The drag state for the selected rows, as a drag starting now records it.
    void beginDragOfSelectedRows();
    void endDrag();

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CharactersModel* charactersModel() const;
};

}  // namespace tarvo
