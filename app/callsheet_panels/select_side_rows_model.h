// The rows of the sides sheet: one row per scheduled actor of the day or crew member who may
// receive sides, with the person's head shot, name and a box that marks the person as chosen, and
// the group rows that head them. The mark lives on the record (its transient `selected`), so it
// survives the row being drawn again; nothing is stored in the file.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

#include <QAbstractListModel>
#include <QImage>
#include <QString>
#include <vector>

namespace tarvo {

struct SelectSideEntry {
    kestrin::ParticipantPtr participant;        // a crew member, or
    kestrin::ScheduledActorPtr scheduledActor;  // a scheduled actor of the day, or neither:
    QString heading = QString();                // a group row showing this heading
};

// Main thread only. The host holds the records while the model shows them.
class SelectSideRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // True for a group row.
    static constexpr int IsGroupRole = Qt::UserRole + 1;

    explicit SelectSideRowsModel(kestrin::Production& production, QObject* parent = nullptr);

    void setEntries(std::vector<SelectSideEntry> entries);

    // The name a row shows: the crew member's full name; for an actor "<call-sheet name> #<n>",
    // or "Stand-In - Character # <n>" when the sides are for the stand-in.
    static QString nameOf(kestrin::Production& production, const SelectSideEntry& entry);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the name, or a group row's heading; decoration: the head shot (a null image for
    // the placeholder, the delegate draws the generic one); check state: the mark (none on a
    // group row).
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Check state: marks the row's crew member, or else its scheduled actor.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    kestrin::Production* m_production;
    std::vector<SelectSideEntry> m_entries;
    std::vector<QString> m_names;
    std::vector<QImage> m_photos;
};

}  // namespace tarvo
