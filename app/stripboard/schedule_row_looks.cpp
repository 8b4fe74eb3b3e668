/*
 * Works out what a schedule row shows (texts, colours, height, buttons and a strip's filled-in
 * face) and keeps the result under the row's identity until it is forgotten. look() hands out the
 * kept result or has makeLook() build it, which passes strips on to stripLook(). loadStyles() has
 * to run first for strips to be drawn in the board's styles; without a style they get the compact
 * look. Heights have their own path: shownHeight() answers the layout without building a look,
 * while measureShownRows() builds looks for a range and tells whether the layout must change.
 * Colours, facts, totals and text sources read on the way are cached too.
 */
#include "app/stripboard/schedule_row_looks.h"

#include "app/common/schedule_row_texts.h"
#include "app/stripboard/compact_strip_look.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/day_break_estimate.h"
#include "app/stripboard/row_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/tr.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/department.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

using stripboard::Tr;

}  // namespace

using kestrin::Production;
using kestrin::RecordList;
using kestrin::RetainedRecords;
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
    // The retained records now belong to the caller's two lists, and releaseStyles() gives them
    // back from there. On the two early returns above neither list has been touched.
    styles.push_back(style);
    kestrin::retainStripStyleFieldsForStripStyleUUID(production, fields, styleUUID);
    kestrin::sortWithComparison(fields, &kestrin::sortByTopLeft);
    return true;
}

}  // namespace

ScheduleRowLooks::ScheduleRowLooks(StripBoardSchedule& schedule)
    : m_schedule(schedule),
      m_availability(schedule.production()),
      m_callSheetCleanOut(schedule.production()) {}

// The release goes through the schedule's production, so the schedule must outlive this object.
ScheduleRowLooks::~ScheduleRowLooks() {
    releaseStyles();
}

// Starts from nothing, so it can be called again after the board or its styles changed. Without a
// board it stops after the release, and strips count as unstyled.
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
    // Both faces are built even when a style is missing, which is why the loop below may
    // dereference them. They are templates without a strip's texts: stripLook() copies one for
    // each strip and fills in the copy.
    m_sceneFace = StripFace::build(m_sceneFields);
    m_nonSceneFace = StripFace::build(m_nonSceneFields);
    for (const StripFace* face : {&*m_sceneFace, &*m_nonSceneFace}) {
        // A face without fields does not widen the window, so a board with no styles stays at the
        // base width.
        if (!face->fields.empty()) {
            width = std::max(width, static_cast<int>(face->frame.width() + kStyleMargin));
        }
    }
    m_minimumWindowWidth = width;
}

void ScheduleRowLooks::releaseStyles() {
    // Remembered heights and the estimate were measured with the faces about to go. forgetAll()
    // leaves both alone, so they have to be cleared here.
    m_shownHeights.clear();
    m_estimatedHeight.reset();
    Production& production = m_schedule.production();
    // The records are released before the lists are cleared, as the lists are what names them.
    kestrin::releaseRecords(production, m_sceneFields, false);
    kestrin::releaseRecords(production, m_nonSceneFields, false);
    kestrin::releaseRecords(production, m_styles, false);
    m_sceneFields.clear();
    m_nonSceneFields.clear();
    m_styles.clear();
    m_sceneFace.reset();
    m_nonSceneFace.reset();
    m_hasSceneStyle = false;
    m_hasNonSceneStyle = false;
    forgetAll();
}

// The pointer serves only as a key and is not read through. The strip's entry in m_shownHeights
// stays on purpose: shownHeight() keeps answering the last measured height until the look is made
// again, so the row does not jump to the estimate meanwhile.
void ScheduleRowLooks::forget(const void* identity) {
    m_looks.remove(identity);
    // A changed strip or day may change the totals of any day, and a strip its own texts.
    m_dayTotals.clear();
    m_sourcedStrips.remove(identity);
}

