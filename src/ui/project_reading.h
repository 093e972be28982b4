#pragma once
// The project file named on the command line, read on a worker thread while the
// application and the window are made (the file's parse is the longest step of a
// start with a large project). The window takes the read project as Load would have
// read it itself: same result, same messages.
#include "model/project_file.h"

#include <QString>

#include <future>
#include <memory>

namespace kontaro::ui {

class ProjectReading {
public:
    // Starts reading the file at `path` (absolute, as the window names it).
    explicit ProjectReading(QString path);
    // Waits for a read that was not taken.
    ~ProjectReading();
    ProjectReading(const ProjectReading&) = delete;
    ProjectReading& operator=(const ProjectReading&) = delete;

    const QString& Path() const { return path_; }
    // Waits for the read, then gives its project to `project` as model::LoadProjectFile
    // fills it (its change count stays); the load's result.
    model::LoadResult TakeInto(model::Project& project);

private:
    struct Read {
        model::Project project;
        model::LoadResult result;
    };

    QString path_;
    std::future<std::unique_ptr<Read>> read_;
};

// The reading of the file the window will load from these arguments, started before
// the application exists; nothing when no argument names a file. The guess skips
// options; the window checks the path and reads itself when the guess was wrong.
std::unique_ptr<ProjectReading> StartReadingArgument(int argc, const char* const* argv);

} // namespace kontaro::ui
