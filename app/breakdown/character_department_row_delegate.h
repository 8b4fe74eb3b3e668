// The detail rows of the elements window's characters tab: one character's link to the element,
// the department's title over the link's notes, with an open button that opens the character.
// The character rows above them are painted as plain group rows.

#pragma once

#include "app/common/text_sized_row_delegate.h"

namespace tarvo {

// Main thread only.
class CharacterDepartmentRowDelegate : public TextSizedRowDelegate {
    Q_OBJECT

public:
    enum Role {
        // True on a detail row.
        LinkRole = Qt::UserRole + 30,
        NotesRole,
    };
    static inline const QString kOpen = QStringLiteral("Open");

    explicit CharacterDepartmentRowDelegate(QObject* parent = nullptr)
        : TextSizedRowDelegate(parent) {}

    // "Open" over a detail row's button, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& rect, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
