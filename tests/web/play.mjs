// SPDX-License-Identifier: MIT
// ZOL in a real browser: the page folder of the browser build served on this machine, played
// in headless chromium by keyboard and by mouse as a learner plays it. What is checked is what
// the learner meets: the pixels drawn, the page title, the beeps, and what the browser's
// accessibility tree hands a screen reader from the page's live regions.
//
//   node play.mjs <page folder>
// The browser is the system's chromium (ZOL_CHROMIUM names another); prints one line per check
// and a closing "N passed, M failed"; exits 1 if a check failed.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { launchChromium, serve, SELECTION_TITLE } from './browser.mjs';
import { decodePng } from './png.mjs';

const TIMEOUT_MS = 5000;

// --- Colours and layout, as the windows are designed ----------------------------------------

const PALE_YELLOW = [255, 255, 224]; // the background window
const WINDOW_GREY = [192, 192, 192]; // the selection window
const HINT_GREY = [64, 64, 64];      // the selection window's hint line
const PUNCTUATION_GREY = [118, 118, 118]; // the builder's ". / ?" box
const WARNING_YELLOW = [255, 255, 0];     // the message boxes' warning sign

const TWIPS_PER_PIXEL = 15;
const px = (twips) => twips / TWIPS_PER_PIXEL;
// The centre of a control laid out at (left, top, width, height) twips on a window whose
// surface starts at origin.
const centre = (origin, left, top, width, height) =>
    ({ x: origin.x + px(left + width / 2), y: origin.y + px(top + height / 2) });

// --- The spoken titles and texts, in the program's own words ---------------------------------

const TITLES = {
    selection: SELECTION_TITLE,
    about: 'Acerca de ZOL',
    unit5: 'ZOL, Ejercicios gramaticales: Pronombres personales, Unidad 5',
    unit10: 'Ejercicios gramaticales: Pronombres personales, Unidad 10',
    transform: 'Ejercicios gramaticales: Pronombres personales, Unidades 5-11',
    builder: 'ZOL, Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)',
};
const WRONG_UNIT5 = 'Pronombres, Unidad 5. No es correcto. Vuelva a probarlo.';
// The accented-letter keys of an English keyboard and the letters they give.
const ACCENT_KEYS = { '@': '¡', '#': '¿', ';': 'é', "'": 'á', '`': 'í', '[': 'ñ', '/': 'ú', '\\': 'ó' };
const byAccentKeys = (text) => {
    const keyOf = Object.fromEntries(Object.entries(ACCENT_KEYS).map(([key, letter]) => [letter, key]));
    return [...text].map((c) => keyOf[c] ?? c).join('');
};

// --- The checks --------------------------------------------------------------------------------

let passed = 0;
let failed = 0;
function report(ok, name, detail) {
    if (ok) {
        ++passed;
        console.log(`ok     ${name}`);
    } else {
        ++failed;
        console.log(`FAILED ${name}${detail ? `: ${detail}` : ''}`);
    }
}

// One page, played from its loading on: each step is a check of its own; after a failed step
// the steps that build on it are counted as failed without being played.
async function play(browser, url, name, steps) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    // Every beep plays one tone: counted where the page's audio makes it.
    await page.addInitScript(() => {
        // Whether the browser may still act on an Alt key, seen after the page has handled it.
        window.zolTestAltKeys = [];
        window.addEventListener('keydown', (event) => {
            if (event.altKey && event.key.length === 1)
                window.zolTestAltKeys.push(`${event.key}:${event.defaultPrevented ? 'kept' : 'left'}`);
        });
        window.zolTestBeeps = 0;
        const Context = window.AudioContext;
        if (!Context)
            return;
        const make = Context.prototype.createOscillator;
        Context.prototype.createOscillator = function () {
            ++window.zolTestBeeps;
            return make.call(this);
        };
    });
    const learner = new Learner(page);
    let broken = null;
    for (const [stepName, step] of steps) {
        const fullName = `${name}: ${stepName}`;
        if (broken) {
            report(false, fullName, `not played after "${broken}" failed`);
            continue;
        }
        try {
            await step(learner, url);
            if (errors.length)
                throw new Error(`the page reported: ${errors.join(' | ')}`);
            report(true, fullName);
        } catch (error) {
            report(false, fullName, error.message.split('\n')[0]);
            broken = stepName;
        }
    }
    await context.close();
}

