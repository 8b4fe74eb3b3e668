// Zip archives chosen for import and the backup copy before an import: a zipped script imports as
// the plain file does; each refused entry is named with its reason; archives without a script, a
// damaged entry and a file that is no archive end in their alerts; and a revision title that reads
// as a path still gives a backup beside the production file.

#include "app/import/production_backup.h"
#include "brannock/parsers/test_zip_writer.h"
#include "driver_session.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/file_hash.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tarvo::test {

using brannock::test::TestZipEntry;
using brannock::test::writeTestZip;

// The script's entry comes first and a metadata entry last, because the archive's last entry
// decides what is imported. The test passes only if the __MACOSX entry is passed over, leaving
// radio.fdx as the last one that counts.
TEST(ZipImport, AZippedScriptImportsAsThePlainFileWithMetadataEntriesLast) {
    DriverSession session;
    const QString archive = session.file.folder().filePath(QStringLiteral("radio.zip"));
    ASSERT_TRUE(writeTestZip(archive, {{QStringLiteral("radio.fdx"), radioStudioWithLockedPage()},
                                       {QStringLiteral("__MACOSX/._radio.fdx"), "metadata"}}));
    ASSERT_TRUE(session.importFile(archive));
    ASSERT_TRUE(session.host.alerts.isEmpty())
        << session.host.alerts.value(0).message.toStdString();
    EXPECT_EQ(session.finishedImports, 1);
    // The slash in the suffix matters: "__MACOSX/._radio.fdx" also ends in "radio.fdx", but not in
    // "/radio.fdx", so choosing the metadata entry by mistake would fail here.
    EXPECT_TRUE(session.driver->selectedFileNameForImport().endsWith(QStringLiteral("/radio.fdx")));
    EXPECT_EQ(session.file.column("SELECT SceneNumber FROM tblScene WHERE CurrentVersionFlag = 1 "
                                  "ORDER BY SortOrder"),
              QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // CharacterNumber is cast so that rows sort by value; sorted as text, a 10 would come before a
    // 2.
    EXPECT_EQ(session.file.column("SELECT CharacterNumber || ' ' || CharacterName FROM "
                                  "tblCharacter ORDER BY CAST(CharacterNumber AS INTEGER)"),
              QStringList({"1 DJ", "2 DAVE", "3 JIM", "4 KAY"}));
}

// An archive that yields no script ends in one alert, with no preview and nothing written. The
// last two cases do hold an fdx file, but as their first entry: the entry after it decides, so the
// import doesn't go back to look for a script.
TEST(ZipImport, ArchivesWithoutAScriptEndInTheirAlerts) {
    const struct {
        const char* label;
        QList<TestZipEntry> entries;
        const char* title;
        const char* message;  // its first sentence
    } cases[] = {
        {"only refused entries",
         {{QStringLiteral("../x.fdx"), "up"}},
         "Import Zipped Script",
         "The zip archive \u201cscript.zip\u201d holds no file Tarvo could unpack."},
        {"only metadata",
         {{QStringLiteral("__MACOSX/._radio.fdx"), "metadata"}},
         "Import Zipped Script",
         "The zip file doesn't seem to contain a file."},
        {"last entry of another type",
         {{QStringLiteral("radio.fdx"), "x"}, {QStringLiteral("notes.doc"), "notes"}},
         "Import Zipped Script",
         "The zip file doesn't seem to contain a known script file type: fdx, mmx, pdf, txt, "
         "fountain, oskelares."},
        {"last entry a folder",
         {{QStringLiteral("radio.fdx"), "x"}, {QStringLiteral("folder/"), ""}},
         "Import Zipped Script",
         "The zip file doesn't seem to contain a known script file type: fdx, mmx, pdf, txt, "
         "fountain, oskelares."},
    };
    // Each case gets its own session, so the alert and preview counts start from zero and one
    // case's archive can't affect the next.
    for (const auto& archiveCase : cases) {
        SCOPED_TRACE(archiveCase.label);
        DriverSession session;
        // The revision is added before the snapshot is taken. Added afterwards, its own row would
        // make the two snapshots differ and hide whether the import wrote anything.
        session.addRevision();
        const QString before = session.file.snapshot();
        const QString archive = session.file.folder().filePath(QStringLiteral("script.zip"));
        ASSERT_TRUE(writeTestZip(archive, archiveCase.entries));
        // True doesn't mean that a script came in: a refused archive returns true as well. The
        // alert, the preview count and the snapshot below tell the outcome.
        ASSERT_TRUE(session.importFile(archive));
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, archiveCase.title);
        // Only the start is compared, since the alert may go on: for "../x.fdx" the reason for the
        // refusal follows this sentence. The expected text holds curly quotes, so it is read as
        // UTF-8.
        EXPECT_TRUE(
            session.host.alerts[0].message.startsWith(QString::fromUtf8(archiveCase.message)))
            << session.host.alerts[0].message.toStdString();
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.file.snapshot(), before);
    }
}

