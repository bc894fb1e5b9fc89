// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/endlog.h"

#include "look/fonts.h"
#include "windows/colors.h"

namespace {

void setText(forms::Label& label, const look::Place& place, qreal points, const QString& caption)
{
    label.setPlace(place);
    label.setCaptionFont(QStringLiteral("MS Sans Serif"), points, {.bold = true});
    label.setCaption(caption);
}

void setFrame(forms::Shape& frame, const look::Place& place)
{
    frame.setPlace(place);
    frame.setBorderColor(windows::colors::lightBlue);
}

void setPicture(forms::Picture& picture, const look::Place& place, const QString& file,
                const QString& name, const QString& shows)
{
    picture.setPlace(place);
    picture.setStretch(true);
    picture.setPicture(QStringLiteral(":/pictures/") + file);
    picture.setAccessibleName(name);
    picture.setAccessibleDescription(shows);
}

const QString micro = QStringLiteral("Фотография микропрепарата");
const QString macro = QStringLiteral("Фотография макропрепарата");

} // namespace

EndLog::EndLog()
{
    // The caption is never shown (the window has no title bar): the window goes by the
    // program's title, and screen readers get a name of its own.
    setCaption(QStringLiteral("Form4"));
    setAccessibleName(QStringLiteral("Учебник «Квалерна»"));
    setAccessibleDescription(
        QStringLiteral("Реклама учебника издательства; окно закроется само через десять секунд"));
    setBorderStyle(forms::BorderStyle::None);
    setShowInTaskbar(false);
    setClientSize(7575, 7455);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setBackColor(look::colors::white);

    Timer1.setInterval(1000);
    Timer1.setEnabled(true);

    Shape1.setPlace({0, 0, 7575, 7455});
    Shape1.setBorderColor(look::colors::windowText);

    Label1.setPlace({120, 120, 7335, 375});
    Label1.setCaptionFont(QStringLiteral("Arial Black"), 12, {.bold = true});
    Label1.setForeColor(windows::colors::magenta);
    Label1.setCaptionAlignment(look::Alignment::Center);
    Label1.setCaption(QStringLiteral("В Квалерна"));

    setFrame(Shape2, {120, 600, 7335, 2175});
    setPicture(Image4, {360, 840, 1500, 1215}, QStringLiteral("picture4.jpg"), micro,
               QStringLiteral("Гранулёма под микроскопом, окраска гематоксилином и эозином, "
                              "с линиями-указателями"));
    setText(Label2, {3240, 840, 3885, 495}, 9.75,
            QStringLiteral("Фотографии микропрепаратов цифрового качества с описанием"));
    setPicture(Image3, {1080, 1440, 1500, 1215}, QStringLiteral("picture3.jpg"), micro,
               QStringLiteral("Железистая ткань под микроскопом, окраска гематоксилином и "
                              "эозином, с линиями-указателями"));
    setText(Label4, {3360, 1560, 3255, 735}, 8.25,
            QStringLiteral("То, что Вы видите в микроскопе, а не \"идеализированные картинки\", "
                           "доработанные в фотошопе."));

    setFrame(Shape3, {120, 2880, 7335, 2175});
    setPicture(Image2, {360, 3000, 1515, 1215}, QStringLiteral("picture2.jpg"), macro,
               QStringLiteral("Срез лёгкого в банке с фиксирующим раствором"));
    setText(Label3, {3240, 3120, 3885, 495}, 9.75,
            QStringLiteral("Фотографии макропрепаратов цифрового качества с описанием. "));
    setPicture(Image1, {1080, 3720, 1515, 1215}, QStringLiteral("picture1.jpg"), macro,
               QStringLiteral("Почка на разрезе в банке с фиксирующим раствором"));
    setText(Label5, {3360, 3840, 3255, 735}, 8.25,
            // "здаче" is how the advertisement has always been printed.
            QStringLiteral("То, что Вы видите в банке при здаче экзамена. Фиксированные препараты "
                           "в неокрашенном виде."));

    setFrame(Shape4, {120, 5160, 7335, 2175});
    setText(Label6, {360, 5280, 1005, 315}, 9.75, QStringLiteral("А также:"));
    setText(Label7, {1440, 5655, 4605, 240}, 8.25,
            QStringLiteral("- лекции по наиболее сложным разделам курса;"));
    setText(Label8, {1440, 5880, 4605, 240}, 8.25, QStringLiteral("- тесты для подготовки;"));
    setText(Label10, {1440, 6120, 4605, 240}, 8.25, QStringLiteral("- итоговые тестовые задания;"));
    setText(Label9, {1440, 6360, 5085, 240}, 8.25,
            QStringLiteral("- полный словарь патолого-анатомических терминов;"));
    setText(Label11, {1440, 6600, 4605, 240}, 8.25,
            QStringLiteral("- перечень экзаменационных вопросов;"));
    setText(Label12, {1440, 6840, 4965, 240}, 8.25,
            QStringLiteral("- новые классификации патологических состояний."));

    stackFrontToBack({&Label5, &Label4, &Label3, &Label12, &Label11, &Label10, &Label9,
                      &Label8, &Label7, &Label6, &Shape4,  &Shape3,  &Shape2,  &Image1,
                      &Image2, &Image3, &Label2, &Shape1,  &Label1,  &Image4});

    handle(&Timer1, &forms::Timer::timeout, &EndLog::Timer1_Timer);
}

void EndLog::Timer1_Timer()
{
    ++Ticks;
    if (Ticks == 10)
        Unload();
}
