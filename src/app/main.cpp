#include "core/shell/TextFile.h"
#include "platform/Allocator.h"
#include "platform/LinuxDesktopPlatform.h"
#include "ui/shell/Tmainform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <unistd.h>

namespace {
void describe(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("Dererez"));
    app.setApplicationVersion(QStringLiteral(DEREREZ_VERSION));
    app.setOrganizationName(QStringLiteral("Dererez"));
}
} // namespace

int main(int argc, char* argv[]) {
    Allocator::keepDocumentBuffers();
    Tmainform::StartOptions start;
    {
        // The command line is read before any window exists, so --help and --version work
        // without a display.
        QCoreApplication core(argc, argv);
        describe(core);
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral("Dererez - editor til hjemmesider og scripts"));
        parser.addHelpOption();
        parser.addVersionOption();
        QCommandLineOption workspace(
            QStringLiteral("workspace"),
            QStringLiteral("Arbejdsmappen (standard ~/Dererez, eller DEREREZ_ROOT)."),
            QStringLiteral("MAPPE"));
        parser.addOption(workspace);
        parser.addPositionalArgument(QStringLiteral("filer"), QStringLiteral("Filer der åbnes."),
                                     QStringLiteral("[filer...]"));
        parser.process(core);
        start.workspaceRoot = parser.value(workspace);
        start.arguments = parser.positionalArguments();
    }

    // The browser engine refuses to start its sandbox for root and would end the program.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The information box's web view shares the application's GL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    describe(app);
    QApplication::setApplicationDisplayName(QStringLiteral("Dererez"));
    QApplication::setDesktopFileName(QStringLiteral("dererez"));
    // Qt's own dialogs and buttons (file dialogs, Yes/No, context menus) in Danish, as the rest.
    QTranslator qtDanish;
    if (qtDanish.load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDanish);
    // Files whose in-place save was cut off by a crash get their old contents back.
    TextFile::restoreInterruptedWrites();

    LinuxDesktopPlatform platform;
    Tmainform w(platform, nullptr, start);
    w.show();
    return app.exec();
}