// An archive whose entries pass a cap of the extraction (its size, or its count of entries) is
// refused whole with the cap named, not read through the last entry it got to.
TEST(ZipImport, AnArchivePastACapIsRefusedWholeNamingTheCap) {
    constexpr qint64 kMB = qint64(1) << 20;
    // The tag is 12 characters long and the spaces fill the rest, so each entry unpacks to exactly
    // 1 MB and the size cap can be reached to the byte.
    const QByteArray megabyte = "<FinalDraft>" + QByteArray(int(kMB) - 12, ' ');
    QList<TestZipEntry> entries;
    // Six entries go past either cap with some to spare. With 4 MB for the archive, script1 to
    // script4 fill it exactly and are still allowed, so script5 is the one named. With 3 entries
    // allowed, script4 is the first one too many.
    for (int entry = 1; entry <= 6; ++entry) {
        entries.append({QStringLiteral("script%1.fdx").arg(entry), megabyte});
    }
    const struct {
        const char* label;
        // The values are, in order, the most entries, the most bytes for one entry and the most
        // bytes for the whole archive. Each case keeps the other two well out of reach, so only
        // the cap under test can be met.
        brannock::ZipLimits limits;
        const char* cap;
    } cases[] = {
        {"the archive's size",
         {1000, 64 * kMB, 4 * kMB},
         "Unpacking \u201cscript5.fdx\u201d took the archive past 4 MB, the most a whole archive "
         "may unpack to."},
        {"its entries",
         {3, 64 * kMB, 64 * kMB},
         "The archive holds more than 3 entries, the most one archive may hold; "
         "\u201cscript4.fdx\u201d and the entries after it were not unpacked."},
    };
    for (const auto& archiveCase : cases) {
        SCOPED_TRACE(archiveCase.label);
        DriverSession session;
        session.addRevision();
        // The limits are set on the driver before the import starts, as the unpacking happens
        // within importFile.
        session.driver->setZipLimits(archiveCase.limits);
        const QString before = session.file.snapshot();
        const QString archive = session.file.folder().filePath(QStringLiteral("script.zip"));
        ASSERT_TRUE(writeTestZip(archive, entries));
        ASSERT_TRUE(session.importFile(archive));
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, "Import Zipped Script");
        // The whole message is compared. Entries before the cap did unpack here, so the alert says
        // that nothing was imported, not that no file could be unpacked.
        EXPECT_EQ(session.host.alerts[0].message,
                  QStringLiteral("The zip archive \u201cscript.zip\u201d holds more than Tarvo "
                                 "unpacks for an import, so nothing of it was imported. ") +
                      QString::fromUtf8(archiveCase.cap));
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.file.snapshot(), before);
    }
}

