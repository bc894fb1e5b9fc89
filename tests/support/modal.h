// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Deals with a modal window that the code under test is about to open and wait on: once it is
// up, `inspect` looks at it and `close` ends it, so the waiting call returns.
#include <QWidget>

#include <functional>

void whenModalOpens(
    std::function<void(QWidget&)> inspect,
    std::function<void(QWidget&)> close = [](QWidget& window) { window.close(); });
