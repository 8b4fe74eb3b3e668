// A temporary folder for one test, removed with everything in it when the test ends.

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tarvo::test {

class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

}  // namespace tarvo::test
