// The breakdown pane's rules over a real production file: the rows and who sees them, departments
// added, copied, removed and dragged, rows removed, and an element row edited.

#include "app/breakdown/strip_breakdown.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_changes.h"
#include "support/announcement_log.h"
#include "support/files/breakdown_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Kind = StripBreakdownRow::Kind;

// Reduces the pane to its sequence of row kinds, so a test can compare order and number of rows in
// one expectation; a missing, extra or swapped row makes it fail.
std::vector<Kind> kinds(const StripBreakdown& breakdown) {
    std::vector<Kind> list;
    for (const auto& row : breakdown.rows()) {
        list.push_back(row.kind);
    }
    return list;
}

// Counts rows of kind Element alone, for tests where headers, departments and labels do not
// matter.
long elementCount(const StripBreakdown& breakdown) {
    const auto list = kinds(breakdown);
    return std::count(list.begin(), list.end(), Kind::Element);
}

// Gives each test a fresh production file with three departments and one strip that has no
// sections yet. The pane is constructed before the constructor body fills the file, so a test must
// call setStrip after its own setup to get rows.
class StripBreakdownTest : public ::testing::Test {
protected:
    StripBreakdownTest() {
        camera = file.addDepartment(QStringLiteral("Camera"), 1);
        props = file.addDepartment(QStringLiteral("Props"), 2);
        wardrobe = file.addDepartment(QStringLiteral("Wardrobe"), 3);
        strip = file.addStrip(QStringLiteral("1"));
    }

    // Reads the sort orders in display order from the department rows. The kind is checked first
    // because stripDepartment is dereferenced, and this helper relies on it for department rows
    // alone.
    QStringList sortOrders() {
        QStringList orders;
        for (const auto& row : breakdown.rows()) {
            if (row.kind == Kind::Department) {
                orders.append(QString::number(row.stripDepartment->sortOrder()));
            }
        }
        return orders;
    }

    // Must stay declared before breakdown: members are initialised in declaration order and
    // destroyed in reverse, so the production outlives the pane that was built from it.
    test::BreakdownTestFile file;
    QString camera;
    QString props;
    QString wardrobe;
    kestrin::StripPtr strip;
    StripBreakdown breakdown{file.production()};
};

TEST_F(StripBreakdownTest, ABareStripShowsOnlyTheCastAndExtrasHeaders) {
    breakdown.setStrip(strip);
    // The two headers stand even when the strip has no characters, extras or departments, which is
    // why later tests find the first department at row 2 when there is no cast.
    ASSERT_EQ(kinds(breakdown), (std::vector<Kind>{Kind::CastHeader, Kind::ExtrasHeader}));
    for (const auto& row : breakdown.rows()) {
        EXPECT_TRUE(row.isGroupRow());
        EXPECT_EQ(row.fixedHeight(), 24);
    }
}

// Builds the same section three times, with two crew rows and one equipment row, and varies the
// department's special type alone. Type 0 shows both labels, type 1 drops the crew label and type
// 2 drops the equipment label, while the crew and equipment rows stay in every case.
TEST_F(StripBreakdownTest, CrewAndEquipmentLabelsAreLeftOutUnderTheirSpecialDepartments) {
    struct Case {
        qint64 specialType;
        std::vector<Kind> rows;
    };
    const Case cases[] = {
        {0,
         {Kind::CastHeader, Kind::ExtrasHeader, Kind::Department, Kind::CrewLabel, Kind::Crew,
          Kind::Crew, Kind::EquipmentLabel, Kind::Equipment}},
        {1,
         {Kind::CastHeader, Kind::ExtrasHeader, Kind::Department, Kind::Crew, Kind::Crew,
          Kind::EquipmentLabel, Kind::Equipment}},
        {2,
         {Kind::CastHeader, Kind::ExtrasHeader, Kind::Department, Kind::CrewLabel, Kind::Crew,
          Kind::Crew, Kind::Equipment}},
    };
    for (const Case& item : cases) {
        const QString department = file.addDepartment(QStringLiteral("Special"), 9);
        file.setSpecialType(department, item.specialType);
        // A new strip per case keeps the sections of earlier cases out of the expected rows.
        const auto own = file.addStrip(QStringLiteral("crew"));
        const QString section = file.addStripDepartment(own->stripUUID(), department);
        file.addCrew(section, QStringLiteral("Grip"), 2);
        file.addCrew(section, QStringLiteral("Driver"), 1);
        file.addEquipment(section, QStringLiteral("Crane"), 1);
        breakdown.setStrip(own);
        EXPECT_EQ(kinds(breakdown), item.rows) << item.specialType;
        // Label rows are looked up with an empty key. For special type 1 there is no crew label,
        // so the result is negative and must not be used as an index.
        const int label = breakdown.rowOf(Kind::CrewLabel, QString());
        if (label >= 0) {
            EXPECT_EQ(breakdown.rows()[size_t(label)].label, "Additional Crew");
        }
    }
}

