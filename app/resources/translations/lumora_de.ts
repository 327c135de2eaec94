<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Warum übersprungen</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Festplattenvollzugriff erforderlich</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Ohne ihn kann Lumora die Daten anderer Apps, „Downloads“, „Schreibtisch“, „Dokumente“ und iCloud Drive nicht prüfen.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Sobald der Zugriff erteilt ist, startet der Scan von selbst. Oder überspringe diese Orte: Dort wird dann kein Datenmüll gefunden.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Zugriff erteilen</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Wird über das Hilfsprogramm entfernt</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Kategorie auswählen</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Kein Datenmüll gefunden</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Es wurde kein Speicherplatz freigegeben</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Keine Apps gefunden: In /Applications und ~/Applications liegen keine</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Wird bereinigt</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Noch zu beendende Apps</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Ihre Dateien sind gerade in Gebrauch. Sobald die App beendet ist, geht die Bereinigung von selbst weiter.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Mit der Taste beendete Apps werden wieder geöffnet, wenn die Bereinigung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Nicht anrühren</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Hier gibt es keine Dateien über 50 MB</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Ohne Papierkorb</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Zwei Berechtigungen, und es kann losgehen</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Hilfsprogramm für Systemordner</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>„Starten“ wird verfügbar, sobald beide Schritte erledigt sind. Auch „Später“ geht: Berechtigungen lassen sich jederzeit in den Einstellungen erteilen.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>App-Symbol</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Oberflächentöne</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Leise Rückmeldungen bei Aktionen und am Ende der Bereinigung</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Datenmüll</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Caches und Protokolle entstehen neu, sie brauchen keinen Papierkorb</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Große Dateien und Apps</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Vor dem Löschen um Bestätigung bitten</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Um Bestätigung bitten</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>Die Sprache wechselt nach einem Neustart</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Hier schauen weder die Datenmüll-Suche noch die großen Dateien noch das Deinstallationsprogramm hinein.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Defekt</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>Das Programm, das es startet, wurde gelöscht</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Administratorrechte erforderlich</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>In den Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora schaltet dieses Anmeldeobjekt nicht um</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora schaltet dieses Objekt nicht um: Es gehört zum System, verweist auf eine andere Datei oder kann von jedem geändert werden</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Label kopieren</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Testmodus: Es werden keine Dateien gelöscht</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Die Regeldatenbank konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Ohne sie kann Lumora Datenmüll nicht von benötigten Dateien unterscheiden und scannt daher nichts. Installiere die App neu, indem du sie von der Website lädst.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Papierkorb öffnen</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>teilweise ausgewählt</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 auf dem Volume freigegeben</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Heute geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Vor %n Tag geöffnet</numerusform>
            <numerusform>Vor %n Tagen geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Vor %n Monat geöffnet</numerusform>
            <numerusform>Vor %n Monaten geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Vor %n Jahr geöffnet</numerusform>
            <numerusform>Vor %n Jahren geöffnet</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Nie geöffnet</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Heute geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Vor %n Tag geöffnet</numerusform>
            <numerusform>Vor %n Tagen geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Vor %n Monat geöffnet</numerusform>
            <numerusform>Vor %n Monaten geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Seit %n Monat nicht geöffnet</numerusform>
            <numerusform>Seit %n Monaten nicht geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Seit %n Jahr nicht geöffnet</numerusform>
            <numerusform>Seit %n Jahren nicht geöffnet</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Bereinigung gestoppt · %1 freigegeben</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>%1 bereinigen?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Die Dateien werden ohne Papierkorb gelöscht.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Die Dateien werden in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Systemobjekte, die ohne Hilfsprogramm nicht gelöscht werden können: %1. Sie werden übersprungen.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Die Apps werden sofort beendet: Nicht gesicherte Änderungen gehen verloren</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Nicht beendet – bitte manuell beenden</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Wird beendet …</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>App-Caches</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Caches beschleunigen den Start von Apps, wachsen aber mit der Zeit auf Dutzende Gigabyte an. Die Apps legen sie selbst neu an.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Caches in Apps</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Caches, die Apps neben ihren Daten ablegen: Chromium- und Electron-Engines, Erweiterungs- und Build-Caches. Die Apps legen sie selbst neu an.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Installationsprogramme</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Festplattenimages und Installationspakete, die in „Downloads“ und auf dem Schreibtisch liegen geblieben sind.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Entwicklermüll</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Zwischendateien von Builds, Debugdaten alter Geräte und Simulatoren, die die Entwicklerwerkzeuge nicht mehr verwenden.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>App-Protokolle</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Protokolle helfen Entwicklern bei der Fehlersuche. Für den Betrieb der Apps werden sie nicht gebraucht.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>App-Reste</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Einstellungen, Daten und Caches von Apps, die nicht mehr auf diesem Computer sind. Große Datenordner sind als „Vorsicht“ markiert: Dort können deine Dokumente liegen.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Nach dem Löschen übrig</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Systemdateien derselben gelöschten Apps: Dienste, Hilfsprogramme, Plug-ins, Befehlszeilentools und Installationsbelege. Werden über das Hilfsprogramm mit Administratorrechten gelöscht.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Protokolle von Systemdiensten in /Library/Logs. Werden über das Hilfsprogramm mit Administratorrechten gelöscht.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>System-Cache</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Caches von Diensten in /Library/Caches. Das System legt sie nach einem Neustart neu an.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Defekte Anmeldeobjekte</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Startagenten, die auf gelöschte Apps verweisen. Sie funktionieren nicht, aber das System versucht sie zu starten.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Entwicklertools</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Gemeinsame Komponente</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Eine Bibliothek, die viele Apps verschiedener Hersteller mitbringen</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Alte Version</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Dateien früherer Versionen dieser App: Die neue Version verwendet sie nicht</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 von %2 ausgewählt · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>„%1“ · %2 gefunden · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 von %2 ausgewählt</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Gefundene abwählen</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Gefundene auswählen</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Übersprungen, diese Apps waren geöffnet: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Findet Caches, Protokolle, Reste gelöschter Apps und Datenmüll von Entwicklerwerkzeugen – alles, was ohne Schaden für das System weg kann.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Standardmäßig sicher</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Systemdateien und die Daten installierter Apps sind durch die Regeln der Datenbank geschützt.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Sichtbar, was gelöscht wird</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Jeder Fund lässt sich aufklappen, prüfen und abwählen.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Suche Datenmüll</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Bereinige</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>freigegeben</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>Objekt gelöscht</numerusform>
            <numerusform>Objekte gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Hier suchen</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Nach Art</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Riesig · ab 1 GB</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Mittel · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Klein · unter 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Nach Öffnungsdatum</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Vor über einem Jahr</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Vor über einem Monat</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 belegt · %2 frei</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Dateien: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Ausgewählte Dateien: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Dateien endgültig löschen: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Dateien in den Papierkorb legen: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 wird unwiderruflich gelöscht.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>Der Platz (%1) wird frei, wenn du den Papierkorb leerst.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Dateien, die ohne Hilfsprogramm nicht gelöscht werden können: %1. Sie bleiben, wo sie sind; das Hilfsprogramm lässt sich in den Einstellungen installieren.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Löschen fehlgeschlagen: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln Datei im Papierkorb · %1</numerusform>
            <numerusform>%Ln Dateien im Papierkorb · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln Datei gelöscht · %1</numerusform>
            <numerusform>%Ln Dateien gelöscht · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Pakete und versteckte Ordner werden noch durchsucht …</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Findet große und längst vergessene Dateien auf den gewählten Volumes und hilft bei der Entscheidung, was damit geschehen soll.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Findet Dateiberge</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Videos, Archive und Festplattenimages, die du längst vergessen hast.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Praktische Filter</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Nach Art, Größe und Datum der letzten Öffnung.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Große Dateien finden</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Suche große Dateien</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Wo suchen</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Ordner auswählen …</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Erledige zuerst beide Schritte oben</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Verbieten</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Werden getrennt von den übrigen Berechtigungen gespeichert</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Apps mit Zugriff: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>Das System führt die Ortungsliste in einer eigenen, geschlossenen Datenbank: Lumora kann sie weder zeigen noch ändern.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>Die Berechtigungsdatenbank des Systems konnte nicht gelesen werden: Bildschirmaufnahme, Festplattenvollzugriff und Bedienungshilfen sind womöglich unvollständig.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Das Verbot entzieht der App die Steuerung aller Apps in der Liste auf einmal.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Bundle-ID kopieren</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App gelöscht</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Gelesene Datenbanken: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Berechtigungen des Benutzers</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Systemberechtigungen</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Eingeschränkter Zugriff</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>geändert %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>Die App ist mit einem Dateipfad statt einer Bundle-ID eingetragen: Lumora kann ihr den Zugriff nicht verbieten</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Berechtigungen der im System eingebauten Apps ändert Lumora nicht</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Ohne diese Berechtigung sieht Lumora die Liste nicht</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Diese Berechtigung kann Lumora nicht ändern</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Zugriff auf „%1“ für %2 verbieten?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 verliert den Zugriff sofort und kann ihn später erneut anfragen.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>Die App verliert den Zugriff auf alle Apps, die sie steuert.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Nur: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>Das ist eine Systemberechtigung: Ohne Hilfsprogramm kann das System ablehnen.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>Das System hat diese Berechtigung nicht widerrufen: Sie bleibt bestehen.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Zugriff verboten: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Zeigt auf einem Bildschirm, welchen Apps du Zugriff auf Kamera, Mikrofon, Bildschirm, Dateien und andere Daten gegeben hast.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Alle Berechtigungen auf einmal</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Kamera, Mikrofon, Bildschirmaufnahme, Dateien, Automation und die übrigen Berechtigungslisten.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Zugriff widerrufen</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>Die App verliert den Zugriff sofort und kann ihn erneut anfragen, wenn sie ihn braucht.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Berechtigungen zeigen</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Lese Berechtigungen</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS speichert Berechtigungen in einer geschützten Datenbank. Aktiviere Lumora in der Liste „Festplattenvollzugriff“ – der Bereich öffnet sich dann von selbst.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>Es läuft die alte Version %1. Aktualisiere das Hilfsprogramm, damit das Löschen von Systemordnern vollständig funktioniert</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>In den Einstellungen erlauben</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Installiert · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Neustart nach dem Löschen …</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Apps beim Anmelden</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Anmelde- und Hintergrundobjekte, die Apps beim System registrieren. Lumora schaltet sie nicht um.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Benutzeragenten</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · starten, wenn du dich anmeldest</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Systemagenten</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · starten bei jedem Benutzer · Administratorrechte erforderlich</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Systemdienste</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · laufen als System, auch wenn niemand angemeldet ist · Administratorrechte erforderlich</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Beim Anmelden</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Läuft ständig</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Alle %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Alle %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Nach Zeitplan</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Beim Start des Computers</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>Bei Bedarf</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · App gelöscht</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Status der Dienste</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Gelesene Gruppen: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Alle · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Ein · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Aus · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Defekt · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>„%1“ ausschalten?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>Das ist ein Systemdienst: Lumora stoppt ihn und schaltet ihn über das Hilfsprogramm mit Administratorrechten aus.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>Das ist ein Systemagent: Lumora stoppt ihn und schaltet ihn über das Hilfsprogramm mit Administratorrechten aus.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 funktioniert ohne ihn womöglich schlechter.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>Die Datei bleibt, wo sie ist: Hier lässt sie sich wieder einschalten.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Zeigt alles, was von selbst startet: beim Anmelden, im Hintergrund und beim Start des Computers – Agenten, Dienste und Anmeldeobjekte von Apps.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Ein- und ausschalten</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Agenten und Dienste werden ausgeschaltet, ihre Dateien bleiben an Ort und Stelle – wieder einschalten geht jederzeit.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Defekt und überflüssig</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Sichtbar, zu welcher App jedes Objekt gehört und welche von gelöschten Apps übrig sind.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Autostart zeigen</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Suche Autostart-Objekte</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Anmeldeobjekte in den Einstellungen</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Jetzt geladen</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Jetzt nicht geladen</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Apps von Drittanbietern starten nichts automatisch</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>Das Hilfsprogramm ist veraltet: Aktualisiere es in den Einstellungen, um Systemagenten und -dienste umzuschalten.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Für Systemagenten und -dienste ist das Hilfsprogramm nötig: Installiere es in den Einstellungen.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Dieses Objekt lässt sich nicht aus Lumora umschalten.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>„%1“ konnte nicht umgeschaltet werden: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Eingeschaltet: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Ausgeschaltet: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Nicht beendet und nicht gelöscht: %1. Beende sie und versuche es erneut</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Apps, die nicht gelöscht werden konnten: %1. Ihre Daten sind unberührt</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>In den Papierkorb gelegt · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Gelöscht · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Funde durchsuchen</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Apps durchsuchen</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Autostart durchsuchen</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>Das Hilfsprogramm antwortet nicht</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Neustart fehlgeschlagen: Öffne die App bitte selbst erneut.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 von %2 frei</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Lumora in den Ordner „Programme“ bewegen?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>Von dort kann sich die App aktualisieren und das Hilfsprogramm für Systemordner installieren.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Nicht bewegen</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Die App konnte nicht bewegt werden</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Ziehe Lumora im Dateimanager in den Ordner „Programme“ und öffne die App von dort.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Aus den Ausnahmen entfernen</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>Im Testmodus kann nur ein Ordner der Sandbox gewählt werden</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>App</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Updates automatisch installieren</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Werden im Hintergrund geladen und beim Beenden der App installiert</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Regeldatenbank automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Neue Regeln gelten nach einem Neustart</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Regeldatenbank</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Regeldatenbank %1 geladen</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Sie gilt nach einem Neustart</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Neue Regeln verfügbar</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Sie erfordern eine neuere Version der App</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Letzte Prüfung: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>„%1“ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>„%1“ endgültig löschen?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Objekte in den Papierkorb legen: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Objekte endgültig löschen: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> wird in den Papierkorb gelegt. Solange der Papierkorb nicht geleert ist, lässt sich alles zurücklegen.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> wird unwiderruflich gelöscht.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Kein Zugriff auf diesen Ordner</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Gib Lumora Festplattenvollzugriff, um seinen Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>Der Ordner ist leer</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Hier gibt es nur versteckte Dateien.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>„%1“ konnte nicht ausgeworfen werden: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Einige Ordner darin sind nicht zugänglich: Die Größe kann höher sein</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Vor dem Löschen geschützt</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Größe wird berechnet …</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Versteckte Dateien</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Größen werden berechnet …</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Löschen mit Administratorrechten</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Sie werden auch aus iCloud Drive gelöscht – auf all deinen Geräten.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Objekte: %1 · %2 · versteckt: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Objekte: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Hilfsprogramm nötig</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Außerhalb deines Benutzerordners löscht das Hilfsprogramm mit Administratorrechten. Installiere es in den Einstellungen.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>Volume im System nicht gefunden</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Daten und Caches</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Möglicherweise</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Ohne Festplattenvollzugriff wurden einige zugehörige Dateien in geschützten Ordnern nicht gefunden: Die Größen können kleiner als in Wirklichkeit sein.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>Systemprogramm</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Apps: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Ungenutzte auswählen · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Heute</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ vor %1 T.</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>vor %1 T.</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ vor %1 Mon.</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>vor %1 Mon.</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ vor %1 J.</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>vor %1 J.</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Systemprogramme sind vom System geschützt und werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 läuft gerade: Die App wird vor dem Löschen beendet.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1 – womöglich wird sie nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Wird vollständig gelöscht</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Wird gelöscht, einige Dateien bleiben</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Nur ausgewählte Ordner</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Inhalt · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Nur am Ordnernamen erkannt. Vor dem Löschen prüfen</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Liegt außerhalb von Library: Dort können deine Dateien sein. Vor dem Löschen prüfen</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Hier speichert die App deine Daten: Modelle, Festplattenimages, Bibliotheken. Vor dem Löschen prüfen</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Wird auch verwendet von: %1. Wird mit ihnen gelöscht</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>Apps: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>Objekte: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Ausgewählte Ordner löschen: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Apps löschen: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Apps (%1) und Ordner (%2) löschen?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 – %2 wird in den Papierkorb gelegt. Solange der Papierkorb nicht geleert ist, lässt sich alles zurücklegen.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 – %2 wird unwiderruflich gelöscht.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Löscht Apps vollständig – mit den Einstellungen, Caches und Startagenten, die sonst auf dem Volume bleiben.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Mehrere Apps auf einmal</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Markiere ganze Apps oder einzelne Ordner darin.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Ohne Reste</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Zugehörige Dateien werden über die Regeldatenbank und die Bundle-ID der App gefunden.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Apps zeigen</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Erstelle die Liste der Apps</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Bereits entfernt</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Keine Berechtigung zum Löschen</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Schreibgeschütztes Volume</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Für Systemordner ist das Hilfsprogramm nötig</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Keine Freigabe durch den Administrator</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>Das Hilfsprogramm hat nicht rechtzeitig geantwortet; das Löschen läuft vielleicht noch</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>Das Hilfsprogramm war zu beschäftigt, um es rechtzeitig zu prüfen: versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Systemfehler: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Dieser Computer hat keine macOS-Systemeinstellungen: Es gibt nichts zu öffnen</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora arbeitet nur auf diesem Computer und sendet nichts ins Netz. Ohne diese Berechtigungen sieht es keine Caches und Protokolle.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Um Caches und Protokolle in deinem Benutzerordner zu sehen. Sperrt das System sie, gib Lumora mit den Mitteln des Systems Zugriff darauf.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Löscht Dateien in Systemordnern mit Administratorrechten. Das System bittet einmal um Erlaubnis.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Nicht in der Liste? Füge die App von Hand hinzu.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>Der Administrator hat die Installation des Hilfsprogramms nicht erlaubt</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>Dem System fehlten die Rechte, das Hilfsprogramm zu installieren</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>Das Hilfsprogramm wurde nicht installiert</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Zur Installation des Hilfsprogramms wird polkit benötigt, das auf diesem System fehlt</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>Im Testmodus wird kein Hilfsprogramm verwendet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Neustart …</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Anzeige im Ordner nicht möglich: Es gibt keinen Dateimanager</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Papierkorb konnte nicht geöffnet werden: Es gibt keinen Dateimanager</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Diesen Ordner gibt es nicht: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Pfad zum Ordner</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Hier gibt es keinen Papierkorb: nur endgültiges Löschen ist möglich</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Für Sie nicht lesbar: nur endgültiges Löschen ist möglich</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Bereits vorher entfernt: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Name zu lang für dieses Dateisystem</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Kein Platz mehr auf dem Volume</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Fehler beim Lesen oder Schreiben des Volumes</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>Das Volume antwortet nicht</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Teilweise gelöscht: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Seit dem Auflisten verändert: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Seit dem Auflisten verändert</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Volume antwortet nicht, übersprungen: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>Das Volume „%1“ antwortet nicht: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>Das Volume „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>Das Volume „%1“ antwortet nicht, nicht geprüft: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>Der Papierkorb war belegt oder hat sich inzwischen geändert: versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Name für dieses Dateisystem ungültig</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Dateien, die auf einem schreibgeschützten Volume nicht gelöscht werden können: %1. Sie bleiben, wo sie sind.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil wurde mit einem Fehler beendet</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Systemverwaltung</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>App-Daten</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Passkey-Zugriff für Webbrowser</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Bildschirm- und Systemaudioaufnahme</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Entwicklertools</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint-Security-Client</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Cache der Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews-Caches</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Simulator-Caches</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Medien &amp; Musik</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>tccutil konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Nicht verfügbare Simulatoren</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Für Systemordner ist das Hilfsprogramm nötig</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>Für Systemberechtigungen ist das Hilfsprogramm nötig</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Ordner „Dokumente“</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Ordner „Downloads“</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Ordner „Schreibtisch“</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>Der Pfad ist vor dem Löschen geschützt</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Netzwerkvolumes</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Ortungsdienste</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Wechselmedien</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Nur hinzufügen</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Nur Systemaudio</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Entfernte Schreibtischverbindung</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Steuerung von Tastatur und Maus</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>App-Verwaltung</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Dateien im Cloud-Speicher</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Diese Berechtigung kann Lumora nicht ändern</translation>
    </message>
</context>
</TS>
