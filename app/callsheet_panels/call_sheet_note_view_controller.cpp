// The call-sheet note editor: text, font, size, three colours and, for on-site notes, the item.

#include "app/callsheet_panels/call_sheet_note_view_controller.h"

#include "app/callsheet_panels/call_sheet_note_view_delegate.h"
#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "brannock/views/color_text.h"
#include "kestrin/breakdown/on_site_item_repository.h"
#include "kestrin/breakdown/pick_list_additions.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/styled_note_edits.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Builds the note editor's controls once, fills them from the note and its kind in load(), and
// writes them back to the same note in save(). Until then, edits stay in the controls and in
// m_colors, and a loading flag keeps the filling itself from counting as an edit. The item box and
// m_items run in parallel: a box index is used directly as an index into the list, so both must
// change together and in the same order. Save and cancel end in a call to the delegate, while
// questions to the user go through one popover whose answer arrives later in a callback.
const QString kSelectOnSiteItem = QStringLiteral("selectOnSiteItem");
const QString kAddItem = QStringLiteral("addItem");
const QString kWriteFailed = QStringLiteral("writeFailed");
// The size a font chosen without one is previewed at.
constexpr int kPreviewSize = 12;
const int kSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 36, 48};

// The heading of each kind (1 to 10).
QString headingForKind(qint64 kind) {
    // A kind outside 1 to 10, such as the initial 0, gives an empty string, which load() takes to
    // mean that the heading already shown stays.
    switch (kind) {
        case 1:
            return CallSheetNoteViewController::tr("Page One Header");
        case 2:
            return CallSheetNoteViewController::tr("Page Two Header");
        case 3:
            return CallSheetNoteViewController::tr("Page One Footer");
        case 4:
            return CallSheetNoteViewController::tr("Page Two Footer");
        case 5:
            return CallSheetNoteViewController::tr("Production Note");
        case 6:
            return CallSheetNoteViewController::tr("Scene Note");
        case 7:
            return CallSheetNoteViewController::tr("Transportation Note");
        case 8:
            return CallSheetNoteViewController::tr("On-Site Note");
        case 9:
            return CallSheetNoteViewController::tr("Cast Note");
        case 10:
            return CallSheetNoteViewController::tr("Extras Note");
        default:
            return {};
    }
}

void paintWell(QPushButton* well, const QColor& color) {
    // HexArgb keeps the alpha the colour dialog lets the user choose: half-transparent red becomes
    // #80ff0000, where the default name would drop the 80.
    well->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                            .arg(color.name(QColor::HexArgb)));
}

}  // namespace

CallSheetNoteViewController::CallSheetNoteViewController(kestrin::Production& production,
                                                         QWidget* parent)
    : QWidget(parent), m_production(&production) {
    // Only the widgets are made here; the note and kind are not known yet, so their values wait
    // for load().
    buildView();
}

CallSheetNoteViewController::~CallSheetNoteViewController() {
    // Gives back the uses load() took and that of an item added since, so the production must
    // still exist when the editor is destroyed.
    kestrin::releaseRecords(*m_production, m_items, false);
}