// No entry unpacks in these cases, so the alert opens by saying so and then gives the reasons in
// the archive's order. That holds for the caps too: when the first entry already passes one, this
// opening is used and not the one for an archive refused part way.
TEST(ZipImport, EachRefusedEntryIsNamedWithItsReason) {
    constexpr qint64 kMB = qint64(1) << 20;
    // Two megabytes of zeros pack into a few kilobytes.
    const QByteArray zeros(2 << 20, '\0');
    const struct {
        const char* label;
        // After an entry's name and contents come flags: the first makes it a link, the second
        // makes it encrypted.
        QList<TestZipEntry> entries;
        // Empty braces leave ZipLimits at its defaults, for entries refused on other grounds. In
        // the last case the cap is 1 entry: "../x.fdx" is refused but still counts towards it, so
        // radio.fdx, the second, is already too many.
        brannock::ZipLimits limits;
        const char* reasons;  // the sentences after the first
    } cases[] = {
        {"a name that leaves the folder",
         {{QStringLiteral("../x.fdx"), "up"}},
         {},
         "\u201c../x.fdx\u201d has a name that leads outside the archive's folder, so it was not "
         "unpacked."},
        {"a link",
         {{QStringLiteral("link.fdx"), "/etc/passwd", true}},
         {},
         "\u201clink.fdx\u201d is a link to another file, and links are never unpacked."},
        {"an encrypted entry",
         {{QStringLiteral("radio.fdx"), radioStudioWithLockedPage(), false, true}},
         {},
         "\u201cradio.fdx\u201d is encrypted, and Tarvo cannot unpack encrypted entries."},
        {"an entry over its cap",
         {{QStringLiteral("big.fdx"), zeros}},
         {1000, kMB, 64 * kMB},
         "\u201cbig.fdx\u201d unpacks to more than 1 MB, the most one entry may unpack to."},
        {"an archive over its cap",
         {{QStringLiteral("big.fdx"), zeros}},
         {1000, 64 * kMB, kMB},
         "Unpacking \u201cbig.fdx\u201d took the archive past 1 MB, the most a whole archive may "
         "unpack to."},
        {"too many entries, after one that leaves the folder",
         {{QStringLiteral("../x.fdx"), "up"}, {QStringLiteral("radio.fdx"), "x"}},
         {1, 64 * kMB, 64 * kMB},
         "\u201c../x.fdx\u201d has a name that leads outside the archive's folder, so it was not "
         "unpacked. The archive holds more than 1 entries, the most one archive may hold; "
         "\u201cradio.fdx\u201d and the entries after it were not unpacked."},
    };
    for (const auto& archiveCase : cases) {
        SCOPED_TRACE(archiveCase.label);
        DriverSession session;
        session.addRevision();
        session.driver->setZipLimits(archiveCase.limits);
        const QString before = session.file.snapshot();
        // Beside the equal snapshot, the production file must stay the same byte for byte.
        const QByteArray bytes = fileHash(session.file.file.path());
        const QString archive = session.file.folder().filePath(QStringLiteral("script.zip"));
        ASSERT_TRUE(writeTestZip(archive, archiveCase.entries));
        ASSERT_TRUE(session.importFile(archive));
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, "Import Zipped Script");
        EXPECT_EQ(session.host.alerts[0].message,
                  QStringLiteral("The zip archive \u201cscript.zip\u201d holds no file Tarvo could "
                                 "unpack. ") +
                      QString::fromUtf8(archiveCase.reasons));
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.file.snapshot(), before);
        EXPECT_EQ(fileHash(session.file.file.path()), bytes);
    }
}

// Both halves share one session, so the alerts add up: the damaged archive gives the first, the
// file of notes the second. The snapshot taken at the start must still match after both.
TEST(ZipImport, ADamagedEntryOrAFileThatIsNoArchiveSaysSo) {
    DriverSession session;
    session.addRevision();
    const QString before = session.file.snapshot();
    const QString archive = session.file.folder().filePath(QStringLiteral("script.zip"));
    const QByteArray script = radioStudioWithLockedPage();
    ASSERT_TRUE(writeTestZip(archive, {{QStringLiteral("radio.fdx"), script}}));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray packed = file.readAll();
    // Past the local header (30 bytes) and the name, into the deflated data.
    const qsizetype data = 30 + qsizetype(sizeof "radio.fdx") - 1;
    // The name is 9 characters without its terminator, so data is 30 + 9 = 39 and bytes 47 to 62
    // are changed. XOR with a value other than zero alters each of them. The headers stay whole,
    // so the entry is still found and named, and only its contents fail to unpack.
    for (qsizetype index = data + 8; index < data + 24; ++index) {
        packed[index] = static_cast<char>(packed[index] ^ 0x5a);
    }
    // Reading left the position at the end of the file, where a write would append. From the
    // start, the same number of bytes replaces the archive in place.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(packed), packed.size());
    // Closing flushes what QFile still buffers, so the import reads the damaged bytes.
    file.close();

    ASSERT_TRUE(session.importFile(archive));
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].message,
              "The zip archive \u201cscript.zip\u201d holds no file Tarvo could unpack. "
              "\u201cradio.fdx\u201d is damaged and cannot be unpacked.");

    const QString notAnArchive =
        session.file.writeFile(QStringLiteral("notes.zip"), "These are notes, not an archive.");
    ASSERT_TRUE(session.importFile(notAnArchive));
    ASSERT_EQ(session.host.alerts.size(), 2);
    EXPECT_EQ(session.host.alerts[1].title, "Import Zipped Script");
    // A file that is no archive yields no file, and says so as an empty archive does.
    EXPECT_EQ(session.host.alerts[1].message, "The zip file doesn't seem to contain a file.");
    EXPECT_EQ(session.host.previews, 0);
    EXPECT_EQ(session.file.snapshot(), before);
}

