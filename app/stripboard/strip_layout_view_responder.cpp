/*
 * Receives strip fields dragged from the palette and turns the dropped text back into a widget.
 * dragEnterEvent lets in drags that hold a strip field item, and dropEvent hands the first item to
 * dropField, which builds the field, places it and emits the signal last, so receivers see it in
 * its final position.
 */
#include "app/stripboard/strip_layout_view_responder.h"

#include "app/stripboard/strip_field.h"
#include "app/stripboard/stripboard_pasteboard.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace tarvo {

namespace {

const QString kStripFieldKind = QStringLiteral("StripField");

}  // namespace

StripLayoutViewResponder::StripLayoutViewResponder(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(true);
}

bool StripLayoutViewResponder::acceptsItems(const QStringList& items) {
    for (const QString& text : items) {
        if (StripboardItem::isItem(text) && StripboardItem::parse(text).word() == kStripFieldKind) {
            return true;
        }
    }
    return false;
}

StripField* StripLayoutViewResponder::dropField(const QString& text, const QPointF& point) {
    const StripboardItem item = StripboardItem::parse(text);
    // Four parts are needed: the word, the type and the two grab coordinates.
    if (item.fieldCount() < 4 || item.word() != kStripFieldKind) {
        return nullptr;
    }
    auto* field = new StripField(this);
    // Must come before the type is set, which makes the field movable and resizable only if
    // dragging is off.
    field->setAllowDrag(false);
    field->setStripFieldType(item.field(1).toLongLong());
    const float grabX = item.field(2).toFloat();
    const float grabY = item.field(3).toFloat();
    // Dropped at (100, 50) with a grab point of (12.5, 4), the field lands at (87, 46), fractions
    // cut off.
    field->move(static_cast<int>(point.x() - grabX), static_cast<int>(point.y() - grabY));
    // A child added to a parent that is already visible stays hidden until shown.
    field->show();
    Q_EMIT stripFieldDraggedOut(field);
    return field;
}

void StripLayoutViewResponder::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsItems(StripboardPasteboard::strings(event->mimeData()))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void StripLayoutViewResponder::dropEvent(QDropEvent* event) {
    const QStringList items = StripboardPasteboard::strings(event->mimeData());
    if (!items.isEmpty()) {
        dropField(items.front(), event->position());
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

}  // namespace tarvo
