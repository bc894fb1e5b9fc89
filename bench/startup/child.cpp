// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "child.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> environmentWith(const std::vector<Child::Setting>& settings)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : settings) {
        if (value.empty())
            variables.erase(name);
        else
            variables[name] = value;
    }
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables)
        environment.push_back(name + '=' + value);
    return environment;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

[[noreturn]] void fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

Child::Child(const std::vector<std::string>& command, const std::vector<Setting>& settings,
             bool countInstructions)
{
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = environmentWith(settings);
    // Built before the fork: the child only waits at the gate and execs.
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);

    int gate[2];
    int output[2];
    if (pipe2(gate, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        fail("pipe");
    pid_ = fork();
    if (pid_ < 0)
        fail("fork");
    if (pid_ == 0) {
        // Without the gate's other end here, the gate closes when the bench goes.
        close(gate[1]);
        close(output[0]);
        dup2(output[1], STDOUT_FILENO);
        char go = 0;
        if (read(gate[0], &go, 1) != 1)
            _exit(127); // the bench went away
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(gate[0]);
    close(output[1]);
    gate_ = gate[1];
    output_ = output[0];
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        const int error = errno;
        close(gate_);
        close(output_);
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        errno = error;
        fail("pidfd_open");
    }
    if (countInstructions)
        counter_.emplace(pid_);
}

Child::~Child()
{
    if (!reaped_) {
        kill();
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (gate_ >= 0)
        close(gate_);
    close(output_);
    close(pidfd_);
}

Clock::time_point Child::release()
{
    const auto start = Clock::now();
    if (write(gate_, "g", 1) != 1)
        fail("release");
    close(gate_);
    gate_ = -1;
    return start;
}

void Child::kill()
{
    if (!reaped_)
        ::kill(pid_, SIGKILL);
}

Child::Ended Child::wait()
{
    Ended ended;
    if (gate_ >= 0) { // never released: let it go, straight to its end
        close(gate_);
        gate_ = -1;
    }
    while (wait4(pid_, &ended.status, 0, &ended.usage) < 0) {
        if (errno != EINTR)
            fail("wait4");
    }
    reaped_ = true;
    if (counter_)
        ended.instructions = counter_->read();
    return ended;
}
