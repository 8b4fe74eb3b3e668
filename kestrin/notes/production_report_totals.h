// What a printed production report sums and joins over its shoot days: the scenes and eighths
// added less cut over the reports up to and including it, the shot figures of its own days and of
// the days of every report dated before it, and its days' scene lists joined by ", ". A unit's
// report counts only the days of boards of that unit; the all-units report counts every day.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// The shot figures of shoot days, added up.
struct ProductionReportShotFigures {
    qint64 scenes = 0;
    qint64 eighths = 0;
    qint64 setups = 0;
    qint64 seconds = 0;  // the setups' running time
    qint64 retakeScenes = 0;
    qint64 retakeEighths = 0;

    void add(const StripBoardDay& day);
    ProductionReportShotFigures operator+(const ProductionReportShotFigures& other) const;
};

// The five scene lists of the days, each day's text after ", " once the list holds text (a day
// with an empty text still adds the separator to a list that is not empty).
struct ProductionReportSceneLists {
    QString scenesShot;
    QString partialScenesShot;
    QString scheduledNotShot;
    QString notScheduledShot;
    QString additionalSetups;

    // `day` null: a day whose shoot day is gone adds empty texts.
    void add(const StripBoardDay* day);
};

struct ProductionReportTotals {
    qint64 addedCutScenes = 0;
    qint64 addedCutEighths = 0;
    ProductionReportShotFigures today;
    ProductionReportShotFigures previous;
    ProductionReportSceneLists lists;
    // The report's counted shoot days in the order they were counted.
    RecordList<StripBoardDay> days;
    // The distinct units of those days' boards, in that order.
    QStringList units;
};

// The totals of the report. With `unitUUID`, only the days whose board is of that unit count, in
// the order the report's days are found; without, every day counts and the report's own days go
// in unit order. Reports dated after it are not read; a report of no readable date sorts last.
ProductionReportTotals productionReportTotalsForProductionReportUUID(
    Production& production, const QString& productionReportUUID,
    const std::optional<QString>& unitUUID);

}  // namespace kestrin