// The path functions are checked alone first, then through a real import: the backup is made
// before the file is chosen, so cancelling the panel still leaves a copy to look at.
TEST(ProductionBackup, ARevisionTitleReadingAsAPathStaysAFileNamePartBesideTheFile) {
    EXPECT_FALSE(ProductionBackup::safeFileNamePart(QStringLiteral("A/../B")).contains('/'));
    EXPECT_EQ(ProductionBackup::backupPathFor(QStringLiteral("/films/North.tarvo"),
                                              QStringLiteral("BLUE")),
              "/films/North BEFORE BLUE.tarvo");

    DriverSession session;
    session.addRevision(QStringLiteral("A/../B"));
    session.host.fileToChoose.clear();  // the user cancels the open panel
    // Cancelling the panel isn't a failure: importRevision returns true here, and false when the
    // backup can't be written.
    ASSERT_TRUE(session.driver->importRevision());
    const QFileInfo production(session.file.file.path());
    const QDir folder = production.absoluteDir();
    const QStringList backups = folder.entryList(
        {production.completeBaseName() + QStringLiteral(" BEFORE *")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QString part = ProductionBackup::safeFileNamePart(QStringLiteral("A/../B"));
    EXPECT_EQ(backups[0], QStringLiteral("%1 BEFORE %2.%3")
                              .arg(production.completeBaseName(), part, production.suffix()));
    // Used as it stands, the title would give a path ending in "BEFORE A/../B" and the suffix,
    // which resolves to a file named B in the same folder.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("B.") + production.suffix())));

    // The copy is a whole production file.
    kestrin::Connection opened;
    ASSERT_TRUE(opened.open(folder.filePath(backups[0]), kestrin::Connection::Mode::ReadOnly));
    // The one row is the revision added above, so the copy holds what was saved up to the import.
    kestrin::Statement count(opened.handle(), "SELECT COUNT(*) FROM tblScriptRevision");
    ASSERT_EQ(count.step(), SQLITE_ROW);
    EXPECT_EQ(count.columnInteger(0), 1);

    // A second import of the same revision replaces the copy.
    ASSERT_TRUE(session.driver->importRevision());
    // The same single name is listed as before, so the second copy took the first one's place and
    // no numbered or renamed copy was added.
    EXPECT_EQ(folder.entryList({production.completeBaseName() + QStringLiteral(" BEFORE *")},
                               QDir::Files),
              backups);
}

}  // namespace tarvo::test

namespace tarvo::test {

// The backup comes before everything else in an import, so when it fails the import must stop
// there: one logged error, one alert, and no file asked for.
TEST(ProductionBackup, ABackupThatCannotBeWrittenStopsTheImportAndSaysSo) {
    DriverSession session;
    session.addRevision(QStringLiteral("GREEN"));
    // A folder where the copy would go: the copy can't take its name.
    const QString target =
        ProductionBackup::backupPathFor(session.file.file.path(), QStringLiteral("GREEN"));
    // The path comes from the same function that names the backup, so the folder stands exactly
    // where the copy has to go.
    ASSERT_TRUE(QDir().mkpath(target));
    // A marker value: opening the panel would replace it with a real folder, so finding it
    // unchanged shows that the import never got that far.
    session.host.startingFolder = QStringLiteral("untouched");
    // A script that could be read is ready to be chosen, so only the failed backup can be what
    // stops the import.
    session.host.fileToChoose = scriptFixturePath(QStringLiteral("fdx_radio-studio_fadein.fdx"));
    // The capture has to exist before the import runs, or the error would be logged unseen.
    LogCapture log;
    EXPECT_FALSE(session.driver->importRevision());
    EXPECT_EQ(log.count(QStringLiteral("tarvo.app: Error: ")), 1);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import Script");
    EXPECT_TRUE(session.host.alerts[0].message.startsWith(
        QStringLiteral("The backup copy of the production file could not be written")));
    // The open panel never opened, and no partial copy is left beside the file.
    EXPECT_EQ(session.host.startingFolder, "untouched");
    const QFileInfo production(session.file.file.path());
    EXPECT_TRUE(production.absoluteDir().entryList({QStringLiteral("*.part")}).isEmpty());
}

}  // namespace tarvo::test
