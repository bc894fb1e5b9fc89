// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The program file's icon and version block, as Explorer and the installer read them.
#include <QTest>

#include <windows.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Checks the resources inside diction.exe by reading the file through the Windows API, without
// running it. The icon test maps the file as data, while the version tests share a helper that
// copies the version block into memory and then query that copy. The expected values are macros
// compared with what the file holds. No test depends on another, as each opens or reads the file
// afresh.
const wchar_t* const programFile = L"diction.exe";

// An empty vector stands for every failure, whether the size query gives 0 or the read itself
// fails, so callers need only test for empty.
std::vector<char> versionBlock()
{
    const DWORD size = GetFileVersionInfoSizeW(programFile, nullptr);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(programFile, 0, size, block.data()))
        block.clear();
    return block;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void icon();
    void versionNumbers();
    void versionStrings_data();
    void versionStrings();
};

void TestResources::icon()
{
    // Mapped as data, the program's code does not run and its DLLs are not loaded.
    HMODULE program = LoadLibraryExW(programFile, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY2(program, "diction.exe could not be opened");
    const bool found = FindResourceW(program, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr;
    // The group's 32-pixel entry, which Explorer's lists show.
    HANDLE icon = LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, 32, 32, 0);
    if (icon)
        DestroyIcon(static_cast<HICON>(icon));
    // Both results are collected before any check, because a failing QVERIFY2 returns at once and
    // would leave the file mapped.
    FreeLibrary(program);
    QVERIFY2(found, "no icon group IDI_ICON1");
    QVERIFY2(icon, "the icon has no image at 32 pixels");
}

void TestResources::versionNumbers()
{
    std::vector<char> block = versionBlock();
    QVERIFY2(!block.empty(), "no version block");
    void* fixed = nullptr;
    UINT length = 0;
    // The pointer returned leads into `block`, which must therefore outlive `info`.
    QVERIFY(VerQueryValueW(block.data(), L"\\", &fixed, &length));
    QVERIFY(length >= sizeof(VS_FIXEDFILEINFO));
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    // The major number is the high 16 bits and the minor the low: 0x00010002 would be 1 and 2.
    QCOMPARE(HIWORD(info.dwFileVersionMS), EXPECTED_VERSION_MAJOR);
    QCOMPARE(LOWORD(info.dwFileVersionMS), EXPECTED_VERSION_MINOR);
    QCOMPARE(info.dwProductVersionMS, info.dwFileVersionMS);
}

void TestResources::versionStrings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The script is UTF-8 (its code_page pragma): Cyrillic and © must arrive as written.
    QTest::newRow("FileVersion") << u"FileVersion"_s << QStringLiteral(EXPECTED_VERSION);
    QTest::newRow("ProductVersion") << u"ProductVersion"_s << QStringLiteral(EXPECTED_VERSION);
    QTest::newRow("CompanyName") << u"CompanyName"_s << QStringLiteral(EXPECTED_PUBLISHER);
    QTest::newRow("LegalCopyright") << u"LegalCopyright"_s << QStringLiteral(EXPECTED_COPYRIGHT);
    QTest::newRow("FileDescription")
        << u"FileDescription"_s << QStringLiteral(EXPECTED_DESCRIPTION);
    QTest::newRow("ProductName") << u"ProductName"_s << QStringLiteral(EXPECTED_DESCRIPTION);
    QTest::newRow("OriginalFilename") << u"OriginalFilename"_s << u"diction.exe"_s;
}

void TestResources::versionStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    std::vector<char> block = versionBlock();
    QVERIFY2(!block.empty(), "no version block");
    // The Russian, Unicode string table.
    const std::wstring path = L"\\StringFileInfo\\041904B0\\" + key.toStdWString();
    void* value = nullptr;
    UINT length = 0;
    // A length of 0 must fail here, or the subtraction below would give -1, which fromWCharArray
    // takes as "read up to the terminator".
    QVERIFY2(VerQueryValueW(block.data(), path.c_str(), &value, &length) && length > 0,
             "no such string");
    // The length counts the terminating zero.
    QCOMPARE(QString::fromWCharArray(static_cast<const wchar_t*>(value), int(length) - 1),
             expected);
}

QTEST_APPLESS_MAIN(TestResources)
#include "test_resources.moc"
