// Where an installed program finds what was installed with it. The programs are relocatable: each
// finds its folders from its own executable's folder, by the paths the install laid out relative
// to the binaries' folder (bin/ of the install prefix), so a tree installed under a staging root
// (DESTDIR) or moved to another prefix works as one installed in place.

#pragma once

#include <QString>

namespace kestrin {

// The folder `relativePath` (from the binaries' folder, e.g. "../share/tarvo") of the program
// whose executable lies in `executableFolder`, when that folder is an installed binaries' folder
// (its name is `binariesFolderName`) and the folder exists; empty otherwise, as for a program run
// from its build folder.
QString installedFolder(const QString& executableFolder, const QString& binariesFolderName,
                        const QString& relativePath);

}  // namespace kestrin
