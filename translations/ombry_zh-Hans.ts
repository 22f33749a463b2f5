<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>Ombry</name>
    <message>
        <source>ULVENOR OMBRY</source>
        <translation>ULVENOR OMBRY</translation>
    </message>
    <message>
        <source>Keep the active window clear and soften the rest.</source>
        <translation>让活动窗口保持清晰，柔化其余一切。</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>平静</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>深邃</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>工作室</translation>
    </message>
    <message>
        <source>A soft background</source>
        <translation>柔和的背景</translation>
    </message>
    <message>
        <source>Maximum clarity</source>
        <translation>极致清晰</translation>
    </message>
    <message>
        <source>Room for your workflow</source>
        <translation>为你的工作流程留出空间</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Frosted</source>
        <translation>磨砂</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>浓密</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Champagne</source>
        <translation>香槟色</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>象牙白</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>亚麻色</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>灰褐色</translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation>可可色</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>陶土色</translation>
    </message>
    <message>
        <source>Pebble</source>
        <translation>卵石灰</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>苔藓绿</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草绿</translation>
    </message>
    <message>
        <source>Sage Mist</source>
        <translation>鼠尾草雾</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林绿</translation>
    </message>
    <message>
        <source>Ocean Mist</source>
        <translation>海洋雾</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>石板蓝</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>风暴蓝</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>腮红粉</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>灰玫瑰</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>赤陶色</translation>
    </message>
    <message>
        <source>Pale Gold</source>
        <translation>淡金色</translation>
    </message>
    <message>
        <source>Antique Gold</source>
        <translation>古金色</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>灰烬色</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨色</translation>
    </message>
    <message>
        <source>Onyx</source>
        <translation>黑玛瑙</translation>
    </message>
    <message>
        <source>Changes are saved automatically.</source>
        <translation>更改会自动保存。</translation>
    </message>
    <message>
        <source>Settings saved — focus stays locked on %@.</source>
        <translation>设置已保存 — 焦点仍锁定在 %@。</translation>
    </message>
    <message>
        <source>Settings saved. Select another app window to preview.</source>
        <translation>设置已保存。选择另一个应用窗口以预览。</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>当前应用</translation>
    </message>
    <message>
        <source>Paused — settings saved</source>
        <translation>已暂停 — 设置已保存</translation>
    </message>
    <message>
        <source>Select an ordinary app window to focus</source>
        <translation>选择一个普通应用窗口作为焦点</translation>
    </message>
    <message>
        <source>Applying background effect…</source>
        <translation>正在应用背景效果…</translation>
    </message>
    <message>
        <source>Background effect active</source>
        <translation>背景效果已启用</translation>
    </message>
    <message>
        <source>Cannot verify window order — use Compatibility mode</source>
        <translation>无法验证窗口顺序 — 请使用兼容模式</translation>
    </message>
    <message>
        <source>macOS blocked background positioning — try Compatibility mode</source>
        <translation>窗口管理器阻止了背景定位 — 请尝试兼容模式</translation>
    </message>
    <message>
        <source>Compatibility mode: live window cutout</source>
        <translation>兼容模式：实时窗口镂空</translation>
    </message>
    <message>
        <source>Compatibility mode needs Accessibility access</source>
        <translation>兼容模式需要辅助功能权限</translation>
    </message>
    <message>
        <source>ULVENOR OMBRY — Settings</source>
        <translation>ULVENOR OMBRY — 设置</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Update feed not configured.</source>
        <translation>未配置更新源。</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>OMBRY checks for new versions automatically once you allow it.</source>
        <translation>在你允许后，OMBRY 会自动检查新版本。</translation>
    </message>
    <message>
        <source>Check for updates once a day</source>
        <translation>每天检查一次更新</translation>
    </message>
    <message>
        <source>A new version of OMBRY is available.</source>
        <translation>OMBRY 有新版本可用。</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>The update could not be saved to %@.</source>
        <translation>无法将更新保存到 %@。</translation>
    </message>
    <message>
        <source>The update was saved to %@. Open it with your package installer.</source>
        <translation>更新已保存到 %@。请用软件包安装程序打开它。</translation>
    </message>
    <message>
        <source>You're up to date.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>The update address is not allowed: updates come only over https from the update server.</source>
        <translation>不允许使用此更新地址：更新只能通过 https 从更新服务器获取。</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your network connection.</source>
        <translation>无法连接更新服务器。请检查网络连接。</translation>
    </message>
    <message>
        <source>The update server's certificate could not be verified.</source>
        <translation>无法验证更新服务器的证书。</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>更新服务器返回了错误。</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>更新源过大。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>无法读取更新源。</translation>
    </message>
    <message>
        <source>The update package is larger than allowed.</source>
        <translation>更新包超出允许的大小。</translation>
    </message>
    <message>
        <source>The update download was incomplete.</source>
        <translation>更新下载不完整。</translation>
    </message>
    <message>
        <source>The update package's signature is not valid. Nothing was installed.</source>
        <translation>更新包的签名无效。未安装任何内容。</translation>
    </message>
    <message>
        <source>Automatic (macOS)</source>
        <translation>自动（系统）</translation>
    </message>
    <message>
        <source>The selected language is applied immediately.</source>
        <translation>所选语言会立即生效。</translation>
    </message>
    <message>
        <source>Apply Settings</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>启用辅助功能</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Open Privacy Settings</source>
        <translation>打开隐私设置</translation>
    </message>
    <message>
        <source>Less noise. More focus.</source>
        <translation>更少干扰，更加专注。</translation>
    </message>
    <message>
        <source>Focus overlay</source>
        <translation>专注遮罩</translation>
    </message>
    <message>
        <source>FOCUS MODE</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Locked focus</source>
        <translation>锁定焦点</translation>
    </message>
    <message>
        <source>Refresh the available windows</source>
        <translation>刷新可用窗口</translation>
    </message>
    <message>
        <source>No focused window selected</source>
        <translation>未选择焦点窗口</translation>
    </message>
    <message>
        <source>Enable Accessibility in macOS to reliably raise a specific window. Other windows cannot always be locked by macOS.</source>
        <translation>此会话（Wayland）无法读取窗口位置，因此并非总能将指定窗口置前或锁定。使用 X11 会话可让焦点更可靠。</translation>
    </message>
    <message>
        <source>Accessibility permission required</source>
        <translation>无法读取窗口位置</translation>
    </message>
    <message>
        <source>Compatibility mode needs window positions. The standard stationary layer does not require Accessibility access.</source>
        <translation>兼容模式需要窗口位置，而此 Wayland 会话不提供。请登录 X11 会话以使用它；标准固定层无需窗口位置即可工作。</translation>
    </message>
    <message>
        <source>Timer · Apps · Shortcuts</source>
        <translation>计时器 · 应用 · 快捷键</translation>
    </message>
    <message>
        <source>Hide advanced controls</source>
        <translation>隐藏高级控制</translation>
    </message>
    <message>
        <source>Show advanced controls</source>
        <translation>显示高级控制</translation>
    </message>
    <message>
        <source>⌃ ⌥ ⌘ F  ·  Toggle focus</source>
        <translation>Ctrl+Alt+Super+F  ·  切换专注</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld 分钟</translation>
    </message>
    <message>
        <source>Pause focus session</source>
        <translation>暂停专注时段</translation>
    </message>
    <message>
        <source>Resume focus session</source>
        <translation>继续专注时段</translation>
    </message>
    <message>
        <source>Reset focus session</source>
        <translation>重置专注时段</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>忽略 %@</translation>
    </message>
    <message>
        <source>Include %@</source>
        <translation>包含 %@</translation>
    </message>
    <message>
        <source>Choose Focus Window</source>
        <translation>选择焦点窗口</translation>
    </message>
    <message>
        <source>No windows available</source>
        <translation>没有可用窗口</translation>
    </message>
    <message>
        <source>Only this menu can switch the focused window</source>
        <translation>只有此菜单可以切换焦点窗口</translation>
    </message>
    <message>
        <source>Preview of the selected focus treatment</source>
        <translation>所选专注效果的预览</translation>
    </message>
    <message>
        <source>YOUR FOCUS</source>
        <translation>你的焦点</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Control · Option · Command · F</source>
        <translation>Ctrl · Alt · Super · F</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Quit OMBRY</source>
        <translation>退出 OMBRY</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>App appearance</source>
        <translation>应用外观</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>A quieter workspace.</source>
        <translation>更安静的工作空间。</translation>
    </message>
    <message>
        <source>Fine-tune how OMBRY creates room for focus.</source>
        <translation>微调 OMBRY 为专注腾出空间的方式。</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Make space for clarity.</source>
        <translation>为清晰留出空间。</translation>
    </message>
    <message>
        <source>Follow macOS or choose your own Light / Dark look.</source>
        <translation>跟随系统，或选择你自己的浅色 / 深色外观。</translation>
    </message>
    <message>
        <source>APPLICATIONS</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>A thoughtful workflow.</source>
        <translation>周到的工作流程。</translation>
    </message>
    <message>
        <source>Exclude apps from the background effect.</source>
        <translation>将应用排除在背景效果之外。</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Designed to disappear.</source>
        <translation>为隐于无形而设计。</translation>
    </message>
    <message>
        <source>Thoughtful software, beautifully quiet.</source>
        <translation>用心打造，静美无声。</translation>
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
        <translation>你的工作空间</translation>
    </message>
    <message>
        <source>Everything you need, without the distractions.</source>
        <translation>你需要的一切，没有干扰。</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Have OMBRY ready when your Mac starts.</source>
        <translation>登录后即可使用 OMBRY。</translation>
    </message>
    <message>
        <source>Launch at login may require a signed app installed in Applications, not a Debug build started directly from Xcode.</source>
        <translation>登录时启动会在桌面的自动启动文件夹（~/.config/autostart）中添加一个条目。</translation>
    </message>
    <message>
        <source>Quick focus shortcut</source>
        <translation>快速专注快捷键</translation>
    </message>
    <message>
        <source>Toggle OMBRY from anywhere.</source>
        <translation>随时随地切换 OMBRY。</translation>
    </message>
    <message>
        <source>⌃  ⌥  ⌘  F</source>
        <translation>Ctrl+Alt+Super+F</translation>
    </message>
    <message>
        <source>Shortcut unavailable</source>
        <translation>快捷键不可用</translation>
    </message>
    <message>
        <source>Stationary mode attempts to put glass behind the active window. macOS can prevent this ordering.</source>
        <translation>固定模式会尝试将玻璃层置于活动窗口之后。窗口管理器可能会阻止这种排列。</translation>
    </message>
    <message>
        <source>Interface appearance</source>
        <translation>界面外观</translation>
    </message>
    <message>
        <source>Live focus preview</source>
        <translation>实时专注预览</translation>
    </message>
    <message>
        <source>ACTIVE WINDOW STAYS SHARP</source>
        <translation>活动窗口保持清晰</translation>
    </message>
    <message>
        <source>Focus presets</source>
        <translation>专注预设</translation>
    </message>
    <message>
        <source>Background &amp; motion</source>
        <translation>背景与动效</translation>
    </message>
    <message>
        <source>Compatibility mode (moving focus cutout)</source>
        <translation>兼容模式（移动的焦点镂空）</translation>
    </message>
    <message>
        <source>Off by default. Enable only when macOS will not position the stationary layer. This alternative follows the focused window and needs Accessibility permission.</source>
        <translation>默认关闭。仅在窗口管理器无法放置固定背景层时启用。此替代方案会跟随焦点窗口，并需要读取窗口位置：X11 会话允许这样做，Wayland 会话则不允许。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>允许辅助功能</translation>
    </message>
    <message>
        <source>Keep all windows of the active app clear</source>
        <translation>让活动应用的所有窗口保持清晰</translation>
    </message>
    <message>
        <source>Compatibility mode only. Select KEEP for applications you want to keep clear together when one is active.</source>
        <translation>仅限兼容模式。为希望在其中一个处于活动状态时一起保持清晰的应用选择“保留”。</translation>
    </message>
    <message>
        <source>Ignored apps won't trigger the focus backdrop when active.</source>
        <translation>被忽略的应用在处于活动状态时不会触发专注背景。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>正在运行的应用程序</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>IGNORE</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Open an app and select Refresh to see it here.</source>
        <translation>打开一个应用并点击“刷新”即可在此看到它。</translation>
    </message>
    <message>
        <source>Keep %@ clear</source>
        <translation>保持 %@ 清晰</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>隐私至上</translation>
    </message>
    <message>
        <source>OMBRY reads public window metadata in stationary mode. Compatibility mode can read window positions with Accessibility permission. OMBRY does not record your screen or capture keystrokes.</source>
        <translation>OMBRY 在固定模式下读取公开的窗口元数据。兼容模式从 X11 窗口系统读取窗口位置。OMBRY 不会录制你的屏幕，也不会捕获按键。</translation>
    </message>
    <message>
        <source>Version %@ · macOS 13+</source>
        <translation>版本 %@ · Linux (X11)</translation>
    </message>
    <message>
        <source>Background style</source>
        <translation>背景样式</translation>
    </message>
    <message>
        <source>%@ background style</source>
        <translation>%@背景样式</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>Frosted strength</source>
        <translation>磨砂强度</translation>
    </message>
    <message>
        <source>Frosted background strength</source>
        <translation>磨砂背景强度</translation>
    </message>
    <message>
        <source>0% · Clear desktop</source>
        <translation>0% · 桌面清晰</translation>
    </message>
    <message>
        <source>100% · Fully hidden</source>
        <translation>100% · 完全隐藏</translation>
    </message>
    <message>
        <source>Glass depth</source>
        <translation>玻璃深度</translation>
    </message>
    <message>
        <source>Glass tone</source>
        <translation>玻璃色调</translation>
    </message>
    <message>
        <source>Sand color</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Tint color</source>
        <translation>着色颜色</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Tint palette</source>
        <translation>着色调色板</translation>
    </message>
    <message>
        <source>Sand color strength</source>
        <translation>沙色强度</translation>
    </message>
    <message>
        <source>Color strength</source>
        <translation>颜色强度</translation>
    </message>
    <message>
        <source>Color background strength</source>
        <translation>颜色背景强度</translation>
    </message>
    <message>
        <source>Stationary focus</source>
        <translation>固定专注</translation>
    </message>
    <message>
        <source>Standard mode: stationary glass behind the active window, when macOS permits cross-app ordering.</source>
        <translation>标准模式：当窗口管理器允许跨应用排列时，将固定玻璃层置于活动窗口之后。</translation>
    </message>
    <message>
        <source>At 0% the desktop is fully visible; at 100% the opaque fog hides everything behind your active window. Between those values macOS blur and fog are blended.</source>
        <translation>为 0% 时桌面完全可见；为 100% 时不透明雾层会遮住活动窗口后面的一切。介于两者之间时，模糊与雾层相互融合。</translation>
    </message>
    <message>
        <source>At 0% the color disappears; at 100% it completely hides the background.</source>
        <translation>为 0% 时颜色消失；为 100% 时完全遮住背景。</translation>
    </message>
    <message>
        <source>Glass and tint have independent strengths: both at 0% leave the desktop clear, and either at 100% fully hides the background.</source>
        <translation>玻璃与着色的强度相互独立：两者都为 0% 时桌面保持清晰，任一为 100% 时背景被完全遮住。</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ tint</source>
        <translation>%@着色</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Use %@ for OMBRY, regardless of Mac Settings.</source>
        <translation>OMBRY 始终使用%@外观，不受系统设置影响。</translation>
    </message>
    <message>
        <source>Follows Mac Settings automatically · Currently %@</source>
        <translation>自动跟随系统外观 · 当前：%@</translation>
    </message>
    <message>
        <source>Follows Mac language automatically · Currently %@</source>
        <translation>自动跟随系统语言 · 当前：%@</translation>
    </message>
    <message>
        <source>Registered — works in every application.</source>
        <translation>已注册 — 在所有应用中均可使用。</translation>
    </message>
    <message>
        <source>Another application already uses this shortcut. Free it there or in your desktop's keyboard settings, then restart OMBRY. Until then, use the switch at the top of the panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.</source>
        <translation>另一个应用已在使用此快捷键。请在该应用或桌面的键盘设置中释放它，然后重新启动 OMBRY。在此之前，请使用面板顶部的开关，或将命令“ulvenor-ombry toggle”绑定到你选择的快捷键。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hex code</source>
        <translation>十六进制代码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Enter a color as #RRGGBB.</source>
        <translation>请以 #RRGGBB 格式输入颜色。</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <translation>打开面板</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>No tray on this desktop. Open this panel again with %@.</source>
        <translation>此桌面没有系统托盘。可使用 %@ 再次打开此面板。</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>饱和度和亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>A newer version is listed, but it could not be verified. Nothing was installed.</source>
        <translation>列表中有较新的版本，但无法验证。未安装任何内容。</translation>
    </message>
    <message>
        <source>Settings cannot be read from %@. The file was left as it is, and changes are not saved until it can be read.</source>
        <translation>无法从 %@ 读取设置。该文件保持原样，在能够读取之前不会保存更改。</translation>
    </message>
    <message>
        <source>Settings could not be saved to %@. Changes are kept until OMBRY quits.</source>
        <translation>无法将设置保存到 %@。在 OMBRY 退出之前会保留更改。</translation>
    </message>
    <message>
        <source>The settings file could not be used and was moved to %@. Settings started afresh.</source>
        <translation>设置文件无法使用，已移至 %@。设置已重新开始。</translation>
    </message>
    <message>
        <source>Lost the connection to the X display.</source>
        <translation>与 X 显示服务器的连接已断开。</translation>
    </message>
    <message>
        <source>Lost the connection to the Wayland compositor.</source>
        <translation>与 Wayland 合成器的连接已断开。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is installed but not enabled: run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell 扩展 %@ 已安装但未启用：请运行 `gnome-extensions enable %@`（或在“扩展”应用中将其打开）。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was installed after this login: log out and back in once, then run `gnome-extensions enable %@` (or switch it on in the Extensions app).</source>
        <translation>GNOME Shell 扩展 %@ 是在本次登录之后安装的：请注销并重新登录一次，然后运行 `gnome-extensions enable %@`（或在“扩展”应用中将其打开）。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is enabled but does not answer: log out and back in once.</source>
        <translation>GNOME Shell 扩展 %@ 已启用但没有响应：请注销并重新登录一次。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ failed to load (%@): log out and back in once; if it persists, report it.</source>
        <translation>GNOME Shell 扩展 %@ 加载失败（%@）：请注销并重新登录一次；如果问题仍然存在，请报告。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ does not support this GNOME Shell version: install the package built for it.</source>
        <translation>GNOME Shell 扩展 %@ 不支持此版本的 GNOME Shell：请安装为该版本构建的软件包。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ is not installed: install the ulvenor-ombry package again, then log out and back in once.</source>
        <translation>GNOME Shell 扩展 %@ 未安装：请重新安装 ulvenor-ombry 软件包，然后注销并重新登录一次。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension %@ was updated after this login: log out and back in once to load the new version (until then the glass in compatibility mode is not blurred).</source>
        <translation>GNOME Shell 扩展 %@ 在本次登录之后已更新：请注销并重新登录一次以加载新版本（在此之前，兼容模式下的玻璃不会模糊）。</translation>
    </message>
</context>
</TS>
