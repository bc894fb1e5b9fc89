// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The main function of a GUI test: the program's own application object, so that the run
// time finds what it relies on, and what screen readers are told, then the test object's
// functions.
#include "accessibility/interfaces.h"
#include "forms/application.h"

#include <QTest>

#define FORMS_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        forms::Application application(argc, argv);                                                \
        accessibility::install();                                                                  \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