// Picks the end-of-day rows whose look has been made and whose blockedDay equals daysOff: true
// takes the blocked days, false the others. Only the set of lifted days changes here. A look
// already made keeps its colour until it is forgotten, because makeLook() is what consults the
// set.
void ScheduleRowLooks::liftEndOfDayRed(bool daysOff) {
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows.isEndOfDay(row)) {
            continue;
        }
        const auto made = m_looks.constFind(rows.at(row).identity());
        const kestrin::StripBoardDayPtr& closed = rows.at(row).endOfDay()->stripBoardDay();
        if (made != m_looks.constEnd() && made->blockedDay == daysOff && closed) {
            m_redLiftedDays.insert(closed->stripBoardDayUUID());
        }
    }
}

// A day stands behind two rows with separate identities. The day row is forgotten by the record's
// own address, the end-of-day row by searching for the one that closes the same day. The lifted
// red ends as well, so an overrun shows again when the row is next made.
void ScheduleRowLooks::dayRefreshed(const kestrin::StripBoardDay& day) {
    forget(&day);
    m_redLiftedDays.remove(day.stripBoardDayUUID());
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows.isEndOfDay(row)) {
            continue;
        }
        const kestrin::StripBoardDayPtr& closed = rows.at(row).endOfDay()->stripBoardDay();
        if (closed && closed->stripBoardDayUUID() == day.stripBoardDayUUID()) {
            forget(rows.at(row).identity());
        }
    }
}

void ScheduleRowLooks::forgetAll() {
    m_looks.clear();
    forgetCopies();
}

// Drops what was read from the data but keeps the looks already made; they stay as drawn until
// forget() or forgetAll(). Emptying m_sourcedStrips is what makes textSources() read a strip's
// texts again.
void ScheduleRowLooks::forgetCopies() {
    m_settingComponents.clear();
    m_pairSchemes.clear();
    m_facts.reset();
    m_approved.reset();
    m_dayTotals.clear();
    m_sourcedStrips.clear();
    m_availability.forget();
}

const std::array<qint64, 12>& ScheduleRowLooks::settingComponents(ScheduleColors::Set set) {
    const int key = static_cast<int>(set);
    auto found = m_settingComponents.find(key);
    if (found == m_settingComponents.end()) {
        found = m_settingComponents.insert(
            key, ScheduleColors::settingComponents(m_schedule.production(), set));
    }
    return found.value();
}

// The twelve components are three colours of four numbers each: 0 to 3, 4 to 7 and 8 to 11, in the
// order of ColorScheme's members.
ColorScheme ScheduleRowLooks::settingScheme(ScheduleColors::Set set) {
    const auto& c = settingComponents(set);
    return ColorScheme{ScheduleColors::colorFromComponents(c[0], c[1], c[2], c[3]),
                       ScheduleColors::colorFromComponents(c[4], c[5], c[6], c[7]),
                       ScheduleColors::colorFromComponents(c[8], c[9], c[10], c[11])};
}

// Dereferences the board, so callers must have checked that there is one, as makeLook() does
// before asking.
const ScheduleBoardFacts& ScheduleRowLooks::boardFacts() {
    if (!m_facts) {
        m_facts = ScheduleRowTexts::boardFacts(m_schedule.production(), *m_schedule.stripBoard());
    }
    return *m_facts;
}

bool ScheduleRowLooks::boardIsApproved() {
    // Tests whether an answer is held, not the answer itself, so a board that is not approved is
    // also asked about only once.
    if (!m_approved) {
        m_approved = kestrin::isApprovedForStripBoardUUID(m_schedule.production(),
                                                          m_schedule.stripBoardUUID());
    }
    return *m_approved;
}

kestrin::StripBoardDayTotals ScheduleRowLooks::dayTotals(const QString& stripBoardDayUUID) {
    // Read for the days whose rows are drawn, as a window shows a few days of a long board.
    auto found = m_dayTotals.constFind(stripBoardDayUUID);
    if (found == m_dayTotals.constEnd()) {
        kestrin::StripBoardDayTotals totals;
        kestrin::totalsForStripBoardDayUUID(m_schedule.production(), stripBoardDayUUID, totals);
        found = m_dayTotals.insert(stripBoardDayUUID, totals);
    }
    return found.value();
}

