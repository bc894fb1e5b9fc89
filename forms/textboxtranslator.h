// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QTranslator>

namespace forms {

// The text boxes' own strings in Russian. Their context menus speak through Qt's translations
// of a line edit's, which the program loads; what Qt has no string for (why Undo is greyed after
// an edit too large to undo) is given here. One string does not call for translation files and
// the tools that build them.
class TextBoxTranslator : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace forms
