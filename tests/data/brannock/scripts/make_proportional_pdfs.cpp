// Makes the proportional-font PDF fixtures beside it:
//
//   pdf_vikings-12-scenes_liberation-serif_qpdfwriter.pdf
//     the first 12 scenes of fdx_vikings-scrambled_v4_dual-dialogue.fdx printed through QPdfWriter
//     and QPainter (as the reports print) in Liberation Serif 12, one drawText a line, with scene
//     numbers on both sides and the page number at the top right from page 2;
//   pdf_spacing-operators_helvetica.pdf
//     one page written by hand: Helvetica (not embedded) with its widths, shown with Tc, Tw, Tz,
//     TJ kerning, TL with T* and the quote operators.
//
// Build and run from this folder (needs Liberation Serif and Liberation Sans installed):
//   g++ -std=c++20 -fPIC make_proportional_pdfs.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/make_proportional_pdfs && QT_QPA_PLATFORM=offscreen /tmp/make_proportional_pdfs

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QXmlStreamReader>

#include <vector>

namespace {

struct Paragraph {
    QString type;
    QString text;
};

std::vector<Paragraph> readScenes(const QString& path, int scenes) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    std::vector<Paragraph> paragraphs;
    int headings = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Paragraph")) {
            Paragraph paragraph{xml.attributes().value("Type").toString(), QString()};
            if (paragraph.type == "Scene Heading" && ++headings > scenes) {
                break;
            }
            while (!(xml.isEndElement() && xml.name() == QLatin1String("Paragraph")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("Text")) {
                    paragraph.text += xml.readElementText();
                }
            }
            if (headings > 0 && !paragraph.text.trimmed().isEmpty()) {
                paragraphs.push_back(paragraph);
            }
        }
    }
    return paragraphs;
}

// The lines of `text` that fit `width` points, broken at spaces.
QStringList wrap(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.simplified().split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

void printScreenplay(const std::vector<Paragraph>& paragraphs, const QString& target) {
    QPdfWriter writer(target);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    writer.setCreator("Tarvo fixture");
    QPainter painter(&writer);
    QFont font("Liberation Serif");
    font.setPixelSize(12);
    font.setKerning(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    constexpr double kTop = 72;
    constexpr double kBottom = 720;
    constexpr double kLine = 12;
    double y = kTop;
    int page = 1;
    int scene = 0;
    const auto newPage = [&] {
        writer.newPage();
        ++page;
        const QString label = QString::number(page) + u'.';
        painter.drawText(QPointF(540 - metrics.horizontalAdvance(label), 36), label);
        y = kTop;
    };
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        double left = 108;
        double width = 432;
        if (p.type == "Character") {
            left = 266;
            width = 200;
        } else if (p.type == "Dialogue") {
            left = 180;
            width = 252;
        } else if (p.type == "Parenthetical") {
            left = 223;
            width = 158;
        } else if (p.type == "Transition") {
            left = 432;
            width = 108;
        }
        QStringList lines =
            wrap(p.type == "Scene Heading" || p.type == "Character" ? p.text.toUpper() : p.text,
                 metrics, width);
        // A cue stays with the first lines of its speech.
        double needed = kLine * lines.size();
        if (p.type == "Character" && i + 1 < paragraphs.size()) {
            needed += kLine * 2;
        }
        if (y != kTop && y + needed > kBottom) {
            newPage();
        }
        if (p.type == "Scene Heading") {
            const QString number = QString::number(++scene);
            painter.drawText(QPointF(54, y), number);
            painter.drawText(QPointF(552, y), number);
        }
        for (const QString& line : lines) {
            if (y > kBottom) {
                newPage();
            }
            painter.drawText(QPointF(left, y), line);
            y += kLine;
        }
        // Dialogue and its parentheticals follow their cue directly; others leave a blank line.
        const bool speechGoesOn =
            i + 1 < paragraphs.size() &&
            (paragraphs[i + 1].type == "Dialogue" || paragraphs[i + 1].type == "Parenthetical") &&
            p.type != "Action" && p.type != "Scene Heading";
        if (!speechGoesOn) {
            y += kLine;
        }
    }
}

// A page of raw PDF operators in Helvetica, whose widths come from the metric-compatible
// Liberation Sans.
void writeSpacingPage(const QString& target) {
    QRawFont sans = QRawFont::fromFont(QFont("Liberation Sans"));
    sans.setPixelSize(1000);
    QByteArray widths;
    for (char32_t code = 32; code <= 126; ++code) {
        const QList<quint32> glyphs = sans.glyphIndexesForString(QString(QChar(code)));
        const QList<QPointF> advances = sans.advancesForGlyphIndexes(glyphs);
        widths += QByteArray::number(qRound(advances.value(0).x())) + ' ';
    }
    const QByteArray content =
        "BT /F1 12 Tf 1 0 0 1 54 700 Tm (1) Tj 1 0 0 1 108 700 Tm (INT. LONGHOUSE - NIGHT) Tj "
        "1 0 0 1 552 700 Tm (1) Tj ET\n"
        // Action justified by word spacing, then T* lines by the leading.
        "BT /F1 12 Tf 14 TL 108 676 Td 3.5 Tw (Smoke drifts over the long tables and the) Tj "
        "T* 0 Tw (embers glow in the hearth.) Tj ET\n"
        // Letter-spaced, condensed and kerned words.
        "BT /F1 12 Tf 108 638 Td 0.8 Tc (WIDE) Tj 0 Tc ( ) Tj 80 Tz (and narrow) Tj 100 Tz "
        "[( lo) -20 (ng) 40 (ships) -300 (wait.)] TJ ET\n"
        "BT /F1 12 Tf 266 602 Td (HALVARD) Tj ET\n"
        "BT /F1 12 Tf 12 TL 223 590 Td (\\(quietly\\)) Tj -43 -12 Td "
        "(We sail when the tide turns,) Tj (and the gods are) ' 1 0.5 (willing.) \" ET\n"
        "BT /F1 12 Tf 266 530 Td (SIGRID) Tj ET\n"
        "BT /F1 12 Tf 180 518 Td [(T) 80 (o) -333 (V) 60 (alhalla, then.)] TJ ET\n"
        "BT /F1 12 Tf 432 482 Td (CUT TO:) Tj ET\n";
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>");
    object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
           "\nendstream");
    object(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding "
        "/FirstChar 32 /LastChar 126 /Widths [" +
        widths.trimmed() + "] >>");
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    QFile file(target);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    printScreenplay(readScenes("fdx_vikings-scrambled_v4_dual-dialogue.fdx", 12),
                    "pdf_vikings-12-scenes_liberation-serif_qpdfwriter.pdf");
    writeSpacingPage("pdf_spacing-operators_helvetica.pdf");
    return 0;
}
