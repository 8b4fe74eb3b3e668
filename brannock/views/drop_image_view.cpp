// Drops on the image view. Image bytes go through Kestrin's image reading (Qt's readers, whose
// allocation limit refuses a file that claims an enormous size) and become TIFF through Kestrin's
// TIFF writer, the form in which photos are stored.

#include "brannock/views/drop_image_view.h"

#include "brannock/views/views_logging.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/tiff_writer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

namespace brannock {

namespace {

bool isImageFormat(const QString& format) {
    return format.startsWith(QLatin1String("image/"));
}

// Plain text proper: Qt's hasText() also answers for a list of URLs, which is no text drop.
bool holdsText(const QMimeData& mimeData) {
    return mimeData.hasFormat(QStringLiteral("text/plain"));
}

// The first local file the drag names that is an image file by its extension.
QString imageFilePath(const QMimeData& mimeData) {
    if (!mimeData.hasUrls()) {
        return {};
    }
    for (const QUrl& url : mimeData.urls()) {
        if (url.isLocalFile() && kestrin::isImageFilePath(url.toLocalFile())) {
            return url.toLocalFile();
        }
    }
    return {};
}

}  // namespace

DropImageView::DropImageView(QWidget* parent) : QLabel(parent) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
}

bool DropImageView::holdsImage(const QMimeData& mimeData) {
    if (mimeData.hasImage()) {
        return true;
    }
    const QStringList formats = mimeData.formats();
    if (std::any_of(formats.cbegin(), formats.cend(), isImageFormat)) {
        return true;
    }
    return !imageFilePath(mimeData).isEmpty();
}

Qt::DropAction DropImageView::offeredAction(const QMimeData& mimeData, Qt::DropActions allowed) {
    if (holdsImage(mimeData) && allowed.testFlag(Qt::CopyAction)) {
        qCDebug(lcBrannockViews) << "copy allowed";
        return Qt::CopyAction;
    }
    // An image whose source forbids copying is still offered as text when it carries text.
    return holdsText(mimeData) ? Qt::CopyAction : Qt::IgnoreAction;
}

QImage DropImageView::droppedImageOf(const QMimeData& mimeData) {
    bool hadImageBytes = false;
    for (const QString& format : mimeData.formats()) {
        if (!isImageFormat(format)) {
            continue;
        }
        hadImageBytes = true;
        const QImage image = kestrin::readImageData(mimeData.data(format));
        if (!image.isNull()) {
            return image;
        }
    }
    // An image handed over inside this program was decoded by its source; bytes that failed
    // above are not decoded a second time.
    if (mimeData.hasImage() && !hadImageBytes) {
        const QImage image = qvariant_cast<QImage>(mimeData.imageData());
        if (!image.isNull()) {
            return image;
        }
    }
    const QString path = imageFilePath(mimeData);
    return path.isEmpty() ? QImage() : kestrin::readImageFile(path);
}

bool DropImageView::takeDrop(const QMimeData& mimeData) {
    if (holdsImage(mimeData)) {
        const QByteArray tiff = kestrin::tiffRepresentation(droppedImageOf(mimeData));
        m_droppedImage = tiff.isEmpty() ? std::nullopt : std::optional<QByteArray>(tiff);
        m_droppedString = QString();
    } else if (holdsText(mimeData)) {
        m_droppedString = mimeData.text();
        m_droppedImage.reset();
    } else {
        return false;
    }
    if (DropImageViewDelegate* delegate = m_delegate.get()) {
        delegate->dropImageViewDropComplete(this);
    }
    return true;
}

void DropImageView::dragEnterEvent(QDragEnterEvent* event) {
    const Qt::DropAction action = offeredAction(*event->mimeData(), event->possibleActions());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void DropImageView::dropEvent(QDropEvent* event) {
    takeDrop(*event->mimeData());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropImageView::mousePressEvent(QMouseEvent* event) {
    // A single click, and the first click of a double click, do nothing.
    event->accept();
}

void DropImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (DropImageViewDelegate* delegate = m_delegate.get()) {
        delegate->dropImageViewWantsToClearImage(this);
    }
}

}  // namespace brannock