TEST_F(StripBreakdownTest, WhoSeesWhichElementRows) {
    const QString member = file.addParticipant(QStringLiteral("Kai"), QStringLiteral("Props"));
    // A department's strip owned by someone else lists departments without element rows.
    const auto departmentStrip = file.addStrip(QStringLiteral("prep"), 3, props);
    // The owner is written to the table and then set on the loaded object as well, so both agree
    // whichever of them the pane reads.
    file.file().execute("UPDATE tblStrip SET StripOwnerUUID = ? WHERE StripUUID = ?",
                        {member, departmentStrip->stripUUID()});
    departmentStrip->setStripOwnerUUID(member);
    const QString section = file.addStripDepartment(departmentStrip->stripUUID(), props);
    file.addElementRow(section, file.addElement(QStringLiteral("Sword")));
    file.addCrew(section, QStringLiteral("Grip"), 1);
    breakdown.setStrip(departmentStrip);
    // The Sword row exists in the section but is not listed, while the crew row is: the
    // restriction hides element rows and leaves the rest of the department visible.
    EXPECT_EQ(kinds(breakdown), (std::vector<Kind>{Kind::CastHeader, Kind::ExtrasHeader,
                                                   Kind::Department, Kind::CrewLabel, Kind::Crew}));

    // On a main strip a user sees the rows without department and those of their department.
    const QString mainSection = file.addStripDepartment(strip->stripUUID(), props);
    // Three rows in one section: Axe has no department, Bow belongs to props and Cup to wardrobe.
    file.addElementRow(mainSection, file.addElement(QStringLiteral("Axe")));
    file.addElementRow(mainSection, file.addElement(QStringLiteral("Bow")), QString(), props);
    file.addElementRow(mainSection, file.addElement(QStringLiteral("Cup")), QString(), wardrobe);
    struct Case {
        QString permissionsDepartment;
        int elementRows;
    };
    // A user without a department sees Axe alone, so 1. A props member sees Axe and Bow, so 2. Cup
    // is hidden from both.
    for (const Case& item : {Case{QString(), 1}, Case{props, 2}}) {
        file.signInAsMemberOf(item.permissionsDepartment);
        // The strip is set again after each sign-in, because the rows have to be rebuilt for the
        // new user.
        breakdown.setStrip(strip);
        EXPECT_EQ(elementCount(breakdown), item.elementRows);
    }
}

TEST_F(StripBreakdownTest, AddedDepartmentsFollowTheHighestOrderAndAreAnnounced) {
    // Starting at 4 instead of 1 tells "highest order plus one" apart from plain counting: the
    // three additions must get 5, 6 and 7, not 2, 3 and 4.
    file.addStripDepartmentWithOrder(strip->stripUUID(), camera, 4);
    breakdown.setStrip(strip);
    // The log starts following after setStrip, so announcements made while loading the strip
    // cannot enter the result.
    test::AnnouncementLog log;
    log.follow(file.production().changes<kestrin::StripChanges>(),
               &kestrin::StripChanges::stripChanged, QStringLiteral("stripChanged"));
    log.follow(file.production().changes<kestrin::BreakdownChanges>(),
               &kestrin::BreakdownChanges::stripDepartmentsChanged,
               QStringLiteral("stripDepartmentsChanged"));
    const QString extra = file.addDepartment(QStringLiteral("Sound"), 4);
    ASSERT_TRUE(breakdown.addDepartments({props, wardrobe, extra}));
    QStringList posted;
    // Entries are the signal's name, a space and its argument. The log may hold other entries, so
    // these two signals are picked out and turned into fixed words, which keeps the generated
    // strip id out of the comparison.
    for (const QString& entry : log.order()) {
        if (entry.startsWith(QStringLiteral("stripChanged "))) {
            posted.append(entry.endsWith(strip->stripUUID()) ? "strip" : "other strip");
        } else if (entry.startsWith(QStringLiteral("stripDepartmentsChanged "))) {
            // Nothing after the space means the signal carried an empty argument, so the
            // announcement names no particular strip.
            posted.append(entry == QStringLiteral("stripDepartmentsChanged ")
                              ? "departments"
                              : "departments of a strip");
        }
    }
    EXPECT_EQ(sortOrders(), QStringList({"4", "5", "6", "7"}));
    // The exact list also checks the order and that adding three departments announces each signal
    // once, not once per department.
    EXPECT_EQ(posted, QStringList({"strip", "departments"}));
}

