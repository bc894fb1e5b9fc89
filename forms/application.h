#pragma once

#include <QApplication>

namespace forms {

// The program's application object. It leaves the end of the program to the Runtime, maps the
// windows' font faces once, and hands an error that a handler raises to the error report.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace forms
