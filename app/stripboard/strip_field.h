// One field of a strip style on screen: a caption (for the captioned types) and a value, laid out
// for its type, with its border, lock and drag permissions. Dragged from the style editor's
// palette it carries "StripField:<type>:<x>:<y>" (the grab point); placed on the editor's template
// it is moved and widened or narrowed with the mouse (a ViewResponder, within its type's minimum
// width), and released wholly outside its layout it leaves it and says so, otherwise it is pulled
// back inside.

#pragma once

#include "brannock/views/view_responder.h"

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace tarvo {

class StripField : public brannock::ViewResponder {
    Q_OBJECT

public:
    explicit StripField(QWidget* parent = nullptr);

    qint64 stripFieldType() const { return m_stripFieldType; }
    // Builds the caption and value for the type: a field of width 0 takes the type's default
    // size; a type outside 1 to 45 gets neither view.
    void setStripFieldType(qint64 type);
    QLabel* label() const { return m_label; }
    QLabel* textField() const { return m_textField; }

    bool drawBorder() const { return m_drawBorder; }
    void setDrawBorder(bool draw) { m_drawBorder = draw; }
    bool allowDrag() const { return m_allowDrag; }
    // A palette field takes the keyboard focus on a click; a placed or locked one never does.
    void setAllowDrag(bool allow);
    bool canGrowVertically() const { return m_canGrowVertically; }
    bool locked() const { return m_locked; }
    // Locking takes every move and drag permission away; unlocking gives none back.
    void setLocked(bool locked);
    // Type 1 only: the value in the bold or the plain font.
    void setBoldFont(bool bold);
    bool boldFont() const { return m_boldFont; }
    void setTextAlignment(Qt::Alignment alignment);

    // The string a drag grabbed at the point carries.
    QString dragString(const QPointF& grabPoint) const;
    // The picture a drag of the field shows: its bounds stroked, and for type 1 its value text.
    QPixmap draggingImage() const;
    // After a move: a field wholly outside its parent leaves it (answering false, announced by
    // stripFieldReleased); otherwise it is pulled inside.
    bool placeAfterRelease();
    // The type order: ascending when the receiver's type is smaller, descending otherwise.
    static int sortByStripFieldType(const StripField& receiver, const StripField& other);

Q_SIGNALS:
    // The placed field was released outside its layout, which it leaves.
    void stripFieldReleased(qint64 stripFieldType);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The value view follows the field's width and height, right of the caption.
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint64 m_stripFieldType = 0;
    QLabel* m_label = nullptr;
    QLabel* m_textField = nullptr;
    bool m_drawBorder = true;
    bool m_allowDrag = true;
    bool m_canGrowVertically = false;
    bool m_locked = false;
    bool m_boldFont = false;
    QPointF m_mouseDownPoint;
};

}  // namespace tarvo
