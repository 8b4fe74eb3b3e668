// The row of a list of notes: the note's text wrapped in the row, a marker on a private note, and
// an edit button on the notes the current user wrote. The row is as tall as the text needs.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the text) and the two roles below, which a model of
// notes answers.
class NoteRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        PrivateRole = Qt::UserRole + 1,  // the note is private
        EditableRole,                    // the current user may edit the note (their own)
    };
    static constexpr char kEditButton[] = "editNote";

    using QStyledItemDelegate::QStyledItemDelegate;

    // The edit button of a row whose note the user may edit.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // The width the note is wrapped in for a row of the width.
    static float noteWidth(int rowWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