void CallSheetNoteViewController::buildView() {
    setObjectName(QStringLiteral("callSheetNoteViewController"));
    m_lblHeading = new QLabel(tr("Note"), this);
    QFont heading = m_lblHeading->font();
    heading.setBold(true);
    m_lblHeading->setFont(heading);

    m_frame = new QFrame(this);
    m_frame->setAutoFillBackground(true);
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    m_txtNote = new QPlainTextEdit(m_frame);
    frameLayout->addWidget(m_txtNote);

    m_cmbFont = new QComboBox(this);
    m_cmbFont->setEditable(true);
    m_cmbFont->setInsertPolicy(QComboBox::NoInsert);
    m_cmbSize = new QComboBox(this);
    m_cmbSize->setEditable(true);
    m_cmbSize->setInsertPolicy(QComboBox::NoInsert);
    m_cmbSize->setMinimumContentsLength(3);
    m_cmbFont->setMinimumContentsLength(16);
    for (int size : kSizes) {
        m_cmbSize->addItem(QString::number(size));
    }
    // Indexed by well tag, and tags start at 1, so the first entry only fills the gap.
    const char* wellNames[] = {"", "Border", "Background", "Text"};
    auto* controls = new QGridLayout;
    controls->addWidget(new QLabel(tr("Font"), this), 0, 0);
    controls->addWidget(m_cmbFont, 0, 1);
    controls->addWidget(new QLabel(tr("Size"), this), 0, 2);
    controls->addWidget(m_cmbSize, 0, 3);
    for (int tag = BorderWell; tag <= TextWell; ++tag) {
        auto* well = new QPushButton(this);
        well->setFixedSize(40, 20);
        m_wells[static_cast<size_t>(tag)] = well;
        // Each well takes a label column and a button column: tag 1 uses columns 0 and 1, tag 2
        // uses 2 and 3, tag 3 uses 4 and 5.
        controls->addWidget(new QLabel(tr(wellNames[tag]), this), 1, (tag - 1) * 2);
        controls->addWidget(well, 1, (tag - 1) * 2 + 1);
        connect(well, &QPushButton::clicked, this, [this, tag] {
            const QColor color = QColorDialog::getColor(m_colors[static_cast<size_t>(tag)], this,
                                                        QString(), QColorDialog::ShowAlphaChannel);
            // A cancelled dialog returns an invalid colour, which must not replace the one the
            // well holds.
            if (color.isValid()) {
                changeColor(tag, color);
            }
        });
    }
    m_lblItem = new QLabel(tr("Item"), this);
    m_cmbItem = new QComboBox(this);
    m_cmbItem->setEditable(true);
    m_cmbItem->setInsertPolicy(QComboBox::NoInsert);
    controls->addWidget(m_lblItem, 2, 0);
    controls->addWidget(m_cmbItem, 2, 1, 1, 5);

    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    // Stays off until enableSave() sees a change made outside load().
    m_cmdSave->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addWidget(m_frame, 1);
    layout->addLayout(controls);
    layout->addLayout(buttons);
    resize(520, 360);

    connect(m_cmdSave, &QPushButton::clicked, this, &CallSheetNoteViewController::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &CallSheetNoteViewController::cancel);
    connect(m_txtNote, &QPlainTextEdit::textChanged, this,
            &CallSheetNoteViewController::enableSave);
    for (QComboBox* box : {m_cmbFont, m_cmbSize}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            previewFont();
            enableSave();
        });
    }
    connect(m_cmbItem, &QComboBox::currentIndexChanged, this, [this] {
        itemSelectionChanged();
        enableSave();
    });
    // lineEdit() is null for a box that is not editable, so setEditable(true) has to come before
    // these connections.
    connect(m_cmbItem->lineEdit(), &QLineEdit::editingFinished, this,
            &CallSheetNoteViewController::itemEditingFinished);
    // Typing alone does not move the current index, yet previewFont() and save() look at the index
    // to tell whether anything is chosen. Typed text is therefore matched to an entry when editing
    // ends.
    for (QComboBox* box : {m_cmbFont, m_cmbSize}) {
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [box] { selectTypedEntry(box); });
    }
    // Typed names match with their letter case.
    for (QComboBox* box : {m_cmbFont, m_cmbItem}) {
        box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    }
}

void CallSheetNoteViewController::load() {
    // Filling the controls fires the same change signals as the user does; without this flag,
    // opening a note would already enable Save.
    m_loading = true;
    if (m_additionalCrewNote) {
        m_lblHeading->setText(tr("Additional Crew Note"));
    }
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        // Families whose name starts with a dot are the system's private fonts on macOS and are
        // not meant to be picked.
        if (!family.startsWith(QLatin1Char('.'))) {
            fonts.append(family);
        }
    }
    // The application's own fonts are offered even where the system reports no fonts.
    for (const QString& family :
         {kestrin::BundledFonts::generalFamily(), kestrin::BundledFonts::scriptFamily()}) {
        // A bundled family the system also reports is not listed twice. Sorting comes afterwards,
        // so the added names fall into their alphabetical place.
        if (!family.isEmpty() && !fonts.contains(family)) {
            fonts.append(family);
        }
    }
    fonts.sort(Qt::CaseInsensitive);
    m_cmbFont->clear();
    m_cmbFont->addItems(fonts);
    // Adding entries to an empty box selects the first one. Clearing the selection keeps a note
    // without a font from seeming to have the first font of the list; the size box, filled in
    // buildView(), needs the same.
    m_cmbFont->setCurrentIndex(-1);
    m_cmbSize->setCurrentIndex(-1);
    if (m_note) {
        m_txtNote->setPlainText(m_note->note());
        // The note's font and size are selected where the lists hold them; a note without
        // either leaves its box empty.
        if (!m_note->fontName().isEmpty()) {
            m_cmbFont->setCurrentIndex(entryOfText(m_cmbFont, m_note->fontName()));
        }
        if (m_note->fontSize() > 0) {
            m_cmbSize->setCurrentIndex(entryOfText(m_cmbSize, QString::number(m_note->fontSize())));
        }
        m_colors[BorderWell] = brannock::colorFromColorString(m_note->borderColor());
        m_colors[BackgroundWell] = brannock::colorFromColorString(m_note->backgroundColor());
        m_colors[TextWell] = brannock::colorFromColorString(m_note->textColor());
    }
    // Runs after the note's colours are read, since showWell() paints from m_colors.
    for (int tag = BorderWell; tag <= TextWell; ++tag) {
        showWell(tag);
    }
    previewFont();
    const QString heading = headingForKind(m_callSheetNoteType);
    // A kind with a heading of its own replaces the additional-crew heading set above, which
    // therefore remains only for a kind outside 1 to 10.
    if (!heading.isEmpty()) {
        m_lblHeading->setText(heading);
    }
    const bool onSite = m_callSheetNoteType == 8;
    m_lblItem->setVisible(onSite);
    m_cmbItem->setVisible(onSite);
    if (onSite) {
        // Gives back what an earlier load() took before taking the items again, so that repeated
        // loads do not pile up uses.
        kestrin::releaseRecords(*m_production, m_items, false);
        m_items.clear();
        kestrin::retainRecordsAll(*m_production, m_items);
        // Sorting must come before the box is filled, because later lookups rely on entry i being
        // m_items[i]. addItemAnswered() also reads the last row for the next sort order.
        kestrin::sortRowsBySortOrder(m_items);
        m_cmbItem->clear();
        for (const auto& item : m_items) {
            m_cmbItem->addItem(item->title());
        }
        // Undoes the automatic selection of the first entry, so that a new note makes the user
        // choose an item and save() can tell that none was chosen.
        m_cmbItem->setCurrentIndex(-1);
        if (m_callSheetNote) {
            for (size_t i = 0; i < m_items.size(); ++i) {
                // When editing, the link's entity is the item to show. If no offered item matches
                // it, the box stays without a selection.
                if (m_items[i]->onSiteItemUUID() == m_callSheetNote->entityUUID()) {
                    m_cmbItem->setCurrentIndex(static_cast<int>(i));
                }
            }
        }
        // The box signals only a change of index. With no items the index never leaves -1, so this
        // call is what empties the chosen UUID in that case.
        itemSelectionChanged();
    }
    m_loading = false;
}