class Learner {
    constructor(page) {
        this.page = page;
    }

    async load(url) {
        await this.page.goto(url);
        await this.waitForTitle(TITLES.selection, 20000);
    }

    // What the page tells: its title, the live regions' texts and the beeps so far. A page
    // that does not answer within the timeout is frozen.
    said() {
        return responsive(this.page.evaluate(() => {
            const text = (id) => document.getElementById(id)?.textContent ?? null;
            return {
                title: document.title,
                announcement: text('zol-announcement'),
                message: text('zol-message'),
                focus: text('zol-focus'),
                beeps: window.zolTestBeeps,
            };
        }));
    }

    async waitFor(what, predicate, timeout = TIMEOUT_MS) {
        const deadline = Date.now() + timeout;
        let last;
        for (;;) {
            last = await this.said();
            if (predicate(last))
                return last;
            if (Date.now() > deadline)
                throw new Error(`waited for ${what}; the page says ${JSON.stringify(last)}`);
            await this.page.waitForTimeout(50);
        }
    }
    waitForTitle(title, timeout) {
        return this.waitFor(`the title "${title}"`, (s) => s.title === title, timeout);
    }
    waitForMessage(text) {
        return this.waitFor(`the message "${text}"`, (s) => s.message === text);
    }
    waitForAnnouncement(what, predicate) {
        return this.waitFor(what, (s) => predicate(s.announcement ?? ''));
    }
    waitForFocus(text) {
        return this.waitFor(`the focus on "${text}"`, (s) => s.focus === text);
    }

    press(keys) {
        return responsive(this.page.keyboard.press(keys));
    }
    // Key by key, as typed.
    async type(text) {
        for (const c of text)
            await this.press(c === ' ' ? 'Space' : c);
    }
    click({ x, y }) {
        return responsive(this.page.mouse.click(x, y));
    }

    async screen() {
        return decodePng(await responsive(this.page.screenshot()));
    }

    // The live regions as the browser's accessibility tree has them: role, live setting and
    // the text a screen reader is given, by the region's name.
    async liveRegions() {
        const session = await this.page.context().newCDPSession(this.page);
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        await session.detach();
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const textOf = (node) => {
            if (node.role?.value === 'StaticText')
                return node.name?.value ?? '';
            return (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join('');
        };
        const regions = {};
        for (const node of nodes) {
            const live = node.properties?.find((p) => p.name === 'live')?.value?.value;
            const role = node.role?.value;
            if (live && (role === 'status' || role === 'alert'))
                regions[node.name?.value ?? ''] = { role, live, text: textOf(node) };
        }
        return regions;
    }

    // The surface's corner of the window whose control of that colour, at least minWidth
    // pixels wide, lies at (left, top) twips on it.
    async originBy(colour, minWidth, left, top) {
        const box = (await this.screen()).blockOf(colour, minWidth);
        if (!box)
            throw new Error(`no ${colour} on the page`);
        return { x: box.left - px(left), y: box.top - px(top), box };
    }
}

// A step of the browser's that has not come back within the timeout: the page is frozen.
function responsive(promise) {
    let timer;
    const frozen = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`the page did not answer for ${TIMEOUT_MS} ms`)),
                           TIMEOUT_MS);
    });
    return Promise.race([promise, frozen]).finally(() => clearTimeout(timer));
}

function expectEqual(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
}
function expect(condition, what) {
    if (!condition)
        throw new Error(what);
}
const near = (a, b, tolerance = 2) => Math.abs(a - b) <= tolerance;
const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// --- The learner's plays ---------------------------------------------------------------------

