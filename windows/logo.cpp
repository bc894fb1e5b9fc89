#include "windows/logo.h"

#include "forms/firstframe.h"
#include "forms/runtime.h"
#include "forms/stacking.h"
#include "windows/diction.h"
#include "windows/icon.h"
#include "windows/publisher.h"
#include "windows/sitelink.h"

namespace {
constexpr forms::Color lightBlue = 0x00FF8080;
}

logo::logo()
{
    setCaption(QStringLiteral("Form1"));
    setBorderStyle(forms::BorderStyle::None);
    setShowInTaskbar(false);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(5895, 3255);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setBackColor(forms::colors::white);

    Timer1.setEnabled(false);
    Timer1.setInterval(1000);

    Label1.setPlace({2400, 360, 3255, 615});
    Label1.setFont(QStringLiteral("Arial Black"), 24, {.bold = true});
    Label1.setCaption(QStringLiteral("словарь "));

    Label2.setPlace({2400, 960, 4095, 855});
    Label2.setFont(QStringLiteral("Arial Black"), 14.25, {.bold = true});
    Label2.setCaption(QStringLiteral("патанатомических терминов"));

    Line1.setEnds(1320, 1800, 5880, 1800);
    Line1.setBorderColor(0x00404040);

    windows::makeSiteLink(Label4, {4680, 1920, 1095, 255});

    Label3.setPlace({240, 2040, 3495, 735});
    Label3.setFont(QStringLiteral("Arial"), 9);
    Label3.setCaption(QStringLiteral("Данная программа является составной частью \"Квалерна\""));

    Shape1.setPlace({0, 0, 3855, 255});
    Shape1.setBorderColor(lightBlue);
    Shape1.setSolidFill(lightBlue);

    Shape2.setPlace({2040, 3000, 3855, 255});
    Shape2.setBorderColor(lightBlue);
    Shape2.setSolidFill(lightBlue);

    Label6.setPlace({3120, 3050, 2775, 255});
    Label6.setFont(QStringLiteral("Arial"), 6.75);
    Label6.setCaption(windows::copyrightLine);

    Shape3.setPlace({0, 0, 5895, 3255});
    Shape3.setBorderColor(forms::colors::windowText);

    forms::stackFrontToBack(
        {&Label4, &Label3, &Label2, &Label6, &Shape3, &Line1, &Shape1, &Shape2, &Label1});

    connect(&Timer1, &forms::Timer::timeout, this, &logo::Timer1_Timer);
    connect(&Label4, &forms::Label::Click, this, &logo::Label4_Click);
}

void logo::Load()
{
    // The splash's first frame needs neither the theme's hourglass nor the icon (a borderless
    // splash never shows it, but the window system is sent every size of it at once), and
    // loading the two costs a fifth of the whole start up to that frame: both come right after
    // it, and the hourglass stays until the splash goes.
    forms::afterFirstFrame(*this, [this] {
        setIcon(windows::programIcon());
        setMousePointer(forms::MousePointer::Hourglass);
    });
    Timer1_Timer();
}

void logo::Timer1_Timer()
{
    Timer1.setEnabled(true);
    Elapsed += 1000;
    if (Elapsed >= 3000) {
        forms::form<Diction>().Show();
        Unload();
    }
}

void logo::Label4_Click()
{
    windows::openSite(*this);
}
