// The strip rows of the elements window's departments and strips tabs: the strip drawn in its
// colours (a scene strip in those of its INT/EXT and day/night, any other strip in its own or the
// default non-scene colours), its title, the notes, its scheduled date after its caption, a remove
// button and an open button on the strip's fill. The texts and colours are worked out when a row
// is filled; the delegate only paints them.

#pragma once

#include "app/common/text_sized_row_delegate.h"

namespace tarvo {

// Main thread only.
class ElementStripRowDelegate : public TextSizedRowDelegate {
    Q_OBJECT

public:
    enum Role {
        StripUUIDRole = Qt::UserRole + 20,
        NotesRole,
        DateRole,
        FillRole,
        BorderRole,
        TextRole,
    };
    static inline const QString kOpen = QStringLiteral("Open");
    static inline const QString kRemove = QStringLiteral("Remove");
    // The rows' height and their buttons' width, which the characters tab's rows share.
    static constexpr int kRowHeight = 43;
    static constexpr int kButtonWidth = 52;

    explicit ElementStripRowDelegate(QObject* parent = nullptr) : TextSizedRowDelegate(parent) {}

    // "Open" or "Remove" over a strip row's buttons, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& rect, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
