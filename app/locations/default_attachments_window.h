// The default attachments window: the files every printed call sheet carries along, hung on the
// production's default attachment holder of the chosen type (a document's window) or on the user's
// master holder (Master › Default Attachments, application-modal, of no document). Only the file
// owner, a schedule owner or a paperwork PA adds to, edits in or deletes from the production's;
// without a holder of the type nothing is listed or added.

#pragma once

#include "app/shell/routed_window.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QWidget>

class QComboBox;

namespace tarvo {

class EntityNotesEditing;

// Main thread only; the database outlives the window.
class DefaultAttachmentsWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // The production's default attachments.
    explicit DefaultAttachmentsWindow(kestrin::Production& production, QWidget* parent = nullptr);
    // The user's master default attachments.
    explicit DefaultAttachmentsWindow(kestrin::MasterData& masterData, QWidget* parent = nullptr);

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    // Lists the attachments of the holder of the chosen type.
    void refreshView() override;
    // The key the attachments hang on; empty without a holder of the chosen type.
    const QString& holderUUID() const { return m_holderUUID; }
    EntityNotesEditing* pane() const { return m_pane; }
    QComboBox* typeBox() const { return m_type; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DefaultAttachmentsWindow(kestrin::Production* production, kestrin::MasterData* masterData,
                             QWidget* parent);
    bool mayChange() const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_holderUUID;
    EntityNotesEditing* m_pane = nullptr;
    QComboBox* m_type = nullptr;
};

}  // namespace tarvo
