#include "forms/listbox.h"

#include "forms/error.h"
#include "forms/form.h"
#include "forms/keys.h"

#include <QKeyEvent>

#include <limits>

namespace forms {

ListBox::ListBox(Form& form)
    : QListWidget(form.clientArea())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT DblClick(); });
}

void ListBox::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleName(text);
}

void ListBox::AddItem(const QString& item)
{
    if (count() == std::numeric_limits<qint16>::max())
        throw Error(QStringLiteral("Список переполнен: в нём уже %1 строк.").arg(count()));
    addItem(item);
}

QString ListBox::List(qint16 index) const
{
    const QListWidgetItem* found = item(index);
    if (!found)
        throw Error(QStringLiteral("Недопустимый номер строки списка: %1.").arg(index));
    return found->text();
}

void ListBox::setListIndex(qint16 index)
{
    if (index < -1 || index >= count())
        throw Error(QStringLiteral("Недопустимый номер строки списка: %1.").arg(index));
    if (index == -1) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
}

QString ListBox::Text() const
{
    const QListWidgetItem* current = currentItem();
    return current ? current->text() : QString();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyDown(virtualKeyCode(*event));
    QListWidget::keyPressEvent(event);
}

void ListBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        Q_EMIT KeyUp(virtualKeyCode(*event));
    QListWidget::keyReleaseEvent(event);
}

} // namespace forms