// "&5/8" from the selection window, "&Comenzar" at once: the model box, closed by Enter, and the
// keyboard in the answer box.
async function openFiveEightPastItsModel(learner) {
    await learner.press('Alt+5');
    await learner.waitForTitle(TITLES.transform);
    await learner.press('Alt+C');
    await learner.waitFor('the model box', (s) => s.message.startsWith('Modelo. '));
    await learner.press('Enter');
    await learner.waitForFocus('Su solución, cuadro de texto');
}

// By keyboard: the selection window, the About window, the Unit 5 window with a wrong answer
// and the accent keys, the Unit 10 window, the transformation window with a right answer.
const byKeyboard = [
    ['opens', async (learner, url) => {
        await learner.load(url);
        const said = await learner.said();
        expectEqual(said.focus, '5/4/a, botón, Alt+4', 'the control with the keyboard');
    }],
    ['the selection window is drawn at its own size, on the background', async (learner) => {
        const screen = await learner.screen();
        // The hint line spans the window's surface: 5925 twips wide, 855 high.
        const hint = screen.blockOf(HINT_GREY, 300);
        expect(hint, 'no hint line drawn');
        expect(near(hint.width, px(5925)) && near(hint.height, px(855)),
               `hint line ${hint.width} x ${hint.height} px, not 395 x 57`);
        // Centred, with the pale yellow background round it, and the window's grey inside.
        expect(near(hint.left + hint.width / 2, screen.width / 2, 6), 'the window is not centred');
        expect(same(screen.at(20, screen.height / 2), PALE_YELLOW), 'no background beside the window');
        expect(same(screen.at(hint.left + 10, hint.top - px(6120) + px(4900)), WINDOW_GREY),
               'the window surface is not grey');
    }],
    ['the live regions are in the accessibility tree', async (learner) => {
        const regions = await learner.liveRegions();
        expectEqual(regions['Control activo']?.text, '5/4/a, botón, Alt+4', 'the focus region');
        expectEqual(regions['Control activo']?.live, 'polite', 'the focus region is polite');
        expectEqual(regions['Mensaje']?.live, 'assertive', 'the message region is assertive');
        expectEqual(regions['Mensaje']?.role, 'alert', 'the message region is an alert');
        expect(regions['Avisos'], 'no announcement region');
    }],
    ['Tab moves the keyboard and the focus region follows', async (learner) => {
        await learner.press('Tab');
        await learner.waitForFocus('5/4/b, botón, Alt+B');
        await learner.press('Shift+Tab');
        await learner.waitForFocus('5/4/a, botón, Alt+4');
    }],
    ['the About window from the menu, and back', async (learner) => {
        const before = await learner.screen();
        // "5/7/&a" shares Alt+A with the menu "&Ayuda": the menu comes first.
        await learner.press('Alt+A');
        await learner.waitForFocus('Acerca de ..., elemento de menú');
        await learner.press('Enter');
        await learner.waitForTitle(TITLES.about);
        const about = await learner.screen();
        const hint = before.blockOf(HINT_GREY, 300);
        expect(about.countIn(hint, HINT_GREY) < hint.width * hint.height * 0.9,
               'the About window is not drawn over the selection window');
        await learner.press('Alt+V');
        await learner.waitForTitle(TITLES.selection);
        expectEqual(JSON.stringify((await learner.screen()).blockOf(HINT_GREY, 300)),
                    JSON.stringify(hint), 'the hint line, drawn again whole');
    }],
    ['Alt+3 opens the Unit 5 window for 5/3', async (learner) => {
        await learner.press('Alt+3');
        await learner.waitForTitle(TITLES.unit5);
        await learner.waitForAnnouncement('the exercise', (a) => a.startsWith('5/3:'));
        await learner.waitForFocus('Comenzar, botón, Enter');
    }],
    ['an Alt key no control takes stays the program\'s', async (learner) => {
        // "&3" is the set chosen, so disabled: the browser must not switch to its third tab.
        await learner.press('Alt+3');
        await learner.press('Alt+9');
        const keys = await responsive(learner.page.evaluate(() => window.zolTestAltKeys.slice(-2)));
        expectEqual(keys.join(' '), '3:kept 9:kept', 'Alt+3 and Alt+9 in the Unit 5 window');
        await learner.waitForFocus('Comenzar, botón, Enter');
    }],
    ['a wrong answer beeps and its box is told', async (learner) => {
        // "&Comenzar" has the keyboard and is the default button ("4/&c" shares its Alt+C).
        await learner.press('Enter');
        await learner.waitForFocus('Su solución, cuadro de texto');
        const before = await learner.said();
        await learner.type('x');
        await learner.press('Enter');
        const said = await learner.waitForMessage(WRONG_UNIT5);
        expectEqual(said.beeps, before.beeps + 1, 'beeps');
        const screen = await learner.screen();
        expect(screen.boundsOf(WARNING_YELLOW), 'no warning box drawn');
        const regions = await learner.liveRegions();
        expectEqual(regions['Mensaje']?.text, WRONG_UNIT5, 'the alert in the accessibility tree');
    }],
    ['Enter closes the box and the keyboard is back in the answer box', async (learner) => {
        await learner.press('Enter');
        await learner.waitForMessage('');
        await learner.waitForFocus('Su solución, cuadro de texto, x');
        expect(!(await learner.screen()).boundsOf(WARNING_YELLOW), 'the box is still drawn');
    }],
    ['Tab in a box leaves the keyboard with the box, and Enter closes it', async (learner) => {
        // The box's one button has nowhere to pass the keyboard to: the browser must not take
        // it out of the program either, or the Enter that follows is lost.
        for (const key of ['Tab', 'Shift+Tab']) {
            await learner.press('Enter');
            await learner.waitForMessage(WRONG_UNIT5);
            await learner.press(key);
            await learner.press('Enter');
            await learner.waitFor(`the box closed by Enter after ${key}`, (s) => s.message === '');
            await learner.waitForFocus('Su solución, cuadro de texto, x');
        }
    }],
    ['the accent keys type the Spanish letters', async (learner) => {
        await learner.press('Backspace');
        await learner.type(Object.keys(ACCENT_KEYS).join(''));
        // Out and back in: the focus region reads the answer box with what it holds.
        await learner.press('Tab');
        await learner.press('Shift+Tab');
        await learner.waitForFocus(`Su solución, cuadro de texto, ${Object.values(ACCENT_KEYS).join('')}`);
    }],
    ['Salir brings the selection window back', async (learner) => {
        await learner.press('Alt+S');
        await learner.waitForTitle(TITLES.selection);
    }],
    ['Alt+1 reaches the first of its three exercises, 10/7, and Enter opens it', async (learner) => {
        // "9/&11", "&10/5" and "&10/7" share Alt+1 and each closes the selection window: the
        // key reaches the first in the focus order without opening it.
        await learner.press('Alt+1');
        await learner.waitForFocus('10/7, botón, Alt+1');
        expectEqual((await learner.said()).title, TITLES.selection, 'the title after Alt+1');
        await learner.press('Enter');
        await learner.waitForAnnouncement('the exercise', (a) => a.startsWith('10/7:'));
        await learner.waitForTitle(TITLES.transform);
        await learner.press('Alt+S');
        await learner.waitForTitle(TITLES.selection);
        expectEqual((await learner.said()).announcement, '', 'what the closed window said');
    }],
    ['Alt+1 pressed again reaches 9/11, then 10/5, and Space opens the Unit 10 window', async (learner) => {
        await learner.press('Alt+1');
        await learner.waitForFocus('10/7, botón, Alt+1');
        await learner.press('Alt+1');
        await learner.waitForFocus('9/11, botón, Alt+1');
        await learner.press('Alt+1');
        await learner.waitForFocus('10/5, botón, Alt+1');
        await learner.press('Space');
        await learner.waitForAnnouncement('the exercise', (a) => a.startsWith('10/5.'));
        await learner.waitForTitle(TITLES.unit10);
        await learner.press('Alt+S');
        await learner.waitForTitle(TITLES.selection);
    }],
    ['the transformation window: a right answer from the solution', async (learner) => {
        await openFiveEightPastItsModel(learner);
        await learner.press('Alt+L');
        const solution = (await learner.waitFor('the solution box',
                                                (s) => s.message.startsWith('Solución. '))).message;
        await learner.press('Enter');
        await learner.waitForFocus('Su solución, cuadro de texto');
        const before = await learner.said();
        await learner.type(byAccentKeys(solution.slice('Solución. '.length)));
        await learner.press('Enter');
        const said = await learner.waitForAnnouncement('the verdict', (a) => a.startsWith('Correcto. '));
        expectEqual(said.beeps, before.beeps, 'a right answer does not beep');
        expectEqual(said.message, '', 'no box after a right answer');
    }],
    ['nothing is stored in the browser', async (learner) => {
        const stored = await learner.page.evaluate(() => ({
            local: localStorage.length, session: sessionStorage.length, cookie: document.cookie,
        }));
        expectEqual(JSON.stringify(stored), JSON.stringify({ local: 0, session: 0, cookie: '' }),
                    'what the page stored');
    }],
];

