// The one way a file on disk comes into an attachment: only a regular file, never a folder, a
// device or a named pipe (whose open would wait for a writer), and none larger than the cap, which
// stays below the largest value SQLite takes.

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kestrin {

// The cap a process starts with: 512 MiB.
inline constexpr qint64 kDefaultMaxAttachableFileSize = qint64(512) * 1024 * 1024;

// The largest file, in bytes, that an attachment takes in.
qint64 maxAttachableFileSize();
// Sets the cap, kept between 0 and SQLite's largest value less one; for the whole process.
void setMaxAttachableFileSize(qint64 bytes);

// The file's bytes; none for an empty or relative path, a missing or unreadable file, anything but
// a regular file, or a file above the cap.
std::optional<QByteArray> readAttachableFile(const QString& path);

// Whether the path names an application bundle, which a drop never attaches: its extension is
// "app", compared exactly ("Notes.APP" is a file like any other).
bool isApplicationBundlePath(const QString& path);

}  // namespace kestrin
