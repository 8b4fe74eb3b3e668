// The layout of a parsed script in the import preview: one tall page 612 points wide in Courier
// 12, each paragraph placed at the indents of the production's paragraph formats, scene numbers
// in both margins, a gray bar with the page number at each change of page, the two speeches of a
// dual dialogue side by side, and "OMITTED" for omitted scenes. Positions are points (pixels of
// the preview), x from the left edge, y down from the top.

#pragma once

#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/core/production.h"

#include <QString>
#include <vector>

namespace tarvo {

struct PreviewPiece {
    enum class Kind { Text, PageBar };
    enum class Alignment { Left, Center, Right };

    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString text;
    Alignment alignment = Alignment::Left;
    bool selectable = false;
    bool drawsBackground = true;  // the page bar's gray; text fields draw none
};

// Main thread (it reads the production's kept paragraph formats).
class ImportPreviewLayout {
public:
    static constexpr double kPageWidth = 612;

    ImportPreviewLayout(kestrin::Production& production, const brannock::PDFParsedScript& script);

    // Lays the whole script out.
    void layOut();

    const std::vector<PreviewPiece>& pieces() const { return m_pieces; }
    // The height of the laid-out page.
    double height() const { return m_height; }
    // The line count the layout gave each paragraph, in script order.
    const std::vector<qint64>& lines() const { return m_lines; }

    // A dialogue as the preview shows it: the cue set in by eleven spaces, its number in
    // parentheses when it has one, and the speech on the next line.
    static QString dialogueText(const brannock::ScriptImportScriptPart& part);

private:
    struct Indents {
        double left = 0;
        double right = 0;
    };
    Indents indentsOf(qint64 partType) const;
    void addText(double x, double width, double height, const QString& text,
                 PreviewPiece::Alignment alignment = PreviewPiece::Alignment::Left,
                 bool selectable = false);
    void addSceneNumbers(const brannock::ScriptImportScene& scene, const Indents& indents);
    void addPageBreak(const QString& pageNumber);

    kestrin::Production& m_production;
    const brannock::PDFParsedScript& m_script;
    std::vector<PreviewPiece> m_pieces;
    std::vector<qint64> m_lines;
    double m_y = 0;
    double m_height = 0;
};

}  // namespace tarvo
