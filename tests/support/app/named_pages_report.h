// A printed report of known pages, each saying whose page it is ("<name> page <n>"), for tests
// that join, store or read printed pages.

#pragma once

#include "app/reports/printable_report.h"
#include "app/reports/report_layout.h"
#include "kestrin/core/bundled_fonts.h"

#include <QPainter>
#include <QSizeF>
#include <QString>

namespace tarvo::test {

class NamedPagesReport : public PrintableReport {
public:
    NamedPagesReport(QString name, qint64 pages, QSizeF paper = {612, 792})
        : m_name(std::move(name)), m_pages(pages), m_paper(paper) {}
    QSizeF paperSize() const override { return m_paper; }
    qint64 pageCount() const override { return m_pages; }
    void paintPage(QPainter& painter, qint64 page) const override {
        kestrin::BundledFonts::load();
        ReportLayout layout(m_paper.height());
        layout.addText(QRectF(72, 72 + page * m_paper.height(), 400, 40),
                       QStringLiteral("%1 page %2").arg(m_name).arg(page + 1),
                       kestrin::BundledFonts::generalFont(12));
        layout.paintPage(painter, page);
    }

private:
    QString m_name;
    qint64 m_pages;
    QSizeF m_paper;
};

}  // namespace tarvo::test
