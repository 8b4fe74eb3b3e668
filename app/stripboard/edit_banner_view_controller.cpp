/*
 * Lays out the banner form, fills it from the record the opener hands in and writes that record
 * back on Save. save() checks the title, lets write() change the record and then emits the signal
 * for that kind of record, so the opener hears of a save only once the write has gone through.
 * Both look for a strip first, then a banner, then a master banner, and have to keep the same
 * order. Neither button closes the sheet; that is left to whoever hears the signals.
 */
#include "app/stripboard/edit_banner_view_controller.h"

#include "app/common/shown_record_edit.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/stripboards/banner_strip_edit.h"
#include "kestrin/strips/banner_writes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

EditBannerViewController::EditBannerViewController(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AddEditBanner"));
    setWindowTitle(tr("Banner"));
    auto* grid = new QGridLayout(this);
    m_title = new QLineEdit(this);
    m_description = new QLineEdit(this);
    m_hours = new QLineEdit(this);
    m_minutes = new QLineEdit(this);
    NumberFieldLimit::watch({m_hours, m_minutes});
    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    auto* durationLabel = new QLabel(tr("Duration:"), this);
    auto* colon = new QLabel(QStringLiteral(":"), this);
    grid->addWidget(new QLabel(tr("Title:"), this), 0, 0);
    grid->addWidget(m_title, 0, 1, 1, 3);
    grid->addWidget(descriptionLabel, 1, 0);
    grid->addWidget(m_description, 1, 1, 1, 3);
    grid->addWidget(durationLabel, 2, 0);
    grid->addWidget(m_hours, 2, 1);
    grid->addWidget(colon, 2, 2);
    grid->addWidget(m_minutes, 2, 3);
    // The labels and the colon go with their fields, so that a title-only edit leaves none of them
    // standing alone. A field added for strips has to join this list.
    m_stripOnly = {m_description, m_hours, m_minutes, descriptionLabel, durationLabel, colon};
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    grid->addLayout(buttons, 3, 0, 1, 4);
    connect(cancel, &QPushButton::clicked, this, [this] { Q_EMIT wantsToCancel(this); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    // editingFinished comes on Enter or when the field loses the focus, not with each key, so a
    // half-typed number is left alone; the setText calls of normalizeDuration do not raise it
    // again.
    connect(m_hours, &QLineEdit::editingFinished, this,
            &EditBannerViewController::normalizeDuration);
    connect(m_minutes, &QLineEdit::editingFinished, this,
            &EditBannerViewController::normalizeDuration);
}

AlertViewController* EditBannerViewController::alert() const {
    return m_alert.data();
}

void EditBannerViewController::showTitleOnly(bool titleOnly) {
    for (QWidget* widget : std::as_const(m_stripOnly)) {
        widget->setVisible(!titleOnly);
    }
}

// A null strip is kept as such and leaves the fields showing what they showed.
void EditBannerViewController::setStrip(const kestrin::StripPtr& strip) {
    m_strip = strip;
    if (!strip) {
        return;
    }
    m_title->setText(strip->title());
    m_description->setText(strip->description());
    m_hours->setText(kestrin::stringWithHours(strip->durationMinutes()));
    m_minutes->setText(kestrin::stringWithMinutes(strip->durationMinutes()));
    showTitleOnly(false);
}

void EditBannerViewController::setBanner(const kestrin::BannerPtr& banner) {
    m_banner = banner;
    if (banner) {
        m_title->setText(banner->title());
        showTitleOnly(true);
    }
}

void EditBannerViewController::setMasterBanner(const kestrin::MasterBannerPtr& masterBanner) {
    m_masterBanner = masterBanner;
    if (masterBanner) {
        m_title->setText(masterBanner->title());
        showTitleOnly(true);
    }
}

// A blank or unreadable field counts as 0, since toLongLong gives 0 then; 1 and 75 make 135
// minutes.
qint64 EditBannerViewController::totalMinutes() const {
    return m_hours->text().toLongLong() * 60 + m_minutes->text().toLongLong();
}

void EditBannerViewController::normalizeDuration() {
    // The total is read once, before either field changes. Read again after the hours were set, 0
    // and 75 would count the carried hour twice: 1 * 60 + 75 = 135 instead of 75.
    const qint64 minutes = totalMinutes();
    m_hours->setText(kestrin::stringWithHours(minutes));
    m_minutes->setText(kestrin::stringWithMinutes(minutes));
}

bool EditBannerViewController::save() {
    if (m_title->text().isEmpty()) {
        showMessage(QStringLiteral("selectTitle"), tr("The title cannot be blank."));
        return false;
    }
    if (!write()) {
        // The sheet stays open with what was typed; the file holds what it held.
        showMessage(AlertViewController::kMessageOnly, changeNotSavedMessage(m_title));
        return false;
    }
    if (m_strip) {
        Q_EMIT wantsToSaveBanner(this, m_strip);
    } else if (m_banner) {
        Q_EMIT wantsToSaveSavedBanner(this, m_banner);
    } else if (m_masterBanner) {
        Q_EMIT wantsToSaveMasterBanner(this, m_masterBanner);
    }
    return true;
}

// With no record set there is nothing to write and the answer is true, so save() succeeds without
// a signal. A strip that has no production can't be written and counts as a refused write.
bool EditBannerViewController::write() {
    if (m_strip) {
        kestrin::Production* production = m_strip->production();
        if (!production) {
            return false;
        }
        kestrin::UnitOfWork work(*production);
        // The commit is tried only after the edit succeeded, and a failure of either rolls the
        // work back. The minutes are the total of the two fields, the same whether or not they
        // were normalized first.
        if (!kestrin::editBannerStrip(
                *production, m_strip,
                kestrin::BannerStripValues{m_title->text(), m_description->text(), totalMinutes()},
                work) ||
            !work.commit()) {
            work.rollback();
            return false;
        }
        return true;
    }
    if (m_banner) {
        // Listed banner strips made from the template take its new title.
        return writeAlone(m_banner->owner(), [&](kestrin::UnitOfWork& work) {
            return kestrin::renameBanner(work, m_banner, m_title->text());
        });
    }
    if (m_masterBanner) {
        return writeAlone(m_masterBanner->owner(), [&](kestrin::UnitOfWork& work) {
            return kestrin::renameMasterBanner(work, m_masterBanner, m_title->text());
        });
    }
    return true;
}

void EditBannerViewController::showMessage(const QString& name, const QString& message) {
    // m_alert is a QPointer, so alert() gives null once the alert is destroyed.
    m_alert = new AlertViewController(name, tr("Save Banner"), message, tr("Ok"), QString(),
                                      QString(), 1, 0);
    connect(m_alert, &AlertViewController::didClickButton, this,
            [this](AlertViewController* shown, AlertAnswer) {
                shown->dismiss();
                m_title->setFocus();
            });
    m_alert->showInPopover(m_title);
}

}  // namespace tarvo
