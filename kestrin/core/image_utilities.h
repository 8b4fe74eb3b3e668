// Thumbnails of attachment files and images, and images scaled to a largest side, all handed back
// as TIFF data. Reading goes through Qt's image readers (with their allocation limit), scaling
// through the installed image scaler, and icons of other files through the installed provider.

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

namespace kestrin {

// Width of a thumbnail; narrower images keep their own size.
inline constexpr double kThumbnailWidth = 80.0;

// Gives the icon that stands for a file that isn't an image (its size is the icon's own size),
// or a null image. The application installs one that asks the desktop for the file's icon.
using FileIconProvider = std::function<QImage(const QString& path)>;

// Installs the provider used from now on; an empty function restores the built-in generic
// document icon. Thread-safe.
void setFileIconProvider(FileIconProvider provider);

// The icon for a file: the installed provider's, else a generic 32 by 32 document icon.
QImage iconForFile(const QString& path);

// True when the path's extension, in lower case, names an image file ("jpg", "tif", "bmp",
// "png", "jpeg", "gif", "wmf", "tiff").
bool isImageFilePath(const QString& path);

// The size of the thumbnail of an image of the given size: its own below the thumbnail width,
// else 80 wide and 80 * h / w high (computed as a 32-bit float).
QSizeF thumbnailSize(const QSizeF& imageSize);

// TIFF data of a thumbnail: of the image for an image file, of the file's icon at the icon's own
// size for any other file. Empty when the image file can't be read or nothing could be drawn.
QByteArray thumbnailFromFile(const QString& path);

// TIFF data of a thumbnail of the image the data holds; empty when it holds no readable image.
QByteArray thumbnailFromData(const QByteArray& data);

// TIFF data of the image scaled (up or down) so that its longer side is maximumDimension points.
// None when the data holds no readable image, when maximumDimension is 0 or less, or when the
// result can't be made.
std::optional<QByteArray> imageDataWithMaximumDimension(const QByteArray& data,
                                                        int maximumDimension);

// Reads an image from a file or from data, applying the orientation it records; null when
// unreadable.
QImage readImageFile(const QString& path);
QImage readImageData(const QByteArray& data);

}  // namespace kestrin
