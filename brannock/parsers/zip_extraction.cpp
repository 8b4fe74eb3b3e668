// Zip extraction with minizip. Names are checked part by part before anything is written, and the
// resolved path is checked once more against the folder; sizes are counted from the bytes minizip
// inflates, not from what the entry's header claims.

#include "brannock/parsers/zip_extraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <memory>
#include <optional>

namespace brannock {

namespace {

constexpr int kNameBufferSize = 4096;
constexpr qsizetype kReadChunk = 64 * 1024;
// The host of the entry's attributes (high byte of version made by) and the link bit of a Unix
// mode in the high half of the external attributes.
constexpr uLong kUnixHost = 3;
constexpr uLong kFileTypeMask = 0170000;
constexpr uLong kSymbolicLink = 0120000;
constexpr uLong kEncryptedFlag = 1;

struct ArchiveCloser {
    void operator()(void* file) const { unzClose(file); }
};

bool isLink(const unz_file_info64& info) {
    return (info.version >> 8) == kUnixHost &&
           ((info.external_fa >> 16) & kFileTypeMask) == kSymbolicLink;
}

// Whether the path resolves inside the folder.
bool staysInside(const QString& folder, const QString& path) {
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}

// Inflates the current entry into `target`; why not (and the file removed) when it can't be read,
// written or passes a cap.
std::optional<ZipRefusal::Reason> inflateEntry(unzFile archive, const QString& target,
                                               const ZipLimits& limits, qint64& totalBytes) {
    using Reason = ZipRefusal::Reason;
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        return Reason::Damaged;
    }
    QFile file(target);
    std::optional<Reason> refused;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        refused = Reason::NotWritten;
    }
    qint64 entryBytes = 0;
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    while (!refused) {
        const int read =
            unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(kReadChunk));
        if (read == 0) {
            break;
        }
        if (read < 0) {
            refused = Reason::Damaged;
            break;
        }
        entryBytes += read;
        totalBytes += read;
        if (entryBytes > limits.maxEntryBytes) {
            refused = Reason::EntryTooLarge;
        } else if (totalBytes > limits.maxTotalBytes) {
            refused = Reason::ArchiveTooLarge;
        } else if (file.write(buffer.constData(), read) != read) {
            refused = Reason::NotWritten;
        }
    }
    // A checksum that does not match is reported when the entry is closed.
    if (unzCloseCurrentFile(archive) != UNZ_OK && !refused) {
        refused = Reason::Damaged;
    }
    file.close();
    if (refused) {
        file.remove();
    }
    return refused;
}

}  // namespace

QStringList ZipExtractionResult::refusedEntries() const {
    QStringList names;
    for (const ZipRefusal& refusal : refusals) {
        names.append(refusal.entry);
    }
    return names;
}

QString ZipExtraction::safeRelativePath(const QString& entryName) {
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')) ||
        name.contains(QChar(0))) {
        return QString();
    }
    const bool isFolder = name.endsWith(QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            return QString();
        }
        if (part != QLatin1String(".")) {
            parts.append(part);
        }
    }
    if (parts.isEmpty()) {
        return QString();
    }
    return parts.join(QLatin1Char('/')) + (isFolder ? QStringLiteral("/") : QString());
}

bool ZipExtraction::isMetadataEntry(const QString& relativePath) {
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("__MACOSX")) {
            return true;
        }
    }
    return !parts.isEmpty() && parts.last().startsWith(QLatin1String("._"));
}

ZipExtractionResult ZipExtraction::extractArchive(const QString& archivePath, const QString& folder,
                                                  const ZipLimits& limits) {
    ZipExtractionResult result;
    const QByteArray encodedPath = QFile::encodeName(archivePath);
    const std::unique_ptr<void, ArchiveCloser> archive(unzOpen64(encodedPath.constData()));
    if (!archive) {
        return result;
    }
    result.opened = true;
    const QDir root(folder);
    qint64 entries = 0;
    qint64 totalBytes = 0;
    using Reason = ZipRefusal::Reason;
    for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK;
         status = unzGoToNextFile(archive.get())) {
        unz_file_info64 info;
        char nameBuffer[kNameBufferSize];
        if (unzGetCurrentFileInfo64(archive.get(), &info, nameBuffer, sizeof nameBuffer, nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            break;
        }
        // Names are UTF-8 when the entry says so (bit 11), else the archiver's code page; both
        // read the same for the ASCII names scripts carry.
        const QString name = QString::fromUtf8(nameBuffer);
        if (++entries > limits.maxEntries) {
            result.refusals.append({name, Reason::TooManyEntries});
            break;
        }
        const QString relative = safeRelativePath(name);
        if (!relative.isEmpty() && isMetadataEntry(relative)) {
            continue;
        }
        const QString target = root.absoluteFilePath(relative);
        if (relative.isEmpty() || !staysInside(folder, target)) {
            result.refusals.append({name, Reason::LeavesFolder});
            continue;
        }
        if (isLink(info) || (info.flag & kEncryptedFlag) != 0) {
            result.refusals.append({name, isLink(info) ? Reason::Link : Reason::Encrypted});
            continue;
        }
        if (relative.endsWith(QLatin1Char('/'))) {
            if (root.mkpath(relative)) {
                result.lastExtractedPath = QDir::cleanPath(target);
            } else {
                result.refusals.append({name, Reason::NotWritten});
            }
            continue;
        }
        const QString parent = QFileInfo(target).path();
        const std::optional<Reason> refused =
            !QDir().mkpath(parent) || QFileInfo(target).isDir()
                ? Reason::NotWritten
                : inflateEntry(archive.get(), target, limits, totalBytes);
        if (refused) {
            result.refusals.append({name, *refused});
            if (totalBytes > limits.maxTotalBytes) {
                break;
            }
            continue;
        }
        result.lastExtractedPath = target;
    }
    return result;
}

}  // namespace brannock
