<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>Mantenha a janela ativa nítida e suavize o resto.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calmo</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundo</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estúdio</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>Um fundo suave</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>Clareza máxima</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>Espaço para o seu fluxo de trabalho</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>Fosco</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Travado</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>Champanhe</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfim</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Linho</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>Cacau</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argila</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>Seixo</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sálvia</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>Névoa de sálvia</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>Névoa do mar</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Azul-ardósia</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Tempestade</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Azul profundo</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rosado</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Rosa antigo</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terracota</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>Ouro-claro</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>Ouro velho</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>Ônix</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>As alterações são salvas automaticamente.</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>Configurações salvas — o foco continua travado em %@.</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>Configurações salvas. Selecione a janela de outro app para pré-visualizar.</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>App atual</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>Pausado — configurações salvas</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>Selecione uma janela comum de app para focar</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>Aplicando o efeito de fundo…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>Efeito de fundo ativo</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>Não é possível verificar a ordem das janelas — use o modo de compatibilidade</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>O gerenciador de janelas bloqueou o posicionamento do fundo — tente o modo de compatibilidade</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>Modo de compatibilidade: recorte da janela em tempo real</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>O modo de compatibilidade precisa de acesso de Acessibilidade</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — Configurações</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar Atualizações…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>Fonte de atualizações não configurada.</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Atualizações de Software</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>O OMBRY procura novas versões automaticamente assim que você permitir.</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>Procurar atualizações uma vez por dia</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>Uma nova versão do OMBRY está disponível.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>Não foi possível salvar a atualização em %@.</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>A atualização foi salva em %@. Abra-a com o instalador de pacotes.</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>Você tem a versão mais recente.</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>O endereço de atualização não é permitido: as atualizações chegam apenas por https a partir do servidor de atualizações.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>Não foi possível contatar o servidor de atualizações. Verifique a conexão de rede.</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor de atualizações.</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>O servidor de atualizações respondeu com um erro.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>A fonte de atualizações é grande demais.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Não foi possível ler a fonte de atualizações.</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>O pacote de atualização é maior do que o permitido.</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>O download da atualização ficou incompleto.</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>A assinatura do pacote de atualização não é válida. Nada foi instalado.</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>Automático (sistema)</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>O idioma selecionado é aplicado imediatamente.</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>Aplicar Configurações</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Ativar Acessibilidade</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir Acesso</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>Abrir Configurações de Privacidade</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>Menos ruído. Mais foco.</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>Camada de foco</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>MODO FOCO</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>Foco travado</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>Atualizar as janelas disponíveis</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>Nenhuma janela de foco selecionada</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>Não é possível ler a posição das janelas nesta sessão (Wayland), por isso nem sempre é possível trazer para a frente ou fixar uma janela específica. Uma sessão X11 torna o foco confiável.</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>Posições das janelas indisponíveis</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>O modo de compatibilidade precisa das posições das janelas, que esta sessão Wayland não compartilha. Entre em uma sessão X11 para usá-lo; a camada fixa padrão funciona sem elas.</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>Timer · Apps · Atalhos</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>Ocultar controles avançados</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>Mostrar controles avançados</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  Ativar/desativar foco</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>Pausar sessão de foco</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>Retomar sessão de foco</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>Redefinir sessão de foco</translation>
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
        <translation>Escolher Janela de Foco</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>Nenhuma janela disponível</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>Somente este menu pode trocar a janela em foco</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>Pré-visualização do efeito de foco selecionado</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>SEU FOCO</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>Sair do OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>Aparência do app</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GERAL</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>Um espaço de trabalho mais tranquilo.</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>Ajuste com precisão como o OMBRY abre espaço para o foco.</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARÊNCIA</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>Abra espaço para a clareza.</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>Siga o sistema ou escolha seu próprio visual Claro / Escuro.</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>APLICATIVOS</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>Um fluxo de trabalho bem pensado.</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>Exclua apps do efeito de fundo.</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>SOBRE</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>Feito para desaparecer.</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>Software bem pensado, lindamente discreto.</translation>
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
        <translation>Seu espaço de trabalho</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>Tudo de que você precisa, sem distrações.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>Tenha o OMBRY pronto assim que fizer login.</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>Iniciar ao fazer login adiciona uma entrada à pasta de inicialização automática da sua área de trabalho (~/.config/autostart).</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>Atalho rápido de foco</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>Ative ou desative o OMBRY de qualquer lugar.</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>Atalho indisponível</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>O modo fixo tenta colocar o vidro atrás da janela ativa. O gerenciador de janelas pode impedir essa ordenação.</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>Aparência da interface</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>Pré-visualização do foco ao vivo</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>A JANELA ATIVA CONTINUA NÍTIDA</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>Predefinições de foco</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>Fundo e movimento</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>Modo de compatibilidade (recorte de foco móvel)</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>Desativado por padrão. Ative somente quando o gerenciador de janelas não posicionar a camada fixa. Esta alternativa acompanha a janela em foco e precisa ler a posição das janelas, o que uma sessão X11 permite e uma sessão Wayland não.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir Acessibilidade</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>Manter nítidas todas as janelas do app ativo</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>Somente no modo de compatibilidade. Marque MANTER nos aplicativos que devem ficar nítidos juntos quando um deles estiver ativo.</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>Apps ignorados não acionam o fundo de foco quando estão ativos.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplicativos em execução</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>MANTER</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>IGNORAR</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>Abra um app e selecione Atualizar para vê-lo aqui.</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>Manter %@ nítido</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privacidade desde a concepção</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>No modo fixo, o OMBRY lê metadados públicos das janelas. O modo de compatibilidade lê a posição das janelas a partir do sistema de janelas X11. O OMBRY não grava a sua tela nem registra o que você digita.</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>Versão %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>Estilo de fundo</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>Estilo de fundo %@</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>Intensidade do fosco</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>Intensidade do fundo fosco</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0% · Área de trabalho visível</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100% · Totalmente oculto</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>Profundidade do vidro</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>Tom do vidro</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>Cor de areia</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>Cor da tonalidade</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>Paleta de tonalidades</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>Intensidade da cor de areia</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>Intensidade da cor</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>Intensidade do fundo colorido</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>Foco fixo</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>Modo padrão: vidro fixo atrás da janela ativa, quando o gerenciador de janelas permite ordenar janelas de apps diferentes.</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>Em 0%, a área de trabalho fica totalmente visível; em 100%, a névoa opaca oculta tudo o que está atrás da janela ativa. Entre esses valores, o desfoque e a névoa se misturam.</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>Em 0%, a cor desaparece; em 100%, ela oculta o fundo por completo.</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>O vidro e a tonalidade têm intensidades independentes: os dois em 0% deixam a área de trabalho visível, e qualquer um deles em 100% oculta o fundo por completo.</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>Tonalidade %@</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>Usar %@ no OMBRY, independentemente das configurações do sistema.</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>Segue a aparência do sistema automaticamente · Atualmente: %@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>Segue o idioma do sistema automaticamente · Atualmente: %@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>Registrado — funciona em todos os aplicativos.</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>Outro aplicativo já usa este atalho. Libere-o nele ou nas configurações de teclado da sua área de trabalho e reinicie o OMBRY. Até lá, use o interruptor no topo do painel ou associe o comando “ulvenor-ombry toggle” a um atalho de sua escolha.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>Digite uma cor no formato #RRGGBB.</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>Abrir painel</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema. Abra este painel novamente com %@.</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturação e brilho</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>Há uma versão mais recente na lista, mas não foi possível verificá-la. Nada foi instalado.</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>Não é possível ler as definições de %@. O ficheiro foi deixado como estava e as alterações não serão guardadas até que possa ser lido.</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>Não foi possível guardar as definições em %@. As alterações são mantidas até o OMBRY terminar.</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>Não foi possível usar o ficheiro de definições, que foi movido para %@. As definições recomeçaram.</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>A conexão com a tela X foi perdida.</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>A conexão com o compositor Wayland foi perdida.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>A extensão do GNOME Shell %@ está instalada, mas não está ativada: execute `gnome-extensions enable %@` (ou ative-a na aplicação Extensões).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>A extensão do GNOME Shell %@ foi instalada depois do início desta sessão: termine a sessão e volte a iniciá-la uma vez e, em seguida, execute `gnome-extensions enable %@` (ou ative-a na aplicação Extensões).</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>A extensão do GNOME Shell %@ está ativada, mas não responde: termine a sessão e volte a iniciá-la uma vez.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>Não foi possível carregar a extensão do GNOME Shell %@ (%@): termine a sessão e volte a iniciá-la uma vez; se o problema persistir, comunique-o.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>A extensão do GNOME Shell %@ não suporta esta versão do GNOME Shell: instale o pacote criado para ela.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>A extensão do GNOME Shell %@ não está instalada: instale novamente o pacote ulvenor-ombry e depois termine a sessão e volte a iniciá-la uma vez.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>A extensão do GNOME Shell %@ foi atualizada depois do início desta sessão: termine a sessão e volte a iniciá-la uma vez para carregar a nova versão (até lá, o vidro não é desfocado no modo de compatibilidade).</translation>
    </message>
</context>
</TS>
