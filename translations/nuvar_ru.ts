<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>Время азана.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>Остановить азан</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>Несоответствие типа</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неверное имя или номер файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Недопустимое использование Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Недопустимый формат файла</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>Требуется объект</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>Нет текущей записи</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>Этот идентификатор принадлежит другому городу в базе данных</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Файл базы данных не найден</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>Файл базы данных повреждён или не является базой данных</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>В базе данных нет такой таблицы</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>База данных заблокирована другой программой</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>Элемент не найден в этой коллекции</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>Нет доступного синтезатора речи</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>П&amp;араметры...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;Веб-браузер</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ещё</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Поиск справки...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;О программе </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>Город не найден в базе данных</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Выберите город из базы данных</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>Всемирная исламская лига</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Главное управление геодезии Египта</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Университет исламских наук, Карачи</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>Университет Умм аль-Кура, Мекка</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>Дубай (ОАЭ)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>Moonsighting Committee Worldwide</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>Исламское общество Северной Америки</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>Исламский совет Сингапура (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>Департамент ислама Малайзии (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>Минрелигий Индонезии (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>Институт геофизики, Тегеран</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>Диянет (Турция)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>Союз исламских организаций Франции</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>Духовное управление мусульман России</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>Министерство хабусов, Марокко</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>Министерство религии и вакуфов, Алжир</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>Министерство по делам религии, Тунис</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>Министерство вакуфов, Иордания</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>Регион Персидского залива</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>Свои углы</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>по методу</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>середина ночи</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>седьмая часть ночи</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>угол сумерек</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>сезонные минуты</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>Время азана. Азан сейчас отключён. Чтобы слышать азан, измените настройки. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Фаджр</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Зухр</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Аср</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Магриб</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Иша</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%1 через %n минуту</numerusform>
            <numerusform>%1 через %n минуты</numerusform>
            <numerusform>%1 через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>До азана %1 осталась %n минута. Предупреждения отключены. Чтобы включить их, откройте параметры.</numerusform>
            <numerusform>До азана %1 осталось %n минуты. Предупреждения отключены. Чтобы включить их, откройте параметры.</numerusform>
            <numerusform>До азана %1 осталось %n минут. Предупреждения отключены. Чтобы включить их, откройте параметры.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>ФАДЖР</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>ВОСХОД</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>ЗУХР</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>АСР</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>МАГРИБ</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>ИША</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>Фаджр</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>Зухр</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>Аср</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>Магриб</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>Иша</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Мухаррам</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Сафар</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>Раби аль-авваль</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>Раби ас-сани</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>Джумада аль-уля</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>Джумада ас-сани</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Раджаб</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>Шаабан</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Рамадан</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Шавваль</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>Зуль-каада</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>Зуль-хиджа</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%3 через %1 %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%2 через %1</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>Сумерки длятся всю ночь: Фаджр и Иша — по правилу высоких широт</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>Сумерки длятся всю ночь: без правила высоких широт нет времени Фаджра и Иши</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>Полярный день: сегодня Солнце не заходит</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>Полярная ночь: сегодня Солнце не восходит</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>Кибла = %1° от севера против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME не указывает на папку, поэтому негде хранить настройки и базу городов (задайте HOME или XDG_CONFIG_HOME и XDG_DATA_HOME)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL in a language written right to left, LTR in any other; nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>%1: the change would make it larger than %2 MB, which the program does not read</source>
        <translation>%1: после изменения файл превысит %2 МБ, а такие файлы программа не читает</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>символическая ссылка, по которой программа не переходит</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, а не обычный файл</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>папка, а не обычный файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>больше %1 МБ, не прочитан</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>другая программа удерживает блокировку уже %n с</numerusform>
            <numerusform>другая программа удерживает блокировку уже %n с</numerusform>
            <numerusform>другая программа удерживает блокировку уже %n с</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>Последний день раньше первого.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>Отчёт охватывает не более %n года.</numerusform>
            <numerusform>Отчёт охватывает не более %n лет.</numerusform>
            <numerusform>Отчёт охватывает не более %n лет.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>Данные о городах — GeoNames (www.geonames.org), лицензия CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>Времена Nuvar для города %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>Метод</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, Фаджр %2, Иша %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Высокие широты</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>Классический, Фаджр %1, Иша %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>С поправкой</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Фаджр</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Зухр</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>Аср (шафиитский)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>Аср (ханафитский)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>Магриб</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Иша</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>Создано программой nuvar %1 — времена намазов для рабочего стола Linux.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Магриб</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>ru</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n мин после Магриба</numerusform>
            <numerusform>%n мин после Магриба</numerusform>
            <numerusform>%n мин после Магриба</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>не найден звуковой выход</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>не удаётся открыть звуковой выход «%1»</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>Нет звука: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>Этот сеанс Wayland не позволяет nuvar задавать форму окон, размещать их, держать поверх других или делать полупрозрачными; с Xwayland это возможно.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>Выберите страну</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Выберите регион</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>Выберите город</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>Выберите: %1</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>Подождите..... Загружаются города мира...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>Загружен %n город мира...</numerusform>
            <numerusform>Загружено %n города мира...</numerusform>
            <numerusform>Загружено %n городов мира...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 не преобразуется; используется значение по умолчанию %2</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n нечитаемая строка в %1; отложить её не удалось, поэтому файл оставлен как есть</numerusform>
            <numerusform>%n нечитаемые строки в %1; отложить их не удалось, поэтому файл оставлен как есть</numerusform>
            <numerusform>%n нечитаемых строк в %1; отложить их не удалось, поэтому файл оставлен как есть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n нечитаемая строка в %1, она сохранена в %2</numerusform>
            <numerusform>%n нечитаемые строки в %1, они сохранены в %2</numerusform>
            <numerusform>%n нечитаемых строк в %1, они сохранены в %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения о системе...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> Времена Nuvar и направление киблы для любой точки Вселенной. Также рассчитывает фазу Луны на любой день этого или следующего столетия </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> Если вам нравится эта программа, пожалуйста, сделайте дуа за автора. 
Если вы хотите выразить признательность, подарок автору будет принят с благодарностью.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>Данные о городах — GeoNames (www.geonames.org), лицензия CC BY 4.0.
Создано на основе Qt (LGPL 3), ICU (лицензия Unicode), SQLite (общественное достояние) и flite (лицензия в стиле BSD).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>число градусов от -90 до 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>число градусов от -180 до 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>число часов от -12 до 14 или название часового пояса, например Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>число метров от -500 до 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>целое число от 0 до 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1: допустимые значения — %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>Регион/область</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>Выберите страну, регион или область и город</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Подождите... Загружаются города мира...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>Сначала выберите страну</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>Сначала выберите страну и регион</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>Изменить город</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Час. пояс</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Отрицательные значения — запад </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Ханафи</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Северное полушарие</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>Город не сохранён; база данных не изменена.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>Код города</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>Высота</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>Ханафитский</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>Северное полушарие</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>Угол сумерек</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>Название пояса</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Выбор местоположения</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>Введите, чтобы найти город</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>Город, регион или страна либо часть названия; диакритика и регистр не важны. Чтобы уточнить название города, добавьте запятую и регион, затем ещё одну запятую и страну: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>Выбор города</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>&amp;Выбрать город</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>Сделать %1 текущим местоположением?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>Текущее местоположение изменено!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>Во имя Аллаха, Милостивого, Милосердного</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>Место: %1
%2
Широта: %3
 Долгота: %4
Дата по хиджре: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Информация Brenlo Nuvar</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>Часы-звезда скрыты: на этом экране нет для них места рядом с временами главного окна</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Подождите... Загружаются города мира...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Выберите город из базы данных</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>Бисмилля</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar удалён!! (Не будет запускаться при входе в систему)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>Справка nuvar</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>Выбрать страну, регион, город</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>Новое (ваши широта и долгота)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>Открыть из базы данных</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>Изменить текущее местоположение</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>&amp;Часы-звезда</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Фаза Луны</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;Системный лоток</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>О&amp;становить звук</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>Запускать с&amp;вёрнутым</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>Лунная фаза</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Св&amp;ернуть</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Интернет-браузер</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>Выбрать город из базы данных</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>Изменить текущий город</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>Создать отчёты о временах Nuvar</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>Фазы Луны за два столетия</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>О программе Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Программа времён Nuvar Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>НОВОЛУНИЕ</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>Вечерний серп</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Первая четверть</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>Растущая луна</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>ПОЛНОЛУНИЕ</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>Убывающая луна</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Последняя четверть</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>Утренний серп</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>Новолуние</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>Первая четверть</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>Полнолуние</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>Последняя четверть</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>Расчёт фазы Луны</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>Щёлкните дату в календаре, чтобы увидеть сведения о Луне</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 — 1 день назад</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 — через 1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 — %n день назад</numerusform>
            <numerusform>%1 — %n дня назад</numerusform>
            <numerusform>%1 — %n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 — через %n день</numerusform>
            <numerusform>%1 — через %n дня</numerusform>
            <numerusform>%1 — через %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>Расстояние до Луны в радиусах Земли: %1
Знак зодиака Луны: %2
Эклиптическая широта Луны: %3
Эклиптическая долгота Луны: %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
Возраст Луны в днях: %1
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 Дата по хиджре: %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 Номер ошибки: %2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Регион:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>Код города:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>Метров над уровнем моря</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>Недавние местоположения</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Ханафитский мазхаб</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>В&amp;ыбрать</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>Запись: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>Произвольный период</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>«%1» не установлен</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>«%1» не удаётся загрузить (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>звуковой модуль %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>Создать времена Nuvar на год</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Ханафитский мазхаб</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>Записать отчёт как веб-страницу для печати, как CSV для электронной таблицы или как iCalendar для импорта в календарь</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>Создать отчёт за период:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>Произвольный период</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>366 дней с 1 января этого года</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>Текущий календарный месяц</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>Семь дней начиная с сегодняшнего</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>С одного дня по другой, не более десяти лет</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>извините, ваш город не найден... Добавьте его в базу данных.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Отчёт записан: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>Отчёт записан в
%1
но не найдено программы, чтобы открыть его.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>Выберите свой город</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>извините, ваш город не найден... Добавить его в базу данных?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>Фаджр</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Зухр</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Аср</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Магриб</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Иша</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Мятный</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>Настройка звуков</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Настройки интерфейса</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Настройки часов</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Метод расчёта</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>Другой файл...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Час. пояс</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Отрицательные значения — запад </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Северное полушарие</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Ханафи</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>Включить азан</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>Прослушать: %1</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>Выбрать азан</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>Азан для Фаджра</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>Предупреждать</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>Минут до азана</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Текст предупреждения</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>Угол по умолчанию</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>Угол для Фаджра</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>Угол для Иши</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>Учитывать летнее время</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>Уровень прозрачности</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>Произносить приветствие при запуске</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>Анимировать значок в трее</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>&amp;Уведомления на рабочем столе</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Уведомления на рабочем столе</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>Предупреждение и азан также показываются как уведомления</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>Латинские цифры</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>Время и даты цифрами от 0 до 9 на любом языке</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>Цвет часовой стрелки</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>Цвет минутной стрелки</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>Цвет секундной стрелки</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>Циферблат </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>Запускать при входе?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>Запускать свёрнутым?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Метод</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;Выс. широты</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>Свои углы: Фаджр</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>или Иша, минут после Магриба</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>Минуты к каждому времени</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>Поправка даты по хиджре (дни)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>Целое число минут от -30 до 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>Целое число дней от -2 до 2, по местному наблюдению луны</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>Классический (углы со вкладки «Расчёт»)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1: допустимые значения — %2.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>Свой угол Фаджра</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>Свой угол Иши</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>Свои минуты Иши</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>Поправка (%1)</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>Поправка даты по хиджре</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Звуки (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>Настройки не сохранены.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>По методу: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>Все изменения настроек будут отменены!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>Каждый намаз — в своё время</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>Авторские права (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>Рабочий стол Linux</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>Можно свободно использовать и распространять. Времена рассчитываются по положению Солнца; прежде чем полагаться на них, сверьте их с расписанием вашей мечети.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar запускается</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Времена Nuvar</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2 вне диапазона от %3 до %4</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>сохранённый город %1 (CityId %2) не используется: %3</translation>
    </message>
</context>
</TS>
