// The character types list: its rules, texts, payload and the suffix carried into the numbers of
// a production type's characters.

#include "app/list_editors/character_types_kind.h"

#include "app/list_editors/character_type_payload_editor.h"
#include "app/list_editors/tr.h"

#include "kestrin/cast/character_number_suffixes.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/cast/master_character_type_repository.h"
#include "kestrin/settings/production_setting_keys.h"

namespace tarvo {

using list_editors::Tr;

// Builds the description of the character types list that a shared list editor works from: texts,
// title rules, payload columns and callbacks. The rules and texts are filled first and then moved
// into recordListKind, which binds them to the production and master record types. The payload
// defaults, the sheet's editor, the suffix hook and the number setting are set on the result
// afterwards. The same two columns link the refusal, the defaults, the editor and the hook.
ListEditorKind characterTypesKind() {
    ListEditorTexts texts;
    texts.heading = QStringLiteral("Character Types");
    texts.masterHeading = QStringLiteral("Master Character Types");
    texts.windowTitleSuffix = QStringLiteral("Character Types");
    texts.masterWindowTitle = QStringLiteral("Master Character Types");
    texts.addingHeading = Tr::tr("Add Character Type");
    texts.editHeading = Tr::tr("Edit Character Type");
    texts.masterAddingHeading = Tr::tr("Add Master Character Type");
    texts.masterEditHeading = Tr::tr("Edit Master Character Type");
    texts.deleteAlertName = QStringLiteral("deleteCharacterType");
    texts.deleteTitle = Tr::tr("Delete Character Type");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this character type?");
    texts.masterDeleteTitle = Tr::tr("Delete Master Character Type");
    texts.masterDeleteMessage =
        Tr::tr("Are you sure you want to delete this master character type?");
    texts.saveTitle = Tr::tr("Save Character Type");
    texts.masterTakenTitleSaveTitle = Tr::tr("Save Master Character Type");
    texts.takenTitleMessage = Tr::tr("This type already exists.");
    texts.entryName = QStringLiteral("Character Type");
    PickListRules rules;
    rules.dragWord = QStringLiteral("CharacterType");
    rules.addInMaster = TitleMatch::Exact;
    rules.addInProduction = TitleMatch::Exact;
    rules.rename = TitleMatch::Exact;
    rules.inUse = &kestrin::characterTypeInUseForCharacterTypeUUID;
    rules.undeletableKey = QLatin1String(kestrin::kScriptedCharactersTypeUUID);
    rules.ownerOnlyDrags = true;
    // A blank title, then a starting number of 0, then a taken title. A production's deleted
    // types give their titles up; the master list's keep theirs.
    rules.payloadBeforeTakenTitle = true;
    // One file answers: the production if there is one, otherwise the master data. With neither,
    // no title counts as taken. The record of exceptKey is left out, so a type can keep its own
    // title.
    rules.titleTakenInFile = [](kestrin::Production* production, kestrin::MasterData* masterData,
                                const QString& title, const QString& exceptKey) {
        if (production) {
            return kestrin::characterTypeExistsWithTitleExceptUUID(*production, title, exceptKey);
        }
        return masterData &&
               kestrin::masterCharacterTypeExistsWithTitleExceptUUID(*masterData, title, exceptKey);
    };
    // A payload without the column also reads as 0 and is refused, and so is "abc" typed in the
    // sheet, which the editor reads as 0. "12abc" passes as 12. An empty string means there is no
    // refusal.
    rules.payloadRefusal = [](const QVariantMap& payload) {
        return payload.value(QString::fromLatin1(kFirstNumberColumn)).toLongLong() == 0
                   ? Tr::tr("The starting number cannot be 0.")
                   : QString();
    };
    // Rules and texts are moved from here, so anything added to them has to be set above this
    // call.
    ListEditorKind kind = recordListKind<kestrin::CharacterType, kestrin::MasterCharacterType>(
        QStringLiteral("characterTypes"), std::move(rules), std::move(texts), {},
        {QString::fromLatin1(kFirstNumberColumn), QString::fromLatin1(kSuffixColumn)});
    // The starting number begins at 1 because the payload refusal turns down 0.
    kind.newPayload = {{QString::fromLatin1(kFirstNumberColumn), 1},
                       {QString::fromLatin1(kSuffixColumn), QString()}};
    kind.makePayloadEditor = [] { return new CharacterTypePayloadEditor; };
    // Passes on only the suffix before and after the edit. A changed starting number is not handed
    // to this hook's call, and the work goes through the unit of work the caller supplies.
    kind.productionEditHook = [](kestrin::Production& production, kestrin::UnitOfWork& work,
                                 const QString& key, const QVariantMap& before,
                                 const QVariantMap& after) {
        const QString suffix = QString::fromLatin1(kSuffixColumn);
        return kestrin::carrySuffixIntoCharacterNumbers(
            production, work, key, before.value(suffix).toString(), after.value(suffix).toString());
    };
    kind.numberSetting = {QLatin1String(kestrin::TRStartingEpisodeCharacterNumber),
                          Tr::tr("Starting episode character number"), 30};
    return kind;
}

}  // namespace tarvo
