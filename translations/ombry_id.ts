<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>Biarkan jendela aktif tetap jelas dan lembutkan sisanya.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Tenang</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Dalam</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>Latar belakang yang lembut</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>Kejernihan maksimal</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>Ruang untuk alur kerja Anda</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hibrida</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Lembut</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Pekat</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Terkunci</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Halus</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Pasir</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>Sampanye</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Gading</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Linen</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>Kakao</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Tanah Liat</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>Kerikil</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Lumut</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sage</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>Kabut Sage</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Hutan</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>Kabut Samudra</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Biru Batu Tulis</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Badai</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Biru Tua</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Merah Merona</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Mawar Kusam</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terakota</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>Emas Pucat</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>Emas Antik</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Abu</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>Oniks</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>Perubahan disimpan secara otomatis.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>Pengaturan disimpan — fokus tetap terkunci pada %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>Pengaturan disimpan. Pilih jendela aplikasi lain untuk melihat pratinjau.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aplikasi saat ini</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>Dijeda — pengaturan disimpan</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>Pilih jendela aplikasi biasa untuk difokuskan</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>Menerapkan efek latar belakang…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>Efek latar belakang aktif</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>Urutan jendela tidak dapat diverifikasi — gunakan mode Kompatibilitas</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>Pengelola jendela memblokir penempatan latar belakang — coba mode Kompatibilitas</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>Mode Kompatibilitas: potongan jendela langsung</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>Mode Kompatibilitas memerlukan akses Aksesibilitas</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — Pengaturan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>Sumber pembaruan belum dikonfigurasi.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>OMBRY memeriksa versi baru secara otomatis setelah Anda mengizinkannya.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>Periksa pembaruan sekali sehari</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>Versi baru OMBRY tersedia.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instal</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>Pembaruan tidak dapat disimpan ke %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>Pembaruan telah disimpan ke %@. Buka dengan penginstal paket Anda.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>Anda sudah menggunakan versi terbaru.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>Alamat pembaruan tidak diizinkan: pembaruan hanya datang melalui https dari server pembaruan.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>Server pembaruan tidak dapat dihubungi. Periksa koneksi jaringan Anda.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>Sertifikat server pembaruan tidak dapat diverifikasi.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Server pembaruan merespons dengan kesalahan.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Sumber pembaruan terlalu besar.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Sumber pembaruan tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>Paket pembaruan melebihi ukuran yang diizinkan.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>Unduhan pembaruan tidak lengkap.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>Tanda tangan paket pembaruan tidak valid. Tidak ada yang diinstal.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Otomatis (sistem)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>Bahasa yang dipilih langsung diterapkan.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>Terapkan Pengaturan</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Opsi lainnya</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Aktifkan Aksesibilitas</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Izinkan Akses</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Buka Pengaturan Privasi</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>Lebih sedikit gangguan. Lebih banyak fokus.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>Lapisan fokus</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>MODE FOKUS</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Pengaturan khusus</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>Fokus terkunci</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>Segarkan daftar jendela yang tersedia</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>Belum ada jendela fokus yang dipilih</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>Posisi jendela tidak dapat dibaca dalam sesi ini (Wayland), sehingga jendela tertentu tidak selalu dapat dimunculkan ke depan atau dikunci. Sesi X11 membuat fokus lebih andal.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Posisi jendela tidak tersedia</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>Mode kompatibilitas memerlukan posisi jendela, yang tidak dibagikan oleh sesi Wayland ini. Masuk ke sesi X11 untuk menggunakannya; lapisan tetap standar berfungsi tanpanya.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>Pengatur waktu · Aplikasi · Pintasan</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>Sembunyikan kontrol lanjutan</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>Tampilkan kontrol lanjutan</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Aktifkan/nonaktifkan fokus</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesi fokus</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld mnt</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>Jeda sesi fokus</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>Lanjutkan sesi fokus</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>Atur ulang sesi fokus</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Abaikan %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>Sertakan %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>Pilih Jendela Fokus</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>Tidak ada jendela yang tersedia</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>Hanya menu ini yang dapat mengganti jendela yang difokuskan</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>Pratinjau efek fokus yang dipilih</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>FOKUS ANDA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pintasan papan ketik</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>Keluar dari OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>Tampilan aplikasi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>UMUM</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>Ruang kerja yang lebih tenang.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>Sesuaikan dengan cermat cara OMBRY memberi ruang untuk fokus.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>TAMPILAN</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>Beri ruang untuk kejernihan.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Ikuti sistem atau pilih sendiri tampilan Terang / Gelap.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>APLIKASI</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>Alur kerja yang dipikirkan dengan matang.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>Kecualikan aplikasi dari efek latar belakang.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>TENTANG</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>Dirancang untuk tak terlihat.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>Perangkat lunak yang dirancang dengan cermat, tenang dan elegan.</translation>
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
        <translation>Ruang kerja Anda</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>Semua yang Anda perlukan, tanpa gangguan.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Buka saat masuk</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>Siapkan OMBRY begitu Anda masuk.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Buka saat masuk menambahkan entri ke folder mulai otomatis desktop Anda (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>Pintasan fokus cepat</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>Aktifkan atau nonaktifkan OMBRY dari mana saja.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>Pintasan tidak tersedia</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>Mode tetap mencoba menempatkan kaca di belakang jendela aktif. Pengelola jendela dapat mencegah urutan ini.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>Tampilan antarmuka</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>Pratinjau fokus langsung</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>JENDELA AKTIF TETAP TAJAM</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>Preset fokus</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>Latar belakang &amp; gerakan</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>Mode Kompatibilitas (potongan fokus bergerak)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Nonaktif secara default. Aktifkan hanya jika pengelola jendela tidak menempatkan lapisan tetap. Alternatif ini mengikuti jendela yang difokuskan dan perlu membaca posisi jendela, yang diizinkan oleh sesi X11 tetapi tidak oleh sesi Wayland.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Izinkan Aksesibilitas</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>Biarkan semua jendela aplikasi aktif tetap jelas</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>Hanya untuk mode Kompatibilitas. Pilih PERTAHANKAN untuk aplikasi yang ingin tetap jelas bersama-sama saat salah satunya aktif.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>Aplikasi yang diabaikan tidak akan memicu latar fokus saat aktif.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplikasi yang berjalan</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>PERTAHANKAN</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>ABAIKAN</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>Buka aplikasi, lalu pilih Segarkan untuk melihatnya di sini.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>Biarkan %@ tetap jelas</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privasi sejak perancangan</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>Dalam mode tetap, OMBRY membaca metadata jendela yang bersifat publik. Mode Kompatibilitas membaca posisi jendela dari sistem jendela X11. OMBRY tidak merekam layar Anda dan tidak merekam ketikan Anda.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Versi %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>Gaya latar belakang</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>Gaya latar belakang %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Tidak dipilih</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>Kekuatan buram</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>Kekuatan latar belakang buram</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0% · Desktop terlihat jelas</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100% · Tersembunyi sepenuhnya</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>Kedalaman kaca</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>Nada kaca</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>Warna pasir</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>Warna rona</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Warna khusus</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>Palet rona</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>Kekuatan warna pasir</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>Kekuatan warna</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>Kekuatan latar belakang warna</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>Fokus tetap</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Mode standar: kaca tetap di belakang jendela aktif, jika pengelola jendela mengizinkan pengurutan lintas aplikasi.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>Pada 0%, desktop terlihat sepenuhnya; pada 100%, kabut pekat menyembunyikan semua yang ada di belakang jendela aktif Anda. Di antara kedua nilai itu, efek buram dan kabut dipadukan.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>Pada 0%, warna menghilang; pada 100%, warna menutupi latar belakang sepenuhnya.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>Kaca dan rona memiliki kekuatan masing-masing: jika keduanya 0%, desktop tetap jelas, dan jika salah satunya 100%, latar belakang tersembunyi sepenuhnya.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>Rona %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>Gunakan %@ untuk OMBRY, apa pun pengaturan sistemnya.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Mengikuti tampilan sistem secara otomatis · Saat ini %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Mengikuti bahasa sistem secara otomatis · Saat ini %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>Terdaftar — berfungsi di semua aplikasi.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>Aplikasi lain sudah memakai pintasan ini. Bebaskan di sana atau di pengaturan keyboard desktop Anda, lalu mulai ulang OMBRY. Sementara itu, gunakan sakelar di bagian atas panel, atau kaitkan perintah “ulvenor-ombry toggle” ke pintasan pilihan Anda.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>Kode heks</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>Masukkan warna sebagai #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>Buka panel</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>Desktop ini tidak memiliki baki sistem. Buka panel ini lagi dengan %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturasi dan kecerahan</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Rona</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>Versi yang lebih baru tercantum, tetapi tidak dapat diverifikasi. Tidak ada yang dipasang.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>Pengaturan tidak dapat dibaca dari %@. Berkas dibiarkan apa adanya, dan perubahan tidak disimpan sampai berkas dapat dibaca.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>Pengaturan tidak dapat disimpan ke %@. Perubahan disimpan sampai OMBRY ditutup.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>Berkas pengaturan tidak dapat digunakan dan dipindahkan ke %@. Pengaturan dimulai dari awal.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>Koneksi ke tampilan X terputus.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Koneksi ke kompositor Wayland terputus.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>Ekstensi GNOME Shell %@ sudah terpasang tetapi belum diaktifkan: jalankan `gnome-extensions enable %@` (atau aktifkan di aplikasi Ekstensi).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>Ekstensi GNOME Shell %@ dipasang setelah login ini: keluar lalu masuk kembali satu kali, kemudian jalankan `gnome-extensions enable %@` (atau aktifkan di aplikasi Ekstensi).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>Ekstensi GNOME Shell %@ sudah diaktifkan tetapi tidak merespons: keluar lalu masuk kembali satu kali.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>Ekstensi GNOME Shell %@ gagal dimuat (%@): keluar lalu masuk kembali satu kali; jika masih terjadi, laporkan.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>Ekstensi GNOME Shell %@ tidak mendukung versi GNOME Shell ini: pasang paket yang dibuat untuk versi tersebut.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>Ekstensi GNOME Shell %@ tidak terpasang: pasang ulang paket ulvenor-ombry, lalu keluar dan masuk kembali satu kali.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>Ekstensi GNOME Shell %@ diperbarui setelah login ini: keluar lalu masuk kembali satu kali untuk memuat versi baru (sampai saat itu kaca dalam mode kompatibilitas tidak diburamkan).</translation>
    </message>
</context>
</TS>
