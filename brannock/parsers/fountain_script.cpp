// A line's kind depends on the lines around it: headings, cues and transitions stand after a
// blank line (or the text's start), a cue has text under it and a transition a blank line, and a
// speech takes every line up to the next blank one. Forced marks ("." "!" "@" ">") and the
// structure lines ("===", "#", "=") need no look around.

#include "brannock/parsers/fountain_script.h"

#include <QRegularExpression>

#include "brannock/parsers/parser_text.h"

namespace brannock {

namespace {

// Fountain's own heading prefixes, each followed by a full stop or a blank.
const QStringList& fountainPrefixes() {
    static const QStringList kPrefixes = {QStringLiteral("INT./EXT"), QStringLiteral("INT/EXT"),
                                          QStringLiteral("EXT./INT"), QStringLiteral("EXT/INT"),
                                          QStringLiteral("I/E"),      QStringLiteral("INT"),
                                          QStringLiteral("EXT"),      QStringLiteral("EST")};
    return kPrefixes;
}

bool startsHeading(const QString& line, const QStringList& intExtTitles) {
    if (intExtPrefixLength(line, intExtTitles) > 0) {
        return true;
    }
    for (const QString& prefix : fountainPrefixes()) {
        if (line.size() > prefix.size() && line.startsWith(prefix, Qt::CaseInsensitive) &&
            (line.at(prefix.size()) == u'.' || line.at(prefix.size()) == u' ')) {
            return true;
        }
    }
    return false;
}

// A cue's name is what stands before its extension ("HANS (on the radio)").
QString cueName(const QString& cue) {
    const qsizetype open = cue.indexOf(u'(');
    return trimWhiteSpace(open < 0 ? QStringView(cue) : QStringView(cue).left(open));
}

bool readsAsCue(const QString& line) {
    const QString name = cueName(line);
    return containsLetter(name) && isUpperCaseForm(name) && !line.endsWith(u':');
}

// A forced cue may be written in any case; a cue is read as a name in capitals.
QString upperCasedName(const QString& cue) {
    const QString name = cueName(cue);
    return name.toUpper() + cue.mid(cue.indexOf(name) + name.size());
}

bool isPageBreakLine(const QString& line) {
    return line.size() >= 3 && line.count(u'=') == line.size();
}

// The title page's keys; the page opens the text and ends at its first blank line.
bool isTitleKeyLine(const QString& line) {
    static const QStringList kKeys = {
        QStringLiteral("title"),      QStringLiteral("credit"),   QStringLiteral("author"),
        QStringLiteral("authors"),    QStringLiteral("source"),   QStringLiteral("draft date"),
        QStringLiteral("date"),       QStringLiteral("contact"),  QStringLiteral("copyright"),
        QStringLiteral("notes"),      QStringLiteral("revision"), QStringLiteral("format"),
        QStringLiteral("written by"), QStringLiteral("episode")};
    const qsizetype colon = line.indexOf(u':');
    return colon > 0 && kKeys.contains(line.left(colon).trimmed().toLower());
}

qsizetype afterTitlePage(const QStringList& lines) {
    qsizetype i = 0;
    while (i < lines.size() && isBlank(lines[i])) {
        ++i;
    }
    if (i == lines.size() || !isTitleKeyLine(trimWhiteSpace(lines[i]))) {
        return 0;
    }
    while (i < lines.size() && !isBlank(lines[i])) {
        ++i;
    }
    return i;
}

FountainBlock headingBlock(const QString& line) {
    static const QRegularExpression kNumber(QStringLiteral("\\s*#([A-Za-z0-9.\\-]+)#\\s*$"));
    FountainBlock block;
    block.kind = FountainBlock::Kind::Heading;
    QString text = line;
    const QRegularExpressionMatch number = kNumber.match(text);
    if (number.hasMatch()) {
        block.sceneNumber = number.captured(1);
        text.truncate(number.capturedStart());
    }
    block.lines.append(trimWhiteSpace(text));
    return block;
}

FountainBlock oneLine(FountainBlock::Kind kind, const QString& line) {
    FountainBlock block;
    block.kind = kind;
    block.lines.append(line);
    return block;
}

// The reading's state between lines.
class BlockReader {
public:
    BlockReader(const QStringList& lines, const QStringList& intExtTitles)
        : m_lines(lines), m_intExtTitles(intExtTitles) {}

