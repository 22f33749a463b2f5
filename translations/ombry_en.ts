<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>The window manager blocked background positioning — try Compatibility mode</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Automatic (system)</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>Window positions cannot be read in this session (Wayland), so a specific window cannot always be raised or locked. An X11 session makes focus reliable.</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Toggle focus</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Follow the system or choose your own Light / Dark look.</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>Have OMBRY ready when you log in.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Launch at login adds an entry to your desktop's autostart folder (~/.config/autostart).</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>Stationary mode attempts to put glass behind the active window. The window manager can prevent this ordering.</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Off by default. Enable only when the window manager will not position the stationary layer. This alternative follows the focused window and needs to read window positions, which an X11 session allows and a Wayland session does not.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Version %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Standard mode: stationary glass behind the active window, when the window manager permits cross-app ordering.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values blur and fog are blended.</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>Use %@ for OMBRY, regardless of system settings.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Follows the system appearance automatically · Currently %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Follows the system language automatically · Currently %@</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Window positions unavailable</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>Compatibility mode needs window positions, which this Wayland session does not share. Log in to an X11 session to use it; the standard stationary layer works without them.</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>OMBRY reads public window metadata in stationary mode. Compatibility mode reads window positions from the X11 window system. OMBRY does not record your screen or capture keystrokes.</translation>
    </message>
</context>
</TS>
