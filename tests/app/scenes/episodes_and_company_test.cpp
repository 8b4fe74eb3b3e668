// Episodes and the production company on real files: the episode shown on opening (remembered per
// production), the new episode file built beside its name and moved there only when complete,
// and the production company taken from a saved location, copied once, its files stored again
// when it is picked again.

#include "app/scenes/episode_choice.h"

#include "app/locations/location_from_master.h"
#include "app/scenes/new_episode_file.h"
#include "app/scenes/production_company.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/schema/new_production_file.h"
#include "support/app/temporary_home.h"
#include "support/file_hash.h"
#include "support/files/master_file.h"
#include "support/files/saved_location.h"
#include "support/files/scenes_test_file.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(EpisodeChoice, TheRememberedEpisodeOrTheFirst) {
    // Episodes made in memory with only a key are enough, since the choice compares keys and reads
    // no production file.
    auto episode = [](const char* key) {
        auto made = std::make_shared<kestrin::Episode>();
        made->setEpisodeUUID(QString::fromLatin1(key));
        return made;
    };
    // Remembered episodes go to a defaults file under the home folder, so the temporary home has
    // to stand before the first call that remembers one.
    test::TemporaryHome home;
    const kestrin::RecordList<kestrin::Episode> episodes{episode("e1"), episode("e2")};
    const QString production = QStringLiteral("production-1");
    // Nothing is remembered yet, so the first episode is shown. The call also stores that choice,
    // which is why e1 can be read back on the next line without rememberEpisode.
    EXPECT_EQ(episodeIndexToShow(episodes, production), 0);
    EXPECT_EQ(rememberedEpisodeUUID(production), QStringLiteral("e1"));
    rememberEpisode(production, QStringLiteral("e2"));
    EXPECT_EQ(episodeIndexToShow(episodes, production), 1);
    // e2 is still remembered but is not in this shorter list, so the index falls back to 0 and
    // never points past the end.
    EXPECT_EQ(episodeIndexToShow({episodes[0]}, production), 0);
    // A key that matches no episode, such as that of a deleted one, is treated like no memory at
    // all.
    rememberEpisode(production, QStringLiteral("gone"));
    EXPECT_EQ(episodeIndexToShow(episodes, production), 0);
}

