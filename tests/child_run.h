// A piece of a test run in a child process (a file-size limit, another user, a process's end): its exit status and what it wrote on stderr.
#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

struct ChildRun {
    pid_t pid = -1;
    int status = -1;  // the child's exit status; -1 when it did not exit by itself
    std::string err;  // what it wrote on stderr
};

// Runs body() in a child, which ends with the int it returns.
template <class Body>
ChildRun runInChild(Body body) {
    ChildRun run;
    int ends[2];
    if (pipe(ends) != 0) return run;
    run.pid = fork();
    if (run.pid == 0) {
        close(ends[0]);
        dup2(ends[1], 2);
        _exit(body());
    }
    close(ends[1]);
    char buf[512];
    ssize_t n;
    while (run.pid > 0 && (n = read(ends[0], buf, sizeof buf)) > 0) run.err.append(buf, static_cast<size_t>(n));
    close(ends[0]);
    int waited = 0;
    if (run.pid > 0 && waitpid(run.pid, &waited, 0) == run.pid && WIFEXITED(waited)) run.status = WEXITSTATUS(waited);
    return run;
}
