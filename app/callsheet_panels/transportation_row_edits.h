// What a transportation row of a shoot day (a ScheduledTransportation) shows and does with the
// user's edits: the type picked or typed from the production's transportation types, a new type
// added on request, the time read, the description and notes, each stored by the data layer; and
// who sees the delete button.
// The rows of the cast, crew and transportation tables go through here; the tables only paint.

#pragma once

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/common/pick_list_model.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/transportation_type.h"

#include <QHash>
#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace tarvo {

// Main thread only. Holds one use of each offered type until it goes.
class TransportationRowEdits {
public:
    enum class Field { Type, Time, Description, Notes };

    explicit TransportationRowEdits(kestrin::Production& production);

    // Every live type of the production, in sort order.
    const kestrin::RecordList<kestrin::TransportationType>& types() const { return m_types.list(); }
    // The types as the type box offers them.
    PickListModel<kestrin::TransportationType>* typeList() { return &m_typeList; }
    // Reads the types again (a type added elsewhere).
    void refreshTypes();
    // The title of the row's type, "" for none or a type no longer listed; while the row has no
    // type, a title typed but not added stays shown.
    QString typeTitle(const kestrin::ScheduledTransportation& row) const;
    // A field as the row shows it (a time in the short time style); the edit text is the same.
    QString shown(const kestrin::ScheduledTransportation& row, Field field) const;
    // A cell of the cast or crew pane showing the field: the edit text; shown, the description
    // after "Transportation: " and an empty type or notes as a dimmed placeholder.
    QVariant personCellData(const kestrin::ScheduledTransportation& row, Field field,
                            int role) const;

    // The delete button: the file owner or a schedule owner of any unit.
    static bool mayDelete(kestrin::Production& production);

    // What an edit did.
    enum class Edit {
        Stored,         // taken (or the line held it already)
        Moved,          // a time taken on a general line of the day: its table places it again
        TypeNotListed,  // a typed title that names no type: nothing stored, the caller offers to
                        // add it (answerTypeOffer)
        InvalidTime,    // an empty or unreadable time: nothing stored, the stored time shows
        Failed,         // the write failed: the line is as the file holds it
    };
    // A typed text for the field; a type is named by its title, ignoring case.
    Edit edit(const kestrin::ScheduledTransportation& row, Field field, const QString& text);
    // The answer to the offer. "Yes": the type is added after the last one and the row takes it;
    // false, with nothing changed, when the write failed. Any other answer: a row with a type
    // keeps it (and shows it again); a row without one keeps the typed title on show, unsaved.
    bool answerTypeOffer(const kestrin::ScheduledTransportation& row, const QString& title,
                         bool yes);

private:
    kestrin::Production* m_production;
    kestrin::RetainedRecords<kestrin::TransportationType> m_types;
    PickListModel<kestrin::TransportationType> m_typeList{
        PickListMatch::IgnoringCase, PickListModel<kestrin::TransportationType>::First::Record};
    // Typed titles not (yet) added, by ScheduledTransportationUUID.
    QHash<QString, QString> m_typedTitles;
};

// The edit of a transport line's cell in the cast or crew pane's model: the cell is drawn again,
// and a refused edit told through the model's signals (transportationTypeNotListed, invalidTime,
// writeRefused). Whether it was taken.
template <class Model>
bool editTransportationCell(Model& model, TransportationRowEdits& edits, const QModelIndex& cell,
                            const kestrin::ScheduledTransportation& row,
                            TransportationRowEdits::Field field, const QString& text) {
    const TransportationRowEdits::Edit edit = edits.edit(row, field, text);
    Q_EMIT model.dataChanged(cell, cell);
    switch (edit) {
        case TransportationRowEdits::Edit::Stored:
        case TransportationRowEdits::Edit::Moved:
            return true;
        case TransportationRowEdits::Edit::TypeNotListed:
            Q_EMIT model.transportationTypeNotListed(cell, text);
            return false;
        case TransportationRowEdits::Edit::InvalidTime:
            Q_EMIT model.invalidTime(cell);
            return false;
        case TransportationRowEdits::Edit::Failed:
            Q_EMIT model.writeRefused();
            return false;
    }
    return false;
}

// The answer to the offer to add a typed type, in the same models: the type cell is drawn again
// and a refused write told. Whether the answer was kept.
template <class Model>
bool answerTransportationTypeOffer(Model& model, TransportationRowEdits& edits,
                                   const QModelIndex& typeCell,
                                   const kestrin::ScheduledTransportation& row,
                                   const QString& title, bool yes) {
    const bool kept = edits.answerTypeOffer(row, title, yes);
    Q_EMIT model.dataChanged(typeCell, typeCell);
    if (!kept) {
        Q_EMIT model.writeRefused();
    }
    return kept;
}

}  // namespace tarvo
