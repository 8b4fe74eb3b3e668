// The look at a production file before anything may write to it: a file that is no database, one
// cut inside a page, a missing one and a sound one told apart, and its participants found by their
// online user; the look never changes the file.

#include "kestrin/schema/production_file_access.h"

#include "support/files/production_file.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

QByteArray hashOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

TEST(ProductionFileAccess, TellsFilesApartAndFindsTheUserWithoutChangingThem) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    production.close();
    const QString path = production.path();
    const QByteArray before = hashOf(path);

    ProductionFileAccess access =
        inspectProductionFile(path, {QString(), QStringLiteral("USER-1"), QStringLiteral("x")});
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_TRUE(access.participant);
    access = inspectProductionFile(path, {QStringLiteral("someone-else")});
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_FALSE(access.participant);
    EXPECT_EQ(hashOf(path), before);

    const QString text = path + QStringLiteral(".txt");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Not a database, just text in a file.\n");
    }
    EXPECT_EQ(inspectProductionFile(text, {}).state, DatabaseFileState::Unreadable);
    EXPECT_EQ(inspectProductionFile(path + QStringLiteral(".gone"), {}).state,
              DatabaseFileState::Missing);

    // Cut inside its last page: a database whose pages fail the check.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - 2048));
    }
    const QByteArray cut = hashOf(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    EXPECT_EQ(hashOf(path), cut);
}

}  // namespace
}  // namespace kestrin
