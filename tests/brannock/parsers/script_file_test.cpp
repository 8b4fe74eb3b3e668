// Reading a chosen script file: its bytes, nothing for a missing file, and nothing for a file
// above the size cap (a sparse file, so the test writes almost nothing).

#include "brannock/parsers/script_file.h"

#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace brannock {
namespace {

TEST(ScriptFile, BytesOfAFileNothingForAMissingOrOversizedOne) {
    tarvo::test::TempFolder folder;
    const QString small = folder.filePath(QStringLiteral("small.fdx"));
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<FinalDraft/>");
    }
    EXPECT_EQ(readScriptFile(small), QByteArray("<FinalDraft/>"));
    EXPECT_FALSE(readScriptFile(folder.filePath(QStringLiteral("gone.pdf"))).has_value());

    const QString large = folder.filePath(QStringLiteral("large.pdf"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxScriptFileBytes + 1));
    }
    EXPECT_FALSE(readScriptFile(large).has_value());
}

}  // namespace
}  // namespace brannock
