<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>Mantén nítida la ventana activa y suaviza el resto.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calma</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundo</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>Un fondo suave</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>Máxima claridad</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>Espacio para tu trabajo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>Esmerilado</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Denso</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>Champán</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfil</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lino</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>Cacao</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Arcilla</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>Guijarro</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>Bruma de salvia</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>Bruma oceánica</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Azul pizarra</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Azul profundo</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rubor</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Rosa empolvado</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terracota</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>Oro pálido</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>Oro antiguo</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Ceniza</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>Ónix</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>Los cambios se guardan automáticamente.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>Ajustes guardados: el enfoque sigue bloqueado en %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>Ajustes guardados. Selecciona la ventana de otra app para previsualizar.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>App actual</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>En pausa — ajustes guardados</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>Selecciona una ventana de app normal para enfocarla</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>Aplicando el efecto de fondo…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>Efecto de fondo activo</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>No se puede verificar el orden de las ventanas — usa el modo de compatibilidad</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>El gestor de ventanas bloqueó la colocación en segundo plano — prueba el modo de compatibilidad</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>Modo de compatibilidad: recorte de ventana en vivo</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>El modo de compatibilidad necesita acceso de accesibilidad</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>Fuente de actualizaciones sin configurar.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>OMBRY busca nuevas versiones automáticamente en cuanto lo permitas.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>Buscar actualizaciones una vez al día</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>Hay una nueva versión de OMBRY disponible.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>No se pudo guardar la actualización en %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>La actualización se guardó en %@. Ábrela con tu instalador de paquetes.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>Ya tienes la última versión.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>La dirección de actualización no está permitida: las actualizaciones solo llegan por https desde el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones. Comprueba tu conexión de red.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>No se pudo verificar el certificado del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>El servidor de actualizaciones respondió con un error.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>La fuente de actualizaciones es demasiado grande.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>No se pudo leer la fuente de actualizaciones.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>El paquete de actualización supera el tamaño permitido.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>La descarga de la actualización quedó incompleta.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>La firma del paquete de actualización no es válida. No se instaló nada.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Automático (sistema)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>El idioma seleccionado se aplica de inmediato.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>Aplicar ajustes</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Activar accesibilidad</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Abrir ajustes de privacidad</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>Menos ruido. Más enfoque.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>Capa de enfoque</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>MODO ENFOQUE</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ajustes personalizados</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>Enfoque bloqueado</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>Actualizar las ventanas disponibles</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>No hay ninguna ventana seleccionada</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>En esta sesión (Wayland) no se pueden leer las posiciones de las ventanas, así que no siempre se puede traer al frente ni bloquear una ventana concreta. Una sesión X11 hace que el enfoque sea fiable.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Posiciones de ventana no disponibles</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>El modo de compatibilidad necesita las posiciones de las ventanas, que esta sesión Wayland no comparte. Inicia una sesión X11 para usarlo; la capa fija estándar funciona sin ellas.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>Temporizador · Apps · Atajos</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>Ocultar controles avanzados</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>Mostrar controles avanzados</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Activar o desactivar el enfoque</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de enfoque</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>Pausar la sesión de enfoque</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>Reanudar la sesión de enfoque</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>Reiniciar la sesión de enfoque</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ignorar %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>Incluir %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>Elegir ventana de enfoque</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>No hay ventanas disponibles</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>Solo este menú puede cambiar la ventana enfocada</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>Vista previa del tratamiento de enfoque seleccionado</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>TU ENFOQUE</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>Salir de OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>Apariencia de la app</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>Un espacio de trabajo más tranquilo.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>Ajusta cómo OMBRY crea espacio para concentrarte.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARIENCIA</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>Haz sitio a la claridad.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Sigue al sistema o elige tu propio aspecto claro / oscuro.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>APLICACIONES</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>Un flujo de trabajo bien pensado.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>Excluye apps del efecto de fondo.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>Diseñado para pasar desapercibido.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>Software bien pensado, maravillosamente silencioso.</translation>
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
        <translation>Tu espacio de trabajo</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>Todo lo que necesitas, sin distracciones.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>Ten OMBRY listo en cuanto inicies sesión.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Abrir al iniciar sesión añade una entrada a la carpeta de inicio automático del escritorio (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>Atajo de enfoque rápido</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>Activa o desactiva OMBRY desde cualquier lugar.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>Atajo no disponible</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>El modo fijo intenta colocar el cristal detrás de la ventana activa. El gestor de ventanas puede impedir este orden.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>Apariencia de la interfaz</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>LA VENTANA ACTIVA SIGUE NÍTIDA</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>Preajustes de enfoque</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>Fondo y movimiento</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>Modo de compatibilidad (recorte de enfoque móvil)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Desactivado por defecto. Actívalo solo cuando el gestor de ventanas no coloque la capa fija. Esta alternativa sigue a la ventana enfocada y necesita leer las posiciones de las ventanas, algo que una sesión X11 permite y una sesión Wayland no.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir accesibilidad</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>Mantener nítidas todas las ventanas de la app activa</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>Solo en modo de compatibilidad. Marca MANTENER en las aplicaciones que quieras mantener nítidas juntas cuando una esté activa.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>Las apps ignoradas no activan el fondo de enfoque cuando están en primer plano.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplicaciones abiertas</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>MANTENER</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>IGNORAR</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>Abre una app y selecciona Actualizar para verla aquí.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>Mantener %@ nítida</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privado por diseño</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>OMBRY lee metadatos públicos de las ventanas en modo fijo. El modo de compatibilidad lee las posiciones de las ventanas del sistema de ventanas X11. OMBRY no graba tu pantalla ni captura pulsaciones de teclas.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Versión %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>Estilo de fondo</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>Estilo de fondo %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>Intensidad del esmerilado</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>Intensidad del fondo esmerilado</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0 % · Escritorio despejado</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100 % · Totalmente oculto</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>Profundidad del cristal</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>Tono del cristal</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>Color arena</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>Color del tinte</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>Paleta de tintes</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>Intensidad del color arena</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>Intensidad del color</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>Intensidad del fondo de color</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Modo estándar: cristal fijo detrás de la ventana activa, cuando el gestor de ventanas permite ordenar ventanas de distintas apps.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>Al 0 % el escritorio es totalmente visible; al 100 % la niebla opaca oculta todo lo que hay detrás de tu ventana activa. Entre esos valores se mezclan el desenfoque y la niebla.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>Al 0 % el color desaparece; al 100 % oculta por completo el fondo.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>El cristal y el tinte tienen intensidades independientes: ambos al 0 % dejan el escritorio despejado, y cualquiera de ellos al 100 % oculta por completo el fondo.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>Tinte %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>OMBRY usa el modo %@, sin importar los ajustes del sistema.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Sigue la apariencia del sistema automáticamente · Ahora: %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Sigue el idioma del sistema automáticamente · Ahora: %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>Registrado: funciona en todas las aplicaciones.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>Otra aplicación ya usa este atajo. Libéralo allí o en los ajustes de teclado de tu escritorio y reinicia OMBRY. Mientras tanto, usa el interruptor de la parte superior del panel o asigna el comando “ulvenor-ombry toggle” a un atajo de tu elección.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>Código hex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>Escribe un color como #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>Abrir panel</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>Este escritorio no tiene bandeja del sistema. Vuelve a abrir este panel con %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturación y brillo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>Hay una versión más reciente en la lista, pero no se pudo verificar. No se instaló nada.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>No se pueden leer los ajustes de %@. El archivo se dejó como estaba y los cambios no se guardarán hasta que pueda leerse.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>No se pudieron guardar los ajustes en %@. Los cambios se conservan hasta que OMBRY se cierre.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>No se pudo usar el archivo de ajustes y se movió a %@. Los ajustes empezaron de nuevo.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>Se perdió la conexión con la pantalla X.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>Se perdió la conexión con el compositor de Wayland.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>La extensión de GNOME Shell %@ está instalada pero no activada: ejecuta `gnome-extensions enable %@` (o actívala en la aplicación Extensiones).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>La extensión de GNOME Shell %@ se instaló después de iniciar esta sesión: cierra la sesión y vuelve a iniciarla una vez; después ejecuta `gnome-extensions enable %@` (o actívala en la aplicación Extensiones).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>La extensión de GNOME Shell %@ está activada pero no responde: cierra la sesión y vuelve a iniciarla una vez.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>La extensión de GNOME Shell %@ no se pudo cargar (%@): cierra la sesión y vuelve a iniciarla una vez; si el problema continúa, infórmalo.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>La extensión de GNOME Shell %@ no es compatible con esta versión de GNOME Shell: instala el paquete creado para ella.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>La extensión de GNOME Shell %@ no está instalada: vuelve a instalar el paquete ulvenor-ombry y después cierra la sesión y vuelve a iniciarla una vez.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>La extensión de GNOME Shell %@ se actualizó después de iniciar esta sesión: cierra la sesión y vuelve a iniciarla una vez para cargar la nueva versión (hasta entonces, el cristal no se desenfoca en el modo de compatibilidad).</translation>
    </message>
</context>
</TS>
