<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>सक्रिय विंडो को साफ़ रखें और बाकी सब को नरम करें।</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>शांत</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>स्टूडियो</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>एक नरम पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>अधिकतम स्पष्टता</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>आपके काम के लिए जगह</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>फ़्रॉस्टेड</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>हाइब्रिड</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>नरम</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>घना</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>लॉक्ड</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>स्मूथ</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>रेत</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>शैम्पेन</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>हाथीदांत</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>लिनन</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>भूरा-धूसर</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>कोको</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>मिट्टी</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>कंकड़</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>काई</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>सेज</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>सेज धुंध</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>जंगल</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>समुद्री धुंध</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>स्लेट नीला</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>तूफ़ान</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>गहरा नीला</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>ब्लश</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>धूसर गुलाब</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>टेराकोटा</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>हल्का सुनहरा</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>पुराना सुनहरा</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>राख</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>ग्रेफ़ाइट</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>ओनिक्स</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>बदलाव अपने आप सहेजे जाते हैं।</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>सेटिंग्स सहेजी गईं — फ़ोकस %@ पर लॉक रहेगा।</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>सेटिंग्स सहेजी गईं। पूर्वावलोकन के लिए किसी दूसरे ऐप की विंडो चुनें।</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>मौजूदा ऐप</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>रुका हुआ — सेटिंग्स सहेजी गईं</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>फ़ोकस के लिए कोई सामान्य ऐप विंडो चुनें</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>पृष्ठभूमि प्रभाव लागू हो रहा है…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>पृष्ठभूमि प्रभाव सक्रिय है</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>विंडो का क्रम सत्यापित नहीं हो सका — संगतता मोड का उपयोग करें</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>विंडो मैनेजर ने पृष्ठभूमि की स्थिति तय करने से रोक दिया — संगतता मोड आज़माएँ</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>संगतता मोड: विंडो का लाइव कटआउट</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>संगतता मोड को सुलभता (Accessibility) एक्सेस चाहिए</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — सेटिंग्स</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट की जाँच करें…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>अपडेट फ़ीड कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>आपकी अनुमति मिलने के बाद OMBRY नए संस्करणों की जाँच अपने आप करता है।</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>दिन में एक बार अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>OMBRY का नया संस्करण उपलब्ध है।</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>संस्करण %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>अपडेट %@ में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>अपडेट यहाँ सहेजा गया: %@। इसे अपने पैकेज इंस्टॉलर से खोलें।</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>आपके पास नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>यह अपडेट पता अनुमत नहीं है: अपडेट केवल अपडेट सर्वर से https के ज़रिए आते हैं।</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>अपडेट सर्वर से संपर्क नहीं हो सका। अपना नेटवर्क कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>अपडेट सर्वर के प्रमाणपत्र का सत्यापन नहीं हो सका।</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>अपडेट सर्वर ने त्रुटि लौटाई।</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>अपडेट फ़ीड बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>अपडेट फ़ीड पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>अपडेट पैकेज अनुमत आकार से बड़ा है।</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>अपडेट का डाउनलोड अधूरा रहा।</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>अपडेट पैकेज का हस्ताक्षर मान्य नहीं है। कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>स्वचालित (सिस्टम)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>चुनी गई भाषा तुरंत लागू हो जाती है।</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>सेटिंग्स लागू करें</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>सुलभता चालू करें</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>एक्सेस की अनुमति दें</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>गोपनीयता सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>कम शोर। ज़्यादा फ़ोकस।</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>फ़ोकस ओवरले</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>फ़ोकस मोड</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>कस्टम सेटिंग्स</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>लॉक किया गया फ़ोकस</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>उपलब्ध विंडो रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>कोई फ़ोकस विंडो नहीं चुनी गई</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>इस सत्र (Wayland) में विंडो की स्थिति पढ़ी नहीं जा सकती, इसलिए किसी ख़ास विंडो को हमेशा आगे लाया या लॉक नहीं किया जा सकता। X11 सत्र में फ़ोकस भरोसेमंद रहता है।</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>विंडो की स्थिति उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>संगतता मोड को विंडो की स्थिति चाहिए, जो यह Wayland सत्र साझा नहीं करता। इसका उपयोग करने के लिए X11 सत्र में लॉग इन करें; मानक स्थिर परत इनके बिना काम करती है।</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>टाइमर · ऐप्स · शॉर्टकट</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>उन्नत नियंत्रण छिपाएँ</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>उन्नत नियंत्रण दिखाएँ</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  फ़ोकस चालू/बंद करें</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>फ़ोकस सत्र</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld मिनट</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>फ़ोकस सत्र रोकें</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>फ़ोकस सत्र फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>फ़ोकस सत्र रीसेट करें</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ को अनदेखा करें</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>%@ को शामिल करें</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>फ़ोकस विंडो चुनें</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>कोई विंडो उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>केवल यही मेनू फ़ोकस की गई विंडो बदल सकता है</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>चुने गए फ़ोकस प्रभाव का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>आपका फ़ोकस</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>OMBRY बंद करें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>ऐप का रूप</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>एक शांत कार्यक्षेत्र।</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>तय करें कि OMBRY फ़ोकस के लिए जगह कैसे बनाए।</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>स्पष्टता के लिए जगह बनाएँ।</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>सिस्टम का अनुसरण करें या अपना लाइट / डार्क रूप चुनें।</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>एक सोचा-समझा वर्कफ़्लो।</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>ऐप्स को पृष्ठभूमि प्रभाव से बाहर रखें।</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>नज़र से ओझल रहने के लिए बनाया गया।</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>सोच-समझकर बना सॉफ़्टवेयर, ख़ूबसूरती से शांत।</translation>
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
        <translation>आपका कार्यक्षेत्र</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>आपकी ज़रूरत की हर चीज़, बिना किसी भटकाव के।</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>लॉग इन पर शुरू करें</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>लॉग इन करते ही OMBRY तैयार रहे।</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>लॉग इन पर शुरू करने से डेस्कटॉप के ऑटोस्टार्ट फ़ोल्डर (~/.config/autostart) में एक प्रविष्टि जुड़ जाती है।</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>त्वरित फ़ोकस शॉर्टकट</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>कहीं से भी OMBRY को चालू या बंद करें।</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>शॉर्टकट उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>स्थिर मोड सक्रिय विंडो के पीछे काँच रखने की कोशिश करता है। विंडो मैनेजर इस क्रम को रोक सकता है।</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>इंटरफ़ेस का रूप</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>लाइव फ़ोकस पूर्वावलोकन</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>सक्रिय विंडो साफ़ रहती है</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>फ़ोकस प्रीसेट</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>पृष्ठभूमि और गति</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>संगतता मोड (चलता हुआ फ़ोकस कटआउट)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>डिफ़ॉल्ट रूप से बंद। इसे तभी चालू करें जब विंडो मैनेजर स्थिर परत को सही जगह न रखे। यह विकल्प फ़ोकस की गई विंडो का पीछा करता है और इसे विंडो की स्थिति पढ़नी होती है, जो X11 सत्र में संभव है पर Wayland सत्र में नहीं।</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>सुलभता की अनुमति दें</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>सक्रिय ऐप की सभी विंडो साफ़ रखें</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>केवल संगतता मोड। उन ऐप्लिकेशन के लिए “रखें” चुनें जिन्हें किसी एक के सक्रिय होने पर साथ-साथ साफ़ रखना है।</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>अनदेखे ऐप्स सक्रिय होने पर फ़ोकस पृष्ठभूमि शुरू नहीं करते।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>चल रहे ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>कोई ऐप खोलें और उसे यहाँ देखने के लिए रीफ़्रेश करें चुनें।</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>%@ को साफ़ रखें</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>निजता सबसे पहले</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>स्थिर मोड में OMBRY विंडो का सार्वजनिक मेटाडेटा पढ़ता है। संगतता मोड X11 विंडो सिस्टम से विंडो की स्थिति पढ़ता है। OMBRY आपकी स्क्रीन रिकॉर्ड नहीं करता और न ही कीस्ट्रोक कैप्चर करता है।</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>संस्करण %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>पृष्ठभूमि शैली</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>%@ पृष्ठभूमि शैली</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>चयनित</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>चयनित नहीं</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>फ़्रॉस्ट की तीव्रता</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>फ़्रॉस्टेड पृष्ठभूमि की तीव्रता</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0% · साफ़ डेस्कटॉप</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100% · पूरी तरह छिपा</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>काँच की गहराई</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>काँच का टोन</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>रेत का रंग</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>टिंट रंग</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>कस्टम रंग</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>टिंट पैलेट</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>रेत के रंग की तीव्रता</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>रंग की तीव्रता</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>रंगीन पृष्ठभूमि की तीव्रता</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>स्थिर फ़ोकस</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>मानक मोड: सक्रिय विंडो के पीछे स्थिर काँच, जब विंडो मैनेजर अलग-अलग ऐप्स की विंडो का क्रम तय करने देता है।</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>0% पर डेस्कटॉप पूरी तरह दिखता है; 100% पर अपारदर्शी धुंध आपकी सक्रिय विंडो के पीछे सब कुछ छिपा देती है। इनके बीच धुंधलापन और धुंध आपस में मिल जाते हैं।</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>0% पर रंग गायब हो जाता है; 100% पर यह पृष्ठभूमि को पूरी तरह छिपा देता है।</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>काँच और टिंट की तीव्रताएँ अलग-अलग हैं: दोनों 0% पर हों तो डेस्कटॉप साफ़ रहता है, और कोई एक भी 100% पर हो तो पृष्ठभूमि पूरी तरह छिप जाती है।</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>%@ टिंट</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>सिस्टम सेटिंग्स चाहे जो हों, OMBRY के लिए %@ रूप इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>सिस्टम के रूप का अपने आप अनुसरण करता है · अभी %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>सिस्टम की भाषा का अपने आप अनुसरण करता है · अभी %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>पंजीकृत — हर ऐप्लिकेशन में काम करता है।</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>कोई दूसरा ऐप्लिकेशन पहले से यह शॉर्टकट उपयोग कर रहा है। उसे वहाँ या अपने डेस्कटॉप की कीबोर्ड सेटिंग्स में मुक्त करें, फिर OMBRY को दोबारा शुरू करें। तब तक पैनल के ऊपर वाले स्विच का उपयोग करें, या कमांड “ulvenor-ombry toggle” को अपनी पसंद के शॉर्टकट से जोड़ें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>हेक्स कोड</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>रंग #RRGGBB के रूप में लिखें।</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>पैनल खोलें</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>इस डेस्कटॉप पर कोई सिस्टम ट्रे नहीं है। यह पैनल फिर से खोलने के लिए %@ चलाएँ।</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>संतृप्ति और चमक</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>रंगत</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>एक नया संस्करण सूची में है, लेकिन उसे सत्यापित नहीं किया जा सका। कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>%@ से सेटिंग्स पढ़ी नहीं जा सकतीं। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया है, और जब तक उसे पढ़ा नहीं जा सकता, बदलाव सहेजे नहीं जाएँगे।</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>सेटिंग्स %@ में सहेजी नहीं जा सकीं। OMBRY बंद होने तक बदलाव रखे जाएँगे।</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>सेटिंग्स फ़ाइल का उपयोग नहीं हो सका और उसे %@ में ले जाया गया। सेटिंग्स नए सिरे से शुरू हुईं।</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>X डिस्प्ले से कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Wayland कंपोज़िटर से कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell एक्सटेंशन %@ इंस्टॉल है, पर चालू नहीं है: `gnome-extensions enable %@` चलाएँ (या इसे एक्सटेंशन ऐप में चालू करें)।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell एक्सटेंशन %@ इस लॉग इन के बाद इंस्टॉल हुआ था: एक बार लॉग आउट करके फिर से लॉग इन करें, फिर `gnome-extensions enable %@` चलाएँ (या इसे एक्सटेंशन ऐप में चालू करें)।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>GNOME Shell एक्सटेंशन %@ चालू है, पर जवाब नहीं दे रहा: एक बार लॉग आउट करके फिर से लॉग इन करें।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>GNOME Shell एक्सटेंशन %@ लोड नहीं हो सका (%@): एक बार लॉग आउट करके फिर से लॉग इन करें; समस्या बनी रहे तो इसकी रिपोर्ट करें।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>GNOME Shell एक्सटेंशन %@ GNOME Shell के इस संस्करण का समर्थन नहीं करता: इस संस्करण के लिए बना पैकेज इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>GNOME Shell एक्सटेंशन %@ इंस्टॉल नहीं है: ulvenor-ombry पैकेज फिर से इंस्टॉल करें, फिर एक बार लॉग आउट करके फिर से लॉग इन करें।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>GNOME Shell एक्सटेंशन %@ इस लॉग इन के बाद अपडेट हुआ था: नया संस्करण लोड करने के लिए एक बार लॉग आउट करके फिर से लॉग इन करें (तब तक संगतता मोड में काँच धुंधला नहीं होता)।</translation>
    </message>
</context>
</TS>
