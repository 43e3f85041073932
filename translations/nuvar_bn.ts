<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>আযানের সময় হয়েছে।</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>আযান থামান</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>অবৈধ পদ্ধতি কল বা আর্গুমেন্ট</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>ওভারফ্লো</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>মেমরি শেষ</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>সূচক সীমার বাইরে</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>শূন্য দিয়ে ভাগ</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>ধরনের অমিল</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>ভুল ফাইলের নাম বা নম্বর</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ডিস্ক পূর্ণ</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>ফাইলের শেষের পরে ইনপুট</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>অনুমতি নেই</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>পথ/ফাইলে প্রবেশের ত্রুটি</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>পথ পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Null-এর অবৈধ ব্যবহার</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>অবৈধ ফাইল বিন্যাস</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>অবজেক্ট প্রয়োজন</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>অবৈধ ছবি</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>ডেটাবেস ত্রুটি</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>কোনো বর্তমান রেকর্ড নেই</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>শহরের এই আইডি ডেটাবেসে অন্য একটি শহরের</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>ডেটাবেস ফাইল খুঁজে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>ডেটাবেস ফাইলটি নষ্ট বা এটি ডেটাবেস নয়</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>ডেটাবেসে এমন কোনো টেবিল নেই</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>ডেটাবেসটি অন্য একটি প্রোগ্রাম লক করে রেখেছে</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>এই সংগ্রহে আইটেমটি পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>কোনো কথন ইঞ্জিন পাওয়া যাচ্ছে না</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থা&amp;ন</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>প্র&amp;দর্শন</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>টু&amp;লবার</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>স্ট্যাটা&amp;স বার</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>রিফ্রে&amp;শ</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>বি&amp;কল্প...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;ওয়েব ব্রাউজার</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;সরঞ্জাম</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>বি&amp;ষয়বস্তু</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>সাহায্যে খুঁজু&amp;ন...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;পরিচিতি </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 ফোল্ডারটি তৈরি করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 পড়া যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>শহরটি ডেটাবেসে পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>ডেটাবেস থেকে একটি শহর নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>মুসলিম ওয়ার্ল্ড লীগ</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>মিশরীয় জেনারেল অথরিটি অব সার্ভে</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>ইউনিভার্সিটি অব ইসলামিক সায়েন্সেস, করাচি</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>উম্মুল কুরা বিশ্ববিদ্যালয়, মক্কা</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>দুবাই (সংযুক্ত আরব আমিরাত)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>মুনসাইটিং কমিটি ওয়ার্ল্ডওয়াইড</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>ইসলামিক সোসাইটি অব নর্থ আমেরিকা</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>কুয়েত</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>কাতার</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>মজলিস উগামা ইসলাম সিঙ্গাপুরা (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>জাবাতান কেমাজুয়ান ইসলাম মালয়েশিয়া (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>ইন্দোনেশিয়ার ধর্ম মন্ত্রণালয় (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>ভূপদার্থবিজ্ঞান ইনস্টিটিউট, তেহরান বিশ্ববিদ্যালয়</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>দিয়ানেত (তুরস্ক)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>ফ্রান্সের ইসলামি সংগঠনসমূহের ইউনিয়ন (UOIF)</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>রাশিয়ার মুসলমানদের ধর্মীয় প্রশাসন</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>হাবুস মন্ত্রণালয়, মরক্কো</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>ধর্ম ও ওয়াকফ মন্ত্রণালয়, আলজেরিয়া</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>ধর্ম মন্ত্রণালয়, তিউনিসিয়া</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>আওকাফ ও ইসলামি বিষয়ক মন্ত্রণালয়, জর্ডান</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>উপসাগরীয় অঞ্চল</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>নিজস্ব কোণ</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>পদ্ধতির নিজস্ব</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>রাতের মাঝামাঝি</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>রাতের এক-সপ্তমাংশ</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>গোধূলির কোণ</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>ঋতুভিত্তিক মিনিট</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>আযানের সময় হয়েছে। আযান এখন বন্ধ আছে। আযান শুনতে সেটিংস পরিবর্তন করুন। </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%1-এর %n মিনিট বাকি</numerusform>
            <numerusform>%1-এর %n মিনিট বাকি</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>এখন %1-এর আযানের %n মিনিট বাকি । সতর্কবার্তা বন্ধ আছে। চালু করতে বিকল্প নির্বাচন করুন।</numerusform>
            <numerusform>এখন %1-এর আযানের %n মিনিট বাকি । সতর্কবার্তা বন্ধ আছে। চালু করতে বিকল্প নির্বাচন করুন।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>আসর</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>মহররম</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>সফর</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>রবিউল আউয়াল</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>রবিউস সানি</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>জমাদিউল আউয়াল</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>জমাদিউস সানি</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>রজব</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>শাবান</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>শাওয়াল</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>জ্বিলকদ</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>জ্বিলহজ্জ</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>এক ঘণ্টা</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n ঘণ্টা</numerusform>
            <numerusform>%n ঘণ্টা</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>এক মিনিট</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n মিনিট</numerusform>
            <numerusform>%n মিনিট</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%3 পর্যন্ত %1 %2 বাকি</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%2 পর্যন্ত %1 বাকি</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>গোধূলি সারা রাত থাকে: ফজর ও এশা উচ্চ অক্ষাংশের নিয়ম মেনে চলে</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>গোধূলি সারা রাত থাকে: উচ্চ অক্ষাংশের নিয়ম ছাড়া ফজর বা এশার সময় নেই</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>মেরু দিবস: আজ সূর্য অস্ত যায় না</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>মেরু রাত্রি: আজ সূর্য ওঠে না</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>কিবলার দিক= উত্তর থেকে ঘড়ির কাঁটার বিপরীতে %1 ডিগ্রি</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME কোনো ফোল্ডারে নির্ধারিত নেই, তাই সেটিংস ও শহরের ডেটাবেসের কোনো জায়গা নেই (HOME, অথবা XDG_CONFIG_HOME ও XDG_DATA_HOME নির্ধারণ করুন)</translation>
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
        <translation>%1: এই পরিবর্তনে এটি %2 MB-এর চেয়ে বড় হয়ে যাবে, যা প্রোগ্রামটি পড়ে না</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>একটি সিম্বলিক লিংক, যা প্রোগ্রামটি অনুসরণ করে না</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>একটি FIFO, সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>একটি ডিভাইস, সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>একটি ফোল্ডার, সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>একটি সকেট, সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>%1 MB-এর চেয়ে বড়, পড়া হয়নি</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>অন্য একটি প্রোগ্রাম %n সেকেন্ড ধরে লকটি ধরে রেখেছে</numerusform>
            <numerusform>অন্য একটি প্রোগ্রাম %n সেকেন্ড ধরে লকটি ধরে রেখেছে</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>শেষ দিনটি প্রথম দিনের আগে পড়েছে।</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>একটি প্রতিবেদন সর্বোচ্চ %n বছরের হয়।</numerusform>
            <numerusform>একটি প্রতিবেদন সর্বোচ্চ %n বছরের হয়।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>শহরের তথ্য GeoNames (www.geonames.org) থেকে, CC BY 4.0 লাইসেন্সের অধীনে।</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>%1 শহরের নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>পদ্ধতি</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, ফজর %2, এশা %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>উচ্চ অক্ষাংশ</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>প্রচলিত, ফজর %1, এশা %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>সমন্বিত</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>অক্ষাংশ:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>দ্রাঘিমাংশ:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>আসর (শাফেয়ী)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>আসর (হানাফী)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>nuvar %1 দিয়ে তৈরি, লিনাক্স ডেস্কটপের জন্য নামাজের সময়সূচি।</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>bn</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>মাগরিবের %n মিনিট পর</numerusform>
            <numerusform>মাগরিবের %n মিনিট পর</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>কোনো শব্দ আউটপুট পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>শব্দ আউটপুট &quot;%1&quot; খোলা যাচ্ছে না</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>শব্দ নেই: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>এই Wayland সেশন nuvar-কে তার উইন্ডোর আকার দিতে, অবস্থান ঠিক করতে, সবার উপরে রাখতে বা আধা-স্বচ্ছ করতে দেয় না; Xwayland-এ তা পারে।</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>দেশ নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>অঞ্চল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>%1 নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন..... বিশ্বের শহরগুলো লোড হচ্ছে...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>বিশ্বের %nটি শহর লোড হয়েছে...</numerusform>
            <numerusform>বিশ্বের %nটি শহর লোড হয়েছে...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 রূপান্তর হয় না; এর ডিফল্ট %2 ব্যবহার করা হচ্ছে</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%1-এ %nটি অপাঠ্য লাইন; সেগুলো আলাদা রাখা যায়নি, তাই ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে</numerusform>
            <numerusform>%1-এ %nটি অপাঠ্য লাইন; সেগুলো আলাদা রাখা যায়নি, তাই ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%1-এ %nটি অপাঠ্য লাইন, %2-এ রাখা হয়েছে</numerusform>
            <numerusform>%1-এ %nটি অপাঠ্য লাইন, %2-এ রাখা হয়েছে</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>সংস্করণ %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>সিস্টে&amp;ম তথ্য...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>%1 সম্পর্কে</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> মহাবিশ্বের যেকোনো স্থানের জন্য নামাজের সময়সূচি ও কিবলার দিক। এই শতাব্দী বা পরের শতাব্দীর যেকোনো দিনের চাঁদের দশাও হিসাব করে </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> এই সফটওয়্যারটি ভালো লাগলে অনুগ্রহ করে লেখকের জন্য দোয়া করুন। 
কৃতজ্ঞতা জানাতে চাইলে লেখককে উপহার দিতে পারেন, তা সাদরে গৃহীত হবে।</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>শহরের তথ্য GeoNames (www.geonames.org) থেকে, CC BY 4.0 লাইসেন্সের অধীনে।
Qt (LGPL 3), ICU (ইউনিকোড লাইসেন্স), SQLite (পাবলিক ডোমেইন) ও flite (BSD-ধাঁচের লাইসেন্স)-এর ওপর নির্মিত।</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>সিস্টেমের তথ্য এই মুহূর্তে পাওয়া যাচ্ছে না</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>-90 থেকে 90 পর্যন্ত ডিগ্রির একটি সংখ্যা</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>-180 থেকে 180 পর্যন্ত ডিগ্রির একটি সংখ্যা</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>-12 থেকে 14 পর্যন্ত ঘণ্টার সংখ্যা বা Asia/Karachi-এর মতো সময় অঞ্চলের নাম</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>-500 থেকে 9000 পর্যন্ত মিটারের একটি সংখ্যা</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0 থেকে 255 পর্যন্ত একটি পূর্ণসংখ্যা</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1-এ %2 দেওয়া যায়।</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 কিছুই সংরক্ষিত হয়নি।</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>অঞ্চল/রাজ্য</translation>
    </message>
    <message>
        <source>City</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>আপনার দেশ, অঞ্চল বা রাজ্য এবং শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন... বিশ্বের শহরগুলো লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>আগে একটি দেশ নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>আগে দেশ ও অঞ্চল নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>ডিগ্রি</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>মিনিট</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>শহর সম্পাদনা</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>শহরের নাম</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>অঞ্চল</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>পশ্চিমের জন্য ঋণাত্মক মান </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সং&amp;রক্ষণ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>হানাফী</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>উত্তর গোলার্ধ</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>সমুদ্রপৃষ্ঠ থেকে উচ্চতা (মিটার)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>গোধূলির কোণ</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>শহরটি সংরক্ষিত হয়নি; ডেটাবেস অপরিবর্তিত আছে।</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>শহরের আইডি</translation>
    </message>
    <message>
        <source>City</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>অঞ্চল</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>উচ্চতা</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>হানাফী</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>উত্তর গোলার্ধ</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>গোধূলির কোণ</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>সময় অঞ্চলের নাম</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>অবস্থান নির্বাচন</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>শহর খুঁজতে লিখুন</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>একটি শহর, অঞ্চল বা দেশ, অথবা তার নামের অংশ; উচ্চারণচিহ্ন ও বড়-ছোট হাতের অক্ষরে কিছু যায় আসে না। শহরের নাম সংকীর্ণ করতে একটি কমা ও অঞ্চল, তারপর আরেকটি কমা ও দেশ যোগ করুন: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>একটি শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>&amp;শহর নির্বাচন</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>বাতি&amp;ল</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>%1-কে বর্তমান অবস্থান হিসেবে নির্ধারণ করবেন?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>বর্তমান অবস্থান পরিবর্তিত হয়েছে!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>চালু হচ্ছে...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>পরম করুণাময় অসীম দয়ালু আল্লাহর নামে</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>অবস্থান: %1
%2
অক্ষাংশ: %3
 দ্রাঘিমাংশ: %4
হিজরি তারিখ: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Brenlo Nuvar তথ্য</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>তারা ঘড়িটি লুকানো আছে: এই পর্দায় মূল উইন্ডোর সময়সূচির পাশে এর জায়গা নেই</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন... বিশ্বের শহরগুলো লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>ডেটাবেস থেকে একটি শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>বিসমিল্লাহ</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar এখন আনইনস্টল হয়েছে!! (লগইনের সময় চালু হবে না)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>nuvar সাহায্য</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>দেশ, অঞ্চল, শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থা&amp;ন</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>নতুন (আপনার অক্ষাংশ ও দ্রাঘিমাংশ)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>ডেটাবেস থেকে খুলুন</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>বিদ্যমান অবস্থান সম্পাদনা</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>প্রতিবেদন</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>সিস্টেম ট্রেতে ছোট করুন</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>সবসময় উপরে</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>তারা &amp;ঘড়ি</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>আনইনস্টল</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>চাঁদের দশা</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>সিস্টে&amp;ম ট্রে</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>বি&amp;কল্প</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>&amp;শব্দ বন্ধ</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>ছো&amp;ট অবস্থায় চালু</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>চাঁদের দশা</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>পু&amp;নরুদ্ধার</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>ছো&amp;ট করুন</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>বিকল্প...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>ইন্টারনেট ব্রাউজার</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>ডেটাবেস থেকে শহর নির্বাচন</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>বর্তমান শহর সম্পাদনা</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>নামাজের সময়সূচির প্রতিবেদন তৈরি করুন</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>দুই শতাব্দীর চাঁদের দশা দেখুন</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>Nuvar সম্পর্কে</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Nuvar সময়সূচি সফটওয়্যার, Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>অমাবস্যা</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>সন্ধ্যার বাঁকা চাঁদ</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>প্রথম চতুর্থাংশ</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>বর্ধমান কুব্জ চাঁদ</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>পূর্ণিমা</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>ক্ষীয়মাণ কুব্জ চাঁদ</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>শেষ চতুর্থাংশ</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>ভোরের বাঁকা চাঁদ</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>মীন</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>মেষ</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>বৃষ</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>মিথুন</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>কর্কট</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>সিংহ</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>কন্যা</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>তুলা</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>বৃশ্চিক</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ধনু</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>মকর</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>কুম্ভ</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>অমাবস্যা</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>প্রথম চতুর্থাংশ</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>পূর্ণিমা</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>শেষ চতুর্থাংশ</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>চাঁদের দশার হিসাব</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>চাঁদের বিবরণ দেখতে ক্যালেন্ডারে একটি তারিখে ক্লিক করুন</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 পেরিয়ে এক দিন</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 আসতে এক দিন বাকি</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 পেরিয়ে %n দিন</numerusform>
            <numerusform>%1 পেরিয়ে %n দিন</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 আসতে %n দিন বাকি</numerusform>
            <numerusform>%1 আসতে %n দিন বাকি</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>চাঁদের দূরত্ব %1 পৃথিবী-ব্যাসার্ধ
চাঁদের রাশি %2
চাঁদের ক্রান্তীয় অক্ষাংশ %3
চাঁদের ক্রান্তীয় দ্রাঘিমাংশ %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
চাঁদের বয়স %1 দিন
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 হিজরি তারিখ %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 ত্রুটি নম্বর:%2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>শহর:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>অঞ্চল:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>দেশ:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>অক্ষাংশ:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>দ্রাঘিমাংশ:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>সময় অঞ্চল:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>শহরের আইডি:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>সমুদ্রপৃষ্ঠ থেকে মিটার</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>সম্প্রতি ব্যবহৃত অবস্থান</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>হানাফী মাযহাব</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;নতুন যোগ</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>হা&amp;লনাগাদ</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>রিফ্রে&amp;শ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>বাতি&amp;ল</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>নির্বা&amp;চন</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>প্রথম</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>আগের</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>পরের</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>রেকর্ড যোগ করুন</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>রেকর্ড: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>যেকোনো সময়কাল</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>থেকে:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>পর্যন্ত:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>&quot;%1&quot; লোড করা যাচ্ছে না (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>শব্দ ব্যাকএন্ড %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>এক বছরের নামাজের সময়সূচি তৈরি করুন</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>হানাফী মাযহাব</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>প্রতিবেদনটি ছাপার জন্য ওয়েব পেজ, স্প্রেডশিটের জন্য CSV, বা ক্যালেন্ডারে আমদানির জন্য iCalendar হিসেবে লিখুন</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>প্রতিবেদন তৈরির সময়কাল:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>এক বছর</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>এক মাস</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>এক সপ্তাহ</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>যেকোনো সময়কাল</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>এই বছরের ১ জানুয়ারি থেকে ৩৬৬ দিন</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>এই ক্যালেন্ডার মাস</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>আজ থেকে সাত দিন</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>এক দিন থেকে আরেক দিন, সর্বোচ্চ দশ বছর</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>দুঃখিত, আপনার শহর খুঁজে পাওয়া যায়নি... এটি ডেটাবেসে যোগ করুন।</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>প্রতিবেদন লেখা হয়েছে: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>প্রতিবেদনটি এখানে লেখা হয়েছে
%1
কিন্তু এটি খোলার মতো কোনো প্রোগ্রাম পাওয়া যায়নি।</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>আপনার শহর নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>দুঃখিত, আপনার শহর খুঁজে পাওয়া যায়নি... আপনি কি এটি ডেটাবেসে যোগ করতে চান?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>White</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>ক্রিম</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>পুদিনা</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>গোলাপি</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>রুপালি</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>আকাশি নীল</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>শব্দ নির্ধারণ</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>হিসাব</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ইন্টারফেস</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>ইন্টারফেস সেটিংস</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>ঘড়ি</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>ঘড়ির সেটিংস</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>শুরুর বিকল্প</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>পদ্ধতি</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>হিসাবের পদ্ধতি</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>অন্য ফাইল...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>প্রয়ো&amp;গ</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>শহরের নাম</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>অঞ্চল</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>পশ্চিমের জন্য ঋণাত্মক মান </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>উত্তর গোলার্ধ</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>সমুদ্রপৃষ্ঠ থেকে উচ্চতা (মিটার)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>গোধূলির কোণ</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>হানাফী</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>আযান চালু করুন</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>%1 বাজান</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>আযান নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>ফজরের আযান</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>সতর্কবার্তা চালু করুন</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>আযানের কত মিনিট আগে সতর্কবার্তা</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>সতর্কবার্তার লেখা</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>ডিফল্ট কোণ</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>ফজরের কোণ</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>এশার কোণ</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>দিবালোক সংরক্ষণ সময় অনুসরণ করুন</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>সিস্টেমের ডিফল্ট</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>স্বচ্ছতার মাত্রা</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>শুরুতে অভিবাদন বলুন</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>ট্রে আইকন অ্যানিমেট করুন</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>ডেস্ক&amp;টপ বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>ডেস্কটপ বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>সতর্কবার্তা ও আযান বিজ্ঞপ্তি হিসেবেও দেখানো হয়</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>২৪ ঘণ্টার ঘড়ি</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>লাতিন অঙ্ক</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>প্রতিটি ভাষায় সময় ও তারিখ 0 থেকে 9 অঙ্কে</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>ঘণ্টার কাঁটার রং</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>মিনিটের কাঁটার রং</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>সেকেন্ডের কাঁটার রং</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>ঘড়ির মুখ </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>লগইনের সময় চালু হবে?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>ছোট অবস্থায় চালু হবে?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;পদ্ধতি</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;উচ্চ অক্ষাংশ</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>নিজস্ব কোণ: ফজর</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>অথবা মাগরিবের পর এশার মিনিট</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>প্রতিটি সময়ে যোগ করা মিনিট</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>হিজরি তারিখ সমন্বয় (দিন)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>-30 থেকে 30 পর্যন্ত পূর্ণ মিনিট</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>স্থানীয় চাঁদ দেখা অনুযায়ী -2 থেকে 2 পর্যন্ত পূর্ণ দিন</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>প্রচলিত (হিসাব ট্যাবের কোণ)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1-এ %2 দেওয়া যায়।</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>ফজরের নিজস্ব কোণ</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>এশার নিজস্ব কোণ</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>এশার নিজস্ব মিনিট</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>%1-এর সমন্বয়</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>হিজরি তারিখের সমন্বয়</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>শব্দ (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>বাজান</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>সেটিংস সংরক্ষিত হয়নি।</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>পদ্ধতির নিজস্ব: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>এতে সেটিংসের সব পরিবর্তন বাতিল হয়ে যাবে!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>সংস্করণ %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>প্রতিটি নামাজ তার সময়ে</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>কপিরাইট (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>লিনাক্স ডেস্কটপ</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>ব্যবহার ও বিতরণ বিনামূল্যে। সময়গুলো সূর্যের অবস্থান থেকে হিসাব করা; এগুলোর ওপর নির্ভর করার আগে আপনার স্থানীয় মসজিদের সঙ্গে মিলিয়ে নিন।</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar চালু হচ্ছে</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Nuvar সময়সূচি</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2, %3 থেকে %4 সীমার বাইরে</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>সংরক্ষিত শহর %1 (শহরের আইডি %2) ব্যবহার করা হয়নি: এর %3</translation>
    </message>
</context>
</TS>
