// Files and folders that only their owner may read: created so from the first byte, whatever the
// umask (which can only narrow a mode further), so that nothing in them is ever within others'
// reach for a moment.

#pragma once

#include <QString>

namespace tarvo::system {

// Creates the missing folders of `folder`, each mode 700; folders that exist are left as they are.
bool makeOwnerOnlyFolders(const QString& folder);
// Creates the empty file, mode 600, before anything writes to it; an existing file is kept as it
// is.
bool makeOwnerOnlyFile(const QString& path);
// Takes every permission of group and others away from an existing file or folder; gives whether
// none is left.
bool narrowToOwner(const QString& path);

}  // namespace tarvo::system
