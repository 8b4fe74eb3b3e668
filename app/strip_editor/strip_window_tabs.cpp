// The strip window's tabs: each pane is built the first time its tab shows and kept in the tab
// stack, and only the shown tab's pane holds the strip's records; and the panes' entry points,
// the pick lists, script underlines and character editor they ask the window for.

#include "app/strip_editor/strip_window.h"

#include "app/common/scene_script_view.h"
#include "app/crew_views/crew_windows.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/shell/document.h"
#include "app/strip_editor/edit_strip_character_view_controller.h"
#include "app/strip_editor/strip_crew_pane.h"
#include "app/strip_editor/strip_notes_rules.h"
#include "app/strip_editor/tr.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/core/repository.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

namespace tarvo {

namespace {

// The pane shown in a tab whose pane is not built into this application yet.
QWidget* placeholderPane(QWidget* parent) {
    // A free function has no tr() of its own, so the text is translated through the strip editor's
    // Tr class.
    auto* label = new QLabel(strip_editor::Tr::tr("Not Available Yet"), parent);
    label->setAlignment(Qt::AlignCenter);
    // A disabled label is drawn greyed out.
    label->setEnabled(false);
    return label;
}

}  // namespace

int StripWindow::selectedTab() const {
    return m_segTab->currentIndex();
}

QWidget* StripWindow::currentPane() const {
    return m_paneWidget;
}

// Clears the pointers to the current pane but not the m_built ones, which is how selectTab finds a
// pane again without rebuilding it. With no pane current it changes nothing, so calling it twice
// does no harm.
void StripWindow::dropPane() {
    // The pane gives back its records and stays built for its tab's next showing; a character
    // sheet it answered has no pane to answer it any more.
    if (m_breakdownPane) {
        // Only a character sheet answered by this very pane is detached. The sheets opened through
        // showSheet answer to the window and keep their delegate when the tab changes. This has to
        // come before m_breakdownPane is cleared, since the comparison needs it.
        auto* editor = qobject_cast<EditStripCharacterViewController*>(m_openSheet.data());
        if (editor &&
            editor->delegate() == dynamic_cast<EditStripCharacterViewDelegate*>(m_breakdownPane)) {
            editor->setDelegate(nullptr);
        }
        m_breakdownPane->cleanHouse();
        m_breakdownPane = nullptr;
    }
    if (m_shotsPane) {
        m_shotsPane->cleanShots();
        m_shotsPane = nullptr;
    }
    if (m_crewPane) {
        m_crewPane->cleanParticipants();
        m_crewPane = nullptr;
    }
    if (m_notesPane) {
        m_notesPane->cleanHouse();
        m_notesPane = nullptr;
    }
    m_paneWidget = nullptr;
}

// Releases the old pane, moves the tab bar, builds the new pane if needed, gives it the strip and
// shows it. Selecting the tab already shown runs the same steps, which reloads its pane for the
// current m_strip.
void StripWindow::selectTab(int tab) {
    dropPane();
    if (m_segTab->currentIndex() != tab) {
        // The tab bar may lag behind when code, not a click, picks the tab. Blocking its signals
        // stops currentChanged from calling selectTab again from inside this call.
        const QSignalBlocker blocker(m_segTab);
        m_segTab->setCurrentIndex(tab);
    }
    // Without a strip the panes have nothing to hold, so one blank page, made once, serves all
    // tabs. The tab bar still shows the requested tab.
    if (!m_strip) {
        if (!m_blankPane) {
            m_blankPane = new QWidget(m_tbTab);
            m_tbTab->addWidget(m_blankPane);
        }
        m_tbTab->setCurrentWidget(m_blankPane);
        return;
    }
    QWidget* pane = nullptr;
    if (tab == Breakdown) {
        if (!m_builtBreakdownPane) {
            // The factory may return null. Nothing is remembered then, so the tab falls through to
            // the placeholder below and the factory is asked again at the next showing.
            m_builtBreakdownPane = makeStripBreakdownPane(*this);
            if (m_builtBreakdownPane) {
                // The pane's widget owns the pane; the stack owns the widget.
                m_tbTab->addWidget(m_builtBreakdownPane->widget());
            }
        }
        m_breakdownPane = m_builtBreakdownPane;
        if (m_breakdownPane) {
            pane = m_breakdownPane->widget();
            m_breakdownPane->setStrip(m_strip);
            // Set at every showing, not just when building, because the pane outlives the strip it
            // was built for.
            m_breakdownPane->setCanAddDepartment(canManageStrip());
        }
    } else if (tab == Crew) {
        if (!m_builtCrewPane) {
            m_builtCrewPane = new StripCrewPane(m_production, m_tbTab);
            m_builtCrewPane->setSendNotification(sendNotificationOpener(m_document));
            // The callback keeps its own copy of the document pointer and tests it when a
            // participant is opened, so it does not go through the window.
            m_builtCrewPane->setOpenParticipant(
                [document = m_document](const QString& participantUUID) {
                    if (document) {
                        document->openWindow(participantWindowRoute(participantUUID, false));
                    }
                });
            m_tbTab->addWidget(m_builtCrewPane);
        }
        m_crewPane = m_builtCrewPane;
        m_crewPane->setStrip(m_strip);
        pane = m_crewPane;
        m_paneWidget = pane;
    } else if (tab == Shots) {
        if (!m_builtShotsPane) {
            m_builtShotsPane = makeStripShotsPane(*this);
            if (m_builtShotsPane) {
                m_tbTab->addWidget(m_builtShotsPane->widget());
            }
        }
        m_shotsPane = m_builtShotsPane;
        if (m_shotsPane) {
            pane = m_shotsPane->widget();
            m_shotsPane->setStrip(m_strip);
        }
    } else if (tab == Notes || tab == Attachments) {
        // A reference to the member pointer lets one branch serve both tabs: assigning to built
        // fills m_builtNotesPane or m_builtAttachmentsPane. The two tabs use separate
        // EntityNotesEditing objects with different rules.
        EntityNotesEditing*& built = tab == Notes ? m_builtNotesPane : m_builtAttachmentsPane;
        if (!built) {
            built = new EntityNotesEditing(m_production, this);
            // The rules get a function and not the strip itself, so they see the strip shown at
            // the moment they ask. That lets the object be kept while the window moves on to other
            // strips.
            const auto shown = [this] { return m_strip; };
            built->setRules(tab == Notes ? stripNotesRules(m_production, shown)
                                         : stripAttachmentsRules(m_production, shown));
            built->setNoteRowDelegate(NoteRowDelegate::forStripNotes());
            // Both pages of the object join the stack although each tab shows one of them. Once
            // Notes and Attachments have both been opened, the stack holds four such pages.
            m_tbTab->addWidget(built->notesPage());
            m_tbTab->addWidget(built->attachmentsPage());
        }
        m_notesPane = built;
        m_notesPane->setEntityUUID(m_strip->stripUUID());
        pane = tab == Notes ? built->notesPage() : built->attachmentsPage();
        m_paneWidget = pane;
    }
    if (!pane) {
        // Reached when a factory gave no pane or the number matches no known tab. The reference
        // stores the new label back under its tab number, so each such tab makes its label once.
        QWidget*& placeholder = m_placeholderPanes[tab];
        if (!placeholder) {
            placeholder = placeholderPane(m_tbTab);
            m_tbTab->addWidget(placeholder);
        }
        pane = placeholder;
        m_paneWidget = pane;
    }
    // QStackedWidget can only show a page it already contains, which is why each branch adds its
    // widget when it builds it.
    m_tbTab->setCurrentWidget(pane);
}

// --- the panes' entry points ---

void StripWindow::selectDepartmentsForDepartmentElements() {
    openPickList(StripPickList::Departments);
}

void StripWindow::selectStripToCopyDepartmentElementsFrom() {
    openPickList(StripPickList::StripToCopy);
}

// Marks the script ranges linked to an element. Old underlines go first, so an element without
// links leaves the script with none. Without an element or a script view nothing changes.
void StripWindow::selectScriptTextForStripDepartmentElement(
    const kestrin::StripDepartmentElementPtr& element) {
    if (!element || !m_sceneScriptView) {
        return;
    }
    kestrin::RetainedRecords<kestrin::ElementScriptPart> links(m_production);
    kestrin::retainElementScriptPartsForElementUUID(m_production, links.list(),
                                                    element->elementUUID());
    m_sceneScriptView->clearUnderlines();
    // The flag covers just the underlining loop and must be lowered again after it; a return added
    // in between would leave it set.
    m_sceneScriptView->setSkipSelectionDidChange(true);
    for (const auto& link : links) {
        m_sceneScriptView->underlineRange(link->scriptPartUUID(), link->rangeLocation(),
                                          link->rangeLength());
    }
    m_sceneScriptView->setSkipSelectionDidChange(false);
}

void StripWindow::clearScriptElementUnderlines() {
    if (m_sceneScriptView) {
        m_sceneScriptView->clearUnderlines();
    }
}

// Passes on the keys of the characters already on the strip, so the pick list knows them. An empty
// list is a valid start.
void StripWindow::selectCharacters(const kestrin::RecordList<kestrin::StripCharacter>& current) {
    QStringList already;
    for (const auto& row : current) {
        already.append(row->characterUUID());
    }
    openPickList(StripPickList::Characters, already);
}

// Does not use showSheet, which would make the window the delegate. m_openSheet is still set, so
// that maySheetOpen counts this sheet and dropPane can detach it. When Breakdown is not the
// current tab there is no pane to answer, and the request is dropped.
void StripWindow::editCharacter(const kestrin::StripCharacterPtr& stripCharacter) {
    // The breakdown pane asks for the editor and answers its save and cancel.
    auto* pane = dynamic_cast<EditStripCharacterViewDelegate*>(m_breakdownPane);
    if (!stripCharacter || !pane || !maySheetOpen()) {
        return;
    }
    auto* editor = new EditStripCharacterViewController(m_production, stripCharacter);
    editor->setDelegate(pane);
    m_openSheet = editor;
    editor->presentAsSheet(this);
}

}  // namespace tarvo
