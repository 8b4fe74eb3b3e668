// Tests of a production's set-up for use on real files: every setting key with its default, the
// built-in records made only when missing (fixed-key rows revived, not inserted twice), the kept
// lists in the caches, and a second set-up that changes nothing.

#include "kestrin/schema/production_setup.h"
#include "kestrin/core/production.h"
#include "kestrin/scenes/scene_repository.h"

#include <gtest/gtest.h>

#include "kestrin/catalogue_tables.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_element.h"
#include "kestrin/schema/production_setup_lookups.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/catalogue_files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTextStream>

using namespace kestrin;
using tarvo::test::queryColumn;
using tarvo::test::queryValue;

namespace {

// Each test gets a real file with one production row and one SQLite handle. Opening "again" means
// making another Production over that same handle, so every one of them sees the rows written
// before.
class ProductionSetupTest : public ::testing::Test {
protected:
    // Creates the tables and the production row but runs no set-up, so a test can first write the
    // rows it wants set-up to find.
    void SetUp() override {
        m_database = tarvo::test::openDatabase(m_folder.filePath("production.db"));
        ASSERT_NE(m_database, nullptr);
        tarvo::test::createTables(m_database, DatabaseKind::Production);
        auto production = Production::placeholderWithDatabase(m_database);
        production->setTitle(QStringLiteral("Test"));
        // With true the insert makes the key, so productionUUID() is read only afterwards. The
        // object itself is dropped at the end of SetUp; later productions are loaded from the row.
        EXPECT_TRUE(production->insertIntoDatabase(m_database, true));
        m_productionUUID = production->productionUUID();
    }
    // The productions go first because they work on this handle. sqlite3_close refuses to close a
    // connection that still has unfinalised statements.
    void TearDown() override {
        m_productions.clear();
        sqlite3_close(m_database);
    }

    // Loads the production from the file and, unless it is only being looked at, runs set-up on
    // it. Earlier productions stay alive, and the returned reference stays valid until TearDown:
    // the vector may move its pointers as it grows, but not the objects they own.
    Production& open(bool justLooking = false) {
        m_productions.push_back(Production::openWithDatabase(m_database));
        if (!justLooking) {
            setupProductionForUse(*m_productions.back());
        }
        return *m_productions.back();
    }
    // A production that has not been set up, for writing the rows a test starts from.
    Production& placeholder() {
        m_productions.push_back(Production::openWithDatabase(m_database));
        return *m_productions.back();
    }
    // A query without a result also counts as 0, since an empty QVariant converts to 0.
    qint64 count(const QString& sql, const QVariantList& values = {}) {
        return queryValue(m_database, sql, values).toLongLong();
    }
    // The content of the production tables as one text. Comparing two of them shows whether
    // anything was written in between, without naming the tables one by one.
    QString snapshot() { return tarvo::test::snapshot(m_database, DatabaseKind::Production); }

    // Lets the caller fill a new record and then inserts it. A key is asked for only if the caller
    // left it empty, so a test can also choose a key itself. The record is returned even if the
    // insert failed, but the test is then marked as failed.
    template <class R>
    std::shared_ptr<R> insert(Production& production, const std::function<void(R&)>& fill) {
        auto record = std::make_shared<R>();
        fill(*record);
        EXPECT_TRUE(record->insertIntoDatabase(production, record->key().isEmpty()));
        return record;
    }

    // Reads one property of each cached record in the cache's own order, so a test can check the
    // sorting as well as the content. The cast holds because the cache is picked by R's own table.
    // decay_t turns a getter's const reference into a plain value, which the vector can store.
    template <class R, class Value>
    std::vector<std::decay_t<Value>> cached(Production& production, Value (R::*property)() const) {
        std::vector<std::decay_t<Value>> values;
        for (const RecordPtr& record : production.cache(R::tableDef()).records()) {
            values.push_back((static_cast<const R&>(*record).*property)());
        }
        return values;
    }

