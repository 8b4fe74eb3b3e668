// Writes and reads the print-settings archive: a magic word and version, then the page layout,
// the printer and the output (format and file) of the last job, in a QDataStream.

#include "app/shell/dialogs/print_settings_archive.h"

#include <QDataStream>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <optional>

namespace tarvo {

namespace {

constexpr quint32 kMagic = 0x54525053;  // "TRPS"
// read() accepts this number alone, so a change to the fields or their order needs a new one, or
// older archives would be read into the wrong fields.
constexpr quint16 kVersion = 1;
// Fixed on both sides so that strings and sizes are encoded alike whichever Qt 6 release wrote or
// reads the archive.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// The raw values of one archive, with enums as plain qint32 until read() has checked that they can
// be cast.
struct Settings {
    QString printerName;
    qint32 outputFormat = 0;
    QString outputFileName;
    qint32 pageSizeId = 0;
    QSizeF pageSizePoints;
    QString pageSizeName;
    qint32 orientation = 0;
    qint32 units = 0;
    QMarginsF margins;
    qint32 colorMode = 0;
    qint32 duplex = 0;
    qint32 copyCount = 1;
    bool fullPage = false;
    QString docName;
};

// Parses and checks the whole archive without touching a printer, which lets unarchive() refuse
// bad data before its first setter runs.
std::optional<Settings> read(const QByteArray& data) {
    if (data.isEmpty()) {
        return std::nullopt;
    }
    QDataStream stream(data);
    stream.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok || magic != kMagic || version != kVersion) {
        return std::nullopt;
    }
    Settings s;
    qreal left = 0, top = 0, right = 0, bottom = 0;
    // The order and integer widths must match the writing in archive() exactly, as the stream
    // carries no field names or types. The four margins come as separate reals between the units
    // and the color mode.
    stream >> s.printerName >> s.outputFormat >> s.outputFileName >> s.pageSizeId >>
        s.pageSizePoints >> s.pageSizeName >> s.orientation >> s.units >> left >> top >> right >>
        bottom >> s.colorMode >> s.duplex >> s.copyCount >> s.fullPage >> s.docName;
    // A short archive sets the stream status; bytes left over after the last field are refused
    // too.
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        return std::nullopt;
    }
    s.margins = QMarginsF(left, top, right, bottom);
    // Custom lies inside this range, so it passes here and its stored size decides in
    // pageSizeOf().
    const bool known = s.pageSizeId >= 0 && s.pageSizeId <= QPageSize::LastPageSize;
    const bool formatKnown =
        s.outputFormat == QPrinter::NativeFormat || s.outputFormat == QPrinter::PdfFormat;
    const bool orientationKnown =
        s.orientation == QPageLayout::Portrait || s.orientation == QPageLayout::Landscape;
    const bool unitsKnown = s.units >= QPageLayout::Millimeter && s.units <= QPageLayout::Cicero;
    const bool modesKnown =
        (s.colorMode == QPrinter::GrayScale || s.colorMode == QPrinter::Color) &&
        s.duplex >= QPrinter::DuplexNone && s.duplex <= QPrinter::DuplexShortSide;
    // One bad value refuses the whole archive, with nothing clamped or replaced by a default: a
    // copy count of 0 fails, as does a page 0 points wide, even when the page id is a standard
    // one.
    if (!known || !formatKnown || !orientationKnown || !unitsKnown || !modesKnown ||
        s.copyCount < 1 || s.pageSizePoints.width() <= 0 || s.pageSizePoints.height() <= 0) {
        return std::nullopt;
    }
    return s;
}

// A standard id alone determines the page; the stored points and name count only for Custom, which
// has no size of its own.
QPageSize pageSizeOf(const Settings& s) {
    if (s.pageSizeId != QPageSize::Custom) {
        return QPageSize(static_cast<QPageSize::PageSizeId>(s.pageSizeId));
    }
    return QPageSize(s.pageSizePoints, QPageSize::Point, s.pageSizeName);
}

}  // namespace

QByteArray PrintSettingsArchive::archive(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    const QMarginsF margins = layout.margins();
    // Margins are written in the layout's own units, so the units go with them: 10 means something
    // else in millimeters than in points. The page size is converted to points, as pageSizeOf()
    // expects.
    stream << kMagic << kVersion << printer.printerName()
           << static_cast<qint32>(printer.outputFormat()) << printer.outputFileName()
           << static_cast<qint32>(layout.pageSize().id())
           << layout.pageSize().size(QPageSize::Point) << layout.pageSize().name()
           << static_cast<qint32>(layout.orientation()) << static_cast<qint32>(layout.units())
           << margins.left() << margins.top() << margins.right() << margins.bottom()
           << static_cast<qint32>(printer.colorMode()) << static_cast<qint32>(printer.duplex())
           << static_cast<qint32>(printer.copyCount()) << printer.fullPage() << printer.docName();
    return data;
}

bool PrintSettingsArchive::unarchive(const QByteArray& data, QPrinter& printer) {
    const std::optional<Settings> s = read(data);
    if (!s || !pageSizeOf(*s).isValid()) {
        return false;
    }
    printer.setOutputFormat(static_cast<QPrinter::OutputFormat>(s->outputFormat));
    // Naming a valid printer switches QPrinter to native output, so a PDF job leaves the stored
    // name unused.
    if (s->outputFormat == QPrinter::NativeFormat && !s->printerName.isEmpty()) {
        printer.setPrinterName(s->printerName);
    }
    printer.setOutputFileName(s->outputFileName);
    printer.setFullPage(s->fullPage);
    const QPageLayout layout(pageSizeOf(*s), static_cast<QPageLayout::Orientation>(s->orientation),
                             s->margins, static_cast<QPageLayout::Unit>(s->units));
    printer.setPageLayout(layout);
    printer.setColorMode(static_cast<QPrinter::ColorMode>(s->colorMode));
    printer.setDuplex(static_cast<QPrinter::DuplexMode>(s->duplex));
    printer.setCopyCount(s->copyCount);
    printer.setDocName(s->docName);
    return true;
}

bool PrintSettingsArchive::isReadable(const QByteArray& data) {
    const std::optional<Settings> s = read(data);
    // The same two tests as in unarchive(); keep them alike, or this answer and the result of
    // applying the archive could differ.
    return s && pageSizeOf(*s).isValid();
}

}  // namespace tarvo
