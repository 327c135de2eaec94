<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Neden atlandı</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Tam Disk Erişimi gerekli</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Bu erişim olmadan Lumora diğer uygulamaların verilerini, “İndirilenler”, “Masaüstü”, “Belgeler” klasörlerini ve iCloud Drive’ı denetleyemez.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Erişim verildiğinde tarama kendiliğinden başlar. Ya da bu konumları atlayın: buralarda çöp bulunmaz.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Erişim Ver</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Yardımcı araçla silinir</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Boyuta göre</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Kategori seç</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Arama Sonuçları</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Hiçbir şey bulunamadı</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Çöp bulunamadı</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Diskte yer açılmadı</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Uygulama bulunamadı: /Applications ve ~/Applications klasörlerinde hiç yok</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Temizlenecek</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Kapatılması gereken uygulamalar</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Dosyaları şu anda kullanımda. Uygulama kapanır kapanmaz temizlik kendiliğinden sürer.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Düğmeyle kapatılan uygulamalar temizlik bitince yeniden açılır.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Burada 50 MB’tan büyük dosya yok</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Çöp Sepeti’ne atmadan</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>İki izin verin, başlayabilirsiniz</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Tam Disk Erişimi</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Ayarlar’ı Aç</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Sistem klasörleri için yardımcı araç</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>“Başla”, iki adım da tamamlanınca etkin olur. “Sonra” da seçilebilir: izinler Ayarlar’dan istenildiği zaman verilebilir.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Uygulama simgesi</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Arayüz sesleri</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>İşlemlerde ve temizlik bitince sessiz geri bildirimler</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Çöp Temizliği</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Önbellekler ve günlükler yeniden oluşur, Çöp Sepeti’ne gerek yok</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Büyük dosyalar ve uygulamalar</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Silmeden önce onay iste</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Onay iste</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>Dil yeniden başlatınca değişir</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Hariç tutulanlar</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Buraya ne çöp temizliği ne büyük dosyalar ne de kaldırıcı bakar.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Bozuk</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>Başlattığı program silinmiş</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Yönetici yetkisi gerekli</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Sistem Ayarları’nda Aç</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora bu giriş öğesini açıp kapatmaz</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora bu öğeyi değiştirmez: sisteme ait, başka bir dosyaya işaret ediyor ya da herkes tarafından değiştirilebilir</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Etiketi Kopyala</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Test modu: dosyalar silinmez</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Kural veritabanı açılamadı</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Lumora onsuz çöpü gerekli dosyalardan ayıramaz, bu yüzden hiçbir şey taramaz. Uygulamayı web sitesinden indirip yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Çöp Sepeti’ni Aç</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>seçili</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>kısmen seçili</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>seçili değil</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>Diskte %1 boşaltıldı</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %%2</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Bugün açıldı</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>%n gün önce açıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>%n ay önce açıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>%n yıl önce açıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Hiç açılmadı</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Bugün açıldı</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>%n gün önce açıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>%n ay önce açıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>%n aydır açılmadı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>%n yıldır açılmadı</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Büyük Dosyalar</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Kaldırıcı</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Temizlik durduruldu · %1 boşaltıldı</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>%1 temizlensin mi?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Dosyalar Çöp Sepeti’ne atılmadan silinecek.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Dosyalar Çöp Sepeti’ne taşınacak.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Yardımcı araç olmadan silinemeyen sistem öğeleri: %1. Bunlar atlanacak.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Zorla Çık</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Uygulamalar hemen kapanır: kaydedilmemiş değişiklikler kaybolur</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Şimdi Kapat</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Kapanmadı: elle kapatın</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Kapanıyor…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Uygulama önbelleği</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Önbellekler uygulamaların açılışını hızlandırır ama zamanla onlarca gigabayta ulaşır. Uygulamalar onları kendileri yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Uygulamaların içindeki önbellek</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Uygulamaların verilerinin yanında tuttuğu önbellekler: Chromium ve Electron motorları, uzantı ve derleme önbellekleri. Uygulamalar onları kendileri yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Yükleyiciler</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>İndirilenler’de ve Masaüstü’nde kalan disk görüntüleri ve yükleme paketleri.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Geliştirici çöpü</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Ara derleme dosyaları, eski cihazlar için hata ayıklama verileri ve geliştirici araçlarının artık kullanmadığı simülatörler.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Günlükler geliştiricilerin hataları teşhis etmesine yarar. Uygulamaların çalışması için gerekmezler.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Uygulama kalıntıları</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Artık bu bilgisayarda olmayan uygulamaların ayarları, verileri ve önbellekleri. Büyük veri klasörleri “Dikkat” olarak işaretlidir: belgeleriniz orada olabilir.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Silmeden sonra kalanlar</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Aynı silinmiş uygulamaların sistem dosyaları: servisler, yardımcılar, eklentiler, komut satırı araçları ve yükleme makbuzları. Yönetici yetkisiyle yardımcı araç üzerinden silinir.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Sistem günlükleri</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>/Library/Logs’taki sistem servisi günlükleri. Yönetici yetkisiyle yardımcı araç üzerinden silinir.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Sistem önbelleği</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>/Library/Caches’teki servis önbellekleri. Sistem bunları yeniden başlatmadan sonra yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Bozuk giriş öğeleri</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Silinmiş uygulamalara işaret eden başlatma ajanları. Çalışmazlar ama sistem onları başlatmaya çalışır.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Geliştirici Araçları</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Ortak bileşen</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Farklı üreticilerin birçok uygulamasının içerdiği bir kitaplık</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Eski sürüm</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Bu uygulamanın önceki sürümlerinin dosyaları: yeni sürüm bunları kullanmaz</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%2 öğeden %1 tanesi seçili · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>“%1” · %2 bulundu · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Eşleşme: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%2 öğeden %1 tanesi seçili</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Tüm Seçimleri Kaldır</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Bulunanların Seçimini Kaldır</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Bulunanları Seç</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Atlandı, şu uygulamalar açıktı: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Önbellekleri, günlükleri, silinmiş uygulamaların kalıntılarını ve geliştirici araçlarının çöpünü bulur: sisteme zarar vermeden silinebilecek her şeyi.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Varsayılan olarak güvenli</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Sistem dosyaları ve yüklü uygulamaların verileri veritabanı kurallarıyla korunur.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Neyin silindiği görünür</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Her bulgu açılabilir, incelenebilir ve seçimi kaldırılabilir.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Taramayı Başlat</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Çöp aranıyor</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Temizleniyor</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>diskte boşaltıldı</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>öğe silindi</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>atlandı</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Burada ara</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Türe göre</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Arşivler</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Görüntüler</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Çok büyük · 1 GB ve üzeri</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Orta · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Küçük · 100 MB’a kadar</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Açılma tarihine göre</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Bir yıldan uzun süre önce</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Bir aydan uzun süre önce</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>Geçen hafta</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 dolu · %2 boş</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 dolu</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Dosya: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Hiçbir şey seçilmedi</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Seçili dosya: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Çöp Sepeti’ne</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>%1 dosya kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>%1 dosya Çöp Sepeti’ne taşınsın mı?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 geri alınamayacak şekilde silinecek.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>Alan (%1), Çöp Sepeti’ni boşalttığınızda açılır.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Yardımcı araç olmadan silinemeyen dosyalar: %1. Yerlerinde kalacaklar; yardımcı araç Ayarlar’dan yüklenebilir.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Silinemedi: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>Çöp Sepeti’nde %Ln dosya · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln dosya silindi · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Paketler ve gizli klasörler taranıyor…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Seçili disklerdeki büyük ve çoktan unutulmuş dosyaları bulur, onlarla ne yapacağınıza karar vermenize yardım eder.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Dosya yığınlarını bulur</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Çoktan unuttuğunuz videolar, arşivler ve disk görüntüleri.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Kullanışlı süzgeçler</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Türe, boyuta ve son açılma tarihine göre.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Büyük Dosyaları Bul</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Büyük dosyalar aranıyor</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Nerede aranacak</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Klasör Seç…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>İzin Ver</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Önce yukarıdaki iki adımı tamamlayın</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Diğer izinlerden ayrı saklanır</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Erişimi olan uygulama: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>Sistem konum listesini kendi kapalı veritabanında tutar: Lumora onu ne gösterebilir ne de değiştirebilir.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>Sistem izin veritabanı okunamadı: ekran kaydı, tam disk erişimi ve erişilebilirlik eksik olabilir.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Reddetmek, uygulamanın listedeki tüm uygulamalar üzerindeki denetimini bir kerede kaldırır.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Paket Kimliğini Kopyala</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>Uygulama silinmiş</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Okunan veritabanı: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Kullanıcı izinleri</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Sistem izinleri</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Sınırlı erişim</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>değiştirilme: %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>Uygulama paket kimliğiyle değil, dosya yoluyla kayıtlı: Lumora erişimini reddedemez</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora, sistemin yerleşik uygulamalarının izinlerini değiştirmez</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Bu izin olmadan Lumora listeyi göremez</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora bu izni değiştiremez</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>%2 için “%1” erişimi reddedilsin mi?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 erişimi hemen kaybeder ve daha sonra yeniden isteyebilir.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>Uygulama, denetlediği tüm uygulamalara erişimini kaybeder.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Yalnızca: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>Bu bir sistem izni: yardımcı araç olmadan sistem reddedebilir.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>Sistem bu izni geri almadı: izin geçerli olmaya devam ediyor.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Erişim reddedildi: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Kamera, mikrofon, ekran, dosyalar ve diğer verilere hangi uygulamalara erişim verdiğinizi tek ekranda gösterir.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Tüm izinler bir arada</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Kamera, mikrofon, ekran kaydı, dosyalar, otomasyon ve diğer izin listeleri.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Erişimi geri al</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>Uygulama erişimi hemen kaybeder ve gerektiğinde yeniden isteyebilir.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>İzinleri Göster</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>İzinler okunuyor</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS izinleri korumalı bir veritabanında saklar. “Tam Disk Erişimi” listesinde Lumora’yı açın; bölüm kendiliğinden açılır.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>Eski %1 sürümü çalışıyor. Sistem klasörlerinin silinmesi tam çalışsın diye yardımcı aracı güncelleyin</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Ayarlar’da İzin Ver</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Yüklü · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Hemen</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Silmeden sonra yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Girişte açılan uygulamalar</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Uygulamaların sisteme kaydettiği giriş öğeleri ve arka plan öğeleri. Lumora bunları açıp kapatmaz.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Kullanıcı ajanları</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · oturum açtığınızda başlar</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Sistem ajanları</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · her kullanıcıda başlar · yönetici yetkisi gerekli</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Sistem servisleri</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · kimse oturum açmamışken bile sistem adına çalışır · yönetici yetkisi gerekli</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Girişte</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Sürekli çalışır</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>%1 sn’de bir</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>%1 dk’da bir</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Zamanlamaya göre</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Bilgisayar açılırken</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>İstek üzerine</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · uygulama silinmiş</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Servislerin durumu</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Okunan grup: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Tümü · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Açık · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Kapalı · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Bozuk · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>“%1” kapatılsın mı?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>Bu bir sistem servisi: Lumora onu durdurup yönetici yetkisiyle yardımcı araç üzerinden kapatır.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>Bu bir sistem ajanı: Lumora onu durdurup yönetici yetkisiyle yardımcı araç üzerinden kapatır.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 onsuz daha kötü çalışabilir.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>Dosya yerinde kalır: buradan yeniden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Kendiliğinden başlayan her şeyi gösterir: oturum açılırken, arka planda ve bilgisayar açılırken; ajanlar, servisler ve uygulamaların giriş öğeleri.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Aç ve kapat</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Ajanlar ve servisler kapatılır, dosyaları yerinde kalır: istenildiği zaman yeniden açılabilir.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Bozuk ve gereksiz</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Her öğenin hangi uygulamaya ait olduğu ve hangilerinin silinmiş uygulamalardan kaldığı görünür.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Başlangıç Öğelerini Göster</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Başlangıç öğeleri aranıyor</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Ayarlar’daki Giriş Öğeleri</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Şu anda yüklü</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Şu anda yüklü değil</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Üçüncü taraf uygulamalar hiçbir şeyi kendiliğinden başlatmıyor</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>Yardımcı araç eski: sistem ajanlarını ve servislerini değiştirmek için onu Ayarlar’dan güncelleyin.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Sistem ajanları ve servisleri için yardımcı araç gerekli: onu Ayarlar’dan yükleyin.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Bu öğe Lumora’dan değiştirilemez.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>“%1” değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Açıldı: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Kapatıldı: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Kapanmadı ve silinmedi: %1. Onları kapatıp yeniden deneyin</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Silinemeyen uygulama: %1. Verilerine dokunulmadı</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Çöp Sepeti’ne taşındı · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Silindi · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Bulunanlarda ara</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Uygulama ara</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Başlangıç öğelerinde ara</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>Yardımcı araç yanıt vermiyor</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Yeniden başlatılamadı: uygulamayı elle yeniden açın.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%2 alanın %1 kadarı boş</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Lumora “Uygulamalar” klasörüne taşınsın mı?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>Oradan uygulama kendini güncelleyebilir ve sistem klasörleri için yardımcı aracı yükleyebilir.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Taşıma</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Uygulama taşınamadı</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Lumora’yı dosya yöneticisinde “Uygulamalar” klasörüne taşıyın ve oradan açın.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Hariç tutulanlardan çıkar</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Klasör Ekle…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>Test modunda yalnızca korumalı alanın bir klasörü seçilebilir</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>kural</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>kural</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>kural</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>uygulama</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>uygulama</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>uygulama</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>Sürüm %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Hariç Tut</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Güncellemeleri otomatik olarak yükle</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Arka planda indirilir ve uygulamadan çıktığınızda yüklenir</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Kural veritabanını otomatik olarak güncelle</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Yeni kurallar yeniden başlatmadan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Kural veritabanı</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>%1 kural veritabanı indirildi</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Yeniden başlatmadan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Yeni kurallar var</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Uygulamanın daha yeni bir sürümünü gerektiriyor</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>“%1” Çöp Sepeti’ne taşınsın mı?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>“%1” kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>%1 öğe Çöp Sepeti’ne taşınsın mı?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>%1 öğe kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> Çöp Sepeti’ne taşınacak. Çöp Sepeti boşaltılana kadar her şey geri alınabilir.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> geri alınamayacak şekilde silinecek.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Bu klasöre erişim yok</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>İçeriğini görmek için Lumora’ya Tam Disk Erişimi verin.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>Klasör boş</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Burada yalnızca gizli dosyalar var.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Çöp Sepeti</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>“%1” çıkarılamadı: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>İçerideki bazı klasörlere erişilemiyor: boyut daha büyük olabilir</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Üst Klasör</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Silinmeye karşı korunuyor</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Boyut hesaplanıyor…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Diskler</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Gizli Dosyalar</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Artan</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Azalan</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Boyutlar hesaplanıyor…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Yönetici yetkisiyle silme</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Bunlar iCloud Drive’dan da, tüm aygıtlarınızda silinecek.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Kenar Çubuğu</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Öğe: %1 · %2 · gizli: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Öğe: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Seçili: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Yardımcı araç gerekli</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Kullanıcı klasörünüzün dışında silme işini yönetici yetkisiyle yardımcı araç yapar. Onu Ayarlar’dan yükleyin.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disk sistemde bulunamadı</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Veriler ve önbellekler</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Son açılış</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Olası</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Ortak</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Tam Disk Erişimi olmadan korumalı klasörlerdeki bazı ilgili dosyalar bulunamadı: boyutlar gerçekte olduğundan küçük olabilir.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>Sistem uygulaması</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Uygulama: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Kullanılmayanları seç · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Hiç</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Bugün</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 gün önce</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 ay önce</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 ay önce</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1 yıl önce</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1 yıl önce</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Sistem uygulamaları sistem tarafından korunur ve silinmez.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 şu anda çalışıyor: uygulama silinmeden önce kapatılacak.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1: belki artık gerekmiyor.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Korunuyor</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Tamamen silinir</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Silinir, bazı dosyalar kalır</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Seçili değil</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Yalnızca seçili klasörler</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>İçerik · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Tüm Seçimleri Kaldır</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Yalnızca klasör adından bulundu. Silmeden önce kontrol edin</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Library dışında: dosyalarınız orada olabilir. Silmeden önce kontrol edin</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Uygulama verilerinizi burada saklar: modeller, disk görüntüleri, kitaplıklar. Silmeden önce kontrol edin</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Şunlar da kullanıyor: %1. Onlarla birlikte silinir</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>uygulama: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>öğe: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Seçili %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Seçili %1 klasör silinsin mi?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>%1 silinsin mi?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>%1 uygulama silinsin mi?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Uygulamalar (%1) ve klasörler (%2) silinsin mi?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 ve %2 tane daha</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1: %2 Çöp Sepeti’ne taşınacak. Çöp Sepeti boşaltılana kadar her şey geri alınabilir.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1: %2 geri alınamayacak şekilde silinecek.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Uygulamaları, genellikle diskte kalan ayarları, önbellekleri ve başlatma ajanlarıyla birlikte tamamen siler.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Aynı anda birkaç uygulama</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Uygulamaları bütün olarak ya da içlerindeki tek tek klasörleri işaretleyin.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Kalıntısız</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>İlgili dosyalar kural veritabanı ve uygulamanın paket kimliğiyle bulunur.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Uygulamaları Göster</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Uygulama listesi hazırlanıyor</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Zaten silinmiş</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Silme izni yok</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Salt okunur disk</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Sistem klasörleri için yardımcı araç gerekli</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Yönetici izni yok</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>Yardımcı araç zamanında yanıt vermedi; silme işlemi hâlâ sürüyor olabilir</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>Yardımcı araç zamanında denetleyemeyecek kadar meşguldü: yeniden deneyin</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Sistem hatası: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Bu bilgisayarda macOS Sistem Ayarları yok: açılacak bir şey yok</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora yalnızca bu bilgisayarda çalışır ve ağa hiçbir şey göndermez. Bu izinler olmadan önbellekleri ve günlükleri göremez.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Ana klasörünüzdeki önbellekleri ve günlükleri görmek için. Sistem bunları kapatıyorsa, Lumora’ya sistemin kendi araçlarıyla erişim verin.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Sistem klasörlerindeki dosyaları yönetici yetkisiyle siler. Sistem ona izin vermenizi bir kez ister.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Listede yok mu? Uygulamayı elle ekleyin.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>Yönetici, yardımcı aracın yüklenmesine izin vermedi</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>Sistemin yardımcı aracı yüklemeye yetkisi yetmedi</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>Yardımcı araç yüklenmedi</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Yardımcı aracı yüklemek için polkit gerekiyor, ancak sistemde yok</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>Test modunda yardımcı araç kullanılmaz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>Çöp Sepeti’ne</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Klasörde gösterilemedi: dosya yöneticisi yok</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Çöp Sepeti açılamadı: dosya yöneticisi yok</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Böyle bir klasör yok: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Klasör yolu</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Burada Çöp Sepeti yok: yalnızca kalıcı olarak silinebilir</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Sizin için okunamaz: yalnızca kalıcı olarak silinebilir</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Önceden silinmiş: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Ad bu dosya sistemi için fazla uzun</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Diskte yer kalmadı</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Disk okuma veya yazma hatası</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>Disk yanıt vermiyor</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Sistem hatası</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Kısmen silindi: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Listelendikten sonra değişmiş: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Listelendikten sonra değişmiş</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Disk yanıt vermiyor, atlandı: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>“%1” diski yanıt vermiyor: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>“%1” diski yanıt vermiyor</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>“%1” diski yanıt vermiyor, denetlenmedi: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>Çöp Sepeti meşguldü ya da bu arada değişti: yeniden deneyin</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Ad bu dosya sisteminde kullanılamaz</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Salt okunur diskten silinemeyen dosyalar: %1. Yerlerinde kalacaklar.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil bir hatayla sonlandı</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Otomasyon</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Sistem Yönetimi</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Uygulama Verileri</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Web Tarayıcıları İçin Geçiş Anahtarı Erişimi</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Ekran ve Sistem Sesi Kaydı</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Geliştirici Araçları</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Takvimler</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint Security İstemcisi</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Çöp Sepeti</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Geliştirici araçları önbelleği</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews önbellekleri</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Simülatör önbellekleri</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Medya ve müzik</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Girdi İzleme</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Anımsatıcılar</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>tccutil başlatılamadı</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Kullanılamayan simülatörler</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Sistem klasörleri için yardımcı araç gerekli</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>Sistem izinleri için yardımcı araç gerekli</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>“Belgeler” klasörü</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>“İndirilenler” klasörü</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>“Masaüstü” klasörü</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Tam Disk Erişimi</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>Yol silinmeye karşı korunuyor</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Konuşma Tanıma</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Ağ Birimleri</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Konum Servisleri</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Çıkarılabilir Birimler</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Yalnızca ekleme</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Yalnızca sistem sesi</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Uzak Masaüstü</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Klavye ve fare denetimi</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Uygulama Yönetimi</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Bulut depolamadaki dosyalar</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Dosyalar ve Klasörler</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora bu izni değiştiremez</translation>
    </message>
</context>
</TS>
