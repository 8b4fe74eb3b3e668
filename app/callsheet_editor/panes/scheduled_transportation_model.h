// The model of a shoot day's general transportation: one row per line of the day that carries no
// person, in order of time, with its type, time, description and notes edited in place through
// the transportation row's edits, and a delete button for those who may delete.

#pragma once

#include "app/callsheet_panels/transportation_row_edits.h"

#include <QAbstractTableModel>
#include <optional>

namespace tarvo {

// Main thread only. Holds one use of each listed line until cleanHouse() or its end.
class ScheduledTransportationModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ScheduledTransportationModel(kestrin::Production& production,
                                          QObject* parent = nullptr);

    // Lists the day's live general lines by time.
    void refresh(const QString& stripBoardDayUUID);
    void cleanHouse();
    // A new line of the day at the time given ("HH:mm:ss"), stored and listed at its place.
    // Gives its row, -1 when the insert failed.
    int addLine(const QString& time);
    // Soft-deletes the line with that key and takes its row out. Gives the row it stood in, -1
    // when it is not listed or the delete failed.
    int deleteLine(const QString& scheduledTransportationUUID);

    int rowOf(const QString& scheduledTransportationUUID) const;
    kestrin::ScheduledTransportationPtr lineAt(int row) const;
    const kestrin::RecordList<kestrin::ScheduledTransportation>& lines() const {
        return m_lines.list();
    }
    TransportationRowEdits& edits() { return m_edits; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores an edit; a type title not in the list asks through typeNotListed() (the title stays
    // shown), an unreadable time through invalidTime() (nothing is stored then); a refused write
    // through writeRefused() (the line is read back from the file).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    void typeNotListed(int row, const QString& title);
    void invalidTime(int row);
    void writeRefused(int row);

private:
    static std::optional<TransportationRowEdits::Field> fieldOfColumn(int column);
    void placeByTime(int row);

    kestrin::Production* m_production;
    TransportationRowEdits m_edits;
    kestrin::RetainedRecords<kestrin::ScheduledTransportation> m_lines;
    QString m_stripBoardDayUUID;
    bool m_mayDelete = false;
};

}  // namespace tarvo
