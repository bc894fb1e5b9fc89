// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QSessionManager;

namespace forms {

// What the program asks of the session manager when the desktop session ends: leave to show
// windows, and the hand-back of that leave.
class SessionRequest {
public:
    SessionRequest() = default;
    virtual ~SessionRequest() = default;
    Q_DISABLE_COPY_MOVE(SessionRequest)

    // Asks for leave to interact with the user; whether it is given.
    virtual bool allowsInteraction() = 0;
    // The program is done with the user; the session goes on ending.
    virtual void release() = 0;
};

// The request of Qt's session manager.
class QtSessionRequest final : public SessionRequest {
public:
    explicit QtSessionRequest(QSessionManager& manager)
        : manager_(manager)
    {
    }

    bool allowsInteraction() override;
    void release() override;

private:
    QSessionManager& manager_;
};

} // namespace forms
