// The printed call sheet of one shoot day in one version, laid out in one pass over its content:
// the version colour behind every page, the title block with the day's calls, weather and header
// crew, the production-office row, and the strips table with its total of pages, breaking onto
// later pages headed "CALL SHEET" with the production, crew call, date and day. The page count
// follows the pages the layout reaches. Every page's footer names the footer crew. For half-page
// sides it is laid out at the sides scale in the left half of a landscape sheet, and for a pair of
// recipients drawn again on the right half.

#pragma once

#include "app/callsheet_output/call_sheet_cast_texts.h"
#include "app/callsheet_output/call_sheet_content.h"
#include "app/reports/base_report.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/location.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace tarvo {

// What a call sheet printed as a piece of another report leaves out, and its paper.
struct CallSheetPieceOptions {
    bool includeBackPage = true;
    bool includeAdvanceSchedule = true;
    // Laid out for half-page sides: on a landscape letter sheet whatever the paper, every size
    // times the sides scale, in the width of the sheet's left half.
    bool forSides = false;
    // For sides: every element drawn a second time on the right half.
    bool bothSides = false;
    // In place of the page settings' paper and margins.
    std::optional<QPageLayout> paper;
};

// Main thread only; made for one print.
class ReportCallSheet : public BaseReport {
public:
    // The sides scale: every size of a call sheet laid out for sides is this much of its own.
    static constexpr qreal kSidesScale = 0.65;

    ReportCallSheet(kestrin::Production& production, const kestrin::StripBoardDay& day,
                    const kestrin::MasterReportSettingPtr& settings,
                    const kestrin::CallSheet& callSheet,
                    const CallSheetPieceOptions& options = CallSheetPieceOptions());
    ~ReportCallSheet() override;

    const CallSheetContent& content() const { return *m_content; }
    // The index, from 0, of the last page the layout began.
    qint64 totalPages() const { return pageCount() - 1; }
    // One half of the landscape sides sheet: half the paper width less both margins times the
    // sides scale.
    qreal halfPrintableWidth() const;

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;
    void addFooterForPage(ReportLayout& layout, qint64 page) override;

private:
    struct Pass;
    void beginPage(Pass& pass) const;
    void beginHeadedPage(Pass& pass) const;
    void addRule(Pass& pass, qreal y) const;
    void addVerticalLine(Pass& pass, qreal x, qreal y, qreal height) const;
    void addOtherPagesHeader(Pass& pass) const;
    // The same heading with "CALL SHEET" at `y0`, its row 12 lower and its rule under the row.
    void addOtherPagesHeaderAt(Pass& pass, qreal y0) const;
    void addTitleBlock(Pass& pass) const;
    // The logo in the title block's room above its weather rows, `blockHeight` high from the top.
    void addLogo(Pass& pass, qreal blockHeight) const;
    void addProductionOffice(Pass& pass) const;
    void addHeaderAndVersionNotes(Pass& pass) const;
    // `lessForSides`: each box 2 points lower when laid out for sides.
    void addNoteBoxes(Pass& pass, const kestrin::RecordList<kestrin::CallSheetNote>& notes,
                      qreal inset, bool sideRules, bool lessForSides) const;
    void addOnSiteNotes(Pass& pass) const;
    void addLocationInformation(Pass& pass) const;
    void addFrontFooter(Pass& pass) const;
    void addStrips(Pass& pass, const kestrin::RecordList<kestrin::Strip>& strips) const;
    void addAdvanceSchedule(Pass& pass) const;
    void addCast(Pass& pass) const;
    // `costume` and `travel`: whether the costume and the travel-to-set columns are shown.
    void addCastRow(Pass& pass, const CallSheetContent::CastEntry& entry, bool last, bool costume,
                    bool travel) const;
    void addBackground(Pass& pass, qreal sectionTop) const;
    // A note's height in a width: its text wrapped in the note font, plus 2.
    qreal noteHeight(const kestrin::Note* note, qreal width) const;
    // The note in its colours and font, its text moved by `offset` inside the box.
    void addNoteBox(Pass& pass, const QRectF& box, const kestrin::Note* note,
                    Qt::Alignment alignment, const QPointF& offset = QPointF(2, 1)) const;
    void addCoverSets(Pass& pass) const;
    void addBackPage(Pass& pass) const;
    // The crew in three columns; answers the number of numbered line items.
    qint64 addCrew(Pass& pass) const;
    void addEquipmentNotes(Pass& pass) const;
    void addTransportation(Pass& pass) const;
    void addHospitalAndFooterNotes(Pass& pass) const;
    void addColorLegend(Pass& pass) const;
    void addHeadingBar(Pass& pass, const QString& text) const;
    // The heights measured ahead for the crew columns' limit.
    qreal transportationHeight() const;
    qreal hospitalHeight() const;
    qreal backFooterNotesHeight() const;
    void continuedPageBreak(Pass& pass) const;
    void addStripColumnHeaders(Pass& pass, qreal boxTop, qreal textTop) const;
    QString dayDate() const;
    QString dayOfDays() const;
    QFont font(qreal size, bool bold = false) const;
    QFont fitted(const QString& text, qreal startSize, qreal width, bool measureBold) const;
    // The bold font of `size`, or, for a label wider than its cell in it, the largest bold size
    // down from there in which the label stays on one line.
    QFont boldLabel(const QString& text, qreal size, qreal width) const;
    // The height of one line of the font, in whole points: the next line stands clear of it.
    static qreal lineHeight(const QFont& lineFont);
    // The location of a strip of the sheet (the day's or an advance day's); none when not found.
    kestrin::LocationPtr locationForUUID(const QString& locationUUID) const;

    std::unique_ptr<CallSheetContent> m_content;
    std::unique_ptr<CallSheetCastTexts> m_castTexts;
    // The day's "n of m", read at its first use (every page header shows it).
    mutable std::optional<QString> m_dayOfDays;
    // The fonts of the sheet by size and weight, made once: a font kept keeps the font engines it
    // found for measuring and laying out.
    mutable std::map<std::pair<qreal, bool>, QFont> m_fonts;
    // A text measured in the sheet's font of a size and weight.
    struct MeasuredText {
        QString text;
        qreal size = 0.0;
        bool bold = false;
        friend bool operator==(const MeasuredText&, const MeasuredText&) = default;
        friend size_t qHash(const MeasuredText& key, size_t seed) {
            return qHashMulti(seed, key.text, key.size, key.bold);
        }
    };
    // The widths fitted texts measured: a text shown again (the same strip in the advance
    // schedule, a name in several rows) is not measured again.
    mutable QHash<MeasuredText, qreal> m_advances;
    // The strips' locations by key, the day's from the content, the others read at their first
    // use: all of them read under the constructor's one lock of the file.
    mutable QHash<QString, kestrin::LocationPtr> m_locations;
    qint64 m_callSheetStatus = 0;
    QString m_versionColor;
    QString m_versionNotes;
    // The sides scale: 1 for the call sheet of a version.
    qreal m_scale = 1.0;
    // The content's width: the printable width, or for sides the half printable width.
    qreal m_contentWidth = 0.0;
    CallSheetPieceOptions m_options;
};

}  // namespace tarvo
