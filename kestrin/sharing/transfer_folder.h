// The folder of one sharing job's transfer files (the snapshot that leaves, change files, blob
// files): made inside the temporary folder, which all users of the machine share, with mode 0700
// under a name no one can guess, so that no other user reads a production on its way out or slips
// a file into it; removed with everything in it when the job ends (the object goes).

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kestrin {

// Owned by the job; used from any one thread at a time.
class TransferFolder {
public:
    TransferFolder();
    TransferFolder(const TransferFolder&) = delete;
    TransferFolder& operator=(const TransferFolder&) = delete;

    // Whether the folder was made and is this user's alone (checked again at each call).
    bool isValid() const;
    QString path() const;
    // The path of a file of the folder; `fileName` is a name the job made (a UUID and extension).
    QString filePath(const QString& fileName) const;

private:
    QTemporaryDir m_folder;
};

}  // namespace kestrin
