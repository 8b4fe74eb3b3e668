// The tab table of the call-sheet window: which panes each tab makes, in which area, with which
// variant, and in which order they get their day and give their records back; and the notes
// strip of the "Production" tab.

#pragma once

#include <QString>
#include <vector>

namespace tarvo {

// Where a pane's view goes: the whole tab, or an area of the cast-and-crew container.
enum class CallSheetPaneArea { Tab, Cast, Crew };

struct CallSheetTabPane {
    QString identifier;  // the key of its factory in CallSheetPaneRegistry
    CallSheetPaneArea area = CallSheetPaneArea::Tab;
    int usingViewFor = 0;  // the notes-pane variant, 0 for the others
};

struct CallSheetTab {
    int segment = 0;
    QString label;
    int containerUsingFor = 0;            // 0: no container; 1-3: the cast-and-crew container's use
    std::vector<CallSheetTabPane> panes;  // load order: the cast area before the crew area
    // Indexes into `panes`: the order they get the day, which is also their clean-up order.
    std::vector<int> dayOrder;
};

struct CallSheetNotesSegment {
    int segment = 0;
    QString caption;
    QString identifier;
    int usingViewFor = 0;
    int tabItem = 0;  // the item of the notes tab view that shows the pane
};

inline constexpr int kCallSheetStripsSegment = 0;
inline constexpr int kCallSheetProductionSegment = 10;

// Segments 0 to 10 in order.
const std::vector<CallSheetTab>& callSheetTabs();
// The tab of `segment`, or null.
const CallSheetTab* callSheetTabForSegment(int segment);
// The tab whose label is exactly `label`, or null.
const CallSheetTab* callSheetTabForLabel(const QString& label);
// Segments 0 to 3 of the "Production" tab's notes strip, in segment order.
const std::vector<CallSheetNotesSegment>& callSheetNotesSegments();
// The order the notes strip visits its segments when one is chosen.
const std::vector<int>& callSheetNotesVisitOrder();

}  // namespace tarvo
