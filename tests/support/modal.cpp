// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/modal.h"

#include <QApplication>
#include <QTimer>

#include <memory>

void whenModalOpens(std::function<void(QWidget&)> inspect, std::function<void(QWidget&)> close)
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
