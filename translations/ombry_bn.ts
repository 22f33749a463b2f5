<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>সক্রিয় উইন্ডোটি স্পষ্ট রাখুন, বাকিটা কোমল করে দিন।</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>শান্ত</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>গভীর</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>স্টুডিও</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>একটি কোমল পটভূমি</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>সর্বোচ্চ স্পষ্টতা</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>আপনার কাজের ধারার জন্য জায়গা</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>ঘষা কাচ</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>হাইব্রিড</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>কোমল</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>ঘন</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>লক করা</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>মসৃণ</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>বালি</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>শ্যাম্পেন</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>আইভরি</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>লিনেন</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>ধূসর বাদামি</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>কোকো</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>মাটি</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>নুড়ি</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>শ্যাওলা</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>সেজ</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>সেজ কুয়াশা</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>অরণ্য</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>সাগর কুয়াশা</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>স্লেট নীল</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>ঝড়</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>গাঢ় নীল</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>লালচে আভা</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>ধূসর গোলাপি</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>টেরাকোটা</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>ফিকে সোনালি</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>পুরোনো সোনালি</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>ছাই</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>গ্রাফাইট</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>অনিক্স</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>পরিবর্তনগুলো স্বয়ংক্রিয়ভাবে সংরক্ষিত হয়।</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>সেটিংস সংরক্ষিত — ফোকাস %@-এ লক থাকবে।</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>সেটিংস সংরক্ষিত। প্রিভিউ দেখতে অন্য একটি অ্যাপের উইন্ডো নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>বর্তমান অ্যাপ</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>বিরতিতে — সেটিংস সংরক্ষিত</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>ফোকাস করতে একটি সাধারণ অ্যাপ উইন্ডো নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>পটভূমি ইফেক্ট প্রয়োগ করা হচ্ছে…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>পটভূমি ইফেক্ট চালু আছে</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>উইন্ডোর ক্রম যাচাই করা যাচ্ছে না — সামঞ্জস্য মোড ব্যবহার করুন</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>উইন্ডো ম্যানেজার পটভূমির অবস্থান নির্ধারণ আটকে দিয়েছে — সামঞ্জস্য মোড চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>সামঞ্জস্য মোড: লাইভ উইন্ডো কাটআউট</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>সামঞ্জস্য মোডের জন্য অ্যাক্সেসিবিলিটি অ্যাক্সেস প্রয়োজন</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — সেটিংস</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>আপডেট খুঁজুন…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>আপডেট ফিড কনফিগার করা হয়নি।</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>সফটওয়্যার আপডেট</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>আপনি অনুমতি দিলে OMBRY স্বয়ংক্রিয়ভাবে নতুন সংস্করণ খোঁজে।</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>দিনে একবার আপডেট খুঁজুন</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>OMBRY-এর নতুন সংস্করণ পাওয়া যাচ্ছে।</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>সংস্করণ %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ইনস্টল করুন</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>আপডেটটি %@ ফোল্ডারে সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>আপডেটটি এখানে সংরক্ষিত হয়েছে: %@। আপনার প্যাকেজ ইনস্টলার দিয়ে এটি খুলুন।</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>আপনি সর্বশেষ সংস্করণ ব্যবহার করছেন।</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>এই আপডেট ঠিকানা অনুমোদিত নয়: আপডেট শুধু আপডেট সার্ভার থেকে https-এর মাধ্যমে আসে।</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>আপডেট সার্ভারের সঙ্গে যোগাযোগ করা যায়নি। আপনার নেটওয়ার্ক সংযোগ পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>আপডেট সার্ভারের সার্টিফিকেট যাচাই করা যায়নি।</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>আপডেট সার্ভার একটি ত্রুটি জানিয়েছে।</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>আপডেট ফিড খুব বড়।</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>আপডেট ফিড পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>আপডেট প্যাকেজ অনুমোদিত আকারের চেয়ে বড়।</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>আপডেট ডাউনলোড সম্পূর্ণ হয়নি।</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>আপডেট প্যাকেজের স্বাক্ষর বৈধ নয়। কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>স্বয়ংক্রিয় (সিস্টেম)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>নির্বাচিত ভাষা সঙ্গে সঙ্গে প্রয়োগ হয়।</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>সেটিংস প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>আরও বিকল্প</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>অ্যাক্সেসিবিলিটি চালু করুন</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>গোপনীয়তা সেটিংস খুলুন</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>কম কোলাহল। বেশি মনোযোগ।</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>ফোকাস ওভারলে</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>ফোকাস মোড</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>কাস্টম সেটিংস</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>লক করা ফোকাস</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>উপলব্ধ উইন্ডোর তালিকা রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>কোনো ফোকাস উইন্ডো নির্বাচন করা হয়নি</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>এই সেশনে (Wayland) উইন্ডোর অবস্থান পড়া যায় না, তাই নির্দিষ্ট কোনো উইন্ডো সবসময় সামনে আনা বা লক করা যায় না। X11 সেশনে ফোকাস নির্ভরযোগ্যভাবে কাজ করে।</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>উইন্ডোর অবস্থান পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>সামঞ্জস্য মোডের জন্য উইন্ডোর অবস্থান দরকার, যা এই Wayland সেশন শেয়ার করে না। এটি ব্যবহার করতে একটি X11 সেশনে লগ ইন করুন; সাধারণ স্থির স্তর এগুলো ছাড়াই কাজ করে।</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>টাইমার · অ্যাপ · শর্টকাট</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>উন্নত নিয়ন্ত্রণ লুকান</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>উন্নত নিয়ন্ত্রণ দেখান</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  ফোকাস চালু/বন্ধ</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>ফোকাস সেশন</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld মিনিট</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>ফোকাস সেশনে বিরতি দিন</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>ফোকাস সেশন আবার শুরু করুন</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>ফোকাস সেশন রিসেট করুন</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>%@ অন্তর্ভুক্ত করুন</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>ফোকাস উইন্ডো বেছে নিন</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>কোনো উইন্ডো উপলব্ধ নেই</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>শুধু এই মেনু থেকেই ফোকাস করা উইন্ডো বদলানো যায়</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>নির্বাচিত ফোকাস ইফেক্টের প্রিভিউ</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>আপনার ফোকাস</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>কিবোর্ড শর্টকাট</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>OMBRY বন্ধ করুন</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>অ্যাপের চেহারা</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>আরও শান্ত একটি কর্মক্ষেত্র।</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>OMBRY কীভাবে মনোযোগের জন্য জায়গা তৈরি করে, তা সূক্ষ্মভাবে ঠিক করুন।</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>স্পষ্টতার জন্য জায়গা করে দিন।</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>সিস্টেম অনুসরণ করুন, অথবা নিজেই হালকা / গাঢ় চেহারা বেছে নিন।</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>একটি সুচিন্তিত কাজের ধারা।</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>পটভূমি ইফেক্ট থেকে অ্যাপ বাদ দিন।</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>আড়ালে থাকার জন্যই তৈরি।</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>সুচিন্তিত সফটওয়্যার, সুন্দরভাবে নিঃশব্দ।</translation>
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
        <translation>আপনার কর্মক্ষেত্র</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>আপনার যা যা দরকার, কোনো বিক্ষেপ ছাড়াই।</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>লগইনের সময় চালু করুন</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>লগ ইন করলেই OMBRY প্রস্তুত থাকবে।</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>লগইনের সময় চালু করলে আপনার ডেস্কটপের অটোস্টার্ট ফোল্ডারে (~/.config/autostart) একটি এন্ট্রি যোগ হয়।</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>দ্রুত ফোকাস শর্টকাট</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>যেকোনো জায়গা থেকে OMBRY চালু বা বন্ধ করুন।</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>শর্টকাট উপলব্ধ নয়</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>স্থির মোড সক্রিয় উইন্ডোর পেছনে কাচ রাখার চেষ্টা করে। উইন্ডো ম্যানেজার এই ক্রম আটকে দিতে পারে।</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>ইন্টারফেসের চেহারা</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>লাইভ ফোকাস প্রিভিউ</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>সক্রিয় উইন্ডো স্পষ্ট থাকে</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>ফোকাস প্রিসেট</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>পটভূমি ও গতি</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>সামঞ্জস্য মোড (চলমান ফোকাস কাটআউট)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>ডিফল্টভাবে বন্ধ থাকে। উইন্ডো ম্যানেজার স্থির স্তরটি ঠিক জায়গায় বসাতে না দিলে তবেই চালু করুন। এই বিকল্পটি ফোকাস করা উইন্ডোকে অনুসরণ করে এবং এর জন্য উইন্ডোর অবস্থান পড়তে হয়, যা X11 সেশনে সম্ভব কিন্তু Wayland সেশনে নয়।</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>অ্যাক্সেসিবিলিটির অনুমতি দিন</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>সক্রিয় অ্যাপের সব উইন্ডো স্পষ্ট রাখুন</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>শুধু সামঞ্জস্য মোডে। কোনো একটি সক্রিয় হলে যেসব অ্যাপ্লিকেশন একসঙ্গে স্পষ্ট রাখতে চান, সেগুলোর জন্য ‘রাখুন’ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>উপেক্ষিত অ্যাপ সক্রিয় হলে ফোকাস পটভূমি চালু হবে না।</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>চলমান অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>রাখুন</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>উপেক্ষা</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>কোনো অ্যাপ খুলে রিফ্রেশ নির্বাচন করুন, তাহলে সেটি এখানে দেখা যাবে।</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>%@ স্পষ্ট রাখুন</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>নকশাতেই গোপনীয়তা</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>স্থির মোডে OMBRY উইন্ডোর প্রকাশ্য মেটাডেটা পড়ে। সামঞ্জস্য মোড X11 উইন্ডো সিস্টেম থেকে উইন্ডোর অবস্থান পড়ে। OMBRY আপনার স্ক্রিন রেকর্ড করে না, কীস্ট্রোকও সংগ্রহ করে না।</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>সংস্করণ %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>পটভূমির স্টাইল</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>%@ পটভূমির স্টাইল</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>নির্বাচিত</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>নির্বাচিত নয়</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>ঘষা কাচের তীব্রতা</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>ঘষা কাচের পটভূমির তীব্রতা</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>০% · পরিষ্কার ডেস্কটপ</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>১০০% · পুরোপুরি লুকানো</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>কাচের গভীরতা</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>কাচের টোন</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>বালির রং</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>আভার রং</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>কাস্টম রং</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>আভার প্যালেট</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>বালির রঙের তীব্রতা</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>রঙের তীব্রতা</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>রঙিন পটভূমির তীব্রতা</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>স্থির ফোকাস</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>সাধারণ মোড: সক্রিয় উইন্ডোর পেছনে স্থির কাচ, যদি উইন্ডো ম্যানেজার ভিন্ন ভিন্ন অ্যাপের উইন্ডো সাজানোর অনুমতি দেয়।</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>০%-এ ডেস্কটপ পুরোপুরি দেখা যায়; ১০০%-এ অস্বচ্ছ কুয়াশা আপনার সক্রিয় উইন্ডোর পেছনের সবকিছু ঢেকে দেয়। এর মাঝামাঝি মানে ব্লার ও কুয়াশা মিশে যায়।</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>০%-এ রং মিলিয়ে যায়; ১০০%-এ এটি পটভূমি পুরোপুরি ঢেকে দেয়।</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>কাচ ও আভার তীব্রতা আলাদাভাবে ঠিক করা যায়: দুটোই ০%-এ থাকলে ডেস্কটপ পরিষ্কার থাকে, আর যেকোনো একটি ১০০%-এ থাকলে পটভূমি পুরোপুরি ঢাকা পড়ে।</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>%@ আভা</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>সিস্টেম সেটিংস যা-ই হোক, OMBRY-তে %@ ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>স্বয়ংক্রিয়ভাবে সিস্টেমের চেহারা অনুসরণ করে · বর্তমানে %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>স্বয়ংক্রিয়ভাবে সিস্টেমের ভাষা অনুসরণ করে · বর্তমানে %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>নিবন্ধিত — প্রতিটি অ্যাপ্লিকেশনে কাজ করে।</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>অন্য একটি অ্যাপ্লিকেশন ইতিমধ্যে এই শর্টকাট ব্যবহার করছে। সেখানে বা আপনার ডেস্কটপের কীবোর্ড সেটিংসে এটি মুক্ত করুন, তারপর OMBRY আবার চালু করুন। ততক্ষণ প্যানেলের উপরের সুইচটি ব্যবহার করুন, অথবা “ulvenor-ombry toggle” কমান্ডটি আপনার পছন্দের শর্টকাটে যুক্ত করুন।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>হেক্স কোড</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>রংটি #RRGGBB আকারে লিখুন।</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>প্যানেল খুলুন</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>সেটিংস…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>এই ডেস্কটপে কোনো সিস্টেম ট্রে নেই। এই প্যানেলটি আবার খুলতে %@ চালান।</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>স্যাচুরেশন ও উজ্জ্বলতা</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>রঙের আভা</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>একটি নতুন সংস্করণ তালিকায় আছে, কিন্তু এটি যাচাই করা যায়নি। কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>%@ থেকে সেটিংস পড়া যাচ্ছে না। ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে, এবং এটি পড়া না যাওয়া পর্যন্ত পরিবর্তনগুলো সংরক্ষণ করা হবে না।</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>%@-এ সেটিংস সংরক্ষণ করা যায়নি। OMBRY বন্ধ না হওয়া পর্যন্ত পরিবর্তনগুলো রাখা থাকবে।</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>সেটিংস ফাইলটি ব্যবহার করা যায়নি এবং এটি %@-এ সরানো হয়েছে। সেটিংস নতুন করে শুরু হয়েছে।</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>X ডিসপ্লের সঙ্গে সংযোগ বিচ্ছিন্ন হয়েছে।</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Wayland কম্পোজিটরের সঙ্গে সংযোগ বিচ্ছিন্ন হয়েছে।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell এক্সটেনশন %@ ইনস্টল করা আছে, কিন্তু চালু নেই: `gnome-extensions enable %@` চালান (অথবা এক্সটেনশন অ্যাপে এটি চালু করুন)।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell এক্সটেনশন %@ এই লগ ইনের পরে ইনস্টল করা হয়েছে: একবার লগ আউট করে আবার লগ ইন করুন, তারপর `gnome-extensions enable %@` চালান (অথবা এক্সটেনশন অ্যাপে এটি চালু করুন)।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>GNOME Shell এক্সটেনশন %@ চালু আছে, কিন্তু সাড়া দিচ্ছে না: একবার লগ আউট করে আবার লগ ইন করুন।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>GNOME Shell এক্সটেনশন %@ লোড হতে পারেনি (%@): একবার লগ আউট করে আবার লগ ইন করুন; সমস্যা থেকে গেলে তা জানান।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>GNOME Shell এক্সটেনশন %@ GNOME Shell-এর এই সংস্করণ সমর্থন করে না: এই সংস্করণের জন্য তৈরি প্যাকেজটি ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>GNOME Shell এক্সটেনশন %@ ইনস্টল করা নেই: ulvenor-ombry প্যাকেজটি আবার ইনস্টল করুন, তারপর একবার লগ আউট করে আবার লগ ইন করুন।</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>GNOME Shell এক্সটেনশন %@ এই লগ ইনের পরে হালনাগাদ করা হয়েছে: নতুন সংস্করণটি লোড করতে একবার লগ আউট করে আবার লগ ইন করুন (ততক্ষণ সামঞ্জস্য মোডে কাচ ঝাপসা হয় না)।</translation>
    </message>
</context>
</TS>
