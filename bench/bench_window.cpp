// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// What typing and pasting cost in the real dictionary window (offscreen unless a platform is
// chosen): keystrokes and pastes end to end, Qt's text handling and layout included, beside
// each the program's own share, the search it runs on the change; what resident memory a
// huge paste leaves behind; and, for comparison, a line edit in the search box's place.
#include "dictionary/content.h"
#include "dictionary/lookup.h"
#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/diction.h"
#include "windows/program.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

Diction* window = nullptr;

const QString mebibyte(1 << 20, u'ж');
const QString fourMebibytes(4 << 20, u'ж');

void settle()
{
    QCoreApplication::processEvents();
}

forms::TextBox& box()
{
    return window->Edit1;
}

void typeLetter()
{
    QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key_unknown, QStringLiteral("а"), Qt::NoModifier);
}

// Resident memory in MiB, or 0 where /proc is not there to tell.
double residentMebibytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1 << 20) : 0;
}

// Each iteration is two keystrokes: a letter, and Backspace taking it back.
void keystrokes(benchmark::State& state, const QString& text, int caret)
{
    box().setText(text);
    box().setSelStart(caret);
    settle();
    for (auto _ : state) {
        typeLetter();
        QTest::keyClick(&box(), Qt::Key_Backspace);
        settle(); // repaint what changed
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void keystroke(benchmark::State& state)
{
    keystrokes(state, QStringLiteral("ане"), 3);
}
BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond);

// Both keystrokes move the highlight: "пр" finds "прозектор", "пра" "практит".
void keystrokeMovingTheHighlight(benchmark::State& state)
{
    keystrokes(state, QStringLiteral("пр"), 2);
    if (window->List1.Text() != QStringLiteral("прозектор"))
        state.SkipWithError("the highlight is not where the keystrokes should leave it");
}
BENCHMARK(keystrokeMovingTheHighlight)->Unit(benchmark::kMicrosecond);

void keystrokeAfterMebibyte(benchmark::State& state)
{
    keystrokes(state, mebibyte, int(mebibyte.size()));
}
BENCHMARK(keystrokeAfterMebibyte)->Unit(benchmark::kMicrosecond);

void keystrokeInsideMebibyte(benchmark::State& state)
{
    keystrokes(state, mebibyte, int(mebibyte.size() / 2));
}
BENCHMARK(keystrokeInsideMebibyte)->Unit(benchmark::kMicrosecond);

// A paste of `text` over a short selected text, by `paste`, repainted.
template <class Paste> void pasting(benchmark::State& state, const QString& text, Paste paste)
{
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        box().setText(QStringLiteral("ане"));
        box().selectAll();
        settle();
        state.ResumeTiming();
        paste();
        settle();
    }
    if (box().Text().size() != text.size())
        state.SkipWithError("the paste did not arrive");
}

void pasteMebibyte(benchmark::State& state)
{
    pasting(state, mebibyte, [] { QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier); });
}
BENCHMARK(pasteMebibyte)->Unit(benchmark::kMillisecond);

void pasteFourMebibytesFromTheMenu(benchmark::State& state)
{
    pasting(state, fourMebibytes, [] {
        const QPoint at = box().rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box().mapToGlobal(at));
        QCoreApplication::sendEvent(&box(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
        menu->close();
    });
}
BENCHMARK(pasteFourMebibytesFromTheMenu)->Unit(benchmark::kMillisecond);

void middleClickFourMebibytes(benchmark::State& state)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        state.SkipWithError("no primary selection on this platform (run under X11)");
        for (auto _ : state) {
        }
        return;
    }
    clipboard->setText(fourMebibytes, QClipboard::Selection);
    for (auto _ : state) {
        state.PauseTiming();
        box().setText(QString());
        settle();
        state.ResumeTiming();
        QTest::mouseClick(&box(), Qt::MiddleButton, {}, box().rect().center());
        settle();
    }
    if (box().Text().size() != fourMebibytes.size())
        state.SkipWithError("the paste did not arrive");
}
BENCHMARK(middleClickFourMebibytes)->Unit(benchmark::kMillisecond);

void undoClearedFourMebibytes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        box().setText(fourMebibytes);
        box().selectAll();
        QTest::keyClick(&box(), Qt::Key_Delete);
        settle();
        state.ResumeTiming();
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        settle();
    }
    if (box().Text().size() != fourMebibytes.size())
        state.SkipWithError("the undo did not restore the text");
}
BENCHMARK(undoClearedFourMebibytes)->Unit(benchmark::kMillisecond);

// Ctrl+Backspace at the end of one word of 4 MiB, which takes all of it.
void deleteWordOfFourMebibytes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        box().setText(fourMebibytes);
        settle();
        state.ResumeTiming();
        QTest::keyClick(&box(), Qt::Key_Backspace, Qt::ControlModifier);
        settle();
    }
    if (!box().Text().isEmpty())
        state.SkipWithError("the word did not go");
}
BENCHMARK(deleteWordOfFourMebibytes)->Unit(benchmark::kMillisecond);

