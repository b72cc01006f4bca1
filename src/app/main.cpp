#include "platform/LinuxPlatform.h"
#include "ui/shell/Tmainform.h"

#include <QApplication>
#include <QCommandLineParser>

#include <unistd.h>

int main(int argc, char* argv[]) {
    // The browser engine refuses to start its sandbox for root and would end the program.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The information box's web view shares the application's GL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dererez"));
    QApplication::setApplicationVersion(QStringLiteral(DEREREZ_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Dererez"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dererez"));
    QApplication::setDesktopFileName(QStringLiteral("dererez"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Dererez - editor til hjemmesider og scripts"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption workspace(QStringLiteral("workspace"),
                                 QStringLiteral("Arbejdsmappen (standard ~/Dererez)."),
                                 QStringLiteral("MAPPE"));
    parser.addOption(workspace);
    parser.addPositionalArgument(QStringLiteral("filer"), QStringLiteral("Filer der åbnes."),
                                 QStringLiteral("[filer...]"));
    parser.process(app);

    LinuxPlatform platform;
    Tmainform::StartOptions start;
    start.workspaceRoot = parser.value(workspace);
    start.arguments = parser.positionalArguments();
    Tmainform w(platform, nullptr, start);
    w.show();
    return app.exec();
}
