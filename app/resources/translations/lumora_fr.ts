<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Pourquoi ignoré</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Accès complet au disque requis</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Sans lui, Lumora ne peut pas vérifier les données des autres apps, « Téléchargements », « Bureau », « Documents » et iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Dès que l’accès sera accordé, l’analyse démarrera d’elle-même. Ou ignorez ces emplacements : aucun déchet n’y sera trouvé.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Accorder l’accès</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Prudence</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Supprimé via l’assistant</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Choisir la catégorie</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Aucun déchet trouvé</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Aucun espace disque n’a été libéré</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Aucune app trouvée : il n’y en a aucune dans /Applications ni dans ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Sera nettoyé</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Apps à fermer</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Leurs fichiers sont en cours d’utilisation. Dès que l’app sera fermée, le nettoyage reprendra de lui-même.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Les apps fermées avec le bouton se rouvriront à la fin du nettoyage.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Ne pas toucher</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Aucun fichier de plus de 50 Mo ici</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Sans passer par la Corbeille</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Deux autorisations et c’est parti</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Ouvrir les Réglages</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Assistant pour les dossiers système</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>« Commencer » sera disponible une fois les deux étapes terminées. Vous pouvez aussi choisir « Plus tard » : les autorisations s’accordent dans les Réglages à tout moment.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Icône de l’app</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Sons de l’interface</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Retours discrets lors des actions et en fin de nettoyage</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Les caches et journaux se recréent, ils n’ont pas besoin de la Corbeille</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Gros fichiers et apps</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Demander une confirmation avant de supprimer</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Demander une confirmation</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>La langue changera après le redémarrage</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Ni le nettoyage, ni les gros fichiers, ni le désinstalleur ne regardent ici.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Cassé</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>Le programme qu’il lance a été supprimé</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Droits d’administrateur requis</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Ouvrir dans Réglages Système</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora n’active ni ne désactive cet élément d’ouverture</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora ne bascule pas cet élément : il appartient au système, renvoie à un autre fichier ou peut être modifié par n’importe qui</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Copier l’étiquette</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Mode test : aucun fichier n’est supprimé</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Impossible d’ouvrir la base de règles</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Sans elle, Lumora ne peut pas distinguer les déchets des fichiers utiles, il n’analyse donc rien. Réinstallez l’app en la téléchargeant depuis le site.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Ouvrir la Corbeille</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>partiellement sélectionné</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>non sélectionné</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 libérés sur le disque</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Ouvert aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Ouvert il y a %n jour</numerusform>
            <numerusform>Ouvert il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Ouvert il y a %n mois</numerusform>
            <numerusform>Ouvert il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Ouvert il y a %n an</numerusform>
            <numerusform>Ouvert il y a %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Jamais ouverte</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Ouverte aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Ouverte il y a %n jour</numerusform>
            <numerusform>Ouverte il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Ouverte il y a %n mois</numerusform>
            <numerusform>Ouverte il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Pas ouverte depuis %n mois</numerusform>
            <numerusform>Pas ouverte depuis %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Pas ouverte depuis %n an</numerusform>
            <numerusform>Pas ouverte depuis %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Gros fichiers</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Désinstalleur</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Nettoyage arrêté · %1 libérés</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>Nettoyer %1 ?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Les fichiers seront supprimés sans passer par la Corbeille.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Les fichiers seront placés dans la Corbeille.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Éléments système impossibles à supprimer sans l’assistant : %1. Ils seront ignorés.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Forcer à quitter</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Les apps se fermeront aussitôt : les modifications non enregistrées seront perdues</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Quitter maintenant</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Ne s’est pas fermée : fermez-la vous-même</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Fermeture…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Caches des apps</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Les caches accélèrent le lancement des apps mais grossissent avec le temps jusqu’à des dizaines de gigaoctets. Les apps les recréent d’elles-mêmes.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Caches dans les apps</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Caches que les apps gardent à côté de leurs données : moteurs Chromium et Electron, caches d’extensions et de compilation. Les apps les recréent d’elles-mêmes.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Programmes d’installation</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Images disque et paquets d’installation restés dans Téléchargements et sur le Bureau.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Déchets de développement</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Fichiers intermédiaires de compilation, données de débogage d’anciens appareils et simulateurs que les outils de développement n’utilisent plus.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Journaux des apps</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Les journaux aident les développeurs à diagnostiquer les erreurs. Les apps n’en ont pas besoin pour fonctionner.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Restes d’apps</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Réglages, données et caches d’apps qui ne sont plus sur cet ordinateur. Les gros dossiers de données sont marqués « Prudence » : vos documents peuvent s’y trouver.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Restes après suppression</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Fichiers système des mêmes apps supprimées : services, assistants, modules, outils en ligne de commande et reçus d’installation. Supprimés via l’assistant avec les droits d’administrateur.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Journaux système</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Journaux des services système dans /Library/Logs. Supprimés via l’assistant avec les droits d’administrateur.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Cache système</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Caches des services dans /Library/Caches. Le système les recrée après le redémarrage.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Éléments d’ouverture cassés</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Agents de lancement qui renvoient à des apps supprimées. Ils ne fonctionnent pas, mais le système essaie de les lancer.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Composant partagé</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Une bibliothèque intégrée par de nombreuses apps de divers éditeurs</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Ancienne version</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Fichiers d’anciennes versions de cette app : la nouvelle version ne les utilise pas</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 sur %2 sélectionnés · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>« %1 » · %2 trouvés · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Correspondances : %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 sur %2 sélectionnés</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Désélectionner les résultats</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Sélectionner les résultats</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Ignoré, ces apps étaient ouvertes : </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Trouve les caches, les journaux, les restes d’apps supprimées et les déchets des outils de développement : tout ce qui peut partir sans nuire au système.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Sûr par défaut</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Les fichiers système et les données des apps installées sont protégés par les règles de la base.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Vous voyez ce qui part</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Chaque élément trouvé peut être déplié, vérifié et décoché.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Recherche des déchets</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Nettoyage en cours</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>libérés sur le disque</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>élément supprimé</numerusform>
            <numerusform>éléments supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>ignorés</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Chercher ici</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Par type</translation>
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
        <translation>Films</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Énormes · 1 Go et plus</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Moyens · 100 Mo–1 Go</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Petits · moins de 100 Mo</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Par date d’ouverture</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Il y a plus d’un an</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Il y a plus d’un mois</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 utilisés · %2 libres</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 utilisés</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Fichiers : %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Fichiers sélectionnés : %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Dans la Corbeille</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Supprimer définitivement les fichiers : %1 ?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Placer les fichiers dans la Corbeille : %1 ?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 sera supprimé sans possibilité de récupération.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>L’espace (%1) sera libéré lorsque vous viderez la Corbeille.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Fichiers impossibles à supprimer sans l’assistant : %1. Ils resteront en place ; l’assistant peut être installé dans les Réglages.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Suppression impossible : %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln fichier dans la Corbeille · %1</numerusform>
            <numerusform>%Ln fichiers dans la Corbeille · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln fichier supprimé · %1</numerusform>
            <numerusform>%Ln fichiers supprimés · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Analyse des paquets et dossiers masqués…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Trouve les fichiers volumineux et oubliés depuis longtemps sur les disques choisis et vous aide à décider quoi en faire.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Trouve les fichiers encombrants</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Vidéos, archives et images disque que vous avez oubliées depuis longtemps.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Filtres pratiques</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Par type, taille et date de dernière ouverture.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Trouver les gros fichiers</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Recherche des gros fichiers</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Où chercher</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Terminez d’abord les deux étapes ci-dessus</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Conservées à part des autres autorisations</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Apps avec accès : %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>Le système tient la liste de localisation dans sa propre base fermée : Lumora ne peut ni l’afficher ni la modifier.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>La base des autorisations système n’a pas pu être lue : l’enregistrement de l’écran, l’accès complet au disque et l’accessibilité peuvent être incomplets.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Le refus retire à l’app le contrôle de toutes les apps de la liste à la fois.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Copier l’identifiant de paquet</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App supprimée</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Bases lues : %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Autorisations de l’utilisateur</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Autorisations système</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Accès limité</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>modifié %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>L’app est enregistrée par un chemin de fichier et non par un identifiant de paquet : Lumora ne peut pas lui refuser l’accès</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora ne modifie pas les autorisations des apps intégrées au système</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Sans cette autorisation, Lumora ne voit pas la liste</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora ne peut pas modifier cette autorisation</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Refuser l’accès « %1 » à %2 ?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 perdra l’accès immédiatement et pourra le redemander plus tard.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>L’app perdra l’accès à toutes les apps qu’elle contrôle.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Uniquement : %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>C’est une autorisation système : sans l’assistant, le système peut refuser.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>Le système n’a pas révoqué cette autorisation : elle reste en vigueur.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Accès refusé : %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Montre sur un seul écran à quelles apps vous avez donné accès à la caméra, au micro, à l’écran, aux fichiers et à d’autres données.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Toutes les autorisations d’un coup</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Caméra, micro, enregistrement de l’écran, fichiers, automatisation et les autres listes d’autorisations.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Révoquer l’accès</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>L’app perd l’accès immédiatement et peut le redemander quand elle en aura besoin.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Afficher les autorisations</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Lecture des autorisations</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS conserve les autorisations dans une base protégée. Activez Lumora dans la liste « Accès complet au disque » : la section s’ouvrira d’elle-même.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>L’ancienne version %1 est en cours d’exécution. Mettez l’assistant à jour pour que la suppression des dossiers système fonctionne pleinement</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Autoriser dans les Réglages</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Installé · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Tout de suite</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Redémarrage après la suppression…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Apps à l’ouverture</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Éléments d’ouverture et éléments d’arrière-plan que les apps enregistrent dans le système. Lumora ne les active ni ne les désactive.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Agents de l’utilisateur</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · se lancent quand vous ouvrez une session</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Agents système</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · se lancent pour chaque utilisateur · droits d’administrateur requis</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Services système</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · tournent au nom du système, même sans session ouverte · droits d’administrateur requis</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>À l’ouverture de session</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Fonctionne en permanence</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Toutes les %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Toutes les %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Selon un calendrier</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Au démarrage de l’ordinateur</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>À la demande</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · app supprimée</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>État des services</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Groupes lus : %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Tous · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Activés · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Désactivés · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Cassés · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>Désactiver « %1 » ?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>C’est un service système : Lumora l’arrêtera et le désactivera via l’assistant avec les droits d’administrateur.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>C’est un agent système : Lumora l’arrêtera et le désactivera via l’assistant avec les droits d’administrateur.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 risque de moins bien fonctionner sans lui.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>Le fichier reste en place : vous pourrez le réactiver ici même.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Montre tout ce qui se lance tout seul : à l’ouverture de session, en arrière-plan et au démarrage de l’ordinateur ; agents, services et éléments d’ouverture des apps.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Activer et désactiver</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Les agents et services sont désactivés et leurs fichiers restent en place : on peut les réactiver à tout moment.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Cassés et superflus</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Vous voyez à quelle app appartient chaque élément et lesquels restent d’apps supprimées.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Afficher le démarrage</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Recherche des éléments de démarrage</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Ouverture dans les Réglages</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Chargé actuellement</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Pas chargé actuellement</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Aucune app tierce ne lance quoi que ce soit automatiquement</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>L’assistant est obsolète : mettez-le à jour dans les Réglages pour basculer les agents et services système.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Les agents et services système nécessitent l’assistant : installez-le dans les Réglages.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Cet élément ne peut pas être basculé depuis Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>Impossible de basculer « %1 » : %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Activé : %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Désactivé : %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Ne se sont pas fermées et n’ont pas été supprimées : %1. Fermez-les et réessayez</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Apps impossibles à supprimer : %1. Leurs données n’ont pas été touchées</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Placé dans la Corbeille · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Supprimé · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Chercher dans les résultats</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Rechercher des apps</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Chercher dans le démarrage</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>L’assistant ne répond pas</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Impossible de redémarrer : rouvrez l’app vous-même.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Déplacer Lumora dans le dossier « Applications » ?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>De là, l’app pourra se mettre à jour et installer l’assistant pour les dossiers système.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Ne pas déplacer</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Impossible de déplacer l’app</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Déplacez Lumora dans le dossier « Applications » avec le gestionnaire de fichiers et ouvrez-la de là.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Retirer des exclusions</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>En mode test, seul un dossier du bac à sable peut être choisi</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>règle</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>règles</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>règles</translation>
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
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Installer les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Téléchargées en arrière-plan et installées quand vous quittez l’app</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Mettre à jour la base de règles automatiquement</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Les nouvelles règles s’appliquent après le redémarrage</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Base de règles</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Base de règles %1 téléchargée</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Elle s’appliquera après le redémarrage</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>De nouvelles règles sont disponibles</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Elles nécessitent une version plus récente de l’app</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Dernière vérification : %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>Placer « %1 » dans la Corbeille ?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>Supprimer « %1 » définitivement ?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Placer les éléments dans la Corbeille : %1 ?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Supprimer les éléments définitivement : %1 ?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> sera placé dans la Corbeille. Tant que la Corbeille n’est pas vidée, tout peut être récupéré.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> sera supprimé sans possibilité de récupération.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Aucun accès à ce dossier</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Accordez à Lumora l’accès complet au disque pour voir son contenu.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>Le dossier est vide</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Il n’y a que des fichiers masqués ici.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>Impossible d’éjecter « %1 » : %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Certains dossiers à l’intérieur sont inaccessibles : la taille peut être plus grande</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Protégé contre la suppression</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Calcul de la taille…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Fichiers masqués</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Calcul des tailles…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Suppression avec les droits d’administrateur</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Ils seront aussi supprimés d’iCloud Drive, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Éléments : %1 · %2 · masqués : %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Éléments : %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Assistant requis</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Hors de votre dossier personnel, la suppression passe par l’assistant avec les droits d’administrateur. Installez-le dans les Réglages.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disque introuvable dans le système</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Données et caches</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Dernière ouverture</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Sans accès complet au disque, certains fichiers associés dans des dossiers protégés n’ont pas été trouvés : les tailles peuvent être inférieures à la réalité.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Lancement</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>App système</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Apps : %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Sélectionner les inutilisées · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Aujourd’hui</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ il y a %1 j</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ il y a %1 mois</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>il y a %1 mois</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ il y a %1 an(s)</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>il y a %1 an(s)</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Les apps système sont protégées par le système et ne sont pas supprimées.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 est en cours d’exécution : l’app sera fermée avant la suppression.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1 : elle n’est peut-être plus utile.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Protégée</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Supprimée entièrement</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Supprimée, certains fichiers resteront</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Non sélectionnée</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Dossiers sélectionnés uniquement</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Contenu · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Trouvé uniquement par le nom du dossier. Vérifiez avant de supprimer</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Hors de Library : vos fichiers peuvent s’y trouver. Vérifiez avant de supprimer</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>L’app conserve ici vos données : modèles, images disque, bibliothèques. Vérifiez avant de supprimer</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Aussi utilisé par : %1. Supprimé avec elles</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>apps : %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>éléments : %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Supprimer les dossiers sélectionnés : %1 ?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Supprimer les apps : %1 ?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Supprimer les apps (%1) et les dossiers (%2) ?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 : %2 sera placé dans la Corbeille. Tant que la Corbeille n’est pas vidée, tout peut être récupéré.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 : %2 sera supprimé sans possibilité de récupération.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Supprime les apps entièrement, avec les réglages, les caches et les agents de lancement qui restent d’ordinaire sur le disque.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Plusieurs apps à la fois</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Cochez des apps entières ou des dossiers précis à l’intérieur.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Sans restes</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Les fichiers associés sont trouvés grâce à la base de règles et à l’identifiant de paquet de l’app.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Afficher les apps</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Création de la liste des apps</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Déjà supprimé</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Pas l’autorisation de supprimer</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>En cours d’utilisation</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Disque en lecture seule</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>L’assistant est requis pour les dossiers système</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Non autorisé par l’administrateur</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>L’assistant n’a pas répondu à temps ; la suppression est peut-être encore en cours</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>L’assistant était trop occupé pour le vérifier à temps : réessayez</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Erreur système : %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Cet ordinateur n’a pas les Réglages Système de macOS : rien à ouvrir</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora fonctionne uniquement sur cet ordinateur et n’envoie rien sur le réseau. Sans ces autorisations, il ne voit ni les caches ni les journaux.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Pour voir les caches et les journaux de votre dossier personnel. Si le système les verrouille, ouvrez-en l’accès à Lumora avec les outils du système.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Supprime les fichiers des dossiers système avec les droits d’administrateur. Le système vous demandera une seule fois de l’autoriser.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Absente de la liste ? Ajoutez l’app à la main.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>L’administrateur n’a pas autorisé l’installation de l’assistant</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>Le système n’avait pas les droits pour installer l’assistant</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>L’assistant n’a pas été installé</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>L’installation de l’assistant nécessite polkit, absent de ce système</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>Le mode test n’utilise pas d’assistant</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Redémarrage…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>À la Corbeille</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Impossible d’afficher dans le dossier : aucun gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Impossible d’ouvrir la Corbeille : aucun gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Ce dossier n’existe pas : %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Pas de Corbeille ici : suppression définitive uniquement</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Illisible pour vous : suppression définitive uniquement</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Déjà supprimé auparavant : %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Nom trop long pour ce système de fichiers</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Plus d’espace libre sur le disque</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Erreur de lecture ou d’écriture du disque</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>Le disque ne répond pas</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Supprimé en partie : %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Modifié depuis la liste : %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Modifié depuis la liste</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>Le disque ne répond pas, ignoré : %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>Le disque « %1 » ne répond pas : %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>Le disque « %1 » ne répond pas</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>Le disque « %1 » ne répond pas, non vérifié : %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>La Corbeille était occupée ou a changé entre-temps : réessayez</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Nom non valide pour ce système de fichiers</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Fichiers impossibles à supprimer d’un disque en lecture seule : %1. Ils resteront en place.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil s’est terminé avec une erreur</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Administration du système</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Données d’apps</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Clés d’identification des navigateurs</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Enregistrement écran et audio système</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Client Endpoint Security</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Cache des outils de développement</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Caches Previews</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Caches des simulateurs</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Médias et musique</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Surveillance de l’entrée</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>Impossible de lancer tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Simulateurs indisponibles</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>L’assistant est requis pour les dossiers système</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>L’assistant est requis pour les autorisations système</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Dossier « Documents »</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Dossier « Téléchargements »</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Dossier « Bureau »</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>Le chemin est protégé contre la suppression</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Volumes réseau</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Service de localisation</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Volumes amovibles</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Ajout uniquement</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Audio du système uniquement</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Contrôle du clavier et de la souris</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Gestion des apps</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Fichiers dans le stockage cloud</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora ne peut pas modifier cette autorisation</translation>
    </message>
</context>
</TS>
