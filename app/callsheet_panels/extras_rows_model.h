// The model of the extras pane: one row per extras row (an extra type's header, its notes label
// and notes, its time groups and the extra actors in them) and one column per field of a time
// group; the other rows span the table. A time group's edits go to the data layer, which stores
// them; extra actors and notes drag within their type, as "ScheduledExtraScheduledActor:<board>:
// <day>:<key>:<row>" and "CallSheetExtraTypeNote:<note>:<scheduled extra>".

#pragma once

#include "app/callsheet_panels/extras_rows.h"
#include "app/callsheet_panels/report_pickup_picks.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/daily_schedule/extras_time_group_edits.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>

namespace tarvo {

// Main thread only. The rows outlive the model.
class ExtrasRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        QuantityColumn,
        ActualColumn,
        ReadyColumn,
        ReportPickupPointColumn,
        ReportPickupMinutesColumn,
        ReportTimeColumn,
        LeaveMinutesColumn,
        LeaveTimeColumn,
        NotesColumn,
        RemoveColumn,
        ColumnCount,
    };
    enum Role {
        KindRole = Qt::UserRole + 90,  // ExtrasRow::Kind as an int
        ManageRole,                    // header: its buttons show; group: it may be removed
        NeededRole,                    // header texts
        CastRole,
        StripsRole,
        PlaceRole,
        TimeRole,
        AgentRole,  // extra actor texts
        PhoneRole,
        AgentPhoneRole,
        ContractSignedRole,
        ActorDayRole,   // a cast actor's day line
        NotifyRole,     // an extra actor row whose actor shares data offers Notify
        EditActorRole,  // an extra actor row offers Edit to those who manage the call sheet
    };
    static constexpr char kExtraActorDragKind[] = "ScheduledExtraScheduledActor";
    static constexpr char kNoteDragKind[] = "CallSheetExtraTypeNote";

    ExtrasRowsModel(kestrin::Production& production, ExtrasRows& rows, QObject* parent = nullptr);
    ~ExtrasRowsModel() override;

    // The rows were read again.
    void reload();
    // The extra actor rows of the scheduled actor read their actor again and are redrawn.
    void redrawExtraActor(const QString& scheduledActorUUID);
    // The header row of the scheduled extra reads its heading again and is redrawn; the other
    // rows stay as they stand.
    void redrawHeader(const QString& scheduledExtraUUID);
    // Whether the user may manage the call sheet (edit fields, header buttons, note buttons) and
    // drag rows (the file owner or a schedule owner of the board's unit).
    void setRights(bool mayManage, bool mayDrag);
    // The board and day the drag texts name.
    void setDragSource(const QString& stripBoardUUID, const QString& stripBoardDayUUID);
    // The font of a note row without a font of its own.
    void setNoteLabelFont(const QFont& font) { m_noteLabelFont = font; }
    PickListModel<kestrin::ReportPickup>* reportPickupList() { return m_reportPickups.list(); }

    // The drag text of a row: an extra actor's or a note's; "" for others.
    QString dragText(int row) const;
    // Whether a drop of `texts` above `row` moves anything: the first text decides, as the
    // dragging is from this table.
    bool dropAllowed(const QStringList& texts, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edit role on a time group: a typed text; for the place column the chosen entry's index.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // Drops between rows only (a drop on a row is refused).
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Moves the dragged extra actors into the group above the drop, each by its own key, their
    // rows to the drop; or the dragged notes to the drop and renumbers the type's notes, the rows
    // then read again.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

Q_SIGNALS:
    // A typed text that is no time: nothing was stored.
    void invalidTime(const QModelIndex& index);
    // A typed number past what a number cell takes: nothing was stored.
    void numberTooLarge(const QModelIndex& index);
    // A typed quantity above what the type still needs: `limit` was stored.
    void quantityLimited(const QModelIndex& index, qint64 limit);
    // After a quantity edit the type's groups hold `allocated`, the strips need `needed`.
    void totalDiffers(const QModelIndex& index, qint64 allocated, qint64 needed);
    // The file refused the write.
    void writeRefused();
    // A drop moved extra actors' or notes' rows in place: they are to be shown as they stand.
    void rowsMovedInPlace();

private:
    QVariant groupData(const ExtrasRow& row, int column, int role) const;
    QVariant noteData(const ExtrasRow& row, int role) const;
    bool setQuantity(const QModelIndex& index, const ExtrasRow& row, const QString& text);
    bool finish(kestrin::ExtrasEdit result);
    void actorsMoved();

    kestrin::Production* m_production;
    ExtrasRows* m_rows;
    bool m_mayManage = false;
    bool m_mayDrag = false;
    QString m_stripBoardUUID;
    QString m_stripBoardDayUUID;
    QFont m_noteLabelFont;
    ReportPickupPicks m_reportPickups;
    // A group's typed ready time that reads as no time stays shown, unstored, until the group's
    // ready time is entered again or the rows are read again; by the group's key.
    QHash<QString, QString> m_typedReadyTimes;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
