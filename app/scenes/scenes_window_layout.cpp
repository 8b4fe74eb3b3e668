// The scenes window's widgets: the header with the production's title, company, episode and
// sharing controls; the scenes box; the script box; and the detail box with its four lists.

#include "app/scenes/scenes_window.h"

#include "app/breakdown/scene_shot_delegate.h"
#include "app/common/reorder_list_view.h"
#include "app/common/search_field.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_character_delegate.h"
#include "app/scenes/scene_row_delegate.h"
#include "app/scenes/scene_row_heights.h"
#include "app/scenes/scene_strip_delegate.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Builds the window's widgets and joins the lists to the window's own models. buildView stacks the
// header over a splitter and asks one function for each of the three boxes; these parent their
// widgets, keep the ones needed later in members and return the outermost for the caller to place.
// In buildDetailBox the order counts: m_bxSceneDetail must exist before buildTableBox runs, which
// parents its box to it, and the click helpers at the end need their lists.
QWidget* framedBox(QWidget* parent, const char* name) {
    auto* box = new QFrame(parent);
    // The style sheet selects the box by this name, "bxScenes" giving QFrame#bxScenes. A bare
    // QFrame selector would also put the border on the labels and lists inside, since they derive
    // from QFrame.
    box->setObjectName(QString::fromLatin1(name));
    // A light grey border with a small radius.
    box->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: 1px solid #c8c8c8; border-radius: 2px; }")
            .arg(QString::fromLatin1(name)));
    return box;
}

QFrame* indicator(QWidget* parent, const QString& tip, const char* color) {
    auto* box = new QFrame(parent);
    box->setFixedSize(14, 14);
    box->setToolTip(tip);
    box->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 7px;").arg(QString::fromLatin1(color)));
    // Starts hidden and stays so when the window opens, because Qt leaves an explicitly hidden
    // child alone until it is shown by its own call. The row's layout gives it no room meanwhile.
    box->hide();
    return box;
}

// The width at which the field shows all of `text`, as the style lays a line edit out.
int lineEditWidthForText(const QLineEdit& field, const QString& text) {
    constexpr int kInnerMargin = 2;  // the line edit's own margin on each side of its text
    QStyleOptionFrame option;
    option.initFrom(&field);
    // initFrom fills only the fields common to all style options. The frame width is set by hand,
    // or a style that adds it would count a frame of 0 and return too small a width.
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QMargins margins = field.textMargins();
    const QFontMetrics metrics = field.fontMetrics();
    // The text and what surrounds it inside the frame: a text 60 pixels wide in a field without
    // text margins gives 60 + 2 * 2 = 64, to which the style can then add its frame.
    const QSize contents(
        metrics.horizontalAdvance(text) + 2 * kInnerMargin + margins.left() + margins.right(),
        metrics.height());
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}

// The clear button empties the field in one click, and an empty field is what
// searchFieldTextChanged acts on to rebuild the list.
QLineEdit* searchField(QWidget* parent, const QString& placeholder) {
    QLineEdit* field = newSearchField(parent, placeholder);
    field->setClearButtonEnabled(true);
    return field;
}

}  // namespace

void ScenesWindow::buildView() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("scenesView"));
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(8, 0, 8, 8);
    page->addWidget(buildHeader());
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(buildScenesBox());
    splitter->addWidget(buildScriptBox());
    splitter->addWidget(buildDetailBox());
    // The indexes follow the addWidget calls above: 0 the scenes, 1 the script, 2 the detail. The
    // weights favour the script and the detail over the list; a box inserted before them would
    // shift the numbers.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 4);
    page->addWidget(splitter, 1);
    setCentralWidget(central);
}

