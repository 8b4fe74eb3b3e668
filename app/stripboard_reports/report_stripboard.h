// The printed stripboard: a row per shoot day, strip, banner and (when the production shows them)
// end-of-day marker of a run of the board's days, in board order and in the production's colours
// or in black and white, with each strip's shots under it for the shot list. A strip prints in the
// board's strip style for its kind, stretched to the page, or without one in the standard layout:
// title and markers, scene heading and description, day/night and continuity day, pages or time,
// cast, extras and location.

#pragma once

#include "app/common/schedule_colors.h"
#include "app/reports/base_report.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/scheduled_entity.h"
#include "app/stripboard/strip_face.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_shot.h"
#include "kestrin/records/strip_style_field.h"

#include <optional>
#include <vector>

namespace tarvo {

// Main thread only.
class ReportStripboard : public BaseReport {
public:
    static constexpr qreal kMarkerRowHeight = 24.0;

    struct Row {
        enum class Kind { Day, EndOfDay, Strip, Shot };
        Kind kind = Kind::Strip;
        kestrin::StripBoardDayPtr day;
        kestrin::StripPtr strip;
        kestrin::StripShotPtr shot;
        QRectF rect;
        // A strip printed in its board's style: its filled face, made when the row is laid out.
        std::optional<StripFace> face;
    };

    ReportStripboard(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                     const kestrin::MasterReportSettingPtr& settings, bool useColor,
                     const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay,
                     bool includeShots);
    // The rows selected in the schedule, in their order, without shots.
    ReportStripboard(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                     const kestrin::MasterReportSettingPtr& settings, bool useColor,
                     const std::vector<ScheduledEntity>& selectedRows);

    const std::vector<Row>& rows() const { return m_rows; }
    // The column widths of the standard layout.
    float widthForSceneHeading() const;
    float widthForNonSceneTitle() const;
    float determineRowHeightForStrip(const kestrin::Strip& strip) const;
    // A style's fields (in top-left order) laid out as a face whose rows on the 4 + 21 * k grid
    // are stretched to the width, each field in proportion to its own width; the rows stop at the
    // first grid top without a field.
    static StripFace buildStripFace(const kestrin::RecordList<kestrin::StripStyleField>& fields,
                                    int width);
    // The style fields the board names for the strip's kind; null when it prints in the standard
    // layout.
    const kestrin::RecordList<kestrin::StripStyleField>* styleFieldsForStrip(
        const kestrin::Strip& strip) const;
    // The strip's face in its style at the page's width, filled with its texts; its height is the
    // row's.
    StripFace filledStripFace(const kestrin::Strip& strip,
                              const kestrin::RecordList<kestrin::StripStyleField>& fields) const;
    // The text of a day row ("... - Call: ..." when the day has a call sheet and a crew call).
    QString dayText(const kestrin::StripBoardDay& day, bool* working) const;
    QString endOfDayText(const kestrin::StripBoardDay& day, bool* working) const;

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;
    void addFooterForPage(ReportLayout& layout, qint64 page) override;

private:
    void setUp();
    void gatherRows(const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay);
    void appendStrip(const QString& stripUUID, bool withShots);
    QString sceneHeading(const kestrin::Strip& strip) const;
    void drawMarkerRow(ReportLayout& layout, const QRectF& rect, const QString& text,
                       const ColorScheme& colors) const;
    // A strip row's height (its styled face kept in the row); its drawing by kind and style.
    qreal layOutStripRow(Row& row) const;
    void drawStripRow(ReportLayout& layout, const Row& row) const;
    // The strip's colours by its kind, and a row's framed box (the row less 4 points of gap).
    ColorScheme stripColors(const kestrin::Strip& strip) const;
    static QRectF drawRowBox(ReportLayout& layout, const QRectF& rect, const ColorScheme& colors);
    // The day's name in its rows: its title, "<phase> Day <n>" on a working day, "Non-<phase>
    // Day" on another, "Day <n>" on a board without calendar; and its date.
    QString dayName(const kestrin::StripBoardDay& day, bool* working) const;
    QString dayDate(const kestrin::StripBoardDay& day) const;
    void drawStrip(ReportLayout& layout, const Row& row) const;
    void drawCustomStrip(ReportLayout& layout, const StripFace& face, const Row& row) const;
    void retainStyle(const QString& styleUUID,
                     kestrin::RetainedRecords<kestrin::StripStyleField>& fields, bool* styled);
    void drawShot(ReportLayout& layout, const Row& row) const;

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_stripBoard;
    bool m_useColor = true;
    bool m_includeShots = false;
    QString m_phaseTitle;
    QString m_startDate;
    std::vector<Row> m_rows;
    kestrin::RetainedRecords<kestrin::StripStyleField> m_sceneStyleFields =
        kestrin::RetainedRecords<kestrin::StripStyleField>(m_production);
    kestrin::RetainedRecords<kestrin::StripStyleField> m_nonSceneStyleFields =
        kestrin::RetainedRecords<kestrin::StripStyleField>(m_production);
    bool m_sceneStyled = false;
    bool m_nonSceneStyled = false;
    // The styles' faces stretched to the page, not yet filled.
    StripFace m_sceneFace;
    StripFace m_nonSceneFace;
    StripTextSources m_textSources;
    // Scene strips' colours, read once per INT/EXT and DAY/NIGHT pair while the rows are drawn.
    mutable StripRowSchemes m_sceneSchemes;
};

}  // namespace tarvo
