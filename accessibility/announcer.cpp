// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace accessibility {
namespace {

// One message: a widget only so that it can appear, as screen readers hear notifications do.
class Notice final : public QWidget {
    Q_OBJECT

public:
    explicit Notice(QWidget& parent)
        : QWidget(&parent)
    {
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    for (QWidget*& notice : notices_)
        notice = new Notice(parent);
}

bool Announcer::listening()
{
    return QAccessible::isActive();
}

void Announcer::announce(const QString& message)
{
    if (!listening() || message.isEmpty())
        return;
    QWidget* notice = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    // The name first, so that the screen reader holds no old one when it hears of the notice.
    // Hidden again at once, the notice is not left for it to find.
    notice->setAccessibleName(message);
    notice->show();
    notice->hide();
}

} // namespace accessibility

#include "announcer.moc"
