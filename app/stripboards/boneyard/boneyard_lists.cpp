/*
 * Keeps the lists for one board (standard banners, unscheduled banners, and rows of episodes and
 * strips) with the styles, looks and heights used to show them. setStripBoard swaps the styles,
 * measures the width and reads all the lists; a new search text or sort order then reads only the
 * strip rows again. The lists hold retained records, so an entry that leaves a list is handed to
 * releaseRecords. Heights and compact looks are cached by strip key, and the methods told of a
 * change drop what it made stale.
 */
#include "app/stripboards/boneyard/boneyard_lists.h"

#include "app/common/schedule_colors.h"
#include "app/stripboard/compact_strip_look.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/skinny_strip_layout.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/boneyard/boneyard_strip_sort.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/strips/banner_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "kestrin/strips/unscheduled_strips.h"

#include <QCoreApplication>
#include <QSet>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripPtr;

namespace {

void sortByTitle(RecordList<Strip>& strips) {
    kestrin::sortWithComparison(strips, &kestrin::sortByStripTitle);
}

}  // namespace

BoneyardLists::BoneyardLists(kestrin::Production& production) : m_production(production) {}

// A null board releases the styles and the lists. This goes through m_production, a reference, so
// the production must outlive this object.
BoneyardLists::~BoneyardLists() {
    setStripBoard(nullptr);
}

// Both texts go in with one arg call, so a "%1" inside a board's title is not taken for a place
// marker. Without a board the title part is empty.
QString BoneyardLists::heading() const {
    return QStringLiteral("%1 %2").arg(Tr::tr("Unscheduled Strips and Banners for"),
                                       m_board ? m_board->title() : QString());
}

// The flag picks one style with its fields, and both names refer to the members themselves, so
// reset and clear act on those. Calling it with nothing loaded does no harm.
void BoneyardLists::releaseStyles(bool sceneBased) {
    kestrin::StripStylePtr& style = sceneBased ? m_sceneStyle : m_nonSceneStyle;
    RecordList<kestrin::StripStyleField>& fields = sceneBased ? m_sceneFields : m_nonSceneFields;
    if (style) {
        kestrin::releaseRecords(m_production, RecordList<kestrin::StripStyle>{style}, false);
        style.reset();
    }
    kestrin::releaseRecords(m_production, fields, false);
    fields.clear();
}

void BoneyardLists::readStyle(bool sceneBased, const QString& styleUUID) {
    kestrin::StripStylePtr& style = sceneBased ? m_sceneStyle : m_nonSceneStyle;
    RecordList<kestrin::StripStyleField>& fields = sceneBased ? m_sceneFields : m_nonSceneFields;
    // A style already loaded under this key is kept. For another key, releaseStyles must have run
    // before, or the assignment below would replace the old style without releasing it.
    if (styleUUID.isEmpty() || (style && style->stripStyleUUID() == styleUUID)) {
        return;
    }
    style = kestrin::retainRecordForUUID<kestrin::StripStyle>(m_production, styleUUID);
    // A key without a record leaves the style null and the fields empty, and isStyled then answers
    // no for strips of that kind.
    if (!style) {
        return;
    }
    kestrin::retainStripStyleFieldsForStripStyleUUID(m_production, fields, styleUUID);
    kestrin::sortStripStyleFieldListByTopLeft(fields);
}

