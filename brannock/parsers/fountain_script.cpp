// A line's kind depends on the lines around it: headings, cues and transitions stand after a
// blank line (or the text's start), a cue has text under it and a transition a blank line, and a
// speech takes every line up to the next blank one. Forced marks ("." "!" "@" ">") and the
// structure lines ("===", "#", "=") need no look around.

#include "brannock/parsers/fountain_script.h"

#include <QRegularExpression>
#include <array>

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

// Where the last line of `text` starts when it holds only white space; -1 when it holds more.
// Looks back no further than the white space.
qsizetype blankLineStartBefore(const QString& text) {
    qsizetype at = text.size();
    while (at > 0 && text.at(at - 1) != u'\n') {
        if (!isWhiteSpace(text.at(at - 1)) && text.at(at - 1) != u'\r') {
            return -1;
        }
        --at;
    }
    return at;
}

// Where the line from `at` ends when it holds only white space from there; -1 when it holds
// more.
qsizetype blankLineEndFrom(const QString& text, qsizetype at) {
    while (at < text.size() && text.at(at) != u'\n') {
        if (!isWhiteSpace(text.at(at)) && text.at(at) != u'\r') {
            return -1;
        }
        ++at;
    }
    return at;
}

// Where the first empty line after `at` starts (a line of two spaces is none), or the text's
// end.
qsizetype nextEmptyLine(const QString& text, qsizetype at) {
    qsizetype start = lineEnd(text, at) + 1;
    while (start < text.size()) {
        const qsizetype end = lineEnd(text, start);
        const QStringView line = QStringView(text).mid(start, end - start);
        if (isBlank(line) && line != u"  " && line != u"  \r") {
            return start;
        }
        start = end + 1;
    }
    return text.size();
}

}  // namespace

QString withoutBoneyardAndNotes(const QString& text) {
    if (!text.contains(QLatin1String("/*")) && !text.contains(QLatin1String("[["))) {
        return text;
    }
    QString kept;
    kept.reserve(text.size());
    // Every search runs forward only: the next marks found are kept until passed, and where a
    // search for a closing mark found none, an opening mark before that point cannot close either.
    qsizetype nextBoneyard = -2;  // -2: not searched yet; -1: none
    qsizetype nextNote = -2;
    qsizetype boneyardUnclosedFrom = -1;
    qsizetype noteUnclosedBefore = -1;
    qsizetype emptyLine = -1;  // the next empty line after the last note looked at
    const auto next = [&text](qsizetype& cached, QLatin1String mark, qsizetype from) {
        if (cached == -2 || (cached >= 0 && cached < from)) {
            cached = text.indexOf(mark, from);
        }
        return cached;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype boneyard =
            boneyardUnclosedFrom >= 0 ? -1 : next(nextBoneyard, QLatin1String("/*"), i);
        const qsizetype note = next(nextNote, QLatin1String("[["), i);
        const qsizetype open = boneyard < 0 ? note : note < 0 ? boneyard : std::min(boneyard, note);
        if (open < 0) {
            kept += QStringView(text).mid(i);
            break;
        }
        qsizetype close = -1;
        if (open == boneyard) {
            close = text.indexOf(QLatin1String("*/"), open + 2);
            if (close < 0) {
                boneyardUnclosedFrom = open;
            }
        } else if (open >= noteUnclosedBefore) {
            // A note ends before the next empty line.
            if (open >= emptyLine) {
                emptyLine = nextEmptyLine(text, open);
            }
            close = QStringView(text).mid(open + 2, emptyLine - open - 2).indexOf(u"]]");
            if (close >= 0) {
                close += open + 2;
            } else {
                noteUnclosedBefore = emptyLine;
            }
        }
        if (close < 0) {
            kept += QStringView(text).mid(i, open + 2 - i);
            i = open + 2;
            continue;
        }
        kept += QStringView(text).mid(i, open - i);
        i = close + 2;
        // A line the mark filled goes with it.
        const qsizetype lineStart = blankLineStartBefore(kept);
        const qsizetype end = lineStart < 0 ? -1 : blankLineEndFrom(text, i);
        if (end >= 0) {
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
    // One pass: each run of one to three stars, or one underscore, opens where text follows it
    // and closes the latest open run of its own kind where text stands before it. Runs that pair
    // and the backslashes of escaped marks are left out.
    std::vector<bool> dropped(std::size_t(line.size()), false);
    std::array<std::vector<qsizetype>, 4> open;  // by kind: 1 to 3 stars, 0 an underscore
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        if (c == u'\\' && i + 1 < n && (line.at(i + 1) == u'*' || line.at(i + 1) == u'_')) {
            dropped[std::size_t(i)] = true;
            i += 2;
            continue;
        }
        if (c != u'*' && c != u'_') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && line.at(j) == c) {
            ++j;
        }
        const qsizetype length = j - i;
        const std::size_t kind = c == u'_' ? 0 : std::size_t(length);
        if ((c == u'_' && length == 1) || (c == u'*' && length <= 3)) {
            const bool canClose = i > 0 && !line.at(i - 1).isSpace();
            const bool canOpen = j < n && !line.at(j).isSpace();
            if (canClose && !open[kind].empty()) {
                const qsizetype opener = open[kind].back();
                open[kind].pop_back();
                for (qsizetype k = 0; k < length; ++k) {
                    dropped[std::size_t(opener + k)] = true;
                    dropped[std::size_t(i + k)] = true;
                }
            } else if (canOpen) {
                open[kind].push_back(i);
            }
        }
        i = j;
    }
    QString text;
    text.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        if (!dropped[std::size_t(k)]) {
            text += line.at(k);
        }
    }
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
