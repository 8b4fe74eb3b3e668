// Reads the ordered runs of each PDF page as a typed screenplay page and turns its paragraphs
// into scenes and script parts. Runs group into rows by height (within 5 points), rows into
// paragraphs by the space between them (more than 13 points starts a new one); a paragraph's kind
// comes from where its first run starts:
//
//   scene-number column   scene heading (scripts with scene numbers)
//   action column, caps   scene heading (scripts without them: one row, upper case)
//   3 to 4.5 inches, caps character cue, then dialogue and parentheticals under it
//   2 to 2.75 inches      left cue of a dual dialogue
//   5 to 7 inches         transition
//   anything else         action
//
// Pages after the first script page open with a header row holding the page number. The state
// lives for the whole pass; the sentinel run at each page's end closes the page's last
// paragraph. Single-threaded: the pass's own thread.

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "brannock/parsers/pdf_import_line.h"
#include "brannock/parsers/pdf_parsed_script_results.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/script_words.h"

namespace brannock {

class PDFLineLoop {
public:
    enum class Mode { SceneNumbers, NoSceneNumbers };

    struct Page {
        const std::vector<PDFImportLine>* runs = nullptr;
        bool headerFlag = false;       // the page opens with a header row
        bool firstScriptPage = false;  // its header is dropped unread
        float sceneNumberColumn = kUnmeasuredColumn;
        float headingColumn = kUnmeasuredColumn;
        float actionColumn = kUnmeasuredColumn;
    };

    PDFLineLoop(PDFParsedScriptResults& results, const ScriptWords& words);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void setCurrentPageNumber(const QString& label) { m_currentPage = label; }
    // Without scene numbers, a heading must also start with one of these (none: any text).
    void setHeadingPrefixes(QStringList prefixes) { m_headingPrefixes = std::move(prefixes); }

    void readPage(const Page& page);
    // Once, after the last page: seeds no measurement moved get the usual screenplay values and
    // the kinds their space before.
    void completeLayouts();

private:
    struct Run {
        QString text;
        float x = 0;
        float y = 0;
    };

    bool numbered() const { return m_mode == Mode::SceneNumbers; }
    float blankColumn() const;
    void handleRun(const Run& run, std::size_t index, bool sentinel);
    void sameRow(const Run& run, std::size_t index);
    void nextLine(const Run& run);
    void newParagraph(const Run& run, bool sentinel);
    void openParagraph(const Run& run, bool sentinel);
    void readPageNumber();
    void appendWithGap(QString& target, const Run& run) const;
    void appendToCue(QString& cue, const Run& run) const;
    void endParenthetical(bool widen);
    void resetEdges();

    // Paragraph ends (pdf_line_loop_flush.cpp).
    void flush();
    void flushOrdinary();
    void flushHeading();
    void commonEnd();
    void appendPart(qint64 type, const QString& text, const QString& character);
    bool startsWithWord(const QString& text, const char* const* keys, std::size_t count) const;

    PDFParsedScriptResults& m_results;
    const ScriptWords& m_words;
    Mode m_mode = Mode::SceneNumbers;
    Page m_page;
    QStringList m_headingPrefixes;

    QString m_paragraph;
    QString m_cue;
    QString m_rightColumn;
    QString m_rightCue;
    QString m_previousText;
    float m_previousX = 0;
    float m_previousY = 0;
    QString m_currentPage = QStringLiteral("1");
    QString m_currentSceneNumber = QStringLiteral("");
    QString m_currentAct = QStringLiteral("");
    float m_leftEdge = 100000;
    float m_rightEdge = 0;
    bool m_heading = false;
    bool m_repeatedHeading = false;
    bool m_skippingHeaderBlock = false;
    bool m_cueJustRead = false;
    bool m_inDialogue = false;
    bool m_dual = false;
    bool m_transition = false;
    bool m_header = false;
    // Scripts without scene numbers.
    float m_headingEdge = kUnmeasuredColumn;
    bool m_multiLine = false;
    // Scenes and parts.
    qint64 m_currentSceneID = 0;
    qint64 m_sceneCounter = 0;
    qint64 m_pageOrder = 0;
    std::vector<std::size_t> m_pageParts;  // indexes into the results' parts
};

}  // namespace brannock
