// The strips table of the first page and the note boxes it shares.

#include "app/callsheet_output/report_call_sheet.h"

#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "app/callsheet_output/report_call_sheet_pass.h"
#include "brannock/views/color_text.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/transportation_type.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QFontMetricsF>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

using namespace call_sheet_layout;

// Lays out the strips as a framed table, one row per strip in the order given, with a totals row
// under them, and measures and draws note boxes. The row code and the column headers share the
// same offsets, so a column changed in one must change in the other. Position travels in the pass:
// the headers and the note box draw where they are told and leave it alone, while addStrips moves
// y down and space down by equal amounts after each row. A note box's height has to be asked for
// before the box is drawn, since drawing takes a finished rectangle.
void ReportCallSheet::addStripColumnHeaders(Pass& pass, qreal boxTop, qreal textTop) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const QRectF box(pass.x, boxTop, w, 9 * s);
    pass.layout->addFillBox(box, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(box, 1.0);
    const qreal start = pass.x + 2;
    // Each offset is the sum of the widths before it, so the cells meet without gaps. At scale 1
    // and a width of 540 the description takes 178.2 points, D/N starts at 214.2, CAST at 250.2,
    // PGS at 322.2 and LOCATION at 358.2, ending at 520.2, inside the band.
    const struct {
        const char* text;
        qreal offset;
        qreal width;
    } columns[] = {
        {"SCENE #", 0, 36 * s},
        {"INT/EXT/SET/DESCRIPTION", 36 * s, 0.33 * w},
        {"D/N", 36 * s + 0.33 * w, 36 * s},
        {"CAST", 72 * s + 0.33 * w, 72 * s},
        {"PGS", 144 * s + 0.33 * w, 36 * s},
        {"LOCATION", 180 * s + 0.33 * w, 0.3 * w},
    };
    for (const auto& column : columns) {
        // Compared with the untranslated key, so the alignment doesn't depend on the language the
        // header is shown in.
        const bool left = QLatin1String(column.text) == QLatin1String("INT/EXT/SET/DESCRIPTION");
        pass.layout->addText(QRectF(start + column.offset, textTop, column.width, 9 * s),
                             kestrin::localizedString(column.text), font(6 * s, true),
                             left ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

void ReportCallSheet::addStrips(Pass& pass,
                                const kestrin::RecordList<kestrin::Strip>& strips) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal start = pass.x + 2;
    // Where the frame's side lines start on the current page; it has to be set again after each
    // page break in the loop.
    qreal sectionTop = trunc(pass.y);
    // Counted in whole eighths so the sum stays exact; only scene strips add to it, so strips of 3
    // and 7 eighths give 10 whatever banners stand between them.
    qint64 eighths = 0;
    QString previousLocation;
    // Both must hold: the production is a series and the setting is exactly "Y"; an unset or other
    // value leaves the episode out.
    const bool withEpisodes =
        production()->productionType() == kestrin::kSeriesProductionType &&
        kestrin::settingValueForKey(*production(), kestrin::TRIncludeEpisodeNumberInSeries) ==
            QLatin1String("Y");
    // The scenes and the cast of the scene strips, read for all of them at once.
    QStringList sceneStrips;
    for (const auto& strip : strips) {
        if (strip->stripType() == kestrin::kSceneStrip) {
            sceneStrips << strip->stripUUID();
        }
    }
    const QHash<QString, kestrin::ScenePtr> scenes =
        kestrin::firstScenesOfStripUUIDs(*production(), sceneStrips);
    const QHash<QString, QString> castNumbers =
        kestrin::characterNumbersOfStripUUIDs(*production(), sceneStrips);
    // Draws the two side lines from sectionTop to the current y. It captures by reference and so
    // uses the values at the time of the call, which is why it has to run while y still belongs to
    // the page being closed.
    const auto closeFrame = [&] {
        const qreal h = trunc(leftMargin() * s);
        addVerticalLine(pass, h + 1, sectionTop, pass.y - sectionTop);
        addVerticalLine(pass, h + 1 + w, sectionTop, pass.y - sectionTop);
    };
    // A sheet for sides sets its header and row texts where a full-page sheet does, not 2 points
    // higher (nor, on a later page, 2 higher again): raised so, the capitals of a text 6 points
    // times the scale, from 1.2 points above the row's top, ran through the band's top stroke 1
    // point above it and the rule over the row (this header's, the locations', the cast's, the
    // background's and the cast rows alike).
    addStripColumnHeaders(pass, pass.y - 1, pass.y);
    // The band is 9 * s high and the rows start 2 points above y. At scale 1 with y at 100 the
    // band covers 99 to 108, y becomes 111 and the first row's top is 109, just clear of the
    // stroke.
    pass.y += 9 * s + 2;
    pass.space -= 9 * s + 2;

    for (std::size_t index = 0; index < strips.size(); ++index) {
        const kestrin::Strip& strip = *strips[index];
        const bool last = index + 1 == strips.size();
        // Decided before the strip is measured, from fixed minimums: at scale 1 a strip needs 16
        // points left, two text lines, and the last one 32, which leaves room for the totals row
        // to follow it on the same page.
        if (pass.space < 16 * s || (last && pass.space < 32 * s)) {
            // The sides and the bottom rule go first, because beginPage moves the pass on to the
            // next page. After it, sectionTop is taken anew so the next side lines cover only this
            // page's part of the table.
            closeFrame();
            addRule(pass, trunc(pass.y - 1));
            beginPage(pass);
            addOtherPagesHeader(pass);
            pass.y += 24 * s + 4;
            pass.space -= 24 * s + 4;
            sectionTop = trunc(pass.y - 2);
            addStripColumnHeaders(pass, pass.y - 3, pass.y - 2);
            pass.y += 9 * s + 2;
            pass.space -= 9 * s + 2;
        }
        // The location's name over its address, when it differs from the one before.
        const auto location = [&](qreal left, qreal top, qreal nameSize) {
            if (strip.locationUUID().isEmpty() || strip.locationUUID() == previousLocation) {
                return;
            }
            // Remembered before the lookup, so a run of strips whose location has no record looks
            // it up once and prints nothing.
            previousLocation = strip.locationUUID();
            const auto place = locationForUUID(strip.locationUUID());
            if (!place) {
                return;
            }
            pass.layout->addText(QRectF(left, top, 0.3 * w, 8 * s), place->locationName(),
                                 font(nameSize), Qt::AlignHCenter);
            const QString address = kestrin::oneLineAddressOnly(*place);
            pass.layout->addText(QRectF(left, top + 8 * s, 0.3 * w, 8 * s), address,
                                 fitted(address, 7 * s, 0.3 * w, false), Qt::AlignHCenter);
        };
        // Measured from the lines the layout draws the text with, laid out once for both.
        const auto heightOf = [&pass](const QString& text, qreal width, const QFont& textFont) {
            return text.trimmed().isEmpty() ? 0.0
                                            : trunc(pass.layout->textHeight(text, width, textFont));
        };
        // A row's drawing starts 2 points above y, while the steps below are added to y itself;
        // all cells of a row use this top to stay level.
        const qreal top = pass.y - 2;
        if (strip.stripType() == kestrin::kSceneStrip) {
            // Null when the strip has no scene in the hash. The row is still drawn then, without
            // an episode number and with the strip's description as its heading.
            const kestrin::ScenePtr scene = scenes.value(strip.stripUUID());
            QString sceneText = strip.title();
            if (withEpisodes && scene) {
                // A title of 12 in episode 103 reads "12 (103)". The two-argument arg fills both
                // places in one pass, so a percent sign with a digit in the title is not taken for
                // a placeholder.
                sceneText = QStringLiteral("%1 (%2)").arg(
                    sceneText, kestrin::episodeNumberForSceneUUID(*production(), scene->key()));
            }
            const QString cast = castNumbers.value(strip.stripUUID());
            const QFont text = font(7 * s);
            const qreal descriptionHeight =
                heightOf(strip.description(), w - 36 * s - 0.3 * w, text);
            const qreal castHeight = heightOf(cast, 72 * s, text);
            const qreal sceneHeight = heightOf(sceneText, 36 * s, text);
            // The first line is at least 8 * s high, and h2 grows it to the taller of scene text
            // and cast so the description below clears both. At scale 1, a scene text of 8, a cast
            // of 17 and a description of 9 put the description 17 below the top and make the step
            // 17 + 9 + 8 = 34.
            const qreal h1 = std::max(8 * s, sceneHeight);
            const qreal h2 = std::max(h1, castHeight);
            const QString heading =
                scene ? kestrin::sceneHeadingShort(*scene) : strip.description();
            pass.layout->addText(QRectF(start, top, 36 * s, h1), sceneText, text);
            pass.layout->addText(QRectF(start + 36 * s, top, 0.33 * w, 8 * s), heading,
                                 fitted(heading, 7 * s, 0.33 * w, true));
            // The continuity day, or the strip's day or night where it has none: a crew reads
            // this column as day or night, and most strips carry no continuity day. A long title
            // is made smaller to stay in its cell.
            const QString dayOrNight =
                strip.continuityDay().isEmpty()
                    ? kestrin::titleForDayNightUUID(*production(), strip.dayNightUUID())
                    : strip.continuityDay();
            pass.layout->addText(QRectF(start + 36 * s + 0.33 * w, top, 36 * s, 8 * s), dayOrNight,
                                 fitted(dayOrNight, 7 * s, 36 * s, false), Qt::AlignHCenter);
            pass.layout->addText(QRectF(start + 72 * s + 0.33 * w, top, 72 * s, castHeight), cast,
                                 text);
            pass.layout->addText(QRectF(start + 144 * s + 0.33 * w, top, 36 * s, 8 * s),
                                 kestrin::stringWithPages(strip.stripEighths()), text,
                                 Qt::AlignHCenter);
            location(start + 180 * s + 0.33 * w, top, 7 * s);
            pass.layout->addText(
                QRectF(start + 36 * s, top + h2, w - 36 * s - 0.3 * w, descriptionHeight),
                strip.description(), text);
            eighths += strip.stripEighths();
            // Since h2 is at least 8 * s, the step is never under 16 * s, which is what the
            // location's name and address take up.
            const qreal step = h2 + descriptionHeight + 8 * s;
            pass.y += step;
            pass.space -= step;
        } else if (strip.stripType() == kestrin::kBannerStrip) {
            // The box is as high as the step that follows, so banners in a row touch. At scale 1
            // with y at 110 the box covers 108 to 118, y becomes 120 and the next row's top is
            // 118.
            const QRectF box(pass.x, top, w, 8 * s + 2);
            pass.layout->addFillBox(box, rgba(strip.stripColorRed(), strip.stripColorGreen(),
                                              strip.stripColorBlue(), strip.stripColorAlpha()));
            pass.layout->addStrokeBox(box, 1.0,
                                      rgba(strip.borderColorRed(), strip.borderColorGreen(),
                                           strip.borderColorBlue(), strip.borderColorAlpha()));
            QFont bannerFont = fitted(strip.title(), 7 * s, w, true);
            bannerFont.setBold(true);
            pass.layout->addText(box, strip.title(), bannerFont, Qt::AlignHCenter,
                                 rgba(strip.textColorRed(), strip.textColorGreen(),
                                      strip.textColorBlue(), strip.textColorAlpha()));
            pass.y += 8 * s + 2;
            pass.space -= 8 * s + 2;
        } else if (strip.stripType() == kestrin::kNonSceneStrip) {
            pass.layout->addText(QRectF(start + 36 * s, top, 0.5 * w, 8 * s), strip.title(),
                                 fitted(strip.title(), 7 * s, 0.5 * w, true));
            if (!strip.scheduledTime().isEmpty()) {
                pass.layout->addText(QRectF(start + 36 * s + 0.5 * w, top, 40 * s, 8 * s),
                                     kestrin::localizedTimeFromDate(strip.scheduledTime()),
                                     font(7 * s), Qt::AlignHCenter);
            }
            location(start + 72 * s + 0.5 * w, top, 8 * s);
            const qreal descriptionHeight =
                heightOf(strip.description(), 0.5 * w + 30 * s, font(7 * s));
            pass.layout->addText(
                QRectF(start + 2 + 36 * s, top + 8 * s, 0.5 * w + 30 * s, descriptionHeight),
                strip.description(), font(6 * s));
            // The 16 * s covers the title's line and one more, so the location's two lines fit
            // even when there is no description.
            const qreal step = 16 * s + descriptionHeight;
            pass.y += step;
            pass.space -= step;
        }
    }
    if (pass.space < 8 * s) {
        beginPage(pass);
    }
    const qreal top = pass.y - 2;
    // The label stands under CAST and the sum under PGS. With no strips at all the row is still
    // drawn, for zero eighths.
    pass.layout->addText(QRectF(pass.x + 72 * s + 0.33 * w, top, 72 * s, 8 * s + 2),
                         kestrin::localizedString("Total Pages:"), font(7 * s, true));
    pass.layout->addText(QRectF(pass.x + 144 * s + 0.33 * w, top, 36 * s, 8 * s + 2),
                         kestrin::stringWithPages(eighths), font(7 * s, true), Qt::AlignHCenter);
    pass.y += 8 * s + 1;
    pass.space -= 8 * s + 1;
    // Called after y has moved past the totals row, so the side lines enclose that row too.
    closeFrame();
}

qreal ReportCallSheet::noteHeight(const kestrin::Note* note, qreal width) const {
    // A missing or empty note still takes 2 points, the same padding that is added to a measured
    // one.
    if (note == nullptr || note->note().isEmpty()) {
        return 2;
    }
    // Measured in the font addNoteBox draws with; a different font here would make the box too
    // tall or too short for its text. The padding is added before the fraction is dropped, so 20.7
    // gives 22.
    return trunc(
        qreal(kestrin::heightInWidth(note->note(), float(width), noteFont(note, m_scale))) + 2);
}

void ReportCallSheet::addNoteBox(Pass& pass, const QRectF& box, const kestrin::Note* note,
                                 Qt::Alignment alignment, const QPointF& offset) const {
    // Only a missing note draws nothing; a note with empty text still gets its fill and border.
    if (note == nullptr) {
        return;
    }
    pass.layout->addFillBox(box, brannock::colorFromColorString(note->backgroundColor()));
    pass.layout->addStrokeBox(box, 1.0, brannock::colorFromColorString(note->borderColor()));
    const QColor text = note->textColor().isEmpty()
                            ? QColor(Qt::black)
                            : brannock::colorFromColorString(note->textColor());
    // The offset shifts the text's rectangle without resizing it, and the fill and border stay
    // where the box is.
    pass.layout->addText(box.translated(offset), note->note(), noteFont(note, m_scale), alignment,
                         text);
}

}  // namespace tarvo