// Lays out four rows in a grid of two columns, each row spanning both: the title, the subtitle,
// the company with its buttons, and the episode with the script and publishing controls.
QWidget* ScenesWindow::buildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 8, 0, 8);
    m_tfTitle = new QLineEdit(header);
    QFont titleFont = m_tfTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    m_tfTitle->setFont(titleFont);
    m_tfTitle->setFrame(false);
    m_tfSubtitle = new QLineEdit(header);
    m_tfSubtitle->setFrame(false);
    m_tfSubtitle->setPlaceholderText(tr("Subtitle"));
    grid->addWidget(m_tfTitle, 0, 0, 1, 2);
    grid->addWidget(m_tfSubtitle, 1, 0, 1, 2);

    auto* company = new QHBoxLayout;
    company->addWidget(new QLabel(tr("Production Company:"), header));
    m_tfProductionCompany = new QLineEdit(header);
    m_tfProductionCompany->setReadOnly(true);
    m_cmdSearchProductionCompany = new QPushButton(tr("Choose…"), header);
    m_cmdRemoveProductionCompany = new QPushButton(tr("Remove"), header);
    m_cmdEditProductionCompany = new QPushButton(tr("Open"), header);
    company->addWidget(m_tfProductionCompany, 1);
    company->addWidget(m_cmdSearchProductionCompany);
    company->addWidget(m_cmdRemoveProductionCompany);
    company->addWidget(m_cmdEditProductionCompany);
    grid->addLayout(company, 2, 0, 1, 2);

    auto* episode = new QHBoxLayout;
    m_lblEpisode = new QLabel(tr("Episode:"), header);
    m_cmbEpisode = new QComboBox(header);
    m_cmbEpisode->setEditable(true);
    // Without this, Enter on a typed episode would append the text to the list, the default of an
    // editable combo box.
    m_cmbEpisode->setInsertPolicy(QComboBox::NoInsert);
    m_cmbEpisode->setMinimumWidth(90);
    m_cmdAddEpisode = new QPushButton(tr("Add Episode"), header);
    m_lblScriptManager = new QLabel(tr("Script Manager:"), header);
    m_cmbScriptManager = new QComboBox(header);
    m_cmbScriptManager->setMinimumWidth(180);
    m_cmdImportScript = new QPushButton(tr("Scripts…"), header);
    m_cmdPublish = new QPushButton(tr("Publish"), header);
    m_bxChangesToDownload = indicator(header, tr("Changes wait on the Tarvo System."), "#2f80ed");
    m_bxChangesToUpload = indicator(header, tr("Changes here have not been sent yet."), "#f2994a");
    // The casts give the braced list a single element type; the loop could not deduce one from
    // pointers to different classes.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_lblEpisode), static_cast<QWidget*>(m_cmbEpisode),
          static_cast<QWidget*>(m_cmdAddEpisode), static_cast<QWidget*>(m_lblScriptManager),
          static_cast<QWidget*>(m_cmbScriptManager)}) {
        episode->addWidget(widget);
    }
    episode->addStretch(1);
    episode->addWidget(m_cmdImportScript);
    episode->addWidget(m_bxChangesToDownload);
    episode->addWidget(m_bxChangesToUpload);
    episode->addWidget(m_cmdPublish);
    grid->addLayout(episode, 3, 0, 1, 2);
    return header;
}