    tarvo::test::TempFolder m_folder;
    sqlite3* m_database = nullptr;
    QString m_productionUUID;
    std::vector<std::unique_ptr<Production>> m_productions;
};

// One line of the expected settings. Keys marked "*" are checked for being there, but their value
// is not compared in the loop.
struct ExpectedKey {
    QString key;
    QString defaultValue;  // "*" for a value that set-up works out
};

// Reads the tab-separated list of keys and defaults. It uses EXPECT because ASSERT can only leave
// a function that returns void. If the file can't be opened, the list comes back empty and the
// caller's size check stops the test.
std::vector<ExpectedKey> expectedKeys() {
    QFile file(QStringLiteral(TARVO_TEST_DATA_DIR "/settings/production_setting_keys.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<ExpectedKey> keys;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        // value() gives an empty string for a field that isn't there. A line "SomeKey<tab>A4"
        // expects A4, while a line with "SomeKey" alone expects an empty default.
        const QStringList fields = line.split(u'\t');
        keys.push_back({fields.value(0), fields.value(1)});
    }
    return keys;
}

// Soft-deleted rows are left out, so a key can have an old deleted row and still count as 1.
const QString kLiveSettingCount =
    QStringLiteral("SELECT COUNT(*) FROM tblSetting WHERE SettingKey=? AND DeletedFlag=0");
const QString kLiveGroupKeyForTitle = QStringLiteral(
    "SELECT DepartmentGroupUUID FROM tblDepartmentGroup WHERE Title=? AND DeletedFlag=0");

}  // namespace

TEST_F(ProductionSetupTest, NewProductionHasEveryKeyWithItsDefault) {
    Production& production = open();
    const std::vector<ExpectedKey> keys = expectedKeys();
    // Stops the test here if the list is short. With an empty list the loop below would check
    // nothing and pass.
    ASSERT_EQ(keys.size(), 125u);
    // The list in the code must be as long as the one in the data file. The loop finds a key the
    // code lacks; this count finds one the code has in addition.
    EXPECT_EQ(allProductionSettingKeys().size(), 125);
    for (const ExpectedKey& expected : keys) {
        SCOPED_TRACE(expected.key.toStdString());
        // A missing key gives 0 and a doubled one 2, and both fail.
        EXPECT_EQ(count(kLiveSettingCount, {expected.key}), 1);
        EXPECT_TRUE(allProductionSettingKeys().contains(expected.key));
        if (expected.defaultValue != QLatin1String("*")) {
            EXPECT_EQ(settingValueForKey(production, expected.key), expected.defaultValue);
        }
    }
    // Counts deleted rows too. With one live row for each expected key, a total of 125 leaves no
    // room for a setting outside the list.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting")), 125);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting WHERE ProductionUUID=?"),
                    {m_productionUUID}),
              125);

    // The constant's name and its stored text differ; the text is what counts.
    EXPECT_EQ(QString::fromLatin1(KQLastStripsSearchToDoCriteria),
              QStringLiteral("kqLastScriptsSearchToDoCriteria"));
    EXPECT_EQ(QString::fromLatin1(TRDefaultStripBoardHoursPerDay),
              QStringLiteral("tarvDefaultStripBoardHoursPerDay"));

    // The group settings point at the groups made for them; no production phase gives "".
    const std::pair<const char*, const char*> groups[] = {
        {TRTravelStripType, "Travel"},
        {TRFittingStripType, "Fitting"},
        {TRDefaultDepartmentGroup, "To Shoot"},
        {TRDefaultNonSceneDepartmentGroup, "Meeting"}};
    // The group's key is made anew in each file, so it can't be written into the expected list. It
    // is looked up by title instead, and there must be exactly one such group before the setting
    // is compared with it.
    for (const auto& [key, title] : groups) {
        const QStringList groupKeys = queryColumn(m_database, kLiveGroupKeyForTitle, {title});
        ASSERT_EQ(groupKeys.size(), 1) << title;
        EXPECT_EQ(settingValueForKey(production, key), groupKeys.front());
    }
    EXPECT_EQ(settingValueForKey(production, KQLastProductionPhaseViewed), QString());
    EXPECT_EQ(settingValueForKey(production, KQLastProductionPhaseStripsViewed), QString());
}

