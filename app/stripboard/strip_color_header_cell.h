// The column headers of the grids of default strip colours: each header cell white, its title
// centred in the bold system font of 13 points and wrapped at words, with one-point rules in grey
// 193 along its top and bottom and, for a cell of tag 0 or 1, down its right edge.

#pragma once

#include <QHeaderView>
#include <QString>

class QPainter;
class QRect;
class QTableView;

namespace tarvo {

class StripColorHeaderCell {
public:
    StripColorHeaderCell() = delete;

    // Draws one header cell in `frame`.
    static void paint(QPainter& painter, const QRect& frame, const QString& title, int tag);
};

// A table's column header drawn as StripColorHeaderCells of one tag.
class StripColorHeaderView : public QHeaderView {
    Q_OBJECT

public:
    StripColorHeaderView(int tag, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    // Gives `table` a column header of tag 0, each column titled by its header data, and draws
    // the corner above its row titles as the row titles' own header: a cell of tag 2 without a
    // title.
    static void install(QTableView& table);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_tag;
};

}  // namespace tarvo
