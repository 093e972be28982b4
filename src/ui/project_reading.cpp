#include "ui/project_reading.h"

#include <QFileInfo>

#include <utility>

namespace kontaro::ui {

ProjectReading::ProjectReading(QString path) : path_(std::move(path))
{
    // The thread reads into a project of its own, which nothing else sees until taken.
    read_ = std::async(std::launch::async, [file = path_.toStdString()] {
        auto read = std::make_unique<Read>();
        read->result = model::LoadProjectFile(file, read->project);
        return read;
    });
}

ProjectReading::~ProjectReading()
{
    if (read_.valid())
        read_.wait();
}

model::LoadResult ProjectReading::TakeInto(model::Project& project)
{
    const std::unique_ptr<Read> read = read_.get();
    const std::uint64_t changes = project.Changes;
    project = std::move(read->project);
    project.Changes = changes;
    return std::move(read->result);
}

std::unique_ptr<ProjectReading> StartReadingArgument(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1Char('-')))
            return std::make_unique<ProjectReading>(QFileInfo(argument).absoluteFilePath());
    }
    return nullptr;
}

} // namespace kontaro::ui
