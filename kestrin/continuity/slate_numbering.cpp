#include "kestrin/continuity/slate_numbering.h"

#include "kestrin/continuity/slate_repository.h"
#include "kestrin/continuity/slate_text.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QSet>
#include <limits>
#include <optional>

namespace kestrin {

namespace {

constexpr char16_t kLetters[] = u"ABCDEFGHJKLMNPRTUVWXYZ";
constexpr QChar kFirstLetter = QLatin1Char('A');
constexpr QChar kLastLetter = QLatin1Char('Z');

// The letter that follows the character: the next one of the list for a list letter, else the
// first of the list greater than it without regard to case; the character itself when none is.
QChar advancedLetter(QChar character) {
    const QStringView letters(kLetters);
    const qsizetype position = letters.indexOf(character);
    if (position >= 0) {
        return position + 1 < letters.size() ? letters.at(position + 1) : character;
    }
    for (const QChar letter : letters) {
        if (QStringView(&letter, 1).compare(QStringView(&character, 1), Qt::CaseInsensitive) > 0) {
            return letter;
        }
    }
    return character;
}

// Steps 2 to 6 of method 1 on a text with a number: the suffix counted up like an odometer.
QString nextLetters(const SlateParts& parts) {
    const QString head = parts.prefix + parts.core;
    QString suffix = parts.suffix;
    if (suffix.isEmpty()) {
        return head + kFirstLetter;
    }
    if (suffix.count(kLastLetter) == suffix.size()) {
        return head + QString(suffix.size() + 1, kFirstLetter);
    }
    qsizetype position = suffix.size() - 1;
    while (suffix.at(position) == kLastLetter) {
        suffix[position] = kFirstLetter;
        --position;
    }
    suffix[position] = advancedLetter(suffix.at(position));
    return head + suffix;
}

// The part before the first "/" and the count after it plus one; 32-bit counts never overflow.
QString nextCount(const QString& before, const QString& after) {
    const qint64 count = qint64(intValue(after)) + 1;
    return before + QLatin1Char('/') + QString::number(count);
}

// Method 3's step: the 64-bit value plus one; "" when it is the largest value.
QString nextPlainNumber(const QString& slate) {
    const qint64 value = longLongValue(slate);
    if (value == std::numeric_limits<qint64>::max()) {
        return QString();
    }
    return QString::number(value + 1);
}

// One step of the method; nullopt for a method without numbering.
std::optional<QString> stepByMethod(int method, const QString& slate) {
    switch (method) {
        case 0:
        case 1:
            return nextSlateMethod1(slate);
        case 2:
            return nextSlateMethod2(slate);
        case 3:
            return nextPlainNumber(slate);
        default:
            return std::nullopt;
    }
}

}  // namespace

QStringList possibleSlates() {
    QStringList letters;
    for (const QChar letter : QStringView(kLetters)) {
        letters.append(QString(letter));
    }
    return letters;
}

QString nextSlateMethod1(const QString& slate) {
    const SlateParts parts = slateParts(slate);
    return parts.core.isEmpty() ? QStringLiteral("1") : nextLetters(parts);
}

QString nextSlateMethod2(const QString& slate) {
    const qsizetype slash = slate.indexOf(QLatin1Char('/'));
    if (slateParts(slate).core.isEmpty() || slash < 0) {
        return QStringLiteral("1/1");
    }
    return nextCount(slate.left(slash), slate.mid(slash + 1));
}

QString nextSlate(const QString& slate) {
    const SlateParts parts = slateParts(slate);
    if (parts.core.isEmpty()) {
        return QString();
    }
    const qsizetype slash = slate.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        return nextCount(slateParts(slate.left(slash)).core, slate.mid(slash + 1));
    }
    return nextLetters(parts);
}

int slateNumberingMethod(Production& production) {
    return intValue(
        settingValueForKey(production, QString::fromLatin1(OSKELARSlateNumberingMethod)));
}

QString nextSlateForSlate(Production& production, const QString& slate,
                          const QString& episodeUUID) {
    QSet<QString> tried{slate};
    QString candidate = slate;
    for (;;) {
        const std::optional<QString> next =
            stepByMethod(slateNumberingMethod(production), candidate);
        if (!next || next->isEmpty() || tried.contains(*next)) {
            return QString();
        }
        if (!slateExistsInEpisode(production, *next, episodeUUID)) {
            return *next;
        }
        tried.insert(*next);
        candidate = *next;
    }
}

}  // namespace kestrin
