// Paints the crew pane's rows by kind: department rows and additional-crew lines on their fills,
// the headers on grey across the table, notes as the note row draws them, a computed call as a
// plain label and a typed one on an input's ground, the colour code with its swatch, and the row's
// buttons at its right end. Gives the list columns their combo boxes: the call types, the colour
// codes and a transport line's transportation type (a typed title goes to the model as typed).
// It stores nothing: the chosen entry or typed text goes to the model.

#pragma once

#include "app/callsheet_panels/call_sheet_note_row_delegate.h"

#include <QStyledItemDelegate>

namespace tarvo {

class CrewRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;
    static constexpr int kHeaderHeight = 24;
    static constexpr int kButtonWidth = 56;
    static constexpr int kPickerWidth = 18;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The caption of a row button by its name.
    static QString caption(const QString& button);
    // The tool tip of a row's button: an additional-crew line's add-crew button has one.
    static QString toolTip(const QModelIndex& index, const QString& button);
    // The button of the row under the point ("" for none): a buttons cell's buttons, a note's
    // edit button.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // Where a crew member's editable call cell offers the time picker; null elsewhere.
    static QRect callTimePickerRect(const QModelIndex& index, const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    CallSheetNoteRowDelegate m_notes;
};

}  // namespace tarvo
