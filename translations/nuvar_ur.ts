<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>اذان کا وقت ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>اذان روکیں</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>غلط طریقۂ کار یا دلیل</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>حد سے تجاوز</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>میموری ختم ہو گئی</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>اشاریہ حد سے باہر</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>صفر سے تقسیم</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>قسم میں عدم مطابقت</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>فائل کا نام یا نمبر غلط ہے</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>فائل نہیں ملی</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ڈسک بھر گئی ہے</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>فائل کے اختتام کے بعد ان پٹ</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>اجازت نہیں ہے</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>پاتھ/فائل تک رسائی میں خرابی</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>پاتھ نہیں ملا</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Null کا غلط استعمال</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>فائل کی غلط فارمیٹ</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>آبجیکٹ درکار ہے</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>غلط تصویر</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>ڈیٹا بیس کی خرابی</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>کوئی موجودہ ریکارڈ نہیں</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>شہر کا یہ نمبر ڈیٹا بیس میں کسی اور شہر کا ہے</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>ڈیٹا بیس فائل نہیں مل سکی</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>ڈیٹا بیس فائل خراب ہے یا ڈیٹا بیس نہیں ہے</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>ڈیٹا بیس میں ایسا کوئی ٹیبل نہیں</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>ڈیٹا بیس کسی اور پروگرام نے مقفل کر رکھا ہے</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>یہ آئٹم اس مجموعے میں نہیں ملا</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>کوئی اسپیچ انجن دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;باہر نکلیں</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;منظر</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;ٹول بار</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;اسٹیٹس بار</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;تازہ کریں</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;اختیارات...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;ویب براؤزر</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;اوزار</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مدد</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;فہرست</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>مدد میں &amp;تلاش کریں...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;تعارف </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>فولڈر %1 نہیں بنایا جا سکتا</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 پڑھا نہیں جا سکتا: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>شہر ڈیٹا بیس میں نہیں ملا</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>ڈیٹا بیس سے شہر منتخب کریں</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>رابطہ عالم اسلامی</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>مصری جنرل اتھارٹی آف سروے</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>جامعۃ العلوم الاسلامیہ، کراچی</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>جامعہ ام القریٰ، مکہ مکرمہ</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>دبئی (متحدہ عرب امارات)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>مون سائٹنگ کمیٹی ورلڈ وائیڈ</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>اسلامک سوسائٹی آف نارتھ امریکا</translation>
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
        <translation>مجلس اوگاما اسلام سنگاپورا (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>جاباتن کیماجوان اسلام ملائیشیا (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>وزارتِ مذہبی امور، انڈونیشیا (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>انسٹی ٹیوٹ آف جیو فزکس، تہران یونیورسٹی</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>دیانت (ترکی)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>اسلامی تنظیموں کی یونین، فرانس</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>روس کے مسلمانوں کی دینی انتظامیہ</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>وزارتِ اوقاف، مراکش</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>وزارتِ مذہبی امور و اوقاف، الجزائر</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>وزارتِ مذہبی امور، تیونس</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>وزارتِ اوقاف و اسلامی امور، اردن</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>خلیجی خطہ</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>اپنے زاویے</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>طریقے کا اپنا</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>آدھی رات</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>رات کا ساتواں حصہ</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>شفق کا زاویہ</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>موسمی منٹ</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>اذان کا وقت ہو گیا ہے۔ اذان اس وقت بند ہے۔ اذان سننے کے لیے ترتیبات بدلیں۔ </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظہر</translation>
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
        <translation>عشاء</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%1 میں %n منٹ باقی ہے</numerusform>
            <numerusform>%1 میں %n منٹ باقی ہیں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>اب %1 کی اذان میں %n منٹ باقی ہے ۔ انتباہ بند ہیں۔ انتباہ فعال کرنے کے لیے اختیارات منتخب کریں۔</numerusform>
            <numerusform>اب %1 کی اذان میں %n منٹ باقی ہیں ۔ انتباہ بند ہیں۔ انتباہ فعال کرنے کے لیے اختیارات منتخب کریں۔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>فجر</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>ظہر</translation>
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
        <translation>عشاء</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>ظہر</translation>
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
        <translation>عشاء</translation>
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
        <translation>ربیع الاول</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>ربیع الثانی</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>جمادی الاول</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>جمادی الثانی</translation>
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
        <translation>ذوالقعدہ</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>ذوالحجہ</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ایک گھنٹہ</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>ایک منٹ</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%3 میں %1 اور %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%2 میں %1</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>شفق ساری رات رہتا ہے: فجر اور عشاء بلند عرض بلد کے قاعدے پر ہیں</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>شفق ساری رات رہتا ہے: بلند عرض بلد کے قاعدے کے بغیر فجر یا عشاء کا وقت نہیں</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>قطبی دن: آج سورج غروب نہیں ہوتا</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>قطبی رات: آج سورج طلوع نہیں ہوتا</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>قبلہ= شمال سے گھڑی کی الٹی سمت %1 ڈگری</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME کسی فولڈر پر مقرر نہیں، اس لیے ترتیبات اور شہروں کے ڈیٹا بیس کی کوئی جگہ نہیں (HOME، یا XDG_CONFIG_HOME اور XDG_DATA_HOME مقرر کریں)</translation>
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
        <translation>%1: یہ تبدیلی اسے %2 MB سے بڑا کر دے گی، جسے پروگرام نہیں پڑھتا</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>علامتی ربط، جس کی پیروی پروگرام نہیں کرتا</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO، عام فائل نہیں</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ڈیوائس، عام فائل نہیں</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>فولڈر، عام فائل نہیں</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ساکٹ، عام فائل نہیں</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>عام فائل نہیں</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>%1 MB سے بڑی، پڑھی نہیں گئی</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>کسی اور پروگرام نے %n سیکنڈ سے قفل لگا رکھا ہے</numerusform>
            <numerusform>کسی اور پروگرام نے %n سیکنڈ سے قفل لگا رکھا ہے</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>آخری دن پہلے دن سے پہلے ہے۔</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>ایک رپورٹ زیادہ سے زیادہ %n سال پر محیط ہوتی ہے۔</numerusform>
            <numerusform>ایک رپورٹ زیادہ سے زیادہ %n سال پر محیط ہوتی ہے۔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>شہروں کا ڈیٹا GeoNames (www.geonames.org) سے، CC BY 4.0 کے تحت لائسنس یافتہ۔</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>%1 کے نماز کے اوقات</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1، فجر %2، عشاء %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>بلند عرض بلد</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>روایتی، فجر %1، عشاء %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>ردوبدل شدہ</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض بلد:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول بلد:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظہر</translation>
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
        <translation>عشاء</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>nuvar %1 سے بنایا گیا، لینکس ڈیسک ٹاپ کے لیے نماز کے اوقات۔</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>ur</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>مغرب کے %n منٹ بعد</numerusform>
            <numerusform>مغرب کے %n منٹ بعد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>کوئی ساؤنڈ آؤٹ پٹ نہیں ملا</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>ساؤنڈ آؤٹ پٹ &quot;%1&quot; کھولا نہیں جا سکتا</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>آواز نہیں: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>یہ Wayland سیشن nuvar کو اپنی ونڈوز کی شکل بنانے، جگہ دینے یا سب سے اوپر رکھنے، یا انہیں نیم شفاف کرنے نہیں دیتا؛ Xwayland کے ساتھ یہ ممکن ہے۔</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>ملک منتخب کریں</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>علاقہ منتخب کریں</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>شہر منتخب کریں</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>%1 منتخب کریں</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>براہِ کرم انتظار کریں..... دنیا کے شہر لوڈ ہو رہے ہیں...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>دنیا کا %n شہر لوڈ ہو گیا...</numerusform>
            <numerusform>دنیا کے %n شہر لوڈ ہو گئے...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 تبدیل نہیں ہوتا؛ اس کی طے شدہ قدر %2 استعمال ہو رہی ہے</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%1 میں %n ناقابلِ فہم سطر؛ اسے الگ نہیں رکھا جا سکا، اس لیے فائل جوں کی توں چھوڑ دی گئی</numerusform>
            <numerusform>%1 میں %n ناقابلِ فہم سطریں؛ انہیں الگ نہیں رکھا جا سکا، اس لیے فائل جوں کی توں چھوڑ دی گئی</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%1 میں %n ناقابلِ فہم سطر، %2 میں محفوظ کی گئی</numerusform>
            <numerusform>%1 میں %n ناقابلِ فہم سطریں، %2 میں محفوظ کی گئیں</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>ورژن %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;سسٹم کی معلومات...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>%1 کے بارے میں</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> کائنات میں کہیں بھی نماز کے اوقات اور قبلہ کی سمت۔ اس صدی یا اگلی صدی کے ہر دن کے چاند کا مرحلہ بھی بتاتا ہے </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> یہ سافٹ ویئر پسند آئے تو مصنف کے لیے دعا کریں۔ 
قدردانی کے لیے مصنف کو تحفہ خوش آئند ہے۔</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>شہروں کا ڈیٹا: GeoNames (www.geonames.org)، لائسنس CC BY 4.0۔
بنیاد: Qt (LGPL 3)، ICU (یونیکوڈ لائسنس)، SQLite (پبلک ڈومین)، flite (BSD طرز)۔</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>سسٹم کی معلومات اس وقت دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>-90 سے 90 تک ڈگریوں کا عدد</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>-180 سے 180 تک ڈگریوں کا عدد</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>-12 سے 14 تک گھنٹوں کا عدد یا ٹائم زون کا نام جیسے Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>-500 سے 9000 تک میٹر کا عدد</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0 سے 255 تک کوئی پورا عدد</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 میں %2 درج ہو سکتا ہے۔</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 کچھ محفوظ نہیں ہوا۔</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>علاقہ/صوبہ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>اپنا ملک، علاقہ یا صوبہ اور شہر منتخب کریں</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>براہِ کرم انتظار کریں... دنیا کے شہر لوڈ ہو رہے ہیں...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>پہلے ملک منتخب کریں</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>پہلے ملک اور علاقہ منتخب کریں</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>ڈگری</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>منٹ</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>شہر میں ترمیم</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>شہر کا نام</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>علاقہ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>مغرب کے لیے منفی قدریں </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>حنفی عصر</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>شمالی نصف کرہ</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>بلندی (میٹر)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاویۂ شفق</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>شہر محفوظ نہیں ہوا؛ ڈیٹا بیس میں کوئی تبدیلی نہیں ہوئی۔</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>شہر کا نمبر</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>علاقہ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>بلندی</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>حنفی</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>شمالی نصف کرہ</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>شفق کا زاویہ</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>ٹائم زون کا نام</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>مقام منتخب کریں</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>شہر تلاش کرنے کے لیے لکھیں</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>کوئی شہر، علاقہ یا ملک، یا اس کے نام کا حصہ؛ اعراب اور چھوٹے بڑے حروف سے فرق نہیں پڑتا۔ شہر کا نام محدود کرنے کے لیے کاما اور علاقہ لکھیں، پھر ایک اور کاما اور ملک: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>شہر منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>شہر &amp;منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>کیا %1 کو موجودہ مقام بنایا جائے؟</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>موجودہ مقام بدل گیا!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>شروع ہو رہا ہے...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>شروع اللہ کے نام سے جو بڑا مہربان، نہایت رحم والا ہے</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>مقام: %1
%2
عرض بلد: %3
 طول بلد: %4
ہجری تاریخ: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Brenlo Nuvar کی معلومات</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>ستارہ گھڑی چھپی ہوئی ہے: اس اسکرین پر مرکزی ونڈو کے اوقات کے ساتھ اس کی جگہ نہیں</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>براہِ کرم انتظار کریں... دنیا کے شہر لوڈ ہو رہے ہیں...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>ڈیٹا بیس سے شہر منتخب کریں</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>بسم اللہ</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar اب ہٹا دیا گیا ہے!! (لاگ اِن پر شروع نہیں ہوگا)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>nuvar مدد</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>ملک، علاقہ، شہر منتخب کریں</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;باہر نکلیں</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>نیا (آپ کا عرض بلد اور طول بلد)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>ڈیٹا بیس سے کھولیں</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>موجودہ مقام میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>رپورٹیں</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>سسٹم ٹرے میں چھوٹا کریں</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>ہمیشہ سب سے اوپر</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>ستارہ &amp;گھڑی</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>آوازیں</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>چاند کا مرحلہ</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;سسٹم ٹرے</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;اختیارات</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>آواز &amp;بند کریں</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>&amp;چھوٹا شروع کریں</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>چاند کا مرحلہ</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;بحال کریں</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;چھوٹا کریں</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>بارے میں</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>اختیارات...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>انٹرنیٹ براؤزر</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>ڈیٹا بیس سے شہر منتخب کریں</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>موجودہ شہر میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>نماز کے اوقات کی رپورٹیں بنائیں</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>دو صدیوں کے چاند کے مراحل دیکھیں</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>Nuvar کے بارے میں</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Nuvar اوقات سافٹ ویئر، Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>نیا چاند</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>شام کا ہلال</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>پہلی چوتھائی</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>بڑھتا ہوا کُبڑا چاند</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>پورا چاند</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>گھٹتا ہوا کُبڑا چاند</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>آخری چوتھائی</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>صبح کا ہلال</translation>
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
        <translation>سنبلہ</translation>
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
        <translation>نیا چاند</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>پہلی چوتھائی</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>پورا چاند</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>آخری چوتھائی</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>چاند کے مرحلے کا حساب</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>چاند کی تفصیل دیکھنے کے لیے کیلنڈر میں تاریخ پر کلک کریں</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 سے ایک دن بعد</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 سے ایک دن پہلے</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 سے %n دن بعد</numerusform>
            <numerusform>%1 سے %n دن بعد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 سے %n دن پہلے</numerusform>
            <numerusform>%1 سے %n دن پہلے</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>فاصلہ: %1 زمینی نصف قطر
برج: %2
دائرۃ البروجی عرض: %3
دائرۃ البروجی طول: %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
چاند کی عمر: %1 دن
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 ہجری تاریخ %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 خرابی نمبر:%2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>شہر:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>علاقہ:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>ملک:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض بلد:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول بلد:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>ٹائم زون:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>شہر کا نمبر:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>بلندی (میٹر)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>حال ہی میں استعمال شدہ مقامات</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>حنفی مسلک</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;نیا شامل کریں</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;تازہ کریں</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>&amp;منتخب کریں</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>پہلا</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>پچھلا</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>اگلا</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>آخری</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>ریکارڈ شامل کریں</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>ریکارڈ: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>کوئی بھی مدت</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>سے:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>تک:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; انسٹال نہیں ہے</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>&quot;%1&quot; لوڈ نہیں ہو سکتا (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>ساؤنڈ بیک اینڈ %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>ایک سال کے نماز کے اوقات بنائیں</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>حنفی مسلک</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>رپورٹ کو پرنٹ کے لیے ویب صفحے، اسپریڈشیٹ کے لیے CSV، یا کیلنڈر میں درآمد کے لیے iCalendar کے طور پر لکھیں</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>رپورٹ اس مدت کے لیے بنائیں:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>ایک سال</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>ایک مہینہ</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>ایک ہفتہ</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>کوئی بھی مدت</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>اس سال کی یکم جنوری سے 366 دن</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>یہ کیلنڈر مہینہ</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>آج سے سات دن</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>ایک دن سے دوسرے دن تک، زیادہ سے زیادہ دس سال</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>معذرت، آپ کا شہر نہیں مل سکا... اسے ڈیٹا بیس میں شامل کریں۔</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>رپورٹ لکھ دی گئی: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>رپورٹ یہاں لکھی گئی
%1
لیکن اسے کھولنے کے لیے کوئی پروگرام نہیں ملا۔</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>اپنا شہر منتخب کریں</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>معذرت، آپ کا شہر نہیں مل سکا... کیا آپ اسے ڈیٹا بیس میں شامل کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>ظہر</translation>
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
        <translation>عشاء</translation>
    </message>
    <message>
        <source>White</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>کریم</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>پودینہ سبز</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>گلابی</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>نقرئی</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>آسمانی</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>آوازیں</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>آوازیں مقرر کریں</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>انٹرفیس</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>انٹرفیس کی ترتیبات</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>گھڑی</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>گھڑی کی ترتیبات</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>آغاز کے اختیارات</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>حساب کا طریقہ</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>دوسری فائل...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;لاگو کریں</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>شہر کا نام</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>علاقہ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>مغرب کے لیے منفی قدریں </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>شمالی نصف کرہ</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>بلندی (میٹر)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>زاویۂ شفق</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>حنفی عصر</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>اذان فعال کریں</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>%1 چلائیں</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>اذان منتخب کریں</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>فجر کی اذان</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>انتباہ فعال کریں</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>انتباہ: اذان سے پہلے منٹ</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>انتباہ کا متن</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>طے شدہ زاویہ</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>فجر کا زاویہ</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>عشاء کا زاویہ</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>ڈے لائٹ سیونگ اپنائیں</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;زبان</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>سسٹم کی طے شدہ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>شفافیت کی سطح</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>آغاز پر سلام بولیں</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>ٹرے آئیکن کو متحرک کریں</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>&amp;ڈیسک ٹاپ اطلاعات</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>ڈیسک ٹاپ اطلاعات</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>انتباہ اور اذان اطلاعات کے طور پر بھی دکھائی دیتے ہیں</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24 گھنٹے کا وقت</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>لاطینی ہندسے</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>ہر زبان میں اوقات اور تاریخیں 0 سے 9 کے ہندسوں میں</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>گھنٹے کی سوئی کا رنگ</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>منٹ کی سوئی کا رنگ</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>سیکنڈ کی سوئی کا رنگ</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>گھڑی کا چہرہ </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>لاگ اِن پر شروع کریں؟</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>چھوٹا کر کے شروع کریں؟</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;طریقہ</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;بلند عرض</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>اپنے زاویے: فجر</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>یا مغرب کے بعد عشاء کے منٹ</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>ہر وقت میں اضافی منٹ</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>ہجری تاریخ میں ردوبدل (دن)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>-30 سے 30 تک پورے منٹ</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>-2 سے 2 تک پورے دن، مقامی رؤیت کے مطابق</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>روایتی (حساب والے ٹیب کے زاویے)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 میں %2 درج ہو سکتا ہے۔</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>فجر کا اپنا زاویہ</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>عشاء کا اپنا زاویہ</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>عشاء کے اپنے منٹ</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>%1 کا فرق</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>ہجری تاریخ کا ردوبدل</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>آوازیں (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>چلائیں</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>ترتیبات محفوظ نہیں ہوئیں۔</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>طریقے کا اپنا: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>اس سے ترتیبات کی تمام تبدیلیاں منسوخ ہو جائیں گی!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>ورژن %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>ہر نماز اپنے وقت پر</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>کاپی رائٹ (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>لینکس ڈیسک ٹاپ</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>استعمال اور شیئر کرنے کے لیے مفت۔ اوقات سورج کے مقام سے نکالے جاتے ہیں؛ ان پر بھروسا کرنے سے پہلے اپنی مقامی مسجد سے ملا لیں۔</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar شروع ہو رہا ہے</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Nuvar اوقات</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2، %3 سے %4 کی حد سے باہر ہے</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>محفوظ شہر %1 (شہر کا نمبر %2) استعمال نہیں ہوا: اس کا %3</translation>
    </message>
</context>
</TS>
