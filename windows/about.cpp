// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/about.h"

#include "dictionary/windows1251.h"
#include "look/fonts.h"
#include "windows/colors.h"
#include "windows/embedded.h"
#include "windows/icon.h"
#include "windows/publisher.h"

#include <utility>

about::about(windows::SiteLink site)
    : site_(std::move(site))
{
    setCaption(QStringLiteral("О программе..."));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(6735, 5070);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setBackColor(look::colors::white);
    setIcon(windows::programIcon());

    Label1.setPlace({3360, 0, 3255, 495});
    Label1.setCaptionFont(QStringLiteral("Arial Black"), 18);
    Label1.setCaption(QStringLiteral("словарь ")); // the blank belongs to the caption

    Label2.setPlace({3360, 480, 3375, 855});
    Label2.setCaptionFont(QStringLiteral("Arial Black"), 14.25, {.bold = true});
    Label2.setCaption(QStringLiteral("патанатомических терминов"));

    Line1.setEnds(3360, 1440, 6720, 1440);
    Line1.setBorderColor(look::colors::windowText);

    Text1.setPlace({120, 1680, 6495, 2415});
    Text1.setLocked(true);
    Text1.setBorderStyle(false);
    Text1.setScrollBars(false);
    Text1.setTextAlignment(look::Alignment::Center);
    Text1.setBackColor(look::colors::white);
    Text1.setAccessibleName(QStringLiteral("Обращение авторов"));
    Text1.setAccessibleDescription(QStringLiteral("Текст только для чтения"));
    Text1.setText(
        QString::fromStdU16String(dictionary::decodeWindows1251(windows::embedded::aboutNote)));

    Label3.setPlace({1560, 4320, 3735, 255});
    Label3.setCaptionFont(QStringLiteral("MS Sans Serif"), 8.25, {.bold = true});
    Label3.setForeColor(windows::colors::darkBlue);
    Label3.setCaption(windows::copyrightLine);

    windows::makeSiteLink(Label4, {2880, 4680, 1095, 255});

    setTabOrder({&Text1});

    handle(&Label4, &forms::LinkLabel::Click, &about::Label4_Click);
}

void about::Label4_Click()
{
    site_.open();
}
