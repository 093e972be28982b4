// Loading and saving the large project, against baselines on the same bytes:
// expat's parse (with no-op handlers), reading the file's bytes, counting its tags
// in one plain pass and a memory copy.
#include "bench/project_generator.h"
#include "model/project_file.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <expat.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kontaro::bench {
namespace {

// The saved bytes of the large project of `years` years, made once per size.
const std::string& SavedProject(int years)
{
    static std::map<int, std::string> cache;
    auto& bytes = cache[years];
    if (bytes.empty()) {
        model::Project project;
        MakeLargeProject(project, years);
        model::StringSink sink;
        model::WriteProject(sink, project);
        bytes = sink.Bytes();
    }
    return bytes;
}

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".kdt"))
        .string();
}

void SetBytes(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadFromMemory(benchmark::State& state)
{
    const std::string& bytes = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model::Project project;
        const model::LoadResult result = model::LoadProjectText(bytes, project);
        if (result.status != model::LoadStatus::Ok || !result.report.Empty())
            throw std::runtime_error("the large project did not load cleanly");
        benchmark::DoNotOptimize(project.Days.Count());
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_LoadFromMemory)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_LoadFile(benchmark::State& state)
{
    const std::string& bytes = SavedProject(10);
    const std::string path = TempPath("kontaro-bench-load");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    for (auto _ : state) {
        model::Project project;
        benchmark::DoNotOptimize(model::LoadProjectFile(path, project).status);
    }
    std::filesystem::remove(path);
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

// Minor page faults of the waited-for child processes so far.
long ChildFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_minflt;
}

// Runs `work` in a child process per iteration: memory the work takes is fresh
// there, as in the program started to open a project. Counts the child's faults.
template <class Work>
void InNewProcess(benchmark::State& state, Work work)
{
    const long faults = ChildFaults();
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(work() ? 0 : 1);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the child process failed");
    }
    state.counters["faults"] = static_cast<double>(ChildFaults() - faults) / static_cast<double>(state.iterations());
}

// The load as the program does it at start: the file into a new process.
void BM_LoadFileInNewProcess(benchmark::State& state)
{
    const std::string& bytes = SavedProject(10);
    const std::string path = TempPath("kontaro-bench-fresh");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    InNewProcess(state, [&] {
        model::Project project;
        return model::LoadProjectFile(path, project).status == model::LoadStatus::Ok;
    });
    std::filesystem::remove(path);
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_LoadFileInNewProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its baseline: the new process alone.
void BM_NewProcess(benchmark::State& state)
{
    InNewProcess(state, [] { return true; });
}
BENCHMARK(BM_NewProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExpatParse(benchmark::State& state)
{
    const std::string& bytes = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Expat has no windows-1252 decoder; Latin-1 decodes these bytes just as fast.
        XML_Parser parser = XML_ParserCreate("ISO-8859-1");
        XML_SetElementHandler(
            parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
        if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK)
            throw std::runtime_error(XML_ErrorString(XML_GetErrorCode(parser)));
        XML_ParserFree(parser);
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_ExpatParse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SaveToMemory(benchmark::State& state)
{
    model::Project project;
    MakeLargeProject(project, 10);
    size_t size = 0;
    for (auto _ : state) {
        model::StringSink sink;
        model::WriteProject(sink, project);
        size = sink.Bytes().size();
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
    SetBytes(state, size);
}
BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond);

// The whole save: backup copy, temporary file, fsync and rename.
void BM_SaveFile(benchmark::State& state)
{
    model::Project project;
    MakeLargeProject(project, 10);
    const std::string path = TempPath("kontaro-bench-save");
    for (auto _ : state) {
        if (!model::SaveProjectFile(path, project).ok)
            throw std::runtime_error("saving failed");
    }
    std::filesystem::remove(path);
    std::filesystem::remove(model::BackupFileName(path));
    SetBytes(state, SavedProject(10).size());
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& state)
{
    const std::string& bytes = SavedProject(10);
    const std::string path = TempPath("kontaro-bench-read");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string read(bytes.size(), '\0');
        in.read(read.data(), static_cast<std::streamsize>(read.size()));
        benchmark::DoNotOptimize(read.data());
    }
    std::filesystem::remove(path);
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

void BM_CountTags(benchmark::State& state)
{
    const std::string& bytes = SavedProject(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '<'));
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_CountTags)->Unit(benchmark::kMillisecond);

void BM_MemoryCopy(benchmark::State& state)
{
    const std::string& bytes = SavedProject(10);
    std::string copy(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_MemoryCopy)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kontaro::bench

BENCHMARK_MAIN();