TEST_F(StripBreakdownTest, RemovingACharacterTakesItsElementRowsInOneGroupAndRebuilds) {
    const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
    const QString ben = file.addCharacter(QStringLiteral("2"), QStringLiteral("Ben"));
    file.addStripCharacter(strip->stripUUID(), anna);
    file.addStripCharacter(strip->stripUUID(), ben);
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    file.addElementRow(section, file.addElement(QStringLiteral("Sword")), anna);
    file.addElementRow(section, file.addElement(QStringLiteral("Shield")), ben);
    breakdown.setStrip(strip);
    // Row 0 is the cast header, so row 1 is the first character, here Anna. Her key is taken from
    // that row and looked up again through rowOf.
    const int annaRow = breakdown.rowOf(Kind::Character, breakdown.rows()[1].stripCharacter->key());
    // With false the removal is refused, as Anna still has an element row. The same row index is
    // used again in the next call, so the refusal must leave the rows as they were.
    EXPECT_FALSE(breakdown.removeCharacter(annaRow, false));
    ASSERT_TRUE(breakdown.removeCharacter(annaRow, true));
    // This file was never published, and the removal leaves no delete group in the change log. The
    // published case is covered by the next test.
    EXPECT_EQ(file.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog"), 0);
    // Removed records stay in their tables with DeletedFlag set, so the checks count flagged rows
    // instead of missing ones.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripCharacter WHERE DeletedFlag = 1"), 1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 1 "
                         "AND CharacterUUID = ?",
                         {anna}),
              1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 0"),
              1);
    // The pane was rebuilt: only Ben and his row are left.
    EXPECT_EQ(kinds(breakdown),
              (std::vector<Kind>{Kind::CastHeader, Kind::Character, Kind::ExtrasHeader,
                                 Kind::Department, Kind::Element}));
}

TEST_F(StripBreakdownTest, RemovingACharacterWhenPublishedLogsOneDeleteGroup) {
    const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
    file.addStripCharacter(strip->stripUUID(), anna);
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    file.addElementRow(section, file.addElement(QStringLiteral("Sword")), anna);
    file.addElementRow(section, file.addElement(QStringLiteral("Cape")), anna);
    // Publishing comes after the setup and before the removal, so the removal is the change that
    // gets logged.
    file.publish();
    breakdown.setStrip(strip);
    ASSERT_TRUE(breakdown.removeCharacter(1, true));
    // Three deletions are logged: Anna's place on the strip and her two element rows, Sword and
    // Cape.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 3);
    // The three entries share one DeleteGroupUUID, which ties them together as a single removal.
    EXPECT_EQ(file.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                         "ChangeType = 'D'"),
              1);
}

