// The editor of one banner: a banner strip of a stripboard (title, description and duration), a
// banner template of the production or one of the master database (title alone). A blank title
// is refused with a message at the title field; saving writes the record and tells the opener.

#pragma once

#include "kestrin/records/banner.h"
#include "kestrin/records/master_banner.h"
#include "kestrin/records/strip.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;

namespace tarvo {

class AlertViewController;

class EditBannerViewController : public QDialog {
    Q_OBJECT

public:
    explicit EditBannerViewController(QWidget* parent = nullptr);

    // Exactly one of the three is set by the opener before the sheet shows.
    void setStrip(const kestrin::StripPtr& strip);
    void setBanner(const kestrin::BannerPtr& banner);
    void setMasterBanner(const kestrin::MasterBannerPtr& masterBanner);

    QLineEdit* titleField() const { return m_title; }
    QLineEdit* descriptionField() const { return m_description; }
    QLineEdit* hoursField() const { return m_hours; }
    QLineEdit* minutesField() const { return m_minutes; }
    AlertViewController* alert() const;

    // Rewrites the two duration fields from their total minutes (0 and 75 become 1 and 15).
    void normalizeDuration();
    // Saves the record; false, with its message and the sheet left open, for a blank title or a
    // write the file refused.
    bool save();

Q_SIGNALS:
    void wantsToCancel(EditBannerViewController* sheet);
    void wantsToSaveBanner(EditBannerViewController* sheet, const kestrin::StripPtr& strip);
    void wantsToSaveSavedBanner(EditBannerViewController* sheet, const kestrin::BannerPtr& banner);
    void wantsToSaveMasterBanner(EditBannerViewController* sheet,
                                 const kestrin::MasterBannerPtr& masterBanner);

private:
    void showTitleOnly(bool titleOnly);
    // Writes the record from the fields; false when the file refused it.
    bool write();
    // The one-button "Save Banner" alert at the title field, which takes the focus back.
    void showMessage(const QString& name, const QString& message);
    qint64 totalMinutes() const;

    kestrin::StripPtr m_strip;
    kestrin::BannerPtr m_banner;
    kestrin::MasterBannerPtr m_masterBanner;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_minutes = nullptr;
    QList<QWidget*> m_stripOnly;
    QPointer<AlertViewController> m_alert;
};

}  // namespace tarvo
