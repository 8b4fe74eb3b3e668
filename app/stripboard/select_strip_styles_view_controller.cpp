/*
 * Lets the user pick a strip style for each of two combo boxes and reports the result by signal.
 * The constructor fills both boxes from the production's style lists, and these lists stay in
 * memory because a box's index is later turned back into a style through them. A change in either
 * box enables Save, which emits the two chosen styles. Writing them to the board is left to the
 * receiver.
 */
#include "app/stripboard/select_strip_styles_view_controller.h"

#include "app/common/typed_title_box.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvo {

namespace {

// Entry 0 is "Default" and -1 is no choice, so both give null. With three styles, index 3 gives
// styles[2] and index 4 gives null.
kestrin::StripStylePtr styleAt(const kestrin::RecordList<kestrin::StripStyle>& styles, int index) {
    return index >= 1 && index <= static_cast<int>(styles.size())
               ? styles[static_cast<size_t>(index - 1)]
               : nullptr;
}

}  // namespace

SelectStripStylesViewController::SelectStripStylesViewController(
    kestrin::Production& production, const kestrin::StripBoardPtr& board, QWidget* parent)
    : QDialog(parent), m_production(production), m_board(board) {
    setWindowTitle(tr("Strip Styles"));
    auto* form = new QFormLayout(this);
    m_sceneBox = new QComboBox(this);
    m_nonSceneBox = new QComboBox(this);
    // A style is also chosen by typing its whole title ("Default" for none); another text
    // chooses nothing, which saves as "Default".
    chooseEntryAsTyped(m_sceneBox);
    chooseEntryAsTyped(m_nonSceneBox);
    form->addRow(tr("Scene strips:"), m_sceneBox);
    form->addRow(tr("Other strips:"), m_nonSceneBox);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_save);
    form->addRow(buttons);
    m_selectingInitialItems = true;
    fill(m_sceneBox, m_sceneStyles, kestrin::kSceneBasedStripStyle,
         board ? board->sceneBasedStripStyleUUID() : QString());
    fill(m_nonSceneBox, m_nonSceneStyles, kestrin::kNonSceneBasedStripStyle,
         board ? board->nonSceneBasedStripStyleUUID() : QString());
    m_selectingInitialItems = false;
    // Connected after both fills, so selecting the board's present styles leaves Save disabled.
    for (QComboBox* box : {m_sceneBox, m_nonSceneBox}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_selectingInitialItems) {
                m_save->setEnabled(true);
            }
        });
    }
    connect(cancel, &QPushButton::clicked, this, [this] { Q_EMIT wantsToCancel(this); });
    connect(m_save, &QPushButton::clicked, this, &SelectStripStylesViewController::save);
}

// Gives back the records that fill() retained for each list.
SelectStripStylesViewController::~SelectStripStylesViewController() {
    kestrin::releaseRecords(m_production, m_sceneStyles, false);
    kestrin::releaseRecords(m_production, m_nonSceneStyles, false);
}

void SelectStripStylesViewController::fill(QComboBox* box,
                                           kestrin::RecordList<kestrin::StripStyle>& styles,
                                           qint64 type, const QString& chosenUUID) {
    kestrin::retainStripStylesForStripStyleType(m_production, styles, type);
    // Sorted before the entries are added: entry i + 1 must stand for styles[i], which styleAt()
    // relies on. Reordering the list later would make a box return the wrong style.
    kestrin::sortWithComparison(styles, &kestrin::sortByTitle);
    box->addItem(tr("Default"));
    // No stored UUID means "Default" at 0; a stored one starts at -1 until it is found. If it
    // belongs to the second style, i is 1 and entry 2 is chosen.
    int chosen = chosenUUID.isEmpty() ? 0 : -1;
    for (size_t i = 0; i < styles.size(); ++i) {
        box->addItem(styles[i]->title());
        if (!chosenUUID.isEmpty() && styles[i]->stripStyleUUID() == chosenUUID) {
            chosen = static_cast<int>(i) + 1;
        }
    }
    // A style the list doesn't hold leaves the box without a choice.
    box->setCurrentIndex(chosen);
}

kestrin::StripStylePtr SelectStripStylesViewController::chosenSceneStyle() const {
    return styleAt(m_sceneStyles, m_sceneBox->currentIndex());
}

kestrin::StripStylePtr SelectStripStylesViewController::chosenNonSceneStyle() const {
    return styleAt(m_nonSceneStyles, m_nonSceneBox->currentIndex());
}

void SelectStripStylesViewController::save() {
    Q_EMIT wantsToSave(this, chosenSceneStyle(), chosenNonSceneStyle());
}

}  // namespace tarvo
