// The model of the crew pane: one row per crew row (departments, crew, transport lines, headers,
// additional-crew lines, notes) and one column per field of a row's call. Every call comes from
// the crew call chain; an edit turns the typed text or chosen entry into a value and hands it to
// the data layer, which stores the day's calls again; the rows whose records the stored calls name
// refresh, the others are left alone. Crew, lines and notes drag as plain text; a crew or line
// text dropped on a crew member links it, a note dropped between rows reorders its notes.
// A crew member's transport line uses the columns its own way, every user editing them:
// description (name), type (call type and minutes, spanned by the pane), time (call) and notes
// (from the second minutes to the asterisk, spanned as well).

#pragma once

#include "app/callsheet_panels/crew_rows.h"
#include "app/callsheet_panels/transportation_row_edits.h"
#include "app/common/pick_list_model.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/daily_schedule/crew_call_chain.h"
#include "kestrin/daily_schedule/crew_call_edits.h"
#include "kestrin/daily_schedule/crew_times_worked.h"
#include "kestrin/records/call_sheet_crew_color_code.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <optional>
#include <utility>

namespace tarvo {

// Main thread only. The rows outlive the model.
class CrewRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        CallTypeColumn,
        MinutesColumn,
        CallColumn,
        SecondMinutesColumn,
        SecondTimeColumn,
        ColorCodeColumn,
        AsteriskColumn,
        ButtonsColumn,
        ColumnCount,
    };
    // The columns a transport line's type and notes span.
    static constexpr int kTransportationTypeFirstColumn = CallTypeColumn;
    static constexpr int kTransportationTypeLastColumn = MinutesColumn;
    static constexpr int kTransportationNotesFirstColumn = SecondMinutesColumn;
    static constexpr int kTransportationNotesLastColumn = AsteriskColumn;
    enum Role {
        KindRole = Qt::UserRole + 90,  // CrewRow::Kind as an int
        ButtonsRole,                   // the captions of the row's buttons, right to left
        SwatchRole,                    // the colour code's fill colour, invalid for none
        LabelRole,                     // the field shows a computed value, not an input
        PhotoRole,  // a member's head shot (name column); a null image for the generic one
    };
    // The buttons' names, as RowButtonClicks reports them.
    static constexpr char kSetTimesButton[] = "setDepartmentCallTime";
    // The department call-time sheet: one call for everyone under the department.
    static constexpr char kSetCallButton[] = "setCrewCallTime";
    static constexpr char kNotifyButton[] = "notify";
    static constexpr char kAddCrewButton[] = "addAdditionalCrew";
    static constexpr char kAddNoteButton[] = "addNote";
    static constexpr char kEditButton[] = "edit";
    static constexpr char kDeleteButton[] = "delete";
    static constexpr char kAddTransportationButton[] = "addTransportation";
    // The time picker of a crew member's own call time, inside the call cell.
    static constexpr char kSelectCallTimeButton[] = "selectCallTime";

    CrewRowsModel(kestrin::Production& production, CrewRows& rows, QObject* parent = nullptr);
    ~CrewRowsModel() override;

    // The rows were read again for the day.
    void reload(const kestrin::StripBoardDayPtr& day);
    // Times, call types and drags: the file owner or a schedule owner of the board's unit.
    void setTimesEditable(bool editable) { m_timesEditable = editable; }
    bool timesEditable() const { return m_timesEditable; }
    // Edit buttons and the notes' delete buttons: the window's right to manage the call sheet.
    void setCanManage(bool canManage) { m_canManage = canManage; }
    // The transport lines' delete buttons: the file owner or a schedule owner of any unit.
    void setTransportationDeletable(bool deletable) { m_transportationDeletable = deletable; }

    // The entries of a row's type list: member and line rows offer seven (the last two name a
    // linked actor or crew member while a link is shown), department rows five.
    QStringList callTypeTitles(int row) const;
    // The colour codes as the colour list offers them, a blank entry first.
    PickListModel<kestrin::CallSheetCrewColorCode>* colorCodeList() { return &m_colorCodeList; }
    // Reads the colour codes again (a row's colour list offers the ones the file holds now, also
    // those added in the colour codes window since the pane was shown).
    void refreshColorCodes();
    // The transportation types as a transport line's type cell offers them.
    PickListModel<kestrin::TransportationType>* transportationTypeList() {
        return m_transportation.typeList();
    }
    // The answer to the offer to add a typed type (transportationTypeNotListed) for the line of
    // the key: "Yes" adds it and the line takes it. False when the write failed.
    bool transportationTypeAnswered(const QString& scheduledTransportationUUID,
                                    const QString& title, bool yes);
    // The resolved call of a crew, line or department row; none for other rows.
    const kestrin::CrewCallDisplay* display(int row) const;
    // The names of a row's buttons, right to left (as ButtonsRole captions them).
    QStringList buttons(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edit role: a typed text; for the two list columns the chosen entry's index.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override {
        return Qt::CopyAction | Qt::MoveAction;
    }
    Qt::DropActions supportedDropActions() const override {
        return Qt::CopyAction | Qt::MoveAction;
    }
    // On a crew member: a crew or line text of the day that would not link anyone to themself.
    // Between rows (row, no parent; the row after the last included): a note of the department
    // or line the place belongs to, not onto its own place.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Whether a note text may be dropped above row `row` (count() for after the last row).
    bool noteMayMoveTo(const QString& text, int row) const;

