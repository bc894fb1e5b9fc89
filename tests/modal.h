#pragma once

// Deals with a modal window that the code under test is about to open and wait on: once it is
// up, `inspect` looks at it and `close` ends it, so the waiting call returns.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

inline void whenModalOpens(
    std::function<void(QWidget&)> inspect,
    std::function<void(QWidget&)> close = [](QWidget& w) { w.close(); })
{
    auto poll = std::make_shared<QTimer>();
    poll->setInterval(10);
    QObject::connect(poll.get(), &QTimer::timeout, qApp, [poll, inspect, close] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        inspect(*modal);
        close(*modal);
    });
    poll->start();
    // Gives up after a while rather than leave the test waiting for ever.
    QTimer::singleShot(10000, qApp, [poll] { poll->stop(); });
}
