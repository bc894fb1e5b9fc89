// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/logo.h"

#include "look/fonts.h"
#include "windows/colors.h"
#include "windows/icon.h"
#include "windows/publisher.h"

#include <utility>

logo::logo(std::function<forms::Form&()> dictionaryWindow, windows::SiteLink site)
    : dictionaryWindow_(std::move(dictionaryWindow))
    , site_(std::move(site))
{
    // The caption is never shown (the window has no title bar): the window goes by the
    // program's title.
    setCaption(QStringLiteral("Form1"));
    setAccessibleDescription(QStringLiteral("Заставка программы"));
    setBorderStyle(forms::BorderStyle::None);
    setShowInTaskbar(false);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(5895, 3255);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setBackColor(look::colors::white);
    setIcon(windows::programIcon());

    Timer1.setEnabled(false);
    Timer1.setInterval(1000);

    Label1.setPlace({2400, 360, 3255, 615});
    Label1.setCaptionFont(QStringLiteral("Arial Black"), 24, {.bold = true});
    Label1.setCaption(QStringLiteral("словарь "));

    Label2.setPlace({2400, 960, 4095, 855});
    Label2.setCaptionFont(QStringLiteral("Arial Black"), 14.25, {.bold = true});
    Label2.setCaption(QStringLiteral("патанатомических терминов"));

    Line1.setEnds(1320, 1800, 5880, 1800);
    Line1.setBorderColor(windows::colors::darkGrey);

    windows::makeSiteLink(Label4, {4680, 1920, 1095, 255});

    Label3.setPlace({240, 2040, 3495, 735});
    Label3.setCaptionFont(QStringLiteral("Arial"), 9);
    Label3.setCaption(QStringLiteral("Данная программа является составной частью \"Квалерна\""));

    Shape1.setPlace({0, 0, 3855, 255});
    Shape1.setBorderColor(windows::colors::lightBlue);
    Shape1.setSolidFill(windows::colors::lightBlue);

    Shape2.setPlace({2040, 3000, 3855, 255});
    Shape2.setBorderColor(windows::colors::lightBlue);
    Shape2.setSolidFill(windows::colors::lightBlue);

    Label6.setPlace({3120, 3050, 2775, 255});
    Label6.setCaptionFont(QStringLiteral("Arial"), 6.75);
    Label6.setCaption(windows::copyrightLine);

    Shape3.setPlace({0, 0, 5895, 3255});
    Shape3.setBorderColor(look::colors::windowText);

    stackFrontToBack(
        {&Label4, &Label3, &Label2, &Label6, &Shape3, &Line1, &Shape1, &Shape2, &Label1});

    handle(&Timer1, &forms::Timer::timeout, &logo::Timer1_Timer);
    handle(&Label4, &forms::LinkLabel::Click, &logo::Label4_Click);
}

void logo::Load()
{
    Timer1_Timer();
}

void logo::Timer1_Timer()
{
    Timer1.setEnabled(true);
    setMousePointer(forms::MousePointer::Hourglass);
    Elapsed += 1000;
    if (Elapsed >= 3000) {
        dictionaryWindow_().Show();
        Unload();
    }
}

void logo::Label4_Click()
{
    site_.open();
}