void BoneyardLists::setStripBoard(const kestrin::StripBoardPtr& board) {
    const QString sceneUUID = board ? board->sceneBasedStripStyleUUID() : QString();
    const QString nonSceneUUID = board ? board->nonSceneBasedStripStyleUUID() : QString();
    // A style that both boards share stays loaded. Without a board the keys are empty, and since
    // readStyle refuses an empty key, no loaded style matches and both are released.
    if (!m_sceneStyle || sceneUUID != m_sceneStyle->stripStyleUUID()) {
        releaseStyles(true);
    }
    if (!m_nonSceneStyle || nonSceneUUID != m_nonSceneStyle->stripStyleUUID()) {
        releaseStyles(false);
    }
    if (!board) {
        cleanHouse();
        m_board.reset();
        return;
    }
    // The board must be in place before the lists are read, since refreshBanners and refreshStrips
    // take its key and stop without one. Cached heights and looks go because they were made with
    // the earlier board and its styles.
    m_board = board;
    m_heights.clear();
    m_compactLooks.clear();
    readStyle(true, sceneUUID);
    readStyle(false, nonSceneUUID);
    // Starting from the minimum lets the width shrink again for a board with narrower styles.
    // Faces 300 and 500 wide give 500 plus the margin, unless the minimum is larger.
    m_windowWidth = kMinimumWindowWidth;
    for (const auto* fields : {&m_sceneFields, &m_nonSceneFields}) {
        if (fields->empty()) {
            continue;
        }
        const int width =
            static_cast<int>(StripFace::build(*fields).frame.width()) + kTemplateMargin;
        m_windowWidth = std::max(m_windowWidth, width);
    }
    refreshStandardBanners();
    refreshBanners();
    refreshStrips();
}

void BoneyardLists::reloadStyles() {
    // Both styles must go first, because setStripBoard keeps a loaded style whose key has not
    // changed and would miss its new fields. It reads the lists again as well.
    releaseStyles(true);
    releaseStyles(false);
    if (m_board) {
        setStripBoard(m_board);
    }
}

void BoneyardLists::refreshStandardBanners() {
    kestrin::releaseRecords(m_production, m_standardBanners, false);
    m_standardBanners.clear();
    kestrin::retainRecordsAll(m_production, m_standardBanners);
    // The comparison is true only when the later banner sorts strictly before the earlier one, so
    // equal sort orders give no reason to swap.
    kestrin::mergeSort(m_standardBanners, [](const auto& later, const auto& earlier) {
        return kestrin::sortBySortOrder(*later, *earlier) < 0;
    });
}

void BoneyardLists::refreshBanners() {
    kestrin::releaseRecords(m_production, m_banners, false);
    m_banners.clear();
    if (!m_board) {
        return;
    }
    // Neither the search text nor the sort levels touch this list: it holds the board's
    // unscheduled banners by title.
    kestrin::retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
        m_production, m_banners, kestrin::kBannerStrip, m_board->stripBoardUUID(), QString());
    sortByTitle(m_banners);
}

void BoneyardLists::releaseRows() {
    // releaseRecords takes records of one type, so the mixed rows are first split into strips and
    // episodes. m_heights may stay, as it is keyed by strip and not by row.
    RecordList<Strip> strips;
    RecordList<kestrin::Episode> episodes;
    for (const BoneyardRow& row : m_rows) {
        if (row.isEpisode()) {
            episodes.push_back(row.episode);
        } else if (row.strip) {
            strips.push_back(row.strip);
        }
    }
    kestrin::releaseRecords(m_production, strips, false);
    kestrin::releaseRecords(m_production, episodes, false);
    m_rows.clear();
    m_compactLooks.clear();
    // The rows read next are filled anew, their titles with their episodes.
    m_plainTitles.clear();
}