QWidget* ScenesWindow::buildScenesBox() {
    m_bxScenes = framedBox(this, "bxScenes");
    auto* layout = new QVBoxLayout(m_bxScenes);
    m_segTab = new QTabBar(m_bxScenes);
    // The list code tells the tabs apart by number, 0 for the current scenes and 1 for the earlier
    // versions, so these two calls must keep their order.
    m_segTab->addTab(tr("Current Scenes"));
    m_segTab->addTab(tr("Previous Scenes"));
    m_segTab->setExpanding(true);
    layout->addWidget(m_segTab);
    auto* search = new QHBoxLayout;
    m_tfSearchScenes = searchField(m_bxScenes, tr("Search scenes"));
    m_cmdSortScenes = new QPushButton(tr("Sort…"), m_bxScenes);
    search->addWidget(m_tfSearchScenes, 1);
    search->addWidget(m_cmdSortScenes);
    layout->addLayout(search);
    m_tvScenes = new ReorderListView(m_bxScenes);
    m_tvScenes->setObjectName(QStringLiteral("tvScenes"));
    // The view does not own the model, which is a member of the window. setModel also gives the
    // view a new selection model, so whatever listens to selectionModel() has to be connected
    // afterwards.
    m_tvScenes->setModel(&m_scenesModel);
    // Rows are measured as they come into view.
    auto* heights = new SceneRowHeights(*m_tvScenes);
    m_tvScenes->setItemDelegate(new SceneRowDelegate(*heights, m_tvScenes));
    // The callback holds the same heights object as the delegate, by plain pointer, so that object
    // must live as long as the list can call back.
    m_tvScenes->setShownRowsMeasure(
        [heights](int first, int last) { return heights->measureRows(first, last); });
    m_tvScenes->setMinimumWidth(250);
    layout->addWidget(m_tvScenes, 1);
    return m_bxScenes;
}

QWidget* ScenesWindow::buildScriptBox() {
    m_bxScript = framedBox(this, "bxScript");
    auto* layout = new QVBoxLayout(m_bxScript);
    auto* top = new QHBoxLayout;
    m_tfSearchScript = searchField(m_bxScript, tr("Search script"));
    m_cmdClearScriptSelections = new QPushButton(tr("Clear Selections"), m_bxScript);
    m_cmdShowScriptChanges = new QPushButton(tr("Script Changes…"), m_bxScript);
    m_cmdModifyScene = new QPushButton(tr("Edit Script…"), m_bxScript);
    // Both concern the scene shown; without one there is nothing to compare or edit.
    m_cmdShowScriptChanges->hide();
    m_cmdModifyScene->setEnabled(false);
    top->addWidget(m_tfSearchScript, 1);
    top->addWidget(m_cmdClearScriptSelections);
    top->addWidget(m_cmdShowScriptChanges);
    top->addWidget(m_cmdModifyScene);
    layout->addLayout(top);
    m_scrScript = new QScrollArea(m_bxScript);
    // The script widget keeps its own size and is scrolled, not fitted to the area's width; the
    // alignment below centres it when the area is wider.
    m_scrScript->setWidgetResizable(false);
    m_scrScript->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrScript->setMinimumWidth(520);
    layout->addWidget(m_scrScript, 1);
    return m_bxScript;
}

// Wraps a list in a box with a caption and the two buttons above it. The buttons are handed back
// through add and remove, the addresses of the window's button members, which are written
// unchecked and so must not be null.
QWidget* ScenesWindow::buildTableBox(const QString& title, QListView* table, QPushButton** add,
                                     QPushButton** remove) {
    auto* box = new QWidget(m_bxSceneDetail);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* caption = newBoldLabel(title, box);
    *add = new QPushButton(QStringLiteral("+"), box);
    *remove = new QPushButton(QStringLiteral("−"), box);
    (*add)->setFixedWidth(28);
    (*remove)->setFixedWidth(28);
    top->addWidget(caption, 1);
    top->addWidget(*add);
    top->addWidget(*remove);
    layout->addLayout(top);
    // Adding the list to this layout moves it from m_bxSceneDetail, its first parent, into the
    // box, which then owns it.
    layout->addWidget(table, 1);
    return box;
}

