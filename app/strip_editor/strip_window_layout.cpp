// The strip window's controls: the header row, the header's fields and boxes three label and
// field pairs a row, the tab area beside the script section, and what each control's click or
// end of editing calls.

#include "app/strip_editor/strip_window.h"

#include "app/common/location_window_route.h"
#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/document.h"
#include "app/strip_editor/strip_header_row.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// With the default width of 0 the field has no fixed width and grows with its grid column; a
// positive width pins it, as for the 36 pixel hour and minute fields. The parent owns the field,
// so callers keep a plain pointer.
QLineEdit* field(QWidget* parent, int width = 0) {
    auto* edit = new QLineEdit(parent);
    if (width > 0) {
        edit->setFixedWidth(width);
    }
    return edit;
}

// Makes one header box, owned by the parent. Only a box made with editable true has a line edit on
// return, which the capitals rule here and the editingFinished connections in buildViews need.
QComboBox* entryBox(QWidget* parent, bool editable) {
    auto* combo = new QComboBox(parent);
    // The header fits the narrow window (the script section hidden) with long list titles.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under the policy above, the size hint comes from this count and not from the longest entry:
    // a list with a 40 character title still asks for room for 8 characters and an icon.
    combo->setMinimumContentsLength(8);
    combo->setEditable(editable);
    if (editable) {
        // Without this, Return on an unknown text would append it to the box's list, because
        // QComboBox inserts typed entries at the bottom by default.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Typed entries show in capitals.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo](const QString& text) {
                             const int position = combo->lineEdit()->cursorPosition();
                             combo->lineEdit()->setText(text.toUpper());
                             combo->lineEdit()->setCursorPosition(position);
                         });
    }
    return combo;
}

}  // namespace

