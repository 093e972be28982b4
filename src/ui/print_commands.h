#pragma once
// The print commands of the day view and the two summary pages: "Drucken..."
// shows the page's print settings dialog and prints the page's grid on the default
// printer queue after OK; "Drucker Einstellungen..." shows the same dialog and
// prints nothing. Each grid has its own dialog (DayPrint, SumPrint, GroupPrint)
// and its own settings; Cancel gives the grid back the settings it had.
//
// The dialogs are made when first needed, or by MakeDialogs once the window has
// shown its first frame (they are not on screen at the start). They run modally
// through RunModal, warn through Prompts() and ask for files through Prompts()'
// file dialogs. Without a printer queue "Drucken..."
// says so and offers to save the pages as PDF; a refused job is shown with the
// printing system's message. The day view's settings file is DayPrintSettingsFile();
// the summary dialogs ask for theirs.
#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace kontaro::controls {
class ColumnGrid;
class GridPrintSettingsDialog;
} // namespace kontaro::controls

namespace kontaro::ui {

class DayView;
class SummaryPage;

// "Print.set" in the program's folder when that folder is writable, else in the
// user's configuration folder (QStandardPaths::AppConfigLocation): an installed
// program's folder is not writable.
QString DayPrintSettingsFile();

// Prints a page's printout as one job named after `page` through `print` (given
// the job's title and the place for the error); without a printer queue asks
// whether to save the pages as PDF instead and then calls `saveAsPdf`. A refused
// job is warned about with the printing system's message.
void PrintOrOfferPdf(QWidget& owner, const QString& page,
                     const std::function<bool(const QString& jobTitle, QString* error)>& print,
                     const std::function<void()>& saveAsPdf);

class PrintCommands final : public QObject {
    Q_OBJECT
public:
    // Binds the six buttons of the pages to their dialogs and gives the day grid
    // its own initial settings. `window` owns the commands and the dialogs.
    PrintCommands(QWidget& window, DayView& day, SummaryPage& sum, SummaryPage& group);

    // The dialogs not made yet.
    void MakeDialogs();

private:
    // One page's grid and its dialog.
    struct Page {
        const char* name;
        QString title;
        controls::ColumnGrid* grid;
        bool hasIniFile;
        controls::GridPrintSettingsDialog* dialog = nullptr;
    };

    controls::GridPrintSettingsDialog& Dialog(Page& page);
    // "Drucken...": the dialog, then after OK the printout named after the page.
    void Print(Page& page);
    // "Drucker Einstellungen...": the dialog alone.
    void ShowSettings(Page& page);

    QWidget& window_;
    std::array<Page, 3> pages_;
};

// Creates the window's print commands, owned by the window.
PrintCommands& InstallPrintCommands(QWidget& window, DayView& day, SummaryPage& sum, SummaryPage& group);

} // namespace kontaro::ui
