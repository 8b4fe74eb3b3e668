// The extra-type editor: the title (upper case, refused while another live extra type has it), the
// description and the recurring flag, which only the file owner changes; the extra type's notes and
// attachments; the strips that need it and the actors booked as it; the steps through the list it
// was opened from; and, when the window closes with a blank title, the offer to delete the extra
// type.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/production.h"
#include "kestrin/records/extra_type.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tarvo {

class AlertViewController;
class EntityNotesEditing;
class ExtraTypeActorsPane;
class ExtraTypeStripsPane;
class Popover;

// Main thread only. The production outlives the editor.
class ExtraTypeViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    static inline const QString kDeleteExtraTypeAlert = QStringLiteral("deleteExtraType");
    static inline const QString kSelectTitleAlert = QStringLiteral("selectTitle");

    ExtraTypeViewController(kestrin::Production& production, const QString& baseFileName,
                            QWidget* parent = nullptr);
    ~ExtraTypeViewController() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}

    void setExtrasList(const QStringList& extraTypeUUIDs) { m_extrasList = extraTypeUUIDs; }
    void setExtrasFrom(const QString& title) { m_extrasFrom = title; }
    void setExtraTypeUUID(const QString& extraTypeUUID);
    const kestrin::ExtraTypePtr& extraType() const { return m_extraType; }
    void configureForCurrentUser();
    // False, with the delete offer shown, while the title is blank and the type may go.
    bool windowShouldClose();
    void cleanHouse();
    void previousExtra();
    void nextExtra();

    EntityNotesEditing* notesPane() const { return m_notes; }
    // The strips that need the extra type.
    ExtraTypeStripsPane* stripsPane() const { return m_strips; }
    // The actors booked as the extra type, by stripboard.
    ExtraTypeActorsPane* actorsPane() const { return m_actors; }
    QTabWidget* tabs() const { return m_tabs; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfDescription() const { return m_tfDescription; }
    QCheckBox* chkRecurring() const { return m_chkRecurring; }
    QPushButton* cmdPrevExtraType() const { return m_cmdPrev; }
    QPushButton* cmdNextExtraType() const { return m_cmdNext; }
    AlertViewController* popoverAlert() const;

Q_SIGNALS:
    // A strip of the strips list asked to be opened, with the listed strips of its kind.
    void openStripAsked(const QString& stripUUID, const QStringList& stripUUIDs,
                        const QString& title);
    // An actor of the actors list asked to be opened.
    void openActorAsked(const QString& actorUUID);
    // The editor shows another extra type (previous or next).
    void extraTypeShown(const QString& extraTypeUUID);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool isFileOwner() const;
    void setTitle();
    void titleEdited();
    void descriptionEdited();
    void recurringClicked();
    // `answered` acts on the click.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2,
                   std::function<void(AlertAnswer answer)> answered);
    void deleteBlankAnswered(AlertAnswer answer);

    kestrin::Production& m_production;
    QString m_baseFileName;
    QString m_extraTypeUUID;
    kestrin::ExtraTypePtr m_extraType;
    QStringList m_extrasList;
    QString m_extrasFrom;
    bool m_deleted = false;
    EntityNotesEditing* m_notes = nullptr;
    ExtraTypeStripsPane* m_strips = nullptr;
    ExtraTypeActorsPane* m_actors = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QCheckBox* m_chkRecurring = nullptr;
    QPushButton* m_cmdPrev = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
