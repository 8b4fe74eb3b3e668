// The clean-out of the call-sheet data of the days whose rows hide their call-sheet button: a day
// row's look hands its day over when it is worked out, and the clean-outs run after the event
// that drew the rows, outside the reads that work looks out. Main thread only.

#pragma once

#include "kestrin/core/production.h"

#include <QObject>
#include <QSet>
#include <QString>

namespace tarvo {

class DayCallSheetCleanOut : public QObject {
    Q_OBJECT

public:
    explicit DayCallSheetCleanOut(kestrin::Production& production);

    // The day's row hides its call-sheet button: its clean-out runs once the current event is
    // done (kestrin::cleanOutCallSheetDataOfDayWithoutCallSheet), once however often it is asked
    // meanwhile.
    void dayHidesCallSheet(const QString& stripBoardDayUUID);
    // Runs the waiting clean-outs now (also for tests).
    void runWaiting();

private:
    kestrin::Production& m_production;
    QSet<QString> m_waiting;
    QStringList m_order;
};

}  // namespace tarvo
