// Unpacking a zip archive chosen for import into a private folder of the import's own: entries
// whose names would leave the folder (".." parts, absolute names, drive letters, backslash forms
// of those) and links are refused, the number of entries and the bytes actually inflated are
// capped, and the metadata entries of macOS archivers ("__MACOSX/", "._" files) are skipped.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brannock {

struct ZipLimits {
    qint64 maxEntries = 1000;
    qint64 maxEntryBytes = qint64(256) << 20;  // what one entry may inflate to
    qint64 maxTotalBytes = qint64(256) << 20;  // what the whole archive may inflate to
};

// An entry that was not extracted, and why.
struct ZipRefusal {
    enum class Reason {
        LeavesFolder,     // its name would leave the folder (or is empty)
        Link,             // a symbolic link
        Encrypted,        // needs a password
        EntryTooLarge,    // inflates past maxEntryBytes
        ArchiveTooLarge,  // takes the archive's inflated bytes past maxTotalBytes
        TooManyEntries,   // comes after maxEntries entries
        Damaged,          // its data can't be inflated or fails its checksum
        NotWritten,       // its file or folder could not be made in the folder
    };
    QString entry;
    Reason reason = Reason::Damaged;
};

struct ZipExtractionResult {
    // The full path of the last entry extracted in archive order (a folder entry counts), or ""
    // when nothing was extracted.
    QString lastExtractedPath;
    // The entries refused, in archive order. The extraction stops at an archive or entry count
    // cap, so those reasons come last.
    QList<ZipRefusal> refusals;
    bool opened = false;  // whether the file read as a zip archive at all

    // The names of the refused entries.
    QStringList refusedEntries() const;
};

// Stateless; any thread.
class ZipExtraction {
public:
    // The entry's path inside the folder with backslashes read as slashes, or "" when the name is
    // unsafe (it would leave the folder) or empty.
    static QString safeRelativePath(const QString& entryName);
    // Whether the entry is macOS archiver metadata rather than content.
    static bool isMetadataEntry(const QString& relativePath);

    // Extracts every acceptable entry of the archive into `folder` (which must exist), replacing
    // files of the same name. A refused entry leaves nothing behind.
    static ZipExtractionResult extractArchive(const QString& archivePath, const QString& folder,
                                              const ZipLimits& limits = ZipLimits());
};

}  // namespace brannock
