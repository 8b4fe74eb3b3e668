// Transportation types and pay bumps of the production and the master lists on real files: the
// look-ups by title, the sort orders in use, and the amount texts of bumps and applied bumps.

#include "kestrin/daily_schedule/bump_repository.h"
#include "kestrin/daily_schedule/entity_bump_repository.h"
#include "kestrin/daily_schedule/transportation_type_repository.h"
#include "kestrin/records/scheduled_transportation.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <string>

namespace kestrin {
namespace {

using tarvo::test::keysOf;

using tarvo::test::MasterFile;
using tarvo::test::ProductionFile;

TEST(TransportationTypes, MasterTypesAreFoundByTitleLiveAndCachedOrNot) {
    MasterFile master;
    MasterData& masterData = master.masterData();
    // The deleted 'old-van' differs from 'van' only in case and has the highest sort order, so it
    // would show up both in a title look-up and in the maximum if deleted rows were let through.
    master.execute(
        "INSERT INTO tblMasterTransportationType (MasterTransportationTypeUUID, Title, SortOrder, "
        "DeletedFlag) VALUES ('van', 'Van', 1, 0), ('old-van', 'van', 7, 1), "
        "('crew', 'équipe', 2, 0), ('bus', 'Bus', 3, 0)");

    // The whole list is shown (cached) while the editor looks a title up: the cached twin is
    // found, or a save to the master list would miss it and make a second one; the deleted row
    // of the same title is not handed out.
    RetainedRecords<MasterTransportationType> shown(masterData);
    shown.retainAll();
    RetainedRecords<MasterTransportationType> found(masterData);
    retainMasterTransportationTypesForTitle(masterData, found.list(), QStringLiteral("VAN"));
    EXPECT_EQ(keysOf(found.list()), QStringList({"van"}));
    // The list already holds 'van' from the look-up before; finding it again must not add it
    // twice.
    retainMasterTransportationTypesForTitle(masterData, found.list(), QStringLiteral("van"));
    EXPECT_EQ(keysOf(found.list()), QStringList({"van"}));
    found.release();
    shown.release();

    RetainedRecords<MasterTransportationType> crew(masterData);
    // SQLite's own case folding covers ASCII letters only, so a comparison left to it would not
    // match É with é.
    retainMasterTransportationTypesForTitle(masterData, crew.list(), QStringLiteral("ÉQUIPE"));
    EXPECT_EQ(keysOf(crew.list()), QStringList({"crew"}));

    // Deleted while this list holds it: no finder hands it out again.
    ASSERT_TRUE(crew.front()->deleteFromDatabaseWithGroupUUID(QString()));
    RetainedRecords<MasterTransportationType> again(masterData);
    retainMasterTransportationTypesForTitle(masterData, again.list(), QStringLiteral("équipe"));
    EXPECT_TRUE(again.empty());
    // With 'crew' deleted, the live orders are 1 and 3. The 7 of 'old-van' does not count.
    EXPECT_EQ(maxMasterTransportationTypeSortOrder(masterData), 3);
}

TEST(TransportationTypes, ProductionTypesByTitleInUseAndSortOrder) {
    ProductionFile file;
    Production& production = file.production();
    // A table with no rows gives 0, so a caller gets a usable number for the first type.
    EXPECT_EQ(maxTransportationSortOrder(production), 0);
    file.execute(
        "INSERT INTO tblTransportationType (TransportationTypeUUID, Title, SortOrder, DeletedFlag) "
        "VALUES ('car', 'Car', 0, 0), ('gone', 'Boat', 9, 1)");
    // Car's own order is 0, so the answer stays 0; a 9 here would mean the deleted Boat was
    // counted.
    EXPECT_EQ(maxTransportationSortOrder(production), 0);
    EXPECT_EQ(transportationTypeForTitle(production, QStringLiteral("CAR"))->key(),
              QStringLiteral("car"));
    EXPECT_FALSE(transportationTypeForTitle(production, QStringLiteral("Boat")));
    // The only line that uses the car starts out deleted and so does not hold the type. The update
    // below brings the same row back, and that alone turns the answer to in use.
    file.execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, "
        "TransportationTypeUUID, DeletedFlag) VALUES ('ride', 'car', 1)");
    EXPECT_FALSE(transportationInUseForOTransportationTypeUUID(production, QStringLiteral("car")));
    file.execute("UPDATE tblScheduledTransportation SET DeletedFlag = 0");
    EXPECT_TRUE(transportationInUseForOTransportationTypeUUID(production, QStringLiteral("car")));