// The rows are cast header 0, extras header 1, Camera 2, Props 3, Sword 4 and Wardrobe 5. The sort
// orders 3, 7 and 9 have gaps on purpose, so that renumbering shows.
TEST_F(StripBreakdownTest, DraggedDepartmentsAreRenumberedAndBadDropsRefused) {
    file.addStripDepartmentWithOrder(strip->stripUUID(), camera, 3);
    const QString propsSection = file.addStripDepartmentWithOrder(strip->stripUUID(), props, 7);
    file.addStripDepartmentWithOrder(strip->stripUUID(), wardrobe, 9);
    file.addElementRow(propsSection, file.addElement(QStringLiteral("Sword")));
    breakdown.setStrip(strip);
    const int first = breakdown.rowOf(Kind::Department, QString());
    ASSERT_EQ(first, -1);  // rows are found by their key
    const int cameraRow = 2;
    ASSERT_EQ(breakdown.rows()[size_t(cameraRow)].kind, Kind::Department);
    // One past the last row, here 6, is the drop position below everything.
    const int end = static_cast<int>(breakdown.rows().size());
    EXPECT_TRUE(breakdown.acceptsDrop(end, true, false));
    EXPECT_FALSE(breakdown.acceptsDrop(end, false, false));           // another table
    EXPECT_FALSE(breakdown.acceptsDrop(cameraRow, true, true));       // onto a row
    EXPECT_FALSE(breakdown.acceptsDrop(cameraRow + 2, true, false));  // above an element row
    // An element row cannot be dragged as a department, so it yields an empty text.
    EXPECT_EQ(breakdown.dragText(cameraRow + 2), QString());
    // Two refusals, both reported as -1: the right prefix with an unknown key, then a real
    // department key under the wrong prefix.
    EXPECT_EQ(breakdown.dropDepartments({QStringLiteral("StripDepartment:nothing")}, end), -1);
    EXPECT_EQ(breakdown.dropDepartments(
                  {QStringLiteral("StripShot:") + breakdown.rows()[size_t(cameraRow)].key()}, end),
              -1);

    const QString text = breakdown.dragText(cameraRow);
    EXPECT_TRUE(text.startsWith(QStringLiteral("StripDepartment:")));
    // The text from dragText is passed back unchanged, and the result is the row at which the
    // moved department now stands.
    const int moved = breakdown.dropDepartments({text}, end);
    ASSERT_GE(moved, 0);
    EXPECT_EQ(breakdown.rows()[size_t(moved)].stripDepartment->departmentUUID(), camera);
    // The orders 3, 7, 9 become 1, 2, 3 in display order. Camera, first before the drop, must now
    // hold 3, which the query below confirms in the table.
    EXPECT_EQ(sortOrders(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(
        file.count("SELECT SortOrder FROM tblStripDepartment WHERE DepartmentUUID = ?", {camera}),
        3);
}

// A copy is the user's and keeps its source row's department: the shared Sword stays shared, the
// props department's own Shield stays the department's.
TEST_F(StripBreakdownTest, CopyingJoinsSectionsOfOneDepartmentAndKeepsEachRowsDepartment) {
    // The source strip has props twice and camera once. Sword stands in both props sections, and
    // the camera section holds crew but no elements.
    const auto source = file.addStrip(QStringLiteral("2"));
    const QString first = file.addStripDepartmentWithOrder(source->stripUUID(), props, 1);
    const QString second = file.addStripDepartmentWithOrder(source->stripUUID(), props, 2);
    const QString crewOnly = file.addStripDepartmentWithOrder(source->stripUUID(), camera, 3);
    file.addCrew(crewOnly, QStringLiteral("Grip"), 1);
    const QString sword = file.addElement(QStringLiteral("Sword"));
    file.addElementRow(first, sword);
    file.addElementRow(second, sword);
    const QString shield = file.addElement(QStringLiteral("Shield"));
    file.addElementRow(second, shield, QString(), props);
    file.addElementRow(second, file.addElement(QStringLiteral("Cape")), QString(), wardrobe);

    const QString member = file.signInAsMemberOf(props);
    // Ownership of the target strip is what gives the signed-in member the right to copy into it.
    strip->setStripOwnerUUID(member);
    breakdown.setStrip(strip);
    ASSERT_TRUE(breakdown.copyFromStrip(source->stripUUID()));
    // One section results from three: the two props sections are joined, and the camera section,
    // with no element to copy, creates none.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = ?",
                         {strip->stripUUID()}),
              1);
    // Sword once, Shield (the user's department); not Cape, which the user may not see.
    const char* copies =
        "SELECT COUNT(*) FROM tblStripDepartmentElement e JOIN tblStripDepartment d USING "
        "(StripDepartmentUUID) WHERE d.StripUUID = ? AND e.ElementUUID = ? AND "
        "IFNULL(e.DepartmentUUID, '') = IFNULL(?, '') AND e.StripDepartmentElementOwnerUUID = ?";
    // IFNULL treats NULL and an empty string alike, so an empty department argument matches rows
    // stored without a department. The last argument checks that the copy belongs to the member.
    EXPECT_EQ(file.count(copies, {strip->stripUUID(), sword, QString(), member}), 1);
    EXPECT_EQ(file.count(copies, {strip->stripUUID(), shield, props, member}), 1);
    EXPECT_EQ(elementCount(breakdown), 2);

    // Without the right nothing is written.
    strip->setStripOwnerUUID(QStringLiteral("someone else"));
    EXPECT_FALSE(breakdown.copyFromStrip(source->stripUUID()));
    // Six rows are the four of the source, Sword twice, Shield and Cape, plus the two copies from
    // the first call. The refused second call added none.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement"), 6);
}

