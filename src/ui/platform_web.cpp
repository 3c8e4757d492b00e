// SPDX-License-Identifier: MIT
// The web browser. The toolkit's browser platform draws the windows on one canvas of the page
// and reads the keyboard and the mouse, and nothing more: it has no beep and no screen reader
// bridge, leaves the page title alone, and shows a window over the whole page. Here the page
// does what the desktop does:
// - the beep is a short tone of the page's audio;
// - what a screen reader hears on the desktop (the announcer's texts, every message box, the
//   control that takes the keyboard) is written into live regions of the page, which the
//   browser hands to the screen reader; the page title is the active window's spoken title;
// - a window opens at its own size, as on the desktop;
// - when the program ends, the page says so and offers to start again.
#include "ui/platform.h"

#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/feedback.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <emscripten.h>

// The page's side. Each function catches what the browser throws and reports it on the
// console: a page that lacks audio or refuses a change must not stop the program. The
// formatter would split the script's operators, so it leaves these alone.
// clang-format off

// The live regions, made once and kept for the program's life: a screen reader follows a
// region that exists before its text changes. They take no room and are never seen.
//
// Some keys belong to the program while its windows have the keyboard, also where the active
// window has no use for them (the toolkit reports the keys it uses as handled itself):
// - Alt with a letter, digit or sign: the browser would take them (Alt+1 to Alt+9 switch tabs,
//   Alt+F and Alt+E open the browser's menu, Firefox opens its menus), so an access key of a
//   disabled button would switch the tab. On a Mac, Option with a letter types accents, and
//   stays the browser's.
// - Tab and Shift+Tab: a message box's one button has nowhere to pass the keyboard to, and the
//   browser would move it out of the program, so that the Enter after it would be lost. On the
//   desktop Tab never leaves the program's window either.
EM_JS(void, zol_page_prepare, (const char* labels), {
    try {
        if (!Module.zolKeepKeys) {
            var altKeysAreOurs = !/Mac|iPhone|iPad/.test(navigator.platform);
            Module.zolKeepKeys = function(event) {
                if (!(event.target instanceof HTMLCanvasElement) || event.ctrlKey || event.metaKey)
                    return;
                var tab = event.key === "Tab" && !event.altKey;
                var altKey = altKeysAreOurs && event.altKey && event.key.length === 1;
                if (tab || altKey)
                    event.preventDefault();
            };
            document.addEventListener("keydown", Module.zolKeepKeys, true);
        }
        var names = UTF8ToString(labels).split("\n");
        var regions = [
            ["zol-announcement", "status", "polite"],
            ["zol-message", "alert", "assertive"],
            ["zol-focus", "status", "polite"]
        ];
        regions.forEach(function(kind, index) {
            if (document.getElementById(kind[0]))
                return;
            var region = document.createElement("div");
            region.id = kind[0];
            region.setAttribute("role", kind[1]);
            region.setAttribute("aria-live", kind[2]);
            region.setAttribute("aria-atomic", "true");
            region.setAttribute("aria-label", names[index]);
            region.lang = "es";
            region.style.cssText = "position:absolute;left:0;top:0;width:1px;height:1px;" +
                                   "margin:-1px;padding:0;border:0;overflow:hidden;" +
                                   "clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap";
            document.body.appendChild(region);
        });
    } catch (error) {
        console.error("ZOL: the live regions could not be made:", error);
    }
});

// A new line in place of the region's old one: a screen reader speaks an added line even when
// its text is the same as the one before. An empty text empties the region.
EM_JS(void, zol_page_say, (const char* regionId, const char* text), {
    try {
        var region = document.getElementById(UTF8ToString(regionId));
        if (!region)
            return;
        var said = UTF8ToString(text);
        while (region.firstChild)
            region.removeChild(region.firstChild);
        if (said.length === 0)
            return;
        var line = document.createElement("p");
        line.textContent = said;
        region.appendChild(line);
    } catch (error) {
        console.error("ZOL: a live region could not be written:", error);
    }
});

EM_JS(void, zol_page_set_title, (const char* title), {
    try {
        document.title = UTF8ToString(title);
    } catch (error) {
        console.error("ZOL: the page title could not be set:", error);
    }
});

// A short square tone, as loud as a system beep. The audio is made at the first beep, which
// follows a key press or a click: a browser lets a page play sound only after one.
EM_JS(void, zol_page_beep, (), {
    try {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        if (!Module.zolAudio)
            Module.zolAudio = new Context();
        var audio = Module.zolAudio;
        if (audio.state === "suspended")
            audio.resume();
        var tone = audio.createOscillator();
        var volume = audio.createGain();
        var now = audio.currentTime;
        tone.type = "square";
        tone.frequency.value = 880;
        volume.gain.setValueAtTime(0.08, now);
        volume.gain.exponentialRampToValueAtTime(0.001, now + 0.15);
        tone.connect(volume);
        volume.connect(audio.destination);
        tone.start(now);
        tone.stop(now + 0.15);
    } catch (error) {
        console.error("ZOL: the beep could not be played:", error);
    }
});

