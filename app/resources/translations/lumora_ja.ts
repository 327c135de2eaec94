<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>スキップした理由</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>フルディスクアクセスが必要です</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>これがないと、Lumora はほかのアプリのデータ、「ダウンロード」、「デスクトップ」、「書類」、iCloud Drive を確認できません。</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>アクセスが許可されるとスキャンは自動的に始まります。これらの場所をスキップすることもできます。その場合、そこにあるゴミは見つかりません。</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>ヘルパー経由で削除されます</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>サイズ順</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>カテゴリを選択</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>見つかりませんでした</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>ゴミは見つかりませんでした</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>ディスクの空き領域は増えませんでした</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>アプリが見つかりません：/Applications にも ~/Applications にもありません</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>クリーンアップ対象</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>終了が必要なアプリ</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>これらのファイルは現在使用中です。アプリが終了するとクリーンアップは自動的に続行されます。</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>ボタンで終了したアプリは、クリーンアップが終わると再び開きます。</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>ここに 50 MB を超えるファイルはありません</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>ゴミ箱を経由しない</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>2 つの許可で準備完了</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>システムフォルダ用ヘルパー</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>両方の手順が済むと「始める」を押せるようになります。「後で」を選ぶこともできます。許可は「設定」でいつでも与えられます。</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>アプリのアイコン</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>インターフェイスのサウンド</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>操作時とクリーンアップ完了時の控えめな効果音</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>ゴミの掃除</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>キャッシュとログは再作成されるので、ゴミ箱は不要です</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>大きなファイルとアプリ</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>削除する前に確認する</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>インターフェイスの言語</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>言語は再起動後に変わります</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>ここはゴミの掃除、大きなファイル、アンインストーラのいずれも調べません。</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>起動するプログラムが削除されています</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>管理者権限が必要です</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>システム設定で開く</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>このログイン項目は Lumora では切り替えません</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora はこの項目を切り替えません。システムの項目であるか、別のファイルを指しているか、誰でも変更できる項目です</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>ラベルをコピー</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>テストモード：ファイルは削除されません</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>ルールデータベースを開けませんでした</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>これがないと Lumora はゴミと必要なファイルを区別できないため、何もスキャンしません。Web サイトからダウンロードしてアプリを再インストールしてください。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>ゴミ箱を開く</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>一部選択</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>ディスク上の %1 を解放しました</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>今日開いた</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>%n 日前に開いた</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>%n か月前に開いた</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>%n 年前に開いた</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>一度も開いていない</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>今日開いた</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>%n 日前に開いた</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>%n か月前に開いた</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>%n か月開いていない</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>%n 年開いていない</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>アンインストーラ</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>クリーンアップを停止しました · %1 を解放</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>%1 をクリーンアップしますか？</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>ファイルはゴミ箱を経由せずに削除されます。</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>ファイルはゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>ヘルパーなしでは削除できないシステム項目：%1。これらはスキップされます。</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>アプリはすぐに終了します。保存されていない変更は失われます</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>今すぐ終了</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>終了しませんでした。手動で終了してください</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>終了中…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>アプリのキャッシュ</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>キャッシュはアプリの起動を速くしますが、時間とともに数十ギガバイトにまで膨らみます。アプリが自動的に再作成します。</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>アプリ内のキャッシュ</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>アプリがデータの隣に置いているキャッシュです：Chromium と Electron のエンジン、拡張機能とビルドのキャッシュ。アプリが自動的に再作成します。</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>インストーラ</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>ダウンロードとデスクトップに残っているディスクイメージとインストールパッケージ。</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>開発のゴミ</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>ビルドの中間ファイル、古いデバイスのデバッグ用データ、開発ツールがもう使っていないシミュレータ。</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>アプリのログ</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>ログは開発者がエラーを診断するためのものです。アプリの動作には必要ありません。</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>アプリの残骸</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>このコンピュータにもうないアプリの設定、データ、キャッシュ。大きなデータフォルダには「注意」の印があります。書類が含まれている可能性があります。</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>削除後の残り</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>削除済みの同じアプリのシステムファイル：サービス、ヘルパー、プラグイン、コマンドラインツール、インストールの記録。管理者権限でヘルパー経由で削除されます。</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>システムのログ</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>/Library/Logs にあるシステムサービスのログ。管理者権限でヘルパー経由で削除されます。</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>システムのキャッシュ</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>/Library/Caches にあるサービスのキャッシュ。システムが再起動後に再作成します。</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>壊れたログイン項目</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>削除されたアプリを指す起動エージェント。動作しませんが、システムは起動しようとします。</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>デベロッパツール</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>共有コンポーネント</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>さまざまな開発元の多くのアプリに組み込まれているライブラリ</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>古いバージョン</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>このアプリの以前のバージョンのファイル：新しいバージョンでは使われていません</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%2 件中 %1 件を選択 · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>「%1」 · %2 件 · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>一致：%1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%2 件中 %1 件を選択</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>見つかった項目の選択を解除</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>見つかった項目を選択</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>スキップしました。開いていたアプリ：</translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>キャッシュ、ログ、削除済みアプリの残骸、開発ツールのゴミなど、システムを傷めずに削除できるものを見つけます。</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>標準で安全</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>システムファイルとインストール済みアプリのデータはデータベースのルールで保護されています。</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>何が削除されるかわかる</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>見つかった項目はそれぞれ展開して確認し、チェックを外せます。</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>ゴミを探しています</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>クリーンアップ中</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>ディスク上で解放</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>削除した項目</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>スキップした項目</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>ここを検索</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>巨大 · 1 GB 以上</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>中 · 100 MB～1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>小 · 100 MB 未満</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>開いた日付別</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>1 年以上前</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>1 か月以上前</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>使用済み %1 · 空き %2</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>使用済み %1</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>ファイル：%1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>何も選択されていません</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>選択したファイル：%1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>ゴミ箱へ</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>ファイルを完全に削除しますか：%1？</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>ファイルをゴミ箱に移動しますか：%1？</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 は復元できない形で削除されます。</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>ゴミ箱を空にすると、%1 の領域が解放されます。</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>ヘルパーなしでは削除できないファイル：%1。これらはそのまま残ります。ヘルパーは「設定」でインストールできます。</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>削除できませんでした：%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>ゴミ箱に %Ln 個のファイル · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln 個のファイルを削除 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>パッケージと隠しフォルダを追加スキャン中…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>選択したディスク上の大きなファイルや長く忘れられているファイルを見つけ、どうするかを決める手助けをします。</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>ファイルの山を発見</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>ずっと前に忘れていたビデオ、アーカイブ、ディスクイメージ。</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>便利なフィルタ</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>種類、サイズ、最後に開いた日付で。</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>大きなファイルを探す</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>大きなファイルを探しています</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>検索場所</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>許可</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>まず上の 2 つの手順を済ませてください</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>ほかの許可とは別に保存されています</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>アクセスできるアプリ：%1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>システムは位置情報のリストを独自の非公開データベースで管理しているため、Lumora では表示も変更もできません。</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>システムの許可データベースを読み取れませんでした。画面収録、フルディスクアクセス、アクセシビリティが不完全な可能性があります。</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>拒否すると、このアプリはリスト内のすべてのアプリを一度に制御できなくなります。</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>バンドル ID をコピー</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>アプリは削除済み</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>読み取ったデータベース：%1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>ユーザの許可</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>システムの許可</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>制限付きアクセス</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>変更日 %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>このアプリはバンドル ID ではなくファイルパスで登録されているため、Lumora ではアクセスを拒否できません</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>システムに組み込まれたアプリの許可は Lumora では変更しません</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>この許可がないと Lumora はリストを確認できません</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>この許可は Lumora では変更できません</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>%2 の「%1」へのアクセスを拒否しますか？</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 はすぐにアクセスを失いますが、後で再び要求できます。</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>このアプリは制御しているすべてのアプリへのアクセスを失います。</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>対象：%1。</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>これはシステムの許可です。ヘルパーがないとシステムに拒否されることがあります。</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>システムはこの許可を取り消しませんでした。許可は有効なままです。</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>アクセスを拒否しました：%1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>カメラ、マイク、画面、ファイルなどのデータへのアクセスをどのアプリに与えたかを 1 つの画面で表示します。</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>すべての許可をまとめて</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>カメラ、マイク、画面収録、ファイル、オートメーションなど、すべての許可のリスト。</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>アクセスを取り消す</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>アプリはすぐにアクセスを失い、必要になったときに再び要求できます。</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>許可を表示</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>許可を読み取っています</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS は許可を保護されたデータベースに保存しています。「フルディスクアクセス」のリストで Lumora をオンにすると、このセクションが自動的に開きます。</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>古いバージョン %1 が動作しています。システムフォルダの削除が完全に動作するようにヘルパーをアップデートしてください</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>設定で許可</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>インストール済み · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>すぐに削除</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>削除後に再起動します…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>ログイン時に開くアプリ</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>アプリがシステムに登録するログイン項目とバックグラウンド項目。Lumora ではオン／オフを切り替えません。</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>ユーザエージェント</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · ログイン時に起動</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>システムエージェント</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · すべてのユーザで起動 · 管理者権限が必要</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>システムサービス</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · 誰もログインしていなくてもシステムとして動作 · 管理者権限が必要</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>ログイン時</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>常に動作</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>%1 秒ごと</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>%1 分ごと</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>コンピュータの起動時</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>必要に応じて</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · アプリは削除済み</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>サービスの状態</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>読み取ったグループ：%1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>すべて · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>オン · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>オフ · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>破損 · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>「%1」をオフにしますか？</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>これはシステムサービスです。Lumora は管理者権限でヘルパー経由で停止し、オフにします。</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>これはシステムエージェントです。Lumora は管理者権限でヘルパー経由で停止し、オフにします。</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>これがないと %1 の動作が悪くなる可能性があります。</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>ファイルはそのまま残ります。ここから再びオンにできます。</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>ログイン時、バックグラウンド、コンピュータの起動時に自動的に起動するもの、つまりエージェント、サービス、アプリのログイン項目をすべて表示します。</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>オンとオフ</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>エージェントとサービスはオフにされ、ファイルはそのまま残ります。いつでも再びオンにできます。</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>破損と不要</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>各項目がどのアプリのものか、どれが削除済みアプリの残りかがわかります。</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>自動起動を表示</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>自動起動の項目を探しています</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>「設定」のログイン項目</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>現在読み込み済み</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>現在未読み込み</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>他社製アプリは何も自動的に起動していません</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>ヘルパーが古くなっています。システムエージェントとサービスを切り替えるには、「設定」でアップデートしてください。</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>システムエージェントとサービスにはヘルパーが必要です。「設定」でインストールしてください。</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>この項目は Lumora から切り替えられません。</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>「%1」を切り替えられませんでした：%2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>オンにしました：%1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>オフにしました：%1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>終了せず、削除もされませんでした：%1。終了してからもう一度お試しください</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>削除できなかったアプリ：%1。データはそのままです</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>ゴミ箱に移動 · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>削除済み · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>見つかった項目を検索</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>自動起動を検索</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>ヘルパーが応答しません</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>再起動できませんでした。アプリを手動で開き直してください。</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%2 中 %1 空き</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Lumora を「アプリケーション」フォルダに移動しますか？</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>そこからなら、アプリのアップデートとシステムフォルダ用ヘルパーのインストールができます。</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>移動しない</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>アプリを移動できませんでした</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>ファイルマネージャで Lumora を「アプリケーション」フォルダに移動し、そこから開いてください。</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>除外から外す</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>テストモードではサンドボックス内のフォルダしか選択できません</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>件のルール</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>件のルール</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>件のルール</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>個のアプリ</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>個のアプリ</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>個のアプリ</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>バージョン %1（%2）</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>アップデートを自動的にインストール</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>バックグラウンドでダウンロードされ、アプリの終了時にインストールされます</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>ルールデータベースを自動的にアップデート</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>新しいルールは再起動後に有効になります</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>ルールデータベース</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>ルールデータベース %1 をダウンロードしました</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>再起動後に有効になります</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>新しいルールがあります</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>より新しいバージョンのアプリが必要です</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>最後の確認：%1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>「%1」をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>「%1」を完全に削除しますか？</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>項目をゴミ箱に移動しますか：%1？</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>項目を完全に削除しますか：%1？</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> はゴミ箱に移動されます。ゴミ箱を空にするまでは、すべて元に戻せます。</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> は復元できない形で削除されます。</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>このフォルダにアクセスできません</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>中身を見るには Lumora にフルディスクアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>フォルダは空です</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>ここには隠しファイルしかありません。</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>「%1」を取り出せませんでした：%2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>中の一部のフォルダにアクセスできません。実際のサイズはもっと大きい可能性があります</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>上のフォルダ</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>削除から保護されています</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>サイズを計算中…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>よく使う項目</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>隠しファイル</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>サイズを計算中…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>取り出す</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>読み出し専用</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>管理者権限で削除</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>iCloud Drive からも、すべてのデバイスで削除されます。</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>変更日</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>項目：%1 · %2 · 隠し：%3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>項目：%1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>空き %1</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>選択：%1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>ヘルパーが必要です</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>ユーザフォルダの外では、ヘルパーが管理者権限で削除します。「設定」でインストールしてください。</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>システムでディスクが見つかりません</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>データとキャッシュ</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>最後の起動</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>可能性あり</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>フルディスクアクセスがないため、保護されたフォルダ内の関連ファイルの一部が見つかりませんでした。サイズは実際より小さい可能性があります。</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>システムのアプリ</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>アプリ：%1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>未使用を選択 · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ 今日</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 日前</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 か月前</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 か月前</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1 年前</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1 年前</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>システムのアプリはシステムによって保護されているため、削除されません。</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 は実行中です。削除する前にアプリを終了します。</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1 はもう必要ないかもしれません。</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>削除、一部のファイルは残ります</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>選択したフォルダのみ</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>内容 · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>フォルダ名だけで見つかりました。削除する前に確認してください</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Library の外にあります。あなたのファイルがあるかもしれません。削除する前に確認してください</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>このアプリはここにあなたのデータ（モデル、ディスクイメージ、ライブラリ）を保存しています。削除する前に確認してください</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>ほかにも使用しているアプリ：%1。一緒に削除されます</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>アプリ：%1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>項目：%1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>選択したフォルダを削除しますか：%1？</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>アプリを削除しますか：%1？</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>アプリ（%1）とフォルダ（%2）を削除しますか？</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 ほか %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 — %2 はゴミ箱に移動されます。ゴミ箱を空にするまでは、すべて元に戻せます。</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 — %2 は復元できない形で削除されます。</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>通常はディスクに残る設定、キャッシュ、起動エージェントも含めて、アプリを完全に削除します。</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>複数のアプリをまとめて</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>アプリ全体、またはアプリ内の個別のフォルダにチェックを付けます。</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>残りなし</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>関連ファイルはルールデータベースとアプリのバンドル ID で見つけます。</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>アプリを表示</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>アプリのリストを作成しています</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>すでに削除済み</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>削除する権限がありません</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>読み出し専用のディスク</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>システムフォルダにはヘルパーが必要です</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>管理者の許可がありません</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>ヘルパーが時間内に応答しませんでした。削除はまだ続いている可能性があります</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>ヘルパーが処理中で時間内に確認できませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>システムエラー：%1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>このコンピュータには macOS のシステム設定がないため、開くものがありません</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora はこのコンピュータ上だけで動作し、ネットワークには何も送信しません。これらの許可がないと、キャッシュやログを確認できません。</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>ホームフォルダのキャッシュとログを確認するためです。システムがアクセスを制限している場合は、システムの機能で Lumora にアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>管理者権限でシステムフォルダのファイルを削除します。許可を求められるのは一度だけです。</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>リストにありませんか？アプリを手動で追加してください。</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>管理者がヘルパーのインストールを許可しませんでした</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>ヘルパーをインストールする権限がシステムにありませんでした</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>ヘルパーはインストールされませんでした</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>ヘルパーのインストールには polkit が必要ですが、このシステムにはありません</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>テストモードではヘルパーを使用しません</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>再起動中…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>ゴミ箱へ</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>フォルダに表示できませんでした：ファイルマネージャがありません</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>ゴミ箱を開けませんでした：ファイルマネージャがありません</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>そのフォルダはありません：%1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>フォルダのパス</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>ここにはゴミ箱がありません：完全に削除することしかできません</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>あなたには読み取れません：完全に削除することしかできません</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>すでに削除済み：%1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>このファイルシステムには長すぎる名前</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>ディスクの空き領域がありません</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>ディスクの読み書きエラー</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>ディスクが応答しません</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>一部のみ削除：%1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>一覧作成後に変更：%1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>一覧作成後に変更</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>ディスクが応答しないためスキップ：%1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>ディスク「%1」が応答しません：%2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>ディスク「%1」が応答しません</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>ディスク「%1」が応答しないため未確認：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>ゴミ箱が使用中か、その間に変更されました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>このファイルシステムでは使えない名前</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>読み出し専用のディスクから削除できないファイル：%1。これらはそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil がエラーで終了しました</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>オートメーション</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>システム管理</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>アプリのデータ</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Web ブラウザのパスキーへのアクセス</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>画面とシステムオーディオの収録</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>デベロッパツール</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint Security クライアント</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>開発ツールのキャッシュ</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews のキャッシュ</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>シミュレータのキャッシュ</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>メディアと音楽</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>入力監視</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>tccutil を起動できませんでした</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>使用できないシミュレータ</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>システムフォルダにはヘルパーが必要です</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>システムの許可にはヘルパーが必要です</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>「書類」フォルダ</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>「ダウンロード」フォルダ</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>「デスクトップ」フォルダ</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>このパスは削除から保護されています</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>ネットワークボリューム</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>位置情報サービス</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>リムーバブルボリューム</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>追加のみ</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>システムオーディオのみ</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>リモートデスクトップ</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>キーボードとマウスの制御</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>App の管理</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>クラウドストレージ内のファイル</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>ファイルとフォルダ</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>この許可は Lumora では変更できません</translation>
    </message>
</context>
</TS>
