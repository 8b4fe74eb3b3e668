// A temporary folder for one test, removed with everything in it when the test ends.

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvo::test {

class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes the bytes to a file of that name in the folder (failing the test when it can't) and
    // gives its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

}  // namespace tarvo::test
