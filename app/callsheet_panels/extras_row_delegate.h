// Paints the extras pane's rows by kind: an extra type's header band (its title, what the strips
// need, the actors booked, the strips, its report/pick-up place and time, and for managers the
// buttons "Call Time", "Add Time Group" and "Add Note"), the grey "Notes" label, the type's notes
// (as the call-sheet note row, with edit and delete buttons for managers), a time group cell by
// cell with its remove button, and an extra actor's summary with the actor's head shot, Notify
// for an actor who shares data and Edit for managers. It stores nothing: the pane answers
// the buttons, which RowButtonClicks reports by the names below.

#pragma once

#include "app/callsheet_panels/call_sheet_note_row_delegate.h"

#include <QStyledItemDelegate>

namespace tarvo {

class ExtrasRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kNotesLabelHeight = 24;
    static constexpr int kTimeGroupHeight = 60;
    static constexpr int kExtraActorHeight = 64;

    static constexpr char kEditCallTimeButton[] = "editExtraType";
    static constexpr char kAddTimeGroupButton[] = "addTimeGroup";
    static constexpr char kAddNoteButton[] = "addNote";
    static constexpr char kRemoveTimeGroupButton[] = "deleteTimeGroup";
    static constexpr char kNotifyButton[] = "notifyActor";
    static constexpr char kEditActorButton[] = "editActor";

    explicit ExtrasRowDelegate(QObject* parent = nullptr);

    // The button of a row under the point, "" for none; a note row's are the note row's.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // Where a header's, time group's or note's button of that name stands in the row.
    static QRect buttonRect(const QRect& row, const QString& button);
    // The texts of a type's header, each in its own field and none captioned: the type's title,
    // the number of extras its strips need, the number of actors cast, the titles of its strips,
    // its report/pick-up place and its time.
    static QStringList headerTexts(const QModelIndex& header);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    void paintHeader(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
    void paintExtraActor(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;

    CallSheetNoteRowDelegate* m_noteRows;
};

}  // namespace tarvo