// The program's end: everything the page showed goes (the live regions stay, so that what
// they said last can still be read), and a page of its own says that the program has ended,
// with a button that loads the program again.
EM_JS(void, zol_page_show_end, (const char* texts), {
    try {
        if (document.getElementById("zol-ended"))
            return;
        var words = UTF8ToString(texts).split("\n");
        if (Module.zolKeepKeys)
            document.removeEventListener("keydown", Module.zolKeepKeys, true);
        Array.prototype.forEach.call(document.body.children, function(child) {
            if (!child.hasAttribute("aria-live"))
                child.style.display = "none";
        });
        var page = document.createElement("main");
        page.id = "zol-ended";
        page.lang = "es";
        page.style.cssText = "position:fixed;inset:0;display:flex;flex-direction:column;" +
                             "align-items:center;justify-content:center;gap:1em;" +
                             "background:rgb(255,255,224);color:black;" +
                             "font-family:Liberation Sans,Arial,sans-serif";
        var heading = document.createElement("h1");
        heading.textContent = words[0];
        var line = document.createElement("p");
        line.textContent = words[1];
        var again = document.createElement("button");
        again.type = "button";
        again.textContent = words[2];
        again.style.cssText = "font:bold 1.2em Liberation Sans,Arial,sans-serif;padding:0.4em 1em";
        again.addEventListener("click", function() { location.reload(); });
        page.appendChild(heading);
        page.appendChild(line);
        page.appendChild(again);
        document.body.appendChild(page);
        document.title = words[0];
        again.focus();
    } catch (error) {
        console.error("ZOL: the closing page could not be shown:", error);
    }
});

// clang-format on

namespace zol::platform {

namespace {

constexpr const char* kAnnouncementRegion = "zol-announcement";
constexpr const char* kMessageRegion = "zol-message";
constexpr const char* kFocusRegion = "zol-focus";

void say(const char* region, const QString& text) {
    zol_page_say(region, text.toUtf8().constData());
}

// A control's kind as a screen reader says it after the name.
QString roleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button: return QString::fromUtf8("botón");
    case QAccessible::RadioButton: return QString::fromUtf8("botón de opción");
    case QAccessible::CheckBox: return QStringLiteral("casilla");
    case QAccessible::EditableText: return QStringLiteral("cuadro de texto");
    case QAccessible::Graphic: return QStringLiteral("imagen");
    case QAccessible::MenuItem: return QString::fromUtf8("elemento de menú");
    case QAccessible::MenuBar: return QString::fromUtf8("barra de menú");
    case QAccessible::Dialog: return QStringLiteral("cuadro de diálogo");
    default: return {};
    }
}

QString menuItemText(const QAction* action);

// What a screen reader says of the control that takes the keyboard, in the words the desktop's
// accessibility layer gives it: its name, its kind, its state, what it holds, its access key.
// A menu or menu bar that takes the keyboard is told by the item it highlights.
QString focusText(QWidget* control) {
    if (auto* bar = qobject_cast<QMenuBar*>(control); bar && bar->activeAction())
        return menuItemText(bar->activeAction());
    if (auto* menu = qobject_cast<QMenu*>(control); menu && menu->activeAction())
        return menuItemText(menu->activeAction());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    const QAccessible::Role role = iface->role();
    const QAccessible::State state = iface->state();
    QStringList parts;
    parts << iface->text(QAccessible::Name).simplified() << roleWord(role);
    if (role == QAccessible::RadioButton || role == QAccessible::CheckBox)
        parts << (state.checked ? QStringLiteral("seleccionado")
                                : QStringLiteral("no seleccionado"));
    if (state.disabled)
        parts << QStringLiteral("no disponible");
    if (role == QAccessible::EditableText)
        parts << iface->text(QAccessible::Value);
    parts << iface->text(QAccessible::Accelerator);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString menuItemText(const QAction* action) {
    QStringList parts{accessibility::withoutAccessKey(action->text()),
                      roleWord(QAccessible::MenuItem)};
    if (!action->isEnabled())
        parts << QStringLiteral("no disponible");
    return parts.join(QStringLiteral(", "));
}

// A message box as a screen reader reads it on the desktop: its title, then its text in the
// words the program gave for speaking it.
QString messageText(const QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QString spoken =
        label && !label->accessibleName().isEmpty() ? label->accessibleName() : box->text();
    return Announcer::sentences({accessibility::spokenTitle(box->windowTitle()), spoken});
}

void showEnd() {
    const QStringList texts{QStringLiteral("ZOL ha terminado."),
                            QString::fromUtf8("Puede cerrar esta página o volver a empezar."),
                            QStringLiteral("Volver a empezar")};
    say(kAnnouncementRegion, texts[0]);
    zol_page_show_end(texts.join(u'\n').toUtf8().constData());
}

constexpr const char* kMenuWatchedProperty = "zolMenuSpoken";

// The toolkit's browser event loop gives the page its turn only when no posted event waits.
// An object that an outer loop is to delete later waits for that loop, also while a message box
// runs its own: the box's loop would then go round without end and the page would freeze (a
// box opened right after a window closed). A nested loop that goes round twice with nothing to
// deliver lets the page run for a moment instead, so that keys, clicks and timers come in.
class LoopPacer final : public QObject {
public:
    explicit LoopPacer(QObject* parent) : QObject(parent) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, &LoopPacer::awake);
    }
    void delivered() { m_delivered = true; }