void BoneyardLists::refreshStrips() {
    releaseRows();
    if (!m_board) {
        return;
    }
    const QString boardUUID = m_board->stripBoardUUID();
    // Groups: (episode or none, candidate types, episode restriction).
    struct Group {
        kestrin::EpisodePtr episode;
        std::vector<qint64> types;
    };
    std::vector<Group> groups;
    RecordList<kestrin::Episode> episodes;
    // Type 1 gives one group without a heading, scene and non-scene strips sorted together.
    // Otherwise the non-scene strips come first without a heading, followed by one group for each
    // episode in sort order.
    if (m_production.productionType() == 1) {
        groups.push_back(Group{nullptr, {kestrin::kSceneStrip, kestrin::kNonSceneStrip}});
    } else {
        groups.push_back(Group{nullptr, {kestrin::kNonSceneStrip}});
        kestrin::retainRecordsAll(m_production, episodes);
        kestrin::sortWithComparison(episodes, &kestrin::sortEpisodesBySortOrder);
        for (const auto& episode : episodes) {
            // An episode whose flag is not 1 still gets a group, but with no types to read, so its
            // heading appears with no strips under it.
            groups.push_back(Group{episode, episode->showUnscheduledStripsFlag() == 1
                                                ? std::vector<qint64>{kestrin::kSceneStrip}
                                                : std::vector<qint64>{}});
        }
    }
    for (const Group& group : groups) {
        RecordList<Strip> candidates;
        for (qint64 type : group.types) {
            kestrin::retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
                m_production, candidates, type, boardUUID,
                group.episode ? group.episode->episodeUUID() : QString());
        }
        RecordList<Strip> passing;
        RecordList<Strip> failing;
        // Strips that fail the filter were retained as well, so they are collected for release at
        // the end of the group. The uses of the passing strips go over to m_rows and end in
        // releaseRows.
        for (const StripPtr& strip : candidates) {
            (m_filter.passes(m_production, *strip) ? passing : failing).push_back(strip);
        }
        // Sorting happens inside one group, so no strip moves past an episode heading. Sort
        // levels, when on, replace the order by title.
        if (m_levels.isOn()) {
            BoneyardStripSort::sortStrips(m_production, passing, m_levels);
        } else {
            sortByTitle(passing);
        }
        if (group.episode) {
            // The rows hold their own use of the episode.
            m_rows.push_back(BoneyardRow{kestrin::retainRecordForUUID<kestrin::Episode>(
                                             m_production, group.episode->episodeUUID()),
                                         nullptr});
            // If the episode cannot be retained again, its row is taken back, so no row is left
            // with neither an episode nor a strip.
            if (!m_rows.back().episode) {
                m_rows.pop_back();
            }
        }
        for (const StripPtr& strip : passing) {
            m_rows.push_back(BoneyardRow{nullptr, strip});
        }
        kestrin::releaseRecords(m_production, failing, false);
    }
    kestrin::releaseRecords(m_production, episodes, false);
}

// Empties the lists and caches only. The styles, filter and sort levels stay, so the next board is
// listed with the same search and order.
void BoneyardLists::cleanHouse() {
    kestrin::releaseRecords(m_production, m_standardBanners, false);
    m_standardBanners.clear();
    kestrin::releaseRecords(m_production, m_banners, false);
    m_banners.clear();
    releaseRows();
    m_heights.clear();
    m_compactLooks.clear();
}

bool BoneyardLists::applySearchText(const QString& text) {
    // m_searched lets the first call through even when its text equals the unset last one. Case is
    // ignored because the filter upper-cases its text: "bob" after "BOB" reads nothing and returns
    // false.
    if (m_searched && text.toUpper() == m_lastSearchText.toUpper()) {
        return false;
    }
    // The filter must be set first, as refreshStrips tests the strips with it.
    m_filter = BoneyardFilter::parse(text);
    refreshStrips();
    m_lastSearchText = text;
    m_searched = true;
    return true;
}

void BoneyardLists::setSortLevels(const StripSortLevels& levels) {
    m_levels = levels;
    refreshStrips();
}

// Any type but the scene strip counts as non-scene. styleFields makes the same split, and the two
// must agree, or a strip called styled could be built from the other kind's fields.
bool BoneyardLists::isStyled(const Strip& strip) const {
    return strip.stripType() == kestrin::kSceneStrip ? m_sceneStyle != nullptr
                                                     : m_nonSceneStyle != nullptr;
}

const RecordList<kestrin::StripStyleField>& BoneyardLists::styleFields(const Strip& strip) const {
    return strip.stripType() == kestrin::kSceneStrip ? m_sceneFields : m_nonSceneFields;
}

// Nothing is cached here: each call builds a new face and, if there is a board, fills it with the
// strip's present data.
StripFace BoneyardLists::filledFace(const Strip& strip) const {
    StripFace face = StripFace::build(styleFields(strip));
    if (m_board) {
        CustomStripUtilities::fillInStripFace(face, strip, styleFields(strip), *m_board);
    }
    return face;
}