    std::vector<FountainBlock> read() {
        for (qsizetype i = afterTitlePage(m_lines); i < m_lines.size(); ++i) {
            readLine(i);
        }
        return std::move(m_blocks);
    }

private:
    enum class Open { Nothing, Action, Speech, BesideSpeech };

    void readLine(qsizetype i) {
        const QString& raw = m_lines[i];
        const QString line = withoutEmphasis(trimWhiteSpace(raw));
        if (line.isEmpty()) {
            // Two spaces keep a speech going over an empty line.
            if (raw != QLatin1String("  ") ||
                (m_open != Open::Speech && m_open != Open::BesideSpeech)) {
                m_open = Open::Nothing;
                m_afterBlank = true;
            }
            return;
        }
        if (m_open == Open::Speech || m_open == Open::BesideSpeech) {
            QString spoken = line.startsWith(u'~') ? trimWhiteSpace(line.mid(1)) : line;
            (m_open == Open::Speech ? m_blocks.back().lines : m_blocks.back().besideLines)
                .append(spoken);
            return;
        }
        const bool afterBlank = m_afterBlank;
        m_afterBlank = false;
        if (isPageBreakLine(line) || line.startsWith(u'#') || line.startsWith(u'=')) {
            if (isPageBreakLine(line)) {
                m_blocks.push_back(FountainBlock{FountainBlock::Kind::PageBreak, {}, {}, {}});
            }
            // A section or synopsis is never printed; it parts what stands around it.
            m_open = Open::Nothing;
            m_afterBlank = true;
            return;
        }
        if (line.startsWith(u'!')) {
            appendAction(trimWhiteSpace(line.mid(1)));
            return;
        }
        if (line.startsWith(u'~')) {
            appendAction(trimWhiteSpace(line.mid(1)));
            return;
        }
        if (line.startsWith(u'>')) {
            if (line.endsWith(u'<')) {
                appendAction(trimWhiteSpace(QStringView(line).mid(1).chopped(1)));
            } else {
                m_blocks.push_back(
                    oneLine(FountainBlock::Kind::Transition, trimWhiteSpace(line.mid(1))));
                m_open = Open::Nothing;
            }
            return;
        }
        if (!afterBlank) {
            // Headings, cues and transitions stand after a blank line.
            appendAction(line);
            return;
        }
        const bool textUnder = i + 1 < m_lines.size() && !isBlank(m_lines[i + 1]);
        if (line.size() > 1 && line.startsWith(u'.') && line.at(1).isLetterOrNumber()) {
            m_blocks.push_back(headingBlock(line.mid(1)));
            m_open = Open::Nothing;
        } else if (startsHeading(line, m_intExtTitles) && (!textUnder || isUpperCaseForm(line))) {
            m_blocks.push_back(headingBlock(line));
            m_open = Open::Nothing;
        } else if (line.startsWith(u'@') && textUnder && line.size() > 1) {
            openSpeech(upperCasedName(trimWhiteSpace(line.mid(1))));
        } else if (!textUnder && isUpperCaseForm(line) && containsLetter(line) &&
                   line.endsWith(QLatin1String("TO:"))) {
            m_blocks.push_back(oneLine(FountainBlock::Kind::Transition, line));
            m_open = Open::Nothing;
        } else if (textUnder && readsAsCue(QString(line).remove(u'^'))) {
            openSpeech(line);
        } else {
            appendAction(line);
        }
    }

    void appendAction(const QString& line) {
        if (line.isEmpty()) {
            return;
        }
        if (m_open == Open::Action) {
            m_blocks.back().lines.append(line);
            return;
        }
        m_blocks.push_back(oneLine(FountainBlock::Kind::Action, line));
        m_open = Open::Action;
    }

