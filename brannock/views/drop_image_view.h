// An image view that accepts an image or some text dragged onto it, keeps what was dropped
// as TIFF data or text, and tells its delegate; a double click asks the delegate to clear the
// image. The view never changes the image it shows: the delegate decides what to show.

#pragma once

#include "brannock/views/delegate_pointer.h"
#include "brannock/views/drop_image_view_delegate.h"

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>
#include <optional>

class QMimeData;

namespace brannock {

// Main thread only. The delegate is not owned (see DelegatePointer).
class DropImageView : public QLabel {
    Q_OBJECT

public:
    explicit DropImageView(QWidget* parent = nullptr);

    // What a drag offers: copy when it holds an image (and its source allows copying) or text,
    // else nothing.
    static Qt::DropAction offeredAction(const QMimeData& mimeData, Qt::DropActions allowed);
    // Whether the drag claims to hold an image: image data, or the path of a local image file.
    static bool holdsImage(const QMimeData& mimeData);
    // The image a drag holds, decoded by Qt's image readers within their allocation limit; null
    // when it holds none or it doesn't decode.
    static QImage droppedImageOf(const QMimeData& mimeData);

    // Takes a drop as the view does: an image (even one that fails to decode) before text; the
    // delegate hears of both. A drop of neither changes nothing. Answers whether it was taken.
    bool takeDrop(const QMimeData& mimeData);

    DropImageViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(DropImageViewDelegate* delegate) { m_delegate = delegate; }
    // TIFF data of the last image drop; none before the first drop, after a text drop, and when
    // the dropped image could not be read.
    const std::optional<QByteArray>& droppedImage() const { return m_droppedImage; }
    void setDroppedImage(const std::optional<QByteArray>& image) { m_droppedImage = image; }
    // The text of the last text drop; "" after an image drop and none before the first drop.
    const std::optional<QString>& droppedString() const { return m_droppedString; }
    void setDroppedString(const std::optional<QString>& text) { m_droppedString = text; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    DelegatePointer<DropImageViewDelegate> m_delegate;
    std::optional<QByteArray> m_droppedImage;
    std::optional<QString> m_droppedString;
};

}  // namespace brannock