// The result is the one shared set of sources, not a copy for the strip. Strips that
// measureShownRows() read together are found here at no cost; one drawn without that pass is read
// alone.
const StripTextSources* ScheduleRowLooks::textSources(const kestrin::Strip& strip) {
    if (!m_sourcedStrips.contains(&strip)) {
        readTextSources({&strip});
    }
    return &m_textSources;
}

void ScheduleRowLooks::readTextSources(const std::vector<const kestrin::Strip*>& strips) {
    QStringList keys;
    keys.reserve(qsizetype(strips.size()));
    for (const kestrin::Strip* strip : strips) {
        keys.append(strip->stripUUID());
        m_sourcedStrips.insert(strip);
    }
    m_textSources.readStrips(*m_schedule.stripBoard(), keys);
}

// Collects only the strips whose look is still to be made from a style and whose texts are unread.
// The answer tells whether anything was read, and with it whether the departments are needed.
bool ScheduleRowLooks::readTextSourcesOfRows(int first, int last) {
    std::vector<const kestrin::Strip*> unread;
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = first; row <= last && rows.contains(row); ++row) {
        if (!isStyledStrip(row) || m_looks.contains(rows.at(row).identity())) {
            continue;
        }
        const kestrin::Strip* strip = rows.at(row).strip().get();
        if (!m_sourcedStrips.contains(strip)) {
            unread.push_back(strip);
        }
    }
    if (unread.empty()) {
        return false;
    }
    readTextSources(unread);
    return true;
}

const ScheduleRowLook& ScheduleRowLooks::look(int row) {
    static const ScheduleRowLook kNone;
    const ScheduledEntities& rows = m_schedule.entities();
    // A row outside the table, as may be asked for while rows change, gets one shared empty look.
    if (!rows.contains(row)) {
        return kNone;
    }
    const void* identity = rows.at(row).identity();
    auto found = m_looks.find(identity);
    if (found == m_looks.end()) {
        found = m_looks.insert(identity, makeLook(row));
        // The height is also noted outside the look, so that it survives forget() and forgetAll().
        if (isMeasuredStrip(row)) {
            m_shownHeights.insert(identity, found->height);
        }
    }
    return found.value();
}

const kestrin::Strip* ScheduleRowLooks::stripOfRow(int row) const {
    // Asked of every row whenever the view lays its rows out: no copy of the row's pointer.
    const ScheduledEntities& rows = m_schedule.entities();
    return rows.isStrip(row) ? rows.at(row).strip().get() : nullptr;
}

// Strips whose height comes from their look: any but a banner, on a board. Everything else has the
// fixed row height.
bool ScheduleRowLooks::isMeasuredStrip(int row) const {
    const kestrin::Strip* strip = stripOfRow(row);
    return strip && strip->stripType() != kestrin::kBannerStrip && m_schedule.stripBoard();
}

// Narrower than isMeasuredStrip(): the board must also have a style for the strip's kind. A scene
// strip on a board with only a non-scene style is measured but not styled, and gets the compact
// look.
bool ScheduleRowLooks::isStyledStrip(int row) const {
    const kestrin::Strip* strip = stripOfRow(row);
    return strip && strip->stripType() != kestrin::kBannerStrip && m_schedule.stripBoard() &&
           (strip->stripType() == kestrin::kSceneStrip ? m_hasSceneStyle : m_hasNonSceneStyle);
}

int ScheduleRowLooks::height(int row) {
    return isMeasuredStrip(row) ? look(row).height : kFixedRowHeight;
}

// Must stay cheap, as it is asked for rows that were never drawn, and so it makes no look. It
// takes the best height known: the look's, the last measured one, the compact height for an
// unstyled strip, the estimate, and at last the height of the empty face.
int ScheduleRowLooks::shownHeight(int row) {
    if (!isMeasuredStrip(row)) {
        return kFixedRowHeight;
    }
    const void* identity = m_schedule.entities().at(row).identity();
    if (const auto found = m_looks.constFind(identity); found != m_looks.constEnd()) {
        return found->height;
    }
    if (const auto shown = m_shownHeights.constFind(identity); shown != m_shownHeights.constEnd()) {
        return shown.value();
    }
    if (!isStyledStrip(row)) {
        return kSkinnyStripHeight;
    }
    if (m_estimatedHeight) {
        return *m_estimatedHeight;
    }
    const std::optional<StripFace>& face =
        stripOfRow(row)->stripType() == kestrin::kSceneStrip ? m_sceneFace : m_nonSceneFace;
    return face ? static_cast<int>(face->frame.height()) + 2 : kSkinnyStripHeight;
}

