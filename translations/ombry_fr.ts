<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>Gardez la fenêtre active nette et adoucissez le reste.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calme</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profond</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>Un arrière-plan tout en douceur</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>Clarté maximale</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>De la place pour votre travail</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>Givré</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybride</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Dense</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>Champagne</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Ivoire</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>Cacao</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argile</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>Galet</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Mousse</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>Brume de sauge</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>Brume océane</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Bleu ardoise</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Bleu profond</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rose poudré</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Vieux rose</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terre cuite</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>Or pâle</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>Or antique</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Cendre</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>Onyx</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>Les modifications sont enregistrées automatiquement.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>Réglages enregistrés — la fenêtre reste verrouillée sur %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>Réglages enregistrés. Sélectionnez la fenêtre d’une autre app pour voir l’aperçu.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>App actuelle</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>En pause — réglages enregistrés</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>Sélectionnez une fenêtre d’app ordinaire à mettre en avant</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>Application de l’effet d’arrière-plan…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>Effet d’arrière-plan actif</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>Impossible de vérifier l’ordre des fenêtres — utilisez le mode Compatibilité</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>Le gestionnaire de fenêtres a bloqué le positionnement en arrière-plan — essayez le mode Compatibilité</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>Mode Compatibilité : découpe de fenêtre en direct</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>Le mode Compatibilité nécessite l’accès Accessibilité</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — Réglages</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>Flux de mises à jour non configuré.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>OMBRY recherche automatiquement les nouvelles versions dès que vous l’y autorisez.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>Rechercher les mises à jour une fois par jour</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>Une nouvelle version d’OMBRY est disponible.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>La mise à jour n’a pas pu être enregistrée dans %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>La mise à jour a été enregistrée dans %@. Ouvrez-la avec votre installateur de paquets.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>Adresse de mise à jour non autorisée : les mises à jour viennent uniquement du serveur de mises à jour, via https.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>Le certificat du serveur de mises à jour n’a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Le serveur de mises à jour a répondu par une erreur.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Le flux de mises à jour est trop volumineux.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Le flux de mises à jour n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>Le paquet de mise à jour dépasse la taille autorisée.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>Le téléchargement de la mise à jour est incomplet.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>La signature du paquet de mise à jour n’est pas valide. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Automatique (système)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>La langue choisie s’applique immédiatement.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>Appliquer les réglages</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Activer l’accessibilité</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Ouvrir les réglages de confidentialité</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>Moins de bruit. Plus de concentration.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>Voile de concentration</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>MODE CONCENTRATION</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Réglages personnalisés</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>Fenêtre verrouillée</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>Actualiser les fenêtres disponibles</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>Aucune fenêtre sélectionnée</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>Les positions des fenêtres ne sont pas lisibles dans cette session (Wayland) : une fenêtre précise ne peut donc pas toujours être ramenée au premier plan ni verrouillée. Une session X11 rend la mise au point fiable.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Positions des fenêtres indisponibles</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>Le mode Compatibilité a besoin de la position des fenêtres, que cette session Wayland ne partage pas. Ouvrez une session X11 pour l’utiliser ; la couche fixe standard fonctionne sans elles.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>Minuteur · Apps · Raccourcis</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>Masquer les réglages avancés</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>Afficher les réglages avancés</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Activer/désactiver</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>Mettre la session en pause</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>Reprendre la session</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>Réinitialiser la session</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ignorer %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>Inclure %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>Choisir la fenêtre à mettre en avant</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>Aucune fenêtre disponible</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>Seul ce menu peut changer la fenêtre mise en avant</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>Aperçu du traitement choisi</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>VOTRE FENÊTRE</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>Quitter OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>Apparence de l’app</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>Un espace de travail plus calme.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>Ajustez la façon dont OMBRY fait de la place à la concentration.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>Faites place à la clarté.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Suivez le système ou choisissez votre propre style clair / sombre.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>APPLICATIONS</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>Un flux de travail réfléchi.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>Excluez des apps de l’effet d’arrière-plan.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>Conçu pour se faire oublier.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>Un logiciel réfléchi, merveilleusement discret.</translation>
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
        <translation>Votre espace de travail</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>Tout ce qu’il vous faut, sans les distractions.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>OMBRY est prêt dès l’ouverture de votre session.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Le lancement à l’ouverture de session ajoute une entrée au dossier de démarrage automatique du bureau (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>Raccourci de concentration rapide</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>Activez ou désactivez OMBRY depuis n’importe où.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>Raccourci indisponible</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>Le mode fixe tente de placer le verre derrière la fenêtre active. Le gestionnaire de fenêtres peut empêcher cet ordre.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>Apparence de l’interface</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>LA FENÊTRE ACTIVE RESTE NETTE</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>Arrière-plan et mouvement</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>Mode Compatibilité (découpe mobile)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Désactivé par défaut. À activer seulement si le gestionnaire de fenêtres ne positionne pas la couche fixe. Cette variante suit la fenêtre active et doit lire la position des fenêtres, ce que permet une session X11 mais pas une session Wayland.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>Garder nettes toutes les fenêtres de l’app active</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>Mode Compatibilité uniquement. Cochez GARDER pour les applications à garder nettes ensemble quand l’une d’elles est active.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>Les apps ignorées ne déclenchent pas l’arrière-plan de concentration lorsqu’elles sont actives.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Applications ouvertes</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>IGNORER</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>Ouvrez une app et choisissez Actualiser pour la voir ici.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>Garder %@ net</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Confidentiel par nature</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>OMBRY lit les métadonnées publiques des fenêtres en mode fixe. Le mode Compatibilité lit la position des fenêtres auprès du système de fenêtrage X11. OMBRY n’enregistre pas votre écran et ne capture pas vos frappes.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Version %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>Style d’arrière-plan</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>Style d’arrière-plan %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>Intensité du givre</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>Intensité de l’arrière-plan givré</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0 % · Bureau dégagé</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100 % · Entièrement masqué</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>Profondeur du verre</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>Ton du verre</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>Couleur sable</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>Couleur de teinte</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>Palette de teintes</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>Intensité de la couleur sable</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>Intensité de la couleur</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>Intensité de l’arrière-plan coloré</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Mode standard : verre fixe derrière la fenêtre active, quand le gestionnaire de fenêtres permet l’ordre entre applications.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>À 0 % le bureau est entièrement visible ; à 100 % le brouillard opaque masque tout ce qui se trouve derrière votre fenêtre active. Entre les deux, flou et brouillard se mélangent.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>À 0 % la couleur disparaît ; à 100 % elle masque complètement l’arrière-plan.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>Le verre et la teinte ont des intensités indépendantes : à 0 % tous deux laissent le bureau dégagé, et l’un ou l’autre à 100 % masque entièrement l’arrière-plan.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>Teinte %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>OMBRY utilise l’apparence %@, quels que soient les réglages du système.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Suit automatiquement l’apparence du système · Actuellement %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Suit automatiquement la langue du système · Actuellement %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>Enregistré — fonctionne dans toutes les applications.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>Une autre application utilise déjà ce raccourci. Libérez-le dans celle-ci ou dans les réglages clavier de votre bureau, puis redémarrez OMBRY. En attendant, utilisez l’interrupteur en haut du panneau, ou associez la commande « ulvenor-ombry toggle » au raccourci de votre choix.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>Code hexa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>Saisissez une couleur au format #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>Ouvrir le panneau</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>Ce bureau n’a pas de zone de notification. Rouvrez ce panneau avec %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>Une version plus récente est proposée, mais elle n’a pas pu être vérifiée. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>Impossible de lire les réglages depuis %@. Le fichier a été laissé tel quel et les modifications ne seront pas enregistrées tant qu’il ne pourra pas être lu.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>Impossible d’enregistrer les réglages dans %@. Les modifications sont conservées jusqu’à ce que OMBRY quitte.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>Le fichier de réglages était inutilisable et a été déplacé vers %@. Les réglages repartent de zéro.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>La connexion à l’affichage X a été perdue.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>La connexion au compositeur Wayland a été perdue.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>L’extension GNOME Shell %@ est installée mais pas activée : exécutez `gnome-extensions enable %@` (ou activez-la dans l’application Extensions).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>L’extension GNOME Shell %@ a été installée après cette connexion : fermez la session et rouvrez-la une fois, puis exécutez `gnome-extensions enable %@` (ou activez-la dans l’application Extensions).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>L’extension GNOME Shell %@ est activée mais ne répond pas : fermez la session et rouvrez-la une fois.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>L’extension GNOME Shell %@ n’a pas pu se charger (%@) : fermez la session et rouvrez-la une fois ; si le problème persiste, signalez-le.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>L’extension GNOME Shell %@ ne prend pas en charge cette version de GNOME Shell : installez le paquet conçu pour elle.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>L’extension GNOME Shell %@ n’est pas installée : réinstallez le paquet ulvenor-ombry, puis fermez la session et rouvrez-la une fois.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>L’extension GNOME Shell %@ a été mise à jour après cette connexion : fermez la session et rouvrez-la une fois pour charger la nouvelle version (d’ici là, le verre n’est pas flouté en mode Compatibilité).</translation>
    </message>
</context>
</TS>
