// Tests of the page copy on PDFs written by Qt's PDF writer: pages of several files of several
// sizes end up in one file in order, each with its own media box; missing pages are skipped, and
// a file that is not a PDF changes nothing.

#include "brannock/pdf/pdf_page_copy.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

namespace brannock {
namespace {

// A PDF of `pages` pages of the given size in points, page n showing "Page n".
void writePDF(const QString& path, QSizeF points, int pages, const QString& label) {
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            writer.newPage();
        }
        painter.drawText(QPointF(20, 40), QStringLiteral("%1 %2").arg(label).arg(page));
    }
}

struct PageBox {
    double width;
    double height;
    bool operator==(const PageBox&) const = default;
};

std::vector<PageBox> mediaBoxes(const QString& path) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    std::vector<PageBox> boxes;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        // The box is read from the page itself: a copied page must not rely on its old tree.
        QPDFObjectHandle box = page.getObjectHandle().getKey("/MediaBox");
        const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
        boxes.push_back({r.urx - r.llx, r.ury - r.lly});
    }
    return boxes;
}

class PDFPageCopyTest : public ::testing::Test {
protected:
    tarvo::test::TempFolder m_folder;
    QString m_letter = m_folder.filePath(QStringLiteral("letter.pdf"));
    QString m_landscape = m_folder.filePath(QStringLiteral("landscape.pdf"));
    QString m_output = m_folder.filePath(QStringLiteral("out.pdf"));

    void SetUp() override {
        writePDF(m_letter, {612, 792}, 3, QStringLiteral("Letter"));
        writePDF(m_landscape, {792, 612}, 1, QStringLiteral("Wide"));
    }
};

TEST_F(PDFPageCopyTest, PagesOfTwoFilesKeepTheirOrderAndTheirOwnMediaBoxes) {
    PDFPageCopy copy;
    EXPECT_EQ(copy.appendPages(m_letter, 2, 3), 2);
    EXPECT_EQ(copy.appendPages(m_landscape), 1);
    EXPECT_EQ(copy.appendPages(m_letter, 1, 1), 1);
    EXPECT_EQ(copy.pageCount(), 4);
    ASSERT_TRUE(copy.write(m_output)) << copy.errorString().toStdString();

    EXPECT_EQ(mediaBoxes(m_output),
              (std::vector<PageBox>{{612, 792}, {612, 792}, {792, 612}, {612, 792}}));
}

TEST_F(PDFPageCopyTest, PagesTheFileDoesNotHaveAreSkipped) {
    const struct {
        int first;
        int last;
        int expected;
    } cases[] = {{1, 3, 3}, {2, 9, 2}, {4, 9, 0}, {0, 1, 1}, {3, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        EXPECT_EQ(PDFPageCopy::copyPages(m_letter, c.first, c.last, m_output), c.expected);
        EXPECT_EQ(int(mediaBoxes(m_output).size()), c.expected);
    }
}

TEST_F(PDFPageCopyTest, AFileThatIsNotAPDFAppendsNothingAndLeavesTheTargetAlone) {
    const QString text = m_folder.filePath(QStringLiteral("notes.pdf"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a PDF file at all");
    }
    ASSERT_EQ(PDFPageCopy::copyPages(m_letter, 1, 1, m_output), 1);

    PDFPageCopy copy;
    EXPECT_EQ(copy.appendPages(text), -1);
    EXPECT_FALSE(copy.errorString().isEmpty());
    EXPECT_EQ(copy.appendPages(m_folder.filePath(QStringLiteral("missing.pdf"))), -1);
    EXPECT_EQ(copy.pageCount(), 0);

    QString error;
    EXPECT_EQ(PDFPageCopy::copyPages(text, 1, 1, m_output, &error), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(mediaBoxes(m_output).size(), 1u);  // the earlier output is untouched
}

TEST_F(PDFPageCopyTest, ThePageCountIsReadFromTheFileAndIsMinusOneForAFileThatIsNotAPDF) {
    const QString text = m_folder.filePath(QStringLiteral("notes.pdf"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 but nothing after it");
    }
    EXPECT_EQ(PDFPageCopy::pageCountOf(m_letter), 3);
    EXPECT_EQ(PDFPageCopy::pageCountOf(m_landscape), 1);
    EXPECT_EQ(PDFPageCopy::pageCountOf(text), -1);
    EXPECT_EQ(PDFPageCopy::pageCountOf(m_folder.filePath(QStringLiteral("missing.pdf"))), -1);
    EXPECT_EQ(PDFPageCopy::pageCountOf(m_folder.path()), -1);
}

}  // namespace
}  // namespace brannock
