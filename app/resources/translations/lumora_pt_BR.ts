<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>Por que foi ignorado</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>É preciso acesso total ao disco</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>Sem ele, o Lumora não consegue verificar os dados de outros apps, “Downloads”, “Mesa”, “Documentos” e o iCloud Drive.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>Quando o acesso for concedido, a análise começará sozinha. Ou ignore esses locais: não será encontrado lixo neles.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>Cuidado</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>Removido pelo assistente</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>Selecionar categoria</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>Resultados da busca</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>Nenhum lixo encontrado</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>Nenhum espaço em disco foi liberado</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>Nenhum app encontrado: não há nenhum em /Applications nem em ~/Applications</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>Será limpo</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>Faltam fechar apps</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>Os arquivos deles estão em uso agora. Assim que o app fechar, a limpeza continua sozinha.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>Os apps fechados pelo botão serão reabertos quando a limpeza terminar.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>Não mexer</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>Não há arquivos acima de 50 MB aqui</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>Sem passar pela Lixeira</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>Duas permissões e pronto para começar</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Acesso total ao disco</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>Assistente para pastas do sistema</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>“Começar” ficará disponível quando as duas etapas estiverem concluídas. Também dá para escolher “Mais tarde”: as permissões podem ser concedidas nos Ajustes a qualquer momento.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>Ícone do app</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>Sons da interface</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>Respostas discretas às ações e ao fim da limpeza</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Remoção</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>Caches e registros são recriados, não precisam da Lixeira</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>Arquivos grandes e apps</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>Pedir confirmação antes de remover</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>Pedir confirmação</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>O idioma mudará após reiniciar</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>Exclusões</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>Aqui não olham nem a limpeza, nem os arquivos grandes, nem o desinstalador.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>Quebrado</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>O programa que ele abre foi removido</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>São necessários privilégios de administrador</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>Abrir nos Ajustes do Sistema</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>O Lumora não ativa nem desativa este item de início</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>O Lumora não alterna este item: ele é do sistema, aponta para outro arquivo ou qualquer pessoa pode alterá-lo</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>Copiar rótulo</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Limpar busca</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>Modo de teste: nenhum arquivo é removido</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>Não foi possível abrir o banco de regras</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>Sem ele, o Lumora não consegue distinguir lixo de arquivos necessários, por isso não analisa nada. Reinstale o app baixando-o do site.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>Abrir Lixeira</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>parcialmente selecionado</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>não selecionado</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>%1 liberados no disco</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>Aberto hoje</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>Aberto há %n dia</numerusform>
            <numerusform>Aberto há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>Aberto há %n mês</numerusform>
            <numerusform>Aberto há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>Aberto há %n ano</numerusform>
            <numerusform>Aberto há %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>Nunca aberto</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>Aberto hoje</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>Aberto há %n dia</numerusform>
            <numerusform>Aberto há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>Aberto há %n mês</numerusform>
            <numerusform>Aberto há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>Não aberto há %n mês</numerusform>
            <numerusform>Não aberto há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>Não aberto há %n ano</numerusform>
            <numerusform>Não aberto há %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>Limpeza interrompida · %1 liberados</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>Limpar %1?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>Os arquivos serão apagados sem passar pela Lixeira.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>Os arquivos serão movidos para a Lixeira.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>Itens do sistema que não podem ser removidos sem o assistente: %1. Eles serão ignorados.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>Forçar encerrar</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>Os apps serão encerrados na hora: alterações não salvas serão perdidas</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>Fechar agora</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>Não fechou: feche-o manualmente</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>Fechando…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>Cache de apps</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>Os caches aceleram a abertura dos apps, mas com o tempo chegam a dezenas de gigabytes. Os apps os recriam sozinhos.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>Cache dentro dos apps</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>Caches que os apps guardam junto aos seus dados: motores Chromium e Electron, caches de extensões e compilações. Os apps os recriam sozinhos.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>Instaladores</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>Imagens de disco e pacotes de instalação que ficaram em Downloads e na Mesa.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>Lixo de desenvolvimento</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>Arquivos intermediários de compilação, dados de depuração de dispositivos antigos e simuladores que as ferramentas de desenvolvimento não usam mais.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>Registros de apps</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>Os registros ajudam os desenvolvedores a diagnosticar erros. Os apps não precisam deles para funcionar.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>Restos de apps</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>Ajustes, dados e caches de apps que não estão mais neste computador. Pastas de dados grandes estão marcadas como “Cuidado”: podem conter seus documentos.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>Restos após remoção</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>Arquivos de sistema dos mesmos apps removidos: serviços, assistentes, plug-ins, ferramentas de linha de comando e recibos de instalação. Removidos pelo assistente com privilégios de administrador.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>Registros do sistema</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>Registros de serviços do sistema em /Library/Logs. Removidos pelo assistente com privilégios de administrador.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>Cache do sistema</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>Caches de serviços em /Library/Caches. O sistema os recria após reiniciar.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>Itens de início quebrados</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>Agentes de inicialização que apontam para apps removidos. Não funcionam, mas o sistema tenta iniciá-los.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Ferramentas de Desenvolvedor</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>Componente compartilhado</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>Uma biblioteca que muitos apps de diferentes fabricantes incorporam</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>Versão antiga</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>Arquivos de versões anteriores deste app: a nova versão não os usa</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%1 de %2 selecionados · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>“%1” · %2 encontrados · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>Correspondências: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%1 de %2 selecionados</translation>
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
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>Desmarcar encontrados</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>Selecionar encontrados</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>Ignorado, estes apps estavam abertos: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>Encontra caches, registros, restos de apps removidos e lixo das ferramentas de desenvolvimento: tudo o que pode ser apagado sem prejudicar o sistema.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>Seguro por padrão</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>Arquivos do sistema e dados de apps instalados são protegidos pelas regras do banco.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>Dá para ver o que é removido</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>Cada item encontrado pode ser expandido, conferido e desmarcado.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>Procurando lixo</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>Limpando</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>liberados no disco</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>item removido</numerusform>
            <numerusform>itens removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>ignorados</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>Procurar aqui</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>Enormes · a partir de 1 GB</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>Médios · 100 MB–1 GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>Pequenos · até 100 MB</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>Por data de abertura</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>Há mais de um ano</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>Há mais de um mês</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>Na semana passada</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 ocupados · %2 livres</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 ocupados</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>Arquivos: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>Arquivos selecionados: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>Para a Lixeira</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>Apagar arquivos permanentemente: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>Mover arquivos para a Lixeira: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1 será apagado sem possibilidade de recuperação.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>O espaço (%1) será liberado quando você esvaziar a Lixeira.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>Arquivos que não podem ser removidos sem o assistente: %1. Eles ficarão onde estão; o assistente pode ser instalado nos Ajustes.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>Não foi possível remover: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>%Ln arquivo na Lixeira · %1</numerusform>
            <numerusform>%Ln arquivos na Lixeira · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>%Ln arquivo apagado · %1</numerusform>
            <numerusform>%Ln arquivos apagados · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>Concluindo a análise de pacotes e pastas ocultas…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>Encontra arquivos grandes e esquecidos há muito tempo nos discos escolhidos e ajuda a decidir o que fazer com eles.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>Encontra pilhas de arquivos</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>Vídeos, arquivos compactados e imagens de disco que você esqueceu há muito tempo.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>Filtros práticos</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>Por tipo, tamanho e data da última abertura.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>Encontrar arquivos grandes</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>Procurando arquivos grandes</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>Onde procurar</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>Atualizar</translation>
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
        <translation>Primeiro conclua as duas etapas acima</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>Negar</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>Guardadas à parte das demais permissões</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>Apps com acesso: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>O sistema mantém a lista de localização em seu próprio banco fechado: o Lumora não pode mostrá-la nem alterá-la.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>O banco de permissões do sistema não pôde ser lido: gravação de tela, acesso total ao disco e acessibilidade podem estar incompletos.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>Negar tira do app o controle de todos os apps da lista de uma vez.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>Copiar ID do pacote</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>App removido</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>Bancos lidos: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>Permissões do usuário</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>Permissões do sistema</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>Acesso limitado</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>alterado %1</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>O app está registrado por um caminho de arquivo, não por um ID de pacote: o Lumora não pode negar o acesso a ele</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>O Lumora não altera as permissões dos apps integrados ao sistema</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>Sem esta permissão, o Lumora não vê a lista</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>O Lumora não pode alterar esta permissão</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>Negar o acesso a “%1” para %2?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1 perderá o acesso imediatamente e poderá pedi-lo de novo mais tarde.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>O app perderá o acesso a todos os apps que controla.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>Somente: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>É uma permissão do sistema: sem o assistente, o sistema pode recusar.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>O sistema não revogou esta permissão: ela continua valendo.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>Acesso negado: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>Mostra em uma única tela a quais apps você deu acesso à câmera, ao microfone, à tela, aos arquivos e a outros dados.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>Todas as permissões de uma vez</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>Câmera, microfone, gravação de tela, arquivos, automação e as demais listas de permissões.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>Revogar acesso</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>O app perde o acesso imediatamente e pode pedi-lo de novo quando precisar.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>Mostrar permissões</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>Lendo permissões</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>O macOS guarda as permissões em um banco protegido. Ative o Lumora na lista “Acesso Total ao Disco” e a seção se abrirá sozinha.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>A versão antiga %1 está em execução. Atualize o assistente para que a remoção de pastas do sistema funcione por completo</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>Permitir nos Ajustes</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>Instalado · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>De imediato</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>Reiniciando após a remoção…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>Apps no início de sessão</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>Itens de início e itens em segundo plano que os apps registram no sistema. O Lumora não os ativa nem desativa.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>Agentes do usuário</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · iniciam quando você inicia a sessão</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>Agentes do sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · iniciam para cada usuário · são necessários privilégios de administrador</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>Serviços do sistema</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · rodam em nome do sistema, mesmo sem ninguém com sessão iniciada · são necessários privilégios de administrador</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>Ao iniciar sessão</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>Funciona sempre</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>A cada %1 s</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>A cada %1 min</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>Por agendamento</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>Ao ligar o computador</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>Sob demanda</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · app removido</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>Estado dos serviços</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>Grupos lidos: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>Todos · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>Ativados · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>Desativados · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>Quebrados · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>Desativar “%1”?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>É um serviço do sistema: o Lumora vai pará-lo e desativá-lo pelo assistente com privilégios de administrador.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>É um agente do sistema: o Lumora vai pará-lo e desativá-lo pelo assistente com privilégios de administrador.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1 pode funcionar pior sem ele.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>O arquivo continua no lugar: dá para reativá-lo aqui mesmo.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>Mostra tudo o que inicia sozinho: ao iniciar sessão, em segundo plano e ao ligar o computador; agentes, serviços e itens de início dos apps.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>Ativar e desativar</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>Agentes e serviços são desativados e seus arquivos continuam no lugar: dá para reativá-los a qualquer momento.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>Quebrados e desnecessários</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>Dá para ver a qual app pertence cada item e quais sobraram de apps removidos.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>Mostrar inicialização</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>Procurando itens de inicialização</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>Itens de Início nos Ajustes</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>Carregado agora</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>Não carregado agora</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>Apps de terceiros não iniciam nada automaticamente</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>O assistente está desatualizado: atualize-o nos Ajustes para alternar agentes e serviços do sistema.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>Agentes e serviços do sistema precisam do assistente: instale-o nos Ajustes.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>Este item não pode ser alternado pelo Lumora.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>Não foi possível alternar “%1”: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>Ativado: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>Desativado: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>Não fecharam e não foram removidos: %1. Feche-os e tente de novo</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>Apps que não puderam ser removidos: %1. Os dados deles não foram tocados</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>Movido para a Lixeira · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>Removido · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>Buscar nos resultados</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>Buscar na inicialização</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>O assistente não responde</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>Não foi possível reiniciar: abra o app de novo manualmente.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%1 livres de %2</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Mover o Lumora para a pasta “Aplicativos”?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>De lá o app poderá se atualizar e instalar o assistente para pastas do sistema.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>Não mover</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>Não foi possível mover o app</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>Mova o Lumora para a pasta “Aplicativos” no gerenciador de arquivos e abra-o de lá.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>Remover das exclusões</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>No modo de teste só é possível escolher uma pasta da área isolada</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>regra</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>regras</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>regras</translation>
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
        <translation>Versão %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Deixar de fora</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>Buscar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>Instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>Baixadas em segundo plano e instaladas quando você fecha o app</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>Atualizar o banco de regras automaticamente</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>As novas regras passam a valer após reiniciar</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>Banco de regras</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>Banco de regras %1 baixado</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>Ele passará a valer após reiniciar</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>Há novas regras</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>Elas exigem uma versão mais nova do app</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>Mover “%1” para a Lixeira?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>Apagar “%1” permanentemente?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>Mover itens para a Lixeira: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>Apagar itens permanentemente: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> será movido para a Lixeira. Enquanto a Lixeira não for esvaziada, tudo pode ser recuperado.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> será apagado sem possibilidade de recuperação.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>Sem acesso a esta pasta</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>Dê ao Lumora acesso total ao disco para ver o conteúdo dela.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>A pasta está vazia</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>Aqui só há arquivos ocultos.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>Não foi possível ejetar “%1”: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>Algumas pastas internas não estão acessíveis: o tamanho pode ser maior</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>Protegido contra remoção</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>Calculando o tamanho…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>Arquivos ocultos</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Ordenação</translation>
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
        <translation>Lista</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>Calculando tamanhos…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>Remoção com privilégios de administrador</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>Eles também serão apagados do iCloud Drive, em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Tamanho</translation>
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
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>Itens: %1 · %2 · ocultos: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>Itens: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Selecionados: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>É preciso o assistente</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>Fora da sua pasta de usuário, quem remove é o assistente com privilégios de administrador. Instale-o nos Ajustes.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>disco não encontrado no sistema</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>Dados e caches</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>Última abertura</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>Possivelmente</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Compartilhado</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>Sem acesso total ao disco, alguns arquivos relacionados em pastas protegidas não foram encontrados: os tamanhos podem ser menores que os reais.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>App do sistema</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>Apps: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>Selecionar não usados · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ Hoje</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ há %1 d</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>há %1 d</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ há %1 m</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>há %1 m</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ há %1 a</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>há %1 a</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>Os apps do sistema são protegidos pelo sistema e não são removidos.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1 está em execução: o app será fechado antes da remoção.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1: talvez não seja mais necessário.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>Removido por completo</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>Removido, alguns arquivos ficarão</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>Somente as pastas selecionadas</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>Conteúdo · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>Encontrado só pelo nome da pasta. Confira antes de remover</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Fica fora de Library: pode haver arquivos seus ali. Confira antes de remover</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>Aqui o app guarda seus dados: modelos, imagens de disco, bibliotecas. Confira antes de remover</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>Também usado por: %1. Removido junto com eles</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>apps: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>itens: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>Selecionado %1</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>Remover as pastas selecionadas: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>Remover apps: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>Remover apps (%1) e pastas (%2)?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1: %2 será movido para a Lixeira. Enquanto a Lixeira não for esvaziada, tudo pode ser recuperado.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1: %2 será apagado sem possibilidade de recuperação.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>Remove apps por completo, junto com ajustes, caches e agentes de inicialização que normalmente ficam no disco.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>Vários apps de uma vez</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>Marque apps inteiros ou pastas específicas dentro deles.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>Sem restos</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>Os arquivos relacionados são encontrados pelo banco de regras e pelo ID do pacote do app.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>Mostrar apps</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>Montando a lista de apps</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>Já removido</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>Sem permissão para remover</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>Disco somente leitura</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>É preciso o assistente para pastas do sistema</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>Sem permissão do administrador</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>O assistente não respondeu a tempo; a remoção talvez ainda esteja em andamento</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>O assistente estava ocupado demais para verificar a tempo: tente novamente</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>Erro do sistema: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>Este computador não tem os Ajustes do Sistema do macOS: não há nada para abrir</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>O Lumora funciona só neste computador e não envia nada para a rede. Sem essas permissões, ele não vê caches e registros.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>Para ver caches e registros na sua pasta pessoal. Se o sistema os bloquear, dê acesso ao Lumora com as ferramentas do sistema.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>Remove arquivos nas pastas do sistema com privilégios de administrador. O sistema pedirá para autorizá-lo uma única vez.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>Não está na lista? Adicione o app manualmente.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>O administrador não permitiu instalar o assistente</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>O sistema não tinha permissões para instalar o assistente</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>O assistente não foi instalado</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>Instalar o assistente exige o polkit, que não está no sistema</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>O modo de teste não usa o assistente</translation>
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
        <translation>Para a Lixeira</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>Não foi possível mostrar na pasta: não há gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>Não foi possível abrir a Lixeira: não há gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>Essa pasta não existe: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>Não há Lixeira aqui: só é possível apagar permanentemente</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>Você não pode ler isto: só é possível apagar permanentemente</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>Já removido antes: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>Nome longo demais para este sistema de arquivos</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>Sem espaço no disco</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>Erro de leitura ou gravação do disco</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>O disco não responde</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>Erro do sistema</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>Removido em parte: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>Alterado desde a listagem: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>Alterado desde a listagem</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>O disco não responde, ignorado: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>O disco “%1” não responde: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>O disco “%1” não responde</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>O disco “%1” não responde, não verificado: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>A Lixeira estava ocupada ou mudou nesse meio-tempo: tente novamente</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>Nome não permitido neste sistema de arquivos</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>Arquivos que não podem ser removidos de um disco somente leitura: %1. Eles ficarão onde estão.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>O tccutil terminou com um erro</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>Administração do sistema</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>Dados de apps</translation>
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
        <translation>Acesso a chaves-senha para navegadores</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>Gravação de Tela e Áudio do Sistema</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>Ferramentas de Desenvolvedor</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Cliente Endpoint Security</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>Cache das ferramentas de desenvolvimento</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Caches de Previews</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>Caches de simuladores</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>Mídia e música</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>Monitoração de Entrada</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>Não foi possível iniciar o tccutil</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>Simuladores indisponíveis</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>É preciso o assistente para pastas do sistema</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>É preciso o assistente para permissões do sistema</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>Pasta “Documentos”</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>Pasta “Downloads”</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>Pasta “Mesa”</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>O caminho está protegido contra remoção</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>Reconhecimento de Fala</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>Volumes de rede</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>Serviços de Localização</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>Volumes removíveis</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>Somente adicionar</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>Somente áudio do sistema</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>Mesa Remota</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>Controle do teclado e do mouse</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>Gerenciamento de Apps</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>Arquivos em armazenamento na nuvem</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>Arquivos e Pastas</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>O Lumora não pode alterar esta permissão</translation>
    </message>
</context>
</TS>
