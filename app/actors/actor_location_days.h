// The day count of a row of an actor's locations list: the shoot days (by phase day number, in
// order) on which a strip of the row counts, how many there are, and whether there is a gap
// between them, with the caution text each kind of row shows.

#pragma once

#include <QList>
#include <QString>

namespace tarvo {

struct ActorLocationDays {
    enum class Row { Location, Set, NoLocation };

    qint64 count = 0;
    bool hasGap = false;
    bool showsCaution = false;
    QString caution;

    // From the counted days' phase day numbers in board order.
    static ActorLocationDays forDays(Row row, const QList<qint64>& phaseDayNumbers);
    // The "%ld" shown in the scheduled column.
    QString countText() const { return QString::number(count); }
};

}  // namespace tarvo