    TransportationType first;
    TransportationType second;
    // Two new types have the same sort order, and a tie answers 1 whichever comes first, not 0.
    EXPECT_EQ(sortBySortOrder(first, second), 1);
    EXPECT_EQ(sortBySortOrder(second, first), 1);
}

// A new record and one just inserted have row number 0; a load reads the row's.
template <class R, class File>
void expectRowNumberFromALoadOnly(DatabaseObject& owner, File& file) {
    // The helper runs for several record types, so the table name in the trace tells which one
    // failed.
    SCOPED_TRACE(R::tableDef().name);
    auto record = std::make_shared<R>();
    EXPECT_EQ(record->rowID(), 0);
    ASSERT_TRUE(record->insertIntoDatabase(owner, true));
    EXPECT_EQ(record->rowID(), 0);
    // The table and key column come from the record type's own definition, which lets one query
    // serve each type. Only the key is bound.
    const std::string sql = std::string("SELECT rowid FROM ") + R::tableDef().name + " WHERE " +
                            R::tableDef().keyColumn() + " = ?";
    const qint64 stored = file.queryInteger(sql.c_str(), {record->key()});
    EXPECT_GT(stored, 0);
    // The inserted record is still held here with row number 0, yet the load by the same key must
    // answer the number in the file.
    EXPECT_EQ(loadRecord<R>(owner, record->key())->rowID(), stored);
}

TEST(TransportationTypesAndLines, RowNumbersComeWithALoad) {
    ProductionFile file;
    expectRowNumberFromALoadOnly<TransportationType>(file.production(), file);
    expectRowNumberFromALoadOnly<ScheduledTransportation>(file.production(), file);
    MasterFile master;
    expectRowNumberFromALoadOnly<MasterTransportationType>(master.masterData(), master);
}

// Sets the default locale for one scope. The default belongs to the whole process, so without the
// reset in the destructor the tests that run later would format their amounts in this locale.
class LocaleScope {
public:
    // A QLocale made without arguments is a copy of the current default. It is taken in the
    // initializer, before the body replaces that default.
    explicit LocaleScope(const char* name) : m_previous(QLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST(PayBumps, AmountTextsFollowTheBumpsType) {
    LocaleScope english("en_US");
    struct Case {
        qint64 type;
        double amount;
        const char* amountText;
        const char* description;
        const char* typeTitle;
    };
    // The percent sign appears only in the description, while a flat amount has its currency sign
    // and grouping in both texts. Types 0 and 7 match none of the three kinds: the description is
    // the bare title, the type title is empty, and the amount is ungrouped with at least one
    // decimal, so 1000 reads "1000.0".
    const Case cases[] = {
        {kBumpMultiplier, 1.5, "1.5", "Night (1.5 Multiplier)", "Multiplier"},
        {kBumpPercentage, 10, "10", "Night (10 %)", "Percentage"},
        {kBumpFlatAmount, 1250, "$1,250.00", "Night ($1,250.00)", "Flat Amount"},
        {0, 1000, "1000.0", "Night", ""},
        {7, 2.25, "2.25", "Night", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Bump bump;
        bump.setTitle(QStringLiteral("Night"));
        bump.setBumpType(c.type);
        // The amounts in the table are all exact as floats, so the narrowing adds no stray digits
        // to the expected texts.
        bump.setBumpAmount(static_cast<float>(c.amount));
        EXPECT_EQ(formattedAmount(bump), QString::fromUtf8(c.amountText));
        EXPECT_EQ(fullBumpDescription(bump), QString::fromUtf8(c.description));
        EXPECT_EQ(bumpTypeTitle(bump), QString::fromUtf8(c.typeTitle));
    }
    EXPECT_EQ(Bump().bumpType(), kBumpMultiplier);
    const MasterBump master;
    EXPECT_EQ(master.bumpType(), kBumpMultiplier);
    // The default type is in place without counting as an edit, so a new record does not ask to be
    // saved.
    EXPECT_FALSE(master.isDirty());
}

TEST(PayBumps, AppliedBumpsFormatAndSortByTheirBump) {
    LocaleScope english("en_US");
    ProductionFile file;
    Production& production = file.production();
    // The applied amounts below differ from the bumps' own (2 against 1.5 for 'x'), so the texts
    // show which side each part comes from: the sign from the bump's type, the number from the
    // applied bump.
    file.execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder, DeletedFlag) "
        "VALUES ('x', 'Night', 1, 1.5, 3, 0), ('pct', 'Weather', 2, 10, 1, 0), "
        "('flat', 'Stunt', 3, 100, 2, 0), ('gone', 'Old', 1, 2, 5, 1)");
    file.execute(
        "INSERT INTO tblEntityBump (EntityBumpUUID, EntityUUID, BumpUUID, Amount, DeletedFlag) "
        "VALUES ('e-x', 'anna-day', 'x', 2, 0), ('e-pct', 'anna-day', 'pct', 15, 0), "
        "('e-flat', 'anna-day', 'flat', 250, 0), ('e-gone', 'anna-day', 'gone', 3, 0), "
        "('e-dead', 'anna-day', 'x', 1, 1)");
    RetainedRecords<EntityBump> applied(production);
    retainEntityBumpsForEntityUUID(production, applied.list(), QStringLiteral("anna-day"));
    // 'e-dead' is left out because its own row is deleted. 'e-gone' stays, since its row is live
    // and only the bump it points to is deleted.
    ASSERT_EQ(applied.size(), 4u);
    sortEntityBumpsByBumpSortOrder(production, applied.list());
    QStringList texts;
    for (const auto& entityBump : applied) {
        texts << entityBump->key() + QLatin1Char('=') + formattedAmount(production, *entityBump) +
                     QLatin1Char('/') + formattedAmountOnly(production, *entityBump);
    }
    // The bump that is gone counts sort order 0 and has no sign.
    EXPECT_EQ(texts,
              QStringList({"e-gone=/3.0", "e-pct=15 %/15", "e-flat=$250.00/$250.00", "e-x=x 2/2"}));
    // As with types, a tie answers 1, even for a record compared with itself.
    EXPECT_EQ(sortByBumpSortOrder(production, *applied[0], *applied[0]), 1);

    EXPECT_TRUE(bumpInUseForBumpUUID(production, QStringLiteral("x")));
    EXPECT_FALSE(bumpInUseForBumpUUID(production, QStringLiteral("nothing")));
    // This check is exact about case, unlike the look-ups by title, and a deleted bump's title is
    // free to use again.
    EXPECT_TRUE(bumpTitleInUse(production, QStringLiteral("Night")));
    EXPECT_FALSE(bumpTitleInUse(production, QStringLiteral("night")));
    EXPECT_FALSE(bumpTitleInUse(production, QStringLiteral("Old")));
    // The 3 of 'x' is the highest live order; the deleted bump's 5 is passed over.
    EXPECT_EQ(maxBumpSortOrder(production), 3);

    EntityBump copy;
    copyFromEntityBump(copy, *applied[1]);
    EXPECT_EQ(copy.key(), applied[1]->key());
    // The copy has the same key as the cached record but must not take its place: it lives on this
    // test's stack, and the cache would be left pointing at a dead object.
    EXPECT_FALSE(production.cache(EntityBump::tableDef()).find(copy.key()).get() == &copy);
}

TEST(PayBumps, MasterBumpsByTitleAndTheSortOrderOfDeletedOnes) {
    MasterFile master;
    MasterData& masterData = master.masterData();
    master.execute(
        "INSERT INTO tblMasterBump (MasterBumpUUID, Title, BumpType, SortOrder, DeletedFlag) "
        "VALUES ('night', 'Night', 1, 1, 0), ('old', 'Old', 1, 4, 1)");
    // For master bumps the deleted row counts, both in this maximum and in the title check below.
    // The production's bumps answer the other way on both.
    EXPECT_EQ(maxMasterBumpSortOrder(masterData), 4);
    EXPECT_TRUE(masterBumpTitleInUse(masterData, QStringLiteral("Old")));
    RetainedRecords<MasterBump> found(masterData);
    retainMasterBumpsForTitle(masterData, found.list(), QStringLiteral("NIGHT"));
    // The finder skips the deleted row although the title check counts it. The look-up adds
    // nothing and leaves 'night' from the call before in the list.
    retainMasterBumpsForTitle(masterData, found.list(), QStringLiteral("old"));
    ASSERT_EQ(found.size(), 1u);

    Bump bump;
    copyFromMasterBump(bump, *found.front());
    // The copy takes over the master bump's key along with its values.
    EXPECT_EQ(bump.key(), QStringLiteral("night"));
    EXPECT_EQ(bump.bumpType(), kBumpMultiplier);
}

// The delete guards fail closed: with the table they count gone, a type or bump counts as in use,
// so the list editors offer no Delete.
TEST(TransportationTypesAndBumps, AnInUseCountThatCannotBeTakenAnswersInUse) {
    const struct {
        const char* removal;
        bool (*inUse)(Production&, const QString&);
    } guards[] = {
        {"ALTER TABLE tblScheduledTransportation RENAME TO tblGone",
         &transportationInUseForOTransportationTypeUUID},
        {"ALTER TABLE tblEntityBump RENAME TO tblGone", &bumpInUseForBumpUUID},
    };
    for (const auto& guard : guards) {
        SCOPED_TRACE(guard.removal);
        // Each guard gets a file of its own, because the rename spoils the file for whatever runs
        // after it.
        ProductionFile file;
        // The key has no rows while the table is there, so the true after the rename can only come
        // from the failed count.
        EXPECT_FALSE(guard.inUse(file.production(), QStringLiteral("nothing")));
        file.execute(guard.removal);
        tarvo::test::LogCapture log;
        EXPECT_TRUE(guard.inUse(file.production(), QStringLiteral("nothing")));
    }
}

}  // namespace
}  // namespace kestrin
