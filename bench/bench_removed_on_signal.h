// Temporary folders a benchmark removes when it is stopped by a signal (Ctrl-C, TERM), where no
// destructor runs: their paths are kept ready, and the handler has `rm -rf` remove them before the
// program ends of the signal as it would have. scripts/bench removes its whole folder itself; this
// serves a benchmark run on its own.

#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>

namespace tarvo::bench {

namespace removed_on_signal {

inline constexpr std::size_t kFolders = 8;
inline constexpr std::size_t kPathBytes = 4096;

struct Folders {
    std::array<std::array<char, kPathBytes>, kFolders> paths{};
    volatile std::sig_atomic_t count = 0;
};

inline Folders& folders() {
    static Folders kept;
    return kept;
}

// Only async-signal-safe calls: fork, execv, waitpid, signal, raise.
inline void removeAndEnd(int signalNumber) {
    Folders& kept = folders();
    for (std::sig_atomic_t index = 0; index < kept.count; ++index) {
        const pid_t child = fork();
        if (child == 0) {
            char rm[] = "/bin/rm";
            char flags[] = "-rf";
            char* const arguments[] = {rm, flags, kept.paths[index].data(), nullptr};
            execv(rm, arguments);
            _exit(127);
        }
        if (child > 0) {
            int status = 0;
            waitpid(child, &status, 0);
        }
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

}  // namespace removed_on_signal

// Removes the folder at `path` if a signal ends the program; a path kept already is kept once, and
// a path too long to keep, or more folders than are kept, stay as they are.
inline void removeOnSignal(const QString& path) {
    removed_on_signal::Folders& kept = removed_on_signal::folders();
    const QByteArray encoded = QFile::encodeName(path);
    const std::sig_atomic_t count = kept.count;
    if (path.isEmpty() || count >= static_cast<std::sig_atomic_t>(kept.paths.size()) ||
        static_cast<std::size_t>(encoded.size()) >= removed_on_signal::kPathBytes) {
        return;
    }
    for (std::sig_atomic_t index = 0; index < count; ++index) {
        if (std::strcmp(kept.paths[index].data(), encoded.constData()) == 0) {
            return;
        }
    }
    std::memcpy(kept.paths[count].data(), encoded.constData(),
                static_cast<std::size_t>(encoded.size()) + 1);
    kept.count = count + 1;
    if (count == 0) {
        std::signal(SIGINT, &removed_on_signal::removeAndEnd);
        std::signal(SIGTERM, &removed_on_signal::removeAndEnd);
    }
}

}  // namespace tarvo::bench
