// The picture that stands for a file that is no image, as the desktop shows it: the icon of the
// file's type in the current icon theme. Installed as kestrin's file icon provider at start-up, so
// attachment thumbnails of documents look as they do in the user's file manager.

#pragma once

#include <QImage>
#include <QString>

namespace tarvo {

// The theme icon of the file's type (found by name and content through QMimeDatabase), else of its
// generic type, at 32 by 32 points; a null image when the theme has neither or when called off the
// main thread, which kestrin answers with its generic document icon.
QImage desktopFileIcon(const QString& path);

}  // namespace tarvo