TEST_F(ProductionSetupTest, NewProductionGetsTheBuiltInRecords) {
    open();
    // These keys are part of the expectation because they are fixed and the same in every file. A
    // text that ends in a colon, as for "Scripted Characters", means an empty suffix.
    EXPECT_EQ(
        queryColumn(m_database, QStringLiteral("SELECT CharacterTypeUUID || ':' || Title || ':' || "
                                               "FirstNumber || ':' || Suffix FROM tblCharacterType "
                                               "WHERE DeletedFlag=0 ORDER BY SortOrder")),
        QStringList({"0426f055-4d76-40fc-8810-a4bea2d54fb1:Scripted Characters:1:",
                     "c1705a7f-8fd6-49f1-89a2-e209d38e234f:Stunts:100:X",
                     "93965d53-d0f9-49a8-a9a2-63fb059afb72:Kids:1:K",
                     "014f3b06-784d-435c-83d2-585f68f67782:Minor:1:M",
                     "691ac2dc-c21a-41ba-a328-e41ef1360834:Double:1:D",
                     "937abfd6-4fa4-4411-bd0c-7028ea096f92:Photo Double:1:PD"}));
    EXPECT_EQ(
        queryColumn(m_database, QStringLiteral("SELECT Title FROM tblCostType ORDER BY SortOrder")),
        QStringList(
            {"Each", "Daily Rental", "Weekly Rental", "Monthly Rental", "Flat Rate Rental"}));
    EXPECT_EQ(
        queryColumn(m_database,
                    QStringLiteral("SELECT Title FROM tblDispositionType ORDER BY SortOrder")),
        QStringList({"Sold", "Returned", "Given to Actor"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDefaultAttachment WHERE "
                                   "AttachmentType=1 AND ProductionUUID=?"),
                    {m_productionUUID}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDefaultNote WHERE NoteType=1")), 1);
    // Ordered by rowid, the order in which set-up inserted the elements.
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT ElementType || ':' || LeftIndent || "
                                                     "':' || Alignment FROM tblScriptElement "
                                                     "ORDER BY rowid")),
              QStringList({"Scene Heading:1.5:Left", "Action:1.5:Left", "Character:3.5:Left",
                           "Dialogue:2.5:Left", "Transition:5.5:Right", "New Act:1.0:Center",
                           "End of Act:1.0:Center", "Teaser:1.0:Center"}));
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT Title || ':' || SortOrder || ':' || "
                                                     "SpecialDepartmentType FROM tblDepartment "
                                                     "ORDER BY rowid")),
              QStringList({"Non-Departmental Additional Crew:1:1",
                           "Non-Departmental Special Equipment:2:2"}));
    // Nine links lead to the first built-in department, each at place 50. The second department's
    // links use place 51, so it comes after the first.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDepartmentGroupDepartment WHERE "
                                   "DepartmentUUID='fa94e722-0001-4543-9fbb-fc25f070516d' AND "
                                   "SortOrder=50")),
              9);
    // Picks out one link by department, group and its own key. It shows that link keys are fixed
    // too, which set-up needs in order to find and revive a deleted link.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDepartmentGroupDepartment WHERE "
                                   "DepartmentUUID='fa94e722-0002-4543-9fbb-fc25f070516d' AND "
                                   "SortOrder=51 AND DepartmentGroupUUID="
                                   "'c612a2ea-829c-4cbc-b7a6-d1890db8f765' AND "
                                   "DepartmentGroupDepartmentUUID="
                                   "'8a7affe9-9636-4d88-ae05-41d518c349cc'")),
              1);
}

// Opening a file again, and running set-up again on the same open production, write nothing:
// not a row, not a change-log entry of a published production.
TEST_F(ProductionSetupTest, SetupTwiceChangesNothing) {
    Production& first = open();
    // Publishing is what makes changes go to the log. A later set-up that writes something would
    // then show up twice, in the snapshot and in the number of log rows.
    first.setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(first.save());
    // Taken after save(), so the new publishing date is already part of the state to compare with.
    const QString afterFirst = snapshot();
    const qint64 logRows = count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog"));

    Production& second = open();
    ASSERT_TRUE(second.isPublished());
    EXPECT_EQ(snapshot(), afterFirst);
    // The run inside open() began with fresh caches; this one begins with filled ones. Both must
    // find everything in place and write nothing.
    setupProductionForUse(second);
    EXPECT_EQ(snapshot(), afterFirst);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog")), logRows);
    // Still the eight built-in elements. If the second run had appended them again, there would be
    // 16.
    EXPECT_EQ(second.cache(tables::tblScriptElement).size(), 8);
}

TEST_F(ProductionSetupTest, PublishedProductionLogsEverySetupInsert) {
    // The date is saved through a production without set-up, so the one opened next is already
    // published when its set-up makes the first insert.
    Production& production = placeholder();
    production.setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(production.save());
    open();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType='I' "
                                   "AND TableName='tblSetting'")),
              125);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType='I' "
                                   "AND TableName='tblCharacterType'")),
              6);
}

