// What each row of a stripboard's schedule looks like: its texts, colours and height, worked out
// once per row record, when the row is first shown, and kept until the record or the board's
// styles change; the board's two strip styles with their fields and the window width their widest
// face needs. The painting delegate and the model's heights read it; nothing here writes: a day
// row whose look hides the call-sheet button hands its day to the clean-out of its call-sheet
// data, which runs after the rows are drawn.

#pragma once

#include "app/common/schedule_colors.h"
#include "app/common/schedule_row_texts.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/day_call_sheet_clean_out.h"
#include "app/stripboard/skinny_strip_layout.h"
#include "app/stripboard/strip_face.h"
#include "kestrin/cast/availability_book.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/stripboards/strip_board_day_totals.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace tarvo {

class StripBoardSchedule;

struct ScheduleRowLook {
    QString title;
    QString detail;    // second line: date, heading, description
    QString trailing;  // right-hand text: totals, pages, cast
    ColorScheme scheme;
    bool overrun = false;
    bool blockedDay = false;    // an end-of-day row of a day off, in the blocked days' colours
    bool onOtherBoard = false;  // a scene strip also scheduled on an active board of another unit
    QString cautions;           // a strip's availability conflicts, one a line
    bool callSheet = false;     // a day row offers its call sheet
    bool coverSets = false;     // a day row of a board with a calendar whose day has cover sets
    bool openButton = false;    // a strip row offers the button that opens the strip (a banner's
                                // editor)
    bool colorButton = false;   // a banner or non-scene strip row offers its colour picker
    bool banner = false;        // a banner: its title, then its description, its duration last
    int height = 30;
    std::optional<StripFace> face;           // a strip drawn from its board's style
    std::optional<SkinnyStripTexts> skinny;  // a strip drawn in the stripboard's own look
};

// Main thread only; the schedule outlives it.
class ScheduleRowLooks {
public:
    static constexpr int kFixedRowHeight = 30;
    static constexpr int kSkinnyStripHeight = 36;
    static constexpr int kBaseWindowWidth = 1100;
    static constexpr int kStyleMargin = 159;

    explicit ScheduleRowLooks(StripBoardSchedule& schedule);
    ~ScheduleRowLooks();
    ScheduleRowLooks(const ScheduleRowLooks&) = delete;
    ScheduleRowLooks& operator=(const ScheduleRowLooks&) = delete;

    // Reads the board's styles and their fields again and works out the window width.
    void loadStyles();
    // Gives back the styles and their fields.
    void releaseStyles();
    // The width the board's widest strip style needs: 1100, or a style's face width + 159.
    int minimumWindowWidth() const { return m_minimumWindowWidth; }

    const ScheduleRowLook& look(int row);
    // The row's height. Day, end-of-day and banner rows have fixed heights, so only a strip's
    // look is worked out for it; the others wait until they are painted.
    int height(int row);
    // The height the view lays the row out with: a strip's height once its look has been worked
    // out (or the last one it had, while a forgotten look waits to be worked out again), else one
    // estimate for all styled strips and the base height for the others; the fixed heights of
    // the other rows.
    int shownHeight(int row);
    // Works out the looks of the rows the view shows, first to last, under one read of the file;
    // answers whether a row's height, or the estimate, is now another than it was laid out with.
    bool measureShownRows(int first, int last);
    // Forgets the look of one record (a changed strip or day) or of every row. The day totals go
    // with any look, and a strip's own text sources with its look; the copies of colours, board
    // facts and availability and every strip's text sources with all.
    void forget(const void* identity);
    void forgetAll();
    // The strip's title was announced alone: its row shows the title plain (givePlainTitle) until
    // the strip is announced changed, which fills the row again.
    void showPlainTitle(const QString& stripUUID) { m_plainTitles.insert(stripUUID); }
    void fillAgain(const QString& stripUUID) { m_plainTitles.remove(stripUUID); }
    // The rows are made anew (the list reloaded): every one is filled again.
    void fillAllAgain() { m_plainTitles.clear(); }
    // The work days' (or the days off's) end-of-day colours changed: each end-of-day row of such
    // a day whose look was already made takes the scheme's text colour, an overrun day's red too,
    // until its day's rows are refreshed or the rows are shown anew. A row first made afterwards
    // is red as any new row.
    void liftEndOfDayRed(bool daysOff);
    // The day's rows are refreshed: both looks are made again, the end-of-day row red again when
    // the day overruns.
    void dayRefreshed(const kestrin::StripBoardDay& day);
    // Every row is shown anew: no red stays lifted.
    void restoreEndOfDayRed() { m_redLiftedDays.clear(); }
    // Whether the row is a strip drawn from its board's style.
    bool isStyledStrip(int row) const;

private:
    ScheduleRowLook makeLook(int row);
    ScheduleRowLook stripLook(const kestrin::StripPtr& strip);
    // Copies of what many rows read alike, each read once until the looks are forgotten.
    const std::array<qint64, 12>& settingComponents(ScheduleColors::Set set);
    ColorScheme settingScheme(ScheduleColors::Set set);
    const ScheduleBoardFacts& boardFacts();
    bool boardIsApproved();
    kestrin::StripBoardDayTotals dayTotals(const QString& stripBoardDayUUID);
    // The strip's text sources, read for it when its look is first made after it was forgotten.
    const StripTextSources* textSources(const kestrin::Strip& strip);
    // Reads the text sources of the strips together and marks them current.
    void readTextSources(const std::vector<const kestrin::Strip*>& strips);
    // The same for the styled strips among the rows whose looks are still to be worked out;
    // answers whether there were any.
    bool readTextSourcesOfRows(int first, int last);
    void forgetCopies();
    // The strip a row shows, else null.
    const kestrin::Strip* stripOfRow(int row) const;
    // A scene or non-scene strip: its height follows its texts.
    bool isMeasuredStrip(int row) const;

    StripBoardSchedule& m_schedule;
    kestrin::RecordList<kestrin::StripStyle> m_styles;
    kestrin::RecordList<kestrin::StripStyleField> m_sceneFields;
    kestrin::RecordList<kestrin::StripStyleField> m_nonSceneFields;
    // The faces of the two styles as built from their fields, copied for each strip.
    std::optional<StripFace> m_sceneFace;
    std::optional<StripFace> m_nonSceneFace;
    bool m_hasSceneStyle = false;
    bool m_hasNonSceneStyle = false;
    int m_minimumWindowWidth = 1189;
    QHash<const void*, ScheduleRowLook> m_looks;
    QSet<QString> m_plainTitles;    // strips whose rows show their titles plain
    QSet<QString> m_redLiftedDays;  // days whose end-of-day rows show no red
    QHash<int, std::array<qint64, 12>> m_settingComponents;
    StripRowSchemes m_pairSchemes;
    std::optional<ScheduleBoardFacts> m_facts;
    std::optional<bool> m_approved;
    QHash<QString, kestrin::StripBoardDayTotals> m_dayTotals;  // of the days drawn so far
    StripTextSources m_textSources;
    // The strips (by row identity) whose entries in the text sources are current.
    QSet<const void*> m_sourcedStrips;
    // The heights styled strips were last shown with, kept while their looks are forgotten so the
    // rows above a shown one keep their places; the estimate for the strips never shown.
    QHash<const void*, int> m_shownHeights;
    std::optional<int> m_estimatedHeight;
    // The locations, actors and availability windows the strips' cautions check, read once for
    // all rows until every look is forgotten (as on a change of availability).
    kestrin::AvailabilityBook m_availability;
    DayCallSheetCleanOut m_callSheetCleanOut;
};

}  // namespace tarvo
