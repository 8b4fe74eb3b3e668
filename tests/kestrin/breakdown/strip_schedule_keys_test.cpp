// The phase, scheduled date and title order read once per strip gives the answers of the order
// that reads per comparison: scheduled strips on one day and on two, unscheduled strips by their
// first scenes, plain-number and lettered titles, a strip without scenes; and strip departments
// follow their strips, a section whose strip has no key first.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "breakdown_fixture.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/strips/strip_ordering.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvo::test
