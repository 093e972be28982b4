#include "model/project_file.h"

#include "model/globals.h"
#include "model/model_texts.h"
#include "model/project_xml.h"
#include "model/xml_stream.h"
#include "numbers/format_text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kontaro::model {

namespace fs = std::filesystem;

void Project::Clear()
{
    Days.Clear();
    Products.Clear();
    Groups.Clear();
    TillArticles.Clear();
}

bool LoadReport::Empty() const
{
    return droppedGroups == 0 && droppedProducts == 0 && droppedItems == 0 && droppedDays == 0 && droppedEntries == 0 &&
           droppedTillArticles == 0 && !productsEndedEarly;
}

namespace {

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The bytes of a regular file: mapped where the system allows, read otherwise. A
// mapping shares the pages the system already caches for the file, where a buffer
// costs a fresh page per 4 KiB: for a large project the better part of loading.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes()
    {
        if (mapped_ != nullptr)
            ::munmap(mapped_, size_);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    bool Open(const std::string& path)
    {
        FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.Get() < 0)
            return false;
        struct stat info {};
        if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        return Map(file.Get(), static_cast<size_t>(info.st_size)) ||
               Read(file.Get(), static_cast<size_t>(info.st_size));
    }

    std::string_view Bytes() const
    {
        return mapped_ != nullptr ? std::string_view(static_cast<const char*>(mapped_), size_) : read_;
    }

private:
    // Only a mapping whose every page is in memory is kept: a page the system could
    // not read would otherwise stop the program at its first use, where a read
    // reports the error. (A file cut short by another program during the load would
    // do the same; this program's own saves replace a file by renaming, never in place.)
    bool Map(int fd, size_t size)
    {
        if (size == 0)
            return false;
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED)
            return false;
        const size_t pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> resident((size + pageSize - 1) / pageSize);
        const bool inMemory =
            ::mincore(mapped, size, resident.data()) == 0 &&
            std::all_of(resident.begin(), resident.end(), [](unsigned char page) { return page & 1; });
        if (!inMemory) {
            ::munmap(mapped, size);
            return false;
        }
        mapped_ = mapped;
        size_ = size;
        return true;
    }

    // Straight into a buffer of the file's size, one byte more for the read that
    // finds the end; a file grown since the fstat is read on.
    bool Read(int fd, size_t size)
    {
        read_.assign(size + 1, '\0');
        size_t filled = 0;
        for (;;) {
            if (filled == read_.size())
                read_.resize(filled + (1 << 16));
            const ssize_t got = ::read(fd, read_.data() + filled, read_.size() - filled);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (got == 0) {
                read_.resize(filled);
                return true;
            }
            filled += static_cast<size_t>(got);
        }
    }

    void* mapped_ = nullptr;
    size_t size_ = 0;
    std::string read_;
};

// A new, empty file next to `target`, with a name nothing else uses.
int CreateTemporaryBeside(const std::string& target, std::string& tempPath)
{
    static std::atomic<unsigned> counter{0};
    const fs::path where(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += where.filename().string();
        name += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        tempPath = (where.parent_path() / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void SyncFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace

LoadResult LoadProjectText(std::string_view bytes, Project& project)
{
    project.Clear();
    LoadResult result;
    ReadXml(bytes, project.Groups, &result.report);
    if (project.Groups.Count() == 0) {
        result.status = LoadStatus::NoGroups;
        result.message = std::string(texts::kNoGroups);
        result.report = {};
        return result;
    }
    ReadXml(bytes, project.Products, &result.report);
    if (project.Products.Count() > 0) {
        ReadXml(bytes, project.Days, &result.report);
    } else {
        std::string_view section;
        size_t next = 0;
        int unread = 0;
        if (txmlStream::FindElement(bytes, "days", 0, section, next)) {
            std::string_view day;
            for (size_t pos = 0; txmlStream::FindElement(section, "day", pos, day, next); pos = next)
                ++unread;
        }
        if (unread > 0) {
            result.report.droppedDays += unread;
            result.report.details.push_back(numbers::FormatText(texts::kDaysNotRead, {std::to_string(unread)}));
        }
    }
    ReadXml(bytes, project.TillArticles, &result.report);
    return result;
}

LoadResult LoadProjectFile(const std::string& path, Project& project)
{
    project.Clear();
    FileBytes bytes;
    if (!bytes.Open(path)) {
        LoadResult result;
        result.status = LoadStatus::CannotRead;
        result.message = numbers::FormatText(texts::kLoadFailed, {path});
        return result;
    }
    return LoadProjectText(bytes.Bytes(), project);
}

bool WriteProject(OutputSink& sink, const Project& project)
{
    txmlStream stream(&sink);
    WriteProjectXml(stream, project);
    return stream.Finish();
}

std::string BackupFileName(const std::string& path) { return RemoveFileExt(path) + ".bak"; }

SaveResult SaveProjectFile(const std::string& path, const Project& project)
{
    return SaveProjectFile(path, project, {});
}

SaveResult SaveProjectFile(const std::string& path, const Project& project, const SinkWrapper& wrap)
{
    const SaveResult failed{false, numbers::FormatText(texts::kSaveFailed, {path})};
    std::error_code error;

    // A link keeps pointing at the saved file: the file it names is replaced.
    std::string target = path;
    if (fs::is_symlink(path, error)) {
        const fs::path resolved = fs::canonical(path, error);
        if (!error)
            target = resolved.string();
    }
    struct stat previous {};
    const bool exists = ::stat(target.c_str(), &previous) == 0;
    // A folder, or a file the user may not write, is not replaced by the rename.
    if (exists && (!S_ISREG(previous.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return failed;

    if (exists) {
        // Saving to a ".bak" name would copy the file onto itself; that backup is skipped.
        const std::string backup = BackupFileName(path);
        if (backup != path && !fs::equivalent(path, backup, error))
            fs::copy_file(target, backup, fs::copy_options::overwrite_existing, error);
    }

    std::string tempPath;
    FileDescriptor file(CreateTemporaryBeside(target, tempPath));
    if (file.Get() < 0)
        return failed;
    if (exists)
        ::fchmod(file.Get(), previous.st_mode & 07777);

    FileDescriptorSink fileSink(file.Get());
    std::unique_ptr<OutputSink> wrapped = wrap ? wrap(fileSink) : nullptr;
    bool ok = WriteProject(wrapped ? *wrapped : fileSink, project);
    ok = file.Close() && ok;
    if (!ok || ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return failed;
    }
    SyncFolderOf(target);
    return {};
}

} // namespace kontaro::model
