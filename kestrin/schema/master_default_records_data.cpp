// The built-in pick lists, repaired lists, shot looks and upgrade rows of the master file, with
// their fixed keys.

#include "kestrin/schema/master_default_records_data.h"

namespace kestrin::master_data {

namespace {

// Keeps constant rows in arrays private to this unit and hands each array out through an accessor
// that views it as a std::span. The rows are plain aggregates of string literals and integers, so
// they are constant-initialized: they can be read even while other units' globals are being set
// up, and nobody has to free them. The department rows and the group links share two key
// constants, which keeps both tables in step. Existing files already hold these keys, so changing
// one here would make new files disagree with them.
const BuiltInListRow kIntExts[] = {
    {"e2b298d5-8f3f-499e-9e51-655203d11040", "INT", 1},
    {"5072efa0-697a-497f-8c98-9b3eaff24999", "EXT", 2},
    {"4abdc3d4-becd-4a49-8424-1e2f71765e8b", "INT/EXT", 3},
};

// The four colour values are left out here, so they take the defaults in BuiltInListRow and read
// as 0, not as unset.
const BuiltInListRow kDayNights[] = {
    {"acd052d4-0186-4700-829c-f7e16e3f9db8", "DAY", 1},
    {"a514dbf0-3a64-46ed-8dc0-6771b89be2b2", "NIGHT", 2},
    {"ec5dff5f-7231-4e8a-a91b-d51f7fd87949", "DAY for NIGHT", 3},
    {"918629af-5f97-49cb-87cd-6b9354858200", "NIGHT for DAY", 4},
};

// The keys of "PU" and "LV" differ only in their second block, 1109 against 9110, so compare whole
// keys. The title is no identity either: kUpgradeReportPickup is also "PU", but has its own key
// and sort order 100.
const BuiltInListRow kReportPickups[] = {
    {"12276efc-55d8-45bf-a3ce-e5823031c524", "RPT", 1},
    {"dce44018-1109-49c2-a82f-5a380b05fc12", "PU", 2},
    {"dce44018-9110-49c2-a82f-5a380b05fc12", "LV", 3},
};

// Sort orders are written out, not taken from the array position, so a row put in the middle means
// renumbering those after it.
const BuiltInListRow kOnSiteItems[] = {
    {"c281229f-5808-4065-839b-25e354ad06e3", "HMU/WARD/CAMPERS", 1},
    {"caae5660-56fa-4680-935b-fa846d6beadd", "TRUCKS", 2},
    {"827d33d0-2281-4375-b602-a42d5f30a3e2", "HOLDING & CATERING", 3},
};

// Titles run alphabetically and the sort orders 1 to 21 follow them. Colours don't identify a
// type: "Call" and "Return" are both 255, 255, 0. "Buy" spells out black, which gives the same
// values as a row with no colour at all, so 0, 0, 0 can't be taken to mean that none was set.
const BuiltInListRow kStripTypes[] = {
    {"824371b3-25bd-49be-a710-a53de274cbcc", "Buy", 1, 0, 0, 0},
    {"6baea469-c8b3-4527-85e3-7286794f31c2", "Call", 2, 255, 255, 0},
    {"88328feb-1ae8-41b7-bf06-3247ceeb6d7a", "Cancel", 3, 255, 0, 0},
    {"df1062e7-4250-4aab-8d5a-a70c45405db1", "Complete By", 4, 0, 255, 0},
    {"14b79082-444e-4573-948d-7732077b2971", "Decide", 5, 0, 0, 255},
    {"c77fbe08-2a69-46cd-8a7f-70d1cda71b53", "Demonstrate", 6, 0, 115, 255},
    {"2c55f5cd-dfb4-47cf-9e69-eb64ba769909", "Email", 7, 255, 255, 255},
    {"69be4f3e-9724-45e3-9b5b-ff17bd47168d", "Get Approval", 8, 0, 110, 0},
    {"9a617b79-6d4f-4c47-b511-55e8789ef7df", "Invoice", 9, 0, 165, 0},
    {"b784c20a-1761-45e7-aeee-7e54f86b4446", "List", 10, 81, 0, 255},
    {"7f445616-ac29-48be-a622-7c98eb766e05", "Make", 11, 0, 84, 167},
    {"ddb08e65-78d4-4e89-a459-a5cc4a3b128c", "Order", 12, 0, 119, 0},
    {"b53d7f43-1786-4d16-be20-a64d51d3ad63", "Pay", 13, 0, 129, 0},
    {"8b9b990e-4563-4b27-8f0c-cefa407ef89d", "Pick Up", 14, 42, 255, 255},
    {"a5db73b0-2f16-4dca-8cc8-71fdca4d8b36", "Rehearse", 15, 64, 72, 82},
    {"4aec87fd-7bb9-4bd8-847a-dae5a39ec291", "Rent", 16, 0, 141, 0},
    {"bcbb01a2-403b-4e27-8fea-5e640a99305d", "Repair", 17, 0, 126, 249},
    {"c96d4405-001e-4a35-92bf-f86ce38b2d98", "Return", 18, 255, 255, 0},
    {"0ba94de6-6a2f-4a43-9d5a-d4475bb91cf8", "Send Memo", 19, 255, 216, 151},
    {"72248412-2dd0-454e-854d-73779b4688e1", "Set Meeting", 20, 255, 204, 165},
    {"8707f738-bdd8-48ca-b2c5-d6eeccf3650e", "Text", 21, 255, 202, 193},
};

// Table verification comes before the default records in an open, so a new file gets this list
// from the refill of its freshly created, empty table.
const BuiltInListRow kCostTypes[] = {
    {"2ca3b3b8-bbfe-4f1f-a46b-a3309ca3aecb", "Each", 1},
    {"2c4534eb-caa5-4ecb-bea7-f57215812dc3", "Daily Rental", 2},
    {"e6085ae4-de1a-406b-8bd3-e81bac1d565c", "Weekly Rental", 3},
    {"c243b05a-c378-4b37-98e0-6bfba25b3b4e", "Monthly Rental", 4},
    {"c58852f8-a6cd-4692-9562-5c2cede8db53", "Flat Rate Rental", 5},
};

// The refill looks for an empty table, not for single missing rows: a file that still holds "Sold"
// alone doesn't get the other two back.
const BuiltInListRow kDispositionTypes[] = {
    {"6a243191-0169-4dcf-9ca8-740c94ed2bd5", "Sold", 1},
    {"48d3ac03-ebf2-46a0-a4bf-0f28d808ad03", "Returned", 2},
    {"67063ae6-62aa-4adc-88d6-fdba4e3c4e35", "Given to Actor", 3},
};

// Alpha is given as 255 in each row because the default is 0, unlike the strip types, which leave
// it at that default.
const BuiltInListRow kNoteColorCodes[] = {
    {"f8c4dea8-0eb7-466f-8087-1e8225e2b688", "Note Type 1", 1, 0, 255, 0, 255},
    {"21a2e492-068f-4dbd-9b90-9850b843235a", "Note Type 2", 2, 0, 0, 255, 255},
    {"cb91b8b2-f11f-418e-879f-606f9727156b", "Note Type 3", 3, 255, 0, 0, 255},
};

// The sort order runs from the widest look to the closest, so a new look belongs at its place in
// that scale and shifts the numbers after it.
const BuiltInListRow kShotLooks[] = {
    {"d6f2f2d0-d38a-47de-bf73-bab25cf4c40b", "xwide", 1},
    {"63370be4-f2f4-4972-9e04-fb6c80e3dbd8", "wide", 2},
    {"4341310d-32c3-4e3e-a2cc-b8e8932c03b8", "xlong", 3},
    {"1bc1b580-aba3-411d-9ec1-7bfc390c96e9", "long", 4},
    {"83f2114e-11a0-4e6c-b71d-6522aa4da70f", "full", 5},
    {"fa1e7188-0419-4ecb-a76b-e5e0ecbb5048", "cowboy", 6},
    {"6e47c077-64dc-479e-9bbc-e77fa896cbb8", "med", 7},
    {"d6c47917-64c1-40a5-9de9-76fa621f5abe", "mcu", 8},
    {"774ddbc1-2de8-4797-9042-0fa7d9ef5c76", "cu", 9},
    {"eb53a287-971a-4e0f-b589-5ff1bb2c302a", "head cu", 10},
    {"49738f95-b9dd-4f94-84d3-b787e1c130ed", "ecu", 11},
    {"a5450191-b789-4b8b-8cba-2050f30ce3dc", "xecu", 12},
};

// The third value is the first number of the type, the last one its place in the list: "Stunts"
// starts at 100 yet sorts second, while the other types start at 1.
const BuiltInCharacterType kCharacterTypes[] = {
    {"0426f055-4d76-40fc-8810-a4bea2d54fb1", "Scripted Characters", 1, "", 1},
    {"955d9c67-5299-4acd-997d-fa3f0fe710ab", "Stunts", 100, "X", 2},
    {"786e0fcc-4364-4686-9109-39fdcb18f8f3", "Kids", 1, "K", 3},
    {"4371a75a-c09a-4f1e-9aa4-1f6ae1a9829f", "Minor", 1, "M", 4},
    {"143bfb76-777d-425d-8a3f-96823be60dbc", "Double", 1, "D", 5},
    {"38e171a4-3dad-41f1-95e2-45e6ea0ae76a", "Photo Double", 1, "PD", 6},
};

// Named once because the department row and its links must carry the identical key; it differs
// from the next one only in the second block, 0001 against 0002.
constexpr char kAdditionalCrewUUID[] = "fa94e722-0001-4543-9fbb-fc25f070516d";
constexpr char kSpecialEquipmentUUID[] = "fa94e722-0002-4543-9fbb-fc25f070516d";

// Sort orders 38 and 39 continue after the 37 departments of the crew structure; a department
// added there would collide with them. The last value tells the two kinds apart, 1 for crew and 2
// for equipment.
const BuiltInSpecialDepartment kSpecialDepartments[] = {
    {kAdditionalCrewUUID, "Non-Departmental Additional Crew", 38, 1},
    {kSpecialEquipmentUUID, "Non-Departmental Special Equipment", 39, 2},
};

// The same key as kToShootGroupUUID in master_departments_data.h, written out a second time, so
// the two must stay equal. The links below name nine groups; two links each but one for aerial
// makes 17 rows.
constexpr char kToShoot[] = "545d6357-b764-4bae-88ca-2b30184a4815";
constexpr char kShootWithAnimals[] = "30b09f33-1c51-4c93-ab30-9c246ad81410";
constexpr char kShootWithFirearms[] = "d0e44998-973c-449e-8390-53aa24e97581";
constexpr char kShootWithStunts[] = "72ab45fb-15be-40d4-adf6-e103a36abdd6";
constexpr char kShootWithAerial[] = "4f4a26cf-e4ca-40cf-bedf-4213bcf5811b";
constexpr char kCameraTest[] = "1a55dd44-52d1-47ad-b124-8f4a3536ef5a";
constexpr char kHairMakeUpTest[] = "6a152282-4f7b-40ee-9d5b-8295f23c1008";
constexpr char kSPFX[] = "21134b6b-462d-4ee5-914f-262907c2788c";
constexpr char kVFX[] = "c612a2ea-829c-4cbc-b7a6-d1890db8f765";

// "Shoot w/Aerial" gets the additional crew only, as it always has.
const BuiltInKeyedLink kSpecialDepartmentLinks[] = {
    {"00da3bc1-7ac0-4fe8-b9d6-c6dd26fdf6fb", kToShoot, kAdditionalCrewUUID, 50},
    {"10358b81-9e35-4115-b1cd-fc900fa29353", kToShoot, kSpecialEquipmentUUID, 51},
    {"f8acb26a-20a3-444c-bd86-13324ba7e510", kShootWithAnimals, kAdditionalCrewUUID, 50},
    {"91b19b95-d529-469e-b55a-03905d07ac77", kShootWithAnimals, kSpecialEquipmentUUID, 51},
    {"b978be8f-b127-428d-9833-382fcb16d7c8", kShootWithFirearms, kAdditionalCrewUUID, 50},
    {"dca4f859-5827-42ba-b1cd-aba8e1ffe4c9", kShootWithFirearms, kSpecialEquipmentUUID, 51},
    {"51b268b7-969d-4d13-8ce2-5abe82169d63", kShootWithStunts, kAdditionalCrewUUID, 50},
    {"9cec7173-b123-4513-b9cf-ddf01bb24c9e", kShootWithStunts, kSpecialEquipmentUUID, 51},
    {"d5a8d742-2d72-43b7-89ec-81507c2a6d1a", kShootWithAerial, kAdditionalCrewUUID, 50},
    {"94bb85c2-f1bf-4f01-8f78-e907032c5c59", kCameraTest, kAdditionalCrewUUID, 50},
    {"e1e8a9f1-3863-48ea-9ca4-ec5514d7a01f", kCameraTest, kSpecialEquipmentUUID, 51},
    {"1340e9f3-9e73-4d5c-8c9c-ac1d34476de6", kHairMakeUpTest, kAdditionalCrewUUID, 50},
    {"d4108cc4-77c4-4e50-b323-5a24bfac0b94", kHairMakeUpTest, kSpecialEquipmentUUID, 51},
    {"a2df3612-31d7-442b-88a8-3cdce1af3e18", kSPFX, kAdditionalCrewUUID, 50},
    {"45b2341c-8187-4621-b580-e38a46452f86", kSPFX, kSpecialEquipmentUUID, 51},
    {"c9cf9725-5963-447e-9337-69f531195aa0", kVFX, kAdditionalCrewUUID, 50},
    {"8a7affe9-9636-4d88-ae05-41d518c349cc", kVFX, kSpecialEquipmentUUID, 51},
};

}  // namespace

// The span takes its length from the array, so an added row is handed out without a count to
// update. It stays valid for the whole run, as the array has static storage.
std::span<const BuiltInListRow> intExts() {
    return kIntExts;
}
std::span<const BuiltInListRow> dayNights() {
    return kDayNights;
}
std::span<const BuiltInListRow> reportPickups() {
    return kReportPickups;
}
std::span<const BuiltInListRow> onSiteItems() {
    return kOnSiteItems;
}
// The header states the count of 21 in words; adding a row here changes the span's size but not
// that comment.
std::span<const BuiltInListRow> stripTypes() {
    return kStripTypes;
}
std::span<const BuiltInListRow> costTypes() {
    return kCostTypes;
}
std::span<const BuiltInListRow> dispositionTypes() {
    return kDispositionTypes;
}
std::span<const BuiltInListRow> noteColorCodes() {
    return kNoteColorCodes;
}
std::span<const BuiltInListRow> shotLooks() {
    return kShotLooks;
}
std::span<const BuiltInCharacterType> characterTypes() {
    return kCharacterTypes;
}
std::span<const BuiltInSpecialDepartment> specialDepartments() {
    return kSpecialDepartments;
}
// Sort orders 50 and 51 repeat in each group, so they order links only within one group; the
// link's own key tells the rows apart.
std::span<const BuiltInKeyedLink> specialDepartmentLinks() {
    return kSpecialDepartmentLinks;
}

}  // namespace kestrin::master_data
