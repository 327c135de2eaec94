<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Perché è stato saltato</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Serve l’accesso completo al disco</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Senza di esso Lumora non può controllare i dati delle altre app, «Download», «Scrivania», «Documenti» e iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Quando l’accesso sarà concesso, la scansione partirà da sola. Oppure salta questi luoghi: lì non verrà trovata spazzatura.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Concedi accesso</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Si rimuove tramite l’helper</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Per dimensione</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Seleziona categoria</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Nessuna spazzatura trovata</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Non è stato liberato spazio su disco</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Nessuna app trovata: non ce ne sono in /Applications né in ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Verrà pulito</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>App ancora da chiudere</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>I loro file sono in uso. Appena l’app si chiude, la pulizia riprende da sola.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Le app chiuse con il pulsante si riapriranno al termine della pulizia.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Non toccare</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Qui non ci sono file oltre 50 MB</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Senza passare dal Cestino</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Due permessi e si parte</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Accesso completo al disco</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Helper per le cartelle di sistema</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>«Inizia» sarà disponibile quando entrambi i passaggi saranno completati. Si può anche scegliere «Più tardi»: i permessi si concedono nelle Impostazioni in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Icona dell’app</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Suoni dell’interfaccia</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Riscontri discreti sulle azioni e alla fine della pulizia</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Rimozione</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Cache e log si ricreano, non hanno bisogno del Cestino</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>File grandi e app</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Chiedi conferma prima di rimuovere</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Chiedi conferma</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>La lingua cambierà dopo il riavvio</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Esclusioni</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Qui non guardano né la pulizia, né i file grandi, né il programma di disinstallazione.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>Il programma che avvia è stato rimosso</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Apri in Impostazioni di Sistema</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora non attiva né disattiva questo elemento login</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora non commuta questo elemento: è di sistema, rimanda a un altro file oppure chiunque può modificarlo</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Copia etichetta</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Modalità di prova: nessun file viene rimosso</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Impossibile aprire il database delle regole</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Senza di esso Lumora non distingue la spazzatura dai file che servono, quindi non analizza nulla. Reinstalla l’app scaricandola dal sito.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Apri il Cestino</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>selezionato in parte</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>non selezionato</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 liberati sul disco</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Aperto oggi</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Aperto %n giorno fa</numerusform>
            <numerusform>Aperto %n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Aperto %n mese fa</numerusform>
            <numerusform>Aperto %n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Aperto %n anno fa</numerusform>
            <numerusform>Aperto %n anni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Mai aperta</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Aperta oggi</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Aperta %n giorno fa</numerusform>
            <numerusform>Aperta %n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Aperta %n mese fa</numerusform>
            <numerusform>Aperta %n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Non aperta da %n mese</numerusform>
            <numerusform>Non aperta da %n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Non aperta da %n anno</numerusform>
            <numerusform>Non aperta da %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Disinstallazione</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Pulizia interrotta · %1 liberati</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>Pulire %1?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>I file verranno eliminati senza passare dal Cestino.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>I file verranno spostati nel Cestino.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Elementi di sistema non rimovibili senza l’helper: %1. Verranno saltati.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Uscita forzata</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Le app si chiuderanno subito: le modifiche non salvate andranno perse</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Chiudi ora</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Non si è chiusa: chiudila a mano</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Chiusura in corso…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Cache delle app</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Le cache velocizzano l’avvio delle app, ma col tempo arrivano a decine di gigabyte. Le app le ricreano da sole.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Cache dentro le app</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Cache che le app tengono accanto ai propri dati: motori Chromium ed Electron, cache di estensioni e build. Le app le ricreano da sole.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Programmi di installazione</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Immagini disco e pacchetti di installazione rimasti in Download e sulla Scrivania.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Spazzatura di sviluppo</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>File intermedi di build, dati di debug per vecchi dispositivi e simulatori che gli strumenti per sviluppatori non usano più.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Log delle app</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>I log servono agli sviluppatori per diagnosticare gli errori. Le app non ne hanno bisogno per funzionare.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Resti di app</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Impostazioni, dati e cache di app che non sono più su questo computer. Le cartelle di dati grandi sono segnate come «Attenzione»: potrebbero contenere i tuoi documenti.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Rimasto dopo la rimozione</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>File di sistema delle stesse app rimosse: servizi, helper, plug-in, strumenti da riga di comando e ricevute di installazione. Si rimuovono tramite l’helper con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Log di sistema</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Log dei servizi di sistema in /Library/Logs. Si rimuovono tramite l’helper con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Cache di sistema</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Cache dei servizi in /Library/Caches. Il sistema le ricrea dopo il riavvio.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Elementi login guasti</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Agenti di avvio che rimandano ad app rimosse. Non funzionano, ma il sistema cerca di avviarli.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Componente condiviso</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Una libreria integrata da molte app di produttori diversi</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Versione precedente</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>File di versioni precedenti di questa app: la nuova versione non li usa</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 di %2 selezionati · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>«%1» · %2 trovati · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Corrispondenze: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 di %2 selezionati</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Deseleziona i risultati</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Seleziona i risultati</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Saltato, queste app erano aperte: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Trova cache, log, resti di app rimosse e spazzatura degli strumenti per sviluppatori: tutto ciò che si può eliminare senza danni per il sistema.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Sicuro per impostazione predefinita</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>I file di sistema e i dati delle app installate sono protetti dalle regole del database.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Si vede cosa viene rimosso</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Ogni elemento trovato si può espandere, controllare e deselezionare.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Cerco spazzatura</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Pulizia in corso</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>liberati sul disco</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>elemento rimosso</numerusform>
            <numerusform>elementi rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>saltati</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Cerca qui</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Filmati</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Enormi · da 1 GB</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Medi · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Piccoli · fino a 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Per data di apertura</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Più di un anno fa</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Più di un mese fa</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>La settimana scorsa</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 occupati · %2 liberi</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 occupati</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>File: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>File selezionati: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Nel Cestino</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Eliminare definitivamente i file: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Spostare i file nel Cestino: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 verrà eliminato senza possibilità di recupero.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>Lo spazio (%1) si libererà quando svuoterai il Cestino.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>File non rimovibili senza l’helper: %1. Resteranno al loro posto; l’helper si può installare nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Impossibile rimuovere: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln file nel Cestino · %1</numerusform>
            <numerusform>%Ln file nel Cestino · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln file eliminato · %1</numerusform>
            <numerusform>%Ln file eliminati · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Completo la scansione di pacchetti e cartelle nascoste…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Trova file grandi e dimenticati da tempo sui dischi scelti e aiuta a decidere cosa farne.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Trova cumuli di file</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Video, archivi e immagini disco di cui ti sei dimenticato da tempo.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Filtri comodi</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Per tipo, dimensione e data dell’ultima apertura.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Trova file grandi</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Cerco file grandi</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Dove cercare</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Prima completa i due passaggi qui sopra</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Nega</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Conservati a parte rispetto agli altri permessi</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>App con accesso: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>Il sistema tiene l’elenco della localizzazione in un proprio database chiuso: Lumora non può né mostrarlo né modificarlo.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>Il database dei permessi di sistema non è stato letto: registrazione dello schermo, accesso completo al disco e accessibilità potrebbero essere incompleti.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Negare toglie all’app il controllo di tutte le app dell’elenco in una volta.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Copia ID bundle</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App rimossa</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Database letti: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Permessi dell’utente</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Permessi di sistema</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Accesso limitato</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>modificato %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>L’app è registrata con un percorso di file e non con un ID bundle: Lumora non può negarle l’accesso</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora non modifica i permessi delle app integrate nel sistema</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Senza questo permesso Lumora non vede l’elenco</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora non può modificare questo permesso</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Negare l’accesso a «%1» per %2?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 perderà subito l’accesso e potrà richiederlo più tardi.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>L’app perderà l’accesso a tutte le app che controlla.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Solo: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>È un permesso di sistema: senza l’helper il sistema può rifiutare.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>Il sistema non ha revocato questo permesso: resta in vigore.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Accesso negato: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Mostra in una sola schermata a quali app hai dato accesso a fotocamera, microfono, schermo, file e altri dati.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Tutti i permessi insieme</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Fotocamera, microfono, registrazione dello schermo, file, automazione e gli altri elenchi di permessi.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Revoca l’accesso</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>L’app perde subito l’accesso e può richiederlo quando le servirà.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Mostra i permessi</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Leggo i permessi</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS conserva i permessi in un database protetto. Attiva Lumora nell’elenco «Accesso completo al disco»: la sezione si aprirà da sola.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>È in esecuzione la vecchia versione %1. Aggiorna l’helper perché la rimozione delle cartelle di sistema funzioni del tutto</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Consenti nelle Impostazioni</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Installato · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Riavvio dopo la rimozione…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>App al login</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Elementi login ed elementi in background che le app registrano nel sistema. Lumora non li attiva né li disattiva.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Agenti dell’utente</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · si avviano quando accedi</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Agenti di sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · si avviano per ogni utente · servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Servizi di sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · funzionano per conto del sistema, anche quando nessuno ha effettuato l’accesso · servono i diritti di amministratore</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Al login</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Ogni %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Ogni %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Secondo calendario</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>All’avvio del computer</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>Su richiesta</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · app rimossa</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Stato dei servizi</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Gruppi letti: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Tutti · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Attivi · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Disattivi · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Guasti · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>Disattivare «%1»?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>È un servizio di sistema: Lumora lo fermerà e lo disattiverà tramite l’helper con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>È un agente di sistema: Lumora lo fermerà e lo disattiverà tramite l’helper con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 potrebbe funzionare peggio senza di esso.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>Il file resta al suo posto: puoi riattivarlo proprio qui.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Mostra tutto ciò che si avvia da solo: al login, in background e all’avvio del computer; agenti, servizi ed elementi login delle app.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Attiva e disattiva</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Agenti e servizi si disattivano e i loro file restano al loro posto: si possono riattivare in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Guasti e superflui</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Si vede a quale app appartiene ogni elemento e quali sono rimasti da app rimosse.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Mostra avvio automatico</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Cerco elementi di avvio</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Elementi login nelle Impostazioni</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Caricato ora</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Non caricato ora</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Le app di terze parti non avviano nulla automaticamente</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>L’helper è obsoleto: aggiornalo nelle Impostazioni per commutare agenti e servizi di sistema.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Agenti e servizi di sistema richiedono l’helper: installalo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Questo elemento non si può commutare da Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>Impossibile commutare «%1»: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Attivato: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Disattivato: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Non chiuse e non rimosse: %1. Chiudile e riprova</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>App non rimosse: %1. I loro dati non sono stati toccati</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Spostato nel Cestino · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Rimosso · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Cerca nei risultati</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Cerca app</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Cerca nell’avvio automatico</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>L’helper non risponde</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Impossibile riavviare: riapri l’app manualmente.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 liberi su %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Spostare Lumora nella cartella «Applicazioni»?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>Da lì l’app potrà aggiornarsi e installare l’helper per le cartelle di sistema.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Non spostare</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Impossibile spostare l’app</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Sposta Lumora nella cartella «Applicazioni» dal gestore di file e aprila da lì.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Rimuovi dalle esclusioni</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>In modalità di prova si può scegliere solo una cartella della sandbox</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>regole</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>regole</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>app</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>app</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>app</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Escludi</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Controlla gli aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Installa gli aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Scaricati in background e installati quando chiudi l’app</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Aggiorna il database delle regole automaticamente</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Le nuove regole si applicano dopo il riavvio</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Database delle regole</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Database delle regole %1 scaricato</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Si applicherà dopo il riavvio</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Ci sono nuove regole</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Richiedono una versione più recente dell’app</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>Spostare «%1» nel Cestino?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>Eliminare «%1» definitivamente?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Spostare gli elementi nel Cestino: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Eliminare gli elementi definitivamente: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> verrà spostato nel Cestino. Finché il Cestino non viene svuotato, tutto si può recuperare.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> verrà eliminato senza possibilità di recupero.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Nessun accesso a questa cartella</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Concedi a Lumora l’accesso completo al disco per vederne il contenuto.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>La cartella è vuota</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Qui ci sono solo file nascosti.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>Impossibile espellere «%1»: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Alcune cartelle interne non sono accessibili: la dimensione potrebbe essere maggiore</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Protetto dalla rimozione</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Calcolo della dimensione…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>File nascosti</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Calcolo delle dimensioni…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Rimozione con i diritti di amministratore</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Verranno eliminati anche da iCloud Drive, su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Elementi: %1 · %2 · nascosti: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Elementi: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 liberi</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Selezionati: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Serve l’helper</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Fuori dalla tua cartella utente rimuove l’helper con i diritti di amministratore. Installalo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disco non trovato nel sistema</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Dati e cache</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Ultima apertura</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Senza accesso completo al disco alcuni file collegati nelle cartelle protette non sono stati trovati: le dimensioni potrebbero essere inferiori al reale.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>App di sistema</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>App: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Seleziona inutilizzate · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Oggi</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 g fa</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 mesi fa</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 mesi fa</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1 anni fa</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1 anni fa</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Le app di sistema sono protette dal sistema e non vengono rimosse.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 è in esecuzione: l’app verrà chiusa prima della rimozione.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1: forse non serve più.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Protetta</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Rimossa del tutto</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Rimossa, alcuni file resteranno</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Non selezionata</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Solo le cartelle selezionate</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Contenuto · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Trovato solo dal nome della cartella. Controlla prima di rimuovere</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Si trova fuori da Library: lì potrebbero esserci i tuoi file. Controlla prima di rimuovere</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Qui l’app conserva i tuoi dati: modelli, immagini disco, librerie. Controlla prima di rimuovere</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Usato anche da: %1. Si rimuove insieme a loro</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>app: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>elementi: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Selezionato %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Rimuovere le cartelle selezionate: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Rimuovere le app: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Rimuovere le app (%1) e le cartelle (%2)?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1: %2 verrà spostato nel Cestino. Finché il Cestino non viene svuotato, tutto si può recuperare.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1: %2 verrà eliminato senza possibilità di recupero.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Rimuove le app del tutto, insieme a impostazioni, cache e agenti di avvio che di solito restano sul disco.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Più app alla volta</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Seleziona app intere o singole cartelle al loro interno.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Senza resti</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>I file collegati si trovano tramite il database delle regole e l’ID bundle dell’app.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Mostra le app</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Preparo l’elenco delle app</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Già rimosso</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Nessun permesso di rimozione</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Disco di sola lettura</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Serve l’helper per le cartelle di sistema</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Non autorizzato dall’amministratore</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>L’helper non ha risposto in tempo; la rimozione potrebbe essere ancora in corso</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>L’helper era troppo occupato per controllarlo in tempo: riprova</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Errore di sistema: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Questo computer non ha le Impostazioni di Sistema di macOS: non c’è nulla da aprire</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora funziona solo su questo computer e non invia nulla in rete. Senza questi permessi non vede cache e log.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Per vedere cache e log nella tua cartella Inizio. Se il sistema li blocca, concedi a Lumora l’accesso con gli strumenti del sistema.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Rimuove file nelle cartelle di sistema con i diritti di amministratore. Il sistema chiederà di autorizzarlo una sola volta.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Non è nell’elenco? Aggiungi l’app a mano.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>L’amministratore non ha consentito l’installazione dell’helper</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>Al sistema mancavano i diritti per installare l’helper</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>L’helper non è stato installato</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Per installare l’helper serve polkit, che manca in questo sistema</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>La modalità di prova non usa l’helper</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Riavvio…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>Nel Cestino</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Impossibile mostrare nella cartella: nessun gestore di file</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Impossibile aprire il Cestino: nessun gestore di file</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Questa cartella non esiste: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Percorso della cartella</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Qui non c’è un Cestino: si può solo eliminare definitivamente</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Non leggibile da te: si può solo eliminare definitivamente</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Già rimosso in precedenza: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Nome troppo lungo per questo file system</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Errore di lettura o scrittura del disco</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>Il disco non risponde</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Rimosso in parte: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Modificato dopo l’elenco: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Modificato dopo l’elenco</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Il disco non risponde, saltato: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>Il disco «%1» non risponde: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>Il disco «%1» non risponde</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>Il disco «%1» non risponde, non verificato: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>Il Cestino era occupato o è cambiato nel frattempo: riprova</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Nome non valido per questo file system</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>File non rimovibili da un disco di sola lettura: %1. Resteranno al loro posto.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil è terminato con un errore</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Amministrazione di sistema</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Dati delle app</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Accesso alle passkey per i browser web</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Registrazione schermo e audio di sistema</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Client Endpoint Security</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Cache degli strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Cache di Previews</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Cache dei simulatori</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Contenuti multimediali e musica</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Monitoraggio dell’input</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>Impossibile avviare tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Simulatori non disponibili</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Serve l’helper per le cartelle di sistema</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>Serve l’helper per i permessi di sistema</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Cartella «Documenti»</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Cartella «Download»</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Cartella «Scrivania»</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Accesso completo al disco</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>Il percorso è protetto dalla rimozione</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Volumi di rete</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Localizzazione</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Volumi rimovibili</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Solo aggiunta</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Solo audio di sistema</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Controllo di tastiera e mouse</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Gestione app</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>File nell’archiviazione cloud</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Full immersion</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora non può modificare questo permesso</translation>
    </message>
</context>
</TS>
