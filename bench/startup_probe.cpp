// startup_probe kontaro FILE | startup_probe bare WIDTH HEIGHT: starts a window and
// ends as soon as its first frame is on the display, printing the window's size and
// the time the frame appeared. "kontaro" is the program's own start
// (ui::RunProgram with FILE, ready when the day grid has painted); "bare" is an
// empty QMainWindow of the given size, the baseline of bench/startup.
//
// The appearance is timed from the process's launch when the environment gives it
// as STARTUP_LAUNCH_NS (CLOCK_MONOTONIC nanoseconds, which steady_clock reads on
// Linux), else from the probe's main.
#include "ui/main_window.h"
#include "ui/program_start.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::chrono::steady_clock::time_point Start()
{
    if (const char* launch = std::getenv("STARTUP_LAUNCH_NS"))
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::strtoll(launch, nullptr, 10)));
    return std::chrono::steady_clock::now();
}

// Milliseconds since the start, for the phases printed on standard error.
double Elapsed()
{
    static const auto start = Start();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Ends the application once `watched` has painted and the frame was handed on.
class QuitAfterPaint : public QObject {
public:
    QuitAfterPaint(QWidget& window, QWidget& watched) : QObject(&window), window_(window)
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::fprintf(stderr, "painted %.1f ms\n", Elapsed());
            // Handled once the paint's sync has flushed the frame to the display, and
            // before any other event posted meanwhile (such as the window's own work
            // after its first frame).
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

    void customEvent(QEvent*) override
    {
        std::printf("%dx%d %.3f\n", window_.width(), window_.height(), Elapsed());
        std::fflush(stdout);
        // quit() would close the window, which asks about saving.
        QApplication::exit(0);
    }

private:
    QWidget& window_;
    bool done_ = false;
};

int Usage()
{
    std::fprintf(stderr, "usage: startup_probe kontaro FILE | startup_probe bare WIDTH HEIGHT\n");
    return 2;
}

int Bare(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "application %.1f ms\n", Elapsed());
    QMainWindow window;
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    window.resize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    new QuitAfterPaint(window, *content);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!(mode == QLatin1String("kontaro") && argc == 3) && !(mode == QLatin1String("bare") && argc == 4))
        return Usage();
    Elapsed();
    if (mode == QLatin1String("bare"))
        return Bare(argc, argv);
    // The program sees "kontaro FILE" as its command line.
    return kontaro::ui::RunProgram(argc - 1, argv + 1, [](kontaro::ui::MainWindow& window) {
        std::fprintf(stderr, "window made %.1f ms\n", Elapsed());
        auto* grid = window.findChild<QAbstractScrollArea*>(QStringLiteral("gDayView"));
        if (!grid) {
            std::fprintf(stderr, "no day grid\n");
            std::exit(1);
        }
        new QuitAfterPaint(window, *grid->viewport());
    });
}
