/*
 * Works out one row look for each strip of a shoot day and hands the finished looks to a list
 * view. setStrips fills two parallel vectors, the looks and the strip types, in a single model
 * reset, and the reading methods index both by row number. The delegate fetches a look straight
 * from the model by row, while the height travels through the size hint role. Nothing here follows
 * later changes to the strips, so the owner has to call setStrips again for them to show.
 */
#include "app/callsheet_editor/call_sheet_strip_rows.h"

#include "app/common/schedule_colors.h"
#include "app/stripboard/compact_strip_look.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "kestrin/breakdown/location_repository.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/location.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QPainter>

namespace tarvo {

void CallSheetStripRowsModel::setStrips(kestrin::Production& production,
                                        const kestrin::StripBoard* board,
                                        const QString& stripBoardDayUUID,
                                        const kestrin::RecordList<kestrin::Strip>& strips,
                                        const QSet<QString>& plainTitles) {
    beginResetModel();
    m_looks.clear();
    m_stripTypes.clear();
    // The rows read the strips' scenes, characters, locations and colours: under one lock.
    const kestrin::ReadSnapshot snapshot(production.database());
    // The locations, characters and actors the rows name, held while the rows are made, so each
    // is read once rather than for every strip and every check that names it.
    kestrin::RetainedRecords<kestrin::Location> locations(production);
    kestrin::retainLocationsForStripBoardDayUUID(production, locations.list(), stripBoardDayUUID);
    kestrin::RetainedRecords<kestrin::Character> characters(production);
    kestrin::retainCharactersForStripBoardDayUUID(production, characters.list(), stripBoardDayUUID);
    kestrin::retainCharactersWithNoActorForStripBoardDayUUID(production, characters.list(),
                                                             stripBoardDayUUID);
    kestrin::RetainedRecords<kestrin::Actor> actors(production);
    kestrin::retainActorsInCast(production, actors.list());
    // A null board or one without a calendar gives no dates, and a banner gets none either, so
    // their date stays empty. The null test here also covers the use of board in the loop, which
    // is reached only when dated is true.
    const bool dated = board && !board->calendarUUID().isEmpty();
    StripRowSchemes schemes;
    for (const kestrin::StripPtr& strip : strips) {
        const QString date = dated && strip->stripType() != kestrin::kBannerStrip
                                 ? kestrin::scheduledDateForStripUUIDInStripBoardUUID(
                                       production, strip->stripUUID(), board->stripBoardUUID())
                                 : QString();
        ScheduleRowLook look =
            compactStripLook(production, board, *strip, schemes.of(production, *strip), date);
        // The plain title is laid over a finished look, so this has to come after compactStripLook
        // has built it.
        if (plainTitles.contains(strip->stripUUID())) {
            givePlainTitle(look, *strip);
        }
        // Scene and non-scene strips open in the strip window; a banner has nothing to open.
        look.openButton = strip->stripType() != kestrin::kBannerStrip;
        // Look and type are added in the same pass, which keeps the vectors equally long: entry n
        // of both belongs to strip n of the list passed in.
        m_looks.push_back(std::move(look));
        m_stripTypes.push_back(strip->stripType());
    }
    endResetModel();
}

// The look's own height counts only for types not named here. A scene strip whose look is 52 high
// still gets 36, while a strip of an unnamed type with the same look keeps 52.
int CallSheetStripRowsModel::rowHeight(qint64 stripType, int ownHeight) {
    switch (stripType) {
        case kestrin::kSceneStrip:
        case kestrin::kNonSceneStrip:
            return kStripRowHeight;
        case kestrin::kBannerStrip:
            return kBannerRowHeight;
        default:
            return ownHeight;
    }
}

void CallSheetStripRowsModel::clear() {
    beginResetModel();
    m_looks.clear();
    m_stripTypes.clear();
    endResetModel();
}

// A row outside the list, such as the -1 of an invalid index, gets one shared default look. The
// reference to a real row's look holds only until the next setStrips or clear.
const ScheduleRowLook& CallSheetStripRowsModel::look(int row) const {
    static const ScheduleRowLook kNone;
    return row >= 0 && row < rowCount() ? m_looks[size_t(row)] : kNone;
}

int CallSheetStripRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_looks.size());
}

QVariant CallSheetStripRowsModel::data(const QModelIndex& index, int role) const {
    // A valid index has a row of zero or more, so only the upper end needs a test.
    if (!index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_looks[size_t(index.row())].title;
        case Qt::SizeHintRole:
            // The width is left at 0 because the delegate replaces it with the width the view
            // offers.
            return QSize(0, rowHeight(m_stripTypes[size_t(index.row())],
                                      m_looks[size_t(index.row())].height));
        default:
            return QVariant();
    }
}

// Only a reference to the model is kept, so the model has to be alive whenever the view paints.
CallSheetStripRowDelegate::CallSheetStripRowDelegate(const CallSheetStripRowsModel& rows,
                                                     QObject* parent)
    : QStyledItemDelegate(parent), m_rows(rows) {}

void CallSheetStripRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // A strip's texts that need more than its row show the lines that fit their places whole
    // (the row is lower than its look); the rest of its drawing stays in the row.
    painter->save();
    // Intersecting keeps any clip already set on the painter, where replacing it could let a row
    // draw outside that area. The save and restore around it stop this row's clip from cutting off
    // the next one.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    // The look is found by row number alone, so the view must show this model directly; a sorting
    // or filtering proxy between them would pair rows with the wrong looks.
    ScheduleRowDelegate::paintRow(*painter, option, m_rows.look(index.row()),
                                  ScheduledEntity::Kind::Strip);
    painter->restore();
}

QSize CallSheetStripRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    return QSize(option.rect.width(), index.data(Qt::SizeHintRole).toSize().height());
}

}  // namespace tarvo
