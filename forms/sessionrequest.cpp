// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/sessionrequest.h"

#include <QSessionManager>

namespace forms {

bool QtSessionRequest::allowsInteraction()
{
    return manager_.allowsInteraction();
}

void QtSessionRequest::release()
{
    manager_.release();
}

} // namespace forms