// Keeps the look but not its colors. The cached look is made with an empty scheme, and the
// returned copy gets the current one on each call, so a color change shows without dropping the
// cache.
ScheduleRowLook BoneyardLists::compactLook(Strip& strip) {
    auto found = m_compactLooks.constFind(strip.stripUUID());
    if (found == m_compactLooks.constEnd()) {
        // The boneyard gives its strips no date, so no caution.
        ScheduleRowLook made =
            compactStripLook(m_production, m_board.get(), strip, ColorScheme(), QString());
        // A strip marked by stripTitleChanged gets its plain title before the look is stored, so
        // later calls return it too.
        if (m_plainTitles.contains(strip.stripUUID())) {
            givePlainTitle(made, strip);
        }
        found = m_compactLooks.insert(strip.stripUUID(), std::move(made));
    }
    ScheduleRowLook look = found.value();
    look.scheme = ScheduleColors::rowScheme(m_production, strip);
    return look;
}

ScheduleRowLook BoneyardLists::stripRowLook(Strip& strip) {
    ScheduleRowLook look;
    if (isStyled(strip)) {
        look.title = strip.title();
        look.scheme = ScheduleColors::rowScheme(m_production, strip);
        look.face = filledFace(strip);
        // rowHeight adds the same 2 to the same frame height (a frame of 40 gives 42 in both), so
        // the two must change together.
        look.height = static_cast<int>(look.face->frame.height()) + 2;
    } else {
        look = compactLook(strip);
    }
    look.openButton = true;
    look.colorButton = strip.stripType() == kestrin::kNonSceneStrip;
    return look;
}

int BoneyardLists::rowHeight(int row) {
    // A row outside the list gets the plain height instead of an access past the end.
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return kPlainStripRowHeight;
    }
    const BoneyardRow& entry = m_rows[static_cast<size_t>(row)];
    if (entry.isEpisode()) {
        return kEpisodeRowHeight;
    }
    if (!entry.strip || !isStyled(*entry.strip)) {
        return kPlainStripRowHeight;
    }
    // The height is kept under the strip's key, so it stays right when rows are removed or sorted.
    // Whatever changes the strip's face must remove the entry, as stripTextChanged does.
    const QString key = entry.strip->stripUUID();
    auto found = m_heights.constFind(key);
    if (found != m_heights.constEnd()) {
        return *found;
    }
    const int height = static_cast<int>(filledFace(*entry.strip).frame.height()) + 2;
    m_heights.insert(key, height);
    return height;
}

QString BoneyardLists::dragString(Table table, int row) const {
    if (!m_board || row < 0) {
        return QString();
    }
    const QString boardUUID = m_board->stripBoardUUID();
    // The row counts within the given table's list. A row past its end falls through to the empty
    // string, and so does an episode heading, which has no strip to drag.
    switch (table) {
        case Table::StandardBanners:
            if (row < static_cast<int>(m_standardBanners.size())) {
                return StripboardPasteboard::standardBanner(
                    boardUUID, m_standardBanners[static_cast<size_t>(row)]->bannerUUID());
            }
            break;
        case Table::Banners:
            if (row < static_cast<int>(m_banners.size())) {
                return StripboardPasteboard::unscheduledBanner(
                    boardUUID, m_banners[static_cast<size_t>(row)]->stripUUID());
            }
            break;
        case Table::Strips:
            if (row < static_cast<int>(m_rows.size()) && m_rows[static_cast<size_t>(row)].strip) {
                return StripboardPasteboard::unscheduledStrip(
                    boardUUID, m_rows[static_cast<size_t>(row)].strip->stripUUID());
            }
            break;
    }
    return QString();
}

