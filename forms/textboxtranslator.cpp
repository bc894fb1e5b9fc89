// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/textboxtranslator.h"

#include "textbox/textboxmenu.h"

#include <QByteArrayView>

namespace forms {

QString TextBoxTranslator::translate(const char* context, const char* sourceText, const char*,
                                     int) const
{
    if (QByteArrayView(context) == textbox::editMenuContext &&
        QByteArrayView(sourceText) == textbox::undoTooLargeText)
        return QStringLiteral("Последняя правка слишком велика, чтобы её отменить");
    return {};
}

} // namespace forms
