// A list delegate that measures each row text once. A list asks a row's size on every layout of
// its rows and again for every row it paints; rows that differ in their text and font alone (no
// size, icon or check box of their own, and not wrapped) then share one measure per text and font
// for the view's style, and a list made again finds the sizes another list of the same look
// measured. The sizes are the ones QStyledItemDelegate answers.
//
// A row of one line of left-aligned text (no icon, check box, focus frame or editor) is painted as
// the style paints it: the style's panel, then the text on one line, elided to the row, without
// the style's laying out of the text twice over. Every other row is painted by the style.

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QStyle;

namespace tarvo {

// Main thread only.
class TextSizedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TextSizedRowDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable const QStyle* m_style = nullptr;
    mutable QFont m_font;
    mutable QStyleOptionViewItem::ViewItemFeatures m_features;
    mutable QSize m_decorationSize;
    mutable QString m_look;  // the part of a size's key the members above make
    // The texts painted, laid out; they hold the fonts' engines, so they go with the delegate
    // rather than outlive the application.
    mutable QHash<QString, QStaticText> m_laidOutTexts;
};

}  // namespace tarvo