bool BoneyardLists::canDrop(Table table, const QStringList& items, bool betweenRows,
                            bool fromSameTable) const {
    if (table == Table::StandardBanners || !betweenRows || fromSameTable || !m_board) {
        return false;
    }
    // Texts that are no stripboard items are ignored, but one item of another kind or from another
    // board refuses the whole drop. takeDroppedItems instead passes over such items one by one.
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if ((item.kind() != StripboardItem::Kind::ScheduledStrip &&
             item.kind() != StripboardItem::Kind::ScheduledBanner) ||
            item.stripBoardUUID() != m_board->stripBoardUUID()) {
            return false;
        }
    }
    return true;
}

QString BoneyardLists::takeDroppedItems(const QStringList& items) {
    if (!m_board) {
        return QString();
    }
    bool strips = false;
    bool banners = false;
    QString last;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        const bool isStrip = item.kind() == StripboardItem::Kind::ScheduledStrip;
        if ((!isStrip && item.kind() != StripboardItem::Kind::ScheduledBanner) ||
            item.stripBoardUUID() != m_board->stripBoardUUID()) {
            continue;
        }
        // An item the callback refuses counts neither for the refresh nor for the result; without
        // a callback the item counts as taken. If the second of three strips is refused, the third
        // one's key is returned.
        if (m_takeOff && !m_takeOff(item.recordUUID(), item.word())) {
            continue;
        }
        (isStrip ? strips : banners) = true;
        last = item.recordUUID();
    }
    // Each list is read once for the whole drop.
    if (strips) {
        refreshStrips();
    }
    if (banners) {
        refreshBanners();
    }
    return last;
}