// Memory: what pasting a mebibyte and clearing it again leaves resident, and what ten
// pastes of four mebibytes over all of the text do, each paste a text of its own, as one
// from another program would be. Run once each, best each in a process of its own
// (--benchmark_filter=memory...): they measure no time.
void memoryAfterPastingAndClearing(benchmark::State& state)
{
    box().setText(QString());
    QGuiApplication::clipboard()->setText(QString(1 << 20, u'ё'));
    settle();
    const double before = residentMebibytes();
    for (auto _ : state) {
        QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        settle();
        QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box(), Qt::Key_Delete);
        settle();
    }
    const double after = residentMebibytes();
    state.counters["before_MiB"] = before;
    state.counters["after_MiB"] = after;
    state.counters["growth_MiB"] = after - before;
}
BENCHMARK(memoryAfterPastingAndClearing)->Iterations(1)->Unit(benchmark::kMillisecond);

void memoryAfterTenPastesOverAll(benchmark::State& state)
{
    box().setText(QString());
    settle();
    const double before = residentMebibytes();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            QGuiApplication::clipboard()->setText(QString(4 << 20, QChar(u'а' + i)));
            QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
            settle();
        }
    }
    const double after = residentMebibytes();
    state.counters["before_MiB"] = before;
    state.counters["after_MiB"] = after;
    state.counters["growth_MiB"] = after - before;
}
BENCHMARK(memoryAfterTenPastesOverAll)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program's share: the search that a change of the search box runs.
void searchShare(benchmark::State& state, const QString& text)
{
    box().setText(text);
    windows::DictionLookupControls controls(box(), window->List1, window->List2, window->edit2);
    const dictionary::TermScan terms(dictionary::terms());
    for (auto _ : state)
        dictionary::search(controls, terms);
}

void programShareOfKeystroke(benchmark::State& state)
{
    searchShare(state, QStringLiteral("ане"));
}
BENCHMARK(programShareOfKeystroke)->Unit(benchmark::kMicrosecond);

void programShareOfMebibyte(benchmark::State& state)
{
    searchShare(state, mebibyte);
}
BENCHMARK(programShareOfMebibyte)->Unit(benchmark::kMicrosecond);

// For comparison: a line edit where the search box is, of its size, with its length limit
// (32767 characters) lifted, shown only for its own measurements.
QLineEdit* lineEdit = nullptr;

template <class Measure> void withLineEdit(Measure measure)
{
    lineEdit->show();
    lineEdit->setFocus();
    settle();
    measure();
    lineEdit->hide();
    box().SetFocus();
    settle();
}

void lineEditKeystrokes(benchmark::State& state, const QString& text)
{
    withLineEdit([&] {
        lineEdit->setText(text);
        lineEdit->end(false);
        settle();
        for (auto _ : state) {
            QTest::sendKeyEvent(QTest::Click, lineEdit, Qt::Key_unknown, QStringLiteral("а"),
                                Qt::NoModifier);
            QTest::keyClick(lineEdit, Qt::Key_Backspace);
            settle();
        }
        state.SetItemsProcessed(2 * state.iterations());
    });
}

void lineEditKeystroke(benchmark::State& state)
{
    lineEditKeystrokes(state, QStringLiteral("ане"));
}
BENCHMARK(lineEditKeystroke)->Unit(benchmark::kMicrosecond);

void lineEditKeystrokeAfterMebibyte(benchmark::State& state)
{
    lineEditKeystrokes(state, mebibyte);
}
BENCHMARK(lineEditKeystrokeAfterMebibyte)->Unit(benchmark::kMillisecond);

void lineEditPasteMebibyte(benchmark::State& state)
{
    withLineEdit([&] {
        QGuiApplication::clipboard()->setText(mebibyte);
        for (auto _ : state) {
            state.PauseTiming();
            lineEdit->setText(QStringLiteral("ане"));
            lineEdit->selectAll();
            settle();
            state.ResumeTiming();
            QTest::keyClick(lineEdit, Qt::Key_V, Qt::ControlModifier);
            settle();
        }
        if (lineEdit->text().size() != mebibyte.size())
            state.SkipWithError("the paste did not arrive");
    });
}
BENCHMARK(lineEditPasteMebibyte)->Unit(benchmark::kMillisecond);

// The offscreen platform's complaints about popups it cannot raise, once per menu shown.
QtMessageHandler standardHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")) && standardHandler)
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    standardHandler = qInstallMessageHandler(quietPlatform);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application application(argc, argv);
    forms::Runtime runtime;
    windows::Program program(runtime);
    window = &program.dictionaryWindow();
    window->Show();
    QLineEdit line(box().parentWidget());
    line.setGeometry(box().geometry());
    line.setMaxLength(std::numeric_limits<int>::max());
    line.hide();
    lineEdit = &line;
    settle();
    box().SetFocus();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
