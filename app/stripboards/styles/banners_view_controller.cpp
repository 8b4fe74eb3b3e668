/*
 * Ties the banner list to its table, editors, colour picker and questions. A change goes to the
 * BannerList first and the item model is told second, because the model reads the list live and
 * gets no notice from it. The constructor only builds the widgets; refreshView() reads the
 * banners, and closing the window gives them back, so a reopened window needs refreshView() again.
 * Editors, pickers and alerts answer later through signals or callbacks, after the method that
 * opened them has returned.
 */
#include "app/stripboards/styles/banners_view_controller.h"

#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "app/stripboards/styles/banner_list_model.h"
#include "app/stripboards/styles/banner_list_row_delegate.h"
#include "app/stripboards/tr.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboards::Tr;

const QString kDeleteBanner = QStringLiteral("deleteBanner");

}  // namespace

BannersViewController::BannersViewController(kestrin::Production* production,
                                             kestrin::MasterData* masterData, QString userUUID,
                                             QWidget* parent)
    : QWidget(parent),
      m_list(production, masterData),
      m_userUUID(std::move(userUUID)),
      m_masterData(masterData) {
    setObjectName(QStringLiteral("bannersWindow"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(Tr::tr("Banners"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    m_table = new QListView(this);
    m_table->setObjectName(QStringLiteral("tvBanners"));
    // Model and delegate are children of the table and go away with it, so no member has to delete
    // them.
    m_model = new BannerListModel(m_list, m_table);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new BannerListRowDelegate(m_table));
    // A row's edit button opens its banner's editor, as a double click does; its colour button
    // the colour picker.
    auto* clicks =
        new RowButtonClicks(m_table, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            // The result names the button under the point; an empty name stands for a point on
            // neither button.
            if (BannerListRowDelegate::editButtonRect(row).contains(point)) {
                return QStringLiteral("edit");
            }
            return BannerListRowDelegate::colorButtonRect(row).contains(point)
                       ? QStringLiteral("color")
                       : QString();
        });
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                // Only "color" is tested, so a further button name added to the hit test would
                // open the editor until it gets its own branch here.
                if (button == QLatin1String("color")) {
                    selectColors(index.row());
                } else {
                    editBanner(index.row());
                }
            });
    m_table->setSpacing(1);
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editBanner(index.row()); });
    // The selection model is created by setModel(), so this connection has to come after it; set
    // earlier, it would watch a selection model the table no longer uses.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BannersViewController::configureDelete);
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(Tr::tr("Add"), this);
    connect(m_add, &QPushButton::clicked, this, [this] { addBanner(); });
    m_delete = new QPushButton(Tr::tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    connect(m_delete, &QPushButton::clicked, this, &BannersViewController::deleteBanner);
    m_saveToMaster = new QCheckBox(Tr::tr("Save to Master"), this);
    connect(m_saveToMaster, &QCheckBox::toggled, this, &BannersViewController::saveToMasterChanged);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_saveToMaster);
    layout->addLayout(buttons);
    // Banners of the master file have nowhere further to be copied, so the box is shown for a
    // production only.
    m_saveToMaster->setVisible(!managingMasterBanners());
    if (!managingMasterBanners() && m_masterData) {
        // toggled() is already connected, so without the blocker setChecked() would call
        // saveToMasterChanged() and write back the setting just read. A value other than "Y", a
        // missing one included, leaves the box unchecked.
        const QSignalBlocker blocker(m_saveToMaster);
        m_saveToMaster->setChecked(
            kestrin::settingValueForKey(*m_masterData,
                                        QString::fromLatin1(kestrin::TRBannerSaveToMaster)) ==
            QLatin1String("Y"));
    }
    // Nothing is selected yet, so this starts the window with the Delete button hidden.
    configureDelete();
    resize(420, 480);
}

BannersViewController::~BannersViewController() = default;

// The list is read before the model resets, so the view asks for the new rows. The reset drops the
// selection without a selectionChanged signal, which is why the Delete button is configured by
// hand here.
void BannersViewController::refreshView() {
    m_list.refresh();
    m_model->reload();
    configureDelete();
}

void BannersViewController::setRouteArguments(const QVariantMap&) {}

void BannersViewController::closeEvent(QCloseEvent* event) {
    // The reset follows the release at once, so the view drops its old rows and asks for the count
    // again.
    m_list.cleanHouse();
    m_model->reload();
    QWidget::closeEvent(event);
}

void BannersViewController::configureDelete() {
    m_delete->setVisible(m_table->selectionModel()->hasSelection());
}

void BannersViewController::saveToMasterChanged(bool checked) {
    // Written at each toggle, in the same "Y" or "N" form the constructor compares with. Without a
    // master file the box changes but nothing is stored.
    if (m_masterData) {
        kestrin::setSettingValueForKey(*m_masterData,
                                       checked ? QStringLiteral("Y") : QStringLiteral("N"),
                                       QString::fromLatin1(kestrin::TRBannerSaveToMaster));
    }
}