    // A cue ending in "^" speaks beside the speech just before it.
    void openSpeech(const QString& cueLine) {
        QString cue = cueLine;
        const bool beside = cue.endsWith(u'^');
        if (beside) {
            cue = trimWhiteSpace(QStringView(cue).chopped(1));
        }
        if (beside && !m_blocks.empty() && m_blocks.back().kind == FountainBlock::Kind::Speech) {
            m_blocks.back().kind = FountainBlock::Kind::DualSpeech;
            m_blocks.back().besideLines.append(cue);
            m_open = Open::BesideSpeech;
            return;
        }
        m_blocks.push_back(oneLine(FountainBlock::Kind::Speech, cue));
        m_open = Open::Speech;
    }

    const QStringList& m_lines;
    const QStringList& m_intExtTitles;
    std::vector<FountainBlock> m_blocks;
    Open m_open = Open::Nothing;
    bool m_afterBlank = true;
};

// The end of the line that `at` stands on (the "\n" or the text's end).
qsizetype lineEnd(const QString& text, qsizetype at) {
    const qsizetype end = text.indexOf(u'\n', at);
    return end < 0 ? text.size() : end;
}

}  // namespace

QString withoutBoneyardAndNotes(const QString& text) {
    if (!text.contains(QLatin1String("/*")) && !text.contains(QLatin1String("[["))) {
        return text;
    }
    QString kept;
    kept.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype boneyard = text.indexOf(QLatin1String("/*"), i);
        const qsizetype note = text.indexOf(QLatin1String("[["), i);
        const qsizetype open = boneyard < 0 ? note : note < 0 ? boneyard : std::min(boneyard, note);
        if (open < 0) {
            kept += QStringView(text).mid(i);
            break;
        }
        const QLatin1String closing(open == boneyard ? "*/" : "]]");
        const qsizetype close = text.indexOf(closing, open + 2);
        if (close < 0) {
            kept += QStringView(text).mid(i, open + 2 - i);
            i = open + 2;
            continue;
        }
        kept += QStringView(text).mid(i, open - i);
        i = close + 2;
        // A line the mark filled goes with it.
        const qsizetype lineStart = kept.lastIndexOf(u'\n') + 1;
        const qsizetype end = lineEnd(text, i);
        if (isBlank(QStringView(kept).mid(lineStart)) &&
            isBlank(QStringView(text).mid(i, end - i))) {
            kept.truncate(lineStart);
            i = end + 1;
        }
    }
    return kept;
}

QString withoutEmphasis(const QString& line) {
    if (!line.contains(u'*') && !line.contains(u'_')) {
        return line;
    }
    // Escaped markers stand aside as private-use characters while the pairs are taken out.
    constexpr QChar kStar(0xE000);
    constexpr QChar kUnderscore(0xE001);
    QString text = line;
    text.replace(QLatin1String("\\*"), QString(kStar));
    text.replace(QLatin1String("\\_"), QString(kUnderscore));
    static const QRegularExpression kStars(QStringLiteral("(\\*{1,3})(?=\\S)(.+?)(?<=\\S)\\1"));
    static const QRegularExpression kUnderline(QStringLiteral("_(?=\\S)(.+?)(?<=\\S)_"));
    for (;;) {
        const QString before = text;
        text.replace(kStars, QStringLiteral("\\2"));
        text.replace(kUnderline, QStringLiteral("\\1"));
        if (text == before) {
            break;
        }
    }
    text.replace(kStar, u'*');
    text.replace(kUnderscore, u'_');
    return text;
}

std::vector<FountainBlock> readFountainBlocks(const QString& text,
                                              const QStringList& intExtTitles) {
    QString plain = withoutBoneyardAndNotes(text);
    plain.remove(u'\r');
    plain.replace(u'\t', u' ');
    const QStringList lines = plain.split(u'\n');
    return BlockReader(lines, intExtTitles).read();
}

}  // namespace brannock
