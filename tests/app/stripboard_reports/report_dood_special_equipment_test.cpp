// Tests of the special-equipment Day-Out-of-Days on a real file: a row per item booked on the
// board by title, a code per kept day, "?" for the dates of a board without a calendar, and the
// range cut to the chosen days.

#include "app/stripboard_reports/report_dood_special_equipment.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/settings/master_report_settings.h"
#include "stripboard_report_test.h"

#include <gtest/gtest.h>
#include <QPageLayout>

namespace tarvo {
namespace {

using namespace kestrin;

class ReportDooDSpecialEquipmentTest : public test::StripboardReportTest {
protected:
    ReportDooDSpecialEquipmentTest() {
        test::printOnLetter(QPageLayout::Portrait);
        m_department = f.addDepartment(QStringLiteral("Grip"), 1);
        m_board = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    }
    QString addEquipment(const QString& title) {
        SpecialEquipment item;
        item.setTitle(title);
        item.setDepartmentUUID(m_department);
        EXPECT_TRUE(item.insertIntoDatabase(f.production(), true));
        return item.key();
    }
    // A strip on a new day of the board booking the items.
    QString dayBooking(qint64 phaseDay, const QStringList& items) {
        const QString day = f.addDay(m_board, phaseDay);
        const auto strip = f.addStrip(QStringLiteral("Scene %1").arg(phaseDay));
        const QString section = f.addStripDepartment(strip->stripUUID(), m_department);
        for (const QString& item : items) {
            StripDepartmentSpecialEquipment booking;
            booking.setStripDepartmentUUID(section);
            booking.setDepartmentUUID(m_department);
            booking.setSpecialEquipmentUUID(item);
            booking.setQuantity(1);
            EXPECT_TRUE(booking.insertIntoDatabase(f.production(), true));
        }
        f.place(strip->stripUUID(), day, 1);
        return day;
    }

    QString m_department;
    QString m_board;
};

TEST_F(ReportDooDSpecialEquipmentTest, ItemsByTitleWithACodePerDayAndUnknownDatesWithoutCalendar) {
    const QString dolly = addEquipment(QStringLiteral("Dolly"));
    const QString crane = addEquipment(QStringLiteral("Crane"));
    const QString first = dayBooking(1, {crane});
    dayBooking(2, {crane, dolly});
    const QString third = dayBooking(3, {dolly});
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportDooDSpecialEquipment report(f.production(), board, newMasterReportSetting(),
                                            *dayRecord(first), *dayRecord(third));
    ASSERT_EQ(report.rows().size(), 2u);
    EXPECT_EQ(report.rows()[0].name, QStringLiteral("Crane"));
    EXPECT_EQ(report.rows()[1].name, QStringLiteral("Dolly"));
    EXPECT_EQ(report.days().size(), 3u);
    EXPECT_EQ(report.rows()[0].codes.size(), 3);
    EXPECT_FALSE(report.rows()[0].codes[0].isEmpty());
    EXPECT_TRUE(report.rows()[0].codes[2].isEmpty());
    EXPECT_EQ(report.rows()[0].totals[3], QStringLiteral("?"));
    EXPECT_EQ(report.totalHeadings().size(), 6);
    EXPECT_TRUE(
        report.layout().findText(QStringLiteral("Plain - Special Equipment Day Out of Days")));

    // A range of the last two days drops the first column and its codes.
    const auto second = report.days()[1];
    const ReportDooDSpecialEquipment cut(f.production(), board, newMasterReportSetting(), *second,
                                         *dayRecord(third));
    EXPECT_EQ(cut.days().size(), 2u);
    EXPECT_EQ(cut.rows()[1].codes.size(), 2);
}

}  // namespace
}  // namespace tarvo
