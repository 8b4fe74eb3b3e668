// The call-sheet tab table and the pane registry: which pane each tab makes, the order of the
// container's panes, and the placeholder for a pane nobody registered.

#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_placeholder_pane.h"

#include <gtest/gtest.h>
#include <memory>

namespace tarvo {
namespace {

// Checks the table by position and by label. The segment number is the index in this list, which
// other tests rely on when they use bare numbers such as 2 for "Cast/Crew" or 3 for "Extras".
TEST(CallSheetTabsTest, TabsCarryTheirLabelsAndPanesInOrder) {
    const QStringList labels = {"Strips",        "Sides",          "Cast/Crew",
                                "Extras",        "Elements",       "Special Equipment",
                                "Locations",     "Transportation", "Attachments",
                                "Header/Footer", "Production"};
    ASSERT_EQ(callSheetTabs().size(), size_t(labels.size()));
    for (int segment = 0; segment < labels.size(); ++segment) {
        const CallSheetTab* tab = callSheetTabForSegment(segment);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->label, labels[segment]);
        // The pointers are compared, so both lookups must lead to the same table entry and not to
        // equal copies.
        EXPECT_EQ(callSheetTabForLabel(labels[segment]), tab);
    }
    const CallSheetTab* castCrew = callSheetTabForLabel(QStringLiteral("Cast/Crew"));
    EXPECT_EQ(castCrew->containerUsingFor, 1);
    EXPECT_EQ(castCrew->panes[0].identifier, QStringLiteral("callSheetCastViewController"));
    EXPECT_EQ(castCrew->panes[0].area, CallSheetPaneArea::Cast);
    // dayOrder holds indexes into panes: the cast stands first in the container, yet the crew is
    // the first to be given the day.
    EXPECT_EQ(castCrew->panes[castCrew->dayOrder[0]].identifier,
              QStringLiteral("callSheetParticipantsViewController"));
    const CallSheetTab* transport = callSheetTabForLabel(QStringLiteral("Transportation"));
    EXPECT_EQ(transport->panes[transport->dayOrder[0]].usingViewFor, 1);
    // The eleven tabs are numbered 0 to 10, so 11 is the first number past the end.
    EXPECT_EQ(callSheetTabForSegment(11), nullptr);
    EXPECT_EQ(callSheetNotesSegments()[3].usingViewFor, 3);
    EXPECT_EQ(callSheetNotesSegments()[3].tabItem, 1);
}

// Has a type of its own, so that a dynamic_cast can tell the registered pane from a placeholder.
class CountingPane : public CallSheetPane {
public:
    void cleanHouse() override { ++cleaned; }
    int cleaned = 0;
};

TEST(CallSheetPaneRegistryTest, ARegisteredPaneIsMadeAndAnUnknownOneIsAPlaceholder) {
    const QString identifier = QStringLiteral("testOnlyPane");
    CallSheetPaneRegistry::registerPane(identifier, [] { return new CountingPane; });
    std::unique_ptr<CallSheetPane> pane(
        CallSheetPaneRegistry::instantiate(identifier, QStringLiteral("Test")));
    EXPECT_NE(dynamic_cast<CountingPane*>(pane.get()), nullptr);
    // The same identifier is asked for again after this, so the placeholder can come only from the
    // missing registration.
    CallSheetPaneRegistry::unregisterPane(identifier);

    std::unique_ptr<CallSheetPane> placeholder(
        CallSheetPaneRegistry::instantiate(identifier, QStringLiteral("Sides")));
    auto* shown = dynamic_cast<CallSheetPlaceholderPane*>(placeholder.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message(), QStringLiteral("Sides: Not Available Yet"));
}

}  // namespace
}  // namespace tarvo
