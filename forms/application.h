// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPointer>

#include <functional>
#include <vector>

namespace forms {

// The program's application object. It leaves the end of the program to the Runtime, maps the
// windows' font faces once, has Qt's own strings and the text boxes' in Russian, and knows when
// none of the program's code is running: every handler runs inside the delivery of some event,
// so once the outermost delivery inside an event loop has returned, no handler is on the stack.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    static Application* instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `work` once the event loop is between two events, where no handler of the program
    // is on the stack. Nothing runs once `context` is gone.
    void whenNoHandlerRuns(const QObject* context, std::function<void()> work);

    // Program code that runs outside any event (the start of a run) counts as a delivery.
    class Delivery {
    public:
        explicit Delivery(Application& application);
        ~Delivery();
        Q_DISABLE_COPY_MOVE(Delivery)

    private:
        Application& application_;
    };

private:
    void leave();

    struct Work {
        QPointer<const QObject> context;
        std::function<void()> run;
    };

    std::vector<Work> waiting_;
    int depth_ = 0;
};

} // namespace forms
