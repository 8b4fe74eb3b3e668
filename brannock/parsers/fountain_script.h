// Fountain, the plain-text screenplay markup, read into the blocks of a script: scene headings
// (INT, EXT, EST, INT./EXT, INT/EXT, I/E, the production's own INT/EXT titles, or a line forced
// with "."), with a scene number between "#"s at their end; action (forced with "!", centered
// "> <" text among it); speeches under a cue (an upper-case line after a blank line with text
// under it, or a name forced with "@"), a "^" after the second cue setting it beside the first;
// transitions (an upper-case line ending in "TO:", or one forced with ">"); and page breaks
// ("==="). What is never printed is left out: the title page ("Key: value" lines opening the
// text), boneyard (/* */), notes ([[ ]]), sections ("#") and synopses ("="). Emphasis markers
// (*, **, ***, _) are stripped where they pair on a line, "\*" and "\_" kept as the characters.
//
// Stateless; any thread.

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace brannock {

struct FountainBlock {
    enum class Kind { Heading, Action, Speech, DualSpeech, Transition, PageBreak };
    Kind kind = Kind::Action;
    // Heading and transition: one line. Action: its lines. Speech: the cue, then the speech's
    // lines (parentheticals among them). DualSpeech: the left speech as a Speech's lines.
    QStringList lines;
    QStringList besideLines;  // DualSpeech: the right speech, cue first
    QString sceneNumber;      // Heading: its "#12#" number without the "#"s, or ""
};

// The text's blocks in order. `intExtTitles` are the production's INT/EXT titles, which start
// headings beside Fountain's own prefixes.
std::vector<FountainBlock> readFountainBlocks(const QString& text, const QStringList& intExtTitles);

// The text with boneyard and notes taken out; a line they filled goes with them (so a note
// between a cue and its speech leaves no blank line). An opening mark never closed is text.
QString withoutBoneyardAndNotes(const QString& text);

// The line with paired emphasis markers taken out and escaped markers unescaped.
QString withoutEmphasis(const QString& line);

}  // namespace brannock
