// The strip rows of the elements window's departments and strips tabs: the strip drawn in its
// colours (a scene strip in those of its INT/EXT and day/night, any other strip in its own or the
// default non-scene colours), its title, the notes, its scheduled date and an open button. The
// texts and colours are worked out when a row is filled; the delegate only paints them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"

#include <QStyledItemDelegate>

class QStandardItem;

namespace tarvo {

// Main thread only.
class ElementStripRowDelegate : public QStyledItemDelegate {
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

    explicit ElementStripRowDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    // Fills a row for the strip. By strip department: "<title> - <description>", the element's
    // notes on that strip and the localized date; by strip: the title, the strip's description as
    // notes and the stored date text; scheduledDate is the strip's scheduled date text.
    static void fillRow(QStandardItem* item, kestrin::Production& production,
                        const kestrin::Strip& strip, const QString& elementNotes,
                        const QString& scheduledDate, bool byStripDepartment);
    // "Open" over a strip row's button, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& rect, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
