// The poppler tools are run as programs with fixed arguments on files the test wrote.

#include "report_test_support.h"

#include "app/reports/base_report.h"
#include "app/reports/report_layout.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_text.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/settings/master_report_settings.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace tarvo::test {

namespace {

// Prints reports to PDF and reads them back with command-line tools, so that tests can check the
// finished pages. printAndRead prints into a temporary folder and has readPdf read the file before
// that folder goes; readPdf picks its fields out of the text each tool writes. A tool that can't
// start, runs over a minute or ends with an error gives empty text, which shows up as no pages,
// fonts or text. The settings helpers and FixedReportDate change state shared by all reports.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Sets the page on the shared printer itself, before the new settings are made. The old layout is
// not kept here, so a caller that needs it back must save it first.
kestrin::MasterReportSettingPtr settingsOnLetter(QPageLayout::Orientation orientation) {
    QPrinter& printer = ReportPageSettings::sharedPrintInfo();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    return kestrin::newMasterReportSetting();
}

}  // namespace

kestrin::MasterReportSettingPtr letterSettings() {
    return settingsOnLetter(QPageLayout::Portrait);
}

kestrin::MasterReportSettingPtr letterLandscapeSettings() {
    return settingsOnLetter(QPageLayout::Landscape);
}

FixedReportDate::FixedReportDate() {
    BaseReport::setClock([] { return date(); });
}

FixedReportDate::~FixedReportDate() {
    BaseReport::setClock({});
}

QString PrintedReport::pageText(int page) const {
    // Pages count from 1 and the list from 0. A page outside the list gives an empty string, so a
    // check on a missing page fails without a crash.
    return text.split(QLatin1Char('\f')).value(page - 1);
}

PrintedReport printAndRead(const PrintableReport& report, const QString& name) {
    TempFolder folder;
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    if (!ReportPrinter::printToFile(report, path)) {
        return PrintedReport();
    }
    return readPdf(path, name);
}

PrintedReport readPdf(const QString& path, const QString& name) {
    PrintedReport printed;
    printed.written = QFileInfo::exists(path);
    if (!printed.written) {
        return printed;
    }
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    printed.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch()) {
        printed.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    }
    printed.text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});

    // Lines after the two heading lines: name, type..., emb, sub, uni, object, ID.
    const QStringList fontLines =
        runTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype index = 2; index < fontLines.size(); ++index) {
        const QStringList fields =
            fontLines[index].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Counts from the end because the type can be several words: in "DejaVuSans CID TrueType
        // Identity-H yes yes yes 12 0" the object ID takes two fields, which puts emb fifth from
        // last.
        if (fields.size() >= 5) {
            printed.fonts.push_back({fields.front(), fields[fields.size() - 5] == "yes"});
        }
    }

    const QString pngFolder = QStringLiteral(TARVO_BUILD_DIR "/report-pages/") + name;
    // Clears the last run's pages, as a report that has become shorter would leave its old higher
    // pages among the new ones.
    QDir(pngFolder).removeRecursively();
    QDir().mkpath(pngFolder);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path,
             pngFolder + QStringLiteral("/page")});
    return printed;
}

bool containsInOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            return false;
        }
        // Goes on after the whole match, so a repeated part needs a second occurrence: "ab" does
        // not hold "ab" and then "b".
        from = at + part.size();
    }
    return true;
}

bool onlyProjectFontsEmbedded(const std::vector<PdfFont>& fonts) {
    // The optional six capitals and plus sign are the tag of a font subset:
    // "ABCDEF+DejaVuSans-Bold" passes, "LiberationMono-Bold" does not.
    static const QRegularExpression projectFont(
        QStringLiteral("^([A-Z]{6}\\+)?(DejaVuSans(-Bold)?|LiberationMono)$"));
    for (const PdfFont& font : fonts) {
        if (!font.embedded || !projectFont.match(font.name).hasMatch()) {
            return false;
        }
    }
    // An empty list fails, so a PDF whose fonts could not be read does not pass.
    return !fonts.empty();
}

QRectF drawnArea(const ReportItem& item) {
    QRectF area = item.rect;
    if (item.kind == ReportItem::Kind::Text) {
        area.setHeight(ReportText::drawnHeight(item));
    }
    return area;
}

}  // namespace tarvo::test
