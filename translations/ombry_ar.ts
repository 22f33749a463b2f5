<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>أبقِ النافذة النشطة واضحة وخفِّف ما سواها.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>هادئ</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>عميق</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>استوديو</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>خلفية ناعمة</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>أقصى وضوح</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>مساحة لسير عملك</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>مُصنفَر</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>مختلط</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>ناعم</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>كثيف</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مُقفَل</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>سلس</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>رملي</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>شمبانيا</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>عاجي</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>كتّاني</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>رمادي بنّي</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>كاكاو</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>طيني</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>حصوي</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>طحلبي</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>مريمية</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>ضباب المريمية</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>غابة</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>ضباب المحيط</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>أزرق أردوازي</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>عاصفة</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>وردي خجول</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>وردي مغبرّ</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>تيراكوتا</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>ذهبي باهت</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>ذهبي عتيق</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>رماد</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>جرافيت</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>جزع أسود</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>تُحفظ التغييرات تلقائيًا.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>تم حفظ الإعدادات — يبقى التركيز مقفلًا على %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>تم حفظ الإعدادات. اختر نافذة تطبيق آخر للمعاينة.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>التطبيق الحالي</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>متوقف مؤقتًا — تم حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>اختر نافذة تطبيق عادية للتركيز عليها</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>جارٍ تطبيق تأثير الخلفية…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>تأثير الخلفية نشط</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>تعذّر التحقق من ترتيب النوافذ — استخدم وضع التوافق</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>منع مدير النوافذ وضع الخلفية في مكانها — جرّب وضع التوافق</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>وضع التوافق: قصّ مباشر للنافذة</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>يحتاج وضع التوافق إلى إذن تسهيلات الاستخدام</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — الإعدادات</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>مصدر التحديثات غير مُعَدّ.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>تحديثات البرنامج</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>يبحث OMBRY عن الإصدارات الجديدة تلقائيًا بعد أن تسمح بذلك.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>البحث عن تحديثات مرة يوميًا</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>يتوفر إصدار جديد من OMBRY.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>تعذّر حفظ التحديث في %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>حُفظ التحديث في %@. افتحه باستخدام مثبّت الحزم.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>لديك أحدث إصدار.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>عنوان التحديث غير مسموح به: لا تأتي التحديثات إلا عبر https من خادم التحديثات.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات. تحقّق من اتصالك بالشبكة.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>تعذّر التحقق من شهادة خادم التحديثات.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>ردّ خادم التحديثات بخطأ.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>مصدر التحديثات كبير جدًا.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>تعذّرت قراءة مصدر التحديثات.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>حزمة التحديث أكبر من الحجم المسموح به.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>لم يكتمل تنزيل التحديث.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>توقيع حزمة التحديث غير صالح. لم يُثبَّت أي شيء.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>تلقائي (النظام)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>تُطبَّق اللغة المختارة فورًا.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>تطبيق الإعدادات</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>خيارات إضافية</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>تفعيل تسهيلات الاستخدام</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>السماح بالوصول</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>فتح إعدادات الخصوصية</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>ضجيج أقل. تركيز أكثر.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>طبقة التركيز</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>وضع التركيز</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>إعدادات مخصصة</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>التركيز المقفل</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>تحديث النوافذ المتاحة</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>لم تُحدَّد نافذة للتركيز</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>لا يمكن قراءة مواضع النوافذ في هذه الجلسة (Wayland)، لذا لا يمكن دائمًا إبراز نافذة معيّنة أو قفلها. جلسة X11 تجعل التركيز موثوقًا.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>مواضع النوافذ غير متاحة</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>يحتاج وضع التوافق إلى مواضع النوافذ، ولا تشاركها جلسة Wayland هذه. سجّل الدخول إلى جلسة X11 لاستخدامه؛ تعمل الطبقة الثابتة القياسية من دونها.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>المؤقّت · التطبيقات · الاختصارات</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>إخفاء عناصر التحكم المتقدمة</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>إظهار عناصر التحكم المتقدمة</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  تشغيل التركيز أو إيقافه</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>جلسة تركيز</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld دقيقة</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>إيقاف جلسة التركيز مؤقتًا</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>استئناف جلسة التركيز</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>إعادة ضبط جلسة التركيز</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>تجاهل %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>تضمين %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>اختيار نافذة التركيز</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>لا توجد نوافذ متاحة</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>هذه القائمة وحدها يمكنها تبديل النافذة المركَّز عليها</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>معاينة لمعالجة التركيز المختارة</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>تركيزك</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>إنهاء OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>مظهر التطبيق</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>مساحة عمل أهدأ.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>اضبط كيف يُفسح OMBRY المجال للتركيز.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>أفسِح المجال للوضوح.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>اتبع النظام أو اختر مظهرك الخاص: فاتح / داكن.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>سير عمل مدروس.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>استثنِ تطبيقات من تأثير الخلفية.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>صُمِّم ليتوارى عن الأنظار.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>برنامج مدروس، هادئ بجمال.</translation>
    </message>
    <message>
        <source>OMBRY</source>
        <translation>OMBRY</translation>
    </message>
    <message>
        <source>ULVENOR SOFTWARE</source>
        <translation>ULVENOR SOFTWARE</translation>
    </message>
    <message>
        <source>Your workspace</source>
        <translation>مساحة عملك</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>كل ما تحتاجه، دون مشتتات.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>اجعل OMBRY جاهزًا فور تسجيل دخولك.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>يضيف التشغيل عند تسجيل الدخول مدخلًا إلى مجلد التشغيل التلقائي لسطح المكتب (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>اختصار التركيز السريع</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>شغّل OMBRY أو أوقفه من أي مكان.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>الاختصار غير متاح</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>يحاول الوضع الثابت وضع الزجاج خلف النافذة النشطة. قد يمنع مدير النوافذ هذا الترتيب.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>مظهر الواجهة</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>معاينة مباشرة للتركيز</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>النافذة النشطة تبقى واضحة</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>إعدادات التركيز المسبقة</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>الخلفية والحركة</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>وضع التوافق (قصّ تركيز متحرك)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>مُعطَّل افتراضيًا. فعّله فقط عندما لا يضع مدير النوافذ الطبقة الثابتة في مكانها. يتبع هذا البديل النافذة المركَّز عليها ويحتاج إلى قراءة مواضع النوافذ، وهو ما تتيحه جلسة X11 ولا تتيحه جلسة Wayland.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>السماح بتسهيلات الاستخدام</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>إبقاء كل نوافذ التطبيق النشط واضحة</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>في وضع التوافق فقط. اختر «إبقاء» للتطبيقات التي تريد إبقاءها واضحة معًا عندما يكون أحدها نشطًا.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>لا تُفعِّل التطبيقات المتجاهَلة خلفية التركيز عندما تكون نشطة.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>التطبيقات قيد التشغيل</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>افتح تطبيقًا واختر «تحديث» لتراه هنا.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>إبقاء %@ واضحًا</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>الخصوصية في صميم التصميم</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>يقرأ OMBRY بيانات النوافذ الوصفية العامة في الوضع الثابت. يقرأ وضع التوافق مواضع النوافذ من نظام النوافذ X11. لا يسجّل OMBRY شاشتك ولا يلتقط ضغطات المفاتيح.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>الإصدار %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>نمط الخلفية</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>نمط الخلفية %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدَّد</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>غير محدَّد</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>شدة الصنفرة</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>شدة الخلفية المصنفرة</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>٠٪ · سطح مكتب واضح</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>١٠٠٪ · مخفي تمامًا</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>عمق الزجاج</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>درجة الزجاج</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>اللون الرملي</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>لون الصبغة</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>لون مخصص</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>لوحة الصبغات</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>شدة اللون الرملي</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>شدة اللون</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>شدة الخلفية الملوّنة</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>تركيز ثابت</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>الوضع القياسي: زجاج ثابت خلف النافذة النشطة، عندما يسمح مدير النوافذ بالترتيب بين التطبيقات.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>عند ٠٪ يكون سطح المكتب مرئيًا بالكامل؛ وعند ١٠٠٪ يخفي الضباب المعتم كل ما خلف نافذتك النشطة. وبين هاتين القيمتين يمتزج التمويه بالضباب.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>عند ٠٪ يختفي اللون؛ وعند ١٠٠٪ يخفي الخلفية تمامًا.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>للزجاج والصبغة شدّتان مستقلتان: كلاهما عند ٠٪ يترك سطح المكتب واضحًا، وأيٌّ منهما عند ١٠٠٪ يخفي الخلفية تمامًا.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>صبغة %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld٪</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>يستخدم OMBRY المظهر %@ بصرف النظر عن إعدادات النظام.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>يتبع مظهر النظام تلقائيًا · حاليًا %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>يتبع لغة النظام تلقائيًا · حاليًا %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>مسجَّل — يعمل في كل التطبيقات.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>يستخدم تطبيق آخر هذا الاختصار بالفعل. حرّره هناك أو في إعدادات لوحة المفاتيح لسطح المكتب، ثم أعد تشغيل OMBRY. وحتى ذلك الحين، استخدم المفتاح أعلى اللوحة، أو اربط الأمر “ulvenor-ombry toggle” باختصار من اختيارك.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>الرمز الست عشري</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>أدخل اللون بالصيغة #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>فتح اللوحة</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>لا توجد علبة نظام على سطح المكتب هذا. افتح هذه اللوحة مجددًا باستخدام %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>التشبع والسطوع</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>درجة اللون</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>يوجد إصدار أحدث في القائمة، لكن تعذّر التحقق منه. لم يُثبَّت أي شيء.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>تعذّرت قراءة الإعدادات من %@. تُرك الملف كما هو، ولن تُحفظ التغييرات حتى تمكن قراءته.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>تعذّر حفظ الإعدادات في %@. ستبقى التغييرات محفوظة حتى إنهاء OMBRY.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>تعذّر استخدام ملف الإعدادات فنُقل إلى %@. بدأت الإعدادات من جديد.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>انقطع الاتصال بخادم العرض X.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>انقطع الاتصال بمُركِّب Wayland.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>إضافة GNOME Shell %@ مثبّتة لكنها غير مفعّلة: شغّل `gnome-extensions enable %@` (أو فعّلها في تطبيق «الإضافات»).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>ثُبّتت إضافة GNOME Shell %@ بعد تسجيل الدخول الحالي: سجّل الخروج ثم سجّل الدخول مرة أخرى مرة واحدة، ثم شغّل `gnome-extensions enable %@` (أو فعّلها في تطبيق «الإضافات»).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>إضافة GNOME Shell %@ مفعّلة لكنها لا تستجيب: سجّل الخروج ثم سجّل الدخول مرة أخرى مرة واحدة.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>تعذّر تحميل إضافة GNOME Shell %@ (%@): سجّل الخروج ثم سجّل الدخول مرة أخرى مرة واحدة؛ وإن استمرت المشكلة فأبلغ عنها.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>إضافة GNOME Shell %@ لا تدعم هذا الإصدار من GNOME Shell: ثبّت الحزمة المبنية له.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>إضافة GNOME Shell %@ غير مثبّتة: أعد تثبيت حزمة ulvenor-ombry، ثم سجّل الخروج ثم سجّل الدخول مرة أخرى مرة واحدة.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>حُدّثت إضافة GNOME Shell %@ بعد تسجيل الدخول الحالي: سجّل الخروج ثم سجّل الدخول مرة أخرى مرة واحدة لتحميل الإصدار الجديد (حتى ذلك الحين لا يُموَّه الزجاج في وضع التوافق).</translation>
    </message>
</context>
</TS>