QColor CallSheetNoteViewController::wellColor(int tag) const {
    // Slot 0 is unused, so tags such as 0 or 4 give an invalid colour instead of reading the
    // array.
    return tag >= BorderWell && tag <= TextWell ? m_colors[static_cast<size_t>(tag)] : QColor();
}

void CallSheetNoteViewController::showWell(int tag) {
    // The tag must already be 1 to 3, as it indexes both arrays before the switch is reached;
    // load() loops over that range and changeColor() checks it.
    const QColor color = m_colors[static_cast<size_t>(tag)];
    paintWell(m_wells[static_cast<size_t>(tag)], color);
    QPalette palette = m_txtNote->palette();
    switch (tag) {
        // The border colour fills the frame's background, which shows in the 4-pixel margin around
        // the text field. The text field's own palette is unaffected, hence the early return.
        case BorderWell: {
            QPalette framePalette = m_frame->palette();
            framePalette.setColor(QPalette::Window, color);
            m_frame->setPalette(framePalette);
            m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            return;
        }
        case BackgroundWell:
            // Base is the role a text field paints its background with; Window would not colour
            // the area behind the text.
            palette.setColor(QPalette::Base, color);
            break;
        case TextWell:
            palette.setColor(QPalette::Text, color);
            break;
        default:
            return;
    }
    m_txtNote->setPalette(palette);
}

void CallSheetNoteViewController::changeColor(int tag, const QColor& color) {
    // This is public and the tag indexes arrays further on, so other values are turned away here.
    if (tag < BorderWell || tag > TextWell) {
        return;
    }
    m_colors[static_cast<size_t>(tag)] = color;
    showWell(tag);
    enableSave();
}

void CallSheetNoteViewController::previewFont() {
    const bool hasFont = m_cmbFont->currentIndex() >= 0;
    const bool hasSize = m_cmbSize->currentIndex() >= 0;
    if (!hasFont && !hasSize) {
        return;
    }
    // Either choice can stand alone: a font without a size is shown at 12 points, and size 24
    // without a font shows the application's default font at 24.
    QFont font = hasFont ? QFont(m_cmbFont->currentText()) : QFont();
    font.setPointSize(hasSize ? m_cmbSize->currentText().toInt() : kPreviewSize);
    m_txtNote->setFont(font);
}

void CallSheetNoteViewController::itemSelectionChanged() {
    const int index = m_cmbItem->currentIndex();
    // With three items, index 2 gives the third item's UUID, while -1 gives an empty string. The
    // upper bound also covers a box that briefly holds more entries than the list.
    m_selectedOnSiteItemUUID = index >= 0 && index < static_cast<int>(m_items.size())
                                   ? m_items[static_cast<size_t>(index)]->onSiteItemUUID()
                                   : QString();
}

