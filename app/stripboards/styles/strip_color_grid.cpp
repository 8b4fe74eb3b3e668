/*
 * Holds the sorted INT/EXT and DAY/NIGHT entries of one source, the production if there is one and
 * otherwise the master file, and finds a pair's colours by the keys of its two entries. Colours
 * are not cached: each request goes to the repository, so a stored colour is seen by the next
 * color() call. The grid has no cells until refresh() has run, and cleanHouse() brings it back to
 * none. Rows and columns are positions in the sorted lists, so they hold only until the next
 * refresh().
 */
#include "app/stripboards/styles/strip_color_grid.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/stripboards/strip_color_store.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/strips/strip_colors.h"

namespace tarvo {

using kestrin::RecordList;

namespace {

// Works for all four entry types, as it needs nothing but sortOrder(). The comparison is strict,
// so two entries with equal sort orders are not reported as out of order.
template <class R>
void sortByStoredOrder(RecordList<R>& list) {
    kestrin::mergeSort(list, [](const auto& later, const auto& earlier) {
        return later->sortOrder() < earlier->sortOrder();
    });
}

// A missing record becomes an invalid QColor, which callers test with isValid().
template <class Rec>
QColor colorOf(const std::shared_ptr<Rec>& record) {
    return record ? ScheduleColors::colorFromComponents(record->red(), record->green(),
                                                        record->blue(), record->alpha())
                  : QColor();
}

}  // namespace

StripColorGrid::StripColorGrid(kestrin::Production* production, kestrin::MasterData* masterData)
    : m_production(production), m_masterData(masterData) {}

StripColorGrid::~StripColorGrid() {
    // The release goes through the production and the master file, so both must still exist when
    // the grid is destroyed.
    cleanHouse();
}

void StripColorGrid::refresh() {
    // Entries of an earlier read are given back before the lists are filled again, so each retain
    // keeps its matching release.
    cleanHouse();
    if (m_production) {
        kestrin::retainRecordsAll(*m_production, m_intExts);
        kestrin::retainRecordsAll(*m_production, m_dayNights);
        sortByStoredOrder(m_intExts);
        sortByStoredOrder(m_dayNights);
    } else if (m_masterData) {
        kestrin::retainRecordsAll(*m_masterData, m_masterIntExts);
        kestrin::retainRecordsAll(*m_masterData, m_masterDayNights);
        sortByStoredOrder(m_masterIntExts);
        sortByStoredOrder(m_masterDayNights);
    }
}

// May run more than once: after the first call the lists are empty and there is nothing left to
// release. Both sources are handled because a grid for a production may hold a master file as
// well, whose lists are then empty.
void StripColorGrid::cleanHouse() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_intExts, false);
        kestrin::releaseRecords(*m_production, m_dayNights, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_masterIntExts, false);
        kestrin::releaseRecords(*m_masterData, m_masterDayNights, false);
    }
    // Cleared only after the release, which needs the lists to know which entries to give back.
    m_intExts.clear();
    m_dayNights.clear();
    m_masterIntExts.clear();
    m_masterDayNights.clear();
}

int StripColorGrid::rowCount() const {
    return static_cast<int>(managingMasterStripColors() ? m_masterDayNights.size()
                                                        : m_dayNights.size());
}

int StripColorGrid::columnCount() const {
    return static_cast<int>(managingMasterStripColors() ? m_masterIntExts.size()
                                                        : m_intExts.size());
}

QStringList StripColorGrid::rowTitles() const {
    QStringList titles;
    for (int row = 0; row < rowCount(); ++row) {
        const auto index = static_cast<size_t>(row);
        titles.append(managingMasterStripColors() ? m_masterDayNights[index]->title()
                                                  : m_dayNights[index]->title());
    }
    return titles;
}

QStringList StripColorGrid::columnTitles() const {
    QStringList titles;
    for (int column = 0; column < columnCount(); ++column) {
        const auto index = static_cast<size_t>(column);
        titles.append(managingMasterStripColors() ? m_masterIntExts[index]->title()
                                                  : m_intExts[index]->title());
    }
    return titles;
}

// Does no range check, like dayNightUUID(); color() and choose() check the row and column before
// they call either.
QString StripColorGrid::intExtUUID(int column) const {
    const auto index = static_cast<size_t>(column);
    return managingMasterStripColors() ? m_masterIntExts[index]->key() : m_intExts[index]->key();
}

QString StripColorGrid::dayNightUUID(int row) const {
    const auto index = static_cast<size_t>(row);
    return managingMasterStripColors() ? m_masterDayNights[index]->key()
                                       : m_dayNights[index]->key();
}

QColor StripColorGrid::color(Kind kind, int row, int column) const {
    // An INT/EXT list emptier than the DAY/NIGHT list has no pair to show.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return QColor();
    }
    // The column picks the INT/EXT entry and the row the DAY/NIGHT one: row 1, column 2 pairs the
    // second DAY/NIGHT entry with the third INT/EXT entry.
    const QString intExt = intExtUUID(column);
    const QString dayNight = dayNightUUID(row);
    if (m_production) {
        switch (kind) {
            case Kind::Background:
                return colorOf(kestrin::getStripStripColorForIntExtUUIDForDayNightUUID(
                    *m_production, intExt, dayNight));
            case Kind::Border:
                return colorOf(kestrin::getStripBorderColorForIntExtUUIDForDayNightUUID(
                    *m_production, intExt, dayNight));
            case Kind::Text:
                return colorOf(kestrin::getStripTextColorForIntExtUUIDForDayNightUUID(
                    *m_production, intExt, dayNight));
        }
    } else if (m_masterData) {
        switch (kind) {
            case Kind::Background:
                return colorOf(kestrin::getMasterStripStripColorForIntExtUUIDForDayNightUUID(
                    *m_masterData, intExt, dayNight));
            case Kind::Border:
                return colorOf(kestrin::getMasterStripBorderColorForIntExtUUIDForDayNightUUID(
                    *m_masterData, intExt, dayNight));
            case Kind::Text:
                return colorOf(kestrin::getMasterStripTextColorForIntExtUUIDForDayNightUUID(
                    *m_masterData, intExt, dayNight));
        }
    }
    // Reached when the grid has neither a production nor a master file.
    return QColor();
}

// Makes three separate lookups; a position outside the grid gives a scheme of three invalid
// colours.
ColorScheme StripColorGrid::scheme(int row, int column) const {
    return ColorScheme{color(Kind::Background, row, column), color(Kind::Border, row, column),
                       color(Kind::Text, row, column)};
}

// Refuses a position outside the grid or an invalid colour before any work is begun. Callers
// repaint for themselves, since the grid sends no signal.
bool StripColorGrid::choose(Kind kind, int row, int column, const QColor& chosen) {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount() ||
        !chosen.isValid()) {
        return false;
    }
    const QString intExt = intExtUUID(column);
    const QString dayNight = dayNightUUID(row);
    if (m_production) {
        kestrin::UnitOfWork work(*m_production);
        // The commit is tried only when the store succeeded, and true means that both did.
        return kestrin::storeStripColor(*m_production, kind, intExt, dayNight, chosen, work) &&
               work.commit();
    }
    if (!m_masterData) {
        return false;
    }
    kestrin::UnitOfWork work(*m_masterData);
    return kestrin::storeMasterStripColor(*m_masterData, kind, intExt, dayNight, chosen, work) &&
           work.commit();
}

}  // namespace tarvo
