<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>حان وقت الأذان.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>إيقاف الأذان</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيط غير صالح</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>فهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم ملف أو رقمه غير صالح</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار/الملف</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>المسار غير موجود</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>استخدام غير صالح لـ Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>تنسيق ملف غير صالح</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>مطلوب كائن</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>صورة غير صالحة</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>خطأ في قاعدة البيانات</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>لا يوجد سجل حالي</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>رقم المدينة يعود إلى مدينة أخرى في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>تعذر العثور على ملف قاعدة البيانات</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>ملف قاعدة البيانات تالف أو ليس قاعدة بيانات</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>لا يوجد هذا الجدول في قاعدة البيانات</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>قاعدة البيانات مقفلة من برنامج آخر</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>العنصر غير موجود في هذه المجموعة</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>لا يتوفر محرك نطق</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;خيارات...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>متصفح ال&amp;ويب</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;المحتويات</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>ال&amp;بحث في المساعدة عن...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;حول </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>تعذر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>لم يُعثر على المدينة في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>اختر مدينة من قاعدة البيانات</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>رابطة العالم الإسلامي</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>الهيئة المصرية العامة للمساحة</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>جامعة العلوم الإسلامية، كراتشي</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>جامعة أم القرى، مكة المكرمة</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>دبي (الإمارات)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>لجنة رؤية الهلال العالمية</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>الجمعية الإسلامية لأمريكا الشمالية</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>المجلس الإسلامي في سنغافورة (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>إدارة التنمية الإسلامية الماليزية (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>وزارة الشؤون الدينية الإندونيسية (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>معهد الجيوفيزياء، جامعة طهران</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>رئاسة الشؤون الدينية (تركيا)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>اتحاد المنظمات الإسلامية في فرنسا</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>الإدارة الدينية لمسلمي روسيا</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>وزارة الأوقاف والشؤون الإسلامية، المغرب</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>وزارة الشؤون الدينية والأوقاف، الجزائر</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>وزارة الشؤون الدينية، تونس</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>وزارة الأوقاف والشؤون الإسلامية، الأردن</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>منطقة الخليج</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>زوايا مخصصة</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>ما تحدده الطريقة</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>سُبع الليل</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>زاوية الشفق</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>دقائق موسمية</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>حان وقت الأذان. الأذان معطل حاليًا. لسماع الأذان غيّر الإعدادات. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>بقيت %n دقيقة على %1</numerusform>
            <numerusform>بقيت دقيقة واحدة على %1</numerusform>
            <numerusform>بقيت دقيقتان على %1</numerusform>
            <numerusform>بقيت %n دقائق على %1</numerusform>
            <numerusform>بقيت %n دقيقة على %1</numerusform>
            <numerusform>بقيت %n دقيقة على %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>بقي الآن %n دقيقة على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
            <numerusform>بقيت الآن دقيقة واحدة على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
            <numerusform>بقيت الآن دقيقتان على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
            <numerusform>بقيت الآن %n دقائق على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
            <numerusform>بقيت الآن %n دقيقة على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
            <numerusform>بقيت الآن %n دقيقة على أذان %1 . التنبيهات معطلة. لتفعيلها اختر الخيارات.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>العصر</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>محرم</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>ربيع الأول</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>ربيع الآخر</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>جمادى الأولى</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>جمادى الآخرة</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>رجب</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>شعبان</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>شوال</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>ذو القعدة</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>ذو الحجة</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%1 و%2 حتى %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%1 حتى %2</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>يستمر الشفق طوال الليل: يتبع الفجر والعشاء قاعدة خطوط العرض العليا</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>يستمر الشفق طوال الليل: لا وقت للفجر أو العشاء بلا قاعدة لخطوط العرض العليا</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>نهار قطبي: لا تغرب الشمس اليوم</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>ليل قطبي: لا تشرق الشمس اليوم</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>اتجاه القبلة= %1 درجة من الشمال عكس عقارب الساعة</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>لم يُضبط HOME على مجلد، فلا مكان للإعدادات ولا لقاعدة بيانات المدن (اضبط HOME، أو XDG_CONFIG_HOME وXDG_DATA_HOME)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL in a language written right to left, LTR in any other; nothing else.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>%1: the change would make it larger than %2 MB, which the program does not read</source>
        <translation>%1: سيجعله التغيير أكبر من %2 ميغابايت، وهو حجم لا يقرؤه البرنامج</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>رابط رمزي لا يتبعه البرنامج</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>أنبوب FIFO وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>جهاز وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>مجلد وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>مقبس وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>أكبر من %1 ميغابايت، فلم يُقرأ</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>برنامج آخر يمسك القفل منذ %n ثانية</numerusform>
            <numerusform>برنامج آخر يمسك القفل منذ ثانية واحدة</numerusform>
            <numerusform>برنامج آخر يمسك القفل منذ ثانيتين</numerusform>
            <numerusform>برنامج آخر يمسك القفل منذ %n ثوانٍ</numerusform>
            <numerusform>برنامج آخر يمسك القفل منذ %n ثانية</numerusform>
            <numerusform>برنامج آخر يمسك القفل منذ %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>اليوم الأخير يسبق اليوم الأول.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>يغطي التقرير %n سنة على الأكثر.</numerusform>
            <numerusform>يغطي التقرير سنة واحدة على الأكثر.</numerusform>
            <numerusform>يغطي التقرير سنتين على الأكثر.</numerusform>
            <numerusform>يغطي التقرير %n سنوات على الأكثر.</numerusform>
            <numerusform>يغطي التقرير %n سنة على الأكثر.</numerusform>
            <numerusform>يغطي التقرير %n سنة على الأكثر.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>بيانات المدن من GeoNames (www.geonames.org)، مرخصة بموجب CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>مواقيت الصلاة لمدينة %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1، الفجر %2، العشاء %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>خطوط العرض العليا</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>التقليدية، الفجر %1، العشاء %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>معدّلة</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>خط العرض:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>خط الطول:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>العصر (شافعي)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>العصر (حنفي)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>صُنع باستخدام nuvar %1، مواقيت الصلاة على سطح مكتب لينكس.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>ar</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n دقيقة بعد المغرب</numerusform>
            <numerusform>دقيقة واحدة بعد المغرب</numerusform>
            <numerusform>دقيقتان بعد المغرب</numerusform>
            <numerusform>%n دقائق بعد المغرب</numerusform>
            <numerusform>%n دقيقة بعد المغرب</numerusform>
            <numerusform>%n دقيقة بعد المغرب</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>لم يُعثر على مخرج صوت</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>تعذر فتح مخرج الصوت &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>لا صوت: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>لا تسمح جلسة Wayland هذه لـ nuvar بتشكيل نوافذه أو وضعها أو إبقائها في المقدمة، ولا بجعلها شفافة؛ يمكنه ذلك مع Xwayland.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>اختر الدولة</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>اختر المنطقة</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>اختر المدينة</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>اختر %1</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>يرجى الانتظار..... جارٍ تحميل مدن العالم...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>حُمّلت %n مدينة من مدن العالم...</numerusform>
            <numerusform>حُمّلت مدينة واحدة من مدن العالم...</numerusform>
            <numerusform>حُمّلت مدينتان من مدن العالم...</numerusform>
            <numerusform>حُمّلت %n مدن من مدن العالم...</numerusform>
            <numerusform>حُمّلت %n مدينة من مدن العالم...</numerusform>
            <numerusform>حُمّلت %n مدينة من مدن العالم...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>تعذر تحويل %1؛ تُستخدم قيمته الافتراضية %2</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n سطر غير مقروء في %1؛ تعذر حفظها جانبًا، فتُرك الملف كما هو</numerusform>
            <numerusform>سطر واحد غير مقروء في %1؛ تعذر حفظه جانبًا، فتُرك الملف كما هو</numerusform>
            <numerusform>سطران غير مقروءين في %1؛ تعذر حفظهما جانبًا، فتُرك الملف كما هو</numerusform>
            <numerusform>%n أسطر غير مقروءة في %1؛ تعذر حفظها جانبًا، فتُرك الملف كما هو</numerusform>
            <numerusform>%n سطرًا غير مقروء في %1؛ تعذر حفظها جانبًا، فتُرك الملف كما هو</numerusform>
            <numerusform>%n سطر غير مقروء في %1؛ تعذر حفظها جانبًا، فتُرك الملف كما هو</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n سطر غير مقروء في %1، حُفظت في %2</numerusform>
            <numerusform>سطر واحد غير مقروء في %1، حُفظ في %2</numerusform>
            <numerusform>سطران غير مقروءين في %1، حُفظا في %2</numerusform>
            <numerusform>%n أسطر غير مقروءة في %1، حُفظت في %2</numerusform>
            <numerusform>%n سطرًا غير مقروء في %1، حُفظت في %2</numerusform>
            <numerusform>%n سطر غير مقروء في %1، حُفظت في %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>معلومات ال&amp;نظام...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>حول %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> مواقيت الصلاة واتجاه القبلة لأي مكان في الكون. ويحسب أيضًا طور القمر لأي يوم في هذا القرن أو القرن التالي </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> إن أعجبك هذا البرنامج فادعُ لمؤلفه. 
وإن أردت أن تعبّر عن تقديرك فالهدية للمؤلف موضع ترحيب.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>بيانات المدن من GeoNames (www.geonames.org)، مرخصة بموجب CC BY 4.0.
مبني على Qt (LGPL 3) وICU (ترخيص Unicode) وSQLite (ملكية عامة) وflite (ترخيص على نمط BSD).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>عدد من الدرجات من ‎-90 إلى 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>عدد من الدرجات من ‎-180 إلى 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>عدد من الساعات من ‎-12 إلى 14 أو اسم منطقة زمنية مثل Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>عدد من الأمتار من ‎-500 إلى 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>عدد صحيح من 0 إلى 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>القيمة المقبولة في %1: %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 لم يُحفظ شيء.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>المنطقة/الولاية</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>اختر دولتك ومنطقتك أو ولايتك ومدينتك</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>يرجى الانتظار... جارٍ تحميل مدن العالم...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>اختر دولة أولًا</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>اختر دولة ومنطقة أولًا</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>الدرجات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>تعديل المدينة</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>اسم المدينة</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>قيم سالبة للغرب </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>عصر حنفي</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>نصف الكرة الشمالي</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>الارتفاع بالأمتار فوق سطح البحر</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاوية الشفق</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>لم تُحفظ المدينة؛ لم تتغير قاعدة البيانات.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>رقم المدينة</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>حنفي</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>نصف الكرة الشمالي</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>زاوية الشفق</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>اسم المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>اختيار الموقع</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>اكتب للبحث عن مدينة</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>مدينة أو منطقة أو دولة، أو جزء من اسمها؛ لا تهم علامات التشكيل ولا حالة الأحرف. لتضييق اسم المدينة أضف فاصلة والمنطقة، ثم فاصلة أخرى والدولة: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>اختر مدينة</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>ا&amp;ختر المدينة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>هل تريد تعيين %1 موقعًا حاليًا؟</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>تغيّر الموقع الحالي!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>بسم الله الرحمن الرحيم</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>الموقع: %1
%2
خط العرض: %3
 خط الطول: %4
التاريخ الهجري: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>معلومات Nuvar من Brenlo</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>الساعة النجمية مخفية: لا مكان لها على هذه الشاشة بجانب أوقات النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>يرجى الانتظار... جارٍ تحميل مدن العالم...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>اختر مدينة من قاعدة البيانات</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>بسم الله</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>تمت إزالة Nuvar!! (لن يبدأ عند تسجيل الدخول)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>مساعدة nuvar</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>اختر الدولة والمنطقة والمدينة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>جديد (خط عرضك وخط طولك)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>فتح من قاعدة البيانات</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>تعديل الموقع الحالي</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>تصغير إلى علبة النظام</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>ال&amp;ساعة النجمية</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>أطوار القمر</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;علبة النظام</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>إي&amp;قاف الصوت</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>ال&amp;بدء مصغرًا</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>طور القمر</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>ا&amp;ستعادة</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;تصغير</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>متصفح الإنترنت</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>اختر مدينة من قاعدة البيانات</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>تعديل المدينة الحالية</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>إنشاء تقارير مواقيت الصلاة</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>عرض أطوار القمر لقرنين</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>حول Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>برنامج مواقيت Nuvar من Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>محاق</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>هلال المساء</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>التربيع الأول</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>أحدب متزايد</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>بدر</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>أحدب متناقص</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>التربيع الأخير</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>هلال الصباح</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>الجدي</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>المحاق</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>التربيع الأول</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>البدر</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>التربيع الأخير</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>حساب أطوار القمر</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>انقر على التقويم لاختيار تاريخ ورؤية تفاصيل القمر</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>بعد %1 بيوم</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>قبل %1 بيوم</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>بعد %1 بـ%n يوم</numerusform>
            <numerusform>بعد %1 بيوم</numerusform>
            <numerusform>بعد %1 بيومين</numerusform>
            <numerusform>بعد %1 بـ%n أيام</numerusform>
            <numerusform>بعد %1 بـ%n يومًا</numerusform>
            <numerusform>بعد %1 بـ%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>قبل %1 بـ%n يوم</numerusform>
            <numerusform>قبل %1 بيوم</numerusform>
            <numerusform>قبل %1 بيومين</numerusform>
            <numerusform>قبل %1 بـ%n أيام</numerusform>
            <numerusform>قبل %1 بـ%n يومًا</numerusform>
            <numerusform>قبل %1 بـ%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>بُعد القمر %1 نصف قطر أرضي
برج القمر %2
عرض القمر البروجي %3
طول القمر البروجي %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
عمر القمر %1 يوم
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 التاريخ الهجري %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 رقم الخطأ:%2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>المدينة:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>المنطقة:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>الدولة:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>خط العرض:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>خط الطول:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>رقم المدينة:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>الأمتار فوق سطح البحر</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>المواقع المستخدمة مؤخرًا</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>المذهب الحنفي</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>إ&amp;ضافة جديد</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>ا&amp;ختيار</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>إضافة سجل</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>السجل: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>أي مدة</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; غير مثبت</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>تعذر تحميل &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>محرك الصوت %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>إنشاء مواقيت الصلاة لسنة</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>المذهب الحنفي</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>اكتب التقرير صفحة ويب للطباعة، أو CSV لجدول بيانات، أو iCalendar لاستيراده في تقويم</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>إنشاء تقرير لمدة:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>سنة واحدة</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>شهر واحد</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>أسبوع واحد</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>أي مدة</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>366 يومًا بدءًا من 1 يناير من هذا العام</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>سبعة أيام بدءًا من اليوم</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>من يوم إلى آخر، عشر سنوات على الأكثر</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>عذرًا، تعذر العثور على مدينتك... أضفها إلى قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>كُتب التقرير: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>كُتب التقرير في
%1
لكن لم يُعثر على برنامج لفتحه.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>اختر مدينتك</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>عذرًا، تعذر العثور على مدينتك... هل تريد إضافتها إلى قاعدة البيانات؟</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>كريمي</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>نعناعي</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>ضبط الأصوات</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>الواجهة</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>إعدادات الواجهة</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>إعدادات الساعة</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>خيارات بدء التشغيل</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>ملف آخر...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>ت&amp;طبيق</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>اسم المدينة</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>قيم سالبة للغرب </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>نصف الكرة الشمالي</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>الارتفاع بالأمتار فوق سطح البحر</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاوية الشفق</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>عصر حنفي</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>تفعيل الأذان</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>تشغيل %1</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>اختر الأذان</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>اختر أذان الفجر</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>تفعيل التنبيه</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>دقائق التنبيه قبل الأذان</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>نص التنبيه</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>الزاوية الافتراضية</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>زاوية الشفق للفجر</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>زاوية الشفق للعشاء</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>اتباع التوقيت الصيفي</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>مستوى الشفافية</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>نطق التحية عند البدء</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>تحريك أيقونة العلبة</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>إشعارات س&amp;طح المكتب</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>إشعارات سطح المكتب</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>يظهر التنبيه والأذان أيضًا كإشعارات</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>أرقام لاتينية</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>الأوقات والتواريخ بالأرقام 0 إلى 9 في كل اللغات</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>لون عقرب الساعات</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>لون عقرب الدقائق</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>لون عقرب الثواني</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>وجه الساعة </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>البدء عند تسجيل الدخول؟</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>البدء مصغرًا؟</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>ال&amp;طريقة</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;عرض عالٍ</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>زوايا مخصصة: الفجر</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>أو دقائق العشاء بعد المغرب</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>دقائق تُضاف إلى كل وقت</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>تعديل التاريخ الهجري (أيام)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>دقائق صحيحة من ‎-30 إلى 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>أيام صحيحة من ‎-2 إلى 2، حسب الرؤية المحلية</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>التقليدية (زوايا تبويب الحساب)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>القيمة المقبولة في %1: %2.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>زاوية الفجر المخصصة</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>زاوية العشاء المخصصة</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>دقائق العشاء المخصصة</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>تعديل التاريخ الهجري</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>الأصوات (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>لم تُحفظ الإعدادات.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>ما تحدده الطريقة: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>سيؤدي هذا إلى إلغاء كل تغييرات الإعدادات!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>كل صلاة في وقتها</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>حقوق النشر (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>سطح مكتب لينكس</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>مجاني للاستخدام والمشاركة. تُحسب المواقيت من موقع الشمس؛ قارنها بمواقيت مسجدك المحلي قبل الاعتماد عليها.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>جارٍ بدء nuvar</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>مواقيت Nuvar</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>قيمة %1 ‏%2 خارج النطاق من %3 إلى %4</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>لم تُستخدم المدينة المحفوظة %1 (رقم المدينة %2): %3</translation>
    </message>
</context>
</TS>
