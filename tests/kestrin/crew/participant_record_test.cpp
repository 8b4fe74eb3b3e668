// A participant's starting values, stored dates, name and address texts, data-sharing state and
// order by name; the copy from a master participant; the master participants' finders and order.

#include "kestrin/crew/participant_record.h"

#include "crew_fixture.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_lookups.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks the functions that turn a participant's fields into text, colour and order, the copies
// between a participant and a master participant, and the finders for master participants. Most of
// them work on records in memory, so those tests make records with the factories and need no file;
// the stored dates and the finders open one through the fixtures. Several tests walk a table of
// cases, each row giving the input and the exact text expected. The key below is the one country
// the address cases expect to see as text.
const QString kUnitedStates = QStringLiteral("d221e942-dbac-4108-a39f-33b902a2a49a");

// Every new record starts so, however it is made (a conversion makes its participants bare).
TEST(ParticipantRecord, ANewParticipantIsOnPaperWithoutSidesOrDates) {
    for (const auto& participant : {newParticipant(), std::make_shared<Participant>()}) {
        EXPECT_EQ(participant->dataMethod(), kDataMethodPaper);
        EXPECT_EQ(participant->sidesSize(), 0);
        EXPECT_EQ(participant->hireDate(), QString());
        // The starting values don't count as changes, so a record nobody has touched is clean.
        EXPECT_FALSE(participant->isDirty());
    }
    for (const auto& master : {newMasterParticipant(), std::make_shared<MasterParticipant>()}) {
        // A master participant starts with sides size 2 where a participant starts with 0. The
        // copy test below relies on this difference.
        EXPECT_EQ(master->sidesSize(), 2);
        EXPECT_EQ(master->dataMethod(), kDataMethodPaper);
        EXPECT_FALSE(master->isDirty());
    }
}

TEST(ParticipantRecord, DatesAreStoredInTheirSavedForm) {
    tarvo::test::CrewFile crew;
    const QString key = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // A date that was not set is stored as this fixed text and reads back as an empty string. SQL
    // that looks for missing hire dates has to compare with it.
    EXPECT_EQ(crew.file().queryText("SELECT HireDate FROM tblParticipant WHERE ParticipantUUID = ?",
                                    {key}),
              QStringLiteral("0001-01-01 00:00:00"));
    auto participant = loadRecord<Participant>(crew.production(), key);
    EXPECT_EQ(participant->hireDate(), QString());
    // The setter takes month, day, year: 03/07/2024 is stored as 2024-03-07, the seventh of March.
    // It reports whether it took the text, hence the ASSERT.
    ASSERT_TRUE(participant->setHireDate(QStringLiteral("03/07/2024")));
    ASSERT_TRUE(participant->save());
    EXPECT_EQ(crew.file().queryText("SELECT HireDate FROM tblParticipant WHERE ParticipantUUID = ?",
                                    {key}),
              QStringLiteral("2024-03-07 00:00:00"));
    EXPECT_EQ(loadRecord<Participant>(crew.production(), key)->hireDate(),
              QStringLiteral("03/07/2024"));
}

