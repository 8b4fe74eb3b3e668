// Drawing the rows of a strip's breakdown pane: headers, cast and extras, department headings in
// alternating shades, element rows with their description, notes and character wrapped below the
// title, labels and crew rows, each with the buttons its owner allows. Every row's text is in the
// application's own size, as the window's other texts; the buttons are as wide as their widest
// caption and the rows as high as their text. Element rows are measured as the painter wraps
// their texts and the heights kept until the texts or width change.

#pragma once

#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

namespace tarvo {

// Main thread only. Reads the roles of StripBreakdownModel.
class StripBreakdownDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The buttons a row shows, rightmost first.
    using Buttons = std::function<QStringList(int row)>;
    // The buttons' names (their captions, translated).
    static constexpr char kDeleteButton[] = "Delete";
    static constexpr char kEditButton[] = "Edit";
    static constexpr char kAddButton[] = "Add";
    static constexpr char kCrewButton[] = "Crew";
    static constexpr char kEquipmentButton[] = "Equip";
    // The element row's on-call-sheet box, drawn as a check box in a button's place.
    static constexpr char kCallSheetButton[] = "CallSheet";

    // The fonts of a row's title and of an element's details below it.
    static QFont titleFont();
    static QFont detailFont();
    // The width of every row button: the widest caption whole.
    static int buttonWidth();

    explicit StripBreakdownDelegate(Buttons buttons, QObject* parent = nullptr);

    // The button under the point of the row; "" for none.
    QString buttonAt(int row, const QRect& rect, const QPoint& point) const;
    // Where a row's texts are painted: left of its buttons, indented under a heading.
    static QRect textRect(const QRect& rowRect, int buttonCount, bool indented);
    // The height of an element row of the width, its texts wrapped where and as they are
    // painted.
    int elementRowHeight(const QString& title, const QString& detail, int width,
                         int buttonCount) const;
    int measuredRows() const { return m_measured; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A heading's tool tip belongs to its add button: shown only over the button.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    Buttons m_buttons;
    mutable QHash<QString, int> m_heights;
    mutable int m_measured = 0;
};

}  // namespace tarvo
