// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Counts the checks made and names each one that fails on the standard error.
class Tally {
public:
    // Counts one check; when it failed, prints `what` and `detail`.
    void expect(bool passed, std::string_view what, const std::string& detail = {});

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    int passed_ = 0;
    int failed_ = 0;
};

// UTF-8 for messages.
std::string utf8(std::u16string_view text);

// `text` in double quotes.
std::string quoted(std::string_view text);
