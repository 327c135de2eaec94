<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Открывался %n день назад</numerusform>
            <numerusform>Открывался %n дня назад</numerusform>
            <numerusform>Открывался %n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Открывался %n месяц назад</numerusform>
            <numerusform>Открывался %n месяца назад</numerusform>
            <numerusform>Открывался %n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Открывался %n год назад</numerusform>
            <numerusform>Открывался %n года назад</numerusform>
            <numerusform>Открывался %n лет назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Открывалась %n день назад</numerusform>
            <numerusform>Открывалась %n дня назад</numerusform>
            <numerusform>Открывалась %n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Открывалась %n месяц назад</numerusform>
            <numerusform>Открывалась %n месяца назад</numerusform>
            <numerusform>Открывалась %n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Не открывалась %n месяц</numerusform>
            <numerusform>Не открывалась %n месяца</numerusform>
            <numerusform>Не открывалась %n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Не открывалась %n год</numerusform>
            <numerusform>Не открывалась %n года</numerusform>
            <numerusform>Не открывалась %n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln файл в Корзине · %1</numerusform>
            <numerusform>%Ln файла в Корзине · %1</numerusform>
            <numerusform>%Ln файлов в Корзине · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln файл удалён · %1</numerusform>
            <numerusform>%Ln файла удалено · %1</numerusform>
            <numerusform>%Ln файлов удалено · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>объект удалён</numerusform>
            <numerusform>объекта удалено</numerusform>
            <numerusform>объектов удалено</numerusform>
        </translation>
    </message>
</context>
</TS>
