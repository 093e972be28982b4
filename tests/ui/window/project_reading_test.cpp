// The command line's project file read on a worker thread before the window exists:
// the window that takes the read ends in the state its own Load reaches, warnings
// included, and a read of another file than the window's is not taken.
#include "controls/column_grid.h"
#include "grid/grid_setups.h"
#include "grid/plain_grid.h"
#include "ui/day_view.h"
#include "ui/project_reading.h"
#include "ui/recent_files.h"
#include "ui/user_settings.h"
#include "ui/window/window_fixture.h"

#include <QFileInfo>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

namespace kontaro::test {
namespace {

using namespace columns::day;

class ProjectReadingTest : public WindowTest {
protected:
    // What a user sees of the window right after the start.
    struct Outcome {
        QStringList warnings;
        QString fileName;
        QString title;
        bool open = false;
        int groups = 0;
        int days = 0;
        model::DayNumber day = 0;
        std::vector<std::string> rows; // product cells, footer included
        QStringList recent;

        auto Tied() const { return std::tie(warnings, fileName, title, open, groups, days, day, rows, recent); }
        bool operator==(const Outcome& other) const { return Tied() == other.Tied(); }
    };

    Outcome StartAndLook(const QString& path, std::unique_ptr<ui::ProjectReading> reading)
    {
        ui::UserSettings()->clear();
        prompts.warnings.clear();
        Start({path}, std::move(reading));
        Outcome seen{prompts.warnings,        Main().FileName(),     Main().windowTitle(), Main().ProjectOpen(),
                     Main().Groups().Count(), Main().Days().Count(), DayPage().CurrentDay, {},
                     ui::RecentFiles()};
        const grid::PlainGrid& grid = DayPage().Grid();
        for (int row = 1; row <= grid.FooterRow(); ++row)
            seen.rows.push_back(grid.Cell(Produkt, row) + "|" + grid.Cell(Name, row));
        return seen;
    }

    QString WriteFile(const char* name, const std::string& content)
    {
        const std::string path = temp.File(name);
        std::ofstream(path, std::ios::binary) << content;
        return QString::fromStdString(path);
    }
};

TEST_F(ProjectReadingTest, ReadProjectGivesTheWindowItsOwnLoadsStateAndWarnings)
{
    model::Project project;
    FillCatalogue(project.Groups, project.Products);
    AddDay(project.Days, kToday - 10, {{1, 3.0}});
    AddDay(project.Days, kToday - 2, {{2, 4.0}, {3, 12.5}});
    const QString good = WriteProject(project, "laden.kdt");
    // Product 2's second price loses its date: a load that warns of a dropped element.
    project.Products.Item(1).Verkauf.AddValue(5, 3.0);
    const std::string defect = WriteProject(project, "defekt.kdt").toStdString();
    std::ifstream in(defect, std::ios::binary);
    std::string content(std::istreambuf_iterator<char>(in), {});
    in.close();
    content.replace(content.find("<d>5</d>"), 8, "<d>x</d>");
    std::filesystem::create_directory(temp.File("ordner.kdt"));

    const struct {
        const char* name;
        QString path;
        int warnings;
        int days;
    } cases[] = {
        {"a project", good, 0, 2},
        {"dropped elements", WriteFile("defekt.kdt", content), 1, 2},
        {"no groups", WriteFile("ohne.kdt", "<?xml version=\"1.0\" ?>\r\n<kontaro>\r\n</kontaro>\r\n"), 1, 0},
        {"missing", QString::fromStdString(temp.File("fehlt.kdt")), 1, 0},
        {"a folder", QString::fromStdString(temp.File("ordner.kdt")), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome own = StartAndLook(c.path, nullptr);
        EXPECT_EQ(own.warnings.size(), c.warnings);
        EXPECT_EQ(own.days, c.days);
        const Outcome taken = StartAndLook(c.path, std::make_unique<ui::ProjectReading>(c.path));
        EXPECT_EQ(taken.warnings, own.warnings);
        EXPECT_EQ(taken.rows, own.rows);
        EXPECT_TRUE(taken == own);
    }
}

TEST_F(ProjectReadingTest, ReadOfAnotherFileIsNotTaken)
{
    model::Project project;
    FillCatalogue(project.Groups, project.Products);
    AddDay(project.Days, kToday - 2, {{2, 4.0}});
    const QString wanted = WriteProject(project, "gewollt.kdt");
    AddDay(project.Days, kToday - 1, {{1, 1.0}});
    const QString other = WriteProject(project, "anderes.kdt");

    Start({wanted}, std::make_unique<ui::ProjectReading>(other));
    EXPECT_EQ(Main().FileName(), wanted);
    EXPECT_EQ(Main().Days().Count(), 1);
    EXPECT_EQ(DayPage().CurrentDay, kToday - 2);
}

TEST_F(ProjectReadingTest, ReadingStartsForTheFirstArgumentThatIsNoOption)
{
    const std::string file = temp.File("laden.kdt");
    const struct {
        std::vector<const char*> argv;
        QString path; // empty: no reading
    } cases[] = {
        {{"kontaro"}, {}},
        {{"kontaro", "--reverse"}, {}},
        {{"kontaro", file.c_str()}, QString::fromStdString(file)},
        {{"kontaro", "-reverse", file.c_str(), "zweites"}, QString::fromStdString(file)},
        {{"kontaro", "laden.kdt"}, QFileInfo(QStringLiteral("laden.kdt")).absoluteFilePath()},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<ui::ProjectReading> reading = ui::StartReadingArgument(int(c.argv.size()), c.argv.data());
        EXPECT_EQ(reading ? reading->Path() : QString(), c.path);
    }
}

} // namespace
} // namespace kontaro::test