// By mouse: the sentence builder with a choice, "Cerrar" and the closing page, starting again.
const byMouse = [
    ['opens', (learner, url) => learner.load(url)],
    ['a click on "5/9 +" opens the sentence builder', async (learner) => {
        const hint = await learner.originBy(HINT_GREY, 300, 0, 6120);
        await learner.click(centre(hint, 4440, 1680, 855, 1095));
        await learner.waitForTitle(TITLES.builder);
    }],
    ['a click chooses "Pregunte"', async (learner) => {
        const surface = await learner.originBy(PUNCTUATION_GREY, 60, 6840, 120);
        const frame = { x: surface.x + px(5160), y: surface.y + px(720) };
        const option = { left: 120, top: 840, width: 1455, height: 255 };
        const before = await learner.screen();
        await learner.click(centre(frame, option.left, option.top, option.width, option.height));
        await learner.waitForFocus('Pregunte, botón de opción, seleccionado, Alt+P');
        // The option's indicator is drawn anew: the pixels of the option change.
        const after = await learner.screen();
        const area = { left: Math.round(frame.x + px(option.left)), top: Math.round(frame.y + px(option.top)),
                       width: 18, height: Math.round(px(option.height)) };
        let changed = 0;
        for (let y = area.top; y < area.top + area.height; ++y)
            for (let x = area.left; x < area.left + area.width; ++x)
                if (!same(before.at(x, y), after.at(x, y)))
                    ++changed;
        expect(changed > 0, 'the option looks the same after the click');
    }],
    ['a click on "Salir" brings the selection window back', async (learner) => {
        const surface = await learner.originBy(PUNCTUATION_GREY, 60, 6840, 120);
        await learner.click(centre(surface, 2280, 0, 975, 495));
        await learner.waitForTitle(TITLES.selection);
    }],
    ['"Cerrar" ends the program with the closing page', async (learner) => {
        const hint = await learner.originBy(HINT_GREY, 300, 0, 6120);
        await learner.click(centre(hint, 2280, 4920, 1335, 615));
        await learner.waitForTitle('ZOL ha terminado.');
        const page = learner.page;
        expectEqual(await page.locator('#screen').isVisible(), false, 'the program still shown');
        const ended = await page.locator('#zol-ended').ariaSnapshot();
        for (const line of ['heading "ZOL ha terminado." [level=1]',
                            'Puede cerrar esta página o volver a empezar.',
                            'button "Volver a empezar"'])
            expect(ended.includes(line), `the closing page lacks ${line}: ${ended}`);
        const screen = await learner.screen();
        expect(same(screen.at(20, 20), PALE_YELLOW), 'the closing page is not drawn');
        expectEqual(await page.evaluate(() => document.activeElement?.textContent),
                    'Volver a empezar', 'the keyboard on the button');
    }],
    ['"Volver a empezar" starts the program again', async (learner) => {
        await learner.page.getByRole('button', { name: 'Volver a empezar' }).click();
        await learner.waitForTitle(TITLES.selection, 20000);
    }],
];

