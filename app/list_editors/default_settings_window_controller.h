// The default-settings window: the production's settings or the master settings, run
// application-modally in both modes.

#pragma once

#include "app/list_editors/default_settings_view_controller.h"
#include "app/list_editors/editor_window.h"

namespace tarvo {

// Main thread only.
class DefaultSettingsWindowController : public EditorWindow {
    Q_OBJECT

public:
    // Production mode with a production and no master data, master mode with master data.
    DefaultSettingsWindowController(kestrin::Production* production,
                                    kestrin::MasterData* masterData, QWidget* parent = nullptr);

    // "<base file name> Default Settings" with a production, "Master Preferences" without.
    static QString windowTitleForDocumentDisplayName(bool production, const QString& baseFileName);

    DefaultSettingsViewController* contentViewController() const { return m_content; }

protected:
    bool contentShouldClose() override { return m_content->windowShouldClose(); }
    void cleanHouse() override { m_content->cleanHouse(); }

private:
    DefaultSettingsViewController* m_content = nullptr;
};

}  // namespace tarvo
