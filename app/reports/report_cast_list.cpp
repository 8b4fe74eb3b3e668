// Columns fill downwards from the list top, 5 points under the header; a column break goes back
// to the list top, and after the third column a page break starts a new page.

#include "app/reports/report_cast_list.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/strips/character_record.h"

namespace tarvo {

ReportCastList::ReportCastList(kestrin::Production& production,
                               const kestrin::MasterReportSettingPtr& settings)
    : BaseReport(production, settings, kestrin::localizedString(QStringLiteral("CAST")), 1, false),
      m_characters(production) {
    m_characters.retainAll();
    kestrin::sortWithComparison(m_characters.list(), &kestrin::sortByCharacterNumber);
    layOutReport();
}

qint64 ReportCastList::layOutBody(ReportLayout& layout) {
    const float available = bodyHeight();
    const qreal columnWidth = printableWidth() / qreal(kColumns);
    const auto listTop = [this](qint64 page) {
        return paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) + 5.0;
    };
    qint64 page = 0;
    int column = 0;
    float remaining = available;
    qreal y = listTop(page);
    for (const kestrin::CharacterPtr& character : m_characters) {
        if (remaining < kRowHeight) {
            if (column < kColumns - 1) {
                ++column;
            } else {
                column = 0;
                ++page;
            }
            remaining = available;
            y = listTop(page);
        }
        layout.addText(QRectF(leftMargin() + column * columnWidth, y, columnWidth, kRowHeight),
                       kestrin::characterNumberName(*character), font());
        y += kRowHeight;
        remaining -= float(kRowHeight);
    }
    return page + 1;
}

}  // namespace tarvo
