// The plain-text import operation: a screenplay typed in the usual fixed-width layout (action at
// the left margin, cues, parentheticals and dialogue indented, transitions far right) read into
// the same scenes, script parts and layouts as a PDF. Each text line becomes a positioned run of a
// Courier 12 page, ten characters an inch, and the PDF line loop reads the pages; a scene number
// left of a heading (and right of it) makes the script a numbered one.
//
// Pages end at form feeds, or every kLinesPerPage lines when the text has none. Pages before the
// first scene heading (a title page) are skipped; a number alone at the top right of a page is its
// page label. A text of more lines or characters than a script holds is refused before it is laid
// out, and the reading stops at the scene past the limit of scenes.
//
// Thread and ownership: configured on the owner thread, run once on a queue's worker thread, read
// after it has ended.

#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "brannock/parsers/pdf_parsed_script_results.h"
#include "brannock/parsers/script_limits.h"
#include "brannock/parsers/script_words.h"
#include "kestrin/platform/operation_queue.h"

namespace brannock {

inline constexpr qint64 kTextFinishedOK = 101;
// The bytes are no text: they hold NUL characters, or do not decode as the byte-order mark they
// start with says. Without a mark, bytes that are no UTF-8 are read as Latin-1.
inline constexpr qint64 kTextNotText = -10101;
// The text holds more than a script can (script_limits.h): limitPassed() tells which limit. The
// reader stops where it finds it, before laying out the rest.
inline constexpr qint64 kTextTooLarge = -10102;

class TextParsedScript : public kestrin::Operation {
public:
    static constexpr int kLinesPerPage = 56;

    explicit TextParsedScript(QByteArray data);

    // The production's INT/EXT titles; the usual spellings are always known.
    void setIntExtTitles(QStringList titles) { m_intExtTitles = std::move(titles); }
    void setScriptWords(ScriptWords words) { m_words = std::move(words); }
    // A ".fountain" file: read in Fountain's conventions whatever its layout.
    void setFountainFile(bool fountain) { m_fountainFile = fountain; }

    void main() override;

    // 0 until run.
    qint64 finishCode() const { return m_finishCode; }
    bool hasSceneNumbers() const { return m_hasSceneNumbers; }
    // Whether the text was read in Fountain's conventions; set once run.
    bool readAsFountain() const { return m_readAsFountain; }
    // Set when it finished with kTextTooLarge.
    const std::optional<ScriptLimitPassed>& limitPassed() const { return m_limitPassed; }
    const PDFParsedScriptResults& results() const { return m_results; }

private:
    QByteArray m_data;
    QStringList m_intExtTitles;
    ScriptWords m_words;
    PDFParsedScriptResults m_results;
    qint64 m_finishCode = 0;
    bool m_fountainFile = false;
    bool m_hasSceneNumbers = false;
    bool m_readAsFountain = false;
    std::optional<ScriptLimitPassed> m_limitPassed;
};

}  // namespace brannock
