// The default notes list: its rules, texts and entries.

#include "app/list_editors/default_notes_kind.h"

#include "app/list_editors/default_note_entries.h"
#include "app/list_editors/tr.h"

#include "kestrin/calendar/unit_role_queries.h"

namespace tarvo {

using list_editors::Tr;

// Describes the default notes list for the shared list editor. Unlike the record lists, it
// supplies its own entries: one factory wraps a production, the other the master data, both
// through the same DefaultNoteEntries template with a different policy type.
ListEditorKind defaultNotesKind() {
    ListEditorKind kind;
    kind.name = QStringLiteral("defaultNotes");
    kind.rows = ListEditorKind::Rows::Notes;
    kind.noteKinds = {Tr::tr("Call Sheet Notes")};
    // Texts and rules are references into kind, so filling them fills the returned value.
    ListEditorTexts& texts = kind.texts;
    texts.heading = QStringLiteral("Default Notes");
    texts.masterHeading = QStringLiteral("Master Default Notes");
    texts.windowTitleSuffix = QStringLiteral("Default Notes");
    texts.masterWindowTitle = QStringLiteral("Master Default Notes");
    texts.deleteAlertName = QStringLiteral("deleteNote");
    texts.deleteTitle = Tr::tr("Delete Note");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this note?");
    texts.saveTitle = Tr::tr("Save Note");
    texts.entryName = QStringLiteral("Note");
    PickListRules& rules = kind.rules;
    rules.dragWord = QStringLiteral("DefaultNote");
    rules.anyText = true;
    rules.editingUnitRoles = {kestrin::kUnitRoleScheduleOwner, kestrin::kUnitRolePaperworkPA};
    // The entries keep a pointer to the production, which therefore has to outlive them. They list
    // nothing until refresh() is called.
    kind.productionEntries = [](kestrin::Production& production) {
        return std::unique_ptr<ListEntries>(
            std::make_unique<DefaultNoteEntries<ProductionDefaultNotes>>(production));
    };
    // The second argument is left unnamed because master notes are found through the master data
    // alone.
    kind.masterEntries = [](kestrin::MasterData& masterData, const QString&) {
        return std::unique_ptr<ListEntries>(
            std::make_unique<DefaultNoteEntries<MasterDefaultNotes>>(masterData));
    };
    return kind;
}

}  // namespace tarvo
