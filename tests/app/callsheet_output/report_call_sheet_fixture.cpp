/*
 * Prints call sheets to PDF through external command-line tools and measures what came out. The
 * PDF's word boxes are compared with one another and with the rules of the layout that produced
 * them, so printing comes before any checking. Faults are recorded as test failures while the
 * PDF's text is still returned for the caller's own expectations. The ink measurements work on the
 * layout's glyph runs alone and need no PDF.
 */
#include "report_call_sheet_fixture.h"

#include <QGlyphRun>
#include <QRawFont>

namespace tarvo::test {

// Blocks for at most 60 seconds and ignores the exit code; a program that cannot start gives an
// empty string.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString printInto(const TempFolder& folder, const ReportCallSheet& report, const QString& name,
                  int resolution) {
    const QString path = folder.filePath(name + ".pdf");
    EXPECT_TRUE(ReportPrinter::printToFile(report, path));
    const QString pngFolder = QStringLiteral(TARVO_BUILD_DIR "/callsheet-pages/") + name;
    // Emptied first, or a sheet that now has fewer pages would leave the earlier run's extra PNGs
    // beside the new ones.
    QDir(pngFolder).removeRecursively();
    QDir().mkpath(pngFolder);
    run("pdftoppm", {"-png", "-r", QString::number(resolution), path, pngFolder + "/page"});
    return path;
}

QStringList wordsStruckByRules(const std::vector<PdfPageWords>& pages, const ReportLayout& layout,
                               qreal depth) {
    QStringList found;
    for (size_t page = 0; page < pages.size(); ++page) {
        const qreal top = layout.pageHeight() * qreal(page);
        for (const ReportItem* item : layout.itemsOnPage(qint64(page))) {
            if (item->kind != ReportItem::Kind::Line) {
                continue;
            }
            // Layout items share one tall strip of pages, while PDF words are measured from their
            // own page's top: with pages 800 high, a rule at y 1700 on page index 2 moves to 100.
            const QLineF rule = item->line.translated(0, -top);
            for (const PdfWord& word : pages[page]) {
                // With a depth of 0.05, a word from y 10 to 20 is struck only between 10.05 and
                // 19.95, so a rule along its edge passes.
                const QRectF inside = word.box.adjusted(depth, depth, -depth, -depth);
                const bool horizontal = rule.dy() == 0 && rule.y1() > inside.top() &&
                                        rule.y1() < inside.bottom() &&
                                        std::max(rule.x1(), rule.x2()) > inside.left() &&
                                        std::min(rule.x1(), rule.x2()) < inside.right();
                const bool vertical = rule.dx() == 0 && rule.x1() > inside.left() &&
                                      rule.x1() < inside.right() &&
                                      std::max(rule.y1(), rule.y2()) > inside.top() &&
                                      std::min(rule.y1(), rule.y2()) < inside.bottom();
                if (horizontal || vertical) {
                    found << QStringLiteral("page %1: %2 under the rule (%3,%4)-(%5,%6)")
                                 .arg(page + 1)
                                 .arg(describedWord(word))
                                 .arg(rule.x1())
                                 .arg(rule.y1())
                                 .arg(rule.x2())
                                 .arg(rule.y2());
                }
            }
        }
    }
    return found;
}

// The PDF lives in a temporary folder that goes when this returns, so everything is read from it
// here.
QString printed(const ReportCallSheet& report, const QString& name) {
    TempFolder folder;
    const QString path = printInto(folder, report, name);
    if (hasPdfToText()) {
        const auto pages = pdfPageWords(path);
        EXPECT_TRUE(pages.has_value()) << name.toStdString();
        if (pages) {
            const QStringList faults =
                overlappingWords(*pages) + wordsStruckByRules(*pages, report.layout());
            EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                          << faults.join('\n').toStdString();
        }
    }
    return run("pdftotext", {path, "-"});
}

QRectF inkOf(const ReportItem& item) {
    QRectF ink;
    if (!item.lines) {
        return ink;
    }
    for (const ReportTextLine& line : *item.lines) {
        for (const QGlyphRun& run : line.glyphRuns) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype index = 0; index < glyphs.size(); ++index) {
                const QRectF glyph = run.rawFont().boundingRect(glyphs[index]);
                // Glyph bounds and positions are divided by the line's scale: at scale 4, a top of
                // -28 at position 40 gives -7 + 10 = 3, before the item's and line's offsets.
                const QRectF placed(glyph.topLeft() / line.scale + positions[index] / line.scale,
                                    glyph.size() / line.scale);
                ink |= placed.translated(item.rect.left(), item.rect.top() + line.top);
            }
        }
    }
    return ink;
}

QRectF inkOf(const QString& text, const QRectF& box, const QFont& font, Qt::Alignment alignment) {
    ReportLayout layout;
    layout.addText(box, text, font, alignment);
    return inkOf(layout.items().front());
}

bool inOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            ADD_FAILURE() << "missing after " << from << ": " << part.toStdString();
            return false;
        }
        // Searching resumes past the match, so a part listed twice must occur twice.
        from = at + part.size();
    }
    return true;
}

}  // namespace tarvo::test