QWidget* ScenesWindow::buildDetailBox() {
    auto* outer = framedBox(this, "bxDetail");
    auto* outerLayout = new QVBoxLayout(outer);
    // The fields and lists sit in a widget of their own inside the frame, so that they can be
    // hidden while the empty frame keeps its place in the splitter.
    m_bxSceneDetail = new QWidget(outer);
    m_bxSceneDetail->setObjectName(QStringLiteral("bxSceneDetail"));
    outerLayout->addWidget(m_bxSceneDetail);
    auto* layout = new QVBoxLayout(m_bxSceneDetail);
    layout->setContentsMargins(0, 0, 0, 0);

    // A grid of six columns: the three label and field pairs of row 2 fill it, the heading covers
    // columns 2 to 4, and the two combo boxes take 1 to 2 and 4 to 5. A further field needs a free
    // cell, as Qt lets two widgets overlap in one.
    auto* fields = new QGridLayout;
    m_tfSceneNumber = new QLineEdit(m_bxSceneDetail);
    m_tfSceneNumber->setMaximumWidth(80);
    m_lblSceneHeading = newBoldLabel(QString(), m_bxSceneDetail);
    // A long heading wraps onto a second line at the detail's edge rather than widening the
    // window or being cut.
    m_lblSceneHeading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblSceneHeading->setWordWrap(true);
    m_cmdOmitInclude = new QPushButton(m_bxSceneDetail);
    fields->addWidget(new QLabel(tr("Scene:"), m_bxSceneDetail), 0, 0);
    fields->addWidget(m_tfSceneNumber, 0, 1);
    fields->addWidget(m_lblSceneHeading, 0, 2, 1, 3);
    fields->addWidget(m_cmdOmitInclude, 0, 5);
    m_lblRevision = new QLabel(m_bxSceneDetail);
    m_lblScriptPage = new QLabel(m_bxSceneDetail);
    fields->addWidget(m_lblRevision, 1, 0, 1, 3);
    fields->addWidget(m_lblScriptPage, 1, 3, 1, 3);
    m_tfEighths = new QLineEdit(m_bxSceneDetail);
    m_tfPages = new QLineEdit(m_bxSceneDetail);
    NumberFieldLimit::watch(m_tfEighths);
    // Pages read as "3 7/8": each of their numbers is read.
    NumberFieldLimit::watch(m_tfPages, NumberFieldLimit::Reading::EveryNumber);
    // Wide enough for a long scene's "999 7/8": the grid would otherwise leave it a few
    // characters, and a narrow box shows the end of "5 1/8" as "1/8".
    m_tfPages->setMinimumWidth(lineEditWidthForText(*m_tfPages, QStringLiteral("999 7/8")));
    m_tfScriptDay = new QLineEdit(m_bxSceneDetail);
    fields->addWidget(new QLabel(tr("Eighths:"), m_bxSceneDetail), 2, 0);
    fields->addWidget(m_tfEighths, 2, 1);
    fields->addWidget(new QLabel(tr("Pages:"), m_bxSceneDetail), 2, 2);
    fields->addWidget(m_tfPages, 2, 3);
    fields->addWidget(new QLabel(tr("Script Day:"), m_bxSceneDetail), 2, 4);
    fields->addWidget(m_tfScriptDay, 2, 5);
    m_cmbDayNight = new QComboBox(m_bxSceneDetail);
    m_cmbDayNight->setEditable(true);
    m_cmbDayNight->setInsertPolicy(QComboBox::NoInsert);
    m_cmbAct = new QComboBox(m_bxSceneDetail);
    m_cmbAct->setEditable(true);
    m_cmbAct->setInsertPolicy(QComboBox::NoInsert);
    // The longest DAY/NIGHT title or act of the list never widens the window; the list shows each
    // whole.
    for (QComboBox* box : {m_cmbDayNight, m_cmbAct}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // With this policy the box asks for the width of six characters and an icon, whatever its
        // items hold.
        box->setMinimumContentsLength(6);
    }
    fields->addWidget(new QLabel(tr("Day/Night:"), m_bxSceneDetail), 3, 0);
    fields->addWidget(m_cmbDayNight, 3, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Act:"), m_bxSceneDetail), 3, 3);
    fields->addWidget(m_cmbAct, 3, 4, 1, 2);
    layout->addLayout(fields);

    m_tvCharacters = new QListView(m_bxSceneDetail);
    m_tvCharacters->setObjectName(QStringLiteral("tvCharacters"));
    m_tvCharacters->setModel(&m_charactersModel);
    m_tvCharacters->setItemDelegate(new SceneCharacterDelegate(m_tvCharacters));
    // Replaces the default triggers: an editor opens on a double click or on a click on a row
    // already selected, but not on a key press.
    m_tvCharacters->setEditTriggers(QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::SelectedClicked);
    m_tvStrips = new QListView(m_bxSceneDetail);
    m_tvStrips->setObjectName(QStringLiteral("tvStrips"));
    m_tvStrips->setModel(&m_stripsModel);
    m_tvStrips->setItemDelegate(new SceneStripDelegate(m_tvStrips));
    // Its rows wrap their texts: a change of width lays them out again.
    m_tvStrips->setResizeMode(QListView::Adjust);
    // Under this policy the context menu is made of the list's own actions, so the addAction call
    // below is what puts the recovery entry in it.
    m_tvStrips->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_recoverDeletedStripsAction = new QAction(tr("Recover Deleted Strips…"), m_tvStrips);
    m_recoverDeletedStripsAction->setObjectName(QStringLiteral("recoverDeletedStrip"));
    m_tvStrips->addAction(m_recoverDeletedStripsAction);
    m_tvNotes = new ReorderListView(m_bxSceneDetail);
    m_tvNotes->setObjectName(QStringLiteral("tvNotes"));
    m_tvNotes->setModel(&m_notesModel);
    // Kept in a variable because the click helper for the notes, further down, asks this very
    // delegate for its buttons.
    auto* noteRows = new NoteRowDelegate(m_tvNotes);
    m_tvNotes->setItemDelegate(noteRows);
    m_tvNotes->setResizeMode(QListView::Adjust);
    m_tvShotList = new ReorderListView(m_bxSceneDetail);
    m_tvShotList->setObjectName(QStringLiteral("tvShotList"));
    m_tvShotList->setModel(&m_shotsModel);
    m_tvShotList->setItemDelegate(new SceneShotDelegate(m_tvShotList));
    m_tvShotList->setResizeMode(QListView::Adjust);
    auto* tables = new QGridLayout;
    tables->addWidget(
        buildTableBox(tr("Characters"), m_tvCharacters, &m_cmdAddCharacter, &m_cmdDeleteCharacter),
        0, 0);
    tables->addWidget(buildTableBox(tr("Notes"), m_tvNotes, &m_cmdAddNote, &m_cmdDeleteNote), 0, 1);
    tables->addWidget(buildTableBox(tr("Shots"), m_tvShotList, &m_cmdAddShot, &m_cmdDeleteShot), 1,
                      1);
    tables->addWidget(buildTableBox(tr("Strips"), m_tvStrips, &m_cmdAddStrip, &m_cmdDeleteStrip), 1,
                      0);
    layout->addLayout(tables, 1);
    outerLayout->addStretch(0);
    m_bxSceneDetail->hide();

    // Each helper gets a list and a function that tells from a row's rectangle and a point which
    // button was hit. The function has to belong to the delegate set on that list, or the places
    // tested would not be those of its buttons.
    m_stripClicks = new RowButtonClicks(
        m_tvStrips, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return SceneStripDelegate::buttonAt(row, point);
        });
    m_characterClicks = new RowButtonClicks(
        m_tvCharacters, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return SceneCharacterDelegate::buttonAt(row, point);
        });
    // A note's buttons are looked up with the index as well, and through the delegate object
    // instead of a class function. The captured pointer stays good as long as that delegate, a
    // child of the list, lives.
    m_noteClicks = new RowButtonClicks(
        m_tvNotes, [noteRows](const QModelIndex& index, const QRect& row, const QPoint& point) {
            return noteRows->buttonAt(index, row, point);
        });
    m_shotClicks = new RowButtonClicks(
        m_tvShotList, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return SceneShotDelegate::buttonAt(row, point);
        });
    return outer;
}

}  // namespace tarvo