TEST(ParticipantRecord, NameTexts) {
    // The separators appear only when both names are there. With one name missing the other stands
    // alone and in full, so "Ann" without a last name is not cut down to "A.".
    const struct {
        const char* first;
        const char* last;
        const char* full;
        const char* initial;
        const char* lastFirst;
    } cases[] = {
        {"Ann", "", "Ann", "Ann", "Ann"},
        {"", "Lee", "Lee", "Lee", "Lee"},
        {"Ann", "Lee", "Ann Lee", "A. Lee", "Lee, Ann"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto participant = newParticipant();
        participant->setFirstName(QString::fromUtf8(c.first));
        participant->setLastName(QString::fromUtf8(c.last));
        EXPECT_EQ(fullName(*participant), QString::fromUtf8(c.full)) << c.first << c.last;
        EXPECT_EQ(lastNameFirstInitial(*participant), QString::fromUtf8(c.initial));
        EXPECT_EQ(lastNameFirstName(*participant), QString::fromUtf8(c.lastFirst));
    }
}

TEST(ParticipantRecord, CityStateCountry) {
    // Parts that are empty leave no comma behind. In these rows a country key other than
    // kUnitedStates adds no text, and the last row shows that the key is compared with regard to
    // case: in capitals it gives plain "Austin".
    const struct {
        const char* city;
        const char* state;
        QString country;
        const char* text;
    } cases[] = {
        {"", "CA", QStringLiteral("00000000-0000-4000-8000-000000000000"), "CA"},
        {"Paris", "", QStringLiteral("12345678-aaaa-4bbb-8ccc-1234567890ab"), "Paris"},
        {"Austin", "TX", kUnitedStates, "Austin, TX, UNITED STATES"},
        {"", "", kUnitedStates, "UNITED STATES"},
        {"Austin", "", kUnitedStates.toUpper(), "Austin"},
    };
    for (const auto& c : cases) {
        auto participant = newParticipant();
        participant->setCity(QString::fromUtf8(c.city));
        participant->setState(QString::fromUtf8(c.state));
        participant->setMasterCountryUUID(c.country);
        EXPECT_EQ(cityStateCountry(*participant), QString::fromUtf8(c.text));
    }
}

TEST(ParticipantRecord, DataSharingTitleAndColour) {
    auto participant = newParticipant();
    // Status 0 has a title but no colour, and a status outside the known ones, such as 7, gives
    // two empty strings. A caller has to cope with an empty colour name.
    const struct {
        qint64 status;
        const char* title;
        const char* colour;
    } cases[] = {
        {0, "No Data Sharing", ""},       {1, "Pending Invite", "oskelarRed"},
        {2, "Invited", "oskelarYellow"},  {3, "Sharing Data", "oskelarGreen"},
        {4, "Revoked", "oskelarRed"},     {5, "Pending Re-Invite", "oskelarCyan"},
        {99, "Accepted", "oskelarGreen"}, {7, "", ""},
    };
    for (const auto& c : cases) {
        participant->setDataSharingStatus(c.status);
        EXPECT_EQ(dataSharingTitle(*participant), QString::fromUtf8(c.title)) << c.status;
        EXPECT_EQ(dataSharingColorName(*participant), QString::fromUtf8(c.colour)) << c.status;
    }
    // The creator flag goes before the status: 4 alone gives "Revoked" in red, as in the table,
    // but with the flag set it gives the personal title in green.
    participant->setFileCreatorFlag(1);
    participant->setDataSharingStatus(4);
    EXPECT_EQ(dataSharingTitle(*participant), QStringLiteral("Personal Sharing"));
    EXPECT_EQ(dataSharingColorName(*participant), QStringLiteral("oskelarGreen"));
}

TEST(ParticipantRecord, TheFileCreatorLeadsTheOrderByName) {
    auto make = [](const char* first, const char* last, bool creator) {
        auto participant = newParticipant();
        participant->setFirstName(QString::fromUtf8(first));
        participant->setLastName(QString::fromUtf8(last));
        participant->setFileCreatorFlag(creator ? 1 : 0);
        return participant;
    };
    RecordList<Participant> list = {make("Zoe", "Young", true), make("bo", "ADAMS", false),
                                    make("Al", "adams", false), make("Cy", "Berg", false)};
    // The list now runs Cy, Al, bo, Zoe, so the file creator starts at the very end and the sort
    // has to bring her to the front.
    std::reverse(list.begin(), list.end());
    sortWithComparison(list, &sortParticipantByLastNameFirstName);
    QStringList order;
    for (const auto& participant : list) {
        order << participant->firstName();
    }
    // Zoe Young leads because of the flag, although Young would come last by name. "ADAMS" and
    // "adams" tie when case is ignored, so the first names decide and Al comes before bo; Berg
    // follows.
    EXPECT_EQ(order, QStringList({"Zoe", "Al", "bo", "Cy"}));
    // Names that differ only in case compare as equal. The comparison has no further tie-break, so
    // the order of such participants is up to the sort.
    EXPECT_EQ(
        sortParticipantByLastNameFirstName(*make("A", "Lee", false), *make("a", "LEE", false)), 0);
}

TEST(ParticipantRecord, CopiesBetweenTheTwinsKeepTheKey) {
    auto master = newMasterParticipant();
    master->setMasterParticipantUUID(QStringLiteral("master-1"));
    master->setTarvoSystemUUID(QStringLiteral("account-1"));
    // The master has two account fields. This one must not reach the participant, although the
    // participant's field has the same name.
    master->setTarvoSystemUserUUID(QStringLiteral("someone-else"));
    master->setFirstName(QStringLiteral("Ann"));
    master->setTitle(QStringLiteral("Gaffer"));
    auto participant = newParticipant();
    // The owner flag and the sharing status are set before the copy to show that it leaves both as
    // they were.
    participant->setFileOwnerFlag(1);
    participant->setDataSharingStatus(kDataSharingSharing);
    copyFromMasterParticipant(*participant, *master);
    EXPECT_EQ(participant->participantUUID(), QStringLiteral("master-1"));
    // The participant's user account comes from the master's tarvoSystemUUID, "account-1", and not
    // from its tarvoSystemUserUUID.
    EXPECT_EQ(participant->tarvoSystemUserUUID(), QStringLiteral("account-1"));
    EXPECT_EQ(participant->firstName(), QStringLiteral("Ann"));
    // The 2 is the master's own starting value; the participant began with 0, so the copy has
    // carried it over.
    EXPECT_EQ(participant->sidesSize(), 2);
    EXPECT_EQ(participant->fileOwnerFlag(), 1);
    EXPECT_EQ(participant->dataSharingStatus(), kDataSharingSharing);

    auto saved = newMasterParticipant();
    copyFromParticipant(*saved, *participant);
    EXPECT_EQ(saved->masterParticipantUUID(), QStringLiteral("master-1"));
    // On the way back the account goes into the field of the same name, and tarvoSystemUUID stays
    // empty. A trip there and back thus moves "account-1" from one master field to the other.
    EXPECT_EQ(saved->tarvoSystemUserUUID(), QStringLiteral("account-1"));
    EXPECT_EQ(saved->tarvoSystemUUID(), QString());
    // The title "Gaffer" doesn't survive the trip, so a master participant saved this way has to
    // get its title elsewhere.
    EXPECT_EQ(saved->title(), QString());
}

// The user's row is found by its account exactly (case counts), soft-deleted or not, each time as
// a new object outside the cache; the existence tests ignore case and deleted rows.
TEST(ParticipantRecord, MasterParticipantFinders) {
    tarvo::test::CrewMasterFile master;
    MasterData& masterData = master.masterData();
    // Adds one master participant, deleted or live, and returns its key. The insert is checked
    // with EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value.
    auto add = [&](const char* first, const char* last, const char* mail, const char* account,
                   bool deleted) {
        auto participant = newMasterParticipant();
        participant->setFirstName(QString::fromUtf8(first));
        participant->setLastName(QString::fromUtf8(last));
        participant->setEmailAddress(QString::fromUtf8(mail));
        participant->setTarvoSystemUserUUID(QString::fromUtf8(account));
        participant->setDeletedFlag(deleted ? 1 : 0);
        EXPECT_TRUE(participant->insertIntoDatabase(masterData, true));
        return participant->key();
    };
    const QString user = add("Ann", "Lee", "ann@example.org", "user-abc", true);
    add("Bo", "Ek", "Bo@Example.org", "", false);
    add("Cy", "Berg", "cy@example.org", "", true);

    const auto first =
        getMasterParticipantForTarvoSystemUserUUID(masterData, QStringLiteral("user-abc"));
    const auto second =
        getMasterParticipantForTarvoSystemUserUUID(masterData, QStringLiteral("user-abc"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->key(), user);
    // This compares the pointers and not the contents: two finds give two objects, so an unsaved
    // change to one doesn't show in the other.
    EXPECT_NE(first, second);
    EXPECT_FALSE(recordForUUID<MasterParticipant>(masterData, user));
    EXPECT_FALSE(
        getMasterParticipantForTarvoSystemUserUUID(masterData, QStringLiteral("USER-ABC")));

    EXPECT_TRUE(
        masterParticipantExistsWithEmailAddress(masterData, QStringLiteral("bo@EXAMPLE.org")));
    // The address matches Cy's exactly, so the deleted flag alone makes the answer false.
    EXPECT_FALSE(
        masterParticipantExistsWithEmailAddress(masterData, QStringLiteral("cy@example.org")));
    EXPECT_TRUE(masterParticipantExistsWithFirstNameLastName(masterData, QStringLiteral("bo"),
                                                             QStringLiteral("EK")));
    // Both names have to match in the same live row: Bo's last name is Ek, and Lee belongs to Ann.
    EXPECT_FALSE(masterParticipantExistsWithFirstNameLastName(masterData, QStringLiteral("Bo"),
                                                              QStringLiteral("Lee")));
    // Ann Lee is in the file and the account finder above returns her, but as a deleted row she
    // doesn't count as existing.
    EXPECT_FALSE(masterParticipantExistsWithFirstNameLastName(masterData, QStringLiteral("Ann"),
                                                              QStringLiteral("Lee")));

    auto upper = newMasterParticipant();
    upper->setFirstName(QStringLiteral("Zed"));
    upper->setLastName(QStringLiteral("LEE"));
    auto lower = newMasterParticipant();
    lower->setFirstName(QStringLiteral("Al"));
    lower->setLastName(QStringLiteral("lee"));
    // "LEE" and "lee" tie when case is ignored, so the first names decide: Zed comes after Al,
    // which gives 1. Once both are "zed" in some case, the result is 0.
    EXPECT_EQ(sortMasterParticipantByLastNameFirstName(*upper, *lower), 1);
    lower->setFirstName(QStringLiteral("zed"));
    EXPECT_EQ(sortMasterParticipantByLastNameFirstName(*upper, *lower), 0);
    upper->setCity(QStringLiteral("Austin"));
    upper->setMasterCountryUUID(QStringLiteral("00000000-0000-4000-8000-000000000000"));
    // With no state and a country key that adds no text, the city stands alone without a comma, as
    // it does for a participant.
    EXPECT_EQ(cityStateCountry(*upper), QStringLiteral("Austin"));
}

}  // namespace
}  // namespace kestrin
