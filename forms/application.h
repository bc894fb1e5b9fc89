// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

namespace forms {

// The program's application object. It leaves the end of the program to the Runtime, maps the
// windows' font faces once and has Qt's own strings and the text boxes' in Russian.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    static Application* instance();
};

} // namespace forms
