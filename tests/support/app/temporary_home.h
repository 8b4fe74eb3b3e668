// A temporary home for one application test: empty user defaults and Documents, data and
// temporary folders inside one temporary folder; everything goes back to the platform's places
// when the home is destroyed.

#pragma once

#include "support/temp_folder.h"

#include <QString>

namespace tarvo::test {

class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return m_folder.path(); }
    QString documentsPath() const;

private:
    TempFolder m_folder;
};

}  // namespace tarvo::test
