// Rows of a scene's strips.

#include "app/scenes/scene_strips_model.h"

#include "app/scenes/tr.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip_border_color.h"
#include "kestrin/records/strip_strip_color.h"
#include "kestrin/records/strip_text_color.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/strips/strip_colors.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {

namespace {

// Turns a scene's strip links into rows for a view. When the rows are reset, recordsReset holds
// the strips the links point to; data then goes from the row to its link, from the link to its
// strip, and from there to a text or a colour. Colours are kept in m_colors per INT/EXT and
// DAY/NIGHT pair, so rows with the same pair share one entry until forgetColors empties it.
template <class C>
QColor colorOf(const C& record) {
    return QColor(static_cast<int>(record.red()), static_cast<int>(record.green()),
                  static_cast<int>(record.blue()), static_cast<int>(record.alpha()));
}

QString toBeDecided() {
    return scenes::Tr::tr("TBD");
}

}  // namespace

SceneStripsModel::SceneStripsModel(QObject* parent)
    : RecordRowsModel<kestrin::StripScene>(QString(), parent) {}

// The strips were held through the old production, so they are let go before the pointer changes.
// New ones are taken up in recordsReset, which therefore needs the production to be set first.
void SceneStripsModel::setProduction(kestrin::Production* production) {
    m_strips.release();
    m_production = production;
}

void SceneStripsModel::recordsReset() {
    forgetColors();
    // A strip reached by several links is held once. With no records the key list is empty and no
    // strip is held.
    m_strips.hold(m_production,
                  records() ? kestrin::distinctKeysOf(*records(), &kestrin::StripScene::stripUUID)
                            : QStringList());
}

// Null when the row has no link, no production is set or the strip is not found, so callers test
// the result.
kestrin::StripPtr SceneStripsModel::stripAt(int row) const {
    const auto link = recordAt(row);
    return link && m_production
               ? kestrin::getRecordForUUID<kestrin::Strip>(*m_production, link->stripUUID())
               : nullptr;
}

int SceneStripsModel::rowOfStrip(const QString& stripUUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (recordAt(row)->stripUUID() == stripUUID) {
            return row;
        }
    }
    return -1;
}

void SceneStripsModel::forgetColors() {
    m_colors.clear();
}

// The reference points into m_colors and lasts only until the hash next changes; data copies the
// one colour it needs straight away.
const SceneStripsModel::Colors& SceneStripsModel::colorsFor(const kestrin::Strip& strip) const {
    // The separator keeps pairs apart that would otherwise join to the same text: "ab" with "c"
    // gives "ab|c", "a" with "bc" gives "a|bc".
    const QString key = strip.intExtUUID() + QLatin1Char('|') + strip.dayNightUUID();
    auto found = m_colors.find(key);
    if (found != m_colors.end()) {
        return *found;
    }
    Colors colors;
    colors.fill = colorOf(*kestrin::getStripStripColorForIntExtUUIDForDayNightUUID(
        *m_production, strip.intExtUUID(), strip.dayNightUUID()));
    colors.border = colorOf(*kestrin::getStripBorderColorForIntExtUUIDForDayNightUUID(
        *m_production, strip.intExtUUID(), strip.dayNightUUID()));
    colors.text = colorOf(*kestrin::getStripTextColorForIntExtUUIDForDayNightUUID(
        *m_production, strip.intExtUUID(), strip.dayNightUUID()));
    return *m_colors.insert(key, colors);
}

QVariant SceneStripsModel::data(const QModelIndex& index, int role) const {
    const auto strip = stripAt(index.row());
    if (!strip) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return strip->title();
        case StripUUIDRole:
            return strip->stripUUID();
        case DescriptionRole:
            return strip->description();
        case PhaseRole:
            return kestrin::titleForPhaseUUID(*m_production, strip->phaseUUID());
        case CompletedDateRole: {
            const auto date = kestrin::dateFromString(strip->completedDate());
            // A completed date that is empty or cannot be read shows as an empty text; otherwise
            // it follows the short format of the default locale.
            return date ? QLocale().toString(date->date(), QLocale::ShortFormat) : QString();
        }
        case LocationRole: {
            // An unset location and a key whose record is not found both end in the "TBD" text.
            const auto location = strip->locationUUID().isEmpty()
                                      ? nullptr
                                      : kestrin::getRecordForUUID<kestrin::Location>(
                                            *m_production, strip->locationUUID());
            return location ? location->locationName() : toBeDecided();
        }
        case ScheduledDateRole:
            return toBeDecided();
        case FillColorRole:
            return colorsFor(*strip).fill;
        case BorderColorRole:
            return colorsFor(*strip).border;
        case TextColorRole:
            return colorsFor(*strip).text;
        default:
            return QVariant();
    }
}

}  // namespace tarvo
