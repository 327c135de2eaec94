<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="ru_RU">
<context>
    <name>Lumora</name>
    <message>
        <source>Готово</source>
        <comment>heading</comment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Почему пропущено</source>
        <translation>건너뛴 이유</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Нужен полный доступ к диску</source>
        <translation>전체 디스크 접근 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.</source>
        <translation>이 권한이 없으면 Lumora는 다른 앱의 데이터, ‘다운로드’, ‘데스크탑’, ‘문서’, iCloud Drive를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.</source>
        <translation>접근 권한이 허용되면 스캔이 자동으로 시작됩니다. 또는 이 위치들을 건너뛰세요. 그곳의 정크는 찾지 않습니다.</translation>
    </message>
    <message>
        <source>Выдать доступ</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Осторожно</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Удаляется через помощник</source>
        <translation>도우미를 통해 제거됨</translation>
    </message>
    <message>
        <source>Показать в папке</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>По размеру</source>
        <translation>크기순</translation>
    </message>
    <message>
        <source>Выбрать категорию</source>
        <translation>카테고리 선택</translation>
    </message>
    <message>
        <source>Результаты поиска</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>찾은 항목 없음</translation>
    </message>
    <message>
        <source>Мусор не найден</source>
        <translation>정크를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Место на диске не освободилось</source>
        <translation>확보된 디스크 공간이 없습니다</translation>
    </message>
    <message>
        <source>Программ не нашлось: в /Applications и ~/Applications их нет</source>
        <translation>앱을 찾지 못했습니다: /Applications와 ~/Applications에 앱이 없습니다</translation>
    </message>
    <message>
        <source>Будет очищено</source>
        <translation>정리될 용량</translation>
    </message>
    <message>
        <source>Осталось закрыть программы</source>
        <translation>종료해야 할 앱</translation>
    </message>
    <message>
        <source>Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.</source>
        <translation>해당 파일이 지금 사용 중입니다. 앱이 종료되면 정리가 자동으로 계속됩니다.</translation>
    </message>
    <message>
        <source>Программы, закрытые кнопкой, откроются снова, когда очистка закончится.</source>
        <translation>버튼으로 종료한 앱은 정리가 끝나면 다시 열립니다.</translation>
    </message>
    <message>
        <source>Не трогать</source>
        <translation>그대로 두기</translation>
    </message>
    <message>
        <source>Файлов больше 50 МБ здесь нет</source>
        <translation>여기에는 50MB가 넘는 파일이 없습니다</translation>
    </message>
    <message>
        <source>Минуя Корзину</source>
        <translation>휴지통을 거치지 않음</translation>
    </message>
    <message>
        <source>Два разрешения — и можно начинать</source>
        <translation>권한 두 개면 시작할 수 있습니다</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Открыть Настройки</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Помощник для системных папок</source>
        <translation>시스템 폴더용 도우미</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.</source>
        <translation>두 단계를 모두 마치면 ‘시작’을 누를 수 있습니다. ‘나중에’를 선택해도 됩니다. 권한은 설정에서 언제든지 허용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Иконка приложения</source>
        <translation>앱 아이콘</translation>
    </message>
    <message>
        <source>Звуки интерфейса</source>
        <translation>인터페이스 사운드</translation>
    </message>
    <message>
        <source>Тихие отклики на действия и окончание очистки</source>
        <translation>작업 시와 정리 완료 시 은은한 효과음</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Сборка мусора</source>
        <translation>정크 정리</translation>
    </message>
    <message>
        <source>Кэши и журналы пересоздаются, Корзина им не нужна</source>
        <translation>캐시와 로그는 다시 만들어지므로 휴지통이 필요 없습니다</translation>
    </message>
    <message>
        <source>Большие файлы и программы</source>
        <translation>대용량 파일 및 앱</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение перед удалением</source>
        <translation>제거하기 전에 확인 요청</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение</source>
        <translation>확인 요청</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Язык сменится после перезапуска</source>
        <translation>재시동 후 언어가 바뀝니다</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>접근</translation>
    </message>
    <message>
        <source>Разрешён</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Исключения</source>
        <translation>제외 항목</translation>
    </message>
    <message>
        <source>Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.</source>
        <translation>정크 정리, 대용량 파일, 앱 제거 모두 이곳을 살펴보지 않습니다.</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Сломан</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>Программа, которую он запускает, удалена</source>
        <translation>실행하는 프로그램이 제거되었습니다</translation>
    </message>
    <message>
        <source>Нужны права администратора</source>
        <translation>관리자 권한 필요</translation>
    </message>
    <message>
        <source>Открыть в Системных настройках</source>
        <translation>시스템 설정에서 열기</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект входа</source>
        <translation>Lumora에서는 이 로그인 항목을 켜고 끄지 않습니다</translation>
    </message>
    <message>
        <source>Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно</source>
        <translation>Lumora는 이 항목을 전환하지 않습니다. 시스템 항목이거나, 다른 파일을 가리키거나, 누구나 변경할 수 있는 항목입니다</translation>
    </message>
    <message>
        <source>Скопировать метку</source>
        <translation>레이블 복사</translation>
    </message>
    <message>
        <source>Скопировать путь</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Тестовый режим: файлы не удаляются</source>
        <translation>테스트 모드: 파일이 제거되지 않습니다</translation>
    </message>
    <message>
        <source>Не удалось открыть базу правил</source>
        <translation>규칙 데이터베이스를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.</source>
        <translation>이 데이터베이스가 없으면 Lumora는 정크와 필요한 파일을 구별할 수 없으므로 아무것도 스캔하지 않습니다. 웹 사이트에서 앱을 다운로드하여 다시 설치하세요.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Открыть Корзину</source>
        <translation>휴지통 열기</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>частично</source>
        <translation>일부 선택됨</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Освобождено %1 на диске</source>
        <translation>디스크에서 %1 확보됨</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> 외 %1개</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>Открывался сегодня</source>
        <translation>오늘 열림</translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n дн. назад</source>
        <translation>
            <numerusform>%n일 전에 열림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n мес. назад</source>
        <translation>
            <numerusform>%n개월 전에 열림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывался %n г. назад</source>
        <translation>
            <numerusform>%n년 전에 열림</numerusform>
        </translation>
    </message>
    <message>
        <source>Не открывалась никогда</source>
        <translation>한 번도 열지 않음</translation>
    </message>
    <message>
        <source>Открывалась сегодня</source>
        <translation>오늘 열림</translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n дн. назад</source>
        <translation>
            <numerusform>%n일 전에 열림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Открывалась %n мес. назад</source>
        <translation>
            <numerusform>%n개월 전에 열림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n мес.</source>
        <translation>
            <numerusform>%n개월 동안 열지 않음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Не открывалась %n г.</source>
        <translation>
            <numerusform>%n년 동안 열지 않음</numerusform>
        </translation>
    </message>
    <message>
        <source>Большие файлы</source>
        <translation>대용량 파일</translation>
    </message>
    <message>
        <source>Деинсталлятор</source>
        <translation>앱 제거</translation>
    </message>
    <message>
        <source>Хранилище</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Приватность</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Автозапуск</source>
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>Очистка остановлена · освобождено %1</source>
        <translation>정리 중단됨 · %1 확보됨</translation>
    </message>
    <message>
        <source>Очистить %1?</source>
        <translation>%1을(를) 정리하겠습니까?</translation>
    </message>
    <message>
        <source>Файлы будут удалены без Корзины.</source>
        <translation>파일이 휴지통을 거치지 않고 삭제됩니다.</translation>
    </message>
    <message>
        <source>Файлы будут перемещены в Корзину.</source>
        <translation>파일이 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>Системных объектов без помощника не удалить: %1. Они будут пропущены.</source>
        <translation>도우미 없이는 제거할 수 없는 시스템 항목: %1. 이 항목은 건너뜁니다.</translation>
    </message>
    <message>
        <source>Завершить принудительно</source>
        <translation>강제 종료</translation>
    </message>
    <message>
        <source>Программы закроются сразу: несохранённые изменения пропадут</source>
        <translation>앱이 즉시 종료됩니다. 저장하지 않은 변경 사항이 사라집니다</translation>
    </message>
    <message>
        <source>Закрыть сейчас</source>
        <translation>지금 종료</translation>
    </message>
    <message>
        <source>Не закрылась — закройте её вручную</source>
        <translation>종료되지 않음 — 직접 종료하세요</translation>
    </message>
    <message>
        <source>Закрывается…</source>
        <translation>종료하는 중…</translation>
    </message>
    <message>
        <source>Кэш программ</source>
        <translation>앱 캐시</translation>
    </message>
    <message>
        <source>Кэши ускоряют запуск программ, но со временем разрастаются до десятков гигабайт. Программы пересоздадут их сами.</source>
        <translation>캐시는 앱 실행을 빠르게 하지만 시간이 지나면 수십 기가바이트로 불어납니다. 앱이 알아서 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Кэш внутри программ</source>
        <translation>앱 내부 캐시</translation>
    </message>
    <message>
        <source>Кэши, которые программы держат рядом со своими данными: движки Chromium и Electron, кэш расширений и сборок. Программы пересоздадут их сами.</source>
        <translation>앱이 자체 데이터 옆에 두는 캐시입니다. Chromium 및 Electron 엔진, 확장 프로그램과 빌드 캐시. 앱이 알아서 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Установщики</source>
        <translation>설치 프로그램</translation>
    </message>
    <message>
        <source>Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем столе.</source>
        <translation>다운로드 폴더와 데스크탑에 남아 있는 디스크 이미지와 설치 패키지.</translation>
    </message>
    <message>
        <source>Мусор разработчика</source>
        <translation>개발 정크</translation>
    </message>
    <message>
        <source>Промежуточные файлы сборки, данные для отладки старых устройств и симуляторы, которые инструменты разработчика больше не используют.</source>
        <translation>중간 빌드 파일, 이전 기기의 디버깅 데이터, 개발 도구가 더 이상 사용하지 않는 시뮬레이터.</translation>
    </message>
    <message>
        <source>Журналы программ</source>
        <translation>앱 로그</translation>
    </message>
    <message>
        <source>Журналы нужны разработчикам для диагностики ошибок. Для работы программ они не требуются.</source>
        <translation>로그는 개발자가 오류를 진단하는 데 필요합니다. 앱이 작동하는 데는 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Остатки программ</source>
        <translation>앱 잔여물</translation>
    </message>
    <message>
        <source>Настройки, данные и кэши программ, которых уже нет на этом компьютере. Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши документы.</source>
        <translation>이 컴퓨터에 더 이상 없는 앱의 설정, 데이터, 캐시. 큰 데이터 폴더는 ‘주의’로 표시됩니다. 사용자의 문서가 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Осталось после удаления</source>
        <translation>제거 후 남은 항목</translation>
    </message>
    <message>
        <source>Системные файлы тех же удалённых программ: службы, помощники, плагины, утилиты командной строки и чеки установщиков. Удаляются через помощник с правами администратора.</source>
        <translation>같은 제거된 앱의 시스템 파일: 서비스, 도우미, 플러그인, 명령줄 도구, 설치 영수증. 관리자 권한으로 도우미를 통해 제거됩니다.</translation>
    </message>
    <message>
        <source>Системные журналы</source>
        <translation>시스템 로그</translation>
    </message>
    <message>
        <source>Журналы системных служб в /Library/Logs. Удаляются через помощник с правами администратора.</source>
        <translation>/Library/Logs에 있는 시스템 서비스 로그. 관리자 권한으로 도우미를 통해 제거됩니다.</translation>
    </message>
    <message>
        <source>Системный кэш</source>
        <translation>시스템 캐시</translation>
    </message>
    <message>
        <source>Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки.</source>
        <translation>/Library/Caches에 있는 서비스 캐시. 시스템이 재시동 후 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Сломанные элементы входа</source>
        <translation>손상된 로그인 항목</translation>
    </message>
    <message>
        <source>Агенты запуска, которые ссылаются на удалённые программы. Они не работают, но система пытается их запускать.</source>
        <translation>제거된 앱을 가리키는 실행 에이전트. 작동하지 않지만 시스템이 계속 실행하려고 합니다.</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>개발자 도구</translation>
    </message>
    <message>
        <source>Общий компонент</source>
        <translation>공유 구성 요소</translation>
    </message>
    <message>
        <source>Библиотека, которую встраивают многие программы разных производителей</source>
        <translation>여러 제조사의 많은 앱이 내장하는 라이브러리</translation>
    </message>
    <message>
        <source>Старая версия</source>
        <translation>이전 버전</translation>
    </message>
    <message>
        <source>Файлы прежних версий этой программы: новая версия ими не пользуется</source>
        <translation>이 앱의 이전 버전 파일: 새 버전은 이 파일을 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано · %3</source>
        <translation>%2개 중 %1개 선택됨 · %3</translation>
    </message>
    <message>
        <source>«%1» · найдено %2 · %3</source>
        <translation>‘%1’ · %2개 찾음 · %3</translation>
    </message>
    <message>
        <source>Совпадений: %1</source>
        <translation>일치 항목: %1</translation>
    </message>
    <message>
        <source>%1 из %2 выбрано</source>
        <translation>%2개 중 %1개 선택됨</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>가리기</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Снять все</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Снять найденное</source>
        <translation>찾은 항목 선택 해제</translation>
    </message>
    <message>
        <source>Выбрать найденное</source>
        <translation>찾은 항목 선택</translation>
    </message>
    <message>
        <source>Пропущено, программы были открыты: </source>
        <translation>건너뜀, 열려 있던 앱: </translation>
    </message>
    <message>
        <source>Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — всё, что можно удалить без вреда для системы.</source>
        <translation>캐시, 로그, 제거된 앱의 잔여물, 개발 도구 정크 등 시스템에 해를 주지 않고 지울 수 있는 모든 것을 찾습니다.</translation>
    </message>
    <message>
        <source>Безопасно по умолчанию</source>
        <translation>기본적으로 안전</translation>
    </message>
    <message>
        <source>Системные файлы и данные установленных программ защищены правилами базы.</source>
        <translation>시스템 파일과 설치된 앱의 데이터는 데이터베이스 규칙으로 보호됩니다.</translation>
    </message>
    <message>
        <source>Видно, что удаляется</source>
        <translation>무엇이 제거되는지 보임</translation>
    </message>
    <message>
        <source>Каждую находку можно раскрыть, проверить и снять с неё галочку.</source>
        <translation>찾은 항목마다 펼쳐서 확인하고 선택을 해제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Начать сканирование</source>
        <translation>스캔 시작</translation>
    </message>
    <message>
        <source>Ищу мусор</source>
        <translation>정크를 찾는 중</translation>
    </message>
    <message>
        <source>Очищаю</source>
        <translation>정리하는 중</translation>
    </message>
    <message>
        <source>освобождено на диске</source>
        <translation>디스크에서 확보됨</translation>
    </message>
    <message numerus="yes">
        <source>объектов удалено</source>
        <translation>
            <numerusform>제거된 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Искать здесь</source>
        <translation>여기에서 검색</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>По типу</source>
        <translation>종류별</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Изображения</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Фильмы</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Огромные · от 1 ГБ</source>
        <translation>초대형 · 1GB 이상</translation>
    </message>
    <message>
        <source>Средние · 100 МБ–1 ГБ</source>
        <translation>중간 · 100MB–1GB</translation>
    </message>
    <message>
        <source>Маленькие · до 100 МБ</source>
        <translation>소형 · 100MB 미만</translation>
    </message>
    <message>
        <source>По дате открытия</source>
        <translation>연 날짜별</translation>
    </message>
    <message>
        <source>Больше года назад</source>
        <translation>1년 이상 전</translation>
    </message>
    <message>
        <source>Больше месяца назад</source>
        <translation>1개월 이상 전</translation>
    </message>
    <message>
        <source>На прошлой неделе</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>Занято %1 · свободно %2</source>
        <translation>%1 사용 중 · %2 사용 가능</translation>
    </message>
    <message>
        <source>Занято %1</source>
        <translation>%1 사용 중</translation>
    </message>
    <message>
        <source>Файлов: %1 · %2 · %3</source>
        <translation>파일: %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Ничего не выбрано</source>
        <translation>선택한 항목 없음</translation>
    </message>
    <message>
        <source>Выбрано файлов: %1</source>
        <translation>선택한 파일: %1</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <translation>휴지통으로</translation>
    </message>
    <message>
        <source>Удалить файлы навсегда: %1?</source>
        <translation>파일을 영구적으로 삭제하겠습니까: %1?</translation>
    </message>
    <message>
        <source>Переместить в Корзину файлы: %1?</source>
        <translation>파일을 휴지통으로 이동하겠습니까: %1?</translation>
    </message>
    <message>
        <source>%1 будет удалено без возможности восстановления.</source>
        <translation>%1이(가) 복구할 수 없도록 삭제됩니다.</translation>
    </message>
    <message>
        <source>Место (%1) освободится, когда вы очистите Корзину.</source>
        <translation>휴지통을 비우면 공간(%1)이 확보됩니다.</translation>
    </message>
    <message>
        <source>Без помощника не удалить файлов: %1. Они останутся на месте; установить помощник можно в Настройках.</source>
        <translation>도우미 없이는 제거할 수 없는 파일: %1. 그대로 남아 있게 되며, 도우미는 설정에서 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>Не удалось удалить: %1 · %2</source>
        <translation>제거할 수 없음: %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. в Корзине · %1</source>
        <translation>
            <numerusform>휴지통에 파일 %Ln개 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл. удалено · %1</source>
        <translation>
            <numerusform>파일 %Ln개 삭제됨 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Досканирую пакеты и скрытые папки…</source>
        <translation>패키지와 숨겨진 폴더를 추가로 스캔하는 중…</translation>
    </message>
    <message>
        <source>Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними делать.</source>
        <translation>선택한 디스크에서 크고 오래 잊힌 파일을 찾아 어떻게 할지 결정하도록 도와줍니다.</translation>
    </message>
    <message>
        <source>Находит залежи файлов</source>
        <translation>쌓인 파일 찾기</translation>
    </message>
    <message>
        <source>Видео, архивы и образы дисков, о которых вы давно забыли.</source>
        <translation>오래전에 잊어버린 비디오, 압축 파일, 디스크 이미지.</translation>
    </message>
    <message>
        <source>Удобные фильтры</source>
        <translation>편리한 필터</translation>
    </message>
    <message>
        <source>По типу, размеру и дате последнего открытия.</source>
        <translation>종류, 크기, 마지막으로 연 날짜별로.</translation>
    </message>
    <message>
        <source>Найти большие файлы</source>
        <translation>대용량 파일 찾기</translation>
    </message>
    <message>
        <source>Ищу большие файлы</source>
        <translation>대용량 파일을 찾는 중</translation>
    </message>
    <message>
        <source>Где искать</source>
        <translation>검색할 위치</translation>
    </message>
    <message>
        <source>Выбрать папку…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Обновить</source>
        <comment>helper</comment>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Разрешить</source>
        <comment>helper</comment>
        <translation>허용</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Сначала выполните оба шага выше</source>
        <translation>먼저 위의 두 단계를 완료하세요</translation>
    </message>
    <message>
        <source>Запретить</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Хранятся отдельно от остальных разрешений</source>
        <translation>다른 권한과 따로 저장됩니다</translation>
    </message>
    <message>
        <source>Программ с доступом: %1</source>
        <translation>접근 권한이 있는 앱: %1</translation>
    </message>
    <message>
        <source>Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, ни изменить его.</source>
        <translation>시스템은 위치 목록을 자체 비공개 데이터베이스에 보관하므로 Lumora에서 보거나 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и универсальный доступ могут быть неполными.</source>
        <translation>시스템 권한 데이터베이스를 읽지 못했습니다. 화면 기록, 전체 디스크 접근 권한, 손쉬운 사용이 불완전할 수 있습니다.</translation>
    </message>
    <message>
        <source>Запрет отзывает у программы управление всеми программами из списка сразу.</source>
        <translation>거부하면 목록에 있는 모든 앱에 대한 이 앱의 제어 권한이 한꺼번에 사라집니다.</translation>
    </message>
    <message>
        <source>Скопировать bundle ID</source>
        <translation>번들 ID 복사</translation>
    </message>
    <message>
        <source>Программа удалена</source>
        <translation>앱이 제거됨</translation>
    </message>
    <message>
        <source>Баз прочитано: %1</source>
        <translation>읽은 데이터베이스: %1</translation>
    </message>
    <message>
        <source>Разрешения пользователя</source>
        <translation>사용자 권한</translation>
    </message>
    <message>
        <source>Системные разрешения</source>
        <translation>시스템 권한</translation>
    </message>
    <message>
        <source>Ограниченный доступ</source>
        <translation>제한된 접근</translation>
    </message>
    <message>
        <source>изменено %1</source>
        <translation>%1에 변경됨</translation>
    </message>
    <message>
        <source>Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей доступ</source>
        <translation>이 앱은 번들 ID가 아닌 파일 경로로 기록되어 있어 Lumora에서 접근을 거부할 수 없습니다</translation>
    </message>
    <message>
        <source>Разрешения встроенных программ системы Lumora не меняет</source>
        <translation>Lumora는 시스템에 기본 제공되는 앱의 권한을 변경하지 않습니다</translation>
    </message>
    <message>
        <source>Без этого разрешения Lumora не увидит список</source>
        <translation>이 권한이 없으면 Lumora가 목록을 볼 수 없습니다</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>이 권한은 Lumora에서 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Запретить доступ «%1» для %2?</source>
        <translation>%2의 ‘%1’ 접근을 거부하겠습니까?</translation>
    </message>
    <message>
        <source>%1 сразу потеряет доступ и сможет запросить его снова позже.</source>
        <translation>%1은(는) 즉시 접근 권한을 잃으며 나중에 다시 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Программа потеряет доступ ко всем программам, которыми управляет.</source>
        <translation>이 앱은 제어하는 모든 앱에 대한 접근 권한을 잃습니다.</translation>
    </message>
    <message>
        <source>Только: %1.</source>
        <translation>해당 항목: %1.</translation>
    </message>
    <message>
        <source>Это системное разрешение: без помощника система может отказать.</source>
        <translation>시스템 권한입니다. 도우미가 없으면 시스템이 거부할 수 있습니다.</translation>
    </message>
    <message>
        <source>Система не отозвала это разрешение — оно осталось в силе.</source>
        <translation>시스템이 이 권한을 철회하지 않았습니다. 권한은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Доступ запрещён: %1 · %2</source>
        <translation>접근 거부됨: %1 · %2</translation>
    </message>
    <message>
        <source>Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, экрану, файлам и другим данным.</source>
        <translation>카메라, 마이크, 화면, 파일 및 기타 데이터에 어떤 앱이 접근할 수 있는지 한 화면에서 보여 줍니다.</translation>
    </message>
    <message>
        <source>Все разрешения сразу</source>
        <translation>모든 권한을 한 번에</translation>
    </message>
    <message>
        <source>Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки разрешений.</source>
        <translation>카메라, 마이크, 화면 기록, 파일, 자동화 및 나머지 권한 목록.</translation>
    </message>
    <message>
        <source>Отозвать доступ</source>
        <translation>접근 권한 철회</translation>
    </message>
    <message>
        <source>Программа сразу теряет доступ и может запросить его снова, когда он ей понадобится.</source>
        <translation>앱은 즉시 접근 권한을 잃으며 필요할 때 다시 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Показать разрешения</source>
        <translation>권한 보기</translation>
    </message>
    <message>
        <source>Читаю разрешения</source>
        <translation>권한을 읽는 중</translation>
    </message>
    <message>
        <source>macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный доступ к диску» — раздел откроется сам.</source>
        <translation>macOS는 권한을 보호된 데이터베이스에 보관합니다. ‘전체 디스크 접근 권한’ 목록에서 Lumora를 켜면 이 섹션이 자동으로 열립니다.</translation>
    </message>
    <message>
        <source>Запущена старая версия %1. Обновите помощника, чтобы удаление системных папок работало полностью</source>
        <translation>이전 버전 %1이(가) 실행 중입니다. 시스템 폴더 제거가 완전히 작동하도록 도우미를 업데이트하세요</translation>
    </message>
    <message>
        <source>Разрешить в Настройках</source>
        <translation>설정에서 허용</translation>
    </message>
    <message>
        <source>Установлен · %1</source>
        <translation>설치됨 · %1</translation>
    </message>
    <message>
        <source>Сразу</source>
        <translation>즉시</translation>
    </message>
    <message>
        <source>Перезапуск после удаления…</source>
        <translation>제거 후 재시동하는 중…</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>재시동</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Программы при входе</source>
        <translation>로그인 시 열리는 앱</translation>
    </message>
    <message>
        <source>Объекты входа и фоновые объекты, которые программы регистрируют в системе. Lumora их не переключает.</source>
        <translation>앱이 시스템에 등록하는 로그인 항목과 백그라운드 항목. Lumora에서는 켜고 끄지 않습니다.</translation>
    </message>
    <message>
        <source>Агенты пользователя</source>
        <translation>사용자 에이전트</translation>
    </message>
    <message>
        <source>~/Library/LaunchAgents · запускаются, когда вы входите в систему</source>
        <translation>~/Library/LaunchAgents · 로그인할 때 실행됨</translation>
    </message>
    <message>
        <source>Системные агенты</source>
        <translation>시스템 에이전트</translation>
    </message>
    <message>
        <source>/Library/LaunchAgents · запускаются у каждого пользователя · нужны права администратора</source>
        <translation>/Library/LaunchAgents · 모든 사용자에게 실행됨 · 관리자 권한 필요</translation>
    </message>
    <message>
        <source>Системные службы</source>
        <translation>시스템 서비스</translation>
    </message>
    <message>
        <source>/Library/LaunchDaemons · работают от имени системы, даже когда никто не вошёл · нужны права администратора</source>
        <translation>/Library/LaunchDaemons · 아무도 로그인하지 않아도 시스템으로 실행됨 · 관리자 권한 필요</translation>
    </message>
    <message>
        <source>При входе</source>
        <translation>로그인 시</translation>
    </message>
    <message>
        <source>Работает постоянно</source>
        <translation>항상 실행</translation>
    </message>
    <message>
        <source>Раз в %1 с</source>
        <translation>%1초마다</translation>
    </message>
    <message>
        <source>Раз в %1 мин</source>
        <translation>%1분마다</translation>
    </message>
    <message>
        <source>По расписанию</source>
        <translation>일정에 따라</translation>
    </message>
    <message>
        <source>При загрузке компьютера</source>
        <translation>컴퓨터 시동 시</translation>
    </message>
    <message>
        <source>По запросу</source>
        <translation>요청 시</translation>
    </message>
    <message>
        <source>%1 · программа удалена</source>
        <translation>%1 · 앱이 제거됨</translation>
    </message>
    <message>
        <source>Состояние служб</source>
        <translation>서비스 상태</translation>
    </message>
    <message>
        <source>Групп прочитано: %1</source>
        <translation>읽은 그룹: %1</translation>
    </message>
    <message>
        <source>Все · %1</source>
        <translation>전체 · %1</translation>
    </message>
    <message>
        <source>Включены · %1</source>
        <translation>켬 · %1</translation>
    </message>
    <message>
        <source>Выключены · %1</source>
        <translation>끔 · %1</translation>
    </message>
    <message>
        <source>Сломанные · %1</source>
        <translation>손상됨 · %1</translation>
    </message>
    <message>
        <source>Выключить «%1»?</source>
        <translation>‘%1’을(를) 끄겠습니까?</translation>
    </message>
    <message>
        <source>Это системная служба: Lumora остановит её и выключит через помощника с правами администратора.</source>
        <translation>시스템 서비스입니다. Lumora가 관리자 권한으로 도우미를 통해 중지하고 끕니다.</translation>
    </message>
    <message>
        <source>Это системный агент: Lumora остановит его и выключит через помощника с правами администратора.</source>
        <translation>시스템 에이전트입니다. Lumora가 관리자 권한으로 도우미를 통해 중지하고 끕니다.</translation>
    </message>
    <message>
        <source>%1 может работать хуже без него.</source>
        <translation>%1이(가) 이 항목 없이는 제대로 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Файл остаётся на месте — включить обратно можно здесь же.</source>
        <translation>파일은 그대로 남아 있으며 여기에서 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке компьютера — агенты, службы и объекты входа программ.</source>
        <translation>로그인 시, 백그라운드에서, 컴퓨터 시동 시 자동으로 실행되는 에이전트, 서비스, 앱의 로그인 항목을 모두 보여 줍니다.</translation>
    </message>
    <message>
        <source>Включить и выключить</source>
        <translation>켜고 끄기</translation>
    </message>
    <message>
        <source>Агенты и службы выключаются, а их файлы остаются на месте — включить обратно можно в любой момент.</source>
        <translation>에이전트와 서비스는 꺼지고 파일은 그대로 남으므로 언제든지 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Сломанные и лишние</source>
        <translation>손상된 항목과 불필요한 항목</translation>
    </message>
    <message>
        <source>Видно, какой программе принадлежит каждый объект и какие остались от удалённых программ.</source>
        <translation>각 항목이 어떤 앱의 것인지, 어떤 항목이 제거된 앱의 잔여물인지 보입니다.</translation>
    </message>
    <message>
        <source>Показать автозапуск</source>
        <translation>자동 실행 보기</translation>
    </message>
    <message>
        <source>Ищу автозапуск</source>
        <translation>자동 실행 항목을 찾는 중</translation>
    </message>
    <message>
        <source>Объекты входа в Настройках</source>
        <translation>설정의 로그인 항목</translation>
    </message>
    <message>
        <source>Сейчас загружен</source>
        <translation>현재 로드됨</translation>
    </message>
    <message>
        <source>Сейчас не загружен</source>
        <translation>현재 로드되지 않음</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Сторонние программы ничего не запускают автоматически</source>
        <translation>타사 앱이 자동으로 실행하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Выключить</source>
        <comment>confirm</comment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и службы.</source>
        <translation>도우미가 오래되었습니다. 시스템 에이전트와 서비스를 전환하려면 설정에서 업데이트하세요.</translation>
    </message>
    <message>
        <source>Для системных агентов и служб нужен помощник: установите его в Настройках.</source>
        <translation>시스템 에이전트와 서비스에는 도우미가 필요합니다. 설정에서 설치하세요.</translation>
    </message>
    <message>
        <source>Этот объект нельзя переключить из Lumora.</source>
        <translation>이 항목은 Lumora에서 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Не получилось переключить «%1»: %2</source>
        <translation>‘%1’을(를) 전환하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Включено: %1</source>
        <translation>켜짐: %1</translation>
    </message>
    <message>
        <source>Выключено: %1</source>
        <translation>꺼짐: %1</translation>
    </message>
    <message>
        <source>Не закрылись и не удалены: %1. Закройте их и повторите</source>
        <translation>종료되지 않아 제거되지 않음: %1. 종료한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Не удалось удалить программ: %1. Их данные не тронуты</source>
        <translation>제거하지 못한 앱: %1. 해당 데이터는 그대로입니다</translation>
    </message>
    <message>
        <source>Перемещено в Корзину · %1</source>
        <translation>휴지통으로 이동됨 · %1</translation>
    </message>
    <message>
        <source>Удалено · %1</source>
        <translation>제거됨 · %1</translation>
    </message>
    <message>
        <source>Поиск по найденному</source>
        <translation>찾은 항목 검색</translation>
    </message>
    <message>
        <source>Поиск программ</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>Поиск по автозапуску</source>
        <translation>자동 실행 검색</translation>
    </message>
    <message>
        <source>Помощник не отвечает</source>
        <translation>도우미가 응답하지 않음</translation>
    </message>
    <message>
        <source>Не получилось перезапустить: откройте программу заново вручную.</source>
        <translation>재시동하지 못했습니다. 앱을 직접 다시 여세요.</translation>
    </message>
    <message>
        <source>Свободно %1 из %2</source>
        <translation>%2 중 %1 사용 가능</translation>
    </message>
    <message>
        <source>Переместить Lumora в папку «Программы»?</source>
        <translation>Lumora를 ‘응용 프로그램’ 폴더로 이동하겠습니까?</translation>
    </message>
    <message>
        <source>Оттуда программа сможет обновляться и установить помощника для системных папок.</source>
        <translation>그곳에서는 앱이 스스로 업데이트하고 시스템 폴더용 도우미를 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Не перемещать</source>
        <translation>이동 안 함</translation>
    </message>
    <message>
        <source>Не получилось переместить программу</source>
        <translation>앱을 이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.</source>
        <translation>파일 관리자에서 Lumora를 ‘응용 프로그램’ 폴더로 옮긴 다음 그곳에서 여세요.</translation>
    </message>
    <message>
        <source>Проверить обновления…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Убрать из исключений</source>
        <translation>제외 항목에서 제거</translation>
    </message>
    <message>
        <source>Добавить папку…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>В тестовом режиме можно выбрать только папку песочницы</source>
        <translation>테스트 모드에서는 샌드박스의 폴더만 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>правило</source>
        <translation>개 규칙</translation>
    </message>
    <message>
        <source>правила</source>
        <translation>개 규칙</translation>
    </message>
    <message>
        <source>правил</source>
        <translation>개 규칙</translation>
    </message>
    <message>
        <source>программа</source>
        <translation>개 앱</translation>
    </message>
    <message>
        <source>программы</source>
        <translation>개 앱</translation>
    </message>
    <message>
        <source>программ</source>
        <translation>개 앱</translation>
    </message>
    <message>
        <source>Версия %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>Проверять обновления автоматически</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Устанавливать обновления автоматически</source>
        <translation>자동으로 업데이트 설치</translation>
    </message>
    <message>
        <source>Загружаются в фоне и ставятся, когда вы закрываете программу</source>
        <translation>백그라운드에서 다운로드되고 앱을 종료할 때 설치됩니다</translation>
    </message>
    <message>
        <source>Обновлять базу правил автоматически</source>
        <translation>규칙 데이터베이스 자동 업데이트</translation>
    </message>
    <message>
        <source>Новые правила начинают работать после перезапуска</source>
        <translation>새 규칙은 재시동 후 적용됩니다</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>База правил</source>
        <translation>규칙 데이터베이스</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Загружена база правил %1</source>
        <translation>규칙 데이터베이스 %1 다운로드됨</translation>
    </message>
    <message>
        <source>Она начнёт работать после перезапуска</source>
        <translation>재시동 후 적용됩니다</translation>
    </message>
    <message>
        <source>Есть новые правила</source>
        <translation>새 규칙이 있습니다</translation>
    </message>
    <message>
        <source>Они требуют новой версии программы</source>
        <translation>최신 버전의 앱이 필요합니다</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Последняя проверка: %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Переместить «%1» в Корзину?</source>
        <translation>‘%1’을(를) 휴지통으로 이동하겠습니까?</translation>
    </message>
    <message>
        <source>Удалить «%1» навсегда?</source>
        <translation>‘%1’을(를) 영구적으로 삭제하겠습니까?</translation>
    </message>
    <message>
        <source>Переместить в Корзину объекты: %1?</source>
        <translation>항목을 휴지통으로 이동하겠습니까: %1?</translation>
    </message>
    <message>
        <source>Удалить объекты навсегда: %1?</source>
        <translation>항목을 영구적으로 삭제하겠습니까: %1?</translation>
    </message>
    <message>
        <source> будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation> 항목이 휴지통으로 이동됩니다. 휴지통을 비우기 전까지는 모두 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source> будет удалено без возможности восстановления.</source>
        <translation> 항목이 복구할 수 없도록 삭제됩니다.</translation>
    </message>
    <message>
        <source>Нет доступа к этой папке</source>
        <translation>이 폴더에 접근할 수 없음</translation>
    </message>
    <message>
        <source>Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.</source>
        <translation>내용을 보려면 Lumora에 전체 디스크 접근 권한을 허용하세요.</translation>
    </message>
    <message>
        <source>Папка пуста</source>
        <translation>폴더가 비어 있음</translation>
    </message>
    <message>
        <source>Здесь только скрытые файлы.</source>
        <translation>여기에는 숨김 파일만 있습니다.</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Не удалось извлечь «%1»: %2</source>
        <translation>‘%1’을(를) 추출하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Часть папок внутри недоступна: размер может быть больше</source>
        <translation>내부의 일부 폴더에 접근할 수 없어 실제 크기가 더 클 수 있습니다</translation>
    </message>
    <message>
        <source>На уровень выше</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>Защищено от удаления</source>
        <translation>제거로부터 보호됨</translation>
    </message>
    <message>
        <source>Считаю размер…</source>
        <translation>크기 계산 중…</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Скрытые файлы</source>
        <translation>숨김 파일</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>По возрастанию</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>По убыванию</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Считаю размеры…</source>
        <translation>크기 계산 중…</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>추출</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Удаление с правами администратора</source>
        <translation>관리자 권한으로 제거</translation>
    </message>
    <message>
        <source>Они удалятся и из iCloud Drive — на всех ваших устройствах.</source>
        <translation>모든 기기의 iCloud Drive에서도 삭제됩니다.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Изменён</source>
        <translation>수정일</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2 · скрытых: %3</source>
        <translation>항목: %1 · %2 · 숨김: %3</translation>
    </message>
    <message>
        <source>Объектов: %1 · %2</source>
        <translation>항목: %1 · %2</translation>
    </message>
    <message>
        <source>Свободно %1</source>
        <translation>%1 사용 가능</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>선택됨: %1</translation>
    </message>
    <message>
        <source>Нужен помощник</source>
        <translation>도우미 필요</translation>
    </message>
    <message>
        <source>Вне папки пользователя удаляет помощник с правами администратора. Установите его в Настройках.</source>
        <translation>사용자 폴더 밖에서는 도우미가 관리자 권한으로 제거합니다. 설정에서 설치하세요.</translation>
    </message>
    <message>
        <source>диск не найден в системе</source>
        <translation>시스템에서 디스크를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Данные и кэши</source>
        <translation>데이터 및 캐시</translation>
    </message>
    <message>
        <source>Последний запуск</source>
        <translation>마지막 실행</translation>
    </message>
    <message>
        <source>Возможно</source>
        <translation>가능성 있음</translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — размеры могут быть меньше настоящих.</source>
        <translation>전체 디스크 접근 권한이 없어 보호된 폴더의 일부 관련 파일을 찾지 못했습니다. 크기가 실제보다 작을 수 있습니다.</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Системная программа</source>
        <translation>시스템 앱</translation>
    </message>
    <message>
        <source>Программ: %1</source>
        <translation>앱: %1</translation>
    </message>
    <message>
        <source>Запущена</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Выбрать неиспользуемые · %1</source>
        <translation>사용하지 않는 앱 선택 · %1</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>≈ Сегодня</source>
        <translation>≈ 오늘</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>≈ %1 дн. назад</source>
        <translation>≈ %1일 전</translation>
    </message>
    <message>
        <source>%1 дн. назад</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>≈ %1 мес. назад</source>
        <translation>≈ %1개월 전</translation>
    </message>
    <message>
        <source>%1 мес. назад</source>
        <translation>%1개월 전</translation>
    </message>
    <message>
        <source>≈ %1 г. назад</source>
        <translation>≈ %1년 전</translation>
    </message>
    <message>
        <source>%1 г. назад</source>
        <translation>%1년 전</translation>
    </message>
    <message>
        <source>Системные программы защищены системой и не удаляются.</source>
        <translation>시스템 앱은 시스템이 보호하므로 제거되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 сейчас запущена — перед удалением программа будет закрыта.</source>
        <translation>%1이(가) 실행 중입니다. 제거하기 전에 앱을 종료합니다.</translation>
    </message>
    <message>
        <source>%1 — возможно, она больше не нужна.</source>
        <translation>%1 — 더 이상 필요하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Защищена</source>
        <translation>보호됨</translation>
    </message>
    <message>
        <source>Удаляется полностью</source>
        <translation>완전히 제거됨</translation>
    </message>
    <message>
        <source>Удаляется, часть файлов останется</source>
        <translation>제거됨, 일부 파일은 남음</translation>
    </message>
    <message>
        <source>Не выбрана</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Только выбранные папки</source>
        <translation>선택한 폴더만</translation>
    </message>
    <message>
        <source>Состав · %1</source>
        <translation>구성 · %1</translation>
    </message>
    <message>
        <source>Снять всё</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Найдено только по имени папки. Проверьте перед удалением</source>
        <translation>폴더 이름으로만 찾았습니다. 제거하기 전에 확인하세요</translation>
    </message>
    <message>
        <source>Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением</source>
        <translation>Library 밖에 있어 사용자의 파일이 있을 수 있습니다. 제거하기 전에 확인하세요</translation>
    </message>
    <message>
        <source>Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте перед удалением</source>
        <translation>앱이 여기에 사용자의 데이터(모델, 디스크 이미지, 라이브러리)를 보관합니다. 제거하기 전에 확인하세요</translation>
    </message>
    <message>
        <source>Используется также: %1. Удаляется вместе с ними</source>
        <translation>다음에서도 사용: %1. 함께 제거됩니다</translation>
    </message>
    <message>
        <source>программ: %1</source>
        <translation>앱: %1</translation>
    </message>
    <message>
        <source>объектов: %1</source>
        <translation>항목: %1</translation>
    </message>
    <message>
        <source>Выбрано %1</source>
        <translation>%1 선택됨</translation>
    </message>
    <message>
        <source>Удалить выбранные папки: %1?</source>
        <translation>선택한 폴더를 제거하겠습니까: %1?</translation>
    </message>
    <message>
        <source>Удалить %1?</source>
        <translation>%1을(를) 제거하겠습니까?</translation>
    </message>
    <message>
        <source>Удалить программы: %1?</source>
        <translation>앱을 제거하겠습니까: %1?</translation>
    </message>
    <message>
        <source>Удалить программы (%1) и папки (%2)?</source>
        <translation>앱(%1)과 폴더(%2)를 제거하겠습니까?</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 외 %2</translation>
    </message>
    <message>
        <source>%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.</source>
        <translation>%1 — %2 항목이 휴지통으로 이동됩니다. 휴지통을 비우기 전까지는 모두 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 — %2 будет удалено без возможности восстановления.</source>
        <translation>%1 — %2 항목이 복구할 수 없도록 삭제됩니다.</translation>
    </message>
    <message>
        <source>Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые обычно остаются на диске.</source>
        <translation>보통 디스크에 남는 설정, 캐시, 실행 에이전트까지 함께 앱을 완전히 제거합니다.</translation>
    </message>
    <message>
        <source>Несколько программ за раз</source>
        <translation>여러 앱을 한 번에</translation>
    </message>
    <message>
        <source>Отмечайте программы целиком или отдельные папки внутри них.</source>
        <translation>앱 전체 또는 앱 안의 개별 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Без остатков</source>
        <translation>잔여물 없이</translation>
    </message>
    <message>
        <source>Связанные файлы находятся по базе правил и bundle ID программы.</source>
        <translation>관련 파일은 규칙 데이터베이스와 앱의 번들 ID로 찾습니다.</translation>
    </message>
    <message>
        <source>Показать программы</source>
        <translation>앱 보기</translation>
    </message>
    <message>
        <source>Составляю список программ</source>
        <translation>앱 목록을 만드는 중</translation>
    </message>
    <message>
        <source>Уже удалено</source>
        <translation>이미 제거됨</translation>
    </message>
    <message>
        <source>Нет прав на удаление</source>
        <translation>제거할 권한 없음</translation>
    </message>
    <message>
        <source>Используется</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Диск только для чтения</source>
        <translation>읽기 전용 디스크</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>시스템 폴더에는 도우미가 필요합니다</translation>
    </message>
    <message>
        <source>Нет разрешения администратора</source>
        <translation>관리자 허가 없음</translation>
    </message>
    <message>
        <source>Помощник не ответил вовремя; удаление, возможно, ещё идёт</source>
        <translation>도우미가 제때 응답하지 않음. 제거가 아직 진행 중일 수 있음</translation>
    </message>
    <message>
        <source>Помощник был занят и не успел проверить: попробуйте ещё раз</source>
        <translation>도우미가 바빠 제때 확인하지 못함. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Ошибка системы: %1</source>
        <translation>시스템 오류: %1</translation>
    </message>
    <message>
        <source>На этом компьютере нет Системных настроек macOS — открывать нечего</source>
        <translation>이 컴퓨터에는 macOS 시스템 설정이 없어 열 항목이 없습니다</translation>
    </message>
    <message>
        <source>Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.</source>
        <translation>Lumora는 이 컴퓨터에서만 작동하며 네트워크로 아무것도 보내지 않습니다. 이 권한이 없으면 캐시와 로그를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.</source>
        <translation>홈 폴더의 캐시와 로그를 보기 위해 필요합니다. 시스템이 접근을 막고 있다면 시스템 도구로 Lumora에 접근 권한을 주세요.</translation>
    </message>
    <message>
        <source>Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.</source>
        <translation>관리자 권한으로 시스템 폴더의 파일을 제거합니다. 시스템이 한 번만 허용을 요청합니다.</translation>
    </message>
    <message>
        <source>Нет в списке? Добавьте программу вручную.</source>
        <translation>목록에 없나요? 앱을 직접 추가하세요.</translation>
    </message>
    <message>
        <source>Администратор не разрешил установить помощника</source>
        <translation>관리자가 도우미 설치를 허용하지 않았습니다</translation>
    </message>
    <message>
        <source>Системе не хватило прав, чтобы установить помощника</source>
        <translation>시스템에 도우미를 설치할 권한이 없었습니다</translation>
    </message>
    <message>
        <source>Помощник не установился</source>
        <translation>도우미가 설치되지 않았습니다</translation>
    </message>
    <message>
        <source>Для установки помощника нужен polkit, а его в системе нет</source>
        <translation>도우미를 설치하려면 polkit이 필요하지만 시스템에 없습니다</translation>
    </message>
    <message>
        <source>В тестовом режиме помощник не используется</source>
        <translation>테스트 모드에서는 도우미를 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure with the system&apos;s words</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Перезапуск…</source>
        <translation>재시동 중…</translation>
    </message>
    <message>
        <source>В Корзину</source>
        <comment>removal mode</comment>
        <translation>휴지통으로</translation>
    </message>
    <message>
        <source>Не удалось показать в папке: нет файлового менеджера</source>
        <translation>폴더에서 보여 주지 못했습니다: 파일 관리자가 없습니다</translation>
    </message>
    <message>
        <source>Не удалось открыть Корзину: нет файлового менеджера</source>
        <translation>휴지통을 열지 못했습니다: 파일 관리자가 없습니다</translation>
    </message>
    <message>
        <source>Такой папки нет: %1</source>
        <translation>그런 폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>폴더 경로</translation>
    </message>
    <message>
        <source>Здесь нет Корзины: можно только удалить навсегда</source>
        <translation>여기에는 휴지통이 없음: 영구적으로 삭제만 가능</translation>
    </message>
    <message>
        <source>Вам недоступно для чтения: можно только удалить навсегда</source>
        <translation>읽을 수 없는 항목: 영구적으로 삭제만 가능</translation>
    </message>
    <message>
        <source>Уже удалено ранее: %1</source>
        <translation>이미 삭제됨: %1</translation>
    </message>
    <message>
        <source>Имя слишком длинное для этой файловой системы</source>
        <translation>이 파일 시스템에 비해 이름이 너무 김</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>디스크에 남은 공간 없음</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи диска</source>
        <translation>디스크 읽기 또는 쓰기 오류</translation>
    </message>
    <message>
        <source>Диск не отвечает</source>
        <translation>디스크가 응답하지 않음</translation>
    </message>
    <message>
        <source>Ошибка системы</source>
        <translation>시스템 오류</translation>
    </message>
    <message>
        <source>Удалено частично: %1</source>
        <translation>일부만 삭제됨: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка: %1</source>
        <translation>목록 작성 후 변경됨: %1</translation>
    </message>
    <message>
        <source>Изменилось после составления списка</source>
        <translation>목록 작성 후 변경됨</translation>
    </message>
    <message>
        <source>Диск не отвечает, пропущено: %1</source>
        <translation>디스크가 응답하지 않아 건너뜀: %1</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает: %2</source>
        <translation>디스크 ‘%1’이(가) 응답하지 않음: %2</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает</source>
        <translation>디스크 ‘%1’이(가) 응답하지 않음</translation>
    </message>
    <message>
        <source>Диск «%1» не отвечает, не проверено: %2</source>
        <translation>디스크 ‘%1’이(가) 응답하지 않아 확인하지 못함: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list in a sentence</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Корзина была занята или изменилась: попробуйте ещё раз</source>
        <translation>휴지통이 사용 중이었거나 그사이 변경됨. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Имя не подходит для этой файловой системы</source>
        <translation>이 파일 시스템에서 쓸 수 없는 이름</translation>
    </message>
    <message>
        <source>С диска только для чтения не удалить файлов: %1. Они останутся на месте.</source>
        <translation>읽기 전용 디스크에서 제거할 수 없는 파일: %1. 그대로 남아 있게 됩니다.</translation>
    </message>
