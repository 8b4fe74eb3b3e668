// The bumps list: its rules, texts and payload.

#include "app/list_editors/bumps_kind.h"

#include "app/list_editors/bump_payload_editor.h"
#include "app/list_editors/tr.h"

#include "kestrin/daily_schedule/bump_repository.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/type_lists/type_list_changes.h"

namespace tarvo {

using list_editors::Tr;

// Defines the bumps list as a ListEditorKind: its texts, its title and deletion rules, and how the
// type and amount are edited, checked and described. bumpsKind() fills the texts and rules first,
// because recordListKind() takes both by move, and sets the payload parts on the kind it returns.
// bumpTypeWord() gives a type code its word, for the editor's radio buttons as well as the
// descriptions, and an empty string for an unknown code.
QString bumpTypeWord(qint64 bumpType) {
    switch (bumpType) {
        case kestrin::kBumpMultiplier:
            return Tr::tr("Multiplier");
        case kestrin::kBumpPercentage:
            return Tr::tr("Percentage");
        case kestrin::kBumpFlatAmount:
            return Tr::tr("Fixed Amount");
        default:
            return QString();
    }
}

ListEditorKind bumpsKind() {
    ListEditorTexts texts;
    texts.heading = QStringLiteral("Bumps");
    texts.masterHeading = QStringLiteral("Master Bumps");
    texts.windowTitleSuffix = QStringLiteral("Bumps");
    texts.masterWindowTitle = QStringLiteral("Master Extra Actor Bumps");
    texts.addingHeading = Tr::tr("Adding Bump");
    texts.editHeading = Tr::tr("Edit Bump");
    // Being non-empty, this text makes the title sheet use the master headings when the master
    // list is managed.
    texts.masterAddingHeading = Tr::tr("Adding Master Bump");
    texts.masterEditHeading = Tr::tr("Edit Master Bump");
    texts.deleteAlertName = QStringLiteral("deleteBump");
    texts.deleteTitle = Tr::tr("Delete Bump");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this Bump type?");
    texts.saveTitle = Tr::tr("Save Bump");
    texts.takenTitleMessage = Tr::tr("The title has already been used.");
    texts.entryName = QStringLiteral("Bump");
    PickListRules rules;
    rules.dragWord = QStringLiteral("Bump");
    rules.addInMaster = TitleMatch::Exact;
    rules.addInProduction = TitleMatch::Exact;
    rules.rename = TitleMatch::Exact;
    rules.saveToMasterKey = QLatin1String(kestrin::TRBumpSaveToMaster);
    rules.inUse = &kestrin::bumpInUseForBumpUUID;
    // A new bump's type and amount, which a production bump's master twin keeps too.
    const QVariantMap newBump = {{QString::fromLatin1(kBumpTypeColumn), kestrin::kBumpMultiplier},
                                 {QString::fromLatin1(kBumpAmountColumn), 0.0}};
    rules.twinPayload = newBump;
    rules.twinPayloadKeepsOwner = true;
    // Returns the text to show for a refused payload, or an empty string for an accepted one. A
    // missing amount converts to 0 and is refused as well, while a negative one passes. Since
    // newBump starts at 0, a new bump is refused until an amount is entered.
    rules.payloadRefusal = [](const QVariantMap& payload) {
        return payload.value(QString::fromLatin1(kBumpAmountColumn)).toDouble() == 0.0
                   ? Tr::tr("Please enter the amount.")
                   : QString();
    };
    // Only a production reorder is announced.
    ListEditorKind kind = recordListKind<kestrin::Bump, kestrin::MasterBump>(
        QStringLiteral("bumps"), std::move(rules), std::move(texts),
        &kestrin::TypeListChanges::bumpsChanged,
        {QString::fromLatin1(kBumpTypeColumn), QString::fromLatin1(kBumpAmountColumn)},
        ListAnnouncements{false, false, false});
    // A new master bump follows the highest order of every master bump row, deleted ones too.
    findMasterEntriesThrough<kestrin::MasterBump>(kind, &kestrin::maxMasterBumpSortOrder);
    // The title sheet loads this into its editor when adding, so a new bump opens with the
    // multiplier ticked and an amount of 0.
    kind.newPayload = newBump;
    // Created without a parent; the title sheet makes itself the parent and so takes over
    // ownership.
    kind.makePayloadEditor = [] { return new BumpPayloadEditor; };
    // A multiplier of 1.5 is described as "Multiplier: 1.500000": %f writes six decimals and a
    // point whatever the locale, unlike the editor's field, which follows the user's locale.
    kind.describePayload = [](const QVariantMap& payload) {
        const QString word =
            bumpTypeWord(payload.value(QString::fromLatin1(kBumpTypeColumn)).toLongLong());
        // An unknown type yields no description at all, rather than an amount without its word.
        return word.isEmpty()
                   ? QString()
                   : QStringLiteral("%1: %2").arg(
                         word,
                         QString::asprintf(
                             "%f",
                             payload.value(QString::fromLatin1(kBumpAmountColumn)).toDouble()));
    };
    return kind;
}

}  // namespace tarvo
