#include "app/stripboard/schedule_row_looks.h"

#include "app/stripboard/availability_conflicts.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/day_break_estimate.h"
#include "app/stripboard/row_insertion.h"
#include "app/stripboard/schedule_row_texts.h"
#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/location.h"
#include "kestrin/stripboards/strip_board_visibility.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace tarvo {

using kestrin::Production;
using kestrin::RecordList;
using kestrin::StripStyleField;

namespace {

// Reads one style of the board with its fields, in top-left order; false when the key names none.
bool retainStyle(Production& production, const QString& styleUUID,
                 RecordList<kestrin::StripStyle>& styles, RecordList<StripStyleField>& fields) {
    if (styleUUID.isEmpty()) {
        return false;
    }
    const auto style = kestrin::retainRecordForUUID<kestrin::StripStyle>(production, styleUUID);
    if (!style) {
        return false;
    }
    styles.push_back(style);
    kestrin::retainStripStyleFieldsForStripStyleUUID(production, fields, styleUUID);
    kestrin::sortWithComparison(fields, &kestrin::sortByTopLeft);
    return true;
}

template <class R>
QString titleOf(Production& production, const QString& key) {
    if (key.isEmpty()) {
        return QString();
    }
    const auto record = kestrin::getRecordForUUID<R>(production, key);
    if constexpr (std::is_same_v<R, kestrin::Location>) {
        return record ? record->locationName() : QString();
    } else {
        return record ? record->title() : QString();
    }
}

}  // namespace

ScheduleRowLooks::ScheduleRowLooks(StripBoardSchedule& schedule) : m_schedule(schedule) {}

ScheduleRowLooks::~ScheduleRowLooks() {
    releaseStyles();
}

double ScheduleRowLooks::faceWidth(const RecordList<StripStyleField>& fields) {
    return StripFace::build(fields).frame.width();
}

void ScheduleRowLooks::loadStyles() {
    releaseStyles();
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    if (!board) {
        return;
    }
    Production& production = m_schedule.production();
    int width = kBaseWindowWidth;
    m_hasSceneStyle =
        retainStyle(production, board->sceneBasedStripStyleUUID(), m_styles, m_sceneFields);
    m_hasNonSceneStyle =
        retainStyle(production, board->nonSceneBasedStripStyleUUID(), m_styles, m_nonSceneFields);
    for (const auto* fields : {&m_sceneFields, &m_nonSceneFields}) {
        if (!fields->empty()) {
            width = std::max(width, static_cast<int>(faceWidth(*fields) + kStyleMargin));
        }
    }
    m_minimumWindowWidth = width;
}

void ScheduleRowLooks::releaseStyles() {
    Production& production = m_schedule.production();
    kestrin::releaseRecords(production, m_sceneFields, false);
    kestrin::releaseRecords(production, m_nonSceneFields, false);
    kestrin::releaseRecords(production, m_styles, false);
    m_sceneFields.clear();
    m_nonSceneFields.clear();
    m_styles.clear();
    m_hasSceneStyle = false;
    m_hasNonSceneStyle = false;
    m_looks.clear();
}

const ScheduleRowLook& ScheduleRowLooks::look(int row) {
    static const ScheduleRowLook kNone;
    const ScheduledEntities& rows = m_schedule.entities();
    if (!rows.contains(row)) {
        return kNone;
    }
    const void* identity = rows.at(row).identity();
    auto found = m_looks.find(identity);
    if (found == m_looks.end()) {
        found = m_looks.insert(identity, makeLook(row));
    }
    return found.value();
}