</context>
<context>
    <name>LumoraKit</name>
    <message>
        <source>tccutil завершился с ошибкой</source>
        <translation>tccutil이 오류와 함께 종료됨</translation>
    </message>
    <message>
        <source>Автоматизация</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Администрирование системы</source>
        <translation>시스템 관리</translation>
    </message>
    <message>
        <source>Данные других программ</source>
        <translation>앱 데이터</translation>
    </message>
    <message>
        <source>Документы</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Доступ к ключам входа для браузеров</source>
        <translation>웹 브라우저용 패스키 접근</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Загрузки</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Запись экрана и системного аудио</source>
        <translation>화면 및 시스템 오디오 기록</translation>
    </message>
    <message>
        <source>Инструменты разработчика</source>
        <translation>개발자 도구</translation>
    </message>
    <message>
        <source>Календари</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Клиент Endpoint Security</source>
        <translation>Endpoint Security 클라이언트</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Кэш инструментов разработчика</source>
        <translation>개발 도구 캐시</translation>
    </message>
    <message>
        <source>Кэши Previews</source>
        <translation>Previews 캐시</translation>
    </message>
    <message>
        <source>Кэши симуляторов</source>
        <translation>시뮬레이터 캐시</translation>
    </message>
    <message>
        <source>Медиа и музыка</source>
        <translation>미디어 및 음악</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Мониторинг ввода</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Не удалось запустить tccutil</source>
        <translation>tccutil을 실행할 수 없음</translation>
    </message>
    <message>
        <source>Недоступные симуляторы</source>
        <translation>사용할 수 없는 시뮬레이터</translation>
    </message>
    <message>
        <source>Нужен помощник для системных папок</source>
        <translation>시스템 폴더에는 도우미가 필요합니다</translation>
    </message>
    <message>
        <source>Нужен помощник для системных разрешений</source>
        <translation>시스템 권한에는 도우미가 필요합니다</translation>
    </message>
    <message>
        <source>Отслеживание</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>Папка «Документы»</source>
        <translation>‘문서’ 폴더</translation>
    </message>
    <message>
        <source>Папка «Загрузки»</source>
        <translation>‘다운로드’ 폴더</translation>
    </message>
    <message>
        <source>Папка «Рабочий стол»</source>
        <translation>‘데스크탑’ 폴더</translation>
    </message>
    <message>
        <source>Полный доступ к диску</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Путь защищён от удаления</source>
        <translation>경로가 제거로부터 보호되어 있습니다</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>데스크탑</translation>
    </message>
    <message>
        <source>Распознавание речи</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>Сетевые тома</source>
        <translation>네트워크 볼륨</translation>
    </message>
    <message>
        <source>Службы геолокации</source>
        <translation>위치 서비스</translation>
    </message>
    <message>
        <source>Съёмные носители</source>
        <translation>이동식 볼륨</translation>
    </message>
    <message>
        <source>Только добавление</source>
        <translation>추가만</translation>
    </message>
    <message>
        <source>Только системное аудио</source>
        <translation>시스템 오디오만</translation>
    </message>
    <message>
        <source>Удалённый рабочий стол</source>
        <translation>원격 데스크탑</translation>
    </message>
    <message>
        <source>Универсальный доступ</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Управление клавиатурой и мышью</source>
        <translation>키보드 및 마우스 제어</translation>
    </message>
    <message>
        <source>Управление приложениями</source>
        <translation>앱 관리</translation>
    </message>
    <message>
        <source>Файлы в облачных хранилищах</source>
        <translation>클라우드 저장 공간의 파일</translation>
    </message>
    <message>
        <source>Файлы и папки</source>
        <translation>파일 및 폴더</translation>
    </message>
    <message>
        <source>Фокусирование</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Это разрешение Lumora изменить не может</source>
        <translation>이 권한은 Lumora에서 변경할 수 없습니다</translation>
    </message>
</context>
</TS>
