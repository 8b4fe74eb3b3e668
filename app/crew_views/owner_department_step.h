// The step after a new production was made: the owner sheet over the main window, answered by
// writing the owner's names, department and title (one transaction) and dismissing the sheet; a
// write that fails is said and the sheet stays for another try.

#pragma once

#include "app/crew_views/owner_department_sheet.h"

#include <QObject>
#include <functional>

namespace kestrin {
class MasterData;
}

namespace tarvo {

// Main thread only. Owned by its sheet; the production and master database outlive it.
class OwnerDepartmentStep : public QObject, public OwnerDepartmentDelegate {
    Q_OBJECT

public:
    using MessageHandler = std::function<void(const QString& title, const QString& message)>;

    // A new sheet answered by a new step; `afterSaved` runs once the names, department and title
    // were saved and the sheet went (the production's registration with the service).
    static OwnerDepartmentSheet* makeSheet(kestrin::Production& production,
                                           kestrin::MasterData* masterData,
                                           MessageHandler showMessage,
                                           std::function<void()> afterSaved = {});

    void updateUserDepartmentAndTitle(OwnerDepartmentSheet* sheet) override;

private:
    OwnerDepartmentStep(kestrin::Production& production, kestrin::MasterData* masterData,
                        MessageHandler showMessage, std::function<void()> afterSaved,
                        QObject* parent);

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    MessageHandler m_showMessage;
    std::function<void()> m_afterSaved;
};

}  // namespace tarvo
