// The row of a list of notes: the note's text wrapped in the row, a marker on a private note, and
// an edit button on the notes the current user wrote. The row is as tall as the text needs.

#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <optional>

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

    // A row's height from the height of its note's wrapped text, cut to whole points.
    using RowHeight = int (*)(int textHeight);
    // The shared rows: 20 below 20 points, else the text's height plus 5.
    static int sharedRowHeight(int textHeight);
    // A location's, a set's and the default notes list's rows: 24 below 24, else the height plus 5.
    static int labelRowHeight(int textHeight);
    // The strip notes pane's rows: 25 up to 17 points, else the height plus 8.
    static int stripRowHeight(int textHeight);

    explicit NoteRowDelegate(QObject* parent = nullptr, RowHeight rowHeight = &sharedRowHeight);
    // The strip notes pane's rows: the text measured in the system font of size 13 (and drawn in
    // it) at the row's width minus 56 points, 40 and 16, and stripRowHeight of that. The text
    // stands in that width: 16 points in (past the private marker), and the edit button, 36 wide,
    // in the last 40 (with the row's 4-point gap), so an owner's note never runs under its button.
    static NoteRowDelegate* forStripNotes(QObject* parent = nullptr);
    static constexpr int kStripNoteLeft = 16;
    static constexpr int kStripNoteButtonWidth = 36;
    static constexpr int kStripNoteMargins = kStripNoteLeft + 40;

    // The edit button of a row whose note the user may edit.
    QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point) const;
    // Where a row's text is drawn, and its edit button. The text ends before the button's place
    // also on a row too narrow for the width it is measured in.
    QRect textRect(const QRect& row) const;
    QRect editButtonRect(const QRect& row) const;
    // The width the note is wrapped in for a row of the width.
    static float noteWidth(int rowWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The width the note's text takes in a row of the width.
    float textWidth(int rowWidth) const;

    RowHeight m_rowHeight;
    // Where set (the strip notes): the row's width less this, and the font of the text.
    int m_margins = 0;
    // Where the text starts in the row, and the edit button's width.
    int m_textLeft;
    int m_buttonWidth = 44;
    std::optional<QFont> m_font;
};

}  // namespace tarvo
