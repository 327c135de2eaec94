<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora работает только на этом Mac и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в ~/Library. Включите переключатель у Lumora в списке «Полный доступ к диску».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаляет файлы в /Library с правами администратора. macOS попросит разрешить его один раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет в списке? Нажмите «+» или перетащите приложение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включается и выключается в Системных настройках ▸ Основные ▸ Объекты входа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>частично</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>включено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выключено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как «Завершить принудительно» в меню Apple: несохранённые изменения пропадут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мусор Xcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых версий iOS и симуляторы, которые Xcode больше не использует.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на Mac. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. macOS пересоздаст их после перезагрузки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но macOS пытается их запускать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор Xcode — всё, что можно удалить без вреда для системы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>объектов удалено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По типу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n файл. в Корзине · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n файл. удалено · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS ведёт список геолокации в своей закрытой базе, а не в TCC.db. Посмотреть и изменить его можно только в Системных настройках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: запретить можно только в Системных настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешения программ Apple меняются в Системных настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это разрешение можно изменить только в Системных настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника macOS может отказать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS не отозвал это разрешение. Измените его в Системных настройках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывает, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным — как «Конфиденциальность и безопасность» в Системных настройках, только на одном экране.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки macOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в macOS. Включаются и выключаются в Системных настройках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При входе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При загрузке Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние в launchd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке Mac — агенты, службы и объекты входа программ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Агенты и службы выключаются в launchd, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загружен в launchd сейчас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сейчас не загружен в launchd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перетащите Lumora в папку «Программы» в Finder и откройте её оттуда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Календари</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэш Xcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Медиа и Apple Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фото</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это разрешение можно изменить только в Системных настройках</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
