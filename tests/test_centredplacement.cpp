// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// Where a window centred on a screen goes: centred where it fits, and where it is larger than
// the work area, its top-left corner (and with it its title bar) on the area.
#include "desktop/centredplacement.h"

#include <QTest>

class TestCentredPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void topLeft_data();
    void topLeft();
};

void TestCentredPlacement::topLeft_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: centred") << QSize(400, 300) << screen << QPoint(440, 362);
    QTest::newRow("fits exactly") << QSize(1280, 1024) << screen << QPoint(0, 0);
    QTest::newRow("odd sizes, to the pixel") << QSize(401, 301) << screen << QPoint(439, 361);
    // The dictionary at a scale of 3 on 1280 x 1024, framed by openbox.
    QTest::newRow("too tall: at the top, centred across")
        << QSize(1271, 1326) << screen << QPoint(4, 0);
    QTest::newRow("too wide: at the left, centred down")
        << QSize(1500, 600) << screen << QPoint(0, 212);
    QTest::newRow("larger both ways: at the top-left")
        << QSize(1515, 1491) << screen << QPoint(0, 0);
    // The closing window on 640 x 480.
    QTest::newRow("one pixel too tall")
        << QSize(505, 481) << QRect(0, 0, 640, 480) << QPoint(67, 0);
    // A panel along the top of the screen: the work area begins under it.
    const QRect underPanel(0, 30, 1280, 994);
    QTest::newRow("under a panel, fits") << QSize(400, 300) << underPanel << QPoint(440, 377);
    QTest::newRow("under a panel, too tall") << QSize(400, 1100) << underPanel << QPoint(440, 30);
    // A second screen right of the first, a panel on its left edge.
    const QRect second(1330, 0, 1230, 1024);
    QTest::newRow("second screen, fits") << QSize(400, 300) << second << QPoint(1745, 362);
    QTest::newRow("second screen, too wide") << QSize(1300, 300) << second << QPoint(1330, 362);
    // A screen left of and above the primary one.
    QTest::newRow("negative coordinates, too large")
        << QSize(900, 900) << QRect(-800, -600, 800, 600) << QPoint(-800, -600);
}

void TestCentredPlacement::topLeft()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(desktop::centredTopLeft(outer, area), expected);
}

QTEST_APPLESS_MAIN(TestCentredPlacement)
#include "test_centredplacement.moc"