TEST_F(StripBreakdownTest, RemovingTheLastCrewTakesItsLabelToo) {
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    file.addCrew(section, QStringLiteral("Grip"), 1);
    file.addCrew(section, QStringLiteral("Driver"), 1);
    breakdown.setStrip(strip);
    // Row 4 is the first crew row, after two headers, the department and the crew label. Once it
    // is gone the second crew row moves up to 4, so the same index is used again.
    ASSERT_TRUE(breakdown.removeCrewOrEquipment(4));
    EXPECT_EQ(kinds(breakdown), (std::vector<Kind>{Kind::CastHeader, Kind::ExtrasHeader,
                                                   Kind::Department, Kind::CrewLabel, Kind::Crew}));
    ASSERT_TRUE(breakdown.removeCrewOrEquipment(4));
    EXPECT_EQ(kinds(breakdown),
              (std::vector<Kind>{Kind::CastHeader, Kind::ExtrasHeader, Kind::Department}));
    file.signInAsMemberOf(props);
    file.addCrew(section, QStringLiteral("Loader"), 1);
    // The crew was added through the file, not the pane, so the rows must be refreshed first.
    // Otherwise row 4 would not exist and the refusal would say nothing about rights.
    breakdown.refreshDepartmentElements();
    EXPECT_FALSE(breakdown.removeCrewOrEquipment(4));  // neither file nor schedule owner
}

TEST_F(StripBreakdownTest, AnElementEditStoresTheCharacterAndGuardsTheElement) {
    const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    const QString sword = file.addElement(QStringLiteral("Sword"), QString(), QStringLiteral("x"));
    file.addElementRow(section, sword, anna);
    breakdown.setStrip(strip);
    // Row 3 follows the two headers and the department row; the assertion guards the fixed index.
    const int row = 3;
    ASSERT_EQ(breakdown.rows()[size_t(row)].kind, Kind::Element);
    EXPECT_TRUE(breakdown.mayEditElementRow(row));
    // The second argument decides whether the shared element itself may change. With false, the
    // new title "Sabre" is ignored, while the notes and the character are stored on the strip's
    // own row.
    ASSERT_TRUE(breakdown.saveElementEdit(row, false, QStringLiteral("Sabre"), QString(),
                                          QStringLiteral("sharp"), anna));
    EXPECT_EQ(file.file().queryText("SELECT Title FROM tblElement WHERE ElementUUID = ?", {sword}),
              "Sword");
    // The table holds a single row, so no condition is needed. Joining with || gives NULL if
    // either part is NULL, so the one comparison proves both values are set.
    EXPECT_EQ(file.file().queryText(
                  "SELECT Notes || '/' || CharacterUUID FROM tblStripDepartmentElement"),
              "sharp/" + anna);
    // With true the title reaches the element, and an empty character clears the link to Anna.
    ASSERT_TRUE(breakdown.saveElementEdit(row, true, QStringLiteral("Sabre"), QString(),
                                          QStringLiteral("sharp"), QString()));
    EXPECT_EQ(file.file().queryText("SELECT Title FROM tblElement WHERE ElementUUID = ?", {sword}),
              "Sabre");
    // A null QString also equals "", so this holds whether the cleared character is read back as
    // null or as empty text.
    EXPECT_EQ(file.file().queryText("SELECT CharacterUUID FROM tblStripDepartmentElement"), "");
}

}  // namespace
}  // namespace tarvo
