// The call sheet crew colour codes list: its rules, texts and colours.

#include "app/list_editors/crew_color_codes_kind.h"

#include "app/list_editors/crew_color_code_payload_editor.h"
#include "app/list_editors/tr.h"

#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/records/master_call_sheet_crew_color_code.h"
#include "kestrin/schema/master_setting_keys.h"

namespace tarvo {

using list_editors::Tr;

ListEditorKind crewColorCodesKind() {
    ListEditorTexts texts;
    texts.heading = QStringLiteral("Call Sheet Crew Color Codes");
    texts.masterHeading = QStringLiteral("Master Call Sheet Crew Color Codes");
    texts.windowTitleSuffix = QStringLiteral("Call Sheet Crew Color Codes");
    texts.masterWindowTitle = QStringLiteral("Master Call Sheet Crew Color Codes");
    texts.addingHeading = Tr::tr("Adding Color Code");
    texts.editHeading = Tr::tr("Edit Color Code");
    texts.newTitle = Tr::tr("New Color Code");
    texts.deleteAlertName = QStringLiteral("deleteColorCode");
    texts.deleteTitle = Tr::tr("Delete Call Sheet Crew Color Code");
    texts.deleteMessage =
        Tr::tr("Are you sure you want to delete this Call Sheet Crew Color Code?");
    texts.saveTitle = Tr::tr("Save Color Code");
    texts.entryName = QStringLiteral("Call Sheet Crew Color Code");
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
    ListEditorKind kind =
        recordListKind<kestrin::CallSheetCrewColorCode, kestrin::MasterCallSheetCrewColorCode>(
            QStringLiteral("callSheetCrewColorCodes"), std::move(rules), std::move(texts), {},
            {QString::fromLatin1(kFillColorColumn), QString::fromLatin1(kTextColorColumn)});
    kind.newPayload = white;
    kind.makePayloadEditor = [] { return new CrewColorCodePayloadEditor; };
    kind.rowColors = [](const QVariantMap& payload) {
        return std::pair{
            colorOfText(payload.value(QString::fromLatin1(kFillColorColumn)).toString()),
            colorOfText(payload.value(QString::fromLatin1(kTextColorColumn)).toString())};
    };
    return kind;
}

}  // namespace tarvo