bool ScheduleRowLooks::measureShownRows(int first, int last) {
    const kestrin::ReadSnapshot snapshot(m_schedule.production().database());
    // The loops stop at the first row the table does not contain, so the range has to start at a
    // real row.
    first = std::max(first, 0);
    // The texts of the strips about to be worked out, read together; the departments their
    // element texts name held while they are.
    RetainedRecords<kestrin::Department> departments(m_schedule.production());
    if (readTextSourcesOfRows(first, last)) {
        departments.retainAll();
    }
    bool heightChanged = false;
    int styled = 0;
    qint64 heights = 0;
    for (int row = first; row <= last && m_schedule.entities().contains(row); ++row) {
        if (isMeasuredStrip(row)) {
            // Asked before look(), which stores the measured height; the other way round the two
            // would always agree. A strip laid out at 40 and measured at 42 reports a change.
            const int laidOut = shownHeight(row);
            heightChanged = heightChanged || look(row).height != laidOut;
            if (isStyledStrip(row)) {
                heights += look(row).height;
                ++styled;
            }
        } else {
            look(row);
        }
    }
    // The first strips shown set the estimate for those not shown yet.
    if (!m_estimatedHeight && styled > 0) {
        // The rounded mean of the styled strips in this range, scene and non-scene alike: heights
        // 40 and 41 give 40.5, kept as 41. It is set once and holds until the styles are released,
        // so later scrolling does not shift the rows not yet seen.
        m_estimatedHeight = static_cast<int>(std::lround(double(heights) / styled));
        // Rows not yet measured were laid out by their empty face, so they need laying out again
        // even if no shown row changed.
        heightChanged = true;
    }
    return heightChanged;
}

ScheduleRowLook ScheduleRowLooks::makeLook(int row) {
    const ScheduledEntity& entity = m_schedule.entities().at(row);
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    Production& production = m_schedule.production();
    ScheduleRowLook look;
    // Strips come before the board test because stripLook() copes without a board, while the day
    // texts below need one.
    if (entity.isStrip()) {
        return stripLook(entity.strip());
    }
    if (!board) {
        return look;
    }
    const ScheduleRowTexts::SchemeOf schemeOf = [this](ScheduleColors::Set set) {
        return settingScheme(set);
    };
    if (entity.isDay()) {
        const ScheduleRowText text =
            ScheduleRowTexts::dayRow(production, *board, *entity.day(), boardFacts(), schemeOf);
        look.title = text.title;
        look.detail = text.date;
        look.scheme = text.scheme;
        look.overrun = text.overrun;
        const QString dayUUID = entity.day()->stripBoardDayUUID();
        const kestrin::StripBoardDayTotals totals = dayTotals(dayUUID);
        // The first arg() fills %1 and %2 together and the four numbers then take %3 to %6 in
        // turn, so a translation may move the markers but must keep all six.
        look.trailing =
            Tr::tr("Pages: %1   Time: %2   Depts: %3   Crew: %4   Cast: %5   Extras: %6")
                .arg(kestrin::stringWithPages(totals.eighths),
                     kestrin::stringWithHoursMinutes(totals.minutes))
                .arg(totals.departments)
                .arg(totals.participants)
                .arg(totals.cast)
                .arg(totals.extras);
        // Only a day of an active, approved board with a calendar, with strips right under its
        // row, may have a call sheet.
        look.callSheet = board->activeFlag() == 1 && !board->calendarUUID().isEmpty() &&
                         boardIsApproved() &&
                         DayBreakEstimate(m_schedule).hasStripsForStripBoardDayUUID(dayUUID);
        // Any other day may not have a call sheet: its call-sheet data is cleaned out.
        if (!look.callSheet) {
            // Making a day's look therefore has an effect beyond drawing. It happens when the look
            // is made, not at each paint, and again after the look was forgotten.
            m_callSheetCleanOut.dayHidesCallSheet(dayUUID);
        }
        // Only a board with a calendar marks the days that have cover sets.
        look.coverSets = m_schedule.hasCalendar() &&
                         kestrin::hasCoverSetsForStripBoardDayUUID(production, dayUUID);
    } else if (entity.endOfDay()->stripBoardDay()) {
        const ScheduleRowText text = ScheduleRowTexts::endOfDayRow(
            production, *board, *entity.endOfDay()->stripBoardDay(), boardFacts(), schemeOf);
        look.title = text.title;
        look.scheme = text.scheme;
        // Kept for liftEndOfDayRed(), which chooses its rows by it.
        look.blockedDay = text.blocked;
        look.overrun = text.overrun && !m_redLiftedDays.contains(
                                           entity.endOfDay()->stripBoardDay()->stripBoardDayUUID());
    }
    look.height = kFixedRowHeight;
    return look;
}

