// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// A stand-in for the Windows shell's explorer, put on PATH as explorer.exe: appends each of its
// arguments, one a line, to "launches" beside itself, and the window state it was started with
// (its STARTUPINFO's show command, or -1 where it was given none) to "shows". Windows API only,
// linked on its own, as it runs where PATH holds nothing else.
#include <windows.h>

#include <shellapi.h>

namespace {

// The file beside this program named `name`.
bool besideMe(const wchar_t* name, wchar_t* path, DWORD size)
{
    const DWORD length = GetModuleFileNameW(nullptr, path, size);
    if (length == 0 || length >= size)
        return false;
    wchar_t* slash = path + length;
    while (slash > path && slash[-1] != L'\\' && slash[-1] != L'/')
        --slash;
    const size_t room = size - static_cast<size_t>(slash - path);
    return lstrlenW(name) < static_cast<int>(room) && lstrcpyW(slash, name) != nullptr;
}

// Appends `text` and a line break to the file beside this program named `name`, in UTF-8.
void appendLine(const wchar_t* name, const wchar_t* text)
{
    wchar_t path[MAX_PATH];
    if (!besideMe(name, path, MAX_PATH))
        return;
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char bytes[4096];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes - 1, nullptr, nullptr);
    if (size > 0) {
        bytes[size - 1] = '\n'; // in place of the terminating NUL
        DWORD written = 0;
        WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
    }
    CloseHandle(file);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int index = 1; arguments && index < count; ++index)
        appendLine(L"launches", arguments[index]);
    LocalFree(arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    wchar_t shown[16];
    wsprintfW(shown, L"%d", (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1);
    appendLine(L"shows", shown);
    return 0;
}
