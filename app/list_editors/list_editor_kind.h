// One pick list as the list editor window shows it: its rules, its texts and where its entries
// come from in each mode. The lists (list_editor_kinds.h) are values of this, not classes.

#pragma once

#include "app/list_editors/list_entries.h"
#include "app/list_editors/pick_list.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <type_traits>

namespace tarvo {

// The texts of one list's window, alerts and title sheet.
struct ListEditorTexts {
    // The heading above the list in each mode; none when empty.
    QString heading;
    QString masterHeading;
    // "<base file name> - <suffix>" titles the production window (the name alone without a suffix);
    // the master window's title.
    QString windowTitleSuffix;
    QString masterWindowTitle;
    // The sheet's headings (the master list's, when given, in master mode) and the title a new
    // entry starts with.
    QString addingHeading;
    QString editHeading;
    QString masterAddingHeading;
    QString masterEditHeading;
    QString newTitle;
    // Titles typed in capitals.
    bool upperCaseTitles = false;
    // The delete alert's name, title and message, and the save alerts' title.
    QString deleteAlertName;
    QString deleteTitle;
    QString deleteMessage;
    QString saveTitle;
    // The opening of "<name> could not be saved." and "... deleted.".
    QString entryName;
    // The save alerts' messages of a blank and of a taken title, when not the usual ones.
    QString blankTitleMessage;
    QString takenTitleMessage;
    // The blank-title alert is "messageOnly" and only closes, the title field taking no focus
    // (the taken-title alert still gives it the focus).
    bool blankTitleOnlyCloses = false;
    // In master mode, when given: the delete alert's title and message, and the title of the save
    // alert of a taken title.
    QString masterDeleteTitle;
    QString masterDeleteMessage;
    QString masterTakenTitleSaveTitle;
};

class ListSidePane;
class PayloadEditor;

struct ListEditorKind {
    // The object names of the window and its content ("<name>WindowController").
    QString name;
    PickListRules rules;
    ListEditorTexts texts;
    // The columns beside the title that the sheet edits (the same names in both modes), a new
    // entry's values of them, the sheet's editor of them and the row's line about them.
    QStringList payloadColumns;
    QVariantMap newPayload;
    std::function<PayloadEditor*()> makePayloadEditor;
    std::function<QString(const QVariantMap& payload)> describePayload;
    // The fill and text colours a row is painted in (the crew colour codes); none: the table's.
    std::function<std::pair<QColor, QColor>(const QVariantMap& payload)> rowColors;
    // What each row is: a title with its edit button and the title sheet, a note painted by the
    // note row, edited in the note sheet, under a box of the kinds of note (only the first lists
    // any), or a crew colour code's title beside swatches of its fill and text colours, with its
    // edit button and the title sheet.
    enum class Rows { Titles, Notes, ColorCodes } rows = Rows::Titles;
    QStringList noteKinds;
    // The production entries' writes that follow from an edit (a character type's new suffix),
    // in its unit.
    std::function<bool(kestrin::Production& production, kestrin::UnitOfWork& work,
                       const QString& key, const QVariantMap& before, const QVariantMap& after)>
        productionEditHook;
    // Values of the sheet's payload kept outside the entry's columns (a strip type's roles): read
    // for the sheet of an entry, and written once the entry's save or add is stored, `adding`
    // telling which; the mode is the list's (no production in master mode).
    struct Extras {
        std::function<QVariantMap(kestrin::Production* production, kestrin::MasterData* masterData,
                                  const QString& key)>
            read;
        std::function<void(kestrin::Production* production, kestrin::MasterData* masterData,
                           bool saveToMaster, const QString& key, bool adding,
                           const QVariantMap& payload)>
            write;
    } extras;
    // The pane beside the list that shows the selected entry (a strip type's departments); none
    // for a list without one. No production in master mode.
    std::function<ListSidePane*(kestrin::Production* production, kestrin::MasterData* masterData,
                                QWidget* parent)>
        makeSidePane;
    // A whole-number setting shown under the list and stored as the window closes, `zeroStores`
    // in place of 0 (the starting episode character number); no field when the key is "".
    struct NumberSetting {
        QString key;
        QString label;
        qint64 zeroStores = 0;
    } numberSetting;
    // After a save the saved entry's row is selected (the scene locations); otherwise the
    // selection stays as it was.
    bool selectsSavedEntry = false;
    std::function<std::unique_ptr<ListEntries>(kestrin::Production&)> productionEntries;
    std::function<std::unique_ptr<ListEntries>(kestrin::MasterData&, const QString& userUUID)>
        masterEntries;
};

// The list of the kind in its mode: in master mode (no production) over the master entries, else
// over the production's with the master ones as the mirror's twins.
PickList makePickList(const ListEditorKind& kind, kestrin::Production* production,
                      kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID,
                      bool managingMaster);

// The entries of the production class R and the master class M, the production's edits that
// `announces` names announced with `changed`.
// M is void for a list of the production only.
template <class R, class M>
ListEditorKind recordListKind(QString name, PickListRules rules, ListEditorTexts texts,
                              kestrin::ListChange changed = {},
                              QStringList payloadColumns = QStringList(),
                              ListAnnouncements announces = {}) {
    ListEditorKind kind;
    kind.name = std::move(name);
    kind.rules = std::move(rules);
    kind.texts = std::move(texts);
    kind.payloadColumns = payloadColumns;
    kind.productionEntries = [changed, payloadColumns, announces](kestrin::Production& production) {
        RecordListScope<R> scope;
        scope.announces = announces;
        return std::unique_ptr<ListEntries>(std::make_unique<RecordListEntries<R>>(
            production, production.productionUUID(), payloadColumns, changed, std::move(scope)));
    };
    if constexpr (!std::is_void_v<M>) {
        kind.masterEntries = [payloadColumns](kestrin::MasterData& masterData,
                                              const QString& userUUID) {
            return std::unique_ptr<ListEntries>(
                std::make_unique<RecordListEntries<M>>(masterData, userUUID, payloadColumns));
        };
    }
    return kind;
}

// The master entries of M numbered after the highest order `highest` finds, and the live master
// twin of a title found by `twinOfTitle` where given: the master lists' own finders.
template <class M>
void findMasterEntriesThrough(ListEditorKind& kind, qint64 (*highest)(kestrin::MasterData&),
                              QString (*twinOfTitle)(kestrin::MasterData&,
                                                     const QString&) = nullptr) {
    kind.masterEntries = [highest, twinOfTitle, payloadColumns = kind.payloadColumns](
                             kestrin::MasterData& masterData, const QString& userUUID) {
        RecordListScope<M> scope;
        scope.highestSortOrder = [&masterData, highest] { return highest(masterData); };
        if (twinOfTitle) {
            scope.liveKeyForTitle = [&masterData, twinOfTitle](const QString& title) {
                return twinOfTitle(masterData, title);
            };
        }
        return std::unique_ptr<ListEntries>(std::make_unique<RecordListEntries<M>>(
            masterData, userUUID, payloadColumns, kestrin::ListChange{}, std::move(scope)));
    };
}

}  // namespace tarvo
