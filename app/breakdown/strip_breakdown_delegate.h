// Drawing the rows of a strip's breakdown pane: headers, cast and extras, department headings in
// alternating shades, element rows, labels and crew rows, each with the buttons its owner allows.
// An element row holds its title on its first line, 24 high, and from its bottom edge up its
// notes, its description and its character's name, 20 in from the row's left edge, as high as
// elementRowHeight has them (strip_breakdown_rows.h); the heights are kept until the texts or
// width change. Every row's text is in the application's own size, as the window's other texts;
// the buttons are as wide as their widest caption.

#pragma once

#include "app/strip_editor/strip_breakdown_rows.h"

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
    // Where an element row's texts stand in the row (its rectangle's top and left, its width),
    // and the row's height; a text the row lacks has an empty rectangle.
    struct ElementRowLayout {
        QRect title;
        QRect notes;
        QRect description;
        QRect character;
        int height = 0;
    };
    static ElementRowLayout elementRowLayout(const QRect& rowRect, const ElementRowTexts& texts,
                                             int buttonCount);
    // The texts of an element row of StripBreakdownModel.
    static ElementRowTexts elementTexts(const QModelIndex& index);
    // The height of an element row of the width, kept from the row's first measure.
    int measuredElementRowHeight(const ElementRowTexts& texts, int width, int buttonCount) const;
    int measuredRows() const { return m_measured; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A heading's tool tip belongs to its add button: shown only over the button.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // The element row's title line, and its character's line with its inset.
    static constexpr int kElementTitleLine = 24;
    static constexpr int kCharacterLine = 19;
    static constexpr int kCharacterLineInset = 20;
    // The title line: 24, or what the title and the row's buttons need in a larger font.
    static int titleLineHeight();

    Buttons m_buttons;
    mutable QHash<QString, int> m_heights;
    mutable int m_measured = 0;
};

}  // namespace tarvo
