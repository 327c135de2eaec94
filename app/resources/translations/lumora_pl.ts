<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Dlaczego pominięto</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Potrzebny pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Bez niego Lumora nie może sprawdzić danych innych aplikacji, folderów „Pobrane”, „Biurko”, „Dokumenty” ani iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Gdy dostęp zostanie przyznany, skanowanie ruszy samo. Możesz też pominąć te miejsca: nie znajdą się w nich śmieci.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Przyznaj dostęp</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Ostrożnie</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Usuwane przez pomocnika</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Według rozmiaru</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Wybierz kategorię</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nic nie znaleziono</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Nie znaleziono śmieci</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Nie zwolniono miejsca na dysku</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Nie znaleziono aplikacji: nie ma żadnych w /Applications ani w ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Zostanie wyczyszczone</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Aplikacje do zamknięcia</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Ich pliki są teraz w użyciu. Gdy tylko aplikacja się zamknie, czyszczenie ruszy dalej samo.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Aplikacje zamknięte przyciskiem otworzą się ponownie po zakończeniu czyszczenia.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Nie ruszaj</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Nie ma tu plików większych niż 50 MB</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Z pominięciem Kosza</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Dwa pozwolenia i można zaczynać</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Pomocnik dla folderów systemowych</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>„Zacznij” będzie dostępne, gdy oba kroki zostaną wykonane. Można też wybrać „Później”: pozwolenia da się przyznać w Ustawieniach w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Ikona aplikacji</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Dźwięki interfejsu</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Ciche sygnały przy czynnościach i na koniec czyszczenia</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Pamięci podręczne i dzienniki odtwarzają się same, nie potrzebują Kosza</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Duże pliki i aplikacje</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Pytaj o potwierdzenie przed usunięciem</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Pytaj o potwierdzenie</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>Język zmieni się po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Dozwolony</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Wyjątki</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Tu nie zaglądają ani czyszczenie, ani duże pliki, ani deinstalator.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Uszkodzony</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>Program, który uruchamia, został usunięty</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Potrzebne uprawnienia administratora</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Otwórz w Ustawieniach systemowych</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora nie przełącza tej rzeczy otwieranej podczas logowania</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora nie przełącza tego obiektu: jest systemowy, wskazuje na inny plik albo każdy może go zmienić</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Kopiuj etykietę</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Tryb testowy: pliki nie są usuwane</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Nie udało się otworzyć bazy reguł</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Bez niej Lumora nie odróżni śmieci od potrzebnych plików, więc niczego nie skanuje. Zainstaluj aplikację ponownie, pobierając ją ze strony.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Otwórz Kosz</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>zaznaczone</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>zaznaczone częściowo</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>niezaznaczone</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>Zwolniono %1 na dysku</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> i jeszcze %1</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Otwierany dzisiaj</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Otwierany %n dzień temu</numerusform>
            <numerusform>Otwierany %n dni temu</numerusform>
            <numerusform>Otwierany %n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Otwierany %n miesiąc temu</numerusform>
            <numerusform>Otwierany %n miesiące temu</numerusform>
            <numerusform>Otwierany %n miesięcy temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Otwierany %n rok temu</numerusform>
            <numerusform>Otwierany %n lata temu</numerusform>
            <numerusform>Otwierany %n lat temu</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Nigdy nie otwierana</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Otwierana dzisiaj</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Otwierana %n dzień temu</numerusform>
            <numerusform>Otwierana %n dni temu</numerusform>
            <numerusform>Otwierana %n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Otwierana %n miesiąc temu</numerusform>
            <numerusform>Otwierana %n miesiące temu</numerusform>
            <numerusform>Otwierana %n miesięcy temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Nieotwierana od %n miesiąca</numerusform>
            <numerusform>Nieotwierana od %n miesięcy</numerusform>
            <numerusform>Nieotwierana od %n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Nieotwierana od %n roku</numerusform>
            <numerusform>Nieotwierana od %n lat</numerusform>
            <numerusform>Nieotwierana od %n lat</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Duże pliki</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Deinstalator</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Czyszczenie zatrzymane · zwolniono %1</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>Wyczyścić %1?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Pliki zostaną usunięte z pominięciem Kosza.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Pliki zostaną przeniesione do Kosza.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Obiekty systemowe, których nie da się usunąć bez pomocnika: %1. Zostaną pominięte.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Wymuś zakończenie</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Aplikacje zamkną się od razu: niezachowane zmiany przepadną</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Zamknij teraz</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Nie zamknęła się — zamknij ją ręcznie</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Zamykanie…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Pamięć podręczna aplikacji</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Pamięci podręczne przyspieszają uruchamianie aplikacji, ale z czasem rozrastają się do dziesiątek gigabajtów. Aplikacje odtworzą je same.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Pamięć podręczna w aplikacjach</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Pamięci podręczne, które aplikacje trzymają obok swoich danych: silniki Chromium i Electron, pamięć rozszerzeń i kompilacji. Aplikacje odtworzą je same.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Instalatory</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Obrazy dysków i pakiety instalacyjne pozostawione w Pobranych i na Biurku.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Śmieci programistyczne</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Pośrednie pliki kompilacji, dane do debugowania starych urządzeń i symulatory, których narzędzia programistyczne już nie używają.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Dzienniki pomagają programistom diagnozować błędy. Aplikacje nie potrzebują ich do działania.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Pozostałości aplikacji</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Ustawienia, dane i pamięci podręczne aplikacji, których nie ma już na tym komputerze. Duże foldery z danymi są oznaczone jako „Ostrożnie”: mogą tam być Twoje dokumenty.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Pozostałe po usunięciu</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Pliki systemowe tych samych usuniętych aplikacji: usługi, pomocniki, wtyczki, narzędzia wiersza poleceń i potwierdzenia instalacji. Usuwane przez pomocnika z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Dzienniki systemowe</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Dzienniki usług systemowych w /Library/Logs. Usuwane przez pomocnika z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Systemowa pamięć podręczna</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Pamięci podręczne usług w /Library/Caches. System odtworzy je po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Uszkodzone rzeczy logowania</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Agenci uruchamiania wskazujący na usunięte aplikacje. Nie działają, ale system próbuje je uruchamiać.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Narzędzia deweloperskie</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Wspólny komponent</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Biblioteka, którą wbudowuje wiele aplikacji różnych producentów</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Stara wersja</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Pliki poprzednich wersji tej aplikacji: nowa wersja z nich nie korzysta</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 z %2 zaznaczono · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>„%1” · znaleziono %2 · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Dopasowania: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 z %2 zaznaczono</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Odznacz znalezione</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Zaznacz znalezione</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Pominięto, te aplikacje były otwarte: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Znajduje pamięci podręczne, dzienniki, pozostałości usuniętych aplikacji i śmieci narzędzi programistycznych — wszystko, co można usunąć bez szkody dla systemu.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Domyślnie bezpieczne</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Pliki systemowe i dane zainstalowanych aplikacji chronią reguły bazy.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Widać, co jest usuwane</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Każde znalezisko można rozwinąć, sprawdzić i odznaczyć.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Szukam śmieci</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Czyszczę</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>zwolniono na dysku</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>obiekt usunięty</numerusform>
            <numerusform>obiekty usunięte</numerusform>
            <numerusform>obiektów usuniętych</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>pominięto</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Szukaj tutaj</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Według typu</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Ogromne · od 1 GB</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Średnie · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Małe · do 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Według daty otwarcia</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Ponad rok temu</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Ponad miesiąc temu</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>W zeszłym tygodniu</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>Zajęte %1 · wolne %2</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>Zajęte %1</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Pliki: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Nic nie zaznaczono</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Zaznaczone pliki: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Do Kosza</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Usunąć pliki na zawsze: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Przenieść pliki do Kosza: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 zostanie usunięte bez możliwości odzyskania.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>Miejsce (%1) zwolni się, gdy opróżnisz Kosz.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Pliki, których nie da się usunąć bez pomocnika: %1. Zostaną na miejscu; pomocnika można zainstalować w Ustawieniach.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Nie udało się usunąć: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln plik w Koszu · %1</numerusform>
            <numerusform>%Ln pliki w Koszu · %1</numerusform>
            <numerusform>%Ln plików w Koszu · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>Usunięto %Ln plik · %1</numerusform>
            <numerusform>Usunięto %Ln pliki · %1</numerusform>
            <numerusform>Usunięto %Ln plików · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Doskanowuję pakiety i ukryte foldery…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Znajduje duże i dawno zapomniane pliki na wybranych dyskach i pomaga zdecydować, co z nimi zrobić.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Znajduje zwały plików</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Filmy, archiwa i obrazy dysków, o których dawno zapomniałeś.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Wygodne filtry</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Według typu, rozmiaru i daty ostatniego otwarcia.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Znajdź duże pliki</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Szukam dużych plików</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Gdzie szukać</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Uaktualnij</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Pozwól</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Najpierw wykonaj oba kroki powyżej</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Zabroń</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Przechowywane osobno od pozostałych pozwoleń</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Aplikacje z dostępem: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>System prowadzi listę lokalizacji we własnej zamkniętej bazie: Lumora nie może jej ani pokazać, ani zmienić.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>Nie udało się odczytać systemowej bazy pozwoleń: nagrywanie ekranu, pełny dostęp do dysku i dostępność mogą być niepełne.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Zakaz odbiera aplikacji sterowanie wszystkimi aplikacjami z listy naraz.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Kopiuj identyfikator pakietu</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>Aplikacja usunięta</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Odczytane bazy: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Pozwolenia użytkownika</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Pozwolenia systemowe</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Ograniczony dostęp</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>zmieniono %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>Aplikacja jest zapisana ścieżką do pliku, a nie identyfikatorem pakietu: Lumora nie może zabronić jej dostępu</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora nie zmienia pozwoleń aplikacji wbudowanych w system</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Bez tego pozwolenia Lumora nie zobaczy listy</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora nie może zmienić tego pozwolenia</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Zabronić dostępu „%1” dla %2?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 od razu straci dostęp i będzie mogła poprosić o niego później.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>Aplikacja straci dostęp do wszystkich aplikacji, którymi steruje.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Tylko: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>To pozwolenie systemowe: bez pomocnika system może odmówić.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>System nie cofnął tego pozwolenia — nadal obowiązuje.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Dostęp zabroniony: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Pokazuje na jednym ekranie, którym aplikacjom dano dostęp do kamery, mikrofonu, ekranu, plików i innych danych.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Wszystkie pozwolenia naraz</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Kamera, mikrofon, nagrywanie ekranu, pliki, automatyzacja i pozostałe listy pozwoleń.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Cofnij dostęp</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>Aplikacja od razu traci dostęp i może poprosić o niego ponownie, gdy będzie go potrzebować.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Pokaż pozwolenia</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Odczytuję pozwolenia</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS przechowuje pozwolenia w chronionej bazie. Włącz Lumora na liście „Pełny dostęp do dysku” — sekcja otworzy się sama.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>Działa stara wersja %1. Uaktualnij pomocnika, aby usuwanie folderów systemowych działało w pełni</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Pozwól w Ustawieniach</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Zainstalowano · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Od razu</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Ponowne uruchomienie po usunięciu…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Programy przy logowaniu</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Rzeczy otwierane podczas logowania i rzeczy w tle, które aplikacje rejestrują w systemie. Lumora ich nie przełącza.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Agenci użytkownika</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · uruchamiane, gdy się logujesz</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Agenci systemowi</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · uruchamiane u każdego użytkownika · potrzebne uprawnienia administratora</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Usługi systemowe</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · działają w imieniu systemu, nawet gdy nikt nie jest zalogowany · potrzebne uprawnienia administratora</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Przy logowaniu</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Działa stale</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Co %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Co %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Według harmonogramu</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Przy starcie komputera</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>Na żądanie</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · aplikacja usunięta</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Stan usług</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Odczytane grupy: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Wszystkie · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Włączone · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Wyłączone · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Uszkodzone · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>Wyłączyć „%1”?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>To usługa systemowa: Lumora zatrzyma ją i wyłączy przez pomocnika z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>To agent systemowy: Lumora zatrzyma go i wyłączy przez pomocnika z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 może działać gorzej bez niego.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>Plik zostaje na miejscu — włączyć z powrotem można tutaj.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Pokazuje wszystko, co uruchamia się samo: przy logowaniu, w tle i przy starcie komputera — agentów, usługi i rzeczy logowania aplikacji.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Włączanie i wyłączanie</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Agenci i usługi są wyłączani, a ich pliki zostają na miejscu — włączyć z powrotem można w każdej chwili.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Uszkodzone i zbędne</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Widać, do której aplikacji należy każdy obiekt i które zostały po usuniętych aplikacjach.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Pokaż autostart</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Szukam autostartu</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Rzeczy logowania w Ustawieniach</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Teraz załadowany</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Teraz niezaładowany</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Aplikacje innych firm niczego nie uruchamiają automatycznie</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>Pomocnik jest nieaktualny: uaktualnij go w Ustawieniach, aby przełączać systemowych agentów i usługi.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Systemowi agenci i usługi wymagają pomocnika: zainstaluj go w Ustawieniach.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Tego obiektu nie można przełączyć z Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>Nie udało się przełączyć „%1”: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Włączono: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Wyłączono: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Nie zamknęły się i nie zostały usunięte: %1. Zamknij je i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Aplikacje, których nie udało się usunąć: %1. Ich danych nie ruszono</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Przeniesiono do Kosza · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Usunięto · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Szukaj w znalezionych</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Szukaj w autostarcie</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>Pomocnik nie odpowiada</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Nie udało się uruchomić ponownie: otwórz aplikację jeszcze raz ręcznie.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>Wolne %1 z %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Przenieść Lumora do folderu „Aplikacje”?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>Stamtąd aplikacja będzie mogła się uaktualniać i zainstalować pomocnika dla folderów systemowych.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Nie przenoś</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Nie udało się przenieść aplikacji</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Przenieś Lumora do folderu „Aplikacje” w menedżerze plików i otwórz ją stamtąd.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Sprawdź uaktualnienia…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Sekcja</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Uaktualnienia</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Usuń z wyjątków</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Dodaj folder…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>W trybie testowym można wybrać tylko folder piaskownicy</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>reguła</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>reguły</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>reguł</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>aplikacja</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>aplikacje</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>aplikacji</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>Wersja %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Wyklucz</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Sprawdzaj uaktualnienia automatycznie</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Instaluj uaktualnienia automatycznie</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Pobierane w tle i instalowane, gdy zamykasz aplikację</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Uaktualniaj bazę reguł automatycznie</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Nowe reguły zaczynają działać po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Baza reguł</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Pobrano bazę reguł %1</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Zacznie działać po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Są nowe reguły</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Wymagają nowszej wersji aplikacji</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Uaktualnij</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Ostatnie sprawdzenie: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>Przenieść „%1” do Kosza?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>Usunąć „%1” na zawsze?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Przenieść obiekty do Kosza: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Usunąć obiekty na zawsze: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> zostanie przeniesione do Kosza. Dopóki Kosz nie zostanie opróżniony, wszystko można przywrócić.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> zostanie usunięte bez możliwości odzyskania.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Brak dostępu do tego folderu</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Daj Lumora pełny dostęp do dysku, aby zobaczyć jego zawartość.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>Folder jest pusty</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Są tu tylko ukryte pliki.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>Nie udało się wysunąć „%1”: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Niektóre foldery w środku są niedostępne: rozmiar może być większy</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Chronione przed usunięciem</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Liczę rozmiar…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Ukryte pliki</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Duże</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Liczę rozmiary…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Wysuń</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Usuwanie z uprawnieniami administratora</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Zostaną usunięte także z iCloud Drive — na wszystkich Twoich urządzeniach.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Zmieniono</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Obiekty: %1 · %2 · ukryte: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Obiekty: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>Wolne %1</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Zaznaczono: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Potrzebny pomocnik</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Poza folderem użytkownika usuwa pomocnik z uprawnieniami administratora. Zainstaluj go w Ustawieniach.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>nie znaleziono dysku w systemie</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Dane i pamięć podręczna</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Ostatnie uruchomienie</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Możliwe</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Wspólny</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Bez pełnego dostępu do dysku części powiązanych plików w chronionych folderach nie znaleziono — rozmiary mogą być mniejsze niż w rzeczywistości.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>Program systemowy</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Aplikacje: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Zaznacz nieużywane · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Dzisiaj</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 dn. temu</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 dn. temu</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 mies. temu</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 mies. temu</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1 l. temu</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1 l. temu</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Programy systemowe są chronione przez system i nie są usuwane.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 jest teraz uruchomiona — przed usunięciem aplikacja zostanie zamknięta.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1 — być może nie jest już potrzebna.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Chroniona</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Usuwana w całości</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Usuwana, część plików zostanie</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Niezaznaczona</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Tylko zaznaczone foldery</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Zawartość · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Znalezione tylko po nazwie folderu. Sprawdź przed usunięciem</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Leży poza Library: mogą tam być Twoje pliki. Sprawdź przed usunięciem</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Tu aplikacja przechowuje Twoje dane: modele, obrazy dysków, biblioteki. Sprawdź przed usunięciem</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Używane też przez: %1. Usuwane razem z nimi</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>aplikacje: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>obiekty: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Zaznaczono %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Usunąć zaznaczone foldery: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Usunąć aplikacje: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Usunąć aplikacje (%1) i foldery (%2)?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 i jeszcze %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 — %2 zostanie przeniesione do Kosza. Dopóki Kosz nie zostanie opróżniony, wszystko można przywrócić.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 — %2 zostanie usunięte bez możliwości odzyskania.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Usuwa aplikacje w całości — razem z ustawieniami, pamięcią podręczną i agentami uruchamiania, które zwykle zostają na dysku.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Kilka aplikacji naraz</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Zaznaczaj całe aplikacje lub pojedyncze foldery w nich.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Bez pozostałości</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Powiązane pliki są znajdowane według bazy reguł i identyfikatora pakietu aplikacji.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Pokaż aplikacje</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Tworzę listę aplikacji</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Już usunięte</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Brak uprawnień do usunięcia</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Dysk tylko do odczytu</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Potrzebny pomocnik dla folderów systemowych</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Brak zgody administratora</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>Pomocnik nie odpowiedział na czas; usuwanie może nadal trwać</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>Pomocnik był zbyt zajęty, by to sprawdzić na czas: spróbuj ponownie</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Błąd systemu: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Ten komputer nie ma Ustawień systemowych macOS — nie ma czego otwierać</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora działa tylko na tym komputerze i niczego nie wysyła do sieci. Bez tych pozwoleń nie zobaczy pamięci podręcznych ani dzienników.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Aby widzieć pamięci podręczne i dzienniki w folderze domowym. Jeśli system je blokuje, daj Lumora dostęp do nich narzędziami systemu.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Usuwa pliki w folderach systemowych z uprawnieniami administratora. System poprosi o zgodę tylko raz.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Nie ma na liście? Dodaj aplikację ręcznie.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>Administrator nie zezwolił na instalację pomocnika</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>System nie miał uprawnień, by zainstalować pomocnika</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>Pomocnik nie został zainstalowany</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Do instalacji pomocnika potrzebny jest polkit, którego nie ma w systemie</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>Tryb testowy nie używa pomocnika</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Ponowne uruchamianie…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>Do Kosza</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Nie udało się pokazać w folderze: brak menedżera plików</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Nie udało się otworzyć Kosza: brak menedżera plików</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Nie ma takiego folderu: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Ścieżka do folderu</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Tutaj nie ma Kosza: można tylko usunąć na zawsze</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Nie możesz tego odczytać: można tylko usunąć na zawsze</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Już wcześniej usunięte: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Nazwa za długa dla tego systemu plików</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Brak miejsca na dysku</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Błąd odczytu lub zapisu dysku</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>Dysk nie odpowiada</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Usunięto częściowo: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Zmienione od utworzenia listy: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Zmienione od utworzenia listy</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Dysk nie odpowiada, pominięto: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>Dysk „%1” nie odpowiada: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>Dysk „%1” nie odpowiada</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>Dysk „%1” nie odpowiada, nie sprawdzono: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>Kosz był zajęty lub w międzyczasie się zmienił: spróbuj ponownie</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Nazwa niedozwolona w tym systemie plików</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Pliki, których nie da się usunąć z dysku tylko do odczytu: %1. Zostaną na miejscu.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil zakończył się błędem</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automatyzacja</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Administrowanie systemem</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Dane aplikacji</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Klucze dostępu w przeglądarkach</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Nagrywanie ekranu i dźwięku systemowego</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Narzędzia deweloperskie</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Klient Endpoint Security</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Pamięć podręczna narzędzi programistycznych</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Pamięć podręczna Previews</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Pamięć podręczna symulatorów</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Multimedia i muzyka</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Monitorowanie wejścia</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>Nie udało się uruchomić tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Niedostępne symulatory</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Potrzebny pomocnik dla folderów systemowych</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>Potrzebny pomocnik dla pozwoleń systemowych</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Śledzenie</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Folder „Dokumenty”</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Folder „Pobrane”</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Folder „Biurko”</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>Ścieżka jest chroniona przed usunięciem</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Biurko</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Woluminy sieciowe</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Usługi lokalizacji</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Woluminy wymienne</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Tylko dodawanie</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Tylko dźwięk systemowy</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Zdalny pulpit</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Sterowanie klawiaturą i myszą</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Zarządzanie aplikacjami</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Pliki w chmurze</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Pliki i foldery</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora nie może zmienić tego pozwolenia</translation>
    </message>
</context>
</TS>
