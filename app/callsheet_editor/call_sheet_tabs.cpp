// The call-sheet window's tabs as data, so the window, the pane registrations and the tests read
// one table.

#include "app/callsheet_editor/call_sheet_tabs.h"

#include <QCoreApplication>
#include "app/callsheet_editor/tr.h"

namespace tarvo {

namespace {

using callsheet_editor::Tr;

// The pane's area and variant come from the defaults of CallSheetTabPane: the whole tab and 0. The
// single entry of the day order points at that one pane.
CallSheetTab single(int segment, const QString& label, const char* identifier) {
    return CallSheetTab{segment, label, 0, {{QLatin1String(identifier)}}, {0}};
}

// Panes in load order (cast area, crew area); `dayOrder` as the tab needs.
CallSheetTab container(int segment, const QString& label, int usingFor, CallSheetTabPane cast,
                       CallSheetTabPane crew, std::vector<int> dayOrder) {
    // The areas are set here whatever the caller passed, so pane 0 is the cast area and pane 1 the
    // crew area in every container tab. A day order of {1, 0} therefore serves the crew area
    // first.
    cast.area = CallSheetPaneArea::Cast;
    crew.area = CallSheetPaneArea::Crew;
    return CallSheetTab{segment, label, usingFor, {cast, crew}, std::move(dayOrder)};
}

// Tabs must be added in segment order without gaps, because callSheetTabForSegment uses the
// segment as an index. A tab put in the middle means renumbering those after it, along with
// kCallSheetProductionSegment, which has to equal the position of the last entry, 10.
std::vector<CallSheetTab> makeTabs() {
    std::vector<CallSheetTab> tabs;
    tabs.push_back(single(0, Tr::tr("Strips"), "callSheetStripsViewController"));
    tabs.push_back(single(1, Tr::tr("Sides"), "callSheetSidesViewController"));
    tabs.push_back(container(2, Tr::tr("Cast/Crew"), 1,
                             {QStringLiteral("callSheetCastViewController")},
                             {QStringLiteral("callSheetParticipantsViewController")}, {1, 0}));
    tabs.push_back(single(3, Tr::tr("Extras"), "callSheetExtrasViewController"));
    tabs.push_back(single(4, Tr::tr("Elements"), "callSheetElementsViewController"));
    tabs.push_back(
        single(5, Tr::tr("Special Equipment"), "callSheetDepartmentalItemsViewController"));
    tabs.push_back(container(6, Tr::tr("Locations"), 2,
                             {QStringLiteral("callSheetLocationsViewController")},
                             {QStringLiteral("callSheetOnSiteViewController")}, {0, 1}));
    // The crew pane spells out its area only to reach the third field, the variant 1; container()
    // sets the area again anyway.
    tabs.push_back(container(
        7, Tr::tr("Transportation"), 3, {QStringLiteral("callSheetScheduledTransportation")},
        {QStringLiteral("callSheetTransportationViewController"), CallSheetPaneArea::Crew, 1},
        {1, 0}));
    tabs.push_back(single(8, Tr::tr("Attachments"), "callSheetAttachmentsViewController"));
    tabs.push_back(single(9, Tr::tr("Header/Footer"), "callSheetHeaderFooterViewController"));
    // The "Production" tab's panes come from the notes strip.
    tabs.push_back(CallSheetTab{kCallSheetProductionSegment, Tr::tr("Production"), 0, {}, {}});
    return tabs;
}

}  // namespace

// Built on the first call and never changed, so pointers into the table stay good while the
// program runs. The labels keep the language in force at that first call.
const std::vector<CallSheetTab>& callSheetTabs() {
    static const std::vector<CallSheetTab> tabs = makeTabs();
    return tabs;
}

// Segment 10 gives the "Production" tab, while -1 and 11 give null.
const CallSheetTab* callSheetTabForSegment(int segment) {
    const auto& tabs = callSheetTabs();
    return segment >= 0 && segment < int(tabs.size()) ? &tabs[size_t(segment)] : nullptr;
}

// Labels are compared as translated and with case, so the text looked for has to come from the
// same translation.
const CallSheetTab* callSheetTabForLabel(const QString& label) {
    for (const CallSheetTab& tab : callSheetTabs()) {
        if (tab.label == label) {
            return &tab;
        }
    }
    return nullptr;
}

// Segments 1 and 3 name the same pane identifier and the same tab item, 1; only the variant, 2 or
// 3, tells them apart.
const std::vector<CallSheetNotesSegment>& callSheetNotesSegments() {
    static const std::vector<CallSheetNotesSegment> segments = {
        {0, Tr::tr("Production Times"), QStringLiteral("productionTimesViewController"), 0, 0},
        {1, Tr::tr("Production Notes"), QStringLiteral("callSheetTransportationViewController"), 2,
         1},
        {2, Tr::tr("Production Script"), QStringLiteral("productionScriptViewController"), 0, 2},
        {3, Tr::tr("Script Notes"), QStringLiteral("callSheetTransportationViewController"), 3, 1},
    };
    return segments;
}

// The entries are segment numbers. The order 0, 1, 3, 2 puts the two segments that share tab item
// 1 next to each other.
const std::vector<int>& callSheetNotesVisitOrder() {
    static const std::vector<int> order = {0, 1, 3, 2};
    return order;
}

}  // namespace tarvo