private:
    static constexpr unsigned kPauseMs = 10;

    void awake() {
        const bool idle = !m_delivered;
        m_delivered = false;
        // The program's only nested loops are its message boxes.
        if (!idle || !isMessageBoxOpen()) {
            m_idleRounds = 0;
            return;
        }
        if (++m_idleRounds < 2 || m_pausing)
            return;
        m_idleRounds = 0;
        m_pausing = true;
        emscripten_sleep(kPauseMs);
        m_pausing = false;
    }

    bool m_delivered = false;
    bool m_pausing = false;
    int m_idleRounds = 0;
};

class PageBridge final : public QObject {
public:
    explicit PageBridge(QObject* parent) : QObject(parent), m_pacer(new LoopPacer(this)) {}

    // The focused control is told as it takes the keyboard, and again when its state changes
    // while it has it: a click on an option gives it the keyboard first, then selects it.
    void focusMoved(QWidget* now) {
        disconnect(m_stateWatch);
        if (!now)
            return;
        say(kFocusRegion, focusText(now));
        if (auto* button = qobject_cast<QAbstractButton*>(now))
            m_stateWatch = connect(button, &QAbstractButton::toggled, button,
                                   [button] { say(kFocusRegion, focusText(button)); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_pacer->delivered();
        switch (event->type()) {
        case QEvent::WindowStateChange: keepDesignedSize(watched, event); break;
        case QEvent::ShowToParent:
            if (auto* announcer = qobject_cast<Announcer*>(watched)) {
                m_announcer = announcer;
                say(kAnnouncementRegion, announcer->text());
            }
            break;
        case QEvent::HideToParent:
            // The announcer takes its text out of the window's review after a while; so does
            // the page.
            if (watched == m_announcer)
                say(kAnnouncementRegion, QString());
            break;
        case QEvent::Show: shown(watched); break;
        case QEvent::Hide:
            // What a closed window or box said goes with it.
            if (qobject_cast<QMessageBox*>(watched))
                say(kMessageRegion, QString());
            else if (m_announcer && watched == m_announcer->window())
                say(kAnnouncementRegion, QString());
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowTitleChange: titleFrom(watched); break;
        case QEvent::Quit: showEnd(); break;
        default: break;
        }
        return false;
    }

private:
    // The browser platform turns show() of a window into full screen; a window of the program
    // opens at its own size, as on the desktop, and only the background window covers the page
    // (it is shown maximized).
    static void keepDesignedSize(QObject* watched, QEvent* event) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !window->windowState().testFlag(Qt::WindowFullScreen))
            return;
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (!change->oldState().testFlag(Qt::WindowFullScreen))
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    }

    static void shown(QObject* watched) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // The accessibility layer names the box's text as it is shown, after this filter:
            // the box is read once that has happened, inside the box's own event loop.
            QPointer<QMessageBox> watchedBox = box;
            QMetaObject::invokeMethod(
                box,
                [watchedBox] {
                    if (watchedBox && watchedBox->isVisible())
                        say(kMessageRegion, messageText(watchedBox));
                },
                Qt::QueuedConnection);
            return;
        }
        // The items of a menu or a menu bar take the keyboard without becoming the focused
        // control: each is told as it is highlighted.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->property(kMenuWatchedProperty).toBool())
            return;
        const auto tell = [](QAction* action) { say(kFocusRegion, menuItemText(action)); };
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            menu->setProperty(kMenuWatchedProperty, true);
            QObject::connect(menu, &QMenu::hovered, menu, tell);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            bar->setProperty(kMenuWatchedProperty, true);
            QObject::connect(bar, &QMenuBar::hovered, bar, tell);
        }
    }

    static void titleFrom(QObject* watched) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !window->isActiveWindow() ||
            qobject_cast<QMenu*>(window))
            return;
        const QString title = accessibility::spokenTitle(window->windowTitle());
        if (!title.isEmpty())
            zol_page_set_title(title.toUtf8().constData());
    }

    LoopPacer* m_pacer;
    QPointer<Announcer> m_announcer; // the one whose text the page shows
    QMetaObject::Connection m_stateWatch;
};

} // namespace

void install() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    const QStringList labels{QStringLiteral("Avisos"), QStringLiteral("Mensaje"),
                             QStringLiteral("Control activo")};
    zol_page_prepare(labels.join(u'\n').toUtf8().constData());
    auto* bridge = new PageBridge(qApp);
    qApp->installEventFilter(bridge);
    QObject::connect(qApp, &QApplication::focusChanged, bridge,
                     [bridge](QWidget*, QWidget* now) { bridge->focusMoved(now); });
}

void beep() {
    zol_page_beep();
}

void quit(int exitCode) {
    QCoreApplication::exit(exitCode);
    showEnd();
}

} // namespace zol::platform