TEST_F(ProductionSetupTest, LookOnlyOpenSetsNothingUp) {
    const QString before = snapshot();
    Production& production = open(true);
    EXPECT_EQ(snapshot(), before);
    // Without set-up there is no row for the key, and the lookup gives an empty text rather than
    // the default LETTER.
    EXPECT_EQ(settingValueForKey(production, TRPaperSize), QString(""));
    EXPECT_TRUE(production.cache(tables::tblScriptElement).isEmpty());
}

// The four rows written first show two different rules. Character types are made only if there are
// none at all, while settings, groups and script elements are completed one by one.
TEST_F(ProductionSetupTest, ExistingRecordsAreUsedAndNotDuplicated) {
    Production& before = placeholder();
    const auto travel = insert<DepartmentGroup>(before, [&](DepartmentGroup& group) {
        group.setProductionUUID(m_productionUUID);
        group.setTitle(QStringLiteral("Travel"));
    });
    insert<CharacterType>(before, [](CharacterType& type) {
        type.setTitle(QStringLiteral("Leads"));
        type.setSortOrder(1);
    });
    // An element that set-up would also make, but with an indent of 2.0 where the built-in one has
    // 1.5.
    insert<ScriptElement>(before, [](ScriptElement& element) {
        element.setElementType(QStringLiteral("Action"));
        element.setLeftIndent(2.0f);
    });
    insert<Setting>(before, [&](Setting& setting) {
        setting.setSettingKey(TRPaperSize);
        setting.setSettingValue(QStringLiteral("A4"));
    });

    Production& production = open();
    // Set-up takes over the group already titled "Travel", and the setting gets that group's key
    // instead of the key of a new one.
    EXPECT_EQ(settingValueForKey(production, TRTravelStripType), travel->departmentGroupUUID());
    EXPECT_EQ(count(kLiveSettingCount, {QString(TRPaperSize)}), 1);
    EXPECT_EQ(settingValueForKey(production, TRPaperSize), QStringLiteral("A4"));
    // One type of the production's own is enough to keep all six built-in ones out.
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT Title FROM tblCharacterType")),
              QStringList({"Leads"}));

    // The missing elements are appended to the kept list after the existing one, one use each.
    const auto types = cached(production, &ScriptElement::elementType);
    // One existing element and the seven missing ones make 8. "Action" stands first because it was
    // there before, although it is second in the built-in order.
    ASSERT_EQ(types.size(), 8u);
    EXPECT_EQ(types.front(), QStringLiteral("Action"));
    EXPECT_EQ(types.back(), QStringLiteral("Teaser"));
    EXPECT_EQ(std::count(types.begin(), types.end(), QStringLiteral("Action")), 1);
    for (const RecordPtr& record : production.cache(tables::tblScriptElement).records()) {
        EXPECT_EQ(record->userCount(), 1);
    }
}

// A setting key whose row was soft-deleted gets a new row with its default. Built-in rows with
// fixed keys are revived in place: inserting them again would fail on the primary key at every
// open and leave the production without them.
TEST_F(ProductionSetupTest, SoftDeletedRowsComeBack) {
    open();
    // The value is changed along with the flag. If set-up revived this row instead of adding a new
    // one, the paper size would come back as A4, not LETTER.
    executeStatement(m_database,
                     "UPDATE tblSetting SET DeletedFlag=1, SettingValue='A4' WHERE "
                     "SettingKey='tarvoPaperSize'");
    executeStatement(m_database, "UPDATE tblCharacterType SET DeletedFlag=1");
    // The title is changed as well, so bringing the row back must also restore its built-in title,
    // not just clear the flag.
    executeStatement(m_database,
                     "UPDATE tblDepartment SET DeletedFlag=1, Title='Gone' WHERE "
                     "DepartmentUUID='fa94e722-0002-4543-9fbb-fc25f070516d'");
    executeStatement(m_database, "UPDATE tblDepartmentGroupDepartment SET DeletedFlag=1");

    // Starts before the file is opened again, so that a failed insert during set-up is caught in
    // the log.
    tarvo::test::LogCapture errors;
    Production& production = open();
    EXPECT_EQ(errors.count(QStringLiteral("tarvo.kestrin.database:")), 0)
        << errors.lines().join(u'\n').toStdString();

    EXPECT_EQ(settingValueForKey(production, TRPaperSize), QStringLiteral("LETTER"));
    // The deleted row with A4 stays beside the new live one, which makes two.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting WHERE SettingKey=?"),
                    {QString(TRPaperSize)}),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblCharacterType WHERE DeletedFlag=0")),
              6);
    // Six live rows out of six in total: the old rows were revived and none was added.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblCharacterType")), 6);
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT Title || ':' || DeletedFlag FROM "
                                                     "tblDepartment ORDER BY rowid")),
              QStringList(
                  {"Non-Departmental Additional Crew:0", "Non-Departmental Special Equipment:0"}));
    // Only the revived department's links come back; the other department was live.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDepartmentGroupDepartment WHERE "
                                   "DeletedFlag=0")),
              9);
    // All 18 links still exist, nine for each department. Nine are live again, and the other nine
    // stay deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDepartmentGroupDepartment")), 18);
}

