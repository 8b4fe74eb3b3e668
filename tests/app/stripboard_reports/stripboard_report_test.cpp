// The stripboard report tests' shared page settings and days.

#include "stripboard_report_test.h"

#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/core/repository.h"

#include <QPrinter>

namespace tarvo::test {

void printOnLetter(QPageLayout::Orientation orientation) {
    // The settings object is shared, so the layout stays in place after this call until something
    // sets another. Letter in points is 612 by 792, and zero margins leave the whole sheet to the
    // report.
    ReportPageSettings::sharedPrintInfo().setPageLayout(QPageLayout(
        QPageSize(QPageSize::Letter), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

QString StripboardReportTest::addDay(const QString& board, qint64 phaseDay, qint64 accounting) {
    const QString key = f.addDay(board, phaseDay);
    // The fixture's addDay takes no accounting number, so it is written afterwards by key. The
    // values bind in order: the number first, then the key.
    f.file().execute(
        "UPDATE tblStripBoardDay SET AccountingDayNumber = ? WHERE StripBoardDayUUID = ?",
        {QString::number(accounting), key});
    return key;
}

kestrin::StripBoardDayPtr StripboardReportTest::dayRecord(const QString& key) {
    return kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), key);
}

}  // namespace tarvo::test
