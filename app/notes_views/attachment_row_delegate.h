// The row of a list of attachments: the thumbnail, the description (wrapped), the owner's name, a
// marker on a private attachment, an open-file button and, on the current user's own attachments,
// an edit button. The row is 60 points high or as tall as the description needs.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the description), the decoration role (the thumbnail
// as a QImage) and the roles below.
class AttachmentRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        PrivateRole = Qt::UserRole + 11,  // the attachment is private
        EditableRole,                     // the current user owns it
        OwnerNameRole,                    // the owner's full name, "" for none
    };
    static constexpr char kEditButton[] = "editAttachment";
    static constexpr char kOpenButton[] = "openAttachedFile";

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // The height of a row whose description takes `descriptionHeight` points: 60 up to 34,
    // else the height plus 30.
    static int rowHeight(int descriptionHeight);
    // Rows fitted to their descriptions (the default), or all of the list's own height.
    void setFittedHeight(bool fitted) { m_fitted = fitted; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_fitted = true;
};

}  // namespace tarvo
