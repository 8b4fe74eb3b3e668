// One image of the stripboard's palette (new day, new banner, new scene strip, new non-scene
// strip): dragging it carries the palette string of its object type for its board.

#pragma once

#include <QLabel>
#include <QString>

class QDrag;

namespace tarvo {

class DragDropImageView : public QLabel {
    Q_OBJECT

public:
    explicit DragDropImageView(const QString& caption, QWidget* parent = nullptr);

    int objectType() const { return m_objectType; }
    void setObjectType(int objectType) { m_objectType = objectType; }
    void setStripBoardUUID(const QString& stripBoardUUID) { m_stripBoardUUID = stripBoardUUID; }
    void setAllowDrag(bool allow) { m_allowDrag = allow; }
    // The string a drag of the image carries ("" for an unknown object type).
    QString dragString() const;
    // A drag of the image, not yet run: its string, the image at half opacity, held at the point
    // last pressed, so that it leaves from where the view shows it.
    QDrag* newDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_objectType = 0;
    QString m_stripBoardUUID;
    bool m_allowDrag = true;
    QPoint m_pressPoint;
};

}  // namespace tarvo
