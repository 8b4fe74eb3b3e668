// Tests of a strip drawn in a strip style, on real files: the texts of field types (scene numbers,
// elements by department), the re-flow that closes up an empty row, and the window width a style
// needs.

#include "app/stripboard/custom_strip_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_style_field.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::StripStyleField;
using test::ScheduleFixture;

class StripTextTest : public ::testing::Test {
protected:
    kestrin::StripBoardPtr board() {
        return kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    }

    // A style field in memory: the face and the fill read only these columns.
    static kestrin::StripStyleFieldPtr field(qint64 type, qint64 left, qint64 top, qint64 width) {
        auto made = std::make_shared<StripStyleField>();
        made->setFieldType(type);
        made->setPositionLeft(left);
        made->setPositionTop(top);
        made->setWidth(width);
        return made;
    }

    QString text(const kestrin::Strip& strip, qint64 type) {
        return CustomStripUtilities::textForStrip(strip, type, *board());
    }

    void addElement(const QString& stripDepartmentUUID, const QString& title) {
        kestrin::Element element;
        element.setTitle(title);
        ASSERT_TRUE(element.insertIntoDatabase(f.production(), true));
        kestrin::StripDepartmentElement row;
        row.setStripDepartmentUUID(stripDepartmentUUID);
        row.setElementUUID(element.key());
        ASSERT_TRUE(row.insertIntoDatabase(f.production(), true));
    }

    ScheduleFixture f;
};

TEST_F(StripTextTest, SceneNumbersAreJoinedWithoutSpaces) {
    const auto strip = f.strip("12");
    EXPECT_EQ(text(*strip, 5), QString());
    f.linkScene(strip->stripUUID(), f.addScene("12", 1), 1);
    f.linkScene(strip->stripUUID(), f.addScene("12A", 2), 2);
    EXPECT_EQ(text(*strip, 5), QStringLiteral("12,12A"));
    EXPECT_EQ(text(*strip, 6), QStringLiteral("12,12A"));
}

TEST_F(StripTextTest, ElementsAreListedByDepartment) {
    const auto strip = f.strip("7");
    const QString props = f.addStripDepartment(strip->stripUUID(), f.addDepartment("Props", 1));
    const QString wardrobe =
        f.addStripDepartment(strip->stripUUID(), f.addDepartment("Wardrobe", 2));
    addElement(props, QStringLiteral("Table"));
    addElement(props, QStringLiteral("Chair"));
    addElement(wardrobe, QStringLiteral("Hat"));
    EXPECT_EQ(text(*strip, 41), QStringLiteral("Props: Chair,Table - Wardrobe: Hat"));
    EXPECT_EQ(text(*strip, 40), text(*strip, 41));
}

TEST_F(StripTextTest, AnEmptyMiddleRowOfThreeClosesUp) {
    // Title on the first row, description in the middle, script day on the third.
    RecordList<StripStyleField> fields{field(1, 4, 4, 200), field(3, 4, 25, 400),
                                       field(15, 4, 46, 200)};
    const auto withText = f.strip("9");
    withText->setDescription(QStringLiteral("A short description"));
    const auto withoutText = f.strip("10");
    for (const auto& strip : {withText, withoutText}) {
        strip->setContinuityDay(QStringLiteral("Day 2"));
    }
    StripFace full = StripFace::build(fields);
    CustomStripUtilities::fillInStripFace(full, *withText, fields, *board());
    StripFace closed = StripFace::build(fields);
    CustomStripUtilities::fillInStripFace(closed, *withoutText, fields, *board());
    EXPECT_EQ(full.frame.height() - closed.frame.height(), 21.0);
}

}  // namespace
}  // namespace tarvo
