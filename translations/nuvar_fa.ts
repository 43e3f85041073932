<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>وقت اذان است.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>توقف اذان</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>فراخوانی یا آرگومان نامعتبر</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>سرریز</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>حافظه کافی نیست</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>اندیس خارج از محدوده</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>تقسیم بر صفر</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>ناهمخوانی نوع</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>نام یا شمارهٔ پرونده نادرست است</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>پرونده یافت نشد</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>خواندن پس از پایان پرونده</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>اجازه داده نشد</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطای دسترسی به مسیر/پرونده</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>مسیر یافت نشد</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>استفادهٔ نامعتبر از Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>قالب پرونده نامعتبر است</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>شیء لازم است</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>تصویر نامعتبر</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>خطای پایگاه داده</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>رکورد کنونی وجود ندارد</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>این شناسهٔ شهر در پایگاه داده از آنِ شهر دیگری است</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>پروندهٔ پایگاه داده پیدا نشد</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>پروندهٔ پایگاه داده آسیب دیده یا پایگاه داده نیست</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>پایگاه داده چنین جدولی ندارد</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>پایگاه داده را برنامهٔ دیگری قفل کرده است</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>این مورد در این مجموعه یافت نشد</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>هیچ موتور گفتاری در دسترس نیست</translation>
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
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;نوار ابزار</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>نوار &amp;وضعیت</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;نوسازی</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;گزینه‌ها...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;مرورگر وب</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ابزارها</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;فهرست مطالب</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;جستجو در راهنما...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;دربارهٔ </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>پوشهٔ %1 ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>شهر در پایگاه داده یافت نشد</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>یک شهر را از پایگاه داده انتخاب کنید</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>رابطهٔ جهان اسلام</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>سازمان عمومی نقشه‌برداری مصر</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>دانشگاه علوم اسلامی کراچی</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>دانشگاه ام‌القری، مکه</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>دبی (امارات)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>کمیتهٔ جهانی رؤیت هلال</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>انجمن اسلامی آمریکای شمالی (ISNA)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>کویت</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>شورای اسلامی سنگاپور (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>ادارهٔ توسعهٔ اسلامی مالزی (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>وزارت امور دینی اندونزی (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>مؤسسهٔ ژئوفیزیک دانشگاه تهران</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>دیانت (ترکیه)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>اتحادیهٔ سازمان‌های اسلامی فرانسه</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>ادارهٔ دینی مسلمانان روسیه</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>وزارت اوقاف مراکش</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>وزارت امور دینی و اوقاف الجزایر</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>وزارت امور دینی تونس</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>وزارت اوقاف و امور اسلامی اردن</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>منطقهٔ خلیج فارس</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>زاویه‌های دلخواه</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>پیش‌فرض روش</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>نیمهٔ شب</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>یک‌هفتم شب</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>زاویهٔ شفق</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>دقایق فصلی</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>وقت اذان است. اذان اکنون غیرفعال است. برای شنیدن اذان، تنظیمات را تغییر دهید. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشا</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%n دقیقه تا %1 مانده است</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>اکنون %n دقیقه تا اذان %1 مانده است . هشدارها غیرفعال‌اند. برای فعال کردن هشدارها، گزینه‌ها را انتخاب کنید.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>صبح</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>عشا</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>عشا</translation>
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
        <translation>ربیع‌الاول</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>ربیع‌الثانی</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>جمادی‌الاول</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>جمادی‌الثانی</translation>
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
        <translation>ذیقعده</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>ذیحجه</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>یک ساعت</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>یک دقیقه</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%1 و %2 تا %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%1 تا %2</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>شفق تمام شب می‌ماند: صبح و عشا از قاعدهٔ عرض‌های بالا پیروی می‌کنند</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>شفق تمام شب می‌ماند: بدون قاعدهٔ عرض‌های بالا وقت صبح یا عشا وجود ندارد</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>روز قطبی: خورشید امروز غروب نمی‌کند</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>شب قطبی: خورشید امروز طلوع نمی‌کند</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>جهت قبله= %1 درجه از شمال، پادساعتگرد</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME روی یک پوشه تنظیم نشده است، پس جایی برای تنظیمات و پایگاه دادهٔ شهرها نیست (HOME یا XDG_CONFIG_HOME و XDG_DATA_HOME را تنظیم کنید)</translation>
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
        <translation>%1: این تغییر آن را بزرگ‌تر از %2 مگابایت می‌کند که برنامه آن را نمی‌خواند</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>پیوند نمادین که برنامه دنبالش نمی‌کند</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>یک FIFO، نه پروندهٔ عادی</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>یک دستگاه، نه پروندهٔ عادی</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>یک پوشه، نه پروندهٔ عادی</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>یک سوکت، نه پروندهٔ عادی</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>پروندهٔ عادی نیست</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>بزرگ‌تر از %1 مگابایت، خوانده نشد</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>برنامهٔ دیگری %n ثانیه است قفل را نگه داشته</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>روز پایانی پیش از روز نخست است.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>هر گزارش حداکثر %n سال را در بر می‌گیرد.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>داده‌های شهرها از GeoNames (www.geonames.org)، با پروانهٔ CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>اوقات شرعی شهر %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>روش</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1، صبح %2، عشا %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>عرض‌های جغرافیایی بالا</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>کلاسیک، صبح %1، عشا %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>تنظیم‌شده</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض جغرافیایی:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول جغرافیایی:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>عصر (شافعی)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>عصر (حنفی)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشا</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>ساخته‌شده با nuvar %1، اوقات شرعی برای میزکار لینوکس.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>fa</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n دقیقه پس از مغرب</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>هیچ خروجی صدایی پیدا نشد</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>خروجی صدای &quot;%1&quot; باز نمی‌شود</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>بدون صدا: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>این نشست Wayland به nuvar اجازه نمی‌دهد پنجره‌هایش را شکل دهد، جابه‌جا کند یا همیشه رو نگه دارد، یا نیمه‌شفاف کند؛ با Xwayland این کار شدنی است.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>انتخاب کشور</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>انتخاب منطقه</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>انتخاب شهر</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>انتخاب %1</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>لطفاً صبر کنید..... در حال بارگیری شهرهای جهان...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>%n شهر جهان بارگیری شد...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 تبدیل نمی‌شود؛ مقدار پیش‌فرض آن %2 به کار می‌رود</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n خط ناخوانا در %1؛ کنار گذاشتن آن‌ها ممکن نشد، پس پرونده همان‌طور ماند</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n خط ناخوانا در %1، در %2 نگه داشته شد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>نسخهٔ %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;اطلاعات سیستم...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>دربارهٔ %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> اوقات شرعی و جهت قبله برای هر جای جهان. همچنین اهلهٔ ماه را برای هر روز از این قرن یا قرن بعد حساب می‌کند </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> اگر این نرم‌افزار را پسندیدید، لطفاً برای نویسنده‌اش دعا کنید. 
اگر مایلید قدردانی کنید، هدیه به نویسنده پذیرفته است.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>داده‌های شهرها از GeoNames (www.geonames.org)، با پروانهٔ CC BY 4.0.
ساخته‌شده بر پایهٔ Qt (LGPL 3)، ICU (پروانهٔ یونیکد)، SQLite (مالکیت عمومی) و flite (پروانه‌ای به سبک BSD).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>اطلاعات سیستم در حال حاضر در دسترس نیست</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>عددی بر حسب درجه از ‎-90 تا 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>عددی بر حسب درجه از ‎-180 تا 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>عددی بر حسب ساعت از ‎-12 تا 14 یا نام منطقهٔ زمانی مانند Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>عددی بر حسب متر از ‎-500 تا 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>عددی صحیح از 0 تا 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 %2 می‌پذیرد.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 چیزی ذخیره نشد.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>منطقه/استان</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>کشور، منطقه یا استان و شهر خود را انتخاب کنید</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>لطفاً صبر کنید... در حال بارگیری شهرهای جهان...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>نخست یک کشور انتخاب کنید</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>نخست کشور و منطقه را انتخاب کنید</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>درجه</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقیقه</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>ویرایش شهر</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>نام شهر</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>منطقه</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>مقادیر منفی برای غرب </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>عصر حنفی</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>نیمکرهٔ شمالی</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>ارتفاع از سطح دریا به متر</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاویهٔ شفق</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>شهر ذخیره نشد؛ پایگاه داده تغییری نکرد.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>شناسهٔ شهر</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>منطقه</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>حنفی</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>نیمکرهٔ شمالی</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>زاویهٔ شفق</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>نام منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>انتخاب مکان</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>برای یافتن شهر بنویسید</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>یک شهر، منطقه یا کشور، یا بخشی از نام آن؛ اعراب و بزرگی و کوچکی حروف مهم نیست. برای محدود کردن نام شهر، یک ویرگول و منطقه، سپس ویرگولی دیگر و کشور را بیفزایید: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>یک شهر انتخاب کنید</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>&amp;انتخاب شهر</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>%1 به‌عنوان مکان کنونی تنظیم شود؟</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>مکان کنونی تغییر کرد!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>در حال آغاز...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>به نام خداوند بخشنده مهربان</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>مکان: %1
%2
عرض جغرافیایی: %3
 طول جغرافیایی: %4
تاریخ قمری: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>اطلاعات Nuvar از Brenlo</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>ساعت ستاره‌ای پنهان است: این صفحه کنار اوقات پنجرهٔ اصلی جایی برای آن ندارد</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>لطفاً صبر کنید... در حال بارگیری شهرهای جهان...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>یک شهر را از پایگاه داده انتخاب کنید</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>بسم‌الله</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar اکنون حذف شد!! (هنگام ورود به سیستم اجرا نمی‌شود)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>راهنمای nuvar</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>کشور، منطقه و شهر را انتخاب کنید</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>جدید (عرض و طول جغرافیایی شما)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>باز کردن از پایگاه داده</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>ویرایش مکان موجود</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>گزارش‌ها</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>کوچک کردن به سینی سیستم</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>همیشه رو</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>&amp;ساعت ستاره‌ای</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>صداها</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>اهلهٔ ماه</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;سینی سیستم</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;گزینه‌ها</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>&amp;توقف صدا</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>&amp;شروع به‌صورت کوچک</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>اهلهٔ ماه</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;بازگرداندن</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;کوچک کردن</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>گزینه‌ها...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>مرورگر اینترنت</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>انتخاب شهر از پایگاه داده</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>ویرایش شهر کنونی</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>ساخت گزارش اوقات شرعی</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>نمایش اهلهٔ ماه برای دو قرن</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>دربارهٔ Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>نرم‌افزار اوقات Nuvar، Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>ماه نو</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>هلال شامگاهی</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>تربیع اول</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>کوژ افزایشی</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>ماه کامل</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>کوژ کاهشی</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>تربیع دوم</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>هلال بامدادی</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>حوت</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>حمل</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ثور</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>جوزا</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>سرطان</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>اسد</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>سنبله</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>میزان</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>عقرب</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>قوس</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>جدی</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>دلو</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>ماه نو</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>تربیع اول</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>ماه کامل</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>تربیع دوم</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>محاسبهٔ اهلهٔ ماه</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>برای دیدن جزئیات ماه، روی تاریخی در تقویم کلیک کنید</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>یک روز پس از %1</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>یک روز پیش از %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%n روز پس از %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%n روز پیش از %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>فاصلهٔ ماه: %1 شعاع زمین
برج ماه: %2
عرض دایره‌البروجی: %3
طول دایره‌البروجی: %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
سن ماه: %1 روز
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 تاریخ قمری %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 شمارهٔ خطا:%2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>شهر:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>منطقه:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>کشور:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض جغرافیایی:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول جغرافیایی:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>منطقهٔ زمانی:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>شناسهٔ شهر:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>متر از سطح دریا</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>مکان‌های اخیراً استفاده‌شده</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>مذهب حنفی</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;افزودن جدید</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;به‌روزرسانی</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;نوسازی</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>&amp;انتخاب</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>نخستین</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>آخرین</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>افزودن رکورد</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>رکورد: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>هر دوره</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>از:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>تا:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; نصب نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>&quot;%1&quot; بارگیری نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>موتور صدا %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>ساخت اوقات شرعی برای یک سال</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>مذهب حنفی</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>گزارش را به‌صورت صفحهٔ وب برای چاپ، CSV برای صفحه‌گسترده یا iCalendar برای وارد کردن در تقویم بنویسید</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>ساخت گزارش برای دورهٔ:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>یک سال</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>یک ماه</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>یک هفته</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>هر دوره</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>۳۶۶ روز از ۱ ژانویهٔ امسال</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>همین ماه تقویمی</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>هفت روز از امروز</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>از یک روز تا روز دیگر، حداکثر ده سال</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>متأسفیم، شهر شما پیدا نشد... آن را به پایگاه داده بیفزایید.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>گزارش نوشته شد: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>گزارش در
%1
نوشته شد، اما برنامه‌ای برای باز کردن آن یافت نشد.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>شهر خود را انتخاب کنید</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>متأسفیم، شهر شما پیدا نشد... می‌خواهید آن را به پایگاه داده بیفزایید؟</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشا</translation>
    </message>
    <message>
        <source>White</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>کرم</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>نعنایی</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>گلی</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>نقره‌ای</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>آبی آسمانی</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>صداها</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>تنظیم صداها</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>رابط کاربری</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>تنظیمات رابط کاربری</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>تنظیمات ساعت</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>راه‌اندازی</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>گزینه‌های راه‌اندازی</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>روش</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>روش محاسبه</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>پروندهٔ دیگر...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;اعمال</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>نام شهر</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>منطقه</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>مقادیر منفی برای غرب </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>نیمکرهٔ شمالی</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>ارتفاع از سطح دریا به متر</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاویهٔ شفق</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>عصر حنفی</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>فعال‌سازی اذان</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>پخش %1</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>انتخاب اذان</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>انتخاب اذان صبح</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>فعال‌سازی هشدار</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>دقایق هشدار پیش از اذان</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>متن هشدار</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>زاویهٔ پیش‌فرض شفق</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>زاویهٔ شفق برای صبح</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>زاویهٔ شفق برای عشا</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>پیروی از ساعت تابستانی</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;زبان</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>میزان شفافیت</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>خواندن خوشامد در آغاز</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>متحرک کردن نماد سینی</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>&amp;اعلان‌های میزکار</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>اعلان‌های میزکار</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>هشدار و اذان به‌صورت اعلان هم نشان داده می‌شوند</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>ساعت ۲۴ ساعته</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>ارقام لاتین</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>اوقات و تاریخ‌ها در همهٔ زبان‌ها با رقم‌های 0 تا 9</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>رنگ عقربهٔ ساعت‌شمار</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>رنگ عقربهٔ دقیقه‌شمار</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>رنگ عقربهٔ ثانیه‌شمار</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>صفحهٔ ساعت </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>اجرا هنگام ورود به سیستم؟</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>شروع به‌صورت کوچک؟</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;روش</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>عرض‌های &amp;بالا</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>زاویه‌های دلخواه: صبح</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>یا دقایق عشا پس از مغرب</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>دقایق افزوده به هر وقت</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>تنظیم تاریخ قمری (روز)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>دقیقهٔ صحیح از ‎-30 تا 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>روز صحیح از ‎-2 تا 2، بر پایهٔ رؤیت محلی</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>کلاسیک (زاویه‌های زبانهٔ محاسبه)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 %2 می‌پذیرد.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>زاویهٔ دلخواه صبح</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>زاویهٔ دلخواه عشا</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>دقایق دلخواه عشا</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>جابه‌جایی %1</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>تنظیم تاریخ قمری</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>صداها (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>پخش</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>تنظیمات ذخیره نشد.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>پیش‌فرض روش: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>با این کار همهٔ تغییرات تنظیمات لغو می‌شود!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>نسخهٔ %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>هر نماز در وقت خود</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>حق نشر (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>میزکار لینوکس</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>استفاده و اشتراک آن رایگان است. اوقات از روی موقعیت خورشید محاسبه می‌شوند؛ پیش از تکیه بر آن‌ها، با مسجد محل خود مقایسه کنید.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar در حال آغاز است</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>اوقات Nuvar</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2 بیرون از بازهٔ %3 تا %4 است</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>شهر ذخیره‌شدهٔ %1 (شناسهٔ شهر %2) به کار نرفت: %3</translation>
    </message>
</context>
</TS>
