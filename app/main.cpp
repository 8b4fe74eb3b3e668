// The process entry: answers --version and --help without a display, hands the command line's
// production files to a Tarvo already running for this user (running_instance.h), or else hands
// control to the application's controller and the Qt event loop. Installed, the application reads
// its own copies of the bundled fonts from its data folder (share/tarvo beside bin/).

#include "app/service_client/service_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/desktop_file_icon.h"
#include "app/shell/running_instance.h"
#include "app/shell/termination_signals.h"
#include "brannock/views/image_thumbnail.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/image_scaler.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/online/application_version.h"
#include "kestrin/platform/install_layout.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr char kHelpText[] =
    "Usage: tarvo [PRODUCTION.tarvo ...]\n"
    "Plans and runs the shooting of a film. Opens the production files given, in the Tarvo\n"
    "already running when there is one.\n"
    "\n"
    "  --service URL  Uses the Tarvo System server at URL from now on (\"local\": the built-in\n"
    "                 one).\n"
    "  -h, --help     Shows this help.\n"
    "  -v, --version  Shows the version.\n";

// The exit code of a command line that asks for the version or the help, which are answered
// before any display is opened; nothing for any other.
std::optional<int> answerInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--") {
            break;
        }
        if (argument == "--version" || argument == "-v") {
            std::printf("Tarvo %s\n", tarvo::kApplicationVersion);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(kHelpText, stdout);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> code = answerInformationOption(argc, argv)) {
        return *code;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    QApplication::setApplicationVersion(QString::fromLatin1(kestrin::kTarvoVersion));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(tarvo::kApplicationIconPath)));
    // The windows belong to the desktop's entry (tarvo.desktop): its name and icon in the dock.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvo"));

    // "--service URL" chooses the Tarvo System as the log-in window does, and is kept for later
    // runs; "--service local" goes back to the built-in one.
    QStringList arguments = QApplication::arguments();
    const tarvo::ServiceArgument service = tarvo::takeServiceArgument(arguments);
    if (service.given && !service.host) {
        std::fputs(
            "tarvo: --service needs \"local\" or a server address such as "
            "https://tarvo.example.com or http://127.0.0.1:8451\n",
            stderr);
        return 2;
    }
    if (service.host) {
        kestrin::UserDefaults::standard().setString(
            QString::fromLatin1(tarvo::TRServiceHostSetting), *service.host);
    }
    tarvo::RunningInstance instance;
    const QString socket = tarvo::RunningInstance::socketPath(kestrin::dataFolder());
    if (!instance.claim(socket)) {
        switch (
            tarvo::RunningInstance::handTo(socket, tarvo::productionPathsOfArguments(arguments))) {
            case tarvo::RunningInstance::HandOff::Handed:
                return 0;
            case tarvo::RunningInstance::HandOff::Unanswered:
                std::fputs("Tarvo is busy: the files open there once it is done.\n", stderr);
                return 0;
            case tarvo::RunningInstance::HandOff::Unreachable:
                std::fputs("Tarvo runs already but can't be reached; this one runs on its own.\n",
                           stderr);
                break;
        }
    }

    const QString dataFolder = kestrin::installedFolder(QApplication::applicationDirPath(),
                                                        QStringLiteral(TARVO_BINARIES_FOLDER_NAME),
                                                        QStringLiteral(TARVO_DATA_FROM_BINARIES));
    if (!dataFolder.isEmpty()) {
        kestrin::BundledFonts::setFolder(QDir(dataFolder).filePath(QStringLiteral("fonts")));
    }
    if (kestrin::BundledFonts::load()) {
        qCInfo(lcTarvo).noquote() << "bundled fonts:"
                                  << kestrin::BundledFonts::loadedFiles().join(
                                         QStringLiteral(", "));
    }
    // Thumbnails and scaled photos are drawn by Brannock's scaler from here on.
    kestrin::setImageScaler(&brannock::thumbnailImageWithSize);
    // Files that are no image are shown by their type's icon in the desktop's theme.
    kestrin::setFileIconProvider(&tarvo::desktopFileIcon);
    // Strip faces and fitted texts are measured in the platform's general font.
    kestrin::setSystemFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Closing the last window does not end the run while a modal start-up step replaces it.
    QApplication::setQuitOnLastWindowClosed(false);
    tarvo::AppController controller;
    // Ended by the system or by Ctrl+C, the run closes its productions as a quit does.
    const std::unique_ptr<tarvo::TerminationSignals> termination =
        tarvo::endRunOnTerminationSignals(controller);
    QObject::connect(&controller, &tarvo::AppController::startupFinished, &application,
                     [] { QApplication::setQuitOnLastWindowClosed(true); });
    QObject::connect(&instance, &tarvo::RunningInstance::pathsHanded, &controller,
                     &tarvo::AppController::openFilesOfAnotherLaunch);
    controller.applicationDidFinishLaunching(arguments);
    return QApplication::exec();
}
