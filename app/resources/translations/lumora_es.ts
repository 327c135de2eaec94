<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Por qué se omitió</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>Se necesita acceso total al disco</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Sin él, Lumora no puede revisar los datos de otras apps, «Descargas», «Escritorio», «Documentos» ni iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Cuando se conceda el acceso, el análisis empezará solo. O bien omite estos lugares: no se encontrará basura en ellos.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Se elimina mediante el asistente</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Seleccionar categoría</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Resultados de búsqueda</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>No se encontró basura</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>No se liberó espacio en el disco</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>No se encontraron apps: no hay ninguna en /Applications ni en ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Se limpiará</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Quedan apps por cerrar</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Sus archivos están en uso ahora. En cuanto la app se cierre, la limpieza seguirá sola.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Las apps cerradas con el botón se volverán a abrir cuando termine la limpieza.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>No tocar</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Aquí no hay archivos de más de 50 MB</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Sin pasar por la Papelera</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Dos permisos y listo para empezar</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Asistente para carpetas del sistema</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>«Empezar» estará disponible cuando ambos pasos estén hechos. También puedes elegir «Más tarde»: los permisos se conceden en Ajustes en cualquier momento.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Icono de la app</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Sonidos de la interfaz</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Respuestas suaves a las acciones y al terminar la limpieza</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Las cachés y los registros se vuelven a crear, no necesitan la Papelera</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Archivos grandes y apps</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Pedir confirmación antes de eliminar</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Pedir confirmación</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>El idioma cambiará tras reiniciar</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Aquí no miran ni la limpieza, ni los archivos grandes, ni el desinstalador.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Roto</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>El programa que inicia se ha eliminado</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>Se necesitan derechos de administrador</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Abrir en Ajustes del Sistema</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora no activa ni desactiva este ítem de inicio</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora no cambia este ítem: pertenece al sistema, apunta a otro archivo o cualquiera puede modificarlo</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Modo de prueba: no se eliminan archivos</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>No se pudo abrir la base de reglas</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Sin ella, Lumora no puede distinguir la basura de los archivos necesarios, así que no analiza nada. Vuelve a instalar la app descargándola del sitio web.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Abrir la Papelera</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>seleccionado en parte</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>no seleccionado</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 liberados en el disco</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Abierto hoy</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Abierto hace %n día</numerusform>
            <numerusform>Abierto hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Abierto hace %n mes</numerusform>
            <numerusform>Abierto hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Abierto hace %n año</numerusform>
            <numerusform>Abierto hace %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Nunca abierta</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Abierta hoy</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Abierta hace %n día</numerusform>
            <numerusform>Abierta hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Abierta hace %n mes</numerusform>
            <numerusform>Abierta hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Sin abrir desde hace %n mes</numerusform>
            <numerusform>Sin abrir desde hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Sin abrir desde hace %n año</numerusform>
            <numerusform>Sin abrir desde hace %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Limpieza detenida · %1 liberados</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>¿Limpiar %1?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Los archivos se eliminarán sin pasar por la Papelera.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Los archivos se moverán a la Papelera.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Ítems del sistema que no se pueden eliminar sin el asistente: %1. Se omitirán.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Forzar salida</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Las apps se cerrarán al instante: se perderán los cambios sin guardar</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Cerrar ahora</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>No se cerró: ciérrala manualmente</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Cerrando…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Cachés de apps</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Las cachés aceleran el arranque de las apps, pero con el tiempo llegan a ocupar decenas de gigabytes. Las apps las vuelven a crear solas.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Cachés dentro de apps</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Cachés que las apps guardan junto a sus datos: motores Chromium y Electron, cachés de extensiones y compilaciones. Las apps las vuelven a crear solas.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Instaladores</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Imágenes de disco y paquetes de instalación que quedaron en Descargas y en el Escritorio.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Basura de desarrollo</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Archivos intermedios de compilación, datos de depuración de dispositivos antiguos y simuladores que las herramientas de desarrollo ya no usan.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Registros de apps</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Los registros sirven a los desarrolladores para diagnosticar errores. Las apps no los necesitan para funcionar.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Restos de apps</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Ajustes, datos y cachés de apps que ya no están en este ordenador. Las carpetas de datos grandes están marcadas con «Precaución»: puede haber documentos tuyos.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Restos tras la eliminación</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Archivos del sistema de esas mismas apps eliminadas: servicios, asistentes, plug-ins, herramientas de línea de comandos y recibos de instalación. Se eliminan mediante el asistente con derechos de administrador.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Registros de servicios del sistema en /Library/Logs. Se eliminan mediante el asistente con derechos de administrador.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Caché del sistema</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Cachés de servicios en /Library/Caches. El sistema las vuelve a crear tras reiniciar.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Ítems de inicio rotos</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Agentes de arranque que apuntan a apps eliminadas. No funcionan, pero el sistema intenta iniciarlos.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Componente compartido</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Una biblioteca que integran muchas apps de distintos fabricantes</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Versión antigua</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Archivos de versiones anteriores de esta app: la versión nueva no los usa</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 de %2 seleccionados · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>«%1» · %2 encontrados · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Coincidencias: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 de %2 seleccionados</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Desmarcar lo encontrado</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Seleccionar lo encontrado</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Omitido, estas apps estaban abiertas: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Encuentra cachés, registros, restos de apps eliminadas y basura de las herramientas de desarrollo: todo lo que se puede eliminar sin dañar el sistema.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Seguro por defecto</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Los archivos del sistema y los datos de las apps instaladas están protegidos por las reglas de la base.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Se ve qué se elimina</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Cada hallazgo se puede desplegar, revisar y desmarcar.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Buscando basura</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Limpiando</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>liberados en el disco</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>ítem eliminado</numerusform>
            <numerusform>ítems eliminados</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>omitidos</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Buscar aquí</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Enormes · desde 1 GB</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Medianos · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Pequeños · hasta 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Por fecha de apertura</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Hace más de un año</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Hace más de un mes</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 ocupados · %2 libres</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 ocupados</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Archivos: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>No hay nada seleccionado</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Archivos seleccionados: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>A la Papelera</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>¿Eliminar archivos para siempre: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>¿Mover archivos a la Papelera: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 se eliminará sin posibilidad de recuperación.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>El espacio (%1) se liberará cuando vacíes la Papelera.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Archivos que no se pueden eliminar sin el asistente: %1. Se quedarán donde están; el asistente se puede instalar en Ajustes.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>No se pudo eliminar: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln archivo en la Papelera · %1</numerusform>
            <numerusform>%Ln archivos en la Papelera · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln archivo eliminado · %1</numerusform>
            <numerusform>%Ln archivos eliminados · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Terminando de analizar paquetes y carpetas ocultas…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Encuentra archivos grandes y olvidados hace tiempo en los discos elegidos y ayuda a decidir qué hacer con ellos.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Encuentra montones de archivos</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Vídeos, archivos comprimidos e imágenes de disco de los que te olvidaste hace tiempo.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Filtros prácticos</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Por tipo, tamaño y fecha de la última apertura.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Buscar archivos grandes</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Buscando archivos grandes</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Dónde buscar</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>Primero completa los dos pasos de arriba</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Se guardan aparte del resto de permisos</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Apps con acceso: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>El sistema guarda la lista de localización en su propia base cerrada: Lumora no puede mostrarla ni cambiarla.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>No se pudo leer la base de permisos del sistema: la grabación de pantalla, el acceso total al disco y la accesibilidad pueden estar incompletos.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Denegar quita a la app el control de todas las apps de la lista a la vez.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Copiar ID de paquete</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App eliminada</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Bases leídas: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Permisos del usuario</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Permisos del sistema</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Acceso limitado</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>modificado %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>La app está registrada por una ruta de archivo y no por un ID de paquete: Lumora no puede denegarle el acceso</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora no cambia los permisos de las apps integradas del sistema</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Sin este permiso, Lumora no verá la lista</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora no puede cambiar este permiso</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>¿Denegar el acceso a «%1» para %2?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 perderá el acceso de inmediato y podrá volver a pedirlo más tarde.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>La app perderá el acceso a todas las apps que controla.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Solo: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>Es un permiso del sistema: sin el asistente, el sistema puede negarse.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>El sistema no revocó este permiso: sigue vigente.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Acceso denegado: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Muestra en una sola pantalla a qué apps has dado acceso a la cámara, el micrófono, la pantalla, los archivos y otros datos.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Todos los permisos a la vez</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Cámara, micrófono, grabación de pantalla, archivos, automatización y las demás listas de permisos.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Revocar el acceso</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>La app pierde el acceso de inmediato y puede volver a pedirlo cuando lo necesite.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Mostrar permisos</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Leyendo permisos</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS guarda los permisos en una base protegida. Activa Lumora en la lista «Acceso total al disco» y la sección se abrirá sola.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>Se está ejecutando la versión antigua %1. Actualiza el asistente para que la eliminación de carpetas del sistema funcione por completo</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Permitir en Ajustes</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Instalado · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>Al momento</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Reinicio tras la eliminación…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>General</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Apps al iniciar sesión</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Ítems de inicio y en segundo plano que las apps registran en el sistema. Lumora no los activa ni desactiva.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Agentes del usuario</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · se inician cuando inicias sesión</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Agentes del sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · se inician para cada usuario · se necesitan derechos de administrador</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Servicios del sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · se ejecutan en nombre del sistema, aunque nadie haya iniciado sesión · se necesitan derechos de administrador</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Al iniciar sesión</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Funciona siempre</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>Cada %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>Cada %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Según horario</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Al arrancar el ordenador</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>A demanda</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · app eliminada</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Estado de los servicios</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Grupos leídos: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Todos · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Activados · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Desactivados · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Rotos · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>¿Desactivar «%1»?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>Es un servicio del sistema: Lumora lo detendrá y lo desactivará mediante el asistente con derechos de administrador.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>Es un agente del sistema: Lumora lo detendrá y lo desactivará mediante el asistente con derechos de administrador.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 puede funcionar peor sin él.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>El archivo se queda en su sitio: puedes volver a activarlo aquí mismo.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Muestra todo lo que se inicia solo: al iniciar sesión, en segundo plano y al arrancar el ordenador; agentes, servicios e ítems de inicio de las apps.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Activar y desactivar</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Los agentes y servicios se desactivan y sus archivos se quedan en su sitio: se pueden volver a activar en cualquier momento.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Rotos y sobrantes</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Se ve a qué app pertenece cada ítem y cuáles quedan de apps eliminadas.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Mostrar el inicio</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Buscando ítems de inicio</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Ítems de inicio en Ajustes</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Cargado ahora</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>No cargado ahora</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Las apps de terceros no inician nada automáticamente</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>El asistente está desactualizado: actualízalo en Ajustes para cambiar agentes y servicios del sistema.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Los agentes y servicios del sistema necesitan el asistente: instálalo en Ajustes.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Este ítem no se puede cambiar desde Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>No se pudo cambiar «%1»: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Activado: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Desactivado: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>No se cerraron ni se eliminaron: %1. Ciérralas y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Apps que no se pudieron eliminar: %1. Sus datos no se han tocado</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Movido a la Papelera · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Eliminado · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Buscar en lo encontrado</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Buscar en el inicio</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>El asistente no responde</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>No se pudo reiniciar: vuelve a abrir la app manualmente.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 libres de %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>¿Mover Lumora a la carpeta «Aplicaciones»?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>Desde allí la app podrá actualizarse e instalar el asistente para carpetas del sistema.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>No mover</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>No se pudo mover la app</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Mueve Lumora a la carpeta «Aplicaciones» en el gestor de archivos y ábrela desde allí.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Quitar de las exclusiones</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>En el modo de prueba solo se puede elegir una carpeta de la zona aislada</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>regla</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>reglas</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>reglas</translation>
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
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Se descargan en segundo plano y se instalan al cerrar la app</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Actualizar la base de reglas automáticamente</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>Las reglas nuevas se aplican tras reiniciar</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Base de reglas</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Base de reglas %1 descargada</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Se aplicará tras reiniciar</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Hay reglas nuevas</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Requieren una versión más reciente de la app</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>¿Mover «%1» a la Papelera?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>¿Eliminar «%1» para siempre?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>¿Mover ítems a la Papelera: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>¿Eliminar ítems para siempre: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> se moverá a la Papelera. Mientras no vacíes la Papelera, todo se puede recuperar.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> se eliminará sin posibilidad de recuperación.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Sin acceso a esta carpeta</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Da a Lumora acceso total al disco para ver su contenido.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>La carpeta está vacía</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Aquí solo hay archivos ocultos.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>No se pudo expulsar «%1»: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Algunas carpetas interiores no son accesibles: el tamaño puede ser mayor</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Protegido contra la eliminación</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Calculando el tamaño…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Archivos ocultos</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Calculando tamaños…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Eliminación con derechos de administrador</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>También se eliminarán de iCloud Drive, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Ítems: %1 · %2 · ocultos: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Ítems: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Seleccionados: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>Se necesita el asistente</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Fuera de tu carpeta de usuario elimina el asistente con derechos de administrador. Instálalo en Ajustes.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disco no encontrado en el sistema</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Datos y cachés</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Última apertura</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Posiblemente</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Sin acceso total al disco no se encontraron algunos archivos relacionados en carpetas protegidas: los tamaños pueden ser menores que los reales.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>App del sistema</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Apps: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Seleccionar sin uso · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Hoy</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ hace %1 d</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ hace %1 m</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>hace %1 m</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ hace %1 a</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>hace %1 a</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Las apps del sistema están protegidas por el sistema y no se eliminan.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 se está ejecutando: la app se cerrará antes de eliminarla.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1: quizá ya no la necesitas.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Protegida</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Se elimina por completo</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Se elimina, quedarán algunos archivos</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>No seleccionada</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Solo las carpetas seleccionadas</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Contenido · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Encontrado solo por el nombre de la carpeta. Revísalo antes de eliminar</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Está fuera de Library: puede haber archivos tuyos. Revísalo antes de eliminar</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Aquí la app guarda tus datos: modelos, imágenes de disco, bibliotecas. Revísalo antes de eliminar</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>También lo usan: %1. Se elimina junto con ellas</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>apps: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>ítems: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Seleccionado %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>¿Eliminar las carpetas seleccionadas: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>¿Eliminar apps: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>¿Eliminar apps (%1) y carpetas (%2)?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1: %2 se moverá a la Papelera. Mientras no vacíes la Papelera, todo se puede recuperar.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1: %2 se eliminará sin posibilidad de recuperación.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Elimina apps por completo, junto con los ajustes, cachés y agentes de arranque que suelen quedarse en el disco.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Varias apps a la vez</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Marca apps enteras o carpetas concretas dentro de ellas.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Sin restos</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Los archivos relacionados se encuentran mediante la base de reglas y el ID de paquete de la app.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Mostrar apps</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Preparando la lista de apps</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Ya no existe</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Sin permiso para eliminar</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Disco de solo lectura</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Se necesita el asistente para las carpetas del sistema</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Sin permiso del administrador</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>El asistente no respondió a tiempo; puede que la eliminación siga en curso</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>El asistente estaba demasiado ocupado para comprobarlo a tiempo: inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Error del sistema: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Este ordenador no tiene los Ajustes del Sistema de macOS: no hay nada que abrir</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora funciona solo en este ordenador y no envía nada a la red. Sin estos permisos no verá las cachés ni los registros.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Para ver las cachés y los registros de tu carpeta personal. Si el sistema los bloquea, da acceso a Lumora con las herramientas del sistema.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Elimina archivos de las carpetas del sistema con derechos de administrador. El sistema pedirá permiso una sola vez.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>¿No está en la lista? Añade la app a mano.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>El administrador no permitió instalar el asistente</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>El sistema no tenía permisos para instalar el asistente</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>El asistente no se instaló</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Para instalar el asistente hace falta polkit, que no está en el sistema</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>El modo de prueba no usa el asistente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>Reiniciando…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>A la Papelera</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>No se pudo mostrar en la carpeta: no hay gestor de archivos</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>No se pudo abrir la Papelera: no hay gestor de archivos</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>No existe esa carpeta: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Aquí no hay Papelera: solo se puede eliminar para siempre</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>No puedes leerlo: solo se puede eliminar para siempre</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Ya eliminado antes: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Nombre demasiado largo para este sistema de archivos</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Error de lectura o escritura del disco</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>El disco no responde</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Eliminado en parte: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Cambiado desde que se listó: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Cambiado desde que se listó</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>El disco no responde, omitido: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>El disco «%1» no responde: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>El disco «%1» no responde</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>El disco «%1» no responde, sin comprobar: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>La Papelera estaba ocupada o cambió mientras tanto: inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Nombre no válido para este sistema de archivos</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Archivos que no se pueden eliminar de un disco de solo lectura: %1. Se quedarán donde están.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil terminó con un error</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Administración del sistema</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Datos de apps</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>Llaves de acceso de navegadores</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Grabación de pantalla y audio del sistema</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Cliente de Endpoint Security</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Caché de las herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Cachés de Previews</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Cachés de simuladores</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Contenido multimedia y música</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Monitorización de entrada</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>No se pudo iniciar tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Simuladores no disponibles</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>Se necesita el asistente para las carpetas del sistema</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>Se necesita el asistente para los permisos del sistema</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Rastreo</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Carpeta «Documentos»</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Carpeta «Descargas»</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Carpeta «Escritorio»</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>La ruta está protegida contra la eliminación</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Volúmenes de red</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Volúmenes extraíbles</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Solo añadir</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Solo audio del sistema</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Control del teclado y el ratón</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Gestión de apps</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Archivos en almacenamiento en la nube</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>Lumora no puede cambiar este permiso</translation>
    </message>
</context>
</TS>
