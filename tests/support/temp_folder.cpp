/*
 * Backs a test's scratch folder with a uniquely named QTemporaryDir and writes whole files into
 * it, counting a short write as failure.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace tarvo::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + "/tarvo-test-XXXXXX") {}

QString TempFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << "write";
    return path;
}

}  // namespace tarvo::test
