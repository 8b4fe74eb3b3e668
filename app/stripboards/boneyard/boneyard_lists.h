// What a stripboard's boneyard lists and how its lists change: the production's standard
// banners, the banner strips and the scene and non-scene strips on no day of the board (under
// their episodes in a series), filtered and sorted; the strings its rows are dragged as, the
// judging and taking of scheduled items dropped back, deletes, and the heights of styled rows.

#pragma once

#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/strip_face.h"
#include "app/stripboard/strip_sort.h"
#include "app/stripboards/boneyard/boneyard_filter.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvo {

// One row of the strips list: an episode heading or a strip.
struct BoneyardRow {
    kestrin::EpisodePtr episode;
    kestrin::StripPtr strip;
    bool isEpisode() const { return episode != nullptr; }
};

class BoneyardLists {
public:
    enum class Table { StandardBanners, Banners, Strips };

    static constexpr int kMinimumWindowWidth = 640;
    static constexpr int kTemplateMargin = 159;
    static constexpr int kEpisodeRowHeight = 24;
    static constexpr int kPlainStripRowHeight = 36;

    // Takes a strip off the board's schedule (the stripboard window's part); whether it was done.
    using TakeOff = std::function<bool(const QString& stripUUID, const QString& kind)>;

    explicit BoneyardLists(kestrin::Production& production);
    ~BoneyardLists();
    BoneyardLists(const BoneyardLists&) = delete;
    BoneyardLists& operator=(const BoneyardLists&) = delete;

    kestrin::Production& production() const { return m_production; }
    // Shows the board: reads its two styles (keeping one whose key did not change) and fills the
    // three lists. Null gives everything back.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    const kestrin::StripBoardPtr& stripBoard() const { return m_board; }
    void setTakeOff(TakeOff takeOff) { m_takeOff = std::move(takeOff); }
    // The window's width: 640, or the widest style template plus 159.
    int windowWidth() const { return m_windowWidth; }
    QString heading() const;

    const kestrin::RecordList<kestrin::Banner>& standardBanners() const {
        return m_standardBanners;
    }
    const kestrin::RecordList<kestrin::Strip>& banners() const { return m_banners; }
    const std::vector<BoneyardRow>& rows() const { return m_rows; }

    void refreshStandardBanners();
    void refreshBanners();
    void refreshStrips();
    // Reads the board's styles again (a saved style); drops every cached height.
    void reloadStyles();
    void cleanHouse();

    // The search text: a refresh only when it differs from the last one other than by case.
    bool applySearchText(const QString& text);
    const StripSortLevels& sortLevels() const { return m_levels; }
    void setSortLevels(const StripSortLevels& levels);

    // Whether a strip row draws in a style of the board (else plain).
    bool isStyled(const kestrin::Strip& strip) const;
    const kestrin::RecordList<kestrin::StripStyleField>& styleFields(
        const kestrin::Strip& strip) const;
    // The row's height: 24 an episode, 36 a plain strip, a styled strip its filled face + 2; the
    // faces are measured once and kept until the strip or a style changes.
    int rowHeight(int row);
    // The filled face of a styled strip.
    StripFace filledFace(const kestrin::Strip& strip) const;
    // The compact look of a plain strip row, as the stripboard draws it; its texts are worked out
    // once and kept until the strip, the list or a style changes, its colours read at each call.
    ScheduleRowLook compactLook(kestrin::Strip& strip);
    // The look a strip row is painted with: its filled face in a style of the board, else the
    // compact look; every strip row offers the button that opens it, a non-scene strip also the
    // one that picks its colours. The boneyard gives its strips no date, so no caution.
    ScheduleRowLook stripRowLook(kestrin::Strip& strip);

    // The string a row travels as; "" for an episode heading or no row.
    QString dragString(Table table, int row) const;
    // Whether dropped strings may land on the table: only scheduled strips and banners of this
    // board (strings without ":" are passed over), dropped between rows from another table.
    bool canDrop(Table table, const QStringList& items, bool betweenRows, bool fromSameTable) const;
    // Takes the scheduled strips and banners of this board off it, then reads each list they
    // join once. The key of the last one taken (to scroll to), "" for none.
    QString takeDroppedItems(const QStringList& items);

    // Deletes the strips (or banner strips) named when the question was asked, in one unit of
    // work, and takes them out of the lists; false (nothing deleted) on a failure.
    bool deleteStrips(const kestrin::RecordList<kestrin::Strip>& strips);
    // After the schedule took items from the boneyard: the listed strips (or banners) that now
    // lie on a day of the board leave the list. Answers whether any left.
    bool removePlacedStrips();
    bool removePlacedBanners();
    // A strip changed elsewhere: a listed one has its height measured again (answers its row);
    // an unlisted one that lies on no day of the board asks for a refresh of its list.
    enum class Change { None, Row, Strips, Banners };
    Change stripChanged(const kestrin::Strip& strip, int* row);
    // A listed strip whose title alone, or whose length, was announced: its compact look is
    // worked out again, with the title plain after a title (givePlainTitle) until the strip is
    // announced changed or the list is read again. Answers the strip's row, -1 when not listed.
    int stripTitleChanged(const QString& stripUUID);
    int stripTextChanged(const QString& stripUUID);
    // A listed strip whose cast changed: only its character numbers are read again (its title
    // stays as shown). Answers the strip's row, -1 when it is not listed.
    int stripCharactersChanged(const QString& stripUUID);
    // The departments' markers or the day and night titles changed: every compact look is
    // worked out again.
    void forgetCompactLooks();

    // The index of a listed strip's row in its list, -1 when not listed.
    int rowOfStrip(const QString& stripUUID) const;
    int rowOfBanner(const QString& stripUUID) const;
    // The strips the strip editor steps through from a listed strip: the listed strips of its
    // type, in list order.
    QStringList stripsListFor(const kestrin::Strip& strip) const;

private:
    void releaseStyles(bool sceneBased);
    void readStyle(bool sceneBased, const QString& styleUUID);
    void releaseRows();
    QSet<QString> placedStripUUIDs() const;

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    TakeOff m_takeOff;
    int m_windowWidth = kMinimumWindowWidth;
    kestrin::RecordList<kestrin::Banner> m_standardBanners;
    kestrin::RecordList<kestrin::Strip> m_banners;
    std::vector<BoneyardRow> m_rows;
    kestrin::StripStylePtr m_sceneStyle;
    kestrin::StripStylePtr m_nonSceneStyle;
    kestrin::RecordList<kestrin::StripStyleField> m_sceneFields;
    kestrin::RecordList<kestrin::StripStyleField> m_nonSceneFields;
    StripSortLevels m_levels;
    QString m_lastSearchText;
    bool m_searched = false;
    BoneyardFilter m_filter;
    QHash<QString, int> m_heights;
    QHash<QString, ScheduleRowLook> m_compactLooks;
    QSet<QString> m_plainTitles;  // strips whose compact rows show their titles plain, until the
                                  // strip is announced changed or the rows are read again
};

}  // namespace tarvo
