#include "bench/child_process.h"

#include "bench/samples.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace netcalc::bench {
namespace {

std::string failure_of(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? std::string()
                                        : "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended oddly";
}

} // namespace

std::filesystem::path sibling_program(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildRun run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {.failure = "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string path = program.string();
    std::vector<std::string> texts{path};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (failed) {
        close(pipe_ends[0]);
        return {.failure = "could not start " + path};
    }

    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, std::size_t(got));
    close(pipe_ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        run.failure = "lost track of it";
    else
        run.failure = failure_of(status);
    return run;
}

pid_t spawn_quietly(std::vector<std::string> command, const std::string& input)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

std::optional<double> timed_run(std::vector<std::string> command, const std::string& input)
{
    pid_t child = 0;
    int status = 0;
    const double ns = time_once([&] {
        child = spawn_quietly(std::move(command), input);
        if (child != 0)
            waitpid(child, &status, 0);
    });
    if (child == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ns;
}

void measure_pair(Figure& figure, const std::vector<std::string>& ours, const std::vector<std::string>& peer,
    int rounds, const std::string& input, bool warm_up)
{
    Samples mine;
    Samples theirs;
    if (warm_up) {
        (void)timed_run(ours, input);
        (void)timed_run(peer, input);
    }
    for (int round = 0; round < rounds; ++round) {
        if (const auto run = timed_run(ours, input))
            mine.add(*run);
        if (const auto run = timed_run(peer, input))
            theirs.add(*run);
    }
    if (mine.empty() || theirs.empty()) {
        figure.missing = "a run failed";
        return;
    }
    figure.measured = mine.median();
    figure.floor = theirs.median();
}

} // namespace netcalc::bench
