// The phase, scheduled date and title order read once per strip gives the answers of the order
// that reads per comparison: scheduled strips on one day and on two, unscheduled strips by their
// first scenes, plain-number and lettered titles, a strip without scenes; and strip departments
// follow their strips, a section whose strip has no key first. An element's strip departments
// read with their strips' values in one query: each live section holding a live booking once (a
// section booking the element twice too, with the notes of its row stored last), ordered by
// department, with the values the strip's record holds, one values object per strip for all its
// sections, and no strip for a section whose strip is gone.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "breakdown_fixture.h"
#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/strips/strip_ordering.h"

#include <gtest/gtest.h>
#include <QList>
#include <algorithm>
#include <array>
#include <utility>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripScheduleKeysTest, KeysAnswerAsTheOrderThatReadsPerComparison) {
    BreakdownFixture f;
    Production& production = f.production();
    RecordList<Strip> strips;
    for (const char* title : {"10", "9", "2A", "b", "B", "30", "4", "12"}) {
        strips.push_back(f.addStrip(QString::fromLatin1(title)));
    }
    f.linkScene(strips[0]->key(), f.addScene(QStringLiteral("5"), 5), 1);
    f.linkScene(strips[1]->key(), f.addScene(QStringLiteral("2"), 2), 1);
    f.linkScene(strips[2]->key(), f.addScene(QStringLiteral("8"), 8), 1);
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    f.place(strips[5]->key(), day2, 1);
    f.place(strips[6]->key(), day1, 2);
    f.place(strips[7]->key(), day1, 1);

    const auto keys = stripScheduleKeys(production, strips);
    for (const auto& first : strips) {
        for (const auto& second : strips) {
            EXPECT_EQ(compareStripScheduleKeys(keys[first->key()], keys[second->key()]),
                      sortByPhaseScheduledDateTitle(production, *first, *second))
                << first->title().toStdString() << " " << second->title().toStdString();
        }
    }
    RecordList<Strip> expected = strips;
    mergeSort(expected, [&](const StripPtr& a, const StripPtr& b) {
        return sortByPhaseScheduledDateTitle(production, *a, *b) < 0;
    });
    sortStripsByPhaseScheduledDateTitle(production, strips);
    EXPECT_EQ(keysOf(strips), keysOf(expected));

    RecordList<StripDepartment> sections;
    for (const QString& stripUUID : {strips[2]->key(), QStringLiteral("gone"), strips[0]->key()}) {
        auto section = std::make_shared<StripDepartment>();
        section->setStripUUID(stripUUID);
        sections.push_back(section);
    }
    sortStripDepartmentsByStripPhaseScheduledDateTitle(sections, keys);
    EXPECT_EQ(sections[0]->stripUUID(), QStringLiteral("gone"));
    EXPECT_EQ(sections[1]->stripUUID(), strips[0]->key());
    EXPECT_EQ(sections[2]->stripUUID(), strips[2]->key());
}

TEST(ElementStripDepartmentsTest, EachLiveSectionOnceWithItsStripsStoredValues) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const auto rig = f.addStrip(QStringLiteral("Rig"), 3);
    rig->setDescription(QStringLiteral("Lights up"));
    rig->setIntExtUUID(QStringLiteral("int"));
    rig->setDayNightUUID(QStringLiteral("night"));
    rig->setUsingDefaultColorsFlag(1);
    rig->setStripColorRed(10);
    rig->setBorderColorGreen(20);
    rig->setTextColorBlue(30);
    rig->setTextColorAlpha(40);
    ASSERT_TRUE(rig->save());
    const QString firstBooking = f.book(rig->key(), f.props, lamp);
    const QString lastBooking = f.book(rig->key(), f.props, lamp);
    const QString wardrobeBooking = f.book(rig->key(), f.wardrobe, lamp);
    for (const auto& [booking, notes] :
         {std::pair(lastBooking, "Two lamps"), std::pair(firstBooking, "One lamp"),
          std::pair(wardrobeBooking, "Shade")}) {
        f.file().execute(
            "UPDATE tblStripDepartmentElement SET Notes = ? WHERE StripDepartmentElementUUID = ?",
            {QString::fromLatin1(notes), booking});
    }
    const auto gone = f.addStrip(QStringLiteral("Gone"));
    const QString goneSection = f.sectionFor(gone->key(), f.props);
    f.book(gone->key(), f.props, lamp);
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {gone->key()});
    const auto unbooked = f.addStrip(QStringLiteral("Unbooked"));
    const QString booking = f.book(unbooked->key(), f.props, lamp);
    f.file().execute(
        "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE StripDepartmentElementUUID = ?",
        {booking});
    f.book(f.addStrip(QStringLiteral("Other"))->key(), f.props,
           f.addElement(QStringLiteral("Rope")));
    // A live booking in a deleted section.
    const auto dropped = f.addStrip(QStringLiteral("Dropped"));
    f.book(dropped->key(), f.props, lamp);
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {f.sectionFor(dropped->key(), f.props)});

    const auto sections =
        placedElementStripDepartmentsForElementUUID(f.production(), lamp).sections;
    ASSERT_EQ(sections.size(), 3u);
    // By department, then by section: the same order however the rows were stored.
    QList<std::pair<QString, QString>> order;
    for (const auto& section : sections) {
        order.append({section.departmentUUID, section.stripDepartmentUUID});
        EXPECT_NE(section.stripUUID, dropped->key());
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::count_if(order.begin(), order.end(),
                            [&](const auto& key) { return key.first == f.props; }),
              2);

    const auto of = [&](const QString& stripUUID, const QString& departmentUUID) {
        return *std::find_if(sections.begin(), sections.end(), [&](const auto& section) {
            return section.stripUUID == stripUUID && section.departmentUUID == departmentUUID;
        });
    };
    const ElementStripDepartment& rigProps = of(rig->key(), f.props);
    EXPECT_EQ(rigProps.stripDepartmentUUID, f.sectionFor(rig->key(), f.props));
    ASSERT_TRUE(rigProps.strip);
    EXPECT_EQ(rigProps.strip, of(rig->key(), f.wardrobe).strip);
    EXPECT_EQ(rigProps.notes, "Two lamps");
    EXPECT_EQ(of(rig->key(), f.wardrobe).notes, "Shade");
    const ElementStripValues& values = *rigProps.strip;
    EXPECT_EQ(values.stripUUID, rig->key());
    EXPECT_EQ(values.title, "Rig");
    EXPECT_EQ(values.description, "Lights up");
    EXPECT_EQ(values.phaseUUID, rig->phaseUUID());
    EXPECT_EQ(values.intExtUUID, "int");
    EXPECT_EQ(values.dayNightUUID, "night");
    EXPECT_EQ(values.stripType, 3);
    EXPECT_EQ(values.usingDefaultColorsFlag, 1);
    EXPECT_EQ(values.stripColor[0], 10);
    EXPECT_EQ(values.borderColor[1], 20);
    EXPECT_EQ((std::array<qint64, 2>{values.textColor[2], values.textColor[3]}),
              (std::array<qint64, 2>{30, 40}));
    EXPECT_TRUE(values == elementStripValues(*rig));

    const ElementStripDepartment& goneProps = of(gone->key(), f.props);
    EXPECT_EQ(goneProps.stripDepartmentUUID, goneSection);
    EXPECT_FALSE(goneProps.strip);
}

}  // namespace
}  // namespace tarvo::test
