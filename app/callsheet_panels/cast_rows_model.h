// The model of the cast pane: one row per cast row (group rows, actors with their chain of times,
// their transport lines and substitute groups, characters without an actor) and one column per
// field of the chain. An edit turns the typed text into an entry and hands it to the data layer,
// which stores it and carries it down; the rows refresh when the stored times are announced.

#pragma once

#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/report_pickup_picks.h"
#include "kestrin/daily_schedule/actor_time_chain.h"
#include "kestrin/platform/notification_center.h"

#include <QAbstractTableModel>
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
        ColumnCount,
    };
    enum Role {
        KindRole = Qt::UserRole + 80,  // CastRow::Kind as an int
        ScheduledActorUUIDRole,
        AddTransportationRole,  // an actor row that offers to add its transport line
        NotifyRole,             // an actor row whose actor shares data offers Notify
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
    // Whether actor rows may be dragged (to link them).
    void setDragAllowed(bool allowed) { m_dragAllowed = allowed; }
    // The four ready-time types, entry i standing for code i + 1; the fourth names the linked
    // actor on a linked row.
    static QStringList readyTypeTitles(const QString& linkedActorName = QString());
    // The report/pick-up points as the point column's editor offers them.
    PickListModel<kestrin::ReportPickup>* reportPickupList() { return m_reportPickups.list(); }

    // Adds the actor row's own transport line; the rows are to be read again (rowsChanged).
    bool addTransportation(int row);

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
    // A drop on an actor row: dragged cast rows link to that actor, dragged crew and lines of the
    // same day to its hair and make-up time. Refused over other rows and for a text of an unknown
    // kind or another day; a text without a colon is taken and ignored.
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
    // The file refused the write.
    void writeRefused();
    // Rows were added: they are to be read again.
    void rowsChanged();
    // Dropped rows that are not the day's cast rows or crew lines were left unlinked.
    void linkRefused(int count);

private:
    QString timeText(const CastRow& row, int column) const;
    bool enter(const CastRow& row, kestrin::ActorTimeField field, const QString& text);
    // A transport line's description (name column) or time (report/pick-up time column).
    bool editTransportation(const QModelIndex& index, const CastRow& row, const QString& text);
    // Refreshes the rows of the day's actors whose times were stored.
    void timesStored(const kestrin::Notification& notification);
    bool finish(int result);

    kestrin::Production* m_production;
    CastRows* m_rows;
    bool m_dragAllowed = false;
    ReportPickupPicks m_reportPickups;
};

}  // namespace tarvo
