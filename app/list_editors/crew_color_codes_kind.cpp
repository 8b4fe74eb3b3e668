// The call sheet crew colour codes list: its rules, texts and colours.

#include "app/list_editors/crew_color_codes_kind.h"

#include "app/list_editors/crew_color_code_payload_editor.h"
#include "app/list_editors/tr.h"
#include "brannock/views/color_text.h"

#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/master_call_sheet_crew_color_code.h"
#include "kestrin/schema/master_setting_keys.h"

namespace tarvo {

using list_editors::Tr;

namespace {

// A title is asked of the whole table, deleted codes too, letter case counting; a code keeping
// its own title, or changing only its letter case, is not asked about.
bool crewColorCodeTitleTaken(kestrin::Production* production, kestrin::MasterData* masterData,
                             const QString& title, const QString& exceptKey) {
    // Generic because the production and master records are different types. A key that finds no
    // record gives null, which counts as not keeping the title, so the table is asked after all.
    const auto keepsOwnTitle = [&](const auto& own) {
        return own && own->title().compare(title, Qt::CaseInsensitive) == 0;
    };
    if (production) {
        // The table query takes no key to leave out, so it would find the code's own row; the own
        // title is therefore settled first. Renaming "Grips" to "GRIPS" returns false here, while
        // "Grips" to "Camera" goes on to the query. A new code has an empty key and goes straight
        // to it.
        if (!exceptKey.isEmpty() &&
            keepsOwnTitle(kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(*production,
                                                                                     exceptKey))) {
            return false;
        }
        return kestrin::callSheetCrewColorCodeTitleInUse(*production, title);
    }
    // With neither file there is nothing to clash with, so the title is free.
    if (!masterData) {
        return false;
    }
    // The same two steps as for a production, on the master table.
    if (!exceptKey.isEmpty() &&
        keepsOwnTitle(kestrin::getRecordForUUID<kestrin::MasterCallSheetCrewColorCode>(
            *masterData, exceptKey))) {
        return false;
    }
    return kestrin::masterCallSheetCrewColorCodeTitleInUse(*masterData, title);
}

}  // namespace

// Describes the colour codes list for the shared list editor. Rules and texts are completed first,
// then moved into recordListKind together with the record types and the two colour columns. What
// is set on the returned kind afterwards covers new codes, the sheet's editor and the colouring of
// rows.
ListEditorKind crewColorCodesKind() {
    ListEditorTexts texts;
    texts.heading = QStringLiteral("Call Sheet Crew Color Codes");
    texts.masterHeading = QStringLiteral("Master Call Sheet Crew Color Codes");
    texts.windowTitleSuffix = QStringLiteral("Call Sheet Crew Color Codes");
    texts.masterWindowTitle = QStringLiteral("Master Call Sheet Crew Color Codes");
    texts.addingHeading = Tr::tr("Add Call Sheet Crew Color Code");
    texts.editHeading = Tr::tr("Edit Call Sheet Crew Color Code");
    texts.masterAddingHeading = Tr::tr("Add Master Call Sheet Crew Color Code");
    texts.masterEditHeading = Tr::tr("Edit Master Call Sheet Crew Color Code");
    // A new code starts without a title.
    texts.deleteAlertName = QStringLiteral("deleteColorCode");
    texts.deleteTitle = Tr::tr("Delete Call Sheet Crew Color Code");
    texts.deleteMessage =
        Tr::tr("Are you sure you want to delete this Call Sheet Crew Color Code?");
    texts.saveTitle = Tr::tr("Save Crew Color Code");
    texts.blankTitleMessage = Tr::tr("The title cannot be blank.");
    texts.blankTitleOnlyCloses = true;
    texts.takenTitleMessage = Tr::tr("The title has already been used.");
    texts.entryName = QStringLiteral("Call Sheet Crew Color Code");
    // One map serves as both the twin payload and the payload of a new code, so the two start from
    // the same default colours. It is copied into the rules, which leaves it usable after they are
    // moved away.
    const QVariantMap white = {{QString::fromLatin1(kFillColorColumn),
                                QLatin1String(kestrin::kCrewColorCodeDefaultFillColor)},
                               {QString::fromLatin1(kTextColorColumn),
                                QLatin1String(kestrin::kCrewColorCodeDefaultTextColor)}};
    PickListRules rules;
    rules.dragWord = QStringLiteral("ColorCodeUUID");
    rules.addInMaster = TitleMatch::Exact;
    rules.addInProduction = TitleMatch::Exact;
    rules.rename = TitleMatch::Exact;
    rules.saveToMasterKey = QLatin1String(kestrin::TRCallSheetCrewColorCodesSaveToMaster);
    rules.inUse = &kestrin::callSheetCrewColorCodeInUserForUUID;
    rules.twinPayload = white;
    rules.titleTakenInFile = &crewColorCodeTitleTaken;
    // The rules and texts are given up here, so later additions to either belong above this call.
    ListEditorKind kind =
        recordListKind<kestrin::CallSheetCrewColorCode, kestrin::MasterCallSheetCrewColorCode>(
            QStringLiteral("callSheetCrewColorCodes"), std::move(rules), std::move(texts), {},
            {QString::fromLatin1(kFillColorColumn), QString::fromLatin1(kTextColorColumn)});
    kind.newPayload = white;
    kind.makePayloadEditor = [] { return new CrewColorCodePayloadEditor; };
    // The pair is fill first, then text. Both are decoded by the function the sheet's editor uses,
    // so a row and the sheet's buttons agree on a payload, an empty or absent text reading white
    // in both.
    kind.rowColors = [](const QVariantMap& payload) {
        return std::pair{brannock::colorFromColorString(
                             payload.value(QString::fromLatin1(kFillColorColumn)).toString()),
                         brannock::colorFromColorString(
                             payload.value(QString::fromLatin1(kTextColorColumn)).toString())};
    };
    kind.rows = ListEditorKind::Rows::ColorCodes;
    return kind;
}

}  // namespace tarvo
