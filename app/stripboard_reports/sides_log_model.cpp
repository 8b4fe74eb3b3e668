/*
 * Reads one day's sides log into a flat list of heading and entry rows and saves ticks on it.
 * refresh() retains the records, builds the rows and notes each record in m_held; releaseHeld()
 * returns them before the next read, on cleanHouse() and on destruction. A heading is a row whose
 * log is null, which data, flags and setData rely on. The entry texts are made once in refresh(),
 * while the Returned state is read from the record each time.
 */
#include "app/stripboard_reports/sides_log_model.h"

#include "app/stripboard_reports/tr.h"
#include "kestrin/callsheet/sides_log_edits.h"
#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

SidesLogModel::SidesLogModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(production) {}

SidesLogModel::~SidesLogModel() {
    releaseHeld();
}

// Drops the rows before the records go back, so no row points to a released one, and empties
// m_held so that a second call, such as the destructor's after cleanHouse(), releases nothing
// twice.
void SidesLogModel::releaseHeld() {
    m_rows.clear();
    kestrin::releaseRecords(m_production, m_held, false);
    m_held.clear();
}

void SidesLogModel::cleanHouse() {
    beginResetModel();
    releaseHeld();
    endResetModel();
}

void SidesLogModel::refresh(const kestrin::StripBoardPtr& stripBoard,
                            const QString& stripBoardDayUUID, bool mayManage) {
    beginResetModel();
    releaseHeld();
    m_mayManage = mayManage;
    const auto group = [&](const QString& heading, std::initializer_list<qint64> types) {
        kestrin::RecordList<kestrin::SidesLog> logs;
        for (const qint64 type : types) {
            kestrin::retainSidesLogsForStripBoardDayUUIDForRecipientType(m_production, logs,
                                                                         stripBoardDayUUID, type);
        }
        kestrin::sortSidesLogsByRecipientTypeRecipient(logs);
        if (logs.empty()) {
            return;
        }
        m_rows.push_back({heading, nullptr, {}});
        for (const auto& log : logs) {
            m_rows.push_back(
                {QString(), log, SidesLogTexts::forSidesLog(m_production, stripBoard.get(), *log)});
            m_held.push_back(log);
        }
    };
    group(Tr::tr("Crew"), {kestrin::kSidesRecipientCrew});
    group(Tr::tr("Actors"), {kestrin::kSidesRecipientCast, kestrin::kSidesRecipientStandIn});
    endResetModel();
}

int SidesLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidesLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.log ? row.texts.recipient : row.heading;
        case IsHeadingRole:
            return !row.log;
        case ViaRole:
            return row.texts.via;
        case GeneratedByRole:
            return row.texts.generatedBy;
        case GeneratedDateTimeRole:
            return row.texts.generatedDateTime;
        case Qt::CheckStateRole:
            // Other flag values give no state, and the row delegate then draws no box.
            if (row.log && (row.log->returnedFlag() == 0 || row.log->returnedFlag() == 1)) {
                return row.log->returnedFlag() == 1 ? Qt::Checked : Qt::Unchecked;
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags SidesLogModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !sidesLogAt(index.row())) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_mayManage) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

bool SidesLogModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const kestrin::SidesLogPtr log = index.isValid() ? sidesLogAt(index.row()) : nullptr;
    if (role != Qt::CheckStateRole || !log || !m_mayManage) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    // commit() runs only if the edit succeeded, and a failure of either leads to the rollback.
    const bool saved =
        kestrin::setSidesReturned(work, log, value.toInt() == Qt::Checked) && work.commit();
    if (!saved) {
        work.rollback();
    }
    // Sent on failure too, and after the rollback, so that a view redraws the box from the record
    // and not from the attempted value.
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    if (!saved) {
        Q_EMIT returnedNotSaved(index);
    }
    return saved;
}

kestrin::SidesLogPtr SidesLogModel::sidesLogAt(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].log : nullptr;
}

}  // namespace tarvo
