// Files and their folder made unwritable for one test, for root as well (which permissions don't
// stop): the write marks come off, and for root the immutable flag goes on where the file system
// has one. Everything is put back when the object goes.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo::test {

class UnwritablePlace {
public:
    // The folder and the files in it.
    UnwritablePlace(const QString& folder, const QStringList& files);
    ~UnwritablePlace();
    UnwritablePlace(const UnwritablePlace&) = delete;
    UnwritablePlace& operator=(const UnwritablePlace&) = delete;

    // Whether nothing can be made in the folder now: false where this machine can't refuse it
    // (the test is skipped then).
    bool refusesWrites() const;

private:
    struct Kept {
        QString path;
        unsigned permissions;
        bool immutable;
    };
    QString m_folder;
    QList<Kept> m_kept;
};

}  // namespace tarvo::test
