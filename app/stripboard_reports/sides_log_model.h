// The sides log of a shoot day as a list: the heading "Crew" with the crew and one-off entries,
// then "Actors" with the cast and stand-in entries, each group in the log's order. A manager of
// the call sheet ticks an entry's Returned box here.

#pragma once

#include "app/callsheet_editor/sides_log_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/sides_log.h"
#include "kestrin/records/strip_board.h"

#include <QAbstractListModel>
#include <vector>

namespace kestrin {
class Production;
}

namespace tarvo {

// Main thread only.
class SidesLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IsHeadingRole = Qt::UserRole + 1,
        ViaRole,
        GeneratedByRole,
        GeneratedDateTimeRole,
    };

    explicit SidesLogModel(kestrin::Production& production, QObject* parent = nullptr);
    ~SidesLogModel() override;

    // Reads the day's log again.
    void refresh(const kestrin::StripBoardPtr& stripBoard, const QString& stripBoardDayUUID,
                 bool mayManage);
    // Gives the entries back to the production's caches and empties the list.
    void cleanHouse();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The Returned box (Qt::CheckStateRole) is saved at once; false when the file refused it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    kestrin::SidesLogPtr sidesLogAt(int row) const;

Q_SIGNALS:
    // A Returned box the file refused; the entry shows its stored value again.
    void returnedNotSaved(const QModelIndex& index);

private:
    struct Row {
        QString heading;
        kestrin::SidesLogPtr log;
        SidesLogTexts texts;
    };

    void releaseHeld();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::SidesLog> m_held;
    std::vector<Row> m_rows;
    bool m_mayManage = false;
};

}  // namespace tarvo
