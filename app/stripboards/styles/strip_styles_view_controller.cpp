#include "app/stripboards/styles/strip_styles_view_controller.h"

#include "app/common/typed_title_box.h"
#include "app/stripboard/strip_field.h"
#include "app/stripboard/strip_layout_view_responder.h"
#include "app/stripboards/styles/strip_style_layout.h"
#include "app/stripboards/styles/white_background.h"
#include "app/stripboards/tr.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using kestrin::MasterStripStyle;
using kestrin::RecordList;
using kestrin::StripStyle;

namespace {

const QString kDeleteStyle = QStringLiteral("deleteStyle");

template <class Style>
void sortByTitle(RecordList<Style>& styles) {
    kestrin::mergeSort(styles, [](const auto& later, const auto& earlier) {
        return kestrin::sortByTitle(*later, *earlier) < 0;
    });
}

}  // namespace

StripStylesViewController::StripStylesViewController(kestrin::Production* production,
                                                     kestrin::MasterData* masterData,
                                                     QString userUUID, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_userUUID(std::move(userUUID)) {
    setObjectName(QStringLiteral("stripStylesWindow"));
    buildView();
    connect(m_template, &StripLayoutViewResponder::stripFieldDraggedOut, this,
            [this] { fieldDraggedOut(); });
    resize(StripStyleLayout::kResetWidth, StripStyleLayout::kResetHeight);
}

StripStylesViewController::~StripStylesViewController() {
    releaseStyles();
}

void StripStylesViewController::buildView() {
    giveWhiteBackground(*this);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(Tr::tr("Strip Styles"), this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);

    auto* controls = new QHBoxLayout;
    m_kind = new QButtonGroup(this);
    m_kind->setExclusive(true);
    int id = 0;
    for (const QString& caption : {Tr::tr("Scene Based"), Tr::tr("Non-Scene Based")}) {
        auto* segment = new QPushButton(caption, this);
        segment->setCheckable(true);
        m_kind->addButton(segment, id++);
        controls->addWidget(segment);
    }
    m_kind->button(0)->setChecked(true);
    connect(m_kind, &QButtonGroup::idClicked, this, [this](int segment) {
        if (hasUnsavedChanges()) {
            // Back to the segment shown before the click.
            m_kind->button(segment == 0 ? 1 : 0)->setChecked(true);
            showAlert(AlertViewController::kMessageOnly, Tr::tr("Change Types"),
                      Tr::tr("You have unsaved change to the current strip style. Save them or "
                             "Cancel them first."),
                      QStringLiteral("Ok"), QString(), 0, m_save);
            return;
        }
        cancel();
        loadStripStyles();
    });
    m_styles = new QComboBox(this);
    m_styles->setObjectName(QStringLiteral("cmbSavedStyles"));
    m_styles->setMinimumWidth(160);
    // A typed title opens the first style with exactly that title, letter case counting; any
    // other text chooses none.
    takeTypedTitles(m_styles, UnknownTitle::ChoosesNothing);
    connect(m_styles, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_skipIt) {
            return;
        }
        m_copy->setVisible(index >= 0);
        if (index >= 0) {
            openStyle(index);
        }
    });
    controls->addWidget(m_styles, 1);
    layout->addLayout(controls);
    auto* actions = new QHBoxLayout;
    m_add = new QPushButton(Tr::tr("Add"), this);
    connect(m_add, &QPushButton::clicked, this, &StripStylesViewController::addStyle);
    m_copy = new QPushButton(Tr::tr("Copy"), this);
    connect(m_copy, &QPushButton::clicked, this, &StripStylesViewController::copyStyle);
    m_delete = new QPushButton(Tr::tr("Delete"), this);
    connect(m_delete, &QPushButton::clicked, this, &StripStylesViewController::deleteStyle);
    m_save = new QPushButton(Tr::tr("Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    for (QPushButton* button : {m_add, m_copy, m_delete, m_save}) {
        actions->addWidget(button);
    }
    m_saveToMaster = new QCheckBox(Tr::tr("Save to Master"), this);
    connect(m_saveToMaster, &QCheckBox::toggled, this,
            &StripStylesViewController::saveToMasterChanged);
    actions->addWidget(m_saveToMaster);
    actions->addStretch(1);
    layout->addLayout(actions);

    m_stylePanel = new QWidget(this);
    m_stylePanel->setObjectName(QStringLiteral("vStyle"));
    m_stylePanel->setAttribute(Qt::WA_StyledBackground);
    m_stylePanel->setStyleSheet(QStringLiteral("#vStyle { border: 1px solid black; }"));
    auto* panel = new QVBoxLayout(m_stylePanel);
    m_title = new QLineEdit(m_stylePanel);
    m_title->setObjectName(QStringLiteral("tfTitle"));
    connect(m_title, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    panel->addWidget(m_title);
    m_template = new StripLayoutViewResponder(m_stylePanel);
    m_template->setObjectName(QStringLiteral("vLayout"));
    m_template->setAttribute(Qt::WA_StyledBackground);
    m_template->setStyleSheet(
        QStringLiteral("#vLayout { background: white; border: 1px solid black; }"));
    panel->addWidget(m_template, 0, Qt::AlignLeft | Qt::AlignTop);
    m_paletteScroll = new QScrollArea(m_stylePanel);
    m_paletteScroll->setObjectName(QStringLiteral("scrFields"));
    m_paletteScroll->setStyleSheet(
        QStringLiteral("#scrFields { background: white; border: 1px solid black; }"));
    m_palette = new QWidget;
    giveWhiteBackground(*m_palette);
    m_paletteScroll->setWidget(m_palette);
    m_paletteScroll->setWidgetResizable(false);
    panel->addWidget(m_paletteScroll, 1);
    layout->addWidget(m_stylePanel, 1);

    m_cover = new QWidget(m_stylePanel);
    m_cover->setObjectName(QStringLiteral("vStyleCover"));
    m_cover->setAttribute(Qt::WA_StyledBackground);
    m_cover->setStyleSheet(QStringLiteral("#vStyleCover { background: rgba(0, 0, 0, 25); }"));
    m_stylePanel->installEventFilter(this);
    m_copy->hide();
    m_save->setEnabled(false);
    m_title->setEnabled(false);
}

qint64 StripStylesViewController::stripStyleType() const {
    return m_kind->checkedId() + 1;
}

void StripStylesViewController::setStripStyleType(qint64 type) {
    m_kind->button(type == 2 ? 1 : 0)->setChecked(true);
}

void StripStylesViewController::releaseStyles() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_stripStyles, false);
        kestrin::releaseRecords(*m_production, m_fields, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_masterStripStyles, false);
        kestrin::releaseRecords(*m_masterData, m_masterFields, false);
    }
    m_stripStyles.clear();
    m_masterStripStyles.clear();
    m_fields.clear();
    m_masterFields.clear();
}