// Choosing the remembered episode again writes no defaults file; another episode is written.
TEST(EpisodeChoice, OnlyAnotherEpisodeIsWrittenToTheDefaults) {
    test::TemporaryHome home;
    const QString production = QStringLiteral("production-1");
    const QString file = home.path() + QStringLiteral("/Tarvo.ini");
    rememberEpisode(production, QStringLiteral("e1"));
    // The file must have been written once, or its absence further down would prove nothing.
    ASSERT_TRUE(QFile::exists(file));
    // With the file gone, any later write shows itself by creating it again.
    ASSERT_TRUE(QFile::remove(file));
    rememberEpisode(production, QStringLiteral("e1"));
    EXPECT_FALSE(QFile::exists(file));
    // The value is still known although no file exists at this point, so skipping the write loses
    // nothing within the running process.
    EXPECT_EQ(rememberedEpisodeUUID(production), QStringLiteral("e1"));
    rememberEpisode(production, QStringLiteral("e2"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(rememberedEpisodeUUID(production), QStringLiteral("e2"));
}

TEST(NewEpisodeFile, NamesAndAFileBuiltBesideTheChosenOne) {
    EXPECT_EQ(defaultNewEpisodeFileName(QStringLiteral("Night Shift")),
              QStringLiteral("Night Shift Ep.tarvo"));
    // The slash is dropped and the colon becomes a hyphen, so A/B: Pilot turns into AB- Pilot
    // before the ending is added.
    EXPECT_EQ(defaultNewEpisodeFileName(QStringLiteral("A/B: Pilot")),
              QStringLiteral("AB- Pilot Ep.tarvo"));

    test::ScenesTestFile series(2);
    // The company is a location row, so the series needs one that the new episode's file can refer
    // to.
    series.file.execute(
        "INSERT INTO tblLocation (LocationUUID, LocationName) VALUES ('company', 'Acme Films')");
    series.production().setProductionCompanyLocationUUID(QStringLiteral("company"));
    const QString path = series.file.path() + QStringLiteral(".episode.tarvo");
    const NewEpisodeFileResult result =
        buildNewEpisodeFile(series.production(), path, QStringLiteral("Night: Shift"));
    ASSERT_TRUE(result.built) << result.error.toStdString();
    // The name ending in .new is the one used while building. None may be left once the file is in
    // place.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    QString error;
    auto opened = kestrin::openProductionFile(path, true, nullptr, &error);
    ASSERT_TRUE(opened) << error.toStdString();
    // The title had a colon, and it is stored with the same replacement that file names get.
    EXPECT_EQ(opened->title(), QStringLiteral("Night- Shift"));
    EXPECT_EQ(opened->productionCompanyLocationUUID(), QStringLiteral("company"));
    EXPECT_EQ(opened->productionUUID(), result.productionUUID);
    // The episode's file is a production of its own: it keeps the series' company but must not
    // share its key.
    EXPECT_NE(opened->productionUUID(), series.production().productionUUID());
    // Closed before the hash is taken, so that the open connection can't change the bytes between
    // the two hashes.
    opened->closeDatabase();

    // A build that can't be made leaves an existing file as it was.
    const QByteArray before = test::fileHash(path);
    // This path runs through the file just built as if it were a folder, so nothing can be created
    // there and the build has to fail.
    const NewEpisodeFileResult failed = buildNewEpisodeFile(
        series.production(), path + QStringLiteral("/no/such/folder/x.tarvo"), QString());
    EXPECT_FALSE(failed.built);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(test::fileHash(path), before);
    QFile::remove(path);
}

TEST(ProductionCompany, ASavedLocationIsCopiedOnceWithItsFiles) {
    test::ScenesTestFile data;
    test::MasterFile master;
    const auto saved = test::addSavedLocationWithLogo(master);
    ASSERT_TRUE(saved);
    const auto user = data.production().currentUser();

    const auto location =
        locationForMasterLocation(data.production(), master.masterData(), *saved, *user);
    ASSERT_TRUE(location);
    // The copy keeps the saved location's key. A second pick can therefore be matched to the copy
    // already in the production.
    EXPECT_EQ(location->locationUUID(), QStringLiteral("m1"));
    EXPECT_EQ(location->locationOwnerUUID(), user->participantUUID());
    ASSERT_TRUE(setProductionCompany(data.production(), *location));
    EXPECT_EQ(productionCompanyName(data.production()), QStringLiteral("Acme"));
    // The bytes are read as hex text so that a blob can be compared as a string.
    EXPECT_EQ(data.text("SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID = 'f1'"),
              QStringLiteral("89504E47"));

    // Picked again: the production's copy is used, its file's bytes stored again from the saved
    // location's.
    data.file.execute("UPDATE tblAttachment SET FileObject = x'00' WHERE AttachmentUUID = 'f1'");
    const auto again =
        locationForMasterLocation(data.production(), master.masterData(), *saved, *user);
    ASSERT_TRUE(again);
    EXPECT_EQ(data.text("SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID = 'f1'"),
              QStringLiteral("89504E47"));
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblLocation WHERE LocationUUID = 'm1'"), 1);

    // Removing the company only ends the production's reference to it. The location stays in the
    // file and is not marked as deleted.
    ASSERT_TRUE(removeProductionCompany(data.production()));
    EXPECT_EQ(productionCompanyName(data.production()), QString());
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblLocation WHERE LocationUUID = 'm1' AND "
                           "DeletedFlag = 0"),
              1);
}

}  // namespace
}  // namespace tarvo