// After the first visit the page starts with the network off: its offline worker keeps it.
const offline = [
    ['opens', (learner, url) => learner.load(url)],
    ['the page starts again with the network off', async (learner, url) => {
        const page = learner.page;
        await responsive(page.evaluate(() => navigator.serviceWorker.ready.then(() => true)));
        await page.context().setOffline(true);
        try {
            await learner.load(url);
        } finally {
            await page.context().setOffline(false);
        }
    }],
];

// A box opened as soon as its window is there, while the window closed before it is still to
// be deleted: the page goes on working. Played on fresh pages, where it happens most.
const boxAtOnce = [
    ['opens', (learner, url) => learner.load(url)],
    ['the model box of 5/8 at once', async (learner) => {
        await openFiveEightPastItsModel(learner);
    }],
];

// A fast keyboard user presses on before the page has shown the last key's effect.
const fastKeys = [
    ['opens', (learner, url) => learner.load(url)],
    ['Alt+1 twice at once reaches 9/11, the second of its exercises', async (learner) => {
        await learner.press('Alt+1');
        await learner.press('Alt+1');
        await learner.waitForFocus('9/11, botón, Alt+1');
        expectEqual((await learner.said()).title, TITLES.selection, 'the title after Alt+1 twice');
    }],
    ['Alt+C and the answer typed at once: the run starts and every letter arrives', async (learner) => {
        // "&Comenzar" shares Alt+C with "4/&c": the command comes first.
        await learner.press('Alt+4');
        await learner.waitForTitle(TITLES.unit5);
        await learner.press('Alt+C');
        await learner.type('se las entregamos');
        await learner.press('Tab');
        await learner.press('Shift+Tab');
        await learner.waitForFocus('Su solución, cuadro de texto, se las entregamos');
    }],
];