// Runs once per window, since a widget takes one top-level layout. It creates the controls, places
// them, sizes the window, and connects signals last, so that nothing done while building reaches a
// handler. The widgets belong to their Qt parents and the members only point at them. Qt's default
// Tab key order follows creation order, so moving a creation line can change how the keyboard
// walks the header.
void StripWindow::buildViews() {
    auto* outer = new QVBoxLayout(this);

    // The row creates and owns its buttons and title label. The window copies the pointers so that
    // the connections at the end can treat them like its own controls.
    m_headerRow = new StripHeaderRow(this);
    m_cmdPrevStrip = m_headerRow->previousButton();
    m_cmdNextStrip = m_headerRow->nextButton();
    m_lblTitle = m_headerRow->titleLabel();
    m_cmdCopyStrip = m_headerRow->copyButton();
    m_cmdInsertSceneStrip = m_headerRow->insertSceneButton();
    m_cmdInsertNonSceneStrip = m_headerRow->insertToDoButton();
    m_cmdSendToBoneyard = m_headerRow->boneyardButton();
    outer->addWidget(m_headerRow);

    // The grid starts without a parent; outer->addLayout further down hands it over. The widgets
    // are children of the window from the start, so the grid only positions them.
    auto* grid = new QGridLayout;
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };
    m_tfTitle = field(this);
    m_tfDescription = field(this);
    // The strip type and phase are picked or typed: exactly an entry's title chooses it when the
    // typing ends (phaseOrTypeTyped).
    m_cmbDepartmentGroup = entryBox(this, false);
    takeTypedTitles(m_cmbDepartmentGroup, UnknownTitle::ChoosesNothing);
    m_cmbPhase = entryBox(this, false);
    takeTypedTitles(m_cmbPhase, UnknownTitle::ChoosesNothing);
    m_tfScheduled = field(this);
    // Scheduled, Location, Time and Completed are read-only and have no editingFinished
    // connection. The last three change through the buttons beside them, which call
    // selectLocation, removeLocation, selectScheduledTime and selectCompletedDate.
    m_tfScheduled->setReadOnly(true);
    m_tfLocation = field(this);
    m_tfLocation->setReadOnly(true);
    m_cmdAddLocation = new QPushButton(QStringLiteral("+"), this);
    m_cmdRemoveLocation = new QPushButton(QStringLiteral("−"), this);
    m_cmdOpenLocation = new QPushButton(tr("Open"), this);
    // This caption is kept in a member, unlike the others, so other methods can reach the label
    // after the layout is built.
    m_lblTime = caption(tr("Time:"));
    m_tfTime = field(this, 90);
    m_tfTime->setReadOnly(true);
    m_tfCompletedDate = field(this, 90);
    m_tfCompletedDate->setReadOnly(true);
    m_tfSetupHours = field(this, 36);
    m_tfSetupMinutes = field(this, 36);
    m_tfDurationHours = field(this, 36);
    m_tfDurationMinutes = field(this, 36);
    m_tfBreakdownHours = field(this, 36);
    m_tfBreakdownMinutes = field(this, 36);
    m_tfEighths = field(this, 44);
    m_tfPages = field(this, 56);
    // These seven fields go through the overload without a reading mode, while Pages needs its own
    // call because its text can hold several numbers. A new whole-number field belongs in this
    // list.
    NumberFieldLimit::watch({m_tfSetupHours, m_tfSetupMinutes, m_tfDurationHours,
                             m_tfDurationMinutes, m_tfBreakdownHours, m_tfBreakdownMinutes,
                             m_tfEighths});
    // Pages read as "3 7/8": each of their numbers is read.
    NumberFieldLimit::watch(m_tfPages, NumberFieldLimit::Reading::EveryNumber);
    m_cmbIntExt = entryBox(this, true);
    m_cmbSet = entryBox(this, true);
    m_cmbDayNight = entryBox(this, true);
    m_tfContinuityDay = field(this, 80);

    // Three label and field pairs a row, so that the header fits the narrow window.
    grid->addWidget(caption(tr("Title:")), 0, 0);
    grid->addWidget(m_tfTitle, 0, 1);
    grid->addWidget(caption(tr("Strip Type:")), 0, 2);
    grid->addWidget(m_cmbDepartmentGroup, 0, 3);
    grid->addWidget(caption(tr("Phase:")), 0, 4);
    grid->addWidget(m_cmbPhase, 0, 5);
    grid->addWidget(caption(tr("Description:")), 1, 0);
    // The span of five columns takes the description across columns 1 to 5, the whole row after
    // its caption.
    grid->addWidget(m_tfDescription, 1, 1, 1, 5);
    grid->addWidget(caption(tr("Scheduled:")), 2, 0);
    grid->addWidget(m_tfScheduled, 2, 1);
    grid->addWidget(caption(tr("Location:")), 2, 2);
    auto* location = new QHBoxLayout;
    location->addWidget(m_tfLocation, 1);
    location->addWidget(m_cmdAddLocation);
    location->addWidget(m_cmdRemoveLocation);
    location->addWidget(m_cmdOpenLocation);
    // The location field and its three buttons span columns 3 to 5. The field has stretch 1 inside
    // this layout, so extra width goes to the text and not to the buttons.
    grid->addLayout(location, 2, 3, 1, 3);
    // Builds one "hours h minutes m" cell. The returned layout has no owner until addLayout takes
    // it, so each result must go straight into the grid. The closing stretch keeps the narrow
    // fields at the left of a wide column.
    const auto pair = [this](QLineEdit* hours, QLineEdit* minutes) {
        auto* row = new QHBoxLayout;
        row->addWidget(hours);
        row->addWidget(new QLabel(tr("h"), this));
        row->addWidget(minutes);
        row->addWidget(new QLabel(tr("m"), this));
        row->addStretch();
        return row;
    };
    grid->addWidget(caption(tr("Set-up:")), 3, 0);
    grid->addLayout(pair(m_tfSetupHours, m_tfSetupMinutes), 3, 1);
    grid->addWidget(caption(tr("Shoot:")), 3, 2);
    grid->addLayout(pair(m_tfDurationHours, m_tfDurationMinutes), 3, 3);
    grid->addWidget(caption(tr("Breakdown:")), 3, 4);
    grid->addLayout(pair(m_tfBreakdownHours, m_tfBreakdownMinutes), 3, 5);
    grid->addWidget(caption(tr("Eighths:")), 4, 0);
    // Eighths and Pages share the cell in column 1, which lets row 4 hold four values while the
    // grid keeps its six columns.
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(m_tfEighths);
    lengths->addWidget(caption(tr("Pages:")));
    lengths->addWidget(m_tfPages);
    lengths->addStretch();
    grid->addLayout(lengths, 4, 1);
    m_cmdSelectTime = new QPushButton(QStringLiteral("…"), this);
    m_cmdSelectCompletedDate = new QPushButton(QStringLiteral("…"), this);
    grid->addWidget(m_lblTime, 4, 2);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_tfTime);
    timeRow->addWidget(m_cmdSelectTime);
    timeRow->addStretch();
    grid->addLayout(timeRow, 4, 3);
    grid->addWidget(caption(tr("Completed:")), 4, 4);
    auto* completed = new QHBoxLayout;
    completed->addWidget(m_tfCompletedDate);
    completed->addWidget(m_cmdSelectCompletedDate);
    completed->addStretch();
    grid->addLayout(completed, 4, 5);
    grid->addWidget(caption(tr("INT/EXT:")), 5, 0);
    grid->addWidget(m_cmbIntExt, 5, 1);
    grid->addWidget(caption(tr("Set:")), 5, 2);
    grid->addWidget(m_cmbSet, 5, 3);
    grid->addWidget(caption(tr("Day/Night:")), 5, 4);
    grid->addWidget(m_cmbDayNight, 5, 5);
    grid->addWidget(caption(tr("Continuity Day:")), 6, 0);
    grid->addWidget(m_tfContinuityDay, 6, 1);
    m_cmdAddScene = new QPushButton(tr("Add Scenes…"), this);
    m_cmdRemoveScene = new QPushButton(tr("Remove Scenes…"), this);
    auto* sceneButtons = new QHBoxLayout;
    sceneButtons->addStretch();
    sceneButtons->addWidget(m_cmdRemoveScene);
    sceneButtons->addWidget(m_cmdAddScene);
    // Row 6 has a single label and field pair, so the scene buttons take the remaining columns 2
    // to 5, pushed to the right by the leading stretch.
    grid->addLayout(sceneButtons, 6, 2, 1, 4);
    // Columns 1, 3 and 5 hold the fields and share spare width equally. The caption columns 0, 2
    // and 4 have no stretch and stay close to their text.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    outer->addLayout(grid);

    auto* splitter = new QSplitter(this);
    // The tab area, bxTab: corners of radius 4 and a light grey border.
    auto* tabs = new QFrame(splitter);
    // The style sheet selects by this object name, so the two must match. A plain QFrame selector
    // would also put the border on labels inside the tabs, since QLabel derives from QFrame.
    tabs->setObjectName(QStringLiteral("bxTab"));
    tabs->setStyleSheet(QStringLiteral("QFrame#bxTab { border: 1px solid %1; border-radius: 4px; }")
                            .arg(QColor(Qt::lightGray).name()));
    auto* tabsLayout = new QVBoxLayout(tabs);
    tabsLayout->setContentsMargins(2, 2, 2, 2);
    m_segTab = new QTabBar(tabs);
    // A title's position here is the tab number that currentChanged sends and selectTab compares
    // with Breakdown, Crew, Shots, Notes and Attachments. Reordering the titles without the
    // constants would open the wrong pane.
    for (const QString& title :
         {tr("Breakdown"), tr("Crew"), tr("Shots"), tr("Notes"), tr("Attachments")}) {
        m_segTab->addTab(title);
    }
    // The stack starts empty. selectTab adds each page the first time it is needed.
    m_tbTab = new QStackedWidget(tabs);
    tabsLayout->addWidget(m_segTab);
    tabsLayout->addWidget(m_tbTab, 1);
    auto* script = new QWidget(splitter);
    auto* scriptLayout = new QVBoxLayout(script);
    scriptLayout->setContentsMargins(0, 0, 0, 0);
    auto* scriptButtons = new QHBoxLayout;
    m_cmdModifySelectedScriptParts = new QPushButton(tr("Modify Highlights"), script);
    m_cmdModifySelectedScriptParts->setCheckable(true);
    m_cmdRemoveHighlights = new QPushButton(tr("Remove Highlights"), script);
    // The button starts hidden but is still connected below, so showing it later needs no further
    // wiring.
    m_cmdRemoveHighlights->hide();
    scriptButtons->addWidget(m_cmdModifySelectedScriptParts);
    scriptButtons->addWidget(m_cmdRemoveHighlights);
    scriptButtons->addStretch();
    scriptLayout->addLayout(scriptButtons);
    m_scrScript = new QScrollArea(script);
    // The scroll area resizes its content widget to the viewport, so the script can follow the
    // width the splitter gives it.
    m_scrScript->setWidgetResizable(true);
    scriptLayout->addWidget(m_scrScript, 1);
    // The order of these two calls fixes the indexes used next: 0 is the tab area and 1 the script
    // section. Extra width is shared 3 to 2, starting from 640 and 440.
    splitter->addWidget(tabs);
    splitter->addWidget(script);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({640, 440});
    // The splitter is the only item in the outer layout with a stretch factor, so extra window
    // height goes to the tabs and script while the header keeps its height.
    outer->addWidget(splitter, 1);
    // Visibility and minimum width follow the same setting: 1100 pixels with the script section
    // and 680 without it. Code that toggles the section later has to keep both in step.
    script->setVisible(scriptSectionShown());
    setMinimumSize(scriptSectionShown() ? 1100 : 680, 573);

    connect(m_cmdPrevStrip, &QPushButton::clicked, this, &StripWindow::previousStrip);
    connect(m_cmdNextStrip, &QPushButton::clicked, this, &StripWindow::nextStrip);
    connect(m_cmdCopyStrip, &QPushButton::clicked, this, &StripWindow::copyStrip);
    connect(m_cmdSendToBoneyard, &QPushButton::clicked, this, &StripWindow::sendToBoneyard);
    connect(m_cmdInsertSceneStrip, &QPushButton::clicked, this,
            &StripWindow::stripboardInsertSceneStrip);
    connect(m_cmdInsertNonSceneStrip, &QPushButton::clicked, this,
            &StripWindow::stripboardInsertToDo);
    connect(m_cmdAddLocation, &QPushButton::clicked, this, &StripWindow::selectLocation);
    connect(m_cmdRemoveLocation, &QPushButton::clicked, this, &StripWindow::removeLocation);
    // The strip is looked up at the click, not when connecting, so the button follows whichever
    // strip is shown. With no document, no strip or an empty location key, the click does nothing.
    connect(m_cmdOpenLocation, &QPushButton::clicked, this, [this] {
        if (m_document && m_strip && !m_strip->locationUUID().isEmpty()) {
            m_document->openWindow(locationWindowRoute(m_strip->locationUUID()));
        }
    });
    connect(m_cmdAddScene, &QPushButton::clicked, this, &StripWindow::selectScenes);
    // The button is checkable and has already toggled when clicked is sent, so the slot finds the
    // new state on it.
    connect(m_cmdModifySelectedScriptParts, &QPushButton::clicked, this,
            &StripWindow::modifySelectedScriptParts);
    connect(m_cmdRemoveHighlights, &QPushButton::clicked, this, &StripWindow::removeHighlights);
    connect(m_cmdSelectTime, &QPushButton::clicked, this, &StripWindow::selectScheduledTime);
    connect(m_cmdSelectCompletedDate, &QPushButton::clicked, this,
            &StripWindow::selectCompletedDate);
    connect(m_cmdRemoveScene, &QPushButton::clicked, this, &StripWindow::selectScenesToRemove);
    // Connected after the titles were added, because QTabBar sends currentChanged when its first
    // tab makes itself current. m_skipIt lets code move the tab bar without switching panes.
    connect(m_segTab, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_skipIt) {
            selectTab(tab);
        }
    });
    // editingFinished comes on Return as well as on loss of focus, so these handlers can run when
    // the text has not changed.
    connect(m_tfTitle, &QLineEdit::editingFinished, this, &StripWindow::titleEdited);
    connect(m_tfDescription, &QLineEdit::editingFinished, this, &StripWindow::descriptionEdited);
    // Six fields share one handler; the captured pointer tells timeEdited which of them was left.
    for (QLineEdit* time : {m_tfSetupHours, m_tfSetupMinutes, m_tfDurationHours,
                            m_tfDurationMinutes, m_tfBreakdownHours, m_tfBreakdownMinutes}) {
        connect(time, &QLineEdit::editingFinished, this, [this, time] { timeEdited(time); });
    }
    connect(m_tfContinuityDay, &QLineEdit::editingFinished, this,
            &StripWindow::continuityDayEdited);
    connect(m_tfEighths, &QLineEdit::editingFinished, this, &StripWindow::eighthsEdited);
    connect(m_tfPages, &QLineEdit::editingFinished, this, &StripWindow::pagesEdited);
    for (QComboBox* combo : {m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { listValueEdited(combo); });
    }
    // entryBox made these two without a line edit, and lineEdit() is null on such a box, so the
    // connection depends on the takeTypedTitles calls above having run first.
    for (QComboBox* combo : {m_cmbPhase, m_cmbDepartmentGroup}) {
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { phaseOrTypeTyped(combo); });
    }
    // activated reports a choice by the user and not a setCurrentIndex from code, so filling the
    // boxes for another strip does not count as an edit. Typed text takes the line edit routes
    // above.
    for (QComboBox* combo :
         {m_cmbPhase, m_cmbDepartmentGroup, m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        connect(combo, &QComboBox::activated, this,
                [this, combo] { comboSelectionChanged(combo); });
    }
}

}  // namespace tarvo
