// The one folder of this process for files it writes out for a moment: a stored attachment opened
// for editing, dropped text on its way into an attachment. Only the user who runs the program can
// enter it, so no other user reads the file or swaps it for another, and it goes when the process
// ends.

#pragma once

#include <QByteArray>
#include <QString>

namespace kestrin {

// The folder's path, made (owner-only, under a name no one can guess) in the temporary folder at
// the first call, and again when the temporary folder changed or the folder went away; "" (logged)
// when it can't be made. Thread-safe.
QString privateTemporaryFolder();

// Writes the bytes to a file beside the path in the same folder and renames it onto the path once
// complete, so a reader never finds a half-written file. False when any step failed; the path is
// then as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace kestrin