void StripStylesViewController::loadStripStyles() {
    const qint64 type = stripStyleType();
    m_skipIt = true;
    if (managingMasterStripStyles()) {
        m_saveToMaster->hide();
        m_heading->setText(Tr::tr("Master Strip Styles"));
        if (m_masterData) {
            kestrin::releaseRecords(*m_masterData, m_masterStripStyles, false);
            m_masterStripStyles.clear();
            kestrin::retainMasterStripStylesForStripStyleType(*m_masterData, m_masterStripStyles,
                                                              type);
            sortByTitle(m_masterStripStyles);
        }
    } else {
        m_saveToMaster->show();
        {
            const QSignalBlocker blocker(m_saveToMaster);
            m_saveToMaster->setChecked(
                m_masterData &&
                kestrin::settingValueForKey(
                    *m_masterData, QString::fromLatin1(kestrin::TRStripStyleSaveToMaster)) ==
                    QLatin1String("Y"));
        }
        kestrin::releaseRecords(*m_production, m_stripStyles, false);
        m_stripStyles.clear();
        kestrin::retainStripStylesForStripStyleType(*m_production, m_stripStyles, type);
        sortByTitle(m_stripStyles);
    }
    m_styles->clear();
    m_styles->addItems(styleTitles());
    m_styles->setCurrentIndex(-1);
    m_skipIt = false;
}

QStringList StripStylesViewController::styleTitles() const {
    QStringList titles;
    if (managingMasterStripStyles()) {
        for (const auto& style : m_masterStripStyles) {
            titles.append(style->title());
        }
    } else {
        for (const auto& style : m_stripStyles) {
            titles.append(style->title());
        }
    }
    return titles;
}

void StripStylesViewController::openStyle(int index) {
    if (index < 0) {
        return;
    }
    const auto row = static_cast<size_t>(index);
    if (managingMasterStripStyles()) {
        if (row < m_masterStripStyles.size()) {
            openRecord(nullptr, m_masterStripStyles[row]);
        }
    } else if (row < m_stripStyles.size()) {
        openRecord(m_stripStyles[row], nullptr);
    }
}

