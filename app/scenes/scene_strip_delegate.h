// The row of a scene's strip list: the strip drawn as a box in its strip colours (fill, a
// two-point border, text) with its title, description, phase, completed date, shooting location
// and scheduled date, and two buttons, one opening the strip and one linking it to further scenes.
// The texts wrap in the list's width, the row growing to hold them. A selected row is drawn red
// with white text.

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the roles of SceneStripsModel.
class SceneStripDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kOpenButton[] = "openStrip";
    static constexpr char kLinkButton[] = "linkToOtherScenes";
    static constexpr int kRowHeight = 44;  // the least height of a row

    using QStyledItemDelegate::QStyledItemDelegate;

    // The button of the row under the point: kOpenButton, kLinkButton or "".
    static QString buttonAt(const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Measured once per row texts and width: the list asks it at each of its layouts.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize measuredSize(const QStyleOptionViewItem& option, const QModelIndex& index,
                       int width) const;

    mutable QFont m_font;  // of the sizes held
    mutable QHash<QString, QSize> m_sizes;
};

}  // namespace tarvo
