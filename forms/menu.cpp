#include "forms/menu.h"

#include "forms/form.h"

#include <QMenuBar>

namespace forms {

Menu::Menu(Form& form, const QString& caption)
    : QMenu(caption, &form)
{
    form.menuBar()->addMenu(this);
}

MenuItem::MenuItem(Menu& menu, const QString& caption)
    : QAction(caption, &menu)
{
    menu.addAction(this);
    connect(this, &QAction::triggered, this, [this] { Q_EMIT Click(); });
}

} // namespace forms