void StripStylesViewController::closeOpenStyle() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_fields, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_masterFields, false);
    }
    m_fields.clear();
    m_masterFields.clear();
    for (StripField* field : m_template->findChildren<StripField*>(Qt::FindDirectChildrenOnly)) {
        delete field;
    }
    m_used.clear();
}

void StripStylesViewController::setChanged(bool changed) {
    m_save->setEnabled(changed);
}

bool StripStylesViewController::hasUnsavedChanges() const {
    return m_save->isEnabled();
}

void StripStylesViewController::addStyle() {
    if (hasUnsavedChanges()) {
        showAlert(AlertViewController::kMessageOnly, Tr::tr("Add Style"),
                  Tr::tr("You have unsaved change to the current strip style. Save them or "
                         "Cancel them first."),
                  QStringLiteral("Ok"), QString(), 0, m_save);
        return;
    }
    cancel();
    if (managingMasterStripStyles()) {
        auto style = std::make_shared<MasterStripStyle>();
        style->setTitle(Tr::tr("New Style"));
        style->setStripStyleType(stripStyleType());
        openRecord(nullptr, style);
    } else {
        auto style = std::make_shared<StripStyle>();
        style->setTitle(Tr::tr("New Style"));
        style->setStripStyleType(stripStyleType());
        openRecord(style, nullptr);
    }
    m_title->setFocus();
}

void StripStylesViewController::cancel() {
    setChanged(false);
    m_title->clear();
    for (const auto& field : m_available) {
        delete field.data();
    }
    m_available.clear();
    layOutPalette(true);
    m_title->setEnabled(false);
    for (StripField* field : m_template->findChildren<StripField*>(Qt::FindDirectChildrenOnly)) {
        delete field;
    }
    m_used.clear();
    m_skipIt = true;
    m_styles->setCurrentIndex(-1);
    m_skipIt = false;
    m_copy->hide();
    m_styleOpen = false;
    m_delete->setEnabled(false);
    m_cover->show();
    m_cover->raise();
}

kestrin::StripStyleEdit StripStylesViewController::currentEdit() const {
    kestrin::StripStyleEdit edit;
    edit.title = m_title->text();
    edit.stripStyleType = stripStyleType();
    edit.templateWidth = m_template->width();
    for (const auto& field : m_used) {
        if (field) {
            edit.fields.push_back(kestrin::StripStyleEdit::Field{
                field->stripFieldType(), static_cast<double>(field->x()),
                static_cast<double>(field->y()), static_cast<double>(field->width())});
        }
    }
    return edit;
}

kestrin::StripStyleWriter StripStylesViewController::writer() const {
    return kestrin::StripStyleWriter(m_production, m_masterData, m_userUUID);
}

void StripStylesViewController::selectListed(const QString& key) {
    m_skipIt = true;
    m_styles->clear();
    m_styles->addItems(styleTitles());
    int index = -1;
    if (managingMasterStripStyles()) {
        for (size_t i = 0; i < m_masterStripStyles.size(); ++i) {
            if (m_masterStripStyles[i]->masterStripStyleUUID() == key) {
                index = static_cast<int>(i);
            }
        }
    } else {
        for (size_t i = 0; i < m_stripStyles.size(); ++i) {
            if (m_stripStyles[i]->stripStyleUUID() == key) {
                index = static_cast<int>(i);
            }
        }
    }
    m_styles->setCurrentIndex(index);
    m_copy->setVisible(index >= 0);
    m_skipIt = false;
}

bool StripStylesViewController::save() {
    if (!m_styleOpen) {
        return false;
    }
    const kestrin::StripStyleEdit edit = currentEdit();
    bool inserted = false;
    bool saved = false;
    QString key;
    if (managingMasterStripStyles()) {
        saved = writer().save(m_selectedMaster, m_masterFields, edit, &inserted);
        if (inserted) {
            m_masterStripStyles.push_back(m_selectedMaster);
        }
        sortByTitle(m_masterStripStyles);
        key = m_selectedMaster->masterStripStyleUUID();
    } else {
        saved = writer().save(m_selected, m_fields, edit, m_saveToMaster->isChecked(), &inserted);
        if (inserted) {
            m_stripStyles.push_back(m_selected);
        }
        sortByTitle(m_stripStyles);
        key = m_selected->stripStyleUUID();
    }
    selectListed(key);
    if (!saved) {
        showAlert(AlertViewController::kMessageOnly, Tr::tr("Save Style"),
                  Tr::tr("The strip style could not be saved."), QStringLiteral("OK"), QString(), 1,
                  m_save);
        return false;
    }
    setChanged(false);
    if (!managingMasterStripStyles()) {
        Q_EMIT m_production->changes<kestrin::StripStyleChanges>().stripStyleChanged(key);
    }
    return true;
}