bool BoneyardLists::deleteStrips(const RecordList<Strip>& strips) {
    if (strips.empty()) {
        return true;
    }
    // The records are deleted and committed before any list is touched, so after a failure the
    // rows, banners and caches are as they were.
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::deleteStrips(m_production, strips, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    // Strips are matched by key, so an entry is found even if it is a different object from the
    // one passed in.
    QSet<QString> gone;
    for (const StripPtr& strip : strips) {
        gone.insert(strip->stripUUID());
        m_heights.remove(strip->stripUUID());
        m_compactLooks.remove(strip->stripUUID());
    }
    // Holds the strips after their entries are erased, until they are released together below.
    RecordList<Strip> taken;
    auto takeFrom = [&](auto& list, auto stripOf) {
        // erase returns the next position, so the loop steps on only when it keeps an entry.
        // Episode rows give a null strip and stay.
        for (auto it = list.begin(); it != list.end();) {
            const StripPtr strip = stripOf(*it);
            if (strip && gone.contains(strip->stripUUID())) {
                taken.push_back(strip);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    takeFrom(m_rows, [](const BoneyardRow& row) { return row.strip; });
    takeFrom(m_banners, [](const StripPtr& strip) { return strip; });
    kestrin::releaseRecords(m_production, taken, true);
    return true;
}

// The board's day strips are read at each call, so the answer follows the links as they are now.
// Without a board nothing is placed.
QSet<QString> BoneyardLists::placedStripUUIDs() const {
    QSet<QString> placed;
    if (!m_board) {
        return placed;
    }
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> links(m_production);
    kestrin::retainStripBoardDayStripsForStripBoardUUID(m_production, links.list(),
                                                        m_board->stripBoardUUID());
    for (const auto& link : links.list()) {
        placed.insert(link->stripUUID());
    }
    return placed;
}

// Takes out rows without reading the list again, so the rest keep their order and the episode
// headings stay. The result tells whether any row went.
bool BoneyardLists::removePlacedStrips() {
    const QSet<QString> placed = placedStripUUIDs();
    RecordList<Strip> taken;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it->strip && placed.contains(it->strip->stripUUID())) {
            taken.push_back(it->strip);
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    kestrin::releaseRecords(m_production, taken, false);
    return !taken.empty();
}

bool BoneyardLists::removePlacedBanners() {
    const QSet<QString> placed = placedStripUUIDs();
    RecordList<Strip> taken;
    // Entries here are strips themselves, so the check for a missing strip that removePlacedStrips
    // needs falls away.
    for (auto it = m_banners.begin(); it != m_banners.end();) {
        if (placed.contains((*it)->stripUUID())) {
            taken.push_back(*it);
            it = m_banners.erase(it);
        } else {
            ++it;
        }
    }
    kestrin::releaseRecords(m_production, taken, false);
    return !taken.empty();
}

int BoneyardLists::stripTitleChanged(const QString& stripUUID) {
    // This drops the cached look, and the mark set below makes compactLook give the next one a
    // plain title. The mark lasts until the rows are released or stripChanged removes it. A strip
    // that is not listed gets no mark.
    const int row = stripTextChanged(stripUUID);
    if (row >= 0) {
        m_plainTitles.insert(stripUUID);
    }
    return row;
}

int BoneyardLists::stripTextChanged(const QString& stripUUID) {
    const int row = rowOfStrip(stripUUID);
    if (row >= 0) {
        m_heights.remove(stripUUID);
        m_compactLooks.remove(stripUUID);
    }
    return row;
}

int BoneyardLists::stripCharactersChanged(const QString& stripUUID) {
    const int row = rowOfStrip(stripUUID);
    if (row < 0) {
        return row;
    }
    // A styled face is filled at each draw; only its height was kept.
    m_heights.remove(stripUUID);
    // Only a skinny look with a scene is altered in place: new character numbers, then the height
    // that follows from them. The rest of the look stays as cached.
    const auto found = m_compactLooks.find(stripUUID);
    if (found != m_compactLooks.end() && found->skinny && found->skinny->scene) {
        found->skinny->characters = kestrin::characterNumbersInStripUUID(m_production, stripUUID);
        found->height = SkinnyStripLayout::height(*found->skinny);
    }
    return row;
}

// For changes that may touch many strips: looks and heights are made again as rows are asked for.
void BoneyardLists::forgetCompactLooks() {
    m_compactLooks.clear();
    m_heights.clear();
}

BoneyardLists::Change BoneyardLists::stripChanged(const Strip& strip, int* row) {
    if (!m_board) {
        return Change::None;
    }
    const int listed = rowOfStrip(strip.stripUUID());
    // A listed strip needs only its own row drawn again. Its plain-title mark goes too, so its
    // next look is made without givePlainTitle. The row is written for this result only, and the
    // pointer may be null.
    if (listed >= 0) {
        m_heights.remove(strip.stripUUID());
        m_compactLooks.remove(strip.stripUUID());
        m_plainTitles.remove(strip.stripUUID());
        if (row) {
            *row = listed;
        }
        return Change::Row;
    }
    // Nothing is asked for when the strip is already among the banners, belongs to another phase
    // or is placed on this board.
    if (rowOfBanner(strip.stripUUID()) >= 0 || strip.phaseUUID() != m_board->phaseUUID() ||
        placedStripUUIDs().contains(strip.stripUUID())) {
        return Change::None;
    }
    // A strip taken off this board elsewhere (the add-strips button) joins its list.
    if (strip.stripType() == kestrin::kBannerStrip) {
        return Change::Banners;
    }
    // Names the list to read again but does not read it. A strip that the search keeps out of the
    // rows also ends here, and the filter decides about it anew when the list is read.
    return strip.stripType() == kestrin::kSceneStrip || strip.stripType() == kestrin::kNonSceneStrip
               ? Change::Strips
               : Change::None;
}

// Headings are skipped but counted: with a heading, strip A and strip B, B is row 2.
int BoneyardLists::rowOfStrip(const QString& stripUUID) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].strip && m_rows[i].strip->stripUUID() == stripUUID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int BoneyardLists::rowOfBanner(const QString& stripUUID) const {
    for (size_t i = 0; i < m_banners.size(); ++i) {
        if (m_banners[i]->stripUUID() == stripUUID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Follows the order of the rows and crosses episode headings, so a scene strip gets the listed
// scene strips of all episodes.
QStringList BoneyardLists::stripsListFor(const Strip& strip) const {
    QStringList list;
    for (const BoneyardRow& row : m_rows) {
        if (row.strip && row.strip->stripType() == strip.stripType()) {
            list.append(row.strip->stripUUID());
        }
    }
    return list;
}

}  // namespace tarvo
