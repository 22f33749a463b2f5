<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>فعال ونڈو کو واضح رکھیں اور باقی سب کو نرم کر دیں۔</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>پُرسکون</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>گہرا</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>اسٹوڈیو</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>ایک نرم پس منظر</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>زیادہ سے زیادہ وضاحت</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>آپ کے کام کے بہاؤ کے لیے جگہ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>دھندلا</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>ہائبرڈ</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>نرم</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>گاڑھا</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>تاریک</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>ہموار</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>ریت</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>شیمپین</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>ہاتھی دانت</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>لینن</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>خاکستری بھورا</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>کوکو</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>مٹی</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>کنکر</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>کائی</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>سیج</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>سیج کہر</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>جنگل</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>سمندری کہر</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>سلیٹی نیلا</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>طوفان</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>گہرا نیلا</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>گلابی جھلک</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>مدھم گلابی</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>ٹیراکوٹا</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>ہلکا سنہرا</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>قدیم سنہرا</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>راکھ</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>گریفائٹ</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>سنگِ سلیمانی</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>تبدیلیاں خودکار طور پر محفوظ ہو جاتی ہیں۔</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>ترتیبات محفوظ ہو گئیں — فوکس %@ پر مقفل رہے گا۔</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>ترتیبات محفوظ ہو گئیں۔ پیش منظر دیکھنے کے لیے کسی دوسری ایپ کی ونڈو منتخب کریں۔</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>موجودہ ایپ</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>موقوف — ترتیبات محفوظ ہو گئیں</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>فوکس کے لیے کسی عام ایپ کی ونڈو منتخب کریں</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>پس منظر کا اثر لاگو ہو رہا ہے…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>پس منظر کا اثر فعال ہے</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>ونڈوز کی ترتیب کی تصدیق نہیں ہو سکی — مطابقت موڈ استعمال کریں</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>ونڈو مینیجر نے پس منظر کی جگہ کا تعین روک دیا — مطابقت موڈ آزمائیں</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>مطابقت موڈ: براہِ راست ونڈو کٹ آؤٹ</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>مطابقت موڈ کے لیے قابلِ رسائی کی اجازت درکار ہے</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — ترتیبات</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>اپ ڈیٹ فیڈ ترتیب نہیں دی گئی۔</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>سافٹ ویئر اپ ڈیٹس</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>آپ کی اجازت ملنے پر OMBRY نئے ورژن خودکار طور پر چیک کرتا ہے۔</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>دن میں ایک بار اپ ڈیٹس چیک کریں</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>OMBRY کا نیا ورژن دستیاب ہے۔</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>ورژن %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعد میں</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>انسٹال کریں</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>اپ ڈیٹ %@ میں محفوظ نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>اپ ڈیٹ یہاں محفوظ ہو گئی: %@۔ اسے اپنے پیکیج انسٹالر سے کھولیں۔</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>اس اپ ڈیٹ پتے کی اجازت نہیں: اپ ڈیٹس صرف اپ ڈیٹ سرور سے https کے ذریعے آتی ہیں۔</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>اپ ڈیٹ سرور سے رابطہ نہیں ہو سکا۔ اپنا نیٹ ورک کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>اپ ڈیٹ سرور کے سرٹیفکیٹ کی تصدیق نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>اپ ڈیٹ سرور نے خرابی کا جواب دیا۔</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>اپ ڈیٹ فیڈ بہت بڑی ہے۔</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>اپ ڈیٹ فیڈ پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>اپ ڈیٹ پیکیج اجازت سے بڑا ہے۔</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>اپ ڈیٹ کا ڈاؤن لوڈ نامکمل رہا۔</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>اپ ڈیٹ پیکیج کے دستخط درست نہیں۔ کچھ بھی انسٹال نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>خودکار (سسٹم)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>منتخب زبان فوراً لاگو ہو جاتی ہے۔</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>ترتیبات لاگو کریں</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>مزید اختیارات</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>قابلِ رسائی فعال کریں</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>رسائی کی اجازت دیں</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>رازداری کی ترتیبات کھولیں</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>کم شور۔ زیادہ توجہ۔</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>فوکس اوورلے</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>فوکس موڈ</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>حسبِ منشا ترتیبات</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>مقفل فوکس</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>دستیاب ونڈوز کی فہرست ریفریش کریں</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>کوئی فوکس ونڈو منتخب نہیں کی گئی</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>اس سیشن (Wayland) میں ونڈوز کی جگہیں نہیں پڑھی جا سکتیں، اس لیے کسی مخصوص ونڈو کو ہمیشہ سامنے لانا یا مقفل کرنا ممکن نہیں۔ X11 سیشن میں فوکس قابلِ اعتماد رہتا ہے۔</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>ونڈو کی جگہیں دستیاب نہیں</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>مطابقت موڈ کو ونڈوز کی جگہیں درکار ہیں، جو یہ Wayland سیشن فراہم نہیں کرتا۔ اسے استعمال کرنے کے لیے X11 سیشن میں لاگ ان کریں؛ معیاری ساکن پرت ان کے بغیر کام کرتی ہے۔</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>ٹائمر · ایپس · شارٹ کٹس</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>اعلیٰ درجے کے کنٹرولز چھپائیں</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>اعلیٰ درجے کے کنٹرولز دکھائیں</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  فوکس آن/آف کریں</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>فوکس سیشن</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld منٹ</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>فوکس سیشن موقوف کریں</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>فوکس سیشن دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>فوکس سیشن ری سیٹ کریں</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ کو نظرانداز کریں</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>%@ کو شامل کریں</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>فوکس ونڈو منتخب کریں</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>کوئی ونڈو دستیاب نہیں</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>فوکس والی ونڈو صرف اسی مینو سے بدلی جا سکتی ہے</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>منتخب فوکس اثر کا پیش منظر</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>آپ کا فوکس</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>کی بورڈ شارٹ کٹس</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>OMBRY بند کریں</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>ایپ کی ظاہری شکل</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>ایپلیکیشنز</translation>
    </message>
    <message>
        <source>About</source>
        <translation>بارے میں</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>ایک پُرسکون ورک اسپیس۔</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>باریکی سے طے کریں کہ OMBRY توجہ کے لیے جگہ کیسے بناتا ہے۔</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>وضاحت کے لیے جگہ بنائیں۔</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>سسٹم کی پیروی کریں یا خود روشن / تاریک شکل منتخب کریں۔</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>ایپلیکیشنز</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>ایک سوچا سمجھا ورک فلو۔</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>ایپس کو پس منظر کے اثر سے خارج کریں۔</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>بارے میں</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>نظروں سے اوجھل رہنے کے لیے بنایا گیا۔</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>سوچا سمجھا سافٹ ویئر، خوبصورتی سے خاموش۔</translation>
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
        <translation>آپ کی ورک اسپیس</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>آپ کی ضرورت کی ہر چیز، بغیر کسی خلل کے۔</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>لاگ ان پر شروع کریں</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>لاگ ان کرتے ہی OMBRY تیار ملے۔</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>لاگ ان پر شروع کرنے سے آپ کے ڈیسک ٹاپ کے آٹو اسٹارٹ فولڈر (~/.config/autostart) میں ایک اندراج شامل ہو جاتا ہے۔</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>فوری فوکس شارٹ کٹ</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>کہیں سے بھی OMBRY آن یا آف کریں۔</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>شارٹ کٹ دستیاب نہیں</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>ساکن موڈ فعال ونڈو کے پیچھے شیشہ رکھنے کی کوشش کرتا ہے۔ ونڈو مینیجر اس ترتیب کو روک سکتا ہے۔</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>انٹرفیس کی ظاہری شکل</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>فوکس کا براہِ راست پیش منظر</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>فعال ونڈو واضح رہتی ہے</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>فوکس پری سیٹس</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>پس منظر اور حرکت</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>مطابقت موڈ (متحرک فوکس کٹ آؤٹ)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>پہلے سے طے شدہ طور پر بند۔ صرف اسی وقت فعال کریں جب ونڈو مینیجر ساکن تہ کو اس کی جگہ پر نہ رکھے۔ یہ متبادل فوکس والی ونڈو کے ساتھ ساتھ چلتا ہے اور اسے ونڈوز کی جگہیں پڑھنی ہوتی ہیں، جس کی X11 سیشن اجازت دیتا ہے لیکن Wayland سیشن نہیں۔</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>قابلِ رسائی کی اجازت دیں</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>فعال ایپ کی تمام ونڈوز واضح رکھیں</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>صرف مطابقت موڈ میں۔ جن ایپلیکیشنز کو، ان میں سے کسی ایک کے فعال ہونے پر، ایک ساتھ واضح رکھنا ہو، ان کے لیے “رکھیں” منتخب کریں۔</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>نظرانداز کی گئی ایپس فعال ہونے پر فوکس پس منظر شروع نہیں کریں گی۔</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ریفریش</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>چلتی ہوئی ایپلیکیشنز</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>رکھیں</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>نظرانداز</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>کوئی ایپ کھولیں اور اسے یہاں دیکھنے کے لیے ریفریش منتخب کریں۔</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>%@ کو واضح رکھیں</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>ڈیزائن میں ہی رازداری</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>ساکن موڈ میں OMBRY ونڈوز کا عوامی میٹا ڈیٹا پڑھتا ہے۔ مطابقت موڈ X11 ونڈو سسٹم سے ونڈوز کی جگہیں پڑھتا ہے۔ OMBRY نہ آپ کی اسکرین ریکارڈ کرتا ہے اور نہ ہی کی اسٹروکس محفوظ کرتا ہے۔</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>ورژن %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>پس منظر کا انداز</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>%@ پس منظر کا انداز</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>منتخب</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>غیر منتخب</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>دھندلاہٹ کی شدت</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>دھندلے پس منظر کی شدت</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0% · صاف ڈیسک ٹاپ</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100% · مکمل طور پر پوشیدہ</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>شیشے کی گہرائی</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>شیشے کی ٹون</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>ریتیلا رنگ</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>رنگت کا رنگ</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>حسبِ منشا رنگ</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>رنگت کی پیلیٹ</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>ریتیلے رنگ کی شدت</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>رنگ کی شدت</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>رنگین پس منظر کی شدت</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>ساکن فوکس</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>معیاری موڈ: فعال ونڈو کے پیچھے ساکن شیشہ، جب ونڈو مینیجر مختلف ایپس کی ونڈوز کو ترتیب دینے کی اجازت دے۔</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>0% پر ڈیسک ٹاپ پوری طرح نظر آتا ہے؛ 100% پر غیر شفاف کہر آپ کی فعال ونڈو کے پیچھے سب کچھ چھپا دیتی ہے۔ ان کے درمیان دھندلاہٹ اور کہر آپس میں مل جاتے ہیں۔</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>0% پر رنگ غائب ہو جاتا ہے؛ 100% پر یہ پس منظر کو پوری طرح چھپا دیتا ہے۔</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>شیشے اور رنگت کی شدت الگ الگ ہے: دونوں 0% پر ہوں تو ڈیسک ٹاپ صاف رہتا ہے، اور ان میں سے کوئی ایک بھی 100% پر ہو تو پس منظر پوری طرح چھپ جاتا ہے۔</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>%@ رنگت</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>سسٹم کی ترتیبات سے قطع نظر OMBRY کے لیے %@ استعمال کریں۔</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>خودکار طور پر سسٹم کی ظاہری شکل کی پیروی کرتا ہے · فی الحال %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>خودکار طور پر سسٹم کی زبان کی پیروی کرتا ہے · فی الحال %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>رجسٹرڈ — ہر ایپلیکیشن میں کام کرتا ہے۔</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>کوئی دوسری ایپلیکیشن پہلے سے یہ شارٹ کٹ استعمال کر رہی ہے۔ اسے وہاں یا اپنے ڈیسک ٹاپ کی کی بورڈ سیٹنگز میں آزاد کریں، پھر OMBRY دوبارہ شروع کریں۔ تب تک پینل کے اوپر والا سوئچ استعمال کریں، یا کمانڈ “ulvenor-ombry toggle” کو اپنی پسند کے شارٹ کٹ سے جوڑ دیں۔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>ہیکس کوڈ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>رنگ #RRGGBB کی صورت میں لکھیں۔</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>پینل کھولیں</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>اس ڈیسک ٹاپ پر کوئی سسٹم ٹرے نہیں ہے۔ یہ پینل دوبارہ کھولنے کے لیے %@ چلائیں۔</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>سیچوریشن اور چمک</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>رنگت</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>ایک نیا ورژن فہرست میں ہے، لیکن اس کی تصدیق نہیں ہو سکی۔ کچھ بھی انسٹال نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>%@ سے ترتیبات نہیں پڑھی جا سکتیں۔ فائل کو جوں کا توں چھوڑ دیا گیا ہے، اور جب تک اسے پڑھا نہ جا سکے تبدیلیاں محفوظ نہیں ہوں گی۔</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>ترتیبات %@ میں محفوظ نہیں ہو سکیں۔ OMBRY بند ہونے تک تبدیلیاں برقرار رہیں گی۔</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>ترتیبات کی فائل استعمال نہیں ہو سکی اور اسے %@ میں منتقل کر دیا گیا۔ ترتیبات نئے سرے سے شروع ہوئیں۔</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>X ڈسپلے سے رابطہ منقطع ہو گیا۔</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Wayland کمپوزیٹر سے رابطہ منقطع ہو گیا۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell ایکسٹینشن %@ انسٹال ہے لیکن فعال نہیں: `gnome-extensions enable %@` چلائیں (یا اسے ایکسٹینشنز ایپ میں آن کریں)۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell ایکسٹینشن %@ اس لاگ اِن کے بعد انسٹال ہوئی: ایک بار لاگ آؤٹ کر کے دوبارہ لاگ اِن کریں، پھر `gnome-extensions enable %@` چلائیں (یا اسے ایکسٹینشنز ایپ میں آن کریں)۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>GNOME Shell ایکسٹینشن %@ فعال ہے لیکن جواب نہیں دے رہی: ایک بار لاگ آؤٹ کر کے دوبارہ لاگ اِن کریں۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>GNOME Shell ایکسٹینشن %@ لوڈ نہیں ہو سکی (%@): ایک بار لاگ آؤٹ کر کے دوبارہ لاگ اِن کریں؛ اگر مسئلہ برقرار رہے تو اس کی اطلاع دیں۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>GNOME Shell ایکسٹینشن %@ GNOME Shell کے اس ورژن کو سپورٹ نہیں کرتی: اس ورژن کے لیے بنایا گیا پیکیج انسٹال کریں۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>GNOME Shell ایکسٹینشن %@ انسٹال نہیں ہے: ulvenor-ombry پیکیج دوبارہ انسٹال کریں، پھر ایک بار لاگ آؤٹ کر کے دوبارہ لاگ اِن کریں۔</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>GNOME Shell ایکسٹینشن %@ اس لاگ اِن کے بعد اپ ڈیٹ ہوئی: نیا ورژن لوڈ کرنے کے لیے ایک بار لاگ آؤٹ کر کے دوبارہ لاگ اِن کریں (تب تک مطابقت موڈ میں شیشہ دھندلا نہیں ہوتا)۔</translation>
    </message>
</context>
</TS>
