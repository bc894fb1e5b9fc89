// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The real program under a headless weston, from the splash to its end: natively on Wayland,
// and through Xwayland, which the program takes by itself there since weston leaves the
// windows' frames to the program. Windows are read from weston's debug scene graph.
#include "headlessweston.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every window of the program goes by its title, the borderless ones too: their captions
// "Form1" and "Form4" are never shown.
const QString programTitle = u"Словарь патанатомических терминов"_s;

// The windows' sizes in pixels, from their design sizes in twips (15 to a pixel at 96 dpi).
const QSize splashSize(5895 / 15, 3255 / 15);
const QSize dictionaryClientSize(6345 / 15, 6255 / 15);
const QSize closingSize(7575 / 15, 7455 / 15);

using Scene = QList<SceneView>;
using Match = std::function<bool(const SceneView&)>;

// Reads the scene graph until `holds` is true of it, or for `timeoutMs`; `scene` is the last.
bool waitForScene(const HeadlessWeston& weston, const std::function<bool(const Scene&)>& holds,
                  int timeoutMs, Scene& scene)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        scene = weston.sceneGraph();
        if (holds(scene))
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool shows(const Scene& scene, const Match& window)
{
    return findView(scene, window) != nullptr;
}

// The environment the program itself runs in, and so what the programs it starts inherit.
QStringList environmentOf(qint64 pid)
{
    QFile file(u"/proc/%1/environ"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QChar(0), Qt::SkipEmptyParts);
}

// A real run, reported as it goes, for the failure message.
class Run {
public:
    explicit Run(const HeadlessWeston& weston)
    {
        program_.setProcessEnvironment(weston.clientEnvironment());
        program_.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~Run()
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(2000);
        }
    }
    Q_DISABLE_COPY_MOVE(Run)

    QProcess& process() { return program_; }
    QString errors() { return QString::fromLocal8Bit(program_.readAllStandardError()); }

private:
    QProcess program_;
};

} // namespace

class WaylandSessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheSceneGraph()
    {
        // As weston 10 prints it: a client's window, an X window (no application id), and a
        // panel that is no window.
        const QString text = uR"(Layer 3 (pos 0x80000000):
	View 0 (role (null), PID 4897, surface ID 15, panel for output headless, 0x5556ffe38850):
		position: (0, 0) -> (1280, 32)
		[not opaque]
Layer 5 (pos 0x50000000):
	View 0 (role xdg_toplevel, PID 5017, surface ID 20, top-level window 'Словарь патанатомических терминов' of test.patomorf.Diction, 0x5556ffe41600):
		position: (190, 147) -> (619, 615)
		[opaque: (193, 177) -> (616, 612)]
		outputs: 0 (headless) (primary)
	View 1 (role (null), PID 17431, surface ID 292, top-level window 'Словарь патанатомических терминов', 0x5600eeef6480):
		position: (411, 259) -> (868, 540)
		[opaque: (442, 290) -> (837, 509)]
	View 2 (role (null), PID 17431, surface ID 293, top-level window 'Form4', 0x5600eeef7480):
		position: (411, 259) -> (880, 573)
		[fully opaque]
)"_s;
        const Scene scene = parseSceneGraph(text);
        QCOMPARE(scene.size(), 3);
        QCOMPARE(scene[0].role, u"xdg_toplevel"_s);
        QCOMPARE(scene[0].title, programTitle);
        QCOMPARE(scene[0].appId, u"test.patomorf.Diction"_s);
        QCOMPARE(scene[0].rect, QRect(190, 147, 429, 468));
        QCOMPARE(scene[0].opaque, QRect(193, 177, 423, 435));
        QVERIFY(hasTitleBar(scene[0]));
        QCOMPARE(scene[1].role, u"(null)"_s);
        QCOMPARE(scene[1].title, programTitle);
        QVERIFY(scene[1].appId.isEmpty());
        QCOMPARE(scene[1].opaque, QRect(442, 290, 395, 219));
        QVERIFY(!hasTitleBar(scene[1])); // shadow all round
        QCOMPARE(scene[2].opaque, scene[2].rect);
        QVERIFY(!hasTitleBar(scene[2]));
        QCOMPARE(findView(scene, [](const SceneView& view) { return view.title == u"Form4"_s; }),
                 &scene[2]);
    }

    void fromTheSplashToTheEnd_data()
    {
        QTest::addColumn<bool>("xwayland");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("appId");
        QTest::addColumn<int>("border");

        // Natively the opaque part is the window's content alone (Qt's frame around it has
        // rounded corners); weston counts a pixel round an X window's content in, framed or not.
        QTest::newRow("native Wayland")
            << false << u"xdg_toplevel"_s << u"test.patomorf.Diction"_s << 0;
        QTest::newRow("Xwayland, chosen by the program") << true << u"(null)"_s << QString() << 2;
    }

    void fromTheSplashToTheEnd()
    {
        QFETCH(bool, xwayland);
        QFETCH(QString, role);
        QFETCH(QString, appId);
        QFETCH(int, border);
        if (xwayland && !HeadlessWeston::xwaylandInstalled())
            QSKIP("Xwayland (the xwayland package) is not installed");

        HeadlessWeston weston;
        QString error;
        QVERIFY2(weston.start(xwayland, error), qPrintable(error));
        Run run(weston);
        QProcess& program = run.process();
        program.start(QStringLiteral(DICTION_PROGRAM), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

        // The windows of the program, told apart by their sizes (they share their title).
        const QSize frame(border, border);
        const Match splashWindow = [&](const SceneView& view) {
            return view.opaque.size() == splashSize + frame;
        };
        const Match dictionaryWindow = [&](const SceneView& view) {
            return view.opaque.width() == dictionaryClientSize.width() + border;
        };
        const Match closingWindow = [&](const SceneView& view) {
            return view.opaque.size() == closingSize + frame;
        };
        // What is wrong with a window of the program, or nothing.
        const auto mismatch = [&](const Scene& scene, const Match& window, const QString& name,
                                  bool titleBar) -> QString {
            const SceneView* view = findView(scene, window);
            if (!view)
                return name + u" is not there"_s;
            if (view->role != role || view->appId != appId)
                return u"%1: role %2, application %3"_s.arg(name, view->role, view->appId);
            if (view->title != programTitle)
                return u"%1 titled '%2'"_s.arg(name, view->title);
            if (hasTitleBar(*view) != titleBar)
                return name + (titleBar ? u" has no title bar"_s : u" has a title bar"_s);
            return {};
        };
        const auto noCaptionShown = [](const Scene& scene) {
            return !shows(scene, [](const SceneView& view) {
                return view.title == u"Form1"_s || view.title == u"Form4"_s;
            });
        };

        // The splash, on its own and without a frame.
        Scene scene;
        QVERIFY2(waitForScene(
                     weston, [&](const Scene& s) { return shows(s, splashWindow); }, 15000, scene),
                 qPrintable(run.errors()));
        QElapsedTimer sinceSplash;
        sinceSplash.start();
        QString wrong = mismatch(scene, splashWindow, u"the splash"_s, false);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(noCaptionShown(scene));
        QVERIFY(!shows(scene, dictionaryWindow));

        // The hand-over at two seconds: the dictionary comes and the splash goes.
        QVERIFY2(
            waitForScene(
                weston, [&](const Scene& s) { return shows(s, dictionaryWindow); }, 6000, scene),
            qPrintable(run.errors()));
        const qint64 handOver = sinceSplash.elapsed();
        QVERIFY2(handOver >= 1500 && handOver <= 3500, qPrintable(u"%1 ms"_s.arg(handOver)));
        // Weston fades a closed X window out, over most of a second.
        QVERIFY(waitForScene(
            weston, [&](const Scene& s) { return !shows(s, splashWindow); }, 2500, scene));
        wrong = mismatch(scene, dictionaryWindow, u"the dictionary"_s, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Its client area, and the menu bar above it.
        const QSize dictionary = findView(scene, dictionaryWindow)->opaque.size() - frame;
        QVERIFY2(dictionary.height() >= dictionaryClientSize.height() + 12 &&
                     dictionary.height() <= dictionaryClientSize.height() + 30,
                 qPrintable(u"%1 high"_s.arg(dictionary.height())));

        // Whatever the program chose, nothing of it is in the environment its children get.
        const QStringList environment = environmentOf(program.processId());
        QVERIFY(!environment.isEmpty());
        QVERIFY(!environment.filter(QRegularExpression(u"^QT_QPA_PLATFORM="_s)).size());
        QCOMPARE(
            environment.contains(u"DISPLAY="_s + weston.clientEnvironment().value(u"DISPLAY"_s)),
            xwayland);

        // The session ends: the closing window, without a frame, for ten seconds, then the
        // program's end.
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        program.terminate();
        QVERIFY2(waitForScene(
                     weston,
                     [&](const Scene& s) {
                         return shows(s, closingWindow) && !shows(s, dictionaryWindow);
                     },
                     3000, scene),
                 qPrintable(run.errors()));
        wrong = mismatch(scene, closingWindow, u"the closing window"_s, false);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(noCaptionShown(scene));
        QVERIFY(program.waitForFinished(14000));
        const qint64 closing = sinceSignal.elapsed();
        QVERIFY2(closing >= 9000 && closing <= 12500, qPrintable(u"%1 ms"_s.arg(closing)));
        const QString errors = run.errors();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(u"status %1\n"_s.arg(program.exitCode()) + errors));
        // Qt had nothing to warn about.
        QVERIFY2(!errors.contains(u"qt."_s), qPrintable(errors));
    }
};

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    if (!HeadlessWeston::installed()) {
        // CTest reports the test as skipped on this status.
        std::puts("Skipped: weston and weston-debug (the weston package) are not installed; "
                  "`tools/dev test wayland` installs them.");
        return 77;
    }
    WaylandSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland_session.moc"
