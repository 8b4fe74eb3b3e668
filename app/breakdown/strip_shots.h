// The planned shots of a strip apart from their widgets: the strip's live shots in their order,
// the drag text of a row (only the file owner drags), which drops are taken, a drop that moves
// the named shots and renumbers the list 1 to n in one transaction, a shot stored from the shot
// sheet (a new one numbered after every shot of the production), a deleted shot, and the height
// of a row from its description's measured height.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_shot.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// A row's height for a description laid out `measured` points high: 20 below 20, else the whole
// points plus 5.
int stripShotRowHeight(float measured);

// Main thread only; holds one use of each listed shot until cleanShots() or its end.
class StripShots {
public:
    static constexpr char kDragKind[] = "StripShot";

    explicit StripShots(kestrin::Production& production);
    ~StripShots();
    StripShots(const StripShots&) = delete;
    StripShots& operator=(const StripShots&) = delete;

    void setStrip(const kestrin::StripPtr& strip);
    const kestrin::StripPtr& strip() const { return m_strip; }
    kestrin::RecordList<kestrin::StripShot>& shots() { return m_shots; }
    void refreshShots();
    void cleanShots();

    // Only the file owner drags shots.
    bool userMayDrag() const;
    // A drop between rows of this very table.
    static bool acceptsDrop(bool fromThisTable, bool ontoRow) { return fromThisTable && !ontoRow; }
    // Moves the shots the texts name (others are passed over) for a drop at `row` and renumbers
    // them 1 to n in one unit of work. Failed when the file refused the new order: the unit
    // rolled back and the shots stand in their stored order again.
    enum class Drop { Unmoved, Moved, Failed };
    Drop dropShots(const QStringList& texts, int row);
    // A new shot of the strip, not stored.
    kestrin::StripShotPtr newShot() const;
    // Stores the look and description the sheet gave the shot: saved when it has a key, else
    // numbered after every shot of the production, inserted, cached and appended. False when the
    // write failed: the shot holds what the file holds.
    bool storeShot(const kestrin::StripShotPtr& shot, const QString& shotLookUUID,
                   const QString& description);
    bool deleteShot(int row);

private:
    kestrin::Production& m_production;
    kestrin::StripPtr m_strip;
    kestrin::RecordList<kestrin::StripShot> m_shots;
};

}  // namespace tarvo
