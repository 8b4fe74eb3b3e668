// The phase, scheduled date and title order read once per strip gives the answers of the order
// that reads per comparison: scheduled strips on one day and on two, unscheduled strips by their
// first scenes, plain-number and lettered titles, a strip without scenes; and strip departments
// follow their strips, a section whose strip has no key first. An element's strip departments
// read with their strips' values: each live section holding a live booking once (a section booking
// the element twice too, with the notes of its row stored last), ordered by department, with the
// values the strip's record holds, one values object per strip for all its sections, and no strip
// for a section whose strip is gone; what is kept of them between reads follows every write.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "breakdown_fixture.h"
#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/strips/strip_ordering.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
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

    // Another element's read first keeps the strips and sections the two share: the element's
    // read answers the same from them.
    const QString cord = f.addElement(QStringLiteral("Cord"));
    f.book(rig->key(), f.props, cord);
    f.book(gone->key(), f.props, cord);
    ASSERT_EQ(scheduledElementStripDepartmentsForElementUUID(f.production(), cord).size(), 2u);
    const auto sections = scheduledElementStripDepartmentsForElementUUID(f.production(), lamp);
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
    const ElementStripValues& values = rigProps.strip->values;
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

// What the element's read keeps holds while nothing is written (the next read gives the same
// values object), and is read again after a commit of this connection, a write read inside its
// transaction and then rolled back, and another connection's commit: the strip's title and its
// date follow each.
TEST(StripScheduleKeysTest, KeptStripsAndSectionsFollowEveryWrite) {
    BreakdownFixture f;
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const auto rig = f.addStrip(QStringLiteral("Rig"));
    f.book(rig->key(), f.props, lamp);
    const QString day = f.addDay(f.boardA, 3);
    const auto read = [&] {
        return scheduledElementStripDepartmentsForElementUUID(f.production(), lamp);
    };
    // The title, the date text and the number of sections the element's read shows.
    const auto shown = [&] {
        const auto sections = read();
        const auto& strip = sections.empty() ? nullptr : sections[0].strip;
        return std::tuple(strip ? strip->values.title : QStringLiteral("none"),
                          strip ? strip->dateText : QStringLiteral("none"), sections.size());
    };
    const auto kept = read();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(read()[0].strip, kept[0].strip);
    EXPECT_EQ(shown(), std::tuple(QStringLiteral("Rig"), QString(), std::size_t(1)));

    f.file().execute("UPDATE tblStrip SET Title = 'Rig 2' WHERE StripUUID = ?", {rig->key()});
    EXPECT_EQ(shown(), std::tuple(QStringLiteral("Rig 2"), QString(), std::size_t(1)));
    {
        Transaction transaction(f.production().database());
        f.file().execute("UPDATE tblStrip SET Title = 'Rig 3' WHERE StripUUID = ?", {rig->key()});
        f.place(rig->key(), day, 1);
        EXPECT_EQ(shown(), std::tuple(QStringLiteral("Rig 3"), QStringLiteral("03/05/2025"),
                                      std::size_t(1)));
        transaction.rollback();
    }
    EXPECT_EQ(shown(), std::tuple(QStringLiteral("Rig 2"), QString(), std::size_t(1)));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
    sqlite3_stmt* renamed = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "UPDATE tblStrip SET Title = 'Rig 4' WHERE StripUUID = ?",
                                 -1, &renamed, nullptr),
              SQLITE_OK);
    const QByteArray key = rig->key().toUtf8();
    sqlite3_bind_text(renamed, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(renamed), SQLITE_DONE);
    sqlite3_finalize(renamed);
    sqlite3_close(other);
    EXPECT_EQ(shown(), std::tuple(QStringLiteral("Rig 4"), QString(), std::size_t(1)));
}

}  // namespace
}  // namespace tarvo::test
