// The strip window's header decided apart from its widgets: reading page text, the title texts,
// the scheduled date text, matching a typed list value, and the list of strips that previous and
// next walk through (with the copies that join it and the strips that leave it).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// Page text as eighths: "1 3/8" is 11, "3/8" is 3, a bare "2" is 2 eighths, "" is 0; the
// denominator is not read. Text with two or more blanks is no entry (nullopt).
std::optional<qint64> eighthsOfPageText(const QString& text);

// The strip's display title: "<title> (<episode>)" in a series whose setting includes the episode
// number, else the title.
QString stripDisplayTitle(kestrin::Production& production, const kestrin::Strip& strip,
                          const QString& episodeNumber);
// "<file> - Strip - <title> From <list>", without " From <list>" when the list has no name and
// without " - <title>" for an untitled strip.
QString stripWindowTitle(const QString& baseFileName, const QString& displayTitle,
                         const QString& stripsFrom);
// The label above the header: a scene strip's title (with the episode in a series), a to-do's
// "<title> To Do".
QString stripHeaderLabel(kestrin::Production& production, const kestrin::Strip& strip,
                         const QString& episodeNumber);
// The scheduled date shown: the localized short date of "MM/dd/yyyy", with a trailing star kept
// for a strip on several days; "" for none.
QString scheduledDateDisplayText(const QString& dateText);

// The position of the title among the titles: the first exact match, else the first match
// without regard to case; -1 for none.
int indexOfListTitle(const QStringList& titles, const QString& text);

// The strips previous and next walk through. Strips deleted elsewhere are stepped over; the ends
// do not wrap.
class StripsList {
public:
    StripsList() = default;
    explicit StripsList(QStringList uuids) : m_uuids(std::move(uuids)) {}

    const QStringList& uuids() const { return m_uuids; }
    void setUuids(const QStringList& uuids) { m_uuids = uuids; }

    // The nearest live strip before or after the shown one; "" at an end or when the shown strip
    // is not listed.
    QString previousStripUUID(kestrin::Production& production, const QString& shown) const;
    QString nextStripUUID(kestrin::Production& production, const QString& shown) const;
    bool hasPrevious(kestrin::Production& production, const QString& shown) const {
        return !previousStripUUID(production, shown).isEmpty();
    }
    bool hasNext(kestrin::Production& production, const QString& shown) const {
        return !nextStripUUID(production, shown).isEmpty();
    }
    // A copy joins right after the shown strip; false (nothing inserted) when it is not listed.
    bool insertAfter(const QString& shown, const QString& newUUID);
    // The shown strip leaves the list; gives the strip to show next (the one that took its place,
    // or the one before when it was the last), "" when none is left or it was not listed.
    QString remove(const QString& shown);

private:
    QString neighbour(kestrin::Production& production, const QString& shown, int step) const;
    QStringList m_uuids;
};

}  // namespace tarvo
