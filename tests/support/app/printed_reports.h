// Reports printed in a test without the user: the page set-up is confirmed as shown, and each
// finished PDF is recorded instead of opened in a viewer. The shared print information, the
// page set-up and the opener are put back when the recorder goes.

#pragma once

#include <QByteArray>
#include <QStringList>

namespace tarvo::test {

class PrintedReports {
public:
    PrintedReports();
    ~PrintedReports();
    PrintedReports(const PrintedReports&) = delete;
    PrintedReports& operator=(const PrintedReports&) = delete;

    // The PDFs opened so far, in order.
    const QStringList& files() const { return m_files; }

private:
    QByteArray m_printInfo;
    QStringList m_files;
};

}  // namespace tarvo::test