ScheduleRowLook ScheduleRowLooks::stripLook(const kestrin::StripPtr& strip) {
    Production& production = m_schedule.production();
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    const bool scene = strip->stripType() == kestrin::kSceneStrip;
    ColorScheme scheme;
    if (scene) {
        scheme = m_pairSchemes.of(production, *strip);
    } else {
        // The defaults are taken for display only: copied into the shared record, they would be
        // stored by the strip's next save for any other change, over the colours it holds.
        scheme = strip->usingDefaultColorsFlag() == 1
                     ? settingScheme(ScheduleColors::defaultsOf(*strip))
                     : ScheduleColors::stripScheme(*strip);
    }
    // Stays empty for banners and for boards without a calendar; the cautions are worked out with
    // it.
    const QString date =
        board && !board->calendarUUID().isEmpty() && strip->stripType() != kestrin::kBannerStrip
            ? RowInsertion(m_schedule).scheduledSaveDateForStripUUID(strip->stripUUID())
            : QString();
    // The same test as isStyledStrip(), made on the strip instead of a row. The two must agree, or
    // heights are estimated for a face that is not drawn.
    const bool styled = board && strip->stripType() != kestrin::kBannerStrip &&
                        (scene ? m_hasSceneStyle : m_hasNonSceneStyle);
    // The row's buttons: one opens the strip (a banner's editor), one picks a banner's or a
    // non-scene strip's colours.
    const auto withButtons = [&strip](ScheduleRowLook look) {
        look.openButton = true;
        look.colorButton = strip->stripType() != kestrin::kSceneStrip;
        return look;
    };
    if (!styled) {
        ScheduleRowLook look =
            compactStripLook(production, board.get(), *strip, scheme, date, &m_availability);
        if (m_plainTitles.contains(strip->stripUUID())) {
            givePlainTitle(look, *strip);
        }
        return withButtons(std::move(look));
    }
    ScheduleRowLook look;
    look.title = strip->title();
    look.scheme = scheme;
    look.cautions = stripRowCautions(m_availability, board.get(), *strip, date, false);
    const RecordList<StripStyleField>& fields = scene ? m_sceneFields : m_nonSceneFields;
    const std::optional<StripFace>& built = scene ? m_sceneFace : m_nonSceneFace;
    // A copy, because filling in writes this strip's texts into the face and the template serves
    // the other strips too.
    StripFace face = built ? *built : StripFace::build(fields);
    CustomStripUtilities::fillInStripFace(face, *strip, fields, *board, textSources(*strip));
    // Read after the texts are filled in and before the face is moved away. The fraction is
    // dropped and 2 added for the pixel that painting leaves free above and below the body: a face
    // 40.6 high gives a row of 42.
    look.height = static_cast<int>(face.frame.height()) + 2;
    look.face = std::move(face);
    return withButtons(std::move(look));
}

}  // namespace tarvo
