// English texts of the keys the parsers look up. Keys whose English text is the key itself
// ("OMIT", "OMITTED", "Continued", the Final Draft paragraph types) are not listed.

#include "brannock/parsers/script_words.h"

namespace brannock {

ScriptWords::ScriptWords() : m_table(englishTable()) {}

// The table replaces the English one instead of adding to it: given only an entry for "ACTONE",
// text("ACTTWO") returns "ACTTWO", not "ACT TWO".
ScriptWords::ScriptWords(QHash<QString, QString> table) : m_table(std::move(table)) {}

QHash<QString, QString> ScriptWords::englishTable() {
    return {
        {QStringLiteral("TEASERACTONE"), QStringLiteral("TEASER ACT ONE")},
        {QStringLiteral("ACTONE"), QStringLiteral("ACT ONE")},
        {QStringLiteral("ACTTWO"), QStringLiteral("ACT TWO")},
        {QStringLiteral("ACTTHREE"), QStringLiteral("ACT THREE")},
        {QStringLiteral("ACTFOUR"), QStringLiteral("ACT FOUR")},
        {QStringLiteral("ACTFIVE"), QStringLiteral("ACT FIVE")},
        {QStringLiteral("ACTSIX"), QStringLiteral("ACT SIX")},
        {QStringLiteral("ACTSEVEN"), QStringLiteral("ACT SEVEN")},
        {QStringLiteral("ACTEIGHT"), QStringLiteral("ACT EIGHT")},
        {QStringLiteral("ACTNINE"), QStringLiteral("ACT NINE")},
        {QStringLiteral("ACTTEN"), QStringLiteral("ACT TEN")},
        {QStringLiteral("ENDACT"), QStringLiteral("END ACT")},
        {QStringLiteral("ENDOFACT"), QStringLiteral("END OF ACT")},
        {QStringLiteral("ENDOFEPISODE"), QStringLiteral("END OF EPISODE")},
        {QStringLiteral("ENDEPISODE"), QStringLiteral("END EPISODE")},
        {QStringLiteral("ENDOFTEASER"), QStringLiteral("END OF TEASER")},
        {QStringLiteral("ENDOFTEASE"), QStringLiteral("END OF TEASE")},
        {QStringLiteral("ENDOFSHOW"), QStringLiteral("END OF SHOW")},
        {QStringLiteral("ENDTEASE"), QStringLiteral("END TEASE")},
        {QStringLiteral("DIALOG"), QStringLiteral("Dialogue")},
    };
}

// The lookup is exact, case included. An entry whose text is empty yields that empty text; only a
// missing key falls back to itself.
QString ScriptWords::text(const QString& key) const {
    const auto it = m_table.constFind(key);
    return it == m_table.constEnd() ? key : it.value();
}

// The comparison is case-sensitive and only the marker is upper-cased, so "Omitted" does not match
// while "OMITTED" does. No word end is required after the marker.
bool ScriptWords::beginsWithOmissionMarker(const QString& text) const {
    // With the English table each key stands for itself, so "OMIT" already matches whatever the
    // numbered ones would. Those count when a localized table gives them other words.
    static const char* const kKeys[] = {"OMIT", "OMIT2", "OMIT3", "OMIT4", "OMIT5", "OMIT6"};
    for (const char* key : kKeys) {
        // The parameter hides the method of the same name, hence this->.
        const QString marker = this->text(QString::fromLatin1(key)).toUpper();
        if (text.size() >= marker.size() && text.startsWith(marker)) {
            return true;
        }
    }
    return false;
}

}  // namespace brannock
