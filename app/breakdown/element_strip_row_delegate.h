// The strip rows of the elements window's departments and strips tabs: the strip drawn in its
// colours (a scene strip in those of its INT/EXT and day/night, any other strip in its own or the
// default non-scene colours), its title, the notes, its scheduled date and an open button. The
// texts and colours are worked out when a row is filled; the delegate only paints them.

#pragma once

#include "app/strip_editor/strip_breakdown_rows.h"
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

    // Fills a row for the strip in the colours `colors` answers. By strip department: "<title> -
    // <description>" and the element's notes on that strip; by strip: the title and the strip's
    // description as notes. `date` is the row's date as elementStripRowDate gives it.
    static void fillRow(QStandardItem* item, ElementStripRowColors& colors,
                        const kestrin::Strip& strip, const QString& elementNotes,
                        const QString& date, bool byStripDepartment);
    // "Open" over a strip row's button, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& rect, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