TEST_F(ProductionSetupTest, KeptListsAreSortedAndHeldOnce) {
    Production& before = placeholder();
    // The places run against the order of insertion: EXT goes in first but belongs second. A list
    // that is merely in insertion order fails below.
    for (const auto& [title, order] : {std::pair{"EXT", 2}, {"INT", 1}, {"INT/EXT", 3}}) {
        insert<IntExt>(before, [&](IntExt& record) {
            record.setTitle(title);
            record.setSortOrder(order);
        });
    }
    for (const char* title : {"street", "Attic", "basement"}) {
        insert<SceneLocation>(before, [&](SceneLocation& record) { record.setTitle(title); });
    }
    for (const char* number : {"10", "9", "2B", "Pilot"}) {
        insert<Episode>(before, [&](Episode& record) { record.setEpisodeNumber(number); });
    }
    QString productionPhase;
    // Only "Shoot" is marked as the production phase, and it is neither the first by place nor the
    // last. Its key is kept for the two settings checked later.
    for (const auto& [title, order, flag] :
         {std::tuple{"Shoot", 2, 1}, {"Prep", 1, 0}, {"Wrap", 3, 0}}) {
        const auto phase = insert<Phase>(before, [&](Phase& record) {
            record.setTitle(title);
            record.setSortOrder(order);
            record.setProductionPhaseFlag(flag);
        });
        if (flag == 1) {
            productionPhase = phase->phaseUUID();
        }
    }
    // Sorted by place, the current scenes give ACT ONE, an empty act, ACT TWO and ACT ONE again.
    // The empty one and the repeat drop out, which leaves two acts. "OLD ACT" would come first
    // with place 0, but its scene is not the current version.
    for (const auto& [act, order, current] : {std::tuple{"ACT TWO", 3, 1},
                                              {"ACT ONE", 1, 1},
                                              {"", 2, 1},
                                              {"ACT ONE", 4, 1},
                                              {"OLD ACT", 0, 0}}) {
        insert<Scene>(before, [&](Scene& record) {
            record.setAct(act);
            record.setSortOrder(order);
            record.setCurrentVersionFlag(current);
        });
    }

    Production& production = open();
    EXPECT_EQ(cached(production, &IntExt::title), (std::vector<QString>{"INT", "EXT", "INT/EXT"}));
    EXPECT_EQ(cached(production, &SceneLocation::title),
              (std::vector<QString>{"Attic", "basement", "street"}));
    // Episode numbers sort by their value: "2B" counts as 2 and comes before 9 and 10, and
    // "Pilot", without a number, comes first. Sorted as plain text, "10" would stand at the front.
    EXPECT_EQ(cached(production, &Episode::episodeNumber),
              (std::vector<QString>{"Pilot", "2B", "9", "10"}));
    EXPECT_EQ(cached(production, &Phase::title), (std::vector<QString>{"Prep", "Shoot", "Wrap"}));
    // The production keeps the current scenes' acts, and keeps them when its caches are emptied.
    EXPECT_EQ(production.acts(), QStringList({"ACT ONE", "ACT TWO"}));
    // A production opened without set-up has no acts although the scenes are in the file, so it is
    // set-up that collects them.
    EXPECT_TRUE(placeholder().acts().isEmpty());
    // Both settings take the phase with the flag, "Shoot", and not "Prep", which stands first in
    // the list.
    EXPECT_EQ(settingValueForKey(production, KQLastProductionPhaseViewed), productionPhase);
    EXPECT_EQ(settingValueForKey(production, KQLastProductionPhaseStripsViewed), productionPhase);
    for (const TableDef* table :
         {&tables::tblIntExt, &tables::tblSceneLocation, &tables::tblEpisode, &tables::tblPhase}) {
        for (const RecordPtr& record : production.cache(*table).records()) {
            EXPECT_EQ(record->userCount(), 1) << table->name;
        }
    }
    // Scenes were only looked at: none stays cached.
    EXPECT_TRUE(production.cache(tables::tblScene).isEmpty());
    // Comes last because it empties the caches that the checks above read. The acts are held
    // outside those caches and must survive.
    production.removeAllObjects();
    EXPECT_TRUE(production.cache(tables::tblIntExt).isEmpty());
    EXPECT_EQ(production.acts(), QStringList({"ACT ONE", "ACT TWO"}));
}

