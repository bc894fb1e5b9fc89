// What typing and pasting cost in the real dictionary window (offscreen): one keystroke and a
// 1 MiB paste end to end, Qt's text handling and layout included, and beside each the
// program's own share, the search it runs on the change.
#include "dictionary/content.h"
#include "dictionary/lookup.h"
#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/diction.h"

#include <QClipboard>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

Diction* window = nullptr;

const QString mebibyte(1 << 20, u'ж');

void settle()
{
    QCoreApplication::processEvents();
}

void typeLetter()
{
    QTest::sendKeyEvent(QTest::Click, &window->Edit1, Qt::Key_unknown, QStringLiteral("а"),
                        Qt::NoModifier);
}

// Each iteration is two keystrokes: a letter, and Backspace taking it back.
void keystrokes(benchmark::State& state, const QString& text)
{
    window->Edit1.setText(text);
    settle();
    for (auto _ : state) {
        typeLetter();
        QTest::keyClick(&window->Edit1, Qt::Key_Backspace);
        settle(); // repaint what changed
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void keystroke(benchmark::State& state)
{
    keystrokes(state, QStringLiteral("ане"));
}
BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond);

void keystrokeAfterMebibyte(benchmark::State& state)
{
    keystrokes(state, mebibyte);
}
BENCHMARK(keystrokeAfterMebibyte)->Unit(benchmark::kMicrosecond);

void pasteMebibyte(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(mebibyte);
    for (auto _ : state) {
        state.PauseTiming();
        window->Edit1.setText(QStringLiteral("ане"));
        window->Edit1.selectAll();
        settle();
        state.ResumeTiming();
        QTest::keyClick(&window->Edit1, Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    if (window->Edit1.Text().size() != mebibyte.size())
        state.SkipWithError("the paste did not arrive");
}
BENCHMARK(pasteMebibyte)->Unit(benchmark::kMillisecond);

// The program's share: the search that a change of the search box runs.
void searchShare(benchmark::State& state, const QString& text)
{
    window->Edit1.setText(text);
    windows::DictionLookupControls controls(window->Edit1, window->List1, window->List2,
                                            window->edit2);
    for (auto _ : state)
        dictionary::search(controls, dictionary::terms());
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

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application application(argc, argv);
    forms::Runtime runtime;
    window = &forms::form<Diction>();
    window->Show();
    settle();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
