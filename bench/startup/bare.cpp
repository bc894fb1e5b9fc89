// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The yardstick: a bare Qt Widgets window of the splash's size with a line of text (any
// window with text has Qt load its fonts), shown at once.
#include "endpoint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    EndPoint end(application);
    QWidget window;
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(393, 217);
    QLabel label(QStringLiteral("словарь патанатомических терминов"), &window);
    window.show();
    return application.exec();
}