ScheduleRowLook ScheduleRowLooks::makeLook(int row) {
    const ScheduledEntity& entity = m_schedule.entities().at(row);
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    Production& production = m_schedule.production();
    ScheduleRowLook look;
    if (entity.isStrip()) {
        return stripLook(entity.strip());
    }
    if (!board) {
        return look;
    }
    if (entity.isDay()) {
        const ScheduleRowText text = ScheduleRowTexts::dayRow(production, *board, *entity.day());
        look.title = text.title;
        look.detail = text.date;
        look.scheme = text.scheme;
        look.overrun = text.overrun;
        const QString dayUUID = entity.day()->stripBoardDayUUID();
        look.trailing = QCoreApplication::translate("tarvo::ScheduleRowLooks",
                                                    "Pages: %1   Time: %2   Cast: %3")
                            .arg(kestrin::pagesForStripsInStripBoardDayUUID(production, dayUUID),
                                 kestrin::durationForStripsInStripBoardDayUUID(production, dayUUID))
                            .arg(kestrin::totalCastForStripBoardDayUUID(production, dayUUID));
        // Only a day of an active, approved board with a calendar, with strips right under its
        // row, may have a call sheet.
        look.callSheet =
            board->activeFlag() == 1 && !board->calendarUUID().isEmpty() &&
            kestrin::isApprovedForStripBoardUUID(production, board->stripBoardUUID()) &&
            DayBreakEstimate(m_schedule).hasStripsForStripBoardDayUUID(dayUUID);
    } else if (entity.endOfDay()->stripBoardDay()) {
        const ScheduleRowText text =
            ScheduleRowTexts::endOfDayRow(production, *board, *entity.endOfDay()->stripBoardDay());
        look.title = text.title;
        look.scheme = text.scheme;
        look.overrun = text.overrun;
    }
    look.height = kFixedRowHeight;
    return look;
}

ScheduleRowLook ScheduleRowLooks::stripLook(const kestrin::StripPtr& strip) {
    Production& production = m_schedule.production();
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    ScheduleRowLook look;
    look.title = strip->title();
    if (strip->stripType() == 2) {
        ScheduleColors::takeDefaultsWhenFollowing(production, *strip, ScheduleColors::Set::Banner);
        look.scheme = ScheduleColors::stripScheme(*strip);
        look.height = kFixedRowHeight;
        return look;
    }
    const bool scene = strip->stripType() == 1;
    if (scene) {
        look.scheme = ScheduleColors::sceneStripScheme(production, *strip);
    } else {
        ScheduleColors::takeDefaultsWhenFollowing(production, *strip,
                                                  ScheduleColors::Set::NonScene);
        look.scheme = ScheduleColors::stripScheme(*strip);
    }
    const RecordList<StripStyleField>& fields = scene ? m_sceneFields : m_nonSceneFields;
    const bool styled = board && (scene ? m_hasSceneStyle : m_hasNonSceneStyle);
    if (board && !board->calendarUUID().isEmpty()) {
        // Only a board with a calendar gives its strips dates to check.
        const QString date =
            RowInsertion(m_schedule).scheduledSaveDateForStripUUID(strip->stripUUID());
        const AvailabilityConflicts conflicts =
            scene && !styled ? AvailabilityConflicts::forSceneStrip(production, *strip, date)
                             : AvailabilityConflicts::forTimedStrip(production, *strip, date);
        look.cautions = conflicts.found ? conflicts.message : QString();
    }
    if (styled) {
        StripFace face = StripFace::build(fields);
        CustomStripUtilities::fillInStripFace(face, *strip, fields, *board);
        look.height = static_cast<int>(face.frame.height()) + 2;
        look.face = std::move(face);
        return look;
    }
    if (scene && board) {
        look.onOtherBoard = kestrin::stripUUIDIsOnActiveStripboardOtherThanStripboard(
            production, strip->stripUUID(), *board);
    }
    if (scene) {
        QStringList detail{
            strip->description(), kestrin::stripSceneHeadingShort(production, *strip),
            titleOf<kestrin::DayNight>(production, strip->dayNightUUID()), strip->continuityDay(),
            titleOf<kestrin::Location>(production, strip->locationUUID())};
        detail.removeAll(QString());
        look.detail = detail.join(QStringLiteral("  ·  "));
        look.trailing = QStringLiteral("%1   %2").arg(
            kestrin::stringWithPages(strip->stripEighths()),
            kestrin::characterNumbersInStripUUID(production, strip->stripUUID()));
    } else {
        look.detail = strip->description();
    }
    look.height = kSkinnyStripHeight;
    return look;
}

}  // namespace tarvo
