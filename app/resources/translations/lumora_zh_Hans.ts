<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>跳过原因</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>需要完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>没有此权限，Lumora 无法检查其他应用的数据、“下载”、“桌面”、“文稿”和 iCloud 云盘。</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>授予访问权限后，扫描会自动开始。也可以跳过这些位置：这样就不会在其中找到垃圾。</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>授予访问权限</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>谨慎</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>通过辅助程序移除</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>按大小</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>选择类别</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>未找到任何内容</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>未发现垃圾</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>未释放磁盘空间</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>未找到应用：/Applications 和 ~/Applications 中都没有应用</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>将清理</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>还需退出的应用</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>它们的文件正在使用中。应用一退出，清理就会自动继续。</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>通过按钮退出的应用会在清理结束后重新打开。</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>不要动</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>这里没有超过 50 MB 的文件</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>不经过废纸篓</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>两项权限即可开始</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>系统文件夹辅助程序</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>两个步骤都完成后即可使用“开始”。也可以选择“稍后”：随时都能在设置中授予权限。</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>应用图标</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>界面声音</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>操作时和清理结束时的轻柔提示音</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>垃圾清理</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>缓存和日志会重新生成，不需要放入废纸篓</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>大文件和应用</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>移除前要求确认</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>要求确认</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>重新启动后将更换语言</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>排除项</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>垃圾清理、大文件和卸载程序都不会查看这里。</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>它启动的程序已被移除</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>需要管理员权限</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>在系统设置中打开</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora 不会打开或关闭此登录项</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora 不切换此项目：它属于系统、指向另一个文件，或者任何人都能更改它</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>拷贝标签</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>拷贝路径</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>测试模式：不会移除文件</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>无法打开规则数据库</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>没有它，Lumora 无法区分垃圾和需要的文件，因此不会扫描任何内容。请从网站下载并重新安装应用。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>打开废纸篓</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>部分选择</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>开</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>已释放磁盘空间 %1</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> 及另外 %1 项</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>今天打开过</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>%n 天前打开过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>%n 个月前打开过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>%n 年前打开过</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>从未打开</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>今天打开过</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>%n 天前打开过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>%n 个月前打开过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>%n 个月未打开</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>%n 年未打开</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>卸载程序</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>存储空间</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>清理已停止 · 已释放 %1</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>清理 %1？</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>文件将被删除，不经过废纸篓。</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>文件将被移到废纸篓。</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>没有辅助程序无法移除的系统项目：%1。它们将被跳过。</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>强制退出</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>应用将立即退出：未存储的更改将会丢失</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>立即退出</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>未能退出，请手动退出</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>正在退出…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>应用缓存</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>缓存能加快应用启动，但时间一长会膨胀到几十 GB。应用会自行重新生成。</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>应用内部的缓存</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>应用存放在其数据旁边的缓存：Chromium 和 Electron 引擎、扩展和构建缓存。应用会自行重新生成。</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>安装器</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>遗留在“下载”和桌面上的磁盘映像和安装包。</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>开发垃圾</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>中间构建文件、旧设备的调试数据以及开发工具不再使用的模拟器。</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>应用日志</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>日志用于帮助开发者诊断错误。应用运行并不需要它们。</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>应用残留</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>这台电脑上已不存在的应用的设置、数据和缓存。较大的数据文件夹标记为“谨慎”：里面可能有你的文稿。</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>移除后的残留</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>同样这些已移除应用的系统文件：服务、辅助程序、插件、命令行工具和安装收据。以管理员权限通过辅助程序移除。</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>/Library/Logs 中的系统服务日志。以管理员权限通过辅助程序移除。</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>系统缓存</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>/Library/Caches 中的服务缓存。系统会在重新启动后重新生成它们。</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>损坏的登录项</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>指向已移除应用的启动代理。它们无法运行，但系统仍会尝试启动它们。</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>开发者工具</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>共享组件</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>许多不同厂商的应用都内嵌的库</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>旧版本</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>此应用旧版本的文件：新版本不会使用它们</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>已选择 %1/%2 · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>“%1” · 找到 %2 · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>匹配项：%1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>已选择 %1/%2</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>取消选择找到的项目</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>选择找到的项目</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>已跳过，这些应用当时处于打开状态：</translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>查找缓存、日志、已移除应用的残留和开发工具垃圾：所有可以删除而不损害系统的内容。</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>默认安全</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>系统文件和已安装应用的数据受数据库规则保护。</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>清楚看到移除内容</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>每个找到的项目都可以展开、检查并取消勾选。</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>正在查找垃圾</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>正在清理</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>已释放磁盘空间</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>已移除的项目</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>在此搜索</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>文稿</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>巨大 · 1 GB 以上</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>中等 · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>较小 · 100 MB 以下</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>按打开日期</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>一年多以前</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>一个多月以前</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>已用 %1 · 可用 %2</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>文件：%1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>已选择的文件：%1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>永久删除文件：%1？</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>将文件移到废纸篓：%1？</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 将被删除且无法恢复。</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>清倒废纸篓后将释放空间（%1）。</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>没有辅助程序无法移除的文件：%1。它们会留在原处；可在设置中安装辅助程序。</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>无法移除：%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>废纸篓中有 %Ln 个文件 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>已删除 %Ln 个文件 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>正在补充扫描包和隐藏文件夹…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>在所选磁盘上查找大文件和早已遗忘的文件，并帮助你决定如何处理。</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>找出成堆的文件</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>你早已忘记的视频、归档和磁盘映像。</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>方便的过滤条件</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>按类型、大小和上次打开日期。</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>查找大文件</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>正在查找大文件</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>允许</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>请先完成上面两个步骤</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>与其他权限分开存储</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>有访问权限的应用：%1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>系统将定位列表保存在自己的封闭数据库中：Lumora 无法显示或更改它。</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>无法读取系统权限数据库：录屏、完全磁盘访问权限和辅助功能可能不完整。</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>拒绝会一次性收回此应用对列表中所有应用的控制权。</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>拷贝套装 ID</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>应用已移除</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>已读取的数据库：%1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>系统权限</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>有限访问</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>更改于 %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>此应用是以文件路径而非套装 ID 记录的：Lumora 无法拒绝其访问</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora 不更改系统内置应用的权限</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>没有此权限，Lumora 看不到列表</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora 无法更改此权限</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>拒绝 %2 访问“%1”？</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 会立即失去访问权限，之后可以再次请求。</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>此应用将失去对它所控制的所有应用的访问权限。</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>仅限：%1。</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>这是系统权限：没有辅助程序，系统可能会拒绝。</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>系统未撤销此权限：它仍然有效。</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>已拒绝访问：%1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>在一个屏幕上显示你授予了哪些应用访问摄像头、麦克风、屏幕、文件和其他数据的权限。</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>所有权限一览</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>摄像头、麦克风、录屏、文件、自动化以及其他权限列表。</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>撤销访问权限</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>应用会立即失去访问权限，需要时可以再次请求。</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>显示权限</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>正在读取权限</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS 将权限保存在受保护的数据库中。在“完全磁盘访问权限”列表中打开 Lumora，此部分会自动打开。</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>正在运行旧版本 %1。请更新辅助程序，以便完整地移除系统文件夹</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>在设置中允许</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>已安装 · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>移除后将重新启动…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>登录时打开的应用</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>应用向系统注册的登录项和后台项目。Lumora 不会打开或关闭它们。</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · 在你登录时启动</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>系统代理</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · 为每个用户启动 · 需要管理员权限</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>系统服务</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · 以系统身份运行，即使无人登录 · 需要管理员权限</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>登录时</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>始终运行</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>每 %1 秒</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>每 %1 分钟</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>按计划</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>电脑启动时</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>按需</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · 应用已移除</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>服务状态</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>已读取的组：%1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>全部 · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>已开启 · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>已关闭 · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>已损坏 · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>关闭“%1”？</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>这是系统服务：Lumora 将以管理员权限通过辅助程序停止并关闭它。</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>这是系统代理：Lumora 将以管理员权限通过辅助程序停止并关闭它。</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>没有它，%1 可能运行得更差。</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>文件会留在原处：可以在这里重新开启。</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>显示所有自动启动的内容：登录时、在后台以及电脑启动时运行的代理、服务和应用登录项。</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>开启和关闭</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>代理和服务会被关闭，文件留在原处：随时都可以重新开启。</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>损坏与多余</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>可以看到每个项目属于哪个应用，以及哪些是已移除应用的残留。</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>显示自动启动</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>正在查找自动启动项目</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>设置中的登录项</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>当前已载入</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>当前未载入</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>已开启</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>第三方应用没有自动启动任何内容</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>辅助程序已过时：请在设置中更新它，以便切换系统代理和服务。</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>系统代理和服务需要辅助程序：请在设置中安装它。</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>无法从 Lumora 切换此项目。</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>无法切换“%1”：%2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>已开启：%1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>已关闭：%1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>未退出且未移除：%1。请退出它们后重试</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>无法移除的应用：%1。它们的数据未被改动</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>已移到废纸篓 · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>已移除 · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>搜索找到的项目</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>搜索自动启动</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>辅助程序没有响应</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>无法重新启动：请手动重新打开应用。</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>可用 %1，共 %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>将 Lumora 移到“应用程序”文件夹？</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>在那里，应用可以自行更新并安装系统文件夹辅助程序。</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>不移动</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>无法移动应用</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>请在文件管理器中将 Lumora 移到“应用程序”文件夹，然后从那里打开。</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>从排除项中移除</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>在测试模式下只能选择沙盒中的文件夹</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>条规则</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>条规则</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>条规则</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>个应用</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>个应用</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>个应用</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>自动安装更新</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>在后台下载，并在你退出应用时安装</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>自动更新规则数据库</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>新规则在重新启动后生效</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>规则数据库</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>已下载规则数据库 %1</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>它将在重新启动后生效</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>有新规则</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>它们需要更新版本的应用</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>将“%1”移到废纸篓？</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>永久删除“%1”？</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>将项目移到废纸篓：%1？</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>永久删除项目：%1？</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> 将被移到废纸篓。清倒废纸篓之前，所有内容都可以恢复。</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> 将被删除且无法恢复。</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>无法访问此文件夹</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>请授予 Lumora 完全磁盘访问权限以查看其内容。</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>文件夹为空</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>这里只有隐藏文件。</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>无法推出“%1”：%2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>内部的部分文件夹无法访问：实际大小可能更大</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>上层文件夹</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>受保护，不能移除</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>正在计算大小…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>个人收藏</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>正在计算大小…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>推出</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>以管理员权限移除</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>它们也会从 iCloud 云盘中删除，所有设备上都会删除。</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>边栏</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>项目：%1 · %2 · 隐藏：%3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>项目：%1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>需要辅助程序</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>在用户文件夹之外，由辅助程序以管理员权限移除。请在设置中安装它。</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>系统中找不到磁盘</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>数据和缓存</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>上次打开</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>由于没有完全磁盘访问权限，受保护文件夹中的部分相关文件未找到：大小可能小于实际。</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>系统应用</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>应用：%1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>选择未使用的 · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ 今天</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1 天前</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1 个月前</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1 个月前</translation>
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
        <translation>系统应用受系统保护，不会被移除。</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 正在运行：移除前将退出该应用。</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1：可能已经不再需要。</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>受保护</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>完全移除</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>移除，部分文件将保留</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>仅所选文件夹</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>内容 · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>仅通过文件夹名称找到。移除前请检查</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>位于 Library 之外：其中可能有你的文件。移除前请检查</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>应用在这里存放你的数据：模型、磁盘映像、资料库。移除前请检查</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>也被以下应用使用：%1。将与它们一起移除</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>应用：%1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>已选择 %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>移除所选文件夹：%1？</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>移除应用：%1？</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>移除应用（%1）和文件夹（%2）？</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 及另外 %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 — %2 将被移到废纸篓。清倒废纸篓之前，所有内容都可以恢复。</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 — %2 将被删除且无法恢复。</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>彻底移除应用，连同通常留在磁盘上的设置、缓存和启动代理。</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>一次移除多个应用</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>勾选整个应用或其中的单个文件夹。</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>不留残余</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>相关文件通过规则数据库和应用的套装 ID 查找。</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>显示应用</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>正在生成应用列表</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>没有移除权限</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>正在使用</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>只读磁盘</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>系统文件夹需要辅助程序</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>未获管理员许可</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>辅助程序未及时响应；移除可能仍在进行</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>辅助程序太忙，未能及时检查：请重试</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>系统错误：%1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>这台电脑没有 macOS 系统设置：没有可打开的内容</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora 只在这台电脑上运行，不向网络发送任何内容。没有这些权限，它就看不到缓存和日志。</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>用于查看个人文件夹中的缓存和日志。如果系统限制了访问，请用系统自带的工具为 Lumora 开放访问权限。</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>以管理员权限移除系统文件夹中的文件。系统只会请求一次授权。</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>不在列表中？请手动添加应用。</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>管理员未允许安装辅助程序</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>系统没有安装辅助程序的权限</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>辅助程序未安装</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>安装辅助程序需要 polkit，但系统中没有</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>测试模式不使用辅助程序</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>正在重新启动…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>无法在文件夹中显示：没有文件管理器</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>无法打开废纸篓：没有文件管理器</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>没有这个文件夹：%1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>文件夹路径</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>此处没有废纸篓：只能永久删除</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>你无法读取：只能永久删除</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>此前已删除：%1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>名称对此文件系统而言过长</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>磁盘空间已满</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>磁盘读写错误</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>磁盘无响应</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>部分删除：%1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>列出后已更改：%1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>列出后已更改</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>磁盘无响应，已跳过：%1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>磁盘“%1”无响应：%2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>磁盘“%1”无响应</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>磁盘“%1”无响应，未检查：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>废纸篓正忙或在此期间已更改：请重试</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>此文件系统不允许该名称</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>无法从只读磁盘移除的文件：%1。它们会留在原处。</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil 出错退出</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>应用数据</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>文稿</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>网页浏览器的通行密钥访问权限</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>录屏与系统录音</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>开发者工具</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint Security 客户端</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>开发工具缓存</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews 缓存</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>模拟器缓存</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>媒体与音乐</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>无法启动 tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>不可用的模拟器</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>系统文件夹需要辅助程序</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>系统权限需要辅助程序</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>“文稿”文件夹</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>“下载”文件夹</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>“桌面”文件夹</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>该路径受保护，不能移除</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>网络宗卷</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>定位服务</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>可移除宗卷</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>仅添加</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>仅系统音频</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>远程桌面</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>键盘和鼠标控制</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>App 管理</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>云存储中的文件</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>文件和文件夹</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora 无法更改此权限</translation>
    </message>
</context>
</TS>
