// The list of registration functions, sorted by subsystem number when it is run.

#include "app/shell/subsystems.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarvo {

namespace {

struct Entry {
    int number;
    const char* name;
    SubsystemRegistration registration;
};

// Built on first use, so adding works whatever the order in which the program's files initialise.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry> sortedEntries() {
    std::vector<Entry> sorted = entries();
    // By number, then name: the order of static initialisation across files is unspecified, and
    // the run order must not depend on it.
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.number != b.number ? a.number < b.number : std::strcmp(a.name, b.name) < 0;
    });
    return sorted;
}

}  // namespace

bool Subsystems::add(int number, const char* name, SubsystemRegistration registration) {
    entries().push_back(Entry{number, name, registration});
    return true;
}

void Subsystems::registerAll(ShellRegistrar& shell) {
    for (const Entry& entry : sortedEntries()) {
        entry.registration(shell);
    }
}

QStringList Subsystems::names() {
    QStringList names;
    for (const Entry& entry : sortedEntries()) {
        names.append(QString::fromLatin1(entry.name));
    }
    return names;
}

}  // namespace tarvo