// Closing the last window through its frame ends the program as "Cerrar" does.
const byFrame = [
    ['opens', (learner, url) => learner.load(url)],
    ['closing the background window ends the program', async (learner) => {
        // The background window's close button, at the right end of its title bar.
        const screen = await learner.screen();
        await learner.click({ x: screen.width - 10, y: 12 });
        await learner.waitForTitle('ZOL ha terminado.');
    }],
];

// --- Running the plays ------------------------------------------------------------------------

async function main() {
    const folder = process.argv[2];
    if (!folder || !existsSync(path.join(folder, 'index.html'))) {
        console.error('usage: node play.mjs <page folder with index.html>');
        process.exit(2);
    }
    for (const signal of ['SIGINT', 'SIGTERM'])
        process.on(signal, () => process.exit(1));
    const server = await serve(path.resolve(folder));
    const browser = await launchChromium();
    try {
        await play(browser, server.url, 'keyboard', byKeyboard);
        await play(browser, server.url, 'mouse', byMouse);
        await play(browser, server.url, 'fast keys', fastKeys);
        await play(browser, server.url, 'window frame', byFrame);
        await play(browser, server.url, 'offline', offline);
        for (let round = 1; round <= 3; ++round)
            await play(browser, server.url, `box at once ${round}`, boxAtOnce);
    } finally {
        await browser.close();
        server.stop();
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
}

main().catch((error) => {
    console.error(`the browser tests could not run: ${error.stack ?? error}`);
    console.log(`${passed} passed, ${failed + 1} failed`);
    process.exit(1);
});
