// The rules of the role check boxes of a unit member, shared by the unit member editor (which also
// has a file-owner box) and the rows of the crew selection (which have none): which boxes the
// current user may use, and which roles exclude each other.

#pragma once

#include <QString>
#include <array>

namespace kestrin {
class Production;
}

namespace tarvo {

// The boxes, in the order the rules walk them.
enum class RoleBox {
    FileOwner,
    Participant,  // a plain crew member: no unit role
    ScheduleOwner,
    StripboardApprover,
    CallSheetApprover,
    PaperworkPA,
    DepartmentHead,
    CallSheetReviewer,
};
inline constexpr int kRoleBoxCount = 8;

// Where the current user stands in the unit, tested in this order.
enum class RoleStanding {
    FileOwner,      // FileOwnerFlag 1: every box
    ScheduleOwner,  // role 1 in the unit: every role box, not the file-owner box
    PaperworkPA,    // role 4 in the unit: department head and participant only
    None,           // no box
};

// The standing of the production's current user in the unit.
RoleStanding roleStandingForCurrentUser(kestrin::Production& production, const QString& unitUUID);

// The unit role code of a role box; 0 for the file-owner and participant boxes.
qint64 unitRoleTypeForBox(RoleBox box);

// The state of the boxes. A plain value: views copy it into their check boxes.
class RoleSelection {
public:
    // Without a file-owner box that box stays off and disabled whatever is done to it.
    explicit RoleSelection(bool hasFileOwnerBox = true) : m_hasFileOwnerBox(hasFileOwnerBox) {}

    bool hasFileOwnerBox() const { return m_hasFileOwnerBox; }
    bool isChecked(RoleBox box) const { return m_checked[index(box)]; }
    bool isEnabled(RoleBox box) const { return m_enabled[index(box)]; }
    void setChecked(RoleBox box, bool checked);
    // Whether any of the seven role boxes (not the file owner) is on.
    bool anyRoleChecked() const;

    // Enables the boxes the standing allows, then applies the exclusions: a box that is on turns
    // the boxes it excludes off and disables them. Run when a row or sheet is filled and after
    // every click on a role box.
    void configure(RoleStanding standing);

private:
    static int index(RoleBox box) { return static_cast<int>(box); }
    void exclude(std::initializer_list<RoleBox> boxes);

    bool m_hasFileOwnerBox;
    std::array<bool, kRoleBoxCount> m_checked{};
    std::array<bool, kRoleBoxCount> m_enabled{};
};

}  // namespace tarvo
