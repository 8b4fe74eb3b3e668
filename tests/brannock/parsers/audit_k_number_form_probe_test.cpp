// Probe (audit k): a script whose scene numbers are padded with zeros ("01" to "09", then "10";
// "001" to "099", then "100") keeps every scene, though its first pages' numbers all open with a
// zero. Fails on main at e5d5466d: the number form taken from the first three script pages
// (pdf_script_pages.cpp, inScriptForm) turns every later heading into action (9 scenes of 15,
// 99 of 105).

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "support/temp_folder.h"

namespace brannock {
namespace audit_k_probe {

using test::row;
using test::ScreenplayPage;
using test::ScreenplayPrint;
using Kind = test::ScreenplayRow::Kind;

TEST(AuditKProbe, ZeroPaddedNumbersBelowTenKeepTheScenesFromTen) {
    for (const char* format : {"%d", "%02d", "%03d"}) {
        SCOPED_TRACE(format);
        ScreenplayPrint print;
        int n = 1;
        const int pages = format[2] == '3' ? 35 : 5;
        for (int p = 1; p <= pages; ++p) {
            ScreenplayPage page{QString::number(p) + u'.', {}};
            for (int s = 0; s < 3; ++s, ++n) {
                const QString number = QString::asprintf(format, n);
                page.rows.push_back(row(s * 8, Kind::Heading, QStringLiteral("INT. ROOM %1 - DAY").arg(n), number));
                page.rows.push_back(row(s * 8 + 2, Kind::Action, QStringLiteral("Someone waits in room %1.").arg(n)));
                page.rows.push_back(row(s * 8 + 4, Kind::Cue, n % 2 ? "ANNA" : "BORIS"));
                page.rows.push_back(row(s * 8 + 5, Kind::Dialogue, QStringLiteral("Here we are again, %1 times.").arg(n)));
            }
            print.pages.push_back(page);
        }
        tarvo::test::TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("padded.pdf"));
        ASSERT_TRUE(test::writeScreenplayPDF(path, print));
        PDFParsedScript script(path, 1, QString());
        script.main();
        QStringList numbers;
        for (const ScriptImportScene& scene : script.scenes()) {
            numbers.append(scene.sceneNumber);
        }
        EXPECT_EQ(numbers.size(), std::size_t(pages * 3)) << numbers.join(u'|').toStdString() << " parts " << script.scriptParts().size();
    }
}

}  // namespace audit_k_probe
}  // namespace brannock