void CallSheetNoteViewController::enableSave() {
    if (!m_loading) {
        m_cmdSave->setEnabled(true);
    }
}

void CallSheetNoteViewController::showAlert(const QString& name, const QString& title,
                                            const QString& message, const QString& button1,
                                            const QString& button2,
                                            std::function<void(AlertAnswer button)> answer) {
    // There is one popover slot, so a question still open is closed before the next one takes its
    // place.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, QString(), 1, 0, this);
    alert->setAnswer([alert, view = QPointer<CallSheetNoteViewController>(this),
                      answer = std::move(answer)](AlertAnswer button) {
        alert->dismiss();
        if (view) {
            answer(button);
        }
    });
    m_popover = alert->showInPopover(m_cmbItem);
}

void CallSheetNoteViewController::save() {
    // Checked before anything is written, so an on-site note is never stored without its item.
    if (m_callSheetNoteType == 8 && m_cmbItem->currentIndex() < 0) {
        showAlert(kSelectOnSiteItem, tr("Save On Site Item"), tr("Please select the Item."),
                  tr("Ok"), QString(), [this](AlertAnswer) { m_cmbItem->setFocus(); });
        return;
    }
    if (!m_note) {
        return;
    }
    // A box without a selection is stored as an empty font name or size 0, the same values load()
    // reads as "leave the box empty".
    const kestrin::StyledNoteValues values{
        m_txtNote->toPlainText(),
        m_cmbFont->currentIndex() >= 0 ? m_cmbFont->currentText() : QString(),
        m_cmbSize->currentIndex() >= 0 ? m_cmbSize->currentText().toInt() : 0,
        kestrin::stringFromColor(m_colors[BorderWell]),
        kestrin::stringFromColor(m_colors[BackgroundWell]),
        kestrin::stringFromColor(m_colors[TextWell])};
    // A new note is written by the list with its call-sheet row, in one unit of work.
    if (!kestrin::storeStyledNote(m_note, values)) {
        // The delegate is not told of a failed write, so the sheet stays open with the user's
        // input still in it.
        showAlert(kWriteFailed, tr("Save Note"), tr("The note could not be saved."), tr("Ok"),
                  QString(), nullptr);
        return;
    }
    if (m_delegate) {
        // The opener dismisses the editor during this call, so no member should be used after it.
        m_delegate->callSheetNoteViewWantsToSave(this);
    }
}

void CallSheetNoteViewController::cancel() {
    // The note needs no undoing, as its edits were only in the controls. An on-site item added in
    // the meantime is not taken back.
    if (m_delegate) {
        m_delegate->callSheetNoteViewWantsToCancel(this);
    }
}

void CallSheetNoteViewController::itemEditingFinished() {
    const QString typed = m_cmbItem->currentText();
    // Leaving the box empty is no request to add an item; save() asks for one if it is still
    // missing.
    if (m_callSheetNoteType != 8 || typed.isEmpty()) {
        return;
    }
    if (entryOfText(m_cmbItem, typed) >= 0) {
        selectTypedEntry(m_cmbItem);
        return;
    }
    // Clearing the index also clears the edit text, so the typed title is put back from the copy.
    // Until the question is answered no item counts as chosen, and save() would ask for one.
    m_cmbItem->setCurrentIndex(-1);
    m_cmbItem->setEditText(typed);
    showAlert(kAddItem, tr("On-Site Item"),
              tr("%1 is not in the list. Do you want to add it?").arg(typed), tr("Yes"), tr("No"),
              [this, typed](AlertAnswer button) { addItemAnswered(button, typed); });
}

void CallSheetNoteViewController::addItemAnswered(AlertAnswer button, const QString& typed) {
    // Every answer but the first button counts as no. Emptying the text keeps the next end of
    // editing from asking the same question again.
    if (button != AlertAnswer::First) {
        m_cmbItem->setCurrentIndex(-1);
        m_cmbItem->setEditText(QString());
        m_cmbItem->setFocus();
        return;
    }
    // The list is sorted, so its last row gives the next place: after a last sort order of 7 the
    // new item gets 8, and the first item of an empty list gets 1.
    const auto item = kestrin::addOnSiteItem(*m_production, typed,
                                             m_items.empty() ? 1 : m_items.back()->sortOrder() + 1);
    // Nothing was added, so list and box stay in step and the typed title remains without a
    // selection.
    if (!item) {
        return;
    }
    // The cache holds it with one use, the offered list's.
    m_items.push_back(item);
    // The list grows before the box does: adding to an empty box selects the entry at once, and
    // itemSelectionChanged() must then find the item in m_items.
    m_cmbItem->addItem(item->title());
    m_cmbItem->setCurrentIndex(m_cmbItem->count() - 1);
}

}  // namespace tarvo
