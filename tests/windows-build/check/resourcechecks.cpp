// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "checks.h"
#include "tally.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Reads the resources of the running program and reports each finding to the Tally passed in. The
// version block is loaded once into a byte vector, and the later queries return pointers into that
// vector, so it has to stay alive and unresized while they are in use. Without a block the checks
// end early, since nothing is left to query. Strings arrive as UTF-16 and are turned into UTF-8
// before being compared with the expected values.
std::string narrow(const wchar_t* text, int length)
{
    // With no output buffer this call only measures the bytes needed. A length of 0 makes both
    // calls return 0, so the result is an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// The version block of the running program file.
std::vector<char> versionBlock()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    std::vector<char> block(size);
    // A size of 0 means no version resource was found; that and a failed read both end as an empty
    // vector, which checkResources tests for.
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data()))
        block.clear();
    return block;
}

// A string of the Russian, Unicode string table, as UTF-8.
std::string versionString(std::vector<char>& block, const wchar_t* key)
{
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
    void* value = nullptr;
    UINT length = 0;
    // A missing string becomes a visible placeholder, so it fails the comparison and shows up in
    // the message.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return "(none)";
    // The length counts the terminating zero.
    return narrow(static_cast<const wchar_t*>(value), int(length) - 1);
}

void expectString(Tally& tally, std::vector<char>& block, const wchar_t* key,
                  const std::string& expected)
{
    const std::string actual = versionString(block, key);
    tally.expect(actual == expected, "version block string " + narrow(key, int(wcslen(key))),
                 quoted(actual) + " instead of " + quoted(expected));
}

} // namespace

void checkResources(Tally& tally)
{
    tally.expect(FindResourceW(nullptr, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr,
                 "the icon group");

    std::vector<char> block = versionBlock();
    tally.expect(!block.empty(), "the version block");
    if (block.empty())
        return;

    void* fixed = nullptr;
    UINT fixedLength = 0;
    // The path "\" selects the fixed block; its length is checked before the cast below reads it
    // as a structure.
    const bool hasFixed = VerQueryValueW(block.data(), L"\\", &fixed, &fixedLength) &&
                          fixedLength >= sizeof(VS_FIXEDFILEINFO);
    tally.expect(hasFixed, "the fixed version information");
    if (hasFixed) {
        const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
        // MAKELONG takes the low word first, so the major number lands in the high word: 2.5 gives
        // 0x00020005.
        const DWORD expected = MAKELONG(EXPECTED_VERSION_MINOR, EXPECTED_VERSION_MAJOR);
        tally.expect(info.dwFileVersionMS == expected && info.dwProductVersionMS == expected,
                     "file and product version numbers",
                     std::to_string(HIWORD(info.dwFileVersionMS)) + "." +
                         std::to_string(LOWORD(info.dwFileVersionMS)));
    }

    // The script is UTF-8 (its code_page pragma): Cyrillic and © must arrive as written.
    expectString(tally, block, L"FileVersion", EXPECTED_VERSION);
    expectString(tally, block, L"ProductVersion", EXPECTED_VERSION);
    expectString(tally, block, L"CompanyName", EXPECTED_PUBLISHER);
    expectString(tally, block, L"LegalCopyright", EXPECTED_COPYRIGHT);
    expectString(tally, block, L"FileDescription", EXPECTED_DESCRIPTION);
    expectString(tally, block, L"ProductName", EXPECTED_DESCRIPTION);
    expectString(tally, block, L"OriginalFilename", "diction.exe");
}