// Opens the editor on the record the row holds in the current mode, and answers null for a row
// outside the list. It returns while the editor is still open; saving and cancelling arrive
// through the connections made here.
EditBannerViewController* BannersViewController::openEditor(int row) {
    if (row < 0 || row >= m_list.count()) {
        return nullptr;
    }
    auto* editor = new EditBannerViewController(this);
    // The editor deletes itself once closed. m_editor is a QPointer, so editor() then answers null
    // instead of a dangling pointer.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    const auto index = static_cast<size_t>(row);
    if (managingMasterBanners()) {
        editor->setMasterBanner(m_list.masterBanners()[index]);
    } else {
        editor->setBanner(m_list.banners()[index]);
    }
    connect(editor, &EditBannerViewController::wantsToCancel, this,
            [this](EditBannerViewController* sheet) {
                // Cancelling right after Add does not take the new banner back; it only ends its
                // state as a new one.
                m_list.editorClosed();
                sheet->close();
            });
    connect(editor, &EditBannerViewController::wantsToSaveMasterBanner, this,
            [this, row](EditBannerViewController* sheet, const kestrin::MasterBannerPtr&) {
                sheet->close();
                m_model->rowChanged(row);
            });
    connect(editor, &EditBannerViewController::wantsToSaveSavedBanner, this,
            [this, row](EditBannerViewController* sheet, const kestrin::BannerPtr& banner) {
                // close() only schedules the deletion, so the sheet and the banner it passed by
                // reference can still be used in the following lines.
                sheet->close();
                m_list.bannerSaved(*banner, m_saveToMaster->isChecked());
                m_model->rowChanged(row);
            });
    m_editor = editor;
    editor->setWindowModality(Qt::WindowModal);
    // open() shows the dialog without waiting for it, unlike exec().
    editor->open();
    return editor;
}

EditBannerViewController* BannersViewController::addBanner() {
    const bool added = managingMasterBanners() ? m_list.addMasterBanner(m_userUUID) != nullptr
                                               : m_list.addBanner() != nullptr;
    // A banner that could not be stored opens no editor and leaves the model as it was.
    if (!added) {
        return nullptr;
    }
    m_model->reload();
    // New banners are listed last: with 4 banners before, the list now counts 5 and the editor
    // opens on row 4.
    return openEditor(m_list.count() - 1);
}

EditBannerViewController* BannersViewController::editBanner(int row) {
    // Clearing the selection also hides the Delete button, through the selectionChanged
    // connection.
    m_table->clearSelection();
    return openEditor(row);
}

StripColorSelectorViewController* BannersViewController::selectColors(int row) {
    if (row < 0 || row >= m_list.count()) {
        return nullptr;
    }
    auto* selector = new StripColorSelectorViewController(this);
    selector->setHeading(Tr::tr("Banner Color Selector"));
    selector->setColors(m_list.color(row, 0), m_list.color(row, 1), m_list.color(row, 2));
    // The picker names its row by the banner's key: the list may be read again meanwhile.
    const QString key = managingMasterBanners()
                            ? m_list.masterBanners()[static_cast<size_t>(row)]->key()
                            : m_list.banners()[static_cast<size_t>(row)]->key();
    selector->storePicksWith(this, [this, key](ScheduleColors::Part part, const QColor& color) {
        // Looked up afresh for each pick: a banner opened at row 3 is found at row 2 once one
        // above it is gone. When the banner itself is gone the pick is dropped without a message.
        const int at = m_list.rowOfKey(key);
        if (at < 0) {
            return;
        }
        // A refused colour is reported and the row is not repainted, since the list still holds
        // the old one.
        if (!m_list.pickColor(at, part, color)) {
            showNotSaved();
            return;
        }
        m_model->rowChanged(at);
    });
    // Beside the row, as the stripboard shows it, leaving the row's buttons free.
    selector->showAsPopover(
        m_table->viewport()->mapToGlobal(m_table->visualRect(m_model->index(row)).topRight()));
    return selector;
}

void BannersViewController::showNotSaved() {
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Banners"),
                                          changeNotSavedMessage(m_table), Tr::tr("Ok"), QString(),
                                          QString(), 1, 0);
    // The only answer is "Ok", so it just dismisses the alert. The callback is tied to this
    // window's life, as the alert may be answered later.
    alert->setAnswer(answerWhileAlive(this, [alert](AlertAnswer) { alert->dismiss(); }));
    m_alert = alert;
    alert->showInPopover(m_table);
}

// Only asks; the deletion happens in answerDelete(). With a single banner left, or none selected,
// no question appears.
void BannersViewController::deleteBanner() {
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (m_list.count() <= 1 || selected.isEmpty()) {
        return;
    }
    const auto index = static_cast<size_t>(selected.front().row());
    // The question names this banner; "Yes" deletes exactly it.
    const QString bannerUUID = managingMasterBanners() ? m_list.masterBanners()[index]->key()
                                                       : m_list.banners()[index]->key();
    auto* alert =
        new AlertViewController(kDeleteBanner, Tr::tr("Delete Banner"),
                                Tr::tr("Are you sure you want to delete this banner?"),
                                QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1);
    alert->setAnswer(answerWhileAlive(this, [this, alert, bannerUUID](AlertAnswer button) {
        alert->dismiss();
        answerDelete(button, bannerUUID);
    }));
    m_alert = alert;
    const QRect rowRect = m_table->visualRect(selected.front());
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(rowRect), m_table->viewport());
}

// Every answer but the second button, "Yes", leaves the list untouched.
void BannersViewController::answerDelete(AlertAnswer button, const QString& bannerUUID) {
    if (button != AlertAnswer::Second || bannerUUID.isEmpty()) {
        return;
    }
    if (m_list.deleteBanner(bannerUUID)) {
        // The deleted row was the selected one and the reset clears the selection silently, so the
        // Delete button has to be updated here.
        m_model->reload();
        configureDelete();
    }
}

}  // namespace tarvo
