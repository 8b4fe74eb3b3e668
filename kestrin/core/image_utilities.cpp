// Thumbnails and scaled images of attachments. Every failure gives empty data (or none) and is
// only logged at debug level: the callers store what they get.

#include "kestrin/core/image_utilities.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "kestrin/core/image_scaler.h"
#include "kestrin/core/tiff_writer.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

constexpr int kGenericIconSide = 32;

const std::array<QLatin1StringView, 8> kImageExtensions = {
    QLatin1StringView("jpg"), QLatin1StringView("tif"),  QLatin1StringView("bmp"),
    QLatin1StringView("png"), QLatin1StringView("jpeg"), QLatin1StringView("gif"),
    QLatin1StringView("wmf"), QLatin1StringView("tiff")};

QMutex& providerMutex() {
    static QMutex mutex;
    return mutex;
}

FileIconProvider& installedProvider() {
    static FileIconProvider provider;
    return provider;
}

// A sheet of paper with a folded corner, drawn rather than taken from an icon theme so that it
// works headless and off the main thread.
QImage genericDocumentIcon() {
    QImage icon(kGenericIconSide, kGenericIconSide, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = 6.5;
    const qreal right = 25.5;
    const qreal top = 2.5;
    const qreal bottom = 29.5;
    const qreal fold = 7.0;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(120, 120, 120), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPath(corner);
    return icon;
}

QImage readImage(QImageReader& reader) {
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcKestrin) << "Image not readable:" << reader.errorString();
    }
    return image;
}

QByteArray thumbnailOf(const QImage& image, const QSizeF& size) {
    return tiffRepresentation(thumbnailImageWithSize(image, size));
}

}  // namespace

void setFileIconProvider(FileIconProvider provider) {
    QMutexLocker locker(&providerMutex());
    installedProvider() = std::move(provider);
}

QImage iconForFile(const QString& path) {
    FileIconProvider provider;
    {
        QMutexLocker locker(&providerMutex());
        provider = installedProvider();
    }
    if (provider) {
        QImage icon = provider(path);
        if (!icon.isNull()) {
            return icon;
        }
    }
    return genericDocumentIcon();
}

bool isImageFilePath(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const QLatin1StringView& imageExtension : kImageExtensions) {
        if (extension == imageExtension) {
            return true;
        }
    }
    return false;
}

QSizeF thumbnailSize(const QSizeF& imageSize) {
    const double w = imageSize.width();
    const double h = imageSize.height();
    if (!(w >= kThumbnailWidth)) {
        return imageSize;
    }
    return {kThumbnailWidth, double(float(kThumbnailWidth * h / w))};
}

QImage readImageFile(const QString& path) {
    QImageReader reader(path);
    return readImage(reader);
}

QImage readImageData(const QByteArray& data) {
    if (data.isEmpty()) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readImage(reader);
}

QByteArray thumbnailFromFile(const QString& path) {
    if (isImageFilePath(path)) {
        const QImage image = readImageFile(path);
        return thumbnailOf(image, thumbnailSize(image.size()));
    }
    const QImage icon = iconForFile(path);
    return thumbnailOf(icon, icon.size());
}

QByteArray thumbnailFromData(const QByteArray& data) {
    const QImage image = readImageData(data);
    return thumbnailOf(image, thumbnailSize(image.size()));
}

std::optional<QByteArray> imageDataWithMaximumDimension(const QByteArray& data,
                                                        int maximumDimension) {
    if (maximumDimension <= 0) {
        return std::nullopt;
    }
    const QImage image = readImageData(data);
    if (image.isNull()) {
        return std::nullopt;
    }
    const float w = float(image.width());
    const float h = float(image.height());
    const float n = float(maximumDimension);
    const QSizeF requested = w > h ? QSizeF(n, n / (w / h)) : QSizeF(n / (h / w), n);
    QByteArray tiff = tiffRepresentation(thumbnailImageWithSize(image, requested));
    if (tiff.isEmpty()) {
        return std::nullopt;
    }
    return tiff;
}

}  // namespace kestrin