Q_SIGNALS:
    // A typed text that is no time: nothing was stored.
    void invalidTime(const QModelIndex& index);
    // A typed number past what a number cell takes: nothing was stored.
    void numberTooLarge(const QModelIndex& index);
    // A transport line's typed type names no type: the pane offers to add it.
    void transportationTypeNotListed(const QModelIndex& index, const QString& title);
    // The file refused the write.
    void writeRefused();

private:
    QVariant rowData(const CrewRow& row, int rowIndex, int column, int role) const;
    QVariant callData(const CrewRow& row, int rowIndex, int column, int role) const;
    static std::optional<TransportationRowEdits::Field> transportationFieldOfColumn(int column);
    bool editTransportation(const QModelIndex& index, const CrewRow& row, const QString& text);
    QString departmentTitle(const CrewRow& row) const;
    kestrin::CrewCallKey keyOf(const CrewRow& row) const;
    void resolve(int row);
    // The head shot of the member's person, read again only when the person names another one.
    QImage photoOf(const CrewRow& row);
    void callsStored(const QString& dayUUID, const QStringList& calls, const QStringList& lines,
                     const QStringList& departments);
    bool finish(kestrin::CrewCallEdit result);
    // Whether the edit of the column on a row of the kind leaves the members' rows as shown
    // (their typed call texts with them), though it stores their calls.
    static bool leavesRowsShown(CrewRow::Kind kind, int column);
    bool moveNote(const QString& noteUUID, int dropRow);

    kestrin::Production* m_production;
    CrewRows* m_rows;
    kestrin::StripBoardDayPtr m_day;
    std::optional<kestrin::CrewCallChain> m_chain;
    std::vector<std::optional<kestrin::CrewCallDisplay>> m_displays;
    // By ParticipantUUID: the head-shot attachment read and its thumbnail, for each row shown.
    QHash<QString, std::pair<QString, QImage>> m_photos;
    std::vector<QImage> m_rowPhotos;
    bool m_timesEditable = false;
    bool m_canManage = false;
    bool m_transportationDeletable = false;
    kestrin::RetainedRecords<kestrin::CallSheetCrewColorCode> m_colorCodes;
    PickListModel<kestrin::CallSheetCrewColorCode> m_colorCodeList;
    // A crew member's typed call time that reads as no time stays shown, unstored, until the
    // member's call is stored by an edit after which the row is shown again (its call type,
    // minutes, call time or colour code, a link, its department's call) or the rows are read
    // again; by the member's key.
    QHash<QString, QString> m_typedCallTimes;
    // Set while an edit that leaves the rows as shown stores the calls.
    bool m_keepTypedCallTimes = false;
    TransportationRowEdits m_transportation;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
