<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>Hold det aktive vindue klart, og gør resten blødere.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Rolig</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Dyb</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studie</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>En blød baggrund</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>Maksimal klarhed</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>Plads til din arbejdsgang</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>Matteret</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Blød</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Tæt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glidende</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>Champagne</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Elfenben</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Hør</translation>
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
        <translation>Ler</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>Kiselsten</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Mos</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvie</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>Salviedis</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Skov</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>Havdis</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Skiferblå</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Storm</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Dybblå</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rosenskær</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Støvet rosa</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terrakotta</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>Bleg guld</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>Antikguld</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Aske</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>Onyx</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>Ændringer gemmes automatisk.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>Indstillinger gemt — fokus forbliver låst på %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>Indstillinger gemt. Vælg et andet appvindue for at se en forhåndsvisning.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aktuel app</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>Sat på pause — indstillinger gemt</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>Vælg et almindeligt appvindue at fokusere på</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>Anvender baggrundseffekt…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>Baggrundseffekt aktiv</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>Kan ikke bekræfte vinduernes rækkefølge — brug kompatibilitetstilstand</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>Vinduesstyringen blokerede placeringen af baggrunden — prøv kompatibilitetstilstand</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>Kompatibilitetstilstand: vinduesudsnit i realtid</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>Kompatibilitetstilstand kræver adgang til tilgængelighed</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — Indstillinger</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Søg efter opdateringer…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>Opdateringskilden er ikke konfigureret.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Softwareopdateringer</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>OMBRY søger automatisk efter nye versioner, når du har givet tilladelse til det.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>Søg efter opdateringer én gang om dagen</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>En ny version af OMBRY er tilgængelig.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>Opdateringen kunne ikke gemmes i %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>Opdateringen blev gemt i %@. Åbn den med dit pakkeinstallationsprogram.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>Du har den nyeste version.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>Opdateringsadressen er ikke tilladt: opdateringer kommer kun via https fra opdateringsserveren.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>Opdateringsserveren kunne ikke nås. Tjek din netværksforbindelse.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>Opdateringsserverens certifikat kunne ikke bekræftes.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Opdateringsserveren svarede med en fejl.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Opdateringskilden er for stor.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Opdateringskilden kunne ikke læses.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>Opdateringspakken er større end tilladt.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>Opdateringen blev ikke hentet helt.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>Opdateringspakkens signatur er ugyldig. Intet blev installeret.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Automatisk (system)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>Det valgte sprog anvendes med det samme.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>Anvend indstillinger</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere muligheder</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Slå tilgængelighed til</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Giv adgang</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Åbn indstillinger for privatliv</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>Mindre støj. Mere fokus.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>Fokuslag</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>FOKUSTILSTAND</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Tilpassede indstillinger</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>Låst fokus</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>Opdater listen over tilgængelige vinduer</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>Intet fokusvindue valgt</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>Vinduespositioner kan ikke læses i denne session (Wayland), så et bestemt vindue kan ikke altid hentes frem eller låses. En X11-session gør fokus pålideligt.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Vinduespositioner er ikke tilgængelige</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>Kompatibilitetstilstand kræver vinduespositioner, som denne Wayland-session ikke deler. Log ind i en X11-session for at bruge den; det almindelige faste lag virker uden dem.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>Timer · Apps · Genveje</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>Skjul avancerede indstillinger</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>Vis avancerede indstillinger</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Slå fokus til/fra</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussession</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min.</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>Sæt fokussession på pause</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>Genoptag fokussession</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>Nulstil fokussession</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ignorer %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>Medtag %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>Vælg fokusvindue</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>Ingen vinduer tilgængelige</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>Kun denne menu kan skifte fokusvinduet</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>Forhåndsvisning af den valgte fokuseffekt</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>DIT FOKUS</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>Afslut OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>Appens udseende</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERELT</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>Et roligere arbejdsområde.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>Finjuster, hvordan OMBRY skaber plads til fokus.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>UDSEENDE</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>Gør plads til klarhed.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Følg systemet, eller vælg selv et lyst / mørkt udseende.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>PROGRAMMER</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>En gennemtænkt arbejdsgang.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>Udeluk apps fra baggrundseffekten.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>Designet til at forsvinde.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>Gennemtænkt software, smukt stille.</translation>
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
        <translation>Dit arbejdsområde</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>Alt, hvad du har brug for, uden forstyrrelser.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>Hav OMBRY klar, når du logger ind.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Start ved login tilføjer en post i skrivebordets autostartmappe (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>Hurtig fokusgenvej</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>Slå OMBRY til og fra hvor som helst.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>Genvejen er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>Fast tilstand forsøger at lægge glas bag det aktive vindue. Vinduesstyringen kan forhindre denne rækkefølge.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>Grænsefladens udseende</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>Liveforhåndsvisning af fokus</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>DET AKTIVE VINDUE FORBLIVER SKARPT</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>Fokusforindstillinger</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>Baggrund og bevægelse</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>Kompatibilitetstilstand (bevægeligt fokusudsnit)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Slået fra som standard. Slå det kun til, når vinduesstyringen ikke vil placere det faste lag. Dette alternativ følger fokusvinduet og skal kunne læse vinduernes positioner, hvilket en X11-session tillader, men en Wayland-session ikke gør.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Tillad tilgængelighed</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>Hold alle vinduer i den aktive app klare</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>Kun i kompatibilitetstilstand. Vælg BEHOLD for de programmer, der skal holdes klare sammen, når et af dem er aktivt.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>Ignorerede apps udløser ikke fokusbaggrunden, når de er aktive.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Kørende programmer</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>BEHOLD</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>IGNORER</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>Åbn en app, og vælg Opdater for at se den her.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>Hold %@ klar</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privatliv som udgangspunkt</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>I fast tilstand læser OMBRY offentlige vinduesmetadata. Kompatibilitetstilstand læser vinduernes positioner fra X11-vinduessystemet. OMBRY optager ikke din skærm og opfanger ikke tastetryk.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Version %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>Baggrundsstil</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>Baggrundsstilen %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Ikke valgt</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>Matteringsstyrke</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>Styrke for matteret baggrund</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0 % · Klart skrivebord</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100 % · Helt skjult</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>Glasdybde</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>Glastone</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>Sandfarve</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>Toningsfarve</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Tilpasset farve</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>Toningspalet</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>Styrke for sandfarve</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>Farvestyrke</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>Styrke for farvet baggrund</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>Fast fokus</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Standardtilstand: fast glas bag det aktive vindue, når vinduesstyringen tillader rækkefølge på tværs af apps.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>Ved 0 % er skrivebordet helt synligt; ved 100 % skjuler den uigennemsigtige tåge alt bag dit aktive vindue. Mellem de to værdier blandes sløring og tåge.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>Ved 0 % forsvinder farven; ved 100 % skjuler den baggrunden helt.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>Glas og toning har hver sin styrke: står begge på 0 %, er skrivebordet klart, og står én af dem på 100 %, skjules baggrunden helt.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>Toningen %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>Brug %@ til OMBRY uanset systemindstillingerne.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Følger automatisk systemets udseende · Lige nu %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Følger automatisk systemets sprog · Lige nu %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>Registreret — virker i alle programmer.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>Et andet program bruger allerede denne genvej. Frigør den dér eller i skrivebordets tastaturindstillinger, og genstart OMBRY. Indtil da kan du bruge kontakten øverst i panelet eller knytte kommandoen “ulvenor-ombry toggle” til en genvej efter eget valg.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>Hex-kode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>Skriv en farve som #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>Åbn panelet</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>Der er intet statusområde på dette skrivebord. Åbn panelet igen med %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Mætning og lysstyrke</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farvetone</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>Der er en nyere version på listen, men den kunne ikke bekræftes. Intet blev installeret.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>Indstillingerne kan ikke læses fra %@. Filen er ladt urørt, og ændringer gemmes ikke, før den kan læses.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>Indstillingerne kunne ikke gemmes i %@. Ændringerne bevares, indtil OMBRY afsluttes.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>Indstillingsfilen kunne ikke bruges og blev flyttet til %@. Indstillingerne er startet forfra.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>Forbindelsen til X-skærmen blev afbrudt.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Forbindelsen til Wayland-compositoren blev afbrudt.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell-udvidelsen %@ er installeret, men ikke slået til: kør `gnome-extensions enable %@` (eller slå den til i appen Udvidelser).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell-udvidelsen %@ blev installeret efter dette login: log ud og ind igen én gang, og kør derefter `gnome-extensions enable %@` (eller slå den til i appen Udvidelser).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>GNOME Shell-udvidelsen %@ er slået til, men svarer ikke: log ud og ind igen én gang.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>GNOME Shell-udvidelsen %@ kunne ikke indlæses (%@): log ud og ind igen én gang; rapportér det, hvis det fortsætter.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>GNOME Shell-udvidelsen %@ understøtter ikke denne version af GNOME Shell: installer den pakke, der er bygget til den.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>GNOME Shell-udvidelsen %@ er ikke installeret: installer pakken ulvenor-ombry igen, og log derefter ud og ind igen én gang.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>GNOME Shell-udvidelsen %@ blev opdateret efter dette login: log ud og ind igen én gang for at indlæse den nye version (indtil da bliver glasset ikke sløret i kompatibilitetstilstand).</translation>
    </message>
</context>
</TS>
