#include "ui/program_start.h"

#include "ui/app_identity.h"
#include "ui/main_window.h"
#include "ui/project_reading.h"
#include "ui/qt_translations.h"
#include "ui/texts.h"

#include <QApplication>

namespace kontaro::ui {

int RunProgram(int argc, char* argv[], const std::function<void(MainWindow&)>& made)
{
    // The file is parsed on the second core while the application and the window's
    // widgets are made.
    std::unique_ptr<ProjectReading> reading = StartReadingArgument(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(texts::AppTitle());
    QApplication::setDesktopFileName(DesktopFileName());
    InstallQtTranslations(app);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    MainWindow window(arguments, std::move(reading));
    // Reading the icon's files (and the image plugins) need not delay the first
    // frame; the desktop takes the icon a moment later.
    QObject::connect(&window, &MainWindow::Built, &app, [] { QApplication::setWindowIcon(AppIcon()); });
    if (made)
        made(window);
    window.show();
    return QApplication::exec();
}

} // namespace kontaro::ui
