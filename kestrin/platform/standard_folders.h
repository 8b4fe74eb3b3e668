// The folders and names of the platform that Kestrin needs: the user's Documents folder (where the
// master preferences database lives by default), the application's data folder, the temporary
// folder, and the application's bundle name. Each folder can be overridden (tests).

#pragma once

#include <QString>

namespace kestrin {

// The application's bundle name, used in file and folder names ("<bundle> Data").
inline constexpr char kBundleName[] = "Tarvo";

enum class StandardFolder { Documents, Data, Temporary };

// The folder's path, without a trailing separator; the override when one is set.
QString standardFolder(StandardFolder folder);
// Replaces the folder's path; the empty path goes back to the platform's.
void setStandardFolderOverride(StandardFolder folder, const QString& path);

inline QString documentsFolder() {
    return standardFolder(StandardFolder::Documents);
}
inline QString dataFolder() {
    return standardFolder(StandardFolder::Data);
}
inline QString temporaryFolder() {
    return standardFolder(StandardFolder::Temporary);
}
inline QString bundleName() {
    return QString::fromLatin1(kBundleName);
}

}  // namespace kestrin