TEST_F(ProductionSetupTest, ScriptPageLayoutFactorFollowsTheSetting) {
    Production& production = open();
    // The layout text has to match exactly: "TIGHT" gives 0.85, but "tight" falls back to 1.0, as
    // does an empty setting.
    const std::pair<const char*, float> cases[] = {
        {"NORMAL", 1.0f}, {"TIGHT", 0.85f}, {"VERY TIGHT", 0.71f}, {"tight", 1.0f}, {"", 1.0f}};
    for (const auto& [layout, factor] : cases) {
        // The value goes before the key here, while settingValueForKey takes the key right after
        // the production.
        setSettingValueForKey(production, layout, TRScriptLayout);
        EXPECT_FLOAT_EQ(scriptPageLayoutFactor(production), factor) << layout;
    }
}

// A column name is checked against the record class before it reaches SQL.
TEST_F(ProductionSetupTest, LookupsRefuseUnknownColumns) {
    Production& production = open();
    const QString travel = settingValueForKey(production, TRTravelStripType);
    // First the good case: a real column finds the one "Travel" group. Without it, a lookup that
    // always came back empty would pass the loop below.
    EXPECT_EQ(setup_lookups::liveKeysWhere(production, tables::tblDepartmentGroup, "Title",
                                           QStringLiteral("Travel")),
              QStringList({travel}));
    // A refused name gives an empty list. "title" is refused for its case alone, though SQLite
    // itself would accept it for Title, so names must be spelled as in the table's definition.
    for (const char* column : {"Title=Title OR 1=1 --", "NoSuchColumn", "", "title"}) {
        EXPECT_TRUE(setup_lookups::liveKeysWhere(production, tables::tblDepartmentGroup, column,
                                                 QStringLiteral("Travel"))
                        .isEmpty())
            << column;
    }
}

// A read-only file gets nothing written and no error logged; the views still get the built-in
// script elements in the kept list.
TEST_F(ProductionSetupTest, ReadOnlyFileWritesNothing) {
    const QString before = snapshot();
    sqlite3* readOnly = nullptr;
    // A second connection to the same file, opened for reading only, while m_database stays open.
    // SQLite expects the path in UTF-8.
    ASSERT_EQ(sqlite3_open_v2(m_folder.filePath("production.db").toUtf8().constData(), &readOnly,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    {
        tarvo::test::LogCapture errors;
        // Kept in a local variable and not in m_productions, so that it is gone at the end of the
        // block, before its handle is closed. TearDown would release it too late.
        auto production = Production::openWithDatabase(readOnly);
        setupProductionForUse(*production);
        EXPECT_EQ(errors.count(QStringLiteral("tarvo.kestrin.database:")), 0)
            << errors.lines().join(u'\n').toStdString();
        // The default could not be stored, so the setting reads as empty, as in a production that
        // was only looked at.
        EXPECT_EQ(settingValueForKey(*production, TRPaperSize), QString(""));
        // The eight elements exist in the cache alone; the snapshot below shows that none of them
        // reached the file.
        EXPECT_EQ(production->cache(tables::tblScriptElement).size(), 8);
    }
    sqlite3_close(readOnly);
    // Read through the writable connection, which would see any change made to the file by the
    // other one.
    EXPECT_EQ(snapshot(), before);
}
