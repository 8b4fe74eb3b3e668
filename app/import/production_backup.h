// The copy of the production file kept before every script import, beside the file as
// "<name> BEFORE <revision title>.<extension>". The title is the user's text, so it is made a safe
// part of a file name first; the copy is the data layer's (kestrin::writeDatabaseCopy: a part file
// beside the target, renamed over it once complete).

#pragma once

#include <QString>

namespace tarvo {

// Stateless.
class ProductionBackup {
public:
    // The revision title as a part of a file name: no path separators or characters file systems
    // refuse, no control characters, blanks trimmed, at most 100 characters.
    static QString safeFileNamePart(const QString& title);
    // The backup's path for the production file and the revision's title.
    static QString backupPathFor(const QString& productionPath, const QString& revisionTitle);
};

}  // namespace tarvo