void StripStylesViewController::copyStyle() {
    if (!m_styleOpen) {
        return;
    }
    if (managingMasterStripStyles()) {
        const auto copied = writer().copy(*m_selectedMaster, m_masterFields,
                                          static_cast<qint64>(m_masterStripStyles.size()));
        if (!copied) {
            return;
        }
        m_masterStripStyles.push_back(copied);
        sortByTitle(m_masterStripStyles);
        openRecord(nullptr, copied);
        selectListed(copied->masterStripStyleUUID());
    } else {
        const auto copied =
            writer().copy(*m_selected, m_fields, static_cast<qint64>(m_stripStyles.size()),
                          m_saveToMaster->isChecked());
        if (!copied) {
            return;
        }
        m_stripStyles.push_back(copied);
        sortByTitle(m_stripStyles);
        openRecord(copied, nullptr);
        selectListed(copied->stripStyleUUID());
    }
}

void StripStylesViewController::deleteStyle() {
    if (!m_styleOpen) {
        return;
    }
    if (managingMasterStripStyles()) {
        showAlert(kDeleteStyle, Tr::tr("Delete Master Style"),
                  Tr::tr("Are you sure you want to delete this master strip style?"),
                  QStringLiteral("No"), QStringLiteral("Yes"), 1, m_delete,
                  &StripStylesViewController::answerDeleteStyle);
        return;
    }
    if (!m_selected->stripStyleUUID().isEmpty() &&
        kestrin::stripStyleInUse(*m_production, m_selected->stripStyleUUID())) {
        showAlert(AlertViewController::kMessageOnly, Tr::tr("Delete Style"),
                  Tr::tr("This strip style cannot be deleted because it is being used in one "
                         "or more stripboards?"),
                  QStringLiteral("OK"), QString(), 1, m_delete);
        return;
    }
    showAlert(kDeleteStyle, Tr::tr("Delete Style"),
              Tr::tr("Are you sure you want to delete this strip style?"), QStringLiteral("No"),
              QStringLiteral("Yes"), 1, m_delete, &StripStylesViewController::answerDeleteStyle);
}

void StripStylesViewController::showAlert(
    const QString& name, const QString& title, const QString& message, const QString& button1,
    const QString& button2, qint64 noClickAnswer, QWidget* anchor,
    void (StripStylesViewController::*act)(AlertAnswer button)) {
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          noClickAnswer);
    alert->setAnswer(answerWhileAlive(this, [this, alert, act](AlertAnswer button) {
        alert->dismiss();
        if (act) {
            (this->*act)(button);
        }
    }));
    m_alert = alert;
    alert->showInPopover(anchor);
}

void StripStylesViewController::answerDeleteStyle(AlertAnswer button) {
    if (button != AlertAnswer::Second || !m_styleOpen) {
        return;
    }
    bool removed = false;
    if (managingMasterStripStyles()) {
        const auto style = m_selectedMaster;
        if (style->masterStripStyleUUID().isEmpty()) {
            removed = true;
        } else {
            removed = writer().remove(style, m_masterFields);
        }
        if (removed) {
            std::erase(m_masterStripStyles, style);
        }
    } else {
        const auto style = m_selected;
        removed = style->stripStyleUUID().isEmpty() || writer().remove(style, m_fields);
        if (removed) {
            std::erase(m_stripStyles, style);
        }
    }
    if (!removed) {
        return;
    }
    m_skipIt = true;
    m_styles->clear();
    m_styles->addItems(styleTitles());
    m_skipIt = false;
    cancel();
}

void StripStylesViewController::saveToMasterChanged(bool checked) {
    if (m_masterData) {
        kestrin::setSettingValueForKey(*m_masterData,
                                       checked ? QStringLiteral("Y") : QStringLiteral("N"),
                                       QString::fromLatin1(kestrin::TRStripStyleSaveToMaster));
    }
}

void StripStylesViewController::setRouteArguments(const QVariantMap&) {}

void StripStylesViewController::refreshView() {
    loadStripStyles();
    cancel();
}

void StripStylesViewController::closeEvent(QCloseEvent* event) {
    closeOpenStyle();
    releaseStyles();
    m_skipIt = true;
    m_styles->clear();
    m_skipIt = false;
    QWidget::closeEvent(event);
}

}  // namespace tarvo
