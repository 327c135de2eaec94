<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Why skipped</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Full Disk Access needed</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Without it Lumora cannot check other apps’ data, Downloads, Desktop, Documents and iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Once access is granted, scanning starts by itself. Or skip these places: no junk will be found in them.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Grant Access</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Removed through the helper</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>By Size</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Select category</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>No junk found</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>No disk space was freed</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>No apps found: there are none in /Applications or ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Will be cleaned</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Apps left to quit</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Their files are in use right now. As soon as the app quits, cleaning continues by itself.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Apps quit with the button will open again when cleaning is finished.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Leave Open</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>No files over 50 MB here</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Bypassing the Trash</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Two permissions and you’re ready</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Full Disk Access</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Helper for system folders</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>“Start” becomes available once both steps are done. You can also choose “Later”: permissions can be granted in Settings at any time.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>App icon</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Interface sounds</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Soft feedback on actions and when cleaning ends</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Removal</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Junk Cleanup</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Caches and logs are recreated, they don’t need the Trash</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Large files and apps</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Ask for confirmation before removing</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Ask for confirmation</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>The language changes after a restart</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Junk cleanup, large files and the uninstaller never look here.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Broken</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>The program it launches has been removed</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Administrator rights needed</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Open in System Settings</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora doesn’t switch this login item</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora doesn’t switch this item: it belongs to the system, points to another file, or anyone can change it</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Copy Label</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Test mode: files are not removed</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Couldn’t open the rules database</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Without it Lumora can’t tell junk from files you need, so it scans nothing. Reinstall the app by downloading it from the website.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Open Trash</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>partly selected</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 freed on disk</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Opened today</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Opened %n day ago</numerusform>
            <numerusform>Opened %n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Opened %n month ago</numerusform>
            <numerusform>Opened %n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Opened %n year ago</numerusform>
            <numerusform>Opened %n years ago</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Never opened</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Opened today</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Opened %n day ago</numerusform>
            <numerusform>Opened %n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Opened %n month ago</numerusform>
            <numerusform>Opened %n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Not opened for %n month</numerusform>
            <numerusform>Not opened for %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Not opened for %n year</numerusform>
            <numerusform>Not opened for %n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Uninstaller</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Cleaning stopped · %1 freed</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>Clean %1?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Files will be deleted without the Trash.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Files will be moved to the Trash.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>System items that can’t be removed without the helper: %1. They will be skipped.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Force Quit</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>The apps quit at once: unsaved changes will be lost</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Quit Now</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Didn’t quit: quit it yourself</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Quitting…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>App caches</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Caches speed up app launches but grow to tens of gigabytes over time. Apps recreate them by themselves.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Caches inside apps</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Caches that apps keep next to their data: Chromium and Electron engines, extension and build caches. Apps recreate them by themselves.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Installers</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Disk images and installer packages left in Downloads and on the Desktop.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Developer junk</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Intermediate build files, debugging data for old devices and simulators that the developer tools no longer use.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>App logs</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Logs help developers diagnose errors. Apps don’t need them to work.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>App leftovers</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Settings, data and caches of apps that are no longer on this computer. Large data folders are marked “Caution”: your documents may be there.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Left after removal</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>System files of the same removed apps: services, helpers, plug-ins, command-line tools and installer receipts. Removed through the helper with administrator rights.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>System logs</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Logs of system services in /Library/Logs. Removed through the helper with administrator rights.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>System cache</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Caches of services in /Library/Caches. The system recreates them after a restart.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Broken login items</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Launch agents that point to removed apps. They don’t work, but the system keeps trying to start them.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Shared component</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>A library that many apps from different developers embed</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Old version</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Files of earlier versions of this app: the new version doesn’t use them</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 of %2 selected · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>“%1” · %2 found · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Matches: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 of %2 selected</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Deselect Found</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Select Found</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Skipped, these apps were open: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Finds caches, logs, leftovers of removed apps and developer tools’ junk: everything that can go without harming the system.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Safe by default</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>System files and the data of installed apps are protected by the database rules.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>See what gets removed</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Every finding can be expanded, checked and unticked.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Start Scan</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Looking for junk</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>freed on disk</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>item removed</numerusform>
            <numerusform>items removed</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Search here</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Huge · 1 GB and up</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Medium · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Small · under 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>By date opened</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Over a year ago</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Over a month ago</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 used · %2 free</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 used</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Files: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Files selected: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Delete files permanently: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Move files to the Trash: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 will be deleted permanently.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>The space (%1) is freed when you empty the Trash.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Files that can’t be removed without the helper: %1. They stay where they are; the helper can be installed in Settings.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Couldn’t remove: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln file in the Trash · %1</numerusform>
            <numerusform>%Ln files in the Trash · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln file deleted · %1</numerusform>
            <numerusform>%Ln files deleted · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Finishing packages and hidden folders…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Finds large and long-forgotten files on the chosen disks and helps you decide what to do with them.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Finds file piles</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Videos, archives and disk images you forgot about long ago.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Handy filters</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>By type, size and date last opened.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Find Large Files</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Looking for large files</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Where to search</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Complete both steps above first</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Kept apart from the other permissions</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Apps with access: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>The system keeps the location list in its own closed database: Lumora can neither show nor change it.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>The system permission database couldn’t be read: screen recording, full disk access and accessibility may be incomplete.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Denying takes away the app’s control of every app in the list at once.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Copy Bundle ID</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App removed</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Databases read: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>User permissions</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>System permissions</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Limited access</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>changed %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>The app is recorded by a file path, not a bundle ID: Lumora cannot deny it access</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora doesn’t change the permissions of the system’s built-in apps</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Without this permission Lumora can’t see the list</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora cannot change this permission</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Deny “%1” access to %2?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 loses access at once and can ask for it again later.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>The app loses access to every app it controls.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Only: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>This is a system permission: without the helper the system may refuse.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>The system didn’t revoke this permission: it is still in force.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Access denied: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Shows on one screen which apps you have given access to the camera, microphone, screen, files and other data.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>All permissions at once</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Camera, microphone, screen recording, files, automation and the other permission lists.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Revoke access</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>The app loses access at once and can ask for it again when it needs it.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Show Permissions</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Reading permissions</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS keeps permissions in a protected database. Turn on Lumora in the “Full Disk Access” list and this section opens by itself.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>An old version %1 is running. Update the helper so that removing system folders works fully</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Allow in Settings</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Installed · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>At once</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Restarting after removal…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>General</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Login apps</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Login items and background items that apps register with the system. Lumora doesn’t switch them.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>User agents</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · start when you log in</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>System agents</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · start for every user · administrator rights needed</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>System services</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · run as the system, even when nobody is logged in · administrator rights needed</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>At login</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Runs all the time</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Every %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Every %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>On a schedule</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>When the computer starts</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>On demand</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · app removed</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>State of services</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Groups read: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>All · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>On · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Off · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Broken · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>Turn off “%1”?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>This is a system service: Lumora stops it and turns it off through the helper with administrator rights.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>This is a system agent: Lumora stops it and turns it off through the helper with administrator rights.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 may work worse without it.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>The file stays where it is: you can turn it back on right here.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Shows everything that starts by itself: at login, in the background and when the computer starts up; agents, services and apps’ login items.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Turn on and off</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Agents and services are turned off while their files stay in place: you can turn them back on at any time.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Broken and unneeded</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>See which app each item belongs to and which are left from removed apps.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Show Startup Items</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Looking for startup items</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Login Items in Settings</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Loaded now</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Not loaded now</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Third-party apps start nothing automatically</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>The helper is outdated: update it in Settings to switch system agents and services.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>System agents and services need the helper: install it in Settings.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>This item can’t be switched from Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>Couldn’t switch “%1”: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Turned on: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Turned off: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Didn’t quit and weren’t removed: %1. Quit them and try again</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Apps that couldn’t be removed: %1. Their data was not touched</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Moved to the Trash · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Removed · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Search findings</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Search apps</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Search startup items</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>The helper isn’t responding</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Couldn’t restart: open the app again yourself.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 free of %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Move Lumora to the Applications folder?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>From there the app can update itself and install the helper for system folders.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Don’t Move</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Couldn’t move the app</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Move Lumora to the Applications folder in your file manager and open it from there.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Remove from Exclusions</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Add Folder…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>In test mode only a folder of the sandbox can be chosen</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>rule</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>rules</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>rules</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>app</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>apps</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>apps</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Install updates automatically</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Downloaded in the background and installed when you quit the app</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Update the rules database automatically</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>New rules take effect after a restart</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Rules database</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Rules database %1 downloaded</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>It takes effect after a restart</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>New rules are available</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>They need a newer version of the app</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Last check: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>Move “%1” to the Trash?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>Delete “%1” permanently?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Move items to the Trash: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Delete items permanently: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> will be moved to the Trash. Until the Trash is emptied, everything can be put back.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> will be deleted permanently.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>No access to this folder</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Give Lumora Full Disk Access to see what it holds.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>The folder is empty</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Only hidden files here.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>Couldn’t eject “%1”: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Some folders inside are not accessible: the size may be larger</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Enclosing Folder</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Protected from removal</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Measuring size…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Hidden Files</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Measuring sizes…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Removal with administrator rights</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>They will also be deleted from iCloud Drive, on all your devices.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Items: %1 · %2 · hidden: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Items: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 free</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Helper needed</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Outside your home folder, removal is done by the helper with administrator rights. Install it in Settings.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disk not found on the system</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Data and caches</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Last opened</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Possibly</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Without Full Disk Access some related files in protected folders were not found: sizes may be smaller than they really are.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Launched</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>System app</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Apps: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Select unused · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Today</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 d ago</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 d ago</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 mo ago</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 mo ago</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1 yr ago</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1 yr ago</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>System apps are protected by the system and are not removed.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 is running now: the app will be quit before it is removed.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1: perhaps it is no longer needed.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Removed completely</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Removed, some files will stay</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Selected folders only</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Contents · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Found by the folder name only. Check before removing</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Lies outside Library: your files may be there. Check before removing</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>The app keeps your data here: models, disk images, libraries. Check before removing</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Also used by: %1. Removed together with them</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>apps: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>items: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Remove selected folders: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>Remove %1?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Remove apps: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Remove apps (%1) and folders (%2)?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1: %2 will be moved to the Trash. Until the Trash is emptied, everything can be put back.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1: %2 will be deleted permanently.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Removes apps completely, together with the settings, caches and launch agents that usually stay on disk.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Several apps at once</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Select whole apps or single folders inside them.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Nothing left behind</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Related files are found by the rules database and the app’s bundle ID.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Show Apps</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Building the list of apps</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Already gone</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>No permission to remove</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Read-only disk</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>The helper is needed for system folders</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Not allowed by the administrator</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>The helper didn’t answer in time; the removal may still be going on</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>The helper was too busy to check it in time: try again</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>System error: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>This computer has no macOS System Settings: there is nothing to open</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora works only on this computer and sends nothing to the network. Without these permissions it can’t see caches and logs.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>To see caches and logs in your home folder. If the system keeps them closed, give Lumora access to them with the system’s own tools.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Removes files in system folders with administrator rights. The system asks you to allow it once.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Not in the list? Add the app by hand.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>The administrator did not allow installing the helper</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>The system lacked the rights to install the helper</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>The helper was not installed</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Installing the helper needs polkit, which this system lacks</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>Test mode uses no helper</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Restarting…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>To Trash</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Couldn’t show in folder: there’s no file manager</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Couldn’t open the Trash: there’s no file manager</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>No such folder: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Folder path</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>No Trash here: it can only be deleted permanently</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Not readable by you: it can only be deleted permanently</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Already gone before: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Name too long for this file system</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Disk read or write error</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>The disk is not responding</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Partly removed: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Changed since it was listed: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Changed since it was listed</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Disk not responding, skipped: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>The disk “%1” is not responding: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>The disk “%1” is not responding</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>The disk “%1” is not responding, not checked: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>The Trash was busy or changed meanwhile: try again</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Name not allowed on this file system</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Files that can’t be removed from a read-only disk: %1. They stay where they are.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil ended with an error</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>System Administration</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>App Data</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Passkey Access for Web Browsers</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Screen &amp; System Audio Recording</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint Security Client</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Developer tools cache</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews caches</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Simulator caches</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Media &amp; Music</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Input Monitoring</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>Couldn’t start tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Unavailable simulators</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>The helper is needed for system folders</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>The helper is needed for system permissions</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Documents Folder</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Downloads Folder</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Desktop Folder</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Full Disk Access</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>The path is protected from removal</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Speech Recognition</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Network Volumes</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Location Services</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Removable Volumes</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Add Only</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>System Audio Only</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Remote Desktop</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Keyboard and Mouse Control</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>App Management</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Files in Cloud Storage</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Files and Folders</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora cannot change this permission</translation>
    </message>
</context>
</TS>
