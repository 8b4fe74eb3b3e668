// A list view whose rows are reordered by dragging them within the list: a drop is taken only
// between two rows (never onto a row) and only from the list itself, and it is handed on as the
// dragged texts and the row the drop stands above; the list's owner moves the records.

#pragma once

#include "app/common/shown_rows_layout.h"

#include <QListView>
#include <QStringList>

namespace tarvo {

// Main thread only.
class ReorderListView : public QListView {
    Q_OBJECT

public:
    explicit ReorderListView(QWidget* parent = nullptr);

    // Whether a drop with these facts is taken: from this list, between rows.
    static bool acceptsDrop(bool fromThisList, QAbstractItemView::DropIndicatorPosition position);
    // The row a drop between rows stands above (the row count below the last row).
    static int dropRowFor(QAbstractItemView::DropIndicatorPosition position, int indexRow,
                          int rowCount);
    // The dragged texts of a drop's plain text, one per line.
    static QStringList draggedTexts(const QString& text);
    // Has the rows in view measured before they are laid out or painted, for rows whose heights
    // are worked out only once shown.
    void setShownRowsMeasure(ShownRowsMeasure measure) {
        m_measuresShownRows = static_cast<bool>(measure);
        m_shownRows.setMeasure(std::move(measure));
    }
    void doItemsLayout() override;

Q_SIGNALS:
    void rowsDropped(const QStringList& texts, int dropRow);

protected:
    // Rows that wrap their text are as tall as the width lets them be: a change of width lays the
    // rows out again (a list that flows downwards does so only for a change of height); with a
    // measure of the shown rows, the measure does when a height changed.
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ShownRowsLayout m_shownRows;
    bool m_measuresShownRows = false;
};

}  // namespace tarvo
