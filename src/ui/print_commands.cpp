#include "ui/print_commands.h"

#include "controls/column_grid.h"
#include "controls/grid_print_settings_dialog.h"
#include "controls/page_output.h"
#include "controls/qt_format_text.h"
#include "grid/print_settings.h"
#include "ui/day_view.h"
#include "ui/modal_runner.h"
#include "ui/summary_page.h"
#include "ui/texts.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace kontaro::ui {

QString DayPrintSettingsFile()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable())
        return QDir(programFolder).filePath(texts::DayPrintSettingsName());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(texts::DayPrintSettingsName());
}

void PrintOrOfferPdf(QWidget& owner, const QString& page,
                     const std::function<bool(const QString& jobTitle, QString* error)>& print,
                     const std::function<void()>& saveAsPdf)
{
    if (!controls::HasPrinterQueue()) {
        if (Prompts().ConfirmYesNo(&owner, texts::NoPrinterOfferPdf()) == Answer::Yes)
            saveAsPdf();
        return;
    }
    QString error;
    if (!print(controls::FormatText(texts::PrintJobTitle(), {page}), &error))
        Prompts().Warning(&owner, error);
}

PrintCommands::PrintCommands(QWidget& window, DayView& day, SummaryPage& sum, SummaryPage& group)
    : QObject(&window),
      window_(window),
      pages_{{
          {"DayPrint", texts::PageDayView(), &day.gDayView(), true},
          {"SumPrint", texts::PageSumView(), &sum.Grid(), false},
          {"GroupPrint", texts::PageGroupView(), &group.Grid(), false},
      }}
{
    // The day is shrunk to the page width; the summaries keep the plain settings.
    day.gDayView().PrintSettings() = grid::DayViewPrintSettings();

    const struct {
        QPushButton& print;
        QPushButton& settings;
    } buttons[] = {
        {day.PrintButton(), day.PrintSettingsButton()},
        {sum.PrintButton(), sum.PrintSettingsButton()},
        {group.PrintButton(), group.PrintSettingsButton()},
    };
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page* page = &pages_[i];
        connect(&buttons[i].print, &QPushButton::clicked, this, [this, page] { Print(*page); });
        connect(&buttons[i].settings, &QPushButton::clicked, this, [this, page] { ShowSettings(*page); });
    }
}

void PrintCommands::MakeDialogs()
{
    for (Page& page : pages_)
        Dialog(page);
}

controls::GridPrintSettingsDialog& PrintCommands::Dialog(Page& page)
{
    if (page.dialog)
        return *page.dialog;
    auto* dialog = new controls::GridPrintSettingsDialog(&window_);
    dialog->setObjectName(QLatin1StringView(page.name));
    dialog->setWindowTitle(controls::FormatText(texts::PrintSettingsTitle(), {page.title}));
    dialog->SetGrid(page.grid);
    if (page.hasIniFile)
        dialog->SetIniFile(DayPrintSettingsFile());
    dialog->SetModalRun([](QDialog& shown) { return RunModal(shown); });
    dialog->SetWarning([](QWidget* owner, const QString& text) { Prompts().Warning(owner, text); });
    dialog->SetFileQuestion([](QWidget* owner, bool save, const QString& filter, QString* selectedFilter) {
        FileDialogOptions options;
        options.filter = filter;
        options.askOverwrite = save;
        options.selectedFilter = selectedFilter;
        const std::optional<QString> chosen =
            save ? Prompts().SaveFileName(owner, options) : Prompts().OpenFileName(owner, options);
        return chosen.value_or(QString());
    });
    page.dialog = dialog;
    return *dialog;
}

void PrintCommands::ShowSettings(Page& page) { Dialog(page).Show(); }

void PrintCommands::Print(Page& page)
{
    controls::GridPrintSettingsDialog& dialog = Dialog(page);
    if (!dialog.Show())
        return;
    PrintOrOfferPdf(
        window_, page.title,
        [&dialog](const QString& jobTitle, QString* error) { return dialog.Grid()->Print(jobTitle, error); },
        [&dialog] { dialog.SaveAsPdf(); });
}

PrintCommands& InstallPrintCommands(QWidget& window, DayView& day, SummaryPage& sum, SummaryPage& group)
{
    return *new PrintCommands(window, day, sum, group);
}

} // namespace kontaro::ui
