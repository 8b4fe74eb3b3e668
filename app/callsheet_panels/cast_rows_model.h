// The model of the cast pane: one row per cast row (group rows, actors with their chain of times,
// their transport lines and substitute groups, characters without an actor) and one column per
// field of the chain. An edit turns the typed text into an entry and hands it to the data layer,
// which stores it and carries it down; the rows refresh when the stored times are announced.
// A transport line uses the columns its own way: description (name), type (ready type), notes
// (from the first minutes column to the report/pick-up minutes, spanned by the pane) and time
// (report/pick-up time), with its Delete button in the last two. A stand-in or photo-double group
// shows its ready time, report/pick-up place, minutes and time, and its leave minutes and time in
// the two columns of its own.

#pragma once

#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/report_pickup_picks.h"
#include "app/callsheet_panels/transportation_row_edits.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/daily_schedule/actor_time_chain.h"

#include <QAbstractTableModel>
#include <QHash>
#include <optional>

namespace tarvo {

// Main thread only. The rows outlive the model.
class CastRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        ReadyTypeColumn,
        ReadyMinutesColumn,
        ReadyColumn,
        TravelMinutesColumn,
        TravelColumn,
        HairMakeupMinutesColumn,
        HairMakeupColumn,
        CostumeMinutesColumn,
        CostumeColumn,
        RehearsesColumn,
        RehearsalColumn,
        ArrivalMinutesColumn,
        ArrivalColumn,
        ReportPickupPointColumn,
        ReportPickupMinutesColumn,
        ReportPickupColumn,
        LeaveMinutesColumn,  // a substitute group's leave minutes and time
        LeaveColumn,
        ColumnCount,
    };
    // The columns a transport line's notes span, and the first of the two its Delete spans.
    static constexpr int kTransportationNotesFirstColumn = ReadyMinutesColumn;
    static constexpr int kTransportationNotesLastColumn = ReportPickupMinutesColumn;
    static constexpr int kTransportationDeleteColumn = LeaveMinutesColumn;
    enum Role {
        KindRole = Qt::UserRole + 80,  // CastRow::Kind as an int
        ScheduledActorUUIDRole,
        AddTransportationRole,     // an actor row that offers to add its transport line
        NotifyRole,                // an actor row whose actor shares data offers Notify
        DeleteTransportationRole,  // a transport line's delete cell offers Delete
        EditActorRole,             // an actor row offers Edit to those who manage the call sheet
        ActorNotesRole,            // an actor row's scheduled actor's Notes
    };
    static constexpr char kNotApplicable[] = "N/A";
    static constexpr char kDragKind[] = "ScheduledActor";
    // The crew pane's drags an actor row takes too.
    static constexpr char kCrewMemberDragKind[] = "ScheduledDepartmentParticipant";
    static constexpr char kAdditionalCrewDragKind[] = "ScheduledDepartmentAdditionalCrew";

    CastRowsModel(kestrin::Production& production, CastRows& rows, QObject* parent = nullptr);
    ~CastRowsModel() override;

    // The rows were read again.
    void reload();
    // Whether actor rows may be dragged (to link them) and the substitute groups' fields edited:
    // the file owner or a schedule owner of the board's unit.
    void setDragAllowed(bool allowed) { m_dragAllowed = allowed; }
    // Whether actor rows offer Edit: the call-sheet window's canManageCallSheet.
    void setCanManage(bool canManage) { m_canManage = canManage; }
    // Whether transport lines offer Delete: the file owner or a schedule owner of any unit. Their
    // other fields are every user's to edit.
    void setTransportationDeletable(bool deletable) { m_transportationDeletable = deletable; }
    // The four ready-time types, entry i standing for code i + 1; the fourth names the linked
    // actor on a linked row.
    static QStringList readyTypeTitles(const QString& linkedActorName = QString());
    // The four as the ready-type cell of the row offers them.
    QStringList readyTypeTitlesOfRow(int row) const;
    // The report/pick-up points as the point column's editor offers them.
    PickListModel<kestrin::ReportPickup>* reportPickupList() { return m_reportPickups.list(); }

    // The transportation types as a transport line's type cell offers them.
    PickListModel<kestrin::TransportationType>* transportationTypeList() {
        return m_transportation.typeList();
    }

    // Adds the actor row's own transport line; the rows are to be read again (rowsChanged).
    bool addTransportation(int row);
    // The answer to the offer to add a typed type (transportationTypeNotListed) for the line of
    // the key: "Yes" adds it and the line takes it. False when the write failed.
    bool transportationTypeAnswered(const QString& scheduledTransportationUUID,
                                    const QString& title, bool yes);
    // The row of the transport line of the key; -1 for none.
    int rowOfTransportation(const QString& scheduledTransportationUUID) const;

    // The field of the chain a column edits; none for the others.
    static std::optional<kestrin::ActorTimeField> fieldOfColumn(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edit role: a typed text; for the two list columns the chosen entry's index. Check-state
    // role on the rehearsal box.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // A link copies times: the dragged row stays where it is.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    // A drop on an actor row: dragged cast rows of any day link to that actor, dragged crew and
    // lines of the same day to its hair and make-up time. Refused over other rows and for a text
    // of an unknown kind or a crew text of another day; a text without a colon is taken and
    // ignored.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // The scheduled actors a drop names, and into `crewTexts` (when given) the crew pane's texts;
    // false when a text is of a kind no actor row takes.
    static bool draggedScheduledActors(const QMimeData* data, QStringList* keys,
                                       QStringList* crewTexts = nullptr);

Q_SIGNALS:
    // A typed text that is no time: nothing was stored.
    void invalidTime(const QModelIndex& index);
    // A typed number past what a number cell takes: nothing was stored.
    void numberTooLarge(const QModelIndex& index);
    // A transport line's typed type names no type: the pane offers to add it.
    void transportationTypeNotListed(const QModelIndex& index, const QString& title);
    // The file refused the write.
    void writeRefused();
    // Rows were added: they are to be read again.
    void rowsChanged();

private:
    QString timeText(const CastRow& row, int column) const;
    bool enter(const CastRow& row, kestrin::ActorTimeField field, const QString& text);
    // The field of a transport line a column shows; none for the others.
    static std::optional<TransportationRowEdits::Field> transportationFieldOfColumn(int column);
    QVariant transportationData(const CastRow& row, int column, int role) const;
    bool editTransportation(const QModelIndex& index, const CastRow& row, const QString& text);
    // A stand-in's or photo double's group.
    QVariant substituteData(const CastRow& row, int column, int role) const;
    bool editSubstitute(const QModelIndex& index, const CastRow& row, const QVariant& value);
    // Refreshes the rows of the day's actors whose times were stored.
    void timesStored(const QString& stripBoardDayUUID, const QStringList& keys);
    bool finish(int result);

    kestrin::Production* m_production;
    CastRows* m_rows;
    bool m_dragAllowed = false;
    bool m_canManage = false;
    bool m_transportationDeletable = false;
    ReportPickupPicks m_reportPickups;
    TransportationRowEdits m_transportation;
    // A substitute group's typed ready time that reads as no time stays shown, unstored, until
    // the group's ready time is entered again or the rows are read again; by its key.
    QHash<QString, QString> m_typedReadyTimes;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
