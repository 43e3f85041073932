<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>Ezan vakti geldi.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>Ezanı durdur</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Geçersiz yordam çağrısı ya da bağımsız değişken</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>Alt simge aralık dışında</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Sıfıra bölme</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>Tür uyuşmazlığı</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Hatalı dosya adı ya da numarası</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>Dosya sonundan sonra giriş</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin verilmedi</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Yol/Dosya erişim hatası</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Yol bulunamadı</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Null&apos;ın geçersiz kullanımı</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Geçersiz dosya biçimi</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>Nesne gerekli</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>Geçersiz resim</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Veritabanı hatası</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>Geçerli kayıt yok</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>Bu şehir numarası veritabanında başka bir şehre ait</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Veritabanı dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>Veritabanı dosyası bozuk ya da bir veritabanı değil</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>Veritabanında böyle bir tablo yok</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Veritabanı başka bir program tarafından kilitlenmiş</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>Öğe bu koleksiyonda bulunamadı</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>Kullanılabilir konuşma motoru yok</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç Çubuğu</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Yenile</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Seçenekler...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;Web Tarayıcısı</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçi&amp;ndekiler</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Yardımda Ara...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;Hakkında: </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>Şehir veritabanında bulunamadı</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Veritabanından bir şehir seçin</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>Müslüman Dünya Birliği</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Mısır Genel Ölçme Kurumu</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>İslami İlimler Üniversitesi, Karaçi</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>Ümmü&apos;l-Kurâ Üniversitesi, Mekke</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>Dubai (BAE)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>Dünya Hilal Gözlem Komitesi</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>Kuzey Amerika İslam Birliği (ISNA)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>Singapur İslam Dini Konseyi (MUIS)</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>Malezya İslami Kalkınma Dairesi (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>Endonezya Din İşleri Bakanlığı (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>Tahran Üniversitesi Jeofizik Enstitüsü</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>Diyanet İşleri Başkanlığı (Türkiye)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>Fransa İslami Kuruluşlar Birliği (UOIF)</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>Rusya Müslümanları Dini İdaresi</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>Vakıflar Bakanlığı, Fas</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>Din İşleri ve Vakıflar Bakanlığı, Cezayir</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>Din İşleri Bakanlığı, Tunus</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>Evkaf ve İslami İşler Bakanlığı, Ürdün</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>Körfez bölgesi</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>Özel açılar</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>yöntemin kendi kuralı</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>yok</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>gecenin yarısı</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>gecenin yedide biri</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>şafak açısı</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>mevsimsel dakikalar</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>Ezan vakti geldi. Ezan şu anda kapalı. Ezanı duymak için ayarları değiştirin. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%1 vaktine %n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>Şimdi %1 ezanına %n dakika var . Uyarılar kapalı. Uyarıları açmak için seçenekleri seçin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>İMSAK</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>GÜNEŞ</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>ÖĞLE</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>İKİNDİ</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>AKŞAM</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>YATSI</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Muharrem</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safer</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>Rebiülevvel</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>Rebiülahir</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>Cemaziyelahir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Recep</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>Şaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Şevval</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>Zilkade</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>Zilhicce</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 dakika</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%3 vaktine %1 %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%2 vaktine %1</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>Şafak bütün gece sürüyor: imsak ve yatsı yüksek enlem kuralına göre</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>Şafak bütün gece sürüyor: yüksek enlem kuralı olmadan imsak ya da yatsı vakti yok</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>Kutup gündüzü: Güneş bugün batmıyor</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>Kutup gecesi: Güneş bugün doğmuyor</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>Kıble Yönü= Kuzeyden saat yönünün tersine %1 derece</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME bir klasöre ayarlanmamış, bu yüzden ayarlar ve şehir veritabanı için yer yok (HOME ya da XDG_CONFIG_HOME ve XDG_DATA_HOME ayarlayın)</translation>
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
        <translation>%1: değişiklik onu programın okumadığı %2 MB boyutundan büyük yapar</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>programın izlemediği bir sembolik bağ</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>bir FIFO, normal dosya değil</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>bir aygıt, normal dosya değil</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>bir klasör, normal dosya değil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>bir soket, normal dosya değil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal dosya değil</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>%1 MB&apos;tan büyük, okunmadı</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>başka bir program kilidi %n sn&apos;dir tutuyor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>Son gün ilk günden önce.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>Bir rapor en çok %n yılı kapsar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>Şehir verileri GeoNames&apos;ten (www.geonames.org), CC BY 4.0 lisansıyla.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>%1 için namaz vakitleri</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, İmsak %2, Yatsı %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Yüksek enlemler</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>Klasik, İmsak %1, Yatsı %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Enlem:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Boylam:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>İkindi (Şafii)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>İkindi (Hanefi)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>nuvar %1 ile yapıldı, Linux masaüstü için namaz vakitleri.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>tr</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>Akşamdan %n dk sonra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>ses çıkışı bulunamadı</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>&quot;%1&quot; ses çıkışı açılamıyor</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>Ses yok: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>Bu Wayland oturumu nuvar&apos;ın pencerelerini biçimlendirmesine, yerleştirmesine, üstte tutmasına ya da yarı saydam yapmasına izin vermiyor; Xwayland ile yapabilir.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>Ülke seçin</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Bölge seçin</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>Şehir seçin</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>%1 seçin</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>Lütfen bekleyin..... Dünya şehirleri yükleniyor...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>Dünyanın %n şehri yüklendi...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 dönüştürülemiyor; varsayılan değeri %2 kullanılıyor</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%1 içinde %n okunamayan satır; bir kenara ayrılamadı, bu yüzden dosya olduğu gibi bırakıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%1 içinde %n okunamayan satır, %2 içinde saklandı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem Bilgisi...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> Evrenin her yeri için namaz vakitleri ve kıble yönü. Bu yüzyılın ya da bir sonrakinin herhangi bir günü için Ay evresini de hesaplar </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> Bu yazılımı beğendiyseniz lütfen yazarına dua edin. 
Takdirinizi göstermek isterseniz yazara bir hediye memnuniyetle karşılanır.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>Şehir verileri GeoNames&apos;ten (www.geonames.org), CC BY 4.0 lisansıyla.
Qt (LGPL 3), ICU (Unicode lisansı), SQLite (kamu malı) ve flite (BSD tarzı lisans) üzerine kurulmuştur.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem Bilgisi Şu Anda Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>-90 ile 90 arası bir derece değeri</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>-180 ile 180 arası bir derece değeri</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>-12 ile 14 arası bir saat değeri ya da Asia/Karachi gibi bir saat dilimi adı</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>-500 ile 9000 arası bir metre değeri</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0 ile 255 arası bir tam sayı</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 için %2 girilebilir.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 Hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>Bölge/Eyalet</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>Ülkenizi, bölgenizi ya da eyaletinizi ve şehrinizi seçin</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Lütfen bekleyin... Dünya şehirleri yükleniyor...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>Önce bir ülke seçin</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>Önce bir ülke ve bölge seçin</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>Şehri Düzenle</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Şehir Adı</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Batı için eksi değerler </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr-ı Sani</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Kuzey Yarımküre</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Rakım (metre)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Şafak Açısı</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>Şehir kaydedilmedi; veritabanı değişmedi.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>Şehir No</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>Rakım</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>Hanefi</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>Kuzey Yarımküre</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>Şafak Açısı</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>Saat Dilimi Adı</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Konum Seçin</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>Şehir bulmak için yazın</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>Bir şehir, bölge ya da ülke veya adının bir kısmı; aksanlar ve büyük/küçük harf fark etmez. Şehir adını daraltmak için virgül ve bölgeyi, sonra bir virgül daha ve ülkeyi ekleyin: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>Bir Şehir Seçin</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>Şehri &amp;Seç</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>Geçerli konum %1 olarak ayarlansın mı?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>Geçerli Konum Değişti!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>Rahmân ve Rahîm olan Allah&apos;ın adıyla</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>Konum: %1
%2
Enlem: %3
 Boylam: %4
Hicri Tarih: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Brenlo Nuvar Bilgisi</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>Yıldız saati gizlendi: bu ekranda ana penceredeki vakitlerin yanında ona yer yok</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Lütfen bekleyin... Dünya şehirleri yükleniyor...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Veritabanından bir şehir seçin</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>Besmele</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar artık kaldırıldı!! (Oturum açılışında başlamayacak)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>nuvar yardımı</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>Ülke, Bölge, Şehir Seçin</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>Yeni (Enleminiz ve Boylamınız)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>Veritabanından Aç</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>Mevcut Konumu Düzenle</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Sistem Tepsisine Küçült</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>&amp;Yıldız Saati</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Ay Evresi</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;Sistem Tepsisi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>Sesi &amp;Durdur</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>Küçültülmüş &amp;Başlat</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>Ay Evresi</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Küçült</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>İnternet Tarayıcısı</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>Veritabanından Şehir Seç</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>Geçerli Şehri Düzenle</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>Namaz Vakitleri Raporları Oluştur</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>İki Yüzyılın Ay Evrelerini Görüntüle</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>Nuvar Hakkında</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Nuvar Vakitler Yazılımı, Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>YENİ AY</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>Akşam hilali</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>İlk dördün</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>Büyüyen şişkin ay</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>DOLUNAY</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>Küçülen şişkin ay</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Son dördün</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>Sabah hilali</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Balık</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Koç</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Boğa</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>İkizler</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Yengeç</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Başak</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Akrep</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Oğlak</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Kova</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>Yeni ay</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>İlk dördün</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>Dolunay</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>Son dördün</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>Ay Evresi Hesabı</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>Ay ayrıntılarını görmek için takvimde bir tarihe tıklayın</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 evresinden 1 gün sonra</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 evresinden 1 gün önce</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 evresinden %n gün sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 evresinden %n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>Ay&apos;ın uzaklığı %1 Dünya yarıçapı
Ay&apos;ın burcu %2
Ay&apos;ın ekliptik enlemi %3
Ay&apos;ın ekliptik boylamı %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
Ay&apos;ın yaşı %1 gün
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 Hicri Tarih %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 Hata Numarası:%2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Bölge:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Enlem:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Boylam:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>Saat Dilimi:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>Şehir No:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>Rakım (metre)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>Son Kullanılan Konumlar</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Hanefi Mezhebi</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Yeni Ekle</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Güncelle</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Yenile</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>Kayıt ekle</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>Kayıt: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>Herhangi Bir Süre</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; kurulu değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>&quot;%1&quot; yüklenemiyor (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>ses altyapısı %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>Bir yıllık namaz vakitleri oluştur</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Hanefi Mezhebi</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>Raporu yazdırmak için web sayfası, hesap tablosu için CSV ya da bir takvime aktarmak için iCalendar olarak yazın</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>Rapor oluşturulacak süre:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>Bir Yıl</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Bir Ay</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Bir Hafta</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>Herhangi Bir Süre</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>Bu yılın 1 Ocak gününden itibaren 366 gün</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>Bu takvim ayı</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>Bugünden itibaren yedi gün</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>Bir günden diğerine, en çok on yıl</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>Üzgünüz, şehriniz bulunamadı... Onu veritabanına ekleyin.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapor yazıldı: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>Rapor şuraya yazıldı:
%1
ancak onu açacak bir program bulunamadı.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>Şehrinizi seçin</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>Üzgünüz, şehriniz bulunamadı... Veritabanına eklemek ister misiniz?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krem</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Nane</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Gül</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Gök mavisi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>Sesleri Ayarla</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Arayüz Ayarları</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Saat Ayarları</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Başlangıç seçenekleri</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>Başka dosya...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Şehir Adı</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Batı için eksi değerler </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Kuzey Yarımküre</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Rakım (metre)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Şafak Açısı</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr-ı Sani</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>Ezanı Etkinleştir</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>%1 Çal</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>Ezan Seçin</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>Sabah Ezanı</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>Uyarıyı Etkinleştir</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>Ezandan kaç dakika önce uyarı</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Uyarı Metni</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>Varsayılan Şafak Açısı</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>İmsak için Şafak Açısı</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>Yatsı için Şafak Açısı</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>Yaz saatini uygula</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>Saydamlık Düzeyi</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>Başlarken selamlamayı seslendir</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>Tepsi simgesini canlandır</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>&amp;Masaüstü bildirimleri</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Masaüstü bildirimleri</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>Uyarı ve ezan bildirim olarak da gösterilir</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>Latin rakamları</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>Her dilde saat ve tarihler 0-9 rakamlarıyla</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>Akrep Rengi</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>Yelkovan Rengi</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>Saniye İbresi Rengi</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>Saat Kadranı </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>Açılışta başlasın mı?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>Küçültülmüş başlasın mı?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Yöntem</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;Yüksek enlem</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>Özel açılar: İmsak</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>ya da akşamdan sonra yatsı dakikaları</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>Her vakte eklenen dakikalar</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>Hicri tarih düzeltmesi (gün)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>-30 ile 30 arası tam dakika</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>Yerel hilal gözlemine göre -2 ile 2 arası tam gün</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>Klasik (Hesaplama sekmesinin açıları)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 için %2 girilebilir.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>Özel imsak açısı</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>Özel yatsı açısı</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>Özel yatsı dakikaları</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>%1 düzeltmesi</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>Hicri tarih düzeltmesi</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Sesler (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Çal</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>Ayarlar kaydedilmedi.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>Yöntemin kendi kuralı: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>Bu, tüm ayar değişikliklerini iptal edecek!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>Her namaz vaktinde</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>Telif Hakkı (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>Linux masaüstü</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>Kullanması ve paylaşması ücretsizdir. Vakitler Güneş&apos;in konumundan hesaplanır; onlara güvenmeden önce yerel caminizin vakitleriyle karşılaştırın.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar başlatılıyor</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Nuvar Vakitleri</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2, %3 ile %4 aralığının dışında</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>kayıtlı şehir %1 (Şehir No %2) kullanılmadı: %3</translation>
    </message>
</context>
</TS>
