// The application's controller: start-up, the run's master database and the logged-in user.

#pragma once

#include <QObject>
#include <QStringList>

namespace tarvo {

class AppController : public QObject {
    Q_OBJECT

public:
    explicit AppController(QObject* parent = nullptr);
    void applicationDidFinishLaunching(const QStringList& arguments);
};

}  // namespace tarvo
