// The drop area of the strip-style editor: a strip field dragged from the editor's field list and
// dropped here becomes a new field of that type, placed under the pointer where it was held, and
// is announced for the editor to add to its style.

#pragma once

#include <QPointF>
#include <QStringList>
#include <QWidget>

namespace tarvo {

class StripField;

class StripLayoutViewResponder : public QWidget {
    Q_OBJECT

public:
    explicit StripLayoutViewResponder(QWidget* parent = nullptr);

    // Whether some dragged item is a strip field.
    static bool acceptsItems(const QStringList& items);
    // Makes the field the text names, its origin at the point less the grab point; null for a
    // text that names no strip field.
    StripField* dropField(const QString& text, const QPointF& point);

Q_SIGNALS:
    // A field was dropped here and made (dropField), for the editor to add to its style.
    void stripFieldDraggedOut(tarvo::StripField* field);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace tarvo
